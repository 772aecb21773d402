#include "inventory/optioncards/CombineSetup.h"

#include <memory>
#include <string>

#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "inventory/optioncards/CardCombineUI.h"
#include "inventory/optioncards/CardUpgradeUI.h"
#include "inventory/optioncards/OptionCardInfoScript.h"
#include "lobby/LobbyHooks.h"

namespace inventory {

namespace {

// The screens a hero cell opens: the combine and upgrade cells open their popups, every other
// call goes to the screens installed before.
class CombineCellScreens : public lobby::IHeroCellScreens {
 public:
  explicit CombineCellScreens(std::shared_ptr<lobby::IHeroCellScreens> next) : next_(std::move(next)) {}

  void ShowMode(const HeroInfo* h, engine::GameObject* r, bool isMine) override { Next().ShowMode(h, r, isMine); }
  void ShowStageMode(const HeroInfo* h, engine::GameObject* r) override { Next().ShowStageMode(h, r); }
  void ShowGachaResult(const HeroInfo* h, engine::GameObject* r, const std::string& method) override {
    Next().ShowGachaResult(h, r, method);
  }
  void ShowTeamPanelMode(const HeroInfo* h, engine::GameObject* t, bool hideArrow) override {
    Next().ShowTeamPanelMode(h, t, hideArrow);
  }
  void ShowArenaMode(const HeroInfo* h, engine::GameObject* t) override { Next().ShowArenaMode(h, t); }
  void ShowTempleHero(const HeroInfo* h, engine::GameObject* t, int index) override {
    Next().ShowTempleHero(h, t, index);
  }
  void ShowPortentailMode(const HeroInfo* h, engine::GameObject* t) override { Next().ShowPortentailMode(h, t); }
  void ItemShowTeamMode(int itemId, int count, engine::GameObject* target, bool isPiece) override {
    Next().ItemShowTeamMode(itemId, count, target, isPiece);
  }
  void ItemShowMode(int itemId, int count, bool isPiece) override { Next().ItemShowMode(itemId, count, isPiece); }
  void ShowCardInfo(const std::string& cardId, bool bSell, int count, engine::GameObject* target) override {
    Next().ShowCardInfo(cardId, bSell, count, target);
  }
  void CardCombineShow(engine::GameObject* t) override { CardCombineUI::Instance().Show(t); }
  void CardUpgradeShow(engine::GameObject* t) override { CardUpgradeUI::Instance().Show(t); }
  void PieceSelectShow(engine::GameObject* t) override { Next().PieceSelectShow(t); }
  void ShowPieceDetail(engine::GameObject* owner, int baseHeroId) override {
    Next().ShowPieceDetail(owner, baseHeroId);
  }
  void ShowInventoryShop(engine::GameObject* t) override { Next().ShowInventoryShop(t); }
  void ShowCollectionHero(const HeroBaseInfo* row, engine::GameObject* r, int index) override {
    Next().ShowCollectionHero(row, r, index);
  }
  void HideCard() override { Next().HideCard(); }
  void ShowModeForm(ModeForm f, const HeroInfo* h, engine::GameObject* r) override { Next().ShowModeForm(f, h, r); }

 private:
  lobby::IHeroCellScreens& Next() const { return next_ ? *next_ : *LobbyHooks::Current().neighbours.heroCellStandIn; }
  std::shared_ptr<lobby::IHeroCellScreens> next_;
};

// `--open combine`: the popup with the first held level-19 card in slot 1 and the others by
// auto fill, so the chances show; false when the account holds no level-19 card.
bool CombineFiveRoute() {
  CardCombineUI& popup = CardCombineUI::Instance();
  popup.Show(nullptr);
  int first = 0;
  for (const auto& [id, count] : CUserData::Instance().userInfoData.optionList)
    if (id % 100 == 19 && count > 0) {
      first = id;
      break;
    }
  if (first == 0) {
    engine::log::Info("card combine", "route: the account holds no level-19 card");
    return false;
  }
  popup.OnClickOptionCard(popup.i_objOptionCardList[0]);
  popup.ShowOptionCardSet(std::to_string(first));
  popup.OnClickAuto();
  return true;
}

}  // namespace

void InstallCardCombine() {
  auto& neighbours = LobbyHooks::Current().neighbours;
  neighbours.heroCell = std::make_shared<CombineCellScreens>(neighbours.heroCell);
  // The slot popup's Upgrade: the worn card is the main card, the hero and the slot go along.
  OptionCardSlotScreens::Current().showUpgrade = [](engine::GameObject* receiver, int optionId, int heroInvenId,
                                                    int slot) {
    CardUpgradeUI::Instance().Show(receiver, optionId, heroInvenId, slot);
  };
  LobbyRoutes::Register("combine", [](engine::GameObject&) { CombineFiveRoute(); });
  // `--open combine:go`: the same five cards combined at once; the answer shows the result page.
  LobbyRoutes::Register("combine:go", [](engine::GameObject&) {
    if (CombineFiveRoute()) CardCombineUI::Instance().CombineCard();
  });
  LobbyRoutes::Register("upgrade:12320",
                        [](engine::GameObject&) { CardUpgradeUI::Instance().Show(nullptr, 12320, 0, -1); });
}

}  // namespace inventory
