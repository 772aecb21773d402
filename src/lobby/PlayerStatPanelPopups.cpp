// The player header's start-up popup chain served with the real screens, the version re-check
// on return from the background, and the chain's answers by name.
#include <optional>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/ZLSettings.h"
#include "core/ui/AlertUI.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/PlayerStatPanel.h"
#include "lobby/StartupPopupChain.h"
#include "lobby/TutorialBackup.h"
#include "net/CWWWConnect.h"
#include "net/commands/ServerListCommands.h"
#include "net/services/CSDKManager.h"
#include "net/services/SystemOpener.h"
#include "startup/CInitManager.h"

using namespace engine;
using namespace engine::ui;

namespace lobby {

// One set of links for the whole program, built at the first call. It is handed out by reference,
// so a function stored here is what the story and tutorial actions below find on their next call.
StartupPopupLinks& StartupPopupLinks::Current() {
  static StartupPopupLinks links;
  return links;
}

namespace {

// A page of the common popup that is not registered yet passes the chain on.
bool PageReady(PopupUI::PopupMenu menu) {
  // A false answer is not an error: the chain's step reads it as "nothing opened" and returns
  // Next, so the same pass carries on with the following step.
  if (PopupUI::IsMenuRegistered(menu)) return true;
  log::Info("popup chain", std::string("no page for ") + PopupUI::MenuName(menu) + " yet: the chain goes on");
  return false;
}

// The chain's actions served by the real screens. The bool ones tell the chain whether something
// opened: on true the pass ends and waits for the popup to call a method by name, on false it goes
// on at once. Those names are looked up on Self(), so they have to be messages the header answers
// to.
class HeaderPopupActions : public StartupPopupActions {
 public:
  // Only a reference is kept, so this object must not be used after the header is gone; the header
  // itself owns it through m_popupActions.
  explicit HeaderPopupActions(PlayerStatPanel& header) : header_(header) {}

  // Looked up on every call and not cached. The result may be null, which is why its users below
  // test it first.
  CLobbyUIManager* Manager() const { return CLobbyUIManager::Find(); }
  GameObject* Self() const { return &header_.gameObject(); }
  LobbyHooks::Neighbours& Screens() const { return LobbyHooks::Current().neighbours; }

  // Without a manager the menu reads NONE. The steps bound to MAIN, DUNGEON or STAGE_INFO then
  // pass, and OnlyOnMain ends the pass before the mentor help.
  LobbyMenu CurrentMenu() const override { return Manager() ? Manager()->CurrentManu() : LobbyMenu::NONE; }
  const StageInfo* SelectedStage() const override { return Manager() ? Manager()->m_selectStageInfo : nullptr; }
  void ShowAlerts() override { AlertUI::Instance().Show(true); }
  bool ShowFriendRequest(const std::string& ok, const std::string& cancel) override {
    // The page is tested first, so the popup is not asked to show an unregistered page; its own
    // refusal also counts as "not opened".
    return PageReady(PopupUI::PopupMenu::FRIEND_REQUEST) &&
           PopupUI::Instance().ShowFriendRequestPopup(Self(), ok, cancel);
  }
  bool ShowGameTip(const std::string& ok) override {
    if (!PageReady(PopupUI::PopupMenu::GAME_TIP)) return false;
    PopupUI::Instance().ShowGameTipPopup(Self(), ok, "", {});
    return true;
  }
  void ShowCommonPopup(const std::string& titleKey, const std::string& textKey, int buttons, const std::string& ok,
                       const std::string& cancel) override {
    // An empty title key stays an empty title and is not looked up. The level-up popup passes a
    // key, the mentor popups pass none.
    PopupUI::Instance().Show(titleKey.empty() ? std::string() : Localization::Get(titleKey), Localization::Get(textKey),
                             buttons, Self(), ok, cancel);
  }
  bool ShowEventReward(int kind, const std::string& answer, const std::string& ok) override {
    PopupUI& popup = PopupUI::Instance();
    // Kinds 1 and 3 have pages of their own and any other number takes the EVENT_REWARD2 page,
    // which matches the kind 2 that OnRewardEventAnswer starts from.
    switch (kind) {
      case 1: return PageReady(PopupUI::PopupMenu::EVENT_REWARD) && popup.ShowEventRewardPopup(answer, Self(), ok);
      case 3: return PageReady(PopupUI::PopupMenu::EVENT_REWARD3) && popup.ShowEventReward3Popup(answer, Self(), ok);
      default: return PageReady(PopupUI::PopupMenu::EVENT_REWARD2) && popup.ShowEventReward2Popup(answer, Self(), ok);
    }
  }
  bool ShowSubQuest(int chain, const std::string& ok) override {
    // The boards are the common popup's SMISSION page unless a screen replaced them.
    if (!Screens().mainPopups && !PageReady(PopupUI::PopupMenu::SMISSION)) return false;
    Screens().MainPopups().ShowSMissionPopup(chain, Self(), ok, "");
    return true;
  }
  void ShowMainMission(LobbyMenu receiverMenu, bool withCallback) override {
    // The receiver menu's panel takes the content's "ShowQuestButtons"; the header's
    // "CheckPopup" runs when the popup closes.
    GameObject* panel = Manager() ? Manager()->Panel(receiverMenu) : nullptr;
    // Without the callback both receiver and method are empty, so closing the popup starts no new
    // pass. FirstMainQuest opens it this way; MainMission asks for the callback.
    GameObject* closeReceiver = withCallback ? Self() : nullptr;
    const std::string closeMethod = withCallback ? "CheckPopup" : "";
    Screens().QuestPopupUI().ShowMainMission(true, panel, "", closeReceiver, closeMethod);
  }
  void ShowDailyMission(const std::string& ok) override {
    Screens().MainScreens().Open(MainScreen::DailyMission, Self(), ok);
  }
  void ShowNewbieShop(const std::string& ok) override {
    Screens().MainScreens().Open(MainScreen::NewbieShop, Self(), ok);
  }
  void ShowVIPEvent() override { Screens().EventPopups().Show("VIPEvent"); }
  void ShowStory(int storyId) override {
    if (auto& show = StartupPopupLinks::Current().showStory) show(storyId);
    else log::Info("popup chain", "story " + std::to_string(storyId) + ": no story player");
  }
  void OpenStageList(int stageId) override {
    if (CLobbyUIManager* m = Manager()) m->ShowPanel(LobbyMenu::NORMAL_STAGE, "SetStageInfo", stageId);
  }
  bool TutorialShowing() const override { return Screens().TutorialUI().IsShowing(); }
  void ShowTutorial(int stepId) override { Screens().TutorialUI().ShowTutorial(stepId); }
  void ShowTutorialOverOpenLayer(int stepId) override { Screens().TutorialUI().ShowTutorialOverOpenLayer(stepId); }
  void SaveTutorial() override {
    // A linked function replaces the backup, it does not run in addition to it.
    if (auto& save = StartupPopupLinks::Current().saveTutorial) save();
    else SaveTutorialBackup();
  }
  void EndTutorial() override {
    if (auto& end = StartupPopupLinks::Current().endTutorial) end();
    else log::Info("popup chain", "the tutorial is over: no tutorial skip wired");
  }
  void RefreshAlerts() override {
    if (CLobbyUIManager* m = Manager(); m && m->i_objRoot) m->i_objRoot->BroadcastMessage("RefreshAlert");
  }
  void Request(const std::string& command, const std::string& success, const std::string& failure) override {
    // Both outcomes are method names called on the header. The reward event, for example, names
    // "CheckMainEvent" for success and "CheckPopup" for failure, so a failed request still moves
    // the chain on.
    CWWWConnect::Instance().Connect(command, Self(), success, failure);
  }
  void Placement(const std::string& name) override { CSDKManager::Instance().TJShowPlacement(name); }
  void Funnel(int funnel, int step) override {
    // The number is cast unchecked, so it must be a value of SDKFunnel; the chain passes 1, 2 and
    // 3.
    CSDKManager::Instance().SetFunnel(static_cast<SDKFunnel>(funnel), step);
  }
  void LevelUpEvent(int level) override { CSDKManager::Instance().SetTJLevelUpEvent(level); }

 private:
  PlayerStatPanel& header_;
};

}  // namespace
}  // namespace lobby

// Built at the first use, the actions before the chain, because the chain works on the object
// behind m_popupActions. The chain is kept between passes since it carries m_isBoost from the
// reward answer to the newbie shop step.
lobby::StartupPopupChain& PlayerStatPanel::popupChain() {
  if (!m_popupActions) m_popupActions = std::make_shared<lobby::HeaderPopupActions>(*this);
  if (!m_popupChain) m_popupChain = std::make_shared<lobby::StartupPopupChain>(*m_popupActions);
  return *m_popupChain;
}

void PlayerStatPanel::SetPopupActions(std::shared_ptr<lobby::StartupPopupActions> actions) {
  m_popupActions = std::move(actions);
  // The old chain still refers to the old actions, so it has to go with them; the next
  // popupChain() builds a new one. For the same reason this must not be called from inside a
  // running step.
  m_popupChain.reset();
}

// Each call starts again at the first step. Steps already served have dropped their flags, so the
// pass gets further than the one before.
void PlayerStatPanel::CheckPopup() { popupChain().Run(); }
void PlayerStatPanel::OnClickRequestFriend() { popupChain().RequestFriend(); }
void PlayerStatPanel::CheckMainEvent(const std::string& answer) { popupChain().OnRewardEventAnswer(answer); }

void PlayerStatPanel::OpenMentorUI() {
  // No method name is handed over, so this call does not ask the mentor screen to resume the
  // chain.
  LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::Mento, &gameObject(), "");
}

void PlayerStatPanel::MoveToMarket() {
  CWWWConnect& connect = CWWWConnect::Instance();
  // Copied before LogOut, so the address used below does not depend on what logging out does to
  // the connection.
  const std::string market = connect.m_strMarket;
  connect.LogOut();
  // The store address comes from the server list: opened only when its scheme is allowed.
  if (services::OpenExternal(market, "store") == services::OpenResult::Refused)
    ToastUI::Instance().Show(Localization::Get("ERROR_NOT_READY"));
}

PlayerStatPanel::VersionVerdict PlayerStatPanel::ReadVersionAnswer(const std::string& body,
                                                                   const std::string& currentVersion) {
  const auto list = net::serverlist::ReadVersion(body);
  // An unreadable body gives no verdict, so a bad answer never interrupts the player.
  if (!list) return VersionVerdict::None;
  const std::string& required = list->requiredVersion;
  // Versions compare part by part as numbers, as the title's gate does ("1.10.0" > "1.9.9").
  if (!required.empty() && CInitManager::CompareVersions(currentVersion, required) < 0) return VersionVerdict::Update;
  // Tested after the version: a client that is too old while the server is closed gets Update, not
  // Maintenance.
  if (list->serverClose) return VersionVerdict::Maintenance;
  return VersionVerdict::None;
}

void PlayerStatPanel::CheckVersion(const std::string& body) {
  switch (ReadVersionAnswer(body, CUtils::GetCurrentVersion())) {
    case VersionVerdict::Update:
      // OK comes back to this header as "MoveToMarket", while the maintenance popup below sends
      // its "LogOut" to the connection's own object.
      ErrorPopupUI::Instance().Show("", Localization::Get("SERVERERROR_UPDATEVERSION"), 1, &gameObject(),
                                    "MoveToMarket");
      break;
    case VersionVerdict::Maintenance:
      ErrorPopupUI::Instance().Show("", Localization::Get("SERVERERROR_MAINTENANCE"), 1,
                                    &CWWWConnect::Instance().gameObject(), "LogOut");
      break;
    case VersionVerdict::None: break;
  }
}

Routine PlayerStatPanel::CheckClientVersion() {
  // Shared by this coroutine and the request's callback, so an answer that comes late still writes
  // to live memory. An empty optional means "no answer yet".
  auto answer = std::make_shared<std::optional<http::Response>>();
  Ref<CAssetBundleManager> assets(&CAssetBundleManager::Instance());
  const http::RequestId id = assets->http().Get(
      net::serverlist::ListAddress(ZLSettings::LoginServer(), CAssetBundleManager::UtcTicks()),
      [answer](const http::Response& r) { *answer = r; }, 10.0);
  // A header that goes away before the answer cancels the request.
  struct CancelOnExit {
    Ref<CAssetBundleManager> assets;
    http::RequestId id;
    std::shared_ptr<std::optional<http::Response>> answer;
    // Runs at the normal end and also when the coroutine is destroyed while waiting. Only in the
    // second case can the answer still be empty, and then the request is cancelled, provided the
    // asset manager still exists.
    ~CancelOnExit() {
      if (CAssetBundleManager* a = assets.Get(); a && !answer->has_value()) a->http().Cancel(id);
    }
  } guard{assets, id, answer};
  // The wait looks through a plain pointer (the frame's own `answer` keeps the value alive): GCC
  // 12 destroys a co_await expression's temporaries twice, and a lambda holding a shared_ptr
  // copy released the answer once too often.
  const std::optional<http::Response>* arrived = answer.get();
  // The wait ends with any response, a failed one included; that is why ok() is tested only
  // afterwards.
  co_await WaitUntil([arrived] { return arrived->has_value(); });
  if (!(*answer)->ok()) co_return;  // network and request errors are ignored
  CheckVersion((*answer)->body);
}
