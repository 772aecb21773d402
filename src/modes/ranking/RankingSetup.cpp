#include "modes/ranking/RankingSetup.h"

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "heroes/pieces/GetInfoNavigator.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/neighbours/MainScreenScreens.h"
#include "modes/ranking/HuntPopupUI.h"
#include "modes/ranking/LevelRankPopupUI.h"
#include "modes/ranking/RankListPanel.h"

namespace modes {
namespace {

RankListPanel* ShownRanking() {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  engine::GameObject* o = m ? m->Panel(LobbyMenu::RANKING) : nullptr;
  return o && o->activeInHierarchy() && !m->IsPanelSwitch() ? o->GetComponent<RankListPanel>() : nullptr;
}

// The route "ranking:raid": the ranking panel switched to the guild-raid list, then its Rewards
// button's raid reward page.
engine::Routine CO_RaidRewards() {
  co_await engine::WaitUntil([] { return ShownRanking() != nullptr; });
  if (RankListPanel* p = ShownRanking()) p->OnChangeRankValue("RANK_RAID", false);
  co_await engine::WaitSeconds(1.0f);
  if (RankListPanel* p = ShownRanking()) {
    p->OnClickReward();
    engine::log::Trace("ranking", "the route shows the raid rewards");
  }
}

}  // namespace

void InstallRanking() {
  LobbyHooks& hooks = LobbyHooks::Current();
  // The ranking lists replace the menu's placeholder.
  hooks.panels[LobbyMenu::RANKING] = [](engine::GameObject& parent) { return RankListPanel::Make(parent); };
  // The hero card closes the hunt popup when it leaves for another screen.
  heroes::GetInfoScreens::Current().hideHuntPopup = [] {
    if (HuntPopupUI::HasInstance()) HuntPopupUI::Instance().Hide();
  };
  // The main screen's level-ranking side button.
  hooks.neighbours.mainScreens->Register(lobby::MainScreen::LevelRank, [](engine::GameObject*, const std::string&) {
    LevelRankPopupUI::Instance().GetLevelRankInfo();
  });
  // The main screen's hunt widget asks the hunt information; the answer opens the popup.
  hooks.showHuntInfo = [] { HuntPopupUI::Instance().GetHuntInfo(); };
  // The event popups' routes.
  LobbyRoutes::Register("hunt", [](engine::GameObject&) { HuntPopupUI::Instance().GetHuntInfo(); });
  LobbyRoutes::Register("ranking:raid", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::RANKING);
    m->StartRoutine(CO_RaidRewards());
  });
  LobbyRoutes::Register("levelrank", [](engine::GameObject&) { LevelRankPopupUI::Instance().GetLevelRankInfo(); });
}

}  // namespace modes
