#include "app/ClientSetup.h"

#include "battle/controller/GameScene.h"
#include "battle/modes/placeholder/BattlePlaceholderScenes.h"
#include "gameui/popups/GamePopupMenus.h"
#include "startup/CInitManager.h"
#include "startup/CLoadingManager.h"
#include "startup/CIntroManager.h"
#include "startup/LobbyPlaceholderUI.h"
#include "startup/SplashScreen.h"
#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/PopupRules.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/MemberSceneHandler.h"
#include "engine/settings/StoredSettings.h"
#include "net/services/CNotification.h"
#include "net/services/ServiceHooks.h"
#include "engine/scenes/SceneManager.h"
#include "net/CJoinManager.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
  RegisterSplashScene(scenes);
  RegisterTitleScene(scenes);
  RegisterLoadingScene(scenes);
  RegisterIntroScene(scenes);
  RegisterJoinScene(scenes);
  RegisterLobbyScene(scenes);
  RegisterBattlePlaceholderScenes(scenes);
  // The story battle scene replaces its stand-in.
  RegisterGameScene(scenes);
}

void InstallClient() {
  // The common popup layers follow the account's tutorial flag and the back-key lock.
  InstallPopupRules();
  // The menu pages of the common popup that exist so far.
  RegisterGamePopupMenus();
  // The player model reaches the push, offer-wall, attribution and reminder services.
  InstallServiceHooks(CUserData::Instance().m_services);
  // Local reminders follow the application's focus (pause, quit, resume).
  CGameManager::SetFocusListener([](bool hasFocus) { CNotification::Instance().OnFocus(hasFocus); });
  // The logout tells the login server and stops the music with its fade.
  CWWWConnect::logOutHooks.loginServerLogOut = [] {
    const UserInfo& u = CUserData::Instance().userInfoData;
    MemberHandler::Instance().LoginServerLogOut(u.nUserId, engine::SecretStore::Current().Get(MemberSceneHandler::kMemberTokenKey));
  };
  CWWWConnect::logOutHooks.stopMusic = [] { CSoundManager::Instance().StopBGM(); };
}

}  // namespace app
