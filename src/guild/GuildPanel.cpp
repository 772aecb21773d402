/*
 * Runs the lobby's guild panel: the player's own guild, another guild's details, the guild list
 * and the way back between them. A getter records its view in m_guildMenuHistory and sends a
 * request; the answer comes back to a method named by a string, which fills and shows the matching
 * sub panel. Failures of the detail requests lead to the guild list. Back drops the current view
 * from the history and requests the one below it again, so views are refetched, not cached.
 */
#include "guild/GuildPanel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/GuildSubListPanel.h"
#include "guild/war/GuildWarHistory.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/commands/GuildCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace guild {
namespace {
constexpr const char* kArea = "guild";
constexpr int kGuildLevel = 13;

void Toast(const char* key) { ToastUI::Instance().Show(Localization::Get(key)); }
UserInfo& User() { return CUserData::Instance().userInfoData; }
}  // namespace

// Connect is given its answer methods as strings, such as "ShowGuild" and "GetInitGuildList". A
// method renamed here must be renamed in those calls too.
void GuildPanel::Bind(engine::ClassBinder<GuildPanel>& b) {
  b.Method("InitMyGuild", &GuildPanel::InitMyGuild);
  b.Method("GetMyGuild", &GuildPanel::GetMyGuild);
  b.Method("GetGuildData", &GuildPanel::GetGuildData);
  b.Method("GetOtherServerGuildData", &GuildPanel::GetOtherServerGuildData);
  b.Method("GetInitGuildList", &GuildPanel::GetInitGuildList);
  b.Method("GetGuildList", &GuildPanel::GetGuildList);
  b.Method("ShowGuild", &GuildPanel::ShowGuild);
  b.Method("ShowGuildError", &GuildPanel::ShowGuildError);
  b.Method("ShowGuildList", &GuildPanel::ShowGuildList);
  b.Method("OnClickGuildWar", &GuildPanel::OnClickGuildWar);
  b.Method("OnClickRaid", &GuildPanel::OnClickRaid);
  b.Method("OnClickRecord", &GuildPanel::OnClickRecord);
  b.Method("ShowRecord", &GuildPanel::ShowRecord);
  b.Method("OnClickBack", &GuildPanel::OnClickBack);
}

GameObject* GuildPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::GUILD), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<GuildPanel>();
  return panel;
}

// The other methods use the sub panels and the popup without null checks, so all of them must be
// built here, and they start hidden.
void GuildPanel::Awake() {
  GameObject* self = &gameObject();
  layerui::MakeSprite("Card", self, {0, -60, 0}, 700, 940, "panel_card", Color::FromBytes(0x24, 0x2c, 0x3e), 10);
  layerui::MakeLabel("Title", self, {0, 395, 0}, 360, 44, 30, 12)->SetText(Localization::Get("GUILD_MENU_TITLE"));
  layerui::MakeButton("BackButton", self, {-300, 395, 0}, 90, 52, Localization::Get("BUTTON_BACK"),
                      [this] { OnClickBack(); });
  i_objMembers = GameObject::Create("Members", self);
  layerui::MakeSprite("Frame", i_objMembers, {0, 360, 0}, 690, 6, "guild_frame_line", Color::FromBytes(200, 170, 90),
                      11);
  i_guildListPanel = GuildSubListPanel::Make(*self, this);
  i_guildDetailPanel = GuildSubDetailPanel::Make(*self, this);
  i_objHistoryPopup = &GuildWarHistory::Make(*self)->gameObject();
  i_objMembers->SetActive(false);
  i_guildListPanel->gameObject().SetActive(false);
  i_guildDetailPanel->gameObject().SetActive(false);
  i_objHistoryPopup->SetActive(false);
}

// --- Entry ---

void GuildPanel::OnActive() {
  i_guildListPanel->gameObject().SetActive(false);
  i_guildDetailPanel->gameObject().SetActive(false);
  i_objHistoryPopup->SetActive(false);
  // The history is emptied before GetMyGuild so that the player's own guild becomes its bottom
  // entry, from which Back closes the panel.
  m_guildMenuHistory.clear();
  GetMyGuild();
  engine::ui::UITweener::ResetAll(&gameObject(), kEntranceGroup);
  CheckTutorial();
}

void GuildPanel::OnClose() {
  m_guildMenuHistory.clear();
  i_objMembers->SetActive(false);
}

// Called on opening and again when a guild answer ends the switch. Marking tutorial 19 done as
// soon as it is shown keeps the second call from repeating it, and SaveTutorial follows at once.
void GuildPanel::CheckTutorial() {
  CLobbyUIManager* m = uiManager();
  if (!m || !m->IsPanelSwitch()) return;
  if (!CUtils::CheckUserLevel(kGuildLevel, false) || CUtils::IsDoneTutorial(19)) return;
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  if (tutorial.IsShowing()) return;
  tutorial.ShowTutorial(4201);
  CUserData::Instance().SetTutorialDone(19);
  m->SaveTutorial();
}

void GuildPanel::InitMyGuild() {
  m_guildMenuHistory.clear();
  GetMyGuild();
}

// The view is recorded before the answer is known. If the request fails, GetInitGuildList clears
// the history, so no entry for a guild that never showed is left behind.
void GuildPanel::GetMyGuild() {
  i_guildDetailPanel->ClearAllPanel();
  SendMenuToStack(GuildMenu::MY_GUILD_DETAIL);
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
  CWWWConnect::Instance().Connect(net::guild::MainText(), &gameObject(), "ShowGuild", "GetInitGuildList");
}

void GuildPanel::GetGuildData(std::int64_t guildId) {
  i_guildDetailPanel->ClearAllPanel();
  SendMenuToStack(GuildMenu::GUILD_DETAIL);
  // A history entry holds only the kind of view, so the guild number is kept here for Back. There
  // is one slot: the last guild asked for wins.
  m_nPrevGuildId = guildId;
  CWWWConnect::Instance().Connect(net::guild::DetailText(guildId), &gameObject(), "ShowGuild", "ShowGuildError");
}

// Takes a JSON array of guild number and world id, such as [1200, 3]. A malformed pair is refused
// before anything is cleared, so the view in front stays.
void GuildPanel::GetOtherServerGuildData(const engine::Value& pair) {
  const nlohmann::json& j = pair.AsJson();
  if (!j.is_array() || j.size() < 2 || !j[0].is_number_integer() || !j[1].is_number_integer()) {
    engine::log::Warning(kArea, "another world's guild needs a guild number and a world id");
    return;
  }
  i_guildDetailPanel->ClearAllPanel();
  const std::int64_t guildId = j[0].get<std::int64_t>();
  const int worldId = j[1].get<int>();
  // A world the server list does not name cannot be asked: the list shows, as after a refusal.
  const ServerInfo* world = MemberHandler::IsValid() ? MemberHandler::Instance().FindServer(worldId) : nullptr;
  if (!world) {
    engine::log::Info(kArea,
                      "world " + std::to_string(worldId) + " is on no server list; the guild list shows instead");
    GetInitGuildList();
    return;
  }
  SendMenuToStack(GuildMenu::GUILD_DETAIL);
  m_nPrevGuildId = guildId;
  CWWWConnect::Instance().Connect(worldId, net::guild::GlobalDetailText(guildId), &gameObject(), "ShowGuild",
                                  "ShowGuildError");
}

// With the history cleared the list becomes the bottom entry, and Back from it closes the panel.
void GuildPanel::GetInitGuildList() {
  m_guildMenuHistory.clear();
  GetGuildList("");
}

// A repeated search adds no history entry, because SendMenuToStack ignores a view that is already
// on top.
void GuildPanel::GetGuildList(const std::string& text) {
  SendMenuToStack(GuildMenu::GUILD_LIST);
  CWWWConnect::Instance().Connect(net::guild::FindText(text), &gameObject(), "ShowGuildList", "");
}

// --- Answers ---

void GuildPanel::ShowGuild(const std::string& answer) {
  // An answer with no guild to show keeps the view in front as it is (the switch still ends).
  if (const auto read = net::guild::ReadGuild(answer); !read) {
    engine::log::Warning(kArea, "the guild answer: " + read.error() + "; the last view stays");
    if (CLobbyUIManager* m = uiManager(); m && m->IsPanelSwitch()) ShowPanel();
    return;
  }
  i_objMembers->SetActive(true);
  i_guildListPanel->gameObject().SetActive(false);
  i_guildDetailPanel->gameObject().SetActive(true);
  i_guildDetailPanel->SetData(answer);
  // The guild-join quest is saved here because this answer is where a player is seen to be in a
  // guild, whichever guild is being shown.
  if (User().nGuildId > 0 && CUtils::CheckQuest(static_cast<int>(QuestType::GUILD_JOIN), 1))
    if (CLobbyUIManager* m = uiManager()) m->SaveQuest(&gameObject(), "", "", "");
  // The entrance runs only while the lobby is switching panels; answers to later requests inside
  // the panel just replace its content.
  if (CLobbyUIManager* m = uiManager(); m && m->IsPanelSwitch()) {
    ShowPanel();
    CheckTutorial();
  }
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

// Any failure ends at the list, but only a missing guild number is explained with a toast.
void GuildPanel::ShowGuildError(const std::string& answer) {
  if (CWWWConnect::ReasonOf(answer) == "SERVERERROR_GUILDNO") Toast("NO_GUILD");
  GetInitGuildList();
}

void GuildPanel::ShowGuildList(const std::string& answer) {
  i_guildDetailPanel->gameObject().SetActive(false);
  i_guildListPanel->gameObject().SetActive(true);
  i_guildListPanel->SetData(answer);
  if (CLobbyUIManager* m = uiManager(); m && m->IsPanelSwitch()) ShowPanel();
}

void GuildPanel::ShowPanel() { BeginEntrance(); }

// --- Doors ---

void GuildPanel::OnClickGuildWar() {
  // A tap while the wall moves is dropped without a sound. After that the first failed check stops
  // the tap: war setting open, player in a guild, inventory check passed. The world map sound
  // therefore plays only when the door opens.
  if (i_guildDetailPanel->IsWallMoving()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (CGameManager::Instance().Setting("GUILDWAR_OPEN") == 0) {
    Toast("ERROR_NOT_READY");
    return;
  }
  if (User().nGuildId == 0) {
    Toast("NO_GUILD");
    return;
  }
  if (!CUtils::CheckInventory(0)) return;
  CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
  if (CLobbyUIManager* m = uiManager()) m->ShowPanel(LobbyMenu::GUILD_WAR_INFO);
}

void GuildPanel::OnClickRaid() {
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // This comes before the wall check, so the tutorial can start on a tap that is then dropped.
  // Otherwise the tap goes on to the raid panel with the tutorial showing.
  if (User().nGuildId != 0 && !CUtils::IsDoneTutorial(82) && !tutorial.IsShowing()) {
    tutorial.ShowTutorial(8701);
    CUserData::Instance().SetTutorialDone(82);
    if (CLobbyUIManager* m = uiManager()) m->SaveTutorial();
  }
  if (i_guildDetailPanel->IsWallMoving()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (User().nGuildId == 0) {
    Toast("NO_GUILD");
    return;
  }
  if (!CUtils::CheckInventory(0)) return;
  CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
  if (CLobbyUIManager* m = uiManager()) m->ShowPanel(LobbyMenu::RAID_INFO);
}

void GuildPanel::OnClickRecord(std::int64_t guildId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::guild::WarLogText(guildId), &gameObject(), "ShowRecord", "");
}

void GuildPanel::ShowRecord(const std::string& answer) {
  // The answer goes straight to the history popup's component; this method does not activate the
  // popup itself.
  if (auto* history = i_objHistoryPopup->GetComponent<GuildWarHistory>()) history->SetInfo(answer);
}

// --- Back ---

bool GuildPanel::HistoryHolds(GuildMenu menu) const {
  return std::find(m_guildMenuHistory.begin(), m_guildMenuHistory.end(), menu) != m_guildMenuHistory.end();
}

void GuildPanel::ClosePanel() {
  i_objMembers->SetActive(false);
  if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
}

void GuildPanel::OnBackKey() { OnClickBack(); }

// One press does one thing, tried in order: a detail popup, the war history popup, then a step
// back in the history. Example: from own guild, list, other guild, the first press returns to the
// list, the second to the own guild and the third closes the panel.
void GuildPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // A false from CheckPopup means the detail panel has used up this press, so the history must
  // stay untouched.
  if ((HistoryHolds(GuildMenu::MY_GUILD_DETAIL) || HistoryHolds(GuildMenu::GUILD_DETAIL)) &&
      i_guildDetailPanel->gameObject().activeSelf() && !i_guildDetailPanel->CheckPopup())
    return;
  if (i_objHistoryPopup->activeSelf()) {
    i_objHistoryPopup->SetActive(false);
    return;
  }
  if (!m_guildMenuHistory.empty()) {
    const GuildMenu top = m_guildMenuHistory.back();
    m_guildMenuHistory.pop_back();
    if (top == GuildMenu::GUILD_LIST) {
      i_guildListPanel->gameObject().SetActive(false);
      // A list without the player's own guild beneath it is the root view, so leaving it closes
      // the panel.
      if (!HistoryHolds(GuildMenu::MY_GUILD_DETAIL)) {
        ClosePanel();
        return;
      }
    } else {
      // Own and other guilds share this one sub panel; it stays hidden until the next guild answer
      // shows it.
      i_guildDetailPanel->gameObject().SetActive(false);
    }
  }
  if (m_guildMenuHistory.empty()) {
    ClosePanel();
    return;
  }
  const GuildMenu again = m_guildMenuHistory.back();
  // The entry is taken off here because the getter called below records its view again.
  m_guildMenuHistory.pop_back();
  switch (again) {
    case GuildMenu::GUILD_LIST: GetGuildList(""); break;
    case GuildMenu::MY_GUILD_DETAIL: GetMyGuild(); break;
    case GuildMenu::GUILD_DETAIL: GetGuildData(m_nPrevGuildId); break;
    case GuildMenu::ERR: break;
  }
}

// Keeps the history free of back-and-forth repeats. Going to the view just below the top counts as
// a step back: own guild, list, other guild plus list becomes own guild, list. A view that is
// neither on top nor just below it is added.
void GuildPanel::SendMenuToStack(GuildMenu menu) {
  auto& h = m_guildMenuHistory;
  if (h.empty()) {
    h.push_back(menu);
    return;
  }
  if (h.back() == menu) return;
  if (h.size() >= 2) {
    // The top is lifted off only to look at the entry beneath; when that one does not match, both
    // the old top and the new view go on.
    const GuildMenu popped = h.back();
    h.pop_back();
    if (h.back() == menu) return;
    h.push_back(popped);
    h.push_back(menu);
    return;
  }
  // A lone detail view is replaced by the list, not kept under it, so Back from that list closes
  // the panel.
  if (menu == GuildMenu::GUILD_LIST && h.back() == GuildMenu::GUILD_DETAIL) h.pop_back();
  h.push_back(menu);
}

// The view under the current one, or ERR when fewer than two are recorded.
GuildPanel::GuildMenu GuildPanel::GetPrevMenu() const {
  if (m_guildMenuHistory.size() < 2) return GuildMenu::ERR;
  return m_guildMenuHistory[m_guildMenuHistory.size() - 2];
}

}  // namespace guild
