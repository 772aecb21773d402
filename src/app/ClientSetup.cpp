#include "app/ClientSetup.h"

#include "app/ResultRoutes.h"
#include "battle/controller/GameScene.h"
#include "battle/hud/BattleHooks.h"
#include "battle/hud/BattleHudBase.h"
#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "core/assets/CSoundManager.h"
#include "core/base/CoreHooks.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/DataHooks.h"
#include "data/player/CUserData.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "events/EventsSetup.h"
#include "gacha/GachaSetup.h"
#include "gameui/GameUiHooks.h"
#include "gameui/popups/GamePopupMenus.h"
#include "gameui/popups/PopupRules.h"
#include "gameui/popups/UserDataPopups.h"
#include "guild/GuildSetup.h"
#include "heroes/HeroesSetup.h"
#include "heroes/card/HeroDetailUI.h"
#include "inventory/InventorySetup.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbySetup.h"
#include "lobby/StartupPopupChain.h"
#include "modes/ModesSetup.h"
#include "modes/pve/QuizPopupUI.h"
#include "net/CJoinManager.h"
#include "net/CMessageManager.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/MemberSceneHandler.h"
#include "net/NetHooks.h"
#include "net/services/CNativeManager.h"
#include "net/services/CNotification.h"
#include "net/services/CSDKManager.h"
#include "net/services/HapticHandler.h"
#include "net/services/ServiceHooks.h"
#include "net/services/SystemOpener.h"
#include "shop/ShopSetup.h"
#include "social/SocialSetup.h"
#include "stage/StageSetup.h"
#include "stage/info/StageInfoPanel.h"
#include "stage/story/StoryUI.h"
#include "startup/CInitManager.h"
#include "startup/CIntroManager.h"
#include "startup/CLoadingManager.h"
#include "startup/SplashScreen.h"
#include "startup/StartupHooks.h"
#include "teams/TeamsSetup.h"

namespace app {

namespace {

// The reward and FAQ pages reach the platform services and the world notices.
void InstallGameUiHooks(GameUiHooks& hooks) {
  hooks.currencyEvent = [](const std::string& kind, const std::string& text) {
    CSDKManager::Instance().SetTJCurrencyEvent(kind == "GET_GEM" ? TJCurrencyEvent::GET_GEM : TJCurrencyEvent::GET_COIN,
                                               text);
  };
  hooks.warnHaptic = [] { HapticHandler::Instance().OnClickWarnFeedback(); };
  hooks.postWorldNotice = [](const std::string& text, const std::string& kind) {
    CMessageManager::SendMessageToServer(text, kind == "WEAPON_DUNGEON" ? ALARM_MESSAGE_TYPE::WEAPON_DUNGEON
                                                                        : ALARM_MESSAGE_TYPE::OPTIONCARD_STAGE);
  };
  hooks.openWebView = [](const std::string& address) { CNativeManager::Instance().ShowWebView(address, nullptr, ""); };
  // The support mail goes to the desktop's mail program; a link that is not a plain mail
  // address is refused.
  hooks.openMail = [](const std::string& link) {
    if (services::OpenExternal(link, "mail", true) == services::OpenResult::Refused)
      ToastUI::Instance().Show(engine::ui::Localization::Get("ERROR_NOT_READY"));
  };
}

// The battle's result screens open the hero card of the hero screens; a won hero's card plays
// its result sound and calls the screen's method when it closes.
void InstallBattleHooks(BattleHooks& hooks) {
  hooks.showHeroCard = [](const HeroInfo& hero, bool isMine) {
    LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&hero, nullptr, isMine);
  };
  hooks.showGachaResult = [](const HeroInfo& hero, engine::GameObject* receiver, const std::string& callback) {
    LobbyHooks::Current().neighbours.HeroCellScreens().ShowGachaResult(&hero, receiver, callback);
  };
}

// The stage information panel opens the hero card through the neighbours' card, the quiz and
// the raid's entry-price page.
class StageInfoCardScreens : public RecordingStageInfoScreens {
 public:
  void ShowStageMode(const HeroInfo& hero, engine::GameObject* receiver) override {
    LobbyHooks::Current().neighbours.HeroCellScreens().ShowStageMode(&hero, receiver);
  }
  void ShowMode(const HeroInfo& hero) override {
    LobbyHooks::Current().neighbours.HeroCellScreens().ShowMode(&hero, nullptr, false);
  }
  // The helper's own card page, which names the lender with its level.
  void ShowHelperInfo(const HelperHeroInfo& helper, const HeroInfo&, engine::GameObject* receiver) override {
    heroes::HeroDetailUI::Instance().ShowHelperInfo(helper, receiver);
  }
  void ShowQuizPopup(engine::GameObject* receiver, const std::string& method, int type) override {
    modes::QuizPopupUI::Instance().ShowQuizPopup(receiver, method, type);
  }
  void ShowRaidPriceSelectPopup(int left, int max, engine::GameObject* receiver) override {
    PopupUI::Instance().ShowRaidPriceSelectPopup(left, max, receiver);
  }
};

// The loading scene hands the scene it loaded over to the battle HUD, which each battle scene
// tags "GameUIManager".
void InstallLoadingHandOver(StartupHooks& hooks) {
  hooks.finishLoadingScene = [] {
    if (engine::GameObject* hud = engine::GameObject::FindWithTag("GameUIManager"))
      hud->SendMessage("FinishLoadingScene");
  };
}

// The logout tells the login server and stops the music with its fade.
void InstallLogOutSteps(NetHooks::LogOut& logOut) {
  logOut.loginServerLogOut = [] {
    const UserInfo& u = CUserData::Instance().userInfoData;
    MemberHandler::Instance().LoginServerLogOut(
        u.nUserId, engine::SecretStore::Current().Get(MemberSceneHandler::kMemberTokenKey));
  };
  logOut.stopMusic = [] { CSoundManager::Instance().StopBGM(); };
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  RegisterSplashScene(scenes);
  RegisterTitleScene(scenes);
  RegisterLoadingScene(scenes);
  RegisterIntroScene(scenes);
  RegisterJoinScene(scenes);
  lobby::RegisterLobbyScene(scenes);
  // The stand-in battles that end in the mode result screens still without their modes.
  // The story battle scene replaces its stand-in.
  RegisterGameScene(scenes);
  // The tower's and the memory stages' battle scenes replace theirs.
  RegisterGameSceneInfinity(scenes);
  RegisterGameSceneMemory(scenes);
  // The PvP battle scene replaces its stand-in.
  RegisterGameScenePVP(scenes);
  // The arena, Sanc, friend-match and sky-arena battle scenes replace theirs.
  RegisterDuelModeScenes(scenes);
  // The raid, maze, guild-war and defence-war battle scenes replace theirs.
  RegisterCarriedModeScenes(scenes);
}

void InstallClient() {
  // The common popup layers follow the account's tutorial flag and the back-key lock.
  InstallPopupRules(CoreHooks::Current());
  // The menu pages of the common popup that exist so far, and their services.
  RegisterGamePopupMenus();
  InstallGameUiHooks(GameUiHooks::Current());
  // The player level-up page of the common popup, and the hero cards the result screens open.
  VictoryLevelUpDetail::RegisterPopupMenu();
  InstallBattleHooks(BattleHooks::Current());
  // The player model reaches the push, offer-wall, attribution and reminder services, and
  // shows its notices, the account restriction and alert banners on the common layers (the
  // restriction's OK logs out through the request layer).
  UserDataServices& services = CUserData::Instance().m_services;
  InstallServiceHooks(services);
  InstallUserDataPopups(services, [] { return &CWWWConnect::Instance().gameObject(); });
  // Local reminders follow the application's focus (pause, quit, resume).
  DataHooks::Current().focusListener = [](bool hasFocus) { CNotification::Instance().OnFocus(hasFocus); };
  InstallLogOutSteps(NetHooks::Current().logOut);
  // The lower libraries reach the lobby manager through their hooks.
  lobby::InstallLobbyLinks();
  InstallLoadingHandOver(StartupHooks::Current());
  // The hero library's popups and its pages reachable by `--open`.
  heroes::InstallHeroes();
  StageInfoPanel::SetScreens(std::make_shared<StageInfoCardScreens>());
  // The lobby's own screens: the tutorial overlay in the lobby and the battles with its popup
  // pages and `--open tutorial:ID`, the event information page, the main mission popup and
  // its route `--open mission`.
  lobby::InstallLobbyScreens();
  // The start-up popup chain plays its stories on the story player (the battles' story overlay).
  lobby::StartupPopupLinks::Current().showStory = [](int storyId) {
    IBattleOverlay& story = StoryUI::Instance();
    story.Show(storyId);
  };
  // `--open result:KIND`: one battle of that mode from the lobby, as `--battle KIND` plays it,
  // ending in the mode's result screen; `result:KIND:hold` keeps the unattended screen up.
  for (const char* kind : {"memory", "raid", "fmatch", "guildwar"}) {
    for (const bool hold : {false, true}) {
      LobbyRoutes::Register(std::string("result:") + kind + (hold ? ":hold" : ""),
                            [mode = std::string(kind), hold](engine::GameObject&) {
                              BattleHudBase::s_isResultHeld = hold;
                              lobby::StartModeBattle(mode);
                            });
    }
  }
  // The training rooms and the TEAM menu with their routes.
  teams::InstallTeams();
  // The option-card and weapon records' services; the summon screen, its draws and the result
  // popup of draws and reward boxes.
  inventory::InstallInventory();
  gacha::InstallGacha();
  // The item-shop popup and its pages, the coin and mini shops and the VIP information.
  shop::InstallShop();
  // The ladder modes' lobby screens: the arena panel and the versus screens.
  modes::InstallModes();
  // The guild, then chat and the social screens.
  guild::InstallGuild();
  social::InstallSocial();
  events::InstallEvents();
  // The main screen with its mode doors.
  stage::InstallMainScreen();
  // The adventure map, the stage lists and their routes.
  stage::InstallStageRoad();
  // The result screens' routes of `--open`.
  RegisterResultRoutes();
  // `--open RESULT_ARENA` (AWAR, SANC, PVP): one battle of that mode from the lobby, as
  // `--battle arena` (awar, sanc, pvp) plays it, ending in the mode's result screen;
  // `RESULT_ARENA:hold` keeps the unattended screen up.
  for (const auto& [route, mode] : {std::pair{"RESULT_ARENA", "arena"}, std::pair{"RESULT_AWAR", "awar"},
                                    std::pair{"RESULT_SANC", "sanc"}, std::pair{"RESULT_PVP", "pvp"}}) {
    for (const bool hold : {false, true}) {
      LobbyRoutes::Register(std::string(route) + (hold ? ":hold" : ""),
                            [mode = std::string(mode), hold](engine::GameObject&) {
                              BattleHudBase::s_isResultHeld = hold;
                              lobby::StartModeBattle(mode);
                            });
    }
  }
  // `--open HUD_ARENA` (SANC, AWAR, PVP, FMATCH, MAZE, GUILDWAR, RAID, SKY_ARENA, SKY_ARENA_BUFF):
  // one battle of that mode from the lobby under the mode's battle HUD, as `--battle` plays it;
  // its result screen stays up, so the run stays in the mode's scene. The sky arena's wave-buff
  // choice comes in its battle when a side's team falls.
  for (const auto& [route, mode] :
       {std::pair{"ARENA", "arena"}, std::pair{"SANC", "sanc"}, std::pair{"AWAR", "awar"}, std::pair{"PVP", "pvp"},
        std::pair{"FMATCH", "fmatch"}, std::pair{"MAZE", "maze"}, std::pair{"GUILDWAR", "guildwar"},
        std::pair{"RAID", "raid"}, std::pair{"SKY_ARENA", "skyarena"}, std::pair{"SKY_ARENA_BUFF", "skyarena"}})
    LobbyRoutes::Register(std::string("HUD_") + route, [mode = std::string(mode)](engine::GameObject&) {
      BattleHudBase::s_isResultHeld = true;
      lobby::StartModeBattle(mode);
    });
}

}  // namespace app
