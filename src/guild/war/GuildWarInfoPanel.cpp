/*
 * Runs the guild war's entry panel around one request for the main state. OnActive asks for it,
 * and SetInfo hides everything and then shows either the last war's result or the waiting room.
 * Joining, matching, saving a team and closing the result all end in GetServerData, so the view is
 * rebuilt from a new answer instead of being patched. Requests name their success handler and
 * ErrorGetData as strings, which works through the names registered in Bind. m_bOpening ties the
 * entrance to the first answer, whether that is readable, unreadable or a refusal.
 */
#include "guild/war/GuildWarInfoPanel.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"
#include "guild/GuildRecords.h"
#include "guild/war/GuildWarGuildInfo.h"
#include "guild/war/GuildWarHistory.h"
#include "guild/war/GuildWarLogPopup.h"
#include "guild/war/GuildWarResult.h"
#include "guild/war/GuildWarRewardPopup.h"
#include "guild/war/GuildWarScreens.h"
#include "guild/war/GuildWarViewParts.h"
#include "guild/war/GuildWarWaitingRoom.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "net/CWWWConnect.h"
#include "net/commands/GuildWarCommands.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {

using namespace warparts;

constexpr const char* kArea = "guildwar";

// The refusals after which the war cannot be shown: the panel closes back to the guild.
bool ClosesThePanel(const std::string& reason) {
  return reason == "SERVERERROR_GUILDNOTFOUND" || reason == "SERVERERROR_GUILD_BATTLE_UNOPENED" ||
         reason == "SERVERERROR_GUILD_BATTLE_TIME_OUT" || reason == "SERVERERROR_GUILD_BATTLE_MAINTENANCE";
}

// Gives the requests of this panel one shared failure handler; the success name must be one that
// Bind registers.
void Connect(const std::string& text, GameObject* receiver, const char* success) {
  CWWWConnect::Instance().Connect(text, receiver, success, "ErrorGetData");
}

}  // namespace

// One shared set of optional factories for the panel's parts. Awake reads it once, so a factory
// set later does not affect a panel already built.
GuildWarScreens& GuildWarScreens::Current() {
  static GuildWarScreens screens;
  return screens;
}

void GuildWarInfoPanel::Bind(ClassBinder<GuildWarInfoPanel>& b) {
  LobbyPanel::Bind(reinterpret_cast<ClassBinder<LobbyPanel>&>(b));
  // Callers reach these methods by string, so a renamed method needs the same change at its
  // senders. "OnClickRecrod" has to keep this spelling for the same reason.
  b.Method("GetServerData", &GuildWarInfoPanel::GetServerData);
  b.Method("SetInfo", &GuildWarInfoPanel::SetInfo);
  b.Method("RecruitMemberStart", &GuildWarInfoPanel::RecruitMemberStart);
  b.Method("SuccessRecruit", &GuildWarInfoPanel::SuccessRecruit);
  b.Method("RequestMatch", &GuildWarInfoPanel::RequestMatch);
  b.Method("SuccessRequestMatch", &GuildWarInfoPanel::SuccessRequestMatch);
  b.Method("SuccessSetTeamList", &GuildWarInfoPanel::SuccessSetTeamList);
  b.Method("OnClickRank", &GuildWarInfoPanel::OnClickRank);
  b.Method("OnClickChat", &GuildWarInfoPanel::OnClickChat);
  b.Method("OnClickRecrod", &GuildWarInfoPanel::OnClickRecrod);
  b.Method("ShowRecord", &GuildWarInfoPanel::ShowRecord);
  b.Method("OnClickLog", &GuildWarInfoPanel::OnClickLog);
  b.Method("ShowLog", &GuildWarInfoPanel::ShowLog);
  b.Method("OnClickReward", &GuildWarInfoPanel::OnClickReward);
  b.Method("OnClickRewardClose", &GuildWarInfoPanel::OnClickRewardClose);
  b.Method("OnClickResultClose", &GuildWarInfoPanel::OnClickResultClose);
  b.Method("CloseResultPopup", &GuildWarInfoPanel::CloseResultPopup);
  b.Method("OnClickGuild", &GuildWarInfoPanel::OnClickGuild);
  b.Method("OnClickBack", &GuildWarInfoPanel::OnClickBack);
  b.Method("ErrorGetData", &GuildWarInfoPanel::ErrorGetData);
}

GameObject* GuildWarInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::GUILD_WAR_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<GuildWarInfoPanel>();
  return panel;
}

void GuildWarInfoPanel::Awake() {
  GameObject* self = &gameObject();
  auto send = layerui::MessageSender(*self);
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  layerui::MakeSprite("Card", self, {0, -40, 0}, 710, 1000, "panel_card", Color::FromBytes(0x2a, 0x30, 0x48), 5);
  layerui::MakeButton("BackButton", self, {-300, 420, 0}, 90, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));
  layerui::MakeLabel("Title", self, {0, 420, 0}, 380, 44, 30, 12, text)->SetText(Localization::Get("GUILD_WAR_TITLE"));
  layerui::MakeButton("RankButton", self, {-255, -470, 0}, 150, 60, Localization::Get("GUILD_WAR_RANK_BUTTON"),
                      send("OnClickRank"));
  layerui::MakeButton("ChatButton", self, {-85, -470, 0}, 150, 60, Localization::Get("GUILD_BUTTON_CHAT"),
                      send("OnClickChat"));
  layerui::MakeButton("RewardButton", self, {85, -470, 0}, 150, 60, Localization::Get("GUILD_WAR_REWARD"),
                      send("OnClickReward"));
  layerui::MakeButton("GuildButton", self, {255, -470, 0}, 150, 60, Localization::Get("GUILD_WAR_GUILD_BUTTON"),
                      send("OnClickGuild"));

  GuildWarScreens& screens = GuildWarScreens::Current();
  // The factory may be unset or return null; both fall back to the built-in room. The result view,
  // reward popup and log popup follow the same pattern, so the pointers can be used later without
  // a null test.
  m_waitingRoom = screens.waitingRoom ? screens.waitingRoom(*self, *this) : nullptr;
  if (!m_waitingRoom) m_waitingRoom = GuildWarWaitingRoom::Make(*self, *this);
  m_result = screens.result ? screens.result(*self, *this) : nullptr;
  if (!m_result) m_result = GuildWarResult::Make(*self, *this);
  // The popup layer only holds the popups; each popup has its own shade.
  GameObject* layer = GameObject::Create("PopupLayer", self);
  i_objPopupLayer = Ref<GameObject>(layer);
  m_history = GuildWarHistory::Make(*layer);
  m_rewardPopup = screens.rewardPopup ? screens.rewardPopup(*layer, *this) : nullptr;
  if (!m_rewardPopup) m_rewardPopup = GuildWarRewardPopup::Make(*layer, *this);
  m_logPopup = screens.logPopup ? screens.logPopup(*layer, *this) : nullptr;
  if (!m_logPopup) m_logPopup = GuildWarLogPopup::Make(*layer, *this);

  // The waiting room's stored keys, given their defaults once.
  StoredSettings& s = StoredSettings::Current();
  // Written if the key is absent, so a value already stored survives the next time the panel is
  // built.
  if (!s.HasKey("guildwar_sort")) s.SetString("guildwar_sort", "RARITY");
  if (!s.HasKey("guildwar_bidx")) s.SetInt("guildwar_bidx", -1);
  if (!s.HasKey("guildwar_refresh")) s.SetString("guildwar_refresh", "0,1");
  // Must stay after the parts are made, because HideAll dereferences each of them.
  HideAll();
}

// Hides the popups one by one as well as their layer. With the layer alone switched off, a popup
// left on would reappear as soon as the layer was shown for another one.
void GuildWarInfoPanel::HideAll() {
  Show(&m_waitingRoom->RoomObject(), false);
  Show(&m_result->ViewObject(), false);
  Show(i_objPopupLayer.Get(), false);
  Show(&m_history->gameObject(), false);
  Show(&m_logPopup->PopupObject(), false);
  Show(&m_rewardPopup->PopupObject(), false);
}

bool GuildWarInfoPanel::waitingRoomShown() const { return Shown(&m_waitingRoom->RoomObject()); }
bool GuildWarInfoPanel::resultShown() const { return Shown(&m_result->ViewObject()); }
bool GuildWarInfoPanel::logShown() const { return Shown(&m_logPopup->PopupObject()); }
bool GuildWarInfoPanel::historyShown() const { return Shown(&m_history->gameObject()); }
bool GuildWarInfoPanel::rewardShown() const { return Shown(&m_rewardPopup->PopupObject()); }
bool GuildWarInfoPanel::popupLayerShown() const { return Shown(i_objPopupLayer.Get()); }

// --- Opening and the main state ---

void GuildWarInfoPanel::OnActive() {
  m_waitingRoom->InitData();
  CLobbyUIManager* m = uiManager();
  if (m && m->m_isFirstPanel) m->SetBlackPanel(false);
  else engine::ui::UITweener::ResetAll(&gameObject(), kEntranceGroup);
  // The status of the previous visit is dropped, so GetStatus() reports the default until an
  // answer sets a new one.
  m_nStatus = GUILD_WAR_STATUS_DEFAULT;
  HideAll();
  // The entrance plays with the first answer, so the panel slides in laid out.
  m_bOpening = true;
  GetServerData();
}

void GuildWarInfoPanel::OnClose() {
  // An answer still out when the panel goes plays no entrance later.
  m_bOpening = false;
  // Without this, a close still waiting in CO_CloseLater would call OnClickBack after the panel
  // had already gone.
  StopRoutine(m_closeRoutine);
}

void GuildWarInfoPanel::GetServerData() { Connect(net::guildwar::MainText(), &gameObject(), "SetInfo"); }

// Also serves reloads while the panel is open, so a readable answer closes any log, history or
// reward popup that is showing. The entrance is played on the opening answer alone, as ShowPanel
// clears m_bOpening.
void GuildWarInfoPanel::SetInfo(const std::string& answer) {
  const auto a = net::guildwar::ReadMain(answer);
  if (!a) {
    // The last view stays; an opening still ends its entrance so the player can leave.
    log::Warning(kArea, "the guild war's main answer cannot be read: " + a.error());
    if (m_bOpening) ShowPanel();
    return;
  }
  HideAll();
  // An answer without a revision keeps the last one known.
  if (a->own && a->own->revision) m_nRevision = *a->own->revision;
  // The token lets requests reach the other worlds of the server list; it stays in memory.
  CWWWConnect::Instance().m_strWorldToken = a->token;
  // A waiting result takes the whole view: the waiting room is neither filled nor shown, and
  // m_nStatus stays as it was. CloseResultPopup asks again to get the room's data.
  if (a->result) {
    m_result->SetInfo(*a->result);
  } else {
    // Either guild can be absent, for instance the opponent; that side's card is then not written
    // by this answer.
    if (a->own) SetGuildInfo(*a->own, true);
    if (a->opponent) SetGuildInfo(*a->opponent, false);
    m_waitingRoom->SetJoinMemberList(a->applied, a->members);
    m_waitingRoom->SetMatchReadyDesc(a->matchStatus);
    m_waitingRoom->m_nSeasonRemainTime = a->endTime;
    // Comes last because it can show the room, which by then holds its guilds, members and match
    // state.
    SetGuildWarStatus(a->status);
  }
  if (m_bOpening) ShowPanel();
}

void GuildWarInfoPanel::SetGuildInfo(const net::guildwar::WarGuild& g, bool isMyGuild) {
  // The arguments fill the localized text by position, so their order of total, wins, losses and
  // draws must match its placeholders.
  const std::string record = Format(Localization::Get("GUILD_WAR_MATCH_INFO"), g.total, g.win, g.lose, g.draw);
  m_waitingRoom->SetGuildInfo(g.guildId, g.symbol, ShownWarGuildName(g.name, g.color), record, g.joined, g.members,
                              g.rank, g.secondsLeft, isMyGuild, g.world, g.battleIndex);
}

void GuildWarInfoPanel::SetGuildWarStatus(int status) {
  if (status < GUILD_WAR_STATUS_BEFORE_REQUEST || status > GUILD_WAR_STATUS_DEFAULT) {
    // A value the war does not have shows nothing, as no status does.
    log::Warning(kArea, "unknown guild-war status " + std::to_string(status));
    m_nStatus = GUILD_WAR_STATUS_DEFAULT;
    return;
  }
  m_nStatus = static_cast<GuildWarStatus>(status);
  // These statuses are kept but open no view. The room stays hidden because SetInfo has called
  // HideAll first, so a call without that step would leave an earlier room on screen.
  if (status > GUILD_WAR_STATUS_WAIT_MATCH) return;
  Show(&m_waitingRoom->RoomObject(), true);
  m_waitingRoom->SetStatus(status);
}

void GuildWarInfoPanel::ShowPanel() {
  // Cleared before the early return below, so a later reload cannot start the entrance a second
  // time.
  m_bOpening = false;
  CLobbyUIManager* m = uiManager();
  if (!m || !m->IsPanelSwitch()) return;
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // The picture tutorial needs its text to exist, its step to be undone and no other tutorial on
  // screen. If another one is showing, the step stays undone and is tried again at a later
  // opening.
  if (Localization::Exists(Format("TUTORIAL_PIC_{0}", kPicTutorial)) && !CUtils::IsDoneTutorial(kTutorialStep) &&
      !tutorial.IsShowing()) {
    PopupUI::Instance().ShowPicTutorialPopup(kPicTutorial, &gameObject(), "");
    // Marked and saved as soon as the popup is opened, not when the player finishes it, so leaving
    // halfway does not bring it back.
    CUserData::Instance().SetTutorialDone(kTutorialStep);
    m->SaveTutorial();
  }
  BeginEntrance();
}

// --- Recruit and match ---

void GuildWarInfoPanel::RecruitMemberStart() { Connect(net::guildwar::ApplyText(), &gameObject(), "SuccessRecruit"); }

void GuildWarInfoPanel::SuccessRecruit(const std::string&) {
  const UserInfo& u = CUserData::Instance().userInfoData;
  LobbyHooks::Current().neighbours.ChatUI().SetGuildMessageDirect(u.nGuildId,
                                                                  GuildNoticeText("GUILD_CHAT_18", u.strName, ""));
  // Set before the reload is asked for, so the room already has the flag when the new member list
  // arrives.
  m_waitingRoom->m_bFirstRecruit = true;
  GetServerData();
}

void GuildWarInfoPanel::RequestMatch() {
  // Sends the team power the waiting room holds at this moment, so the room must have worked it
  // out before it asks for a match.
  Connect(net::guildwar::MatchText(m_waitingRoom->m_nGuildTeamPower), &gameObject(), "SuccessRequestMatch");
}

void GuildWarInfoPanel::SuccessRequestMatch(const std::string&) { GetServerData(); }
void GuildWarInfoPanel::SuccessSetTeamList(const std::string&) { GetServerData(); }

// --- Buttons and popups ---

void GuildWarInfoPanel::OnClickRank() {
  if (CLobbyUIManager* m = uiManager()) m->ShowPanel(LobbyMenu::RANKING, "ShowGuildRank", Value(1));
}

void GuildWarInfoPanel::OnClickChat() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  LobbyHooks::Current().neighbours.ChatUI().Show(2, "", "", false, nullptr, "");
}

void GuildWarInfoPanel::OnClickRecrod(const std::string& strGuildId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Connect(net::guildwar::RecordText(strGuildId), &gameObject(), "ShowRecord");
}

void GuildWarInfoPanel::ShowRecord(const std::string& answer) {
  // The layer has to be switched on as well, since the history's SetInfo activates just its own
  // object and would stay invisible under a hidden layer. Closing the popup leaves the layer on
  // until the next HideAll.
  Show(i_objPopupLayer.Get(), true);
  m_history->SetInfo(answer);
}

void GuildWarInfoPanel::OnClickLog(const std::string& strBattleIndex) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Connect(net::guildwar::LogText(strBattleIndex), &gameObject(), "ShowLog");
}

void GuildWarInfoPanel::ShowLog(const std::string& answer) {
  Show(i_objPopupLayer.Get(), true);
  m_logPopup->SetInfo(answer);
}

void GuildWarInfoPanel::OnClickReward() {
  // Needs no request: the popup is shown as it stands, unlike the record and the log, which wait
  // for an answer.
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Show(i_objPopupLayer.Get(), true);
  Show(&m_rewardPopup->PopupObject(), true);
}

void GuildWarInfoPanel::OnClickRewardClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Show(&m_rewardPopup->PopupObject(), false);
}

void GuildWarInfoPanel::OnClickResultClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CloseResultPopup();
}

// Kept apart from OnClickResultClose so that the back key, through CheckPopup, closes the result
// without the click sound. The room appears when the new answer arrives, not at once.
void GuildWarInfoPanel::CloseResultPopup() {
  Show(&m_result->ViewObject(), false);
  m_waitingRoom->InitData();
  GetServerData();
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

void GuildWarInfoPanel::OnClickGuild() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (CLobbyUIManager* m = uiManager()) m->ShowPanel(LobbyMenu::GUILD);
}

// One back press closes one thing at most. The result view comes first and lets its own inner
// popup go before itself; after the three popups, the waiting room gets its turn. False means
// nothing here used the press.
bool GuildWarInfoPanel::CheckPopup() {
  if (resultShown()) {
    if (m_result->CloseInnerPopup()) return true;
    CloseResultPopup();
    return true;
  }
  for (GameObject* popup : {&m_logPopup->PopupObject(), &m_history->gameObject(), &m_rewardPopup->PopupObject()}) {
    if (Shown(popup)) {
      popup->SetActive(false);
      return true;
    }
  }
  return waitingRoomShown() && m_waitingRoom->OnBackKey();
}

void GuildWarInfoPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
}

void GuildWarInfoPanel::ErrorGetData(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  log::Info(kArea, "a guild-war request was refused: " + (reason.empty() ? std::string("no reason") : reason));
  // A refused opening still ends its entrance, so the lobby's switch lock never stays on.
  if (m_bOpening) ShowPanel();
  if (reason.empty()) {
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  // The reason doubles as the localization key of its message.
  ToastUI::Instance().Show(Localization::Get(reason));
  if (!ClosesThePanel(reason)) return;
  // Must come after ShowPanel above, which starts the entrance only while IsPanelSwitch() is true.
  if (CLobbyUIManager* m = uiManager()) m->IsPanelSwitch(false);
  // A second closing refusal restarts the wait instead of adding another close: refusals at 0 and
  // 0.5 seconds lead to one close at 1.5 seconds.
  StopRoutine(m_closeRoutine);
  m_closeRoutine = StartRoutine(CO_CloseLater());
}

// Leaves the refusal's toast up for a second before the panel goes. It closes through OnClickBack,
// so the click sound plays here as well.
engine::Routine GuildWarInfoPanel::CO_CloseLater() {
  co_await WaitSeconds(1.0f);
  OnClickBack();
}

}  // namespace guild
