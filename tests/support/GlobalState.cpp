#include "support/GlobalState.h"

#include "battle/hud/BattleHooks.h"
#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/MemoryStoryPlayer.h"
#include "core/base/AutoAnswer.h"
#include "core/base/CoreHooks.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/game/DataHooks.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/SharedSortFilter.h"
#include "engine/application/Log.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"
#include "gameui/GameUiHooks.h"
#include "gameui/popups/UserDataPopups.h"
#include "gameui/widgets/MainScreenHooks.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainMenuBase.h"
#include "net/CWWWConnect.h"
#include "net/NetHooks.h"
#include "net/services/CNativeManager.h"
#include "net/services/CNotification.h"
#include "net/services/PlatformServices.h"
#include "net/services/ServiceLog.h"
#include "startup/StartupHooks.h"
#include "support/battle/MemoryStoryPlayerStandIn.h"
#include "support/battle/ResultCellStandIns.h"

namespace testsupport {

void ResetGlobalState() {
  // The hooks first: nothing below may call into a test's recorder.
  CoreHooks::Current() = CoreHooks{};
  DataHooks::Current() = DataHooks{};
  NetHooks::Current() = NetHooks{};
  GameUiHooks::Current() = GameUiHooks{};
  BattleHooks::Current() = BattleHooks{};
  StartupHooks::Current() = StartupHooks{};
  HeroThumbScript::SetMaker(nullptr);
  InstallResultCellStandIns();
  MemoryStoryPlayerStandIn::Shared() = MemoryStoryPlayerStandIn{};
  MemoryStoryPlayer::SetCurrent(&MemoryStoryPlayerStandIn::Shared());
  LobbyHooks::Current() = LobbyHooks{};
  MainScreenHooks::SetFinder(nullptr);
  maindoor::SharedArenaFree() = {};

  // Overwritten in place, so a reference to the instance taken before the reset now sees the
  // default account.
  CUserData::Instance() = CUserData();
  CTimerManager::Instance() = CTimerManager();
  SharedSortFilter::Filter() = SortingFilter{};

  // The manager and its tables live in the engine; a live one gets empty tables.
  if (CGameManager::IsValid()) CGameManager::Instance().GameData() = CGameData{};
  CWWWConnect::m_currentServer = ServerInfo{};

  // Walks slots 0 to kMenuSlots - 1 and unregisters each, whether or not a test put a menu there.
  for (int m = 0; m < static_cast<int>(PopupUI::kMenuSlots); ++m)
    PopupUI::UnregisterMenu(static_cast<PopupUI::PopupMenu>(m));
  NoticeQueue::Clear();

  services::PlatformServices::Current().Reset();
  services::ServiceLog::Current().Clear();
  CNativeManager::ResetProcessState();
  CNotification::Instance().Clear();
  tavrik::AutoAnswer::enabled = false;

  engine::WallClock::Reset();
  engine::ui::Localization::Clear();
  engine::log::SetTraceEnabled(false);
}

}  // namespace testsupport
