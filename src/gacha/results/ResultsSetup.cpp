#include "gacha/results/ResultsSetup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/results/OptionCardGachaResultDetail.h"
#include "heroes/pieces/GetInfoNavigator.h"
#include "lobby/LobbyHooks.h"
#include "lobby/neighbours/OptionCardResultPage.h"

namespace gacha {

namespace {

// The lobby's calls of the result popup: the TEAM menu's and the lobby manager's box openings.
class GachaPopupNeighbour : public lobby::IGachaPopupUI {
 public:
  void ShowGachaResult(const std::vector<int>& heroInventoryIds) override { ShowDrawResult(heroInventoryIds, {}, 0); }
  void ShowDrawResult(const std::vector<int>& heroInventoryIds, const std::vector<std::string>& pieces,
                      int specialHeroId) override {
    std::vector<HeroInfo> heroes;
    for (int id : heroInventoryIds)
      if (const MyHeroInfo* hero = CUserData::Instance().userInfoData.heroList.Find(id))
        heroes.push_back(CGameManager::Instance().GenerateHeroInfoData(*hero));
    if (heroes.empty() && pieces.empty()) return;
    GachaPopupUI::Instance().ShowGachaResult(
        {.heroes = heroes, .pieces = pieces, .goldGacha = true, .specialHeroId = specialHeroId});
  }
  void ShowOptionCardGachaResult(const std::vector<int>& cardIds) override {
    GachaPopupUI::Instance().ShowOptionCardGachaResult(cardIds, 0, nullptr);
  }
  void ShowJGachaResult(int pieceId, int count, lobby::JGachaType type) override {
    GachaPopupUI::Instance().ShowJGachaResult(pieceId, count, type);
  }
  void ShowItemBoxGachaResult(const lobby::ItemBoxShow& show) override {
    GachaPopupUI::Instance().ShowItemBoxGachaResult(show.rewardKey, show.rewardValue, show.draw, show.then);
  }
  void Close() override {
    if (GachaPopupUI::HasInstance()) GachaPopupUI::Instance().Hide();
  }
  void ShowGachaShow(const lobby::GachaShow& show) override { GachaPopupUI::Instance().ShowGachaResult(show); }
  void ShowOptionCardDraw(const std::vector<int>& cardIds, int gachaType, engine::GameObject* shopPanel) override {
    GachaPopupUI::Instance().ShowOptionCardGachaResult(cardIds, gachaType, shopPanel);
  }
  void ShowAwarDraw(const lobby::AwarDrawShow& draw) override {
    GachaPopupUI::Instance().ShowItemGachaResult(draw.codes, draw.bonus, draw.nextPrice, draw.awarInfoPanel);
  }
  void UnlockRetry() override {
    if (GachaPopupUI::HasInstance()) GachaPopupUI::Instance().UnlockRetry();
  }
};

// The combine and upgrade popups' own result page: the option-card page in its one-card mode.
class CombineResultPage : public lobby::IOptionCardResultPage {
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
  popup.ShowGachaResult({.heroes = heroes, .goldGacha = true});
  while (openBox && popup.touchCount() > 0) popup.TouchBox();
}

// The option table's first cards, in id order, for the sample pages.
std::vector<int> SampleCards(int count) {
  std::vector<int> ids;
  for (const auto& [id, card] : CGameManager::Instance().GameData().dicOptionData) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  // One card of each family first, so the page shows every colour.
  std::vector<int> out;
  for (int family = 1; family <= 4 && static_cast<int>(out.size()) < count; ++family)
    for (int id : ids)
      if (id / 10000 == family) {
        out.push_back(id);
        break;
      }
  for (int id : ids)
    if (static_cast<int>(out.size()) < count && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  return out;
}

// Turns the draw's cards over by its skip as soon as they have all slid in.
engine::Routine SkipWhenSet(engine::Ref<OptionCardGachaResultDetail> page) {
  while (page && page->skipLock()) co_await engine::NextFrame();
  if (OptionCardGachaResultDetail* p = page.Get()) p->OnClickSkip();
}

// `--open gacha-result:cards:N`: N cards of the option table drawn for gems, turned over at once.
void OpenSampleCards(int count) {
  const std::vector<int> cards = SampleCards(count);
  if (cards.empty()) {
    engine::log::Warning("gacha result", "gacha-result:cards: the option table has no cards");
    return;
  }
  GachaPopupUI& popup = GachaPopupUI::Instance();
  popup.ShowOptionCardGachaResult(cards, 2, nullptr);
  popup.StartRoutine(SkipWhenSet(&popup.optionCardPage()));
}

// `--open gacha-result:opbox`: five cards as an option box, the box opened at once.
void OpenSampleOptionBox() {
  std::vector<std::string> cards;
  for (int id : SampleCards(5)) cards.push_back(std::to_string(id));
  GachaPopupUI& popup = GachaPopupUI::Instance();
  popup.ShowGachaResult({.pieces = cards, .optionBox = true});
  while (popup.touchCount() > 0) popup.TouchBox();
}

// `--open gacha-result:piece`: five pieces of the account's first hero from the rare piece gacha.
void OpenSamplePiece() {
  const auto& heroes = CUserData::Instance().userInfoData.heroList;
  if (heroes.begin() == heroes.end()) {
    engine::log::Warning("gacha result", "gacha-result:piece: the account has no heroes");
    return;
  }
  GachaPopupUI::Instance().ShowJGachaResult(heroes.begin()->second.nHeroId, 5, lobby::JGachaType::RARE);
}

}  // namespace

void InstallResults() {
  LobbyHooks::Current().neighbours.gacha = std::make_shared<GachaPopupNeighbour>();
  heroes::GetInfoScreens::Current().hideGachaPopup = [] {
    if (GachaPopupUI::HasInstance()) GachaPopupUI::Instance().Hide();
  };
  lobby::SetOptionCardResultPageFactory(
      [](engine::GameObject& parent, std::function<void()> onNext) -> std::unique_ptr<lobby::IOptionCardResultPage> {
        return std::make_unique<CombineResultPage>(OptionCardGachaResultDetail::Create(parent, std::move(onNext)));
      });
  LobbyRoutes::Register("gacha-result:10", [](engine::GameObject&) { OpenSampleResult(10, true); });
  LobbyRoutes::Register("gacha-result:cards:1", [](engine::GameObject&) { OpenSampleCards(1); });
  LobbyRoutes::Register("gacha-result:cards:5", [](engine::GameObject&) { OpenSampleCards(5); });
  LobbyRoutes::Register("gacha-result:opbox", [](engine::GameObject&) { OpenSampleOptionBox(); });
  LobbyRoutes::Register("gacha-result:piece", [](engine::GameObject&) { OpenSamplePiece(); });
  // Three summon tickets out of a box, with no opener to hand back to.
  LobbyRoutes::Register("gacha-result:itembox", [](engine::GameObject&) {
    GachaPopupUI::Instance().ShowItemBoxGachaResult("GACHA_1", 3, {}, nullptr);
  });
  // A defence-war draw of three rewards with the great bonus.
  LobbyRoutes::Register("gacha-result:awar", [](engine::GameObject&) {
    GachaPopupUI::Instance().ShowItemGachaResult({"C_5000", "P44_3", "G_50"}, 1, 150, nullptr);
  });
  LobbyRoutes::Register("gacha-result:10:box", [](engine::GameObject&) { OpenSampleResult(10, false); });
}

}  // namespace gacha
