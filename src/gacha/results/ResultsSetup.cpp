#include "gacha/results/ResultsSetup.h"

#include <memory>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/results/OptionCardGachaResultDetail.h"
#include "inventory/optioncards/OptionCardResultPage.h"
#include "heroes/pieces/GetInfoNavigator.h"
#include "lobby/LobbyHooks.h"

namespace gacha {

namespace {

// The lobby's calls of the result popup: the TEAM menu's and the lobby manager's box openings.
class GachaPopupNeighbour : public lobby::IGachaPopupUI {
 public:
  void ShowGachaResult(const std::vector<int>& heroInventoryIds) override {
    std::vector<HeroInfo> heroes;
    for (int id : heroInventoryIds)
      if (const MyHeroInfo* hero = CUserData::Instance().userInfoData.heroList.Find(id))
        heroes.push_back(CGameManager::Instance().GenerateHeroInfoData(*hero));
    if (heroes.empty()) return;
    GachaPopupUI::Instance().ShowGachaResult(heroes, {}, true, static_cast<int>(heroes.size()), nullptr, 0, false,
                                             false, false, false);
  }
  void ShowOptionCardGachaResult(const std::vector<int>& cardIds) override {
    GachaPopupUI::Instance().ShowOptionCardGachaResult(cardIds, 0, nullptr);
  }
  void ShowJGachaResult(int pieceId, int count, lobby::JGachaType type) override {
    GachaPopupUI::Instance().ShowJGachaResult(pieceId, count, type);
  }
  void ShowItemBoxGachaResult(const std::string& rewardKey, int rewardValue, const std::string& list,
                              engine::GameObject* receiver, const std::string& method) override {
    GachaPopupUI::Instance().ShowItemBoxGachaResult(rewardKey, rewardValue, engine::Value(list), receiver, method);
  }
  void Close() override {
    if (GachaPopupUI::HasInstance()) GachaPopupUI::Instance().Hide();
  }
};

// The combine and upgrade popups' own result page: the option-card page in its one-card mode.
class CombineResultPage : public inventory::IOptionCardResultPage {
 public:
  explicit CombineResultPage(OptionCardGachaResultDetail* page) : page_(page) {}
  void SetCombineOptionCards(int optionId) override {
    if (OptionCardGachaResultDetail* p = page_.Get()) p->SetCombineOptionCards(optionId);
  }
  void SetUpgradeOptionCards(int optionId) override {
    if (OptionCardGachaResultDetail* p = page_.Get()) p->SetUpgradeOptionCards(optionId);
  }
  bool IsShown() const override {
    const OptionCardGachaResultDetail* p = page_.Get();
    return p && p->gameObject().activeInHierarchy();
  }
  void Hide() override {
    if (OptionCardGachaResultDetail* p = page_.Get()) p->gameObject().SetActive(false);
  }

 private:
  engine::Ref<OptionCardGachaResultDetail> page_;
};

// `--open gacha-result:10`: ten heroes of the account drawn as a premium ten, the box opened at
// once, so the tokens and then the ten-hero page can be looked at; with openBox false
// (`gacha-result:10:box`) the box waits for its taps.
void OpenSampleResult(int count, bool openBox) {
  std::vector<HeroInfo> heroes;
  for (const auto& [id, hero] : CUserData::Instance().userInfoData.heroList) {
    if (static_cast<int>(heroes.size()) == count) break;
    heroes.push_back(CGameManager::Instance().GenerateHeroInfoData(hero));
  }
  if (heroes.empty()) {
    engine::log::Warning("gacha result", "gacha-result: the account has no heroes to show");
    return;
  }
  GachaPopupUI& popup = GachaPopupUI::Instance();
  popup.ShowGachaResult(heroes, {}, true, static_cast<int>(heroes.size()), nullptr, 0, false, false, false, false);
  while (openBox && popup.touchCount() > 0) popup.TouchBox();
}

}  // namespace

void InstallResults() {
  LobbyHooks::Current().neighbours.gacha = std::make_shared<GachaPopupNeighbour>();
  heroes::GetInfoScreens::Current().hideGachaPopup = [] {
    if (GachaPopupUI::HasInstance()) GachaPopupUI::Instance().Hide();
  };
  inventory::SetOptionCardResultPageFactory(
      [](engine::GameObject& parent, std::function<void()> onNext) -> std::unique_ptr<inventory::IOptionCardResultPage> {
        return std::make_unique<CombineResultPage>(OptionCardGachaResultDetail::Create(parent, std::move(onNext)));
      });
  LobbyRoutes::Register("gacha-result:10", [](engine::GameObject&) { OpenSampleResult(10, true); });
  LobbyRoutes::Register("gacha-result:10:box", [](engine::GameObject&) { OpenSampleResult(10, false); });
}

}  // namespace gacha
