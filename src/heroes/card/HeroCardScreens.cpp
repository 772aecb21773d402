#include "heroes/card/HeroCardScreens.h"

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "heroes/card/HeroDetailUI.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"

using engine::GameObject;

namespace heroes {

namespace {

// The pointer is dereferenced unchecked, so heroCellStandIn must be set before a call is forwarded
// to it.
lobby::RecordingHeroCellScreens& StandIn() { return *LobbyHooks::Current().neighbours.heroCellStandIn; }

// Opens the card in STAGE mode over the stage information panel once the panel shows its
// team (`--open card:stage`), and with `sheet` turns page 1 to its stat sheet.
class CardRouteOpener : public engine::Component {
  ENGINE_COMPONENT(CardRouteOpener, engine::Component)
 public:
  static void Bind(engine::ClassBinder<CardRouteOpener>&) {}
  bool sheet = false;

 protected:
  void Update() override {
    waited_ += engine::Time::unscaledDeltaTime();
    // The limit counts from the creation of this object, so a panel that does not appear cannot
    // keep the route waiting forever.
    if (waited_ > 20.0f) {
      engine::log::Warning("heroes", "card route: the stage information panel never showed");
      GameObject::Destroy(&gameObject());
      return;
    }
    if (!opened_) {
      GameObject* panel = GameObject::Find(lobby::PanelPath(LobbyMenu::STAGE_INFO));
      auto* owner = panel ? panel->GetComponent<lobby::HeroCellOwner>() : nullptr;
      // Even with the panel in place, the card waits until 2 seconds have passed since the start.
      // Until then each update looks for the panel again.
      if (!owner || waited_ < 2.0f) return;
      const auto& heroes = CUserData::Instance().userInfoData.heroList;
      const MyHeroInfo* mine = nullptr;
      // Picks the first team member found in the account's list. For a team of 0, 5, 8 where 5 is
      // not in the list, 0 is skipped, Find gives null for 5 and the loop stops at 8. If no id
      // matches, mine ends as null and the account's first hero is used.
      for (int id : owner->CurrentTeam())
        if (id != 0 && (mine = heroes.Find(id))) break;
      if (!mine && heroes.size() > 0) mine = &heroes.begin()->second;
      if (!mine) {
        engine::log::Warning("heroes", "card route: the account has no hero");
        GameObject::Destroy(&gameObject());
        return;
      }
      HeroDetailUI::Instance().ShowStageMode(CGameManager::Instance().GenerateHeroInfoData(*mine), panel);
      engine::log::Trace("heroes", "the hero card shows hero " + std::to_string(mine->nId) + " over the stage panel");
      opened_ = true;
      openedAt_ = waited_;
      return;
    }
    // The card is left open for a second before the flip. Without sheet the wait simply ends in
    // removing this object.
    if (waited_ - openedAt_ < 1.0f) return;
    if (sheet) HeroDetailUI::Instance().OnClickFlip();
    GameObject::Destroy(&gameObject());
  }

 private:
  float waited_ = 0.0f;
  float openedAt_ = 0.0f;
  bool opened_ = false;
};

void OpenStageCard(GameObject& ui, bool sheet) {
  CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>();
  const auto* row = CGameManager::Instance().GameData().dicStageData.Find(1011);
  // The row needs two tests: one for an unknown stage id and one for an id with an empty row.
  if (!m || !row || !*row) {
    engine::log::Warning("heroes", "card route: no lobby or no stage 1011");
    return;
  }
  // The stage is selected before the panel is shown, so the choice is in place when the panel
  // opens. This is a plain pointer; the game data keeps ownership of the row.
  m->m_selectStageInfo = row->get();
  m->ShowPanel(LobbyMenu::STAGE_INFO, "OpenWithFirstHelper");
  GameObject* o = GameObject::Create("HeroCardRoute");
  o->AddComponent<CardRouteOpener>()->sheet = sheet;
}

}  // namespace

void HeroCardScreens::ShowMode(const HeroInfo* hero, GameObject* receiver, bool isMine) {
  // The null test comes before Instance(), so a call without a hero leaves the card untouched. The
  // other hero calls below follow the same pattern, because the card takes the hero by reference.
  if (hero) HeroDetailUI::Instance().ShowMode(*hero, receiver, isMine);
}
void HeroCardScreens::ShowStageMode(const HeroInfo* hero, GameObject* receiver) {
  if (hero) HeroDetailUI::Instance().ShowStageMode(*hero, receiver);
}
void HeroCardScreens::ShowGachaResult(const HeroInfo* hero, GameObject* receiver, const std::string& method) {
  if (hero) HeroDetailUI::Instance().ShowGachaResult(*hero, receiver, method);
}
void HeroCardScreens::ShowTeamPanelMode(const HeroInfo* hero, GameObject* target, bool isHideArrow) {
  if (hero) HeroDetailUI::Instance().ShowTeamPanelMode(*hero, target, isHideArrow);
}
void HeroCardScreens::ShowArenaMode(const HeroInfo* hero, GameObject* target) {
  if (hero) HeroDetailUI::Instance().ShowArenaMode(*hero, target);
}
void HeroCardScreens::ShowTempleHero(const HeroInfo* hero, GameObject* target, int index) {
  if (hero) HeroDetailUI::Instance().ShowTempleHero(*hero, target, index);
}
void HeroCardScreens::ShowPortentailMode(const HeroInfo* hero, GameObject* target) {
  if (hero) HeroDetailUI::Instance().ShowPortentailMode(*hero, target);
}
void HeroCardScreens::ItemShowTeamMode(int itemId, int count, GameObject* target, bool isPiece) {
  StandIn().ItemShowTeamMode(itemId, count, target, isPiece);
}
void HeroCardScreens::ItemShowMode(int itemId, int count, bool isPiece) {
  StandIn().ItemShowMode(itemId, count, isPiece);
}
void HeroCardScreens::ShowCardInfo(const std::string& cardId, bool bSell, int count, GameObject* target) {
  StandIn().ShowCardInfo(cardId, bSell, count, target);
}
void HeroCardScreens::CardCombineShow(GameObject* target) { StandIn().CardCombineShow(target); }
void HeroCardScreens::CardUpgradeShow(GameObject* target) { StandIn().CardUpgradeShow(target); }
void HeroCardScreens::PieceSelectShow(GameObject* target) { StandIn().PieceSelectShow(target); }
void HeroCardScreens::ShowPieceDetail(GameObject* owner, int baseHeroId) {
  StandIn().ShowPieceDetail(owner, baseHeroId);
}
// The item shop's inventory-slot page, with the target told "SuccessInventoryPlus" after a
// purchase; the recording stand-in hears it while no shop is installed.
void HeroCardScreens::ShowInventoryShop(GameObject* target) {
  if (LobbyHooks::Current().neighbours.shop)
    LobbyHooks::Current().neighbours.ShopUI().ShowInventoryShop(target, "SuccessInventoryPlus");
  else StandIn().ShowInventoryShop(target);
}
void HeroCardScreens::ShowCollectionHero(const HeroBaseInfo* row, GameObject* receiver, int index) {
  if (row) HeroDetailUI::Instance().ShowCollectionHero(*row, receiver, index);
}
void HeroCardScreens::HideCard() {
  // With no card there is nothing to hide, so Instance() is not called in that case.
  if (HeroDetailUI::HasInstance()) HeroDetailUI::Instance().Hide();
}
void HeroCardScreens::ShowModeForm(ModeForm form, const HeroInfo* hero, GameObject* receiver) {
  if (!hero) return;
  HeroDetailUI& card = HeroDetailUI::Instance();
  // There is one case per form and no default, so a value outside the list opens nothing. A new
  // form needs its own case here.
  switch (form) {
    case ModeForm::PVP: card.ShowPVPMode(*hero, receiver); break;
    case ModeForm::FMATCH: card.ShowFMatchMode(*hero, receiver); break;
    case ModeForm::INFINITY_: card.ShowInfinityMode(*hero, receiver); break;
    case ModeForm::AWAR: card.ShowAWarMode(*hero, receiver); break;
    case ModeForm::MAZE: card.ShowMazeMode(*hero, receiver); break;
    case ModeForm::GUILD_WAR: card.ShowGuildWarMode(*hero, receiver); break;
  }
}

// The calls of this class take the hero or row by reference, so there is no null test; the caller
// must have a real one.
void HeroCardFace::ShowShopHero(const HeroBaseInfo& row, int level, int fusionCount) {
  HeroDetailUI::Instance().ShowShopHero(row, level, fusionCount);
}
void HeroCardFace::ShowRaidMode(const HeroInfo& hero, GameObject* receiver) {
  HeroDetailUI::Instance().ShowRaidMode(hero, receiver);
}
void HeroCardFace::PageCollectionHero(const HeroBaseInfo& row, GameObject* receiver, int index) {
  // Paging works just on a card that already exists. Without one the request is logged and
  // dropped, whereas ShowCollectionHero goes straight to Instance().
  if (!HeroDetailUI::HasInstance()) {
    engine::log::Info("herocard", "no hero card to page to " + std::to_string(index));
    return;
  }
  HeroDetailUI::Instance().RefreshCollectionHero(row, receiver, index);
}
void HeroCardFace::RefreshReceiver() {
  if (HeroDetailUI::HasInstance()) HeroDetailUI::Instance().RefreshReceiver();
}
int HeroCardFace::AddDidHide(std::function<void()> listener) {
  // 0 stands for no listener. RemoveDidHide ignores it, so a caller can hand the result back
  // without testing it.
  if (!listener) return 0;
  HeroDetailUI& card = HeroDetailUI::Instance();
  // The listener runs once: it takes itself back before it is called.
  auto id = std::make_shared<int>(0);
  *id = card.AddDidHide([id, listener = std::move(listener)](HeroDetailUI& c) {
    // The id is known only once AddDidHide has returned, after this closure was made, so both
    // share it through a heap int. If AddDidHide returns 7, 7 is written there, and the next hide
    // removes listener 7.
    c.RemoveDidHide(*id);
    // Called after the removal, so a listener that shows and hides the card again is not run a
    // second time.
    listener();
  });
  return *id;
}
void HeroCardFace::RemoveDidHide(int id) {
  // This also asks HasInstance first: with no card there is no listener left to remove.
  if (id != 0 && HeroDetailUI::HasInstance()) HeroDetailUI::Instance().RemoveDidHide(id);
}

// Stands apart from InstallHeroCard, so the face can be installed without replacing heroCell or
// registering the routes.
void InstallHeroCardFace() { LobbyHooks::Current().neighbours.heroCard = std::make_shared<HeroCardFace>(); }

void InstallHeroCard() {
  LobbyHooks::Current().neighbours.heroCell = std::make_shared<HeroCardScreens>();
  InstallHeroCardFace();
  // Both routes run OpenStageCard; card:sheet passes true, which adds the flip to the stat sheet.
  LobbyRoutes::Register("card:stage", [](GameObject& ui) { OpenStageCard(ui, false); });
  LobbyRoutes::Register("card:sheet", [](GameObject& ui) { OpenStageCard(ui, true); });
}

}  // namespace heroes
