#include "modes/pvp/PvpSetup.h"

#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/pvp/FMatchInfoPanel.h"
#include "modes/pvp/PVPInfoPanel.h"
#include "modes/pvp/RevengeDetail.h"

namespace modes {
namespace {

PVPInfoPanel* ShownPvpPanel() {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  engine::GameObject* o = m ? m->Panel(LobbyMenu::PVP_INFO) : nullptr;
  auto* p = o && o->activeInHierarchy() ? o->GetComponent<PVPInfoPanel>() : nullptr;
  return p && !m->IsPanelSwitch() ? p : nullptr;
}

// The route "pvp:opponent": the pillage panel opens, and once its tickets are shown the search
// button is pressed as a player would; the opponent shows two seconds after the answer.
engine::Routine CO_PvpSearch() {
  co_await engine::WaitUntil([] {
    PVPInfoPanel* p = ShownPvpPanel();
    return p && p->step1Shown();
  });
  co_await engine::WaitRealSeconds{0.5f};
  if (PVPInfoPanel* p = ShownPvpPanel()) {
    engine::log::Trace("pvp", "the route presses the search button");
    p->OnClickFindDefender();
  }
}

// The route "pvp:start": the search as above, then the start button once the opponent shows.
engine::Routine CO_PvpStart() {
  co_await CO_PvpSearch();
  co_await engine::WaitUntil([] {
    PVPInfoPanel* p = ShownPvpPanel();
    return p && p->step2Shown();
  });
  co_await engine::WaitRealSeconds{0.5f};
  if (PVPInfoPanel* p = ShownPvpPanel()) {
    engine::log::Trace("pvp", "the route presses the start button");
    p->OnClickStart();
  }
}

// The route's battle mail: the sample account's own, the sandbox's sample raid replay.
struct RevengeMail {
  std::int64_t attacker = 1601;
  std::int64_t messageId = 7001;
  std::string replay =
      "1601,25,Arena Warden,300#905,10,1,1,1,1,0,0,0,0,1,0,,0|531,10,1,1,1,1,0,0,0,0,1,0,,0|#1701,25,Pillage "
      "Warden,300#905,10,1,1,1,1,0,0,0,0,1,0,,0|531,10,1,1,1,1,0,0,0,0,1,0,,0|#||#3";
};
RevengeMail SampleRevengeMail() { return {}; }

}  // namespace

void InstallPvp() {
  // The pillage panel and its search route.
  LobbyHooks::Current().panels[LobbyMenu::PVP_INFO] = [](engine::GameObject& parent) {
    return PVPInfoPanel::Make(parent);
  };
  LobbyRoutes::Register("pvp:opponent", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::PVP_INFO);
    m->StartRoutine(CO_PvpSearch());
  });
  LobbyRoutes::Register("pvp:start", [](engine::GameObject&) {
    CLobbyUIManager* m = CLobbyUIManager::Find();
    if (!m) return;
    m->ShowPanel(LobbyMenu::PVP_INFO);
    m->StartRoutine(CO_PvpStart());
  });
  // The friend match panel, and FMATCH_INFO's route on the sample account's friend 1601.
  LobbyHooks::Current().panels[LobbyMenu::FMATCH_INFO] = [](engine::GameObject& parent) {
    return FMatchInfoPanel::Make(parent);
  };
  LobbyRoutes::Register("fmatch", [](engine::GameObject&) {
    if (CLobbyUIManager* m = CLobbyUIManager::Find())
      m->ShowPanel(LobbyMenu::FMATCH_INFO, "FindDefenderByUserId", engine::Value(std::int64_t{1601}));
  });
  // The battle mail's revenge popup, and its route: the first battle mail the account keeps
  // (the sample mail of 1601 on account 1701).
  RevengeDetail::Register();
  LobbyRoutes::Register("revenge", [](engine::GameObject&) {
    const RevengeMail mail = SampleRevengeMail();
    PopupUI::Instance().ShowRevengePopup(mail.attacker, mail.messageId, 0, mail.replay);
  });
}

}  // namespace modes
