/*
 * Builds the three-tab quest popup and switches between its main, daily and guild contents. The
 * show methods share one path: Open activates the popup and hides the three contents, then the
 * chosen content is activated and filled, and Highlight marks its tab. An animated opening also
 * starts RefreshAlert, whose server answer is written to the player data before CheckNewAlert sets
 * the marks from it. The close callback is a receiver and a method name stored by the main and
 * daily shows and called by OnClickClose alone, not by Hide.
 */
#include "events/quests/QuestPopupUI.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "events/quests/DailyMissionDetail.h"
#include "lobby/AlarmAnswer.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainMissionDetail.h"
#include "net/CWWWConnect.h"
#include "net/commands/LobbyCommands.h"

using namespace engine;
using namespace engine::ui;

namespace events {

// RefreshAlert is bound as a routine because Open starts it by name; CompleteRefreshAlert is bound
// because the alarm request names it as its answer method.
void QuestPopupUI::Bind(ClassBinder<QuestPopupUI>& b) {
  b.Method("OnClickTabMainMission", &QuestPopupUI::OnClickTabMainMission);
  b.Method("OnClickTabDailyMission", &QuestPopupUI::OnClickTabDailyMission);
  b.Method("OnClickTabGuildMission", &QuestPopupUI::OnClickTabGuildMission);
  b.Method("RefreshMainMission", &QuestPopupUI::RefreshMainMission);
  b.Method("CompleteRefreshAlert", &QuestPopupUI::CompleteRefreshAlert);
  b.Method("CheckNewAlert", &QuestPopupUI::CheckNewAlert);
  b.Method("OnClickClose", &QuestPopupUI::OnClickClose);
  b.Method("Hide", &QuestPopupUI::Hide);
  b.Routine("RefreshAlert", &QuestPopupUI::RefreshAlert);
}

void QuestPopupUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth, 0.6f);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Frame", zoom, {0, 0, 0}, 680, 1100, "popup_bg", Color::FromBytes(0x1c, 0x22, 0x32), 2);
  layerui::MakeLabel("Title", zoom, {0, 500, 0}, 400, 44, 30, 4)->SetText(Localization::Get("QUEST_TITLE"));
  // The tab buttons, each with its selected look and its alert mark.
  struct Tab {
    const char* name;
    const char* key;
    float x;
    // The handler as a member pointer, so that one loop can build the three buttons.
    void (QuestPopupUI::*click)();
    // Address of the member that receives the created marker; the loop fills i_objMainBtn and its
    // siblings through it.
    GameObject** look;
    GameObject** alert;
  };
  const Tab tabs[] = {
      {"MainTab", "QUEST_TAB_MAIN", -215, &QuestPopupUI::OnClickTabMainMission, &i_objMainBtn, &i_objMainAlert},
      {"DailyTab", "QUEST_TAB_DAILY", 0, &QuestPopupUI::OnClickTabDailyMission, &i_objDailyBtn, &i_objDailyAlert},
      {"GuildTab", "QUEST_TAB_GUILD", 215, &QuestPopupUI::OnClickTabGuildMission, &i_objGuildBtn, &i_objGuildAlert},
  };
  for (const Tab& t : tabs) {
    // The handler is copied out of the table because the table is local to Awake, while the
    // button's lambda lives on after it. Capturing t by reference would leave it dangling.
    const auto click = t.click;
    Button* button = layerui::MakeButton(
        t.name, zoom, {t.x, 420, 0}, 200, 64, Localization::Get(t.key), [this, click] { (this->*click)(); }, nullptr,
        6);
    *t.look = &layerui::MakeSprite("Selected", &button->gameObject(), {0, -36, 0}, 190, 8, "tab_marker",
                                   Color::FromBytes(240, 200, 90), 8)
                   ->gameObject();
    *t.alert = &layerui::MakeSprite("Alert", &button->gameObject(), {88, 26, 0}, 24, 24, "00_new_icon",
                                    Color::FromBytes(230, 60, 60), 9)
                    ->gameObject();
    (*t.look)->SetActive(false);
    (*t.alert)->SetActive(false);
  }
  layerui::MakeButton(
      "CloseButton", zoom, {0, -505, 0}, 220, 64, Localization::Get("BUTTON_CLOSE"), [this] { OnClickClose(); },
      nullptr, 6);
  i_objMainMission = GameObject::Create("MainMission", zoom);
  m_main = MainMissionDetail::Make(*i_objMainMission);
  i_objDailyMission = GameObject::Create("DailyMission", zoom);
  m_daily = DailyMissionDetail::Make(*i_objDailyMission);
  i_objGuildMission = GameObject::Create("GuildMission", zoom);
  // The guild tab is the guild lobby's quest view; its Go closes the popup.
  if (const auto& make = LobbyHooks::Current().neighbours.guildMission)
    m_guild = make(*i_objGuildMission, [this] { Hide(); });
  else engine::log::Warning("quest popup", "no guild quest view is installed; the guild tab stays empty");
  SetFrameParts(i_tweenCamera, {});
  // Runs last because it uses the three content objects without null checks; they have to exist by
  // now.
  CloseAllPanel();
}

// --- Showing ---

void QuestPopupUI::Open(bool bAnimation) {
  gameObject().SetActive(true);
  ShowCamera(true);
  CloseAllPanel();
  if (bAnimation) {
    EnableCollision(false);
    StartRoutine(TweenAction());
    StartRoutine("RefreshAlert");
  }
}

// Takes one of the three marker objects, not a tab button or a content. Comparing pointers turns
// the matching one on and the others off in one pass.
void QuestPopupUI::Highlight(GameObject* tab) {
  i_objMainBtn->SetActive(tab == i_objMainBtn);
  i_objDailyBtn->SetActive(tab == i_objDailyBtn);
  i_objGuildBtn->SetActive(tab == i_objGuildBtn);
}

void QuestPopupUI::ShowMainMission(bool bAnimation, GameObject* objReceiver, const std::string& strFuction1,
                                   GameObject* objReceiver2, const std::string& strFuction2) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // The second pair is the close callback and replaces whatever was stored, even when it is null.
  // The first pair is not kept here but passed on to the main mission content.
  m_objReceiver = Ref<GameObject>(objReceiver2);
  m_strOkFunction = strFuction2;
  Open(bAnimation);
  i_objMainMission->SetActive(true);
  m_main->ShowMainMission(CUtils::GetMainQuest(), objReceiver, strFuction1);
  CheckNewAlert();
  Highlight(i_objMainBtn);
}

void QuestPopupUI::ShowDailyMission(bool bAnimation, GameObject* objReceiver, const std::string& strFuction1) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // Here the only pair given is the close callback, unlike in ShowMainMission, where the first
  // pair belongs to the content.
  m_objReceiver = Ref<GameObject>(objReceiver);
  m_strOkFunction = strFuction1;
  Open(bAnimation);
  i_objDailyMission->SetActive(true);
  m_daily->gameObject().SendMessage("CheckDailyMission");
  Highlight(i_objDailyBtn);
  // Opening the daily tab counts as having seen its alert, so the flag in the player data is
  // cleared.
  CUserData::Instance().SetDailyQuestAlert(false);
}

void QuestPopupUI::ShowGuildMission(bool bAnimation) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  const UserInfo& u = CUserData::Instance().userInfoData;
  // Both refusals come before Open, which would hide the current content. A player without a guild
  // or a guild quest gets a toast and keeps the tab that was showing.
  if (u.nGuildId == 0) {
    ToastUI::Instance().Show(Localization::Get("NO_GUILD"));
    return;
  }
  if (u.nGuildQuest == 0) {
    ToastUI::Instance().Show(Localization::Get("NO_GUILD_QUEST"));
    return;
  }
  Open(bAnimation);
  i_objGuildMission->SetActive(true);
  // The view is null when no guild quest view was installed; the tab then opens empty.
  if (m_guild) m_guild->CheckGuildMission();
  Highlight(i_objGuildBtn);
}

void QuestPopupUI::OnClickTabMainMission() {
  ShowMainMission(false, nullptr, "", nullptr, "");
  CheckNewAlert();
}

void QuestPopupUI::OnClickTabDailyMission() {
  ShowDailyMission(false, nullptr, "");
  CheckNewAlert();
}

void QuestPopupUI::OnClickTabGuildMission() {
  ShowGuildMission(false);
  CheckNewAlert();
}

void QuestPopupUI::RefreshMainMission() { m_main->ShowMainMission(CUtils::GetMainQuest(), nullptr, ""); }

void QuestPopupUI::RedrawMainMission(GameObject* objReceiver, const std::string& strFuction1) {
  // A hidden popup needs the full opening path. A visible one skips ShowMainMission, because that
  // would play the click sound and overwrite the stored close callback with null.
  if (!IsVisible()) {
    ShowMainMission(false, objReceiver, strFuction1, nullptr, "");
    return;
  }
  CloseAllPanel();
  i_objMainMission->SetActive(true);
  m_main->ShowMainMission(CUtils::GetMainQuest(), objReceiver, strFuction1);
  CheckNewAlert();
  Highlight(i_objMainBtn);
}

// --- Alert marks ---

Routine QuestPopupUI::RefreshAlert() {
  i_objMainAlert->SetActive(false);
  i_objDailyAlert->SetActive(false);
  i_objGuildAlert->SetActive(false);
  co_await NextFrame();
  CWWWConnect::Instance().Connect(net::lobby::AlarmText(), &gameObject(), "CompleteRefreshAlert", "");
}

void QuestPopupUI::CompleteRefreshAlert(const std::string& strData) {
  const auto alarm = net::lobby::ReadAlarm(strData);
  if (!alarm) {
    log::Warning("quest popup", "the alarm answer is unreadable: " + alarm.error());
    return;
  }
  CUserData::Instance().CalTrainingCompleteCount();
  // Copied because the parsed result is const and one of its fields has to be emptied before it is
  // applied.
  net::lobby::AlarmAnswer counts = *alarm;
  counts.mainEvent.reset();  // the reward events are the lobby manager's
  ApplyAlarmAnswer(counts, nullptr);
  // Comes after ApplyAlarmAnswer because it reads only the player data, not the answer.
  CheckNewAlert();
}

// Works from local data alone, so it can be called after any tab change without a request.
void QuestPopupUI::CheckNewAlert() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  i_objMainAlert->SetActive(CUtils::GetMainQuest().nStatus == QuestStatus::COMPLETE);
  // The mark depends on the last digit of the count: 3 and 13 show it, while 0, 10 and 20 do not.
  i_objDailyAlert->SetActive(u.nDailyMissionClearCount > 0 && u.nDailyMissionClearCount % 10 > 0);
  i_objGuildAlert->SetActive(u.isOnGuildQuest);
}

// --- Closing ---

void QuestPopupUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE, true);
  // Receiver and method are copied before Hide, so the call does not depend on what closing does
  // to the members, and the callback may itself open the popup with a new pair. The receiver may
  // be gone by now, hence the check on Get.
  const Ref<GameObject> receiver = m_objReceiver;
  const std::string method = m_strOkFunction;
  Hide();
  if (!method.empty())
    if (GameObject* r = receiver.Get()) r->SendMessage(method);
}

// Closes without the close callback; the guild view's Go uses this path.
void QuestPopupUI::Hide() { HideFrame(); }

// Resets the contents only; the frame itself is neither shown nor hidden.
void QuestPopupUI::Init() { CloseAllPanel(); }

void QuestPopupUI::CloseAllPanel() {
  i_objMainMission->SetActive(false);
  i_objDailyMission->SetActive(false);
  i_objGuildMission->SetActive(false);
}

// True only if the daily content is active and its BackKeyHide handled the key. On the other two
// tabs the daily content is not even asked.
bool QuestPopupUI::BackKeyStep() { return i_objDailyMission->activeSelf() && m_daily->BackKeyHide(); }

}  // namespace events
