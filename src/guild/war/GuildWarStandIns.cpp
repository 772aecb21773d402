/*
 * Builds plain versions of the four screens the guild-war panel drives: waiting room, result view,
 * log popup and reward popup. Each Make lays out the widgets under a new object, and the setters
 * then fill them from the panel's values or from JSON text, where unreadable text counts as empty
 * or zero. Apart from the log popup's close, the buttons only send a method name to the panel,
 * some with a guild id or battle index. All but the reward popup also note their setter calls in
 * `calls`, in order.
 */
#include "guild/war/GuildWarStandIns.h"

#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/messages/Value.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "guild/war/GuildWarGuildInfo.h"
#include "guild/war/GuildWarInfoPanel.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {

const Color kText = Color::FromBytes(0xe8, 0xec, 0xf4);

// A button that sends a method by name (with a value) to the panel.
void PanelButton(const char* name, GameObject* parent, Vec3 pos, int w, const char* key, Ref<GameObject> panel,
                 const char* method, std::function<Value()> value = {}, int depth = 20) {
  // The value function runs on the click, not here, so the button sends what the screen holds by
  // then; without one, an empty Value goes out. The panel is looked up on each click, and nothing
  // is sent once it is gone.
  layerui::MakeButton(
      name, parent, pos, w, 56, Localization::Get(key),
      [panel, method, value] {
        if (GameObject* p = panel.Get()) p->SendMessage(method, value ? value() : Value());
      },
      nullptr, depth);
}

int ArraySize(const std::string& text) {
  // With exceptions switched off, text that does not parse gives a discarded value, which is not
  // an array. Broken or empty text therefore counts 0, as an object does, while "[{},{}]" counts
  // 2.
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  return list.is_array() ? static_cast<int>(list.size()) : 0;
}

}  // namespace

// --- Waiting room ---

GuildWarWaitingRoomStandIn* GuildWarWaitingRoomStandIn::Make(GameObject& parent, GuildWarInfoPanel& panel) {
  GameObject* root = GameObject::Create("GuildWarWaitingRoom", &parent);
  auto* room = root->AddComponent<GuildWarWaitingRoomStandIn>();
  room->m_panel = Ref<GameObject>(&panel.gameObject());
  room->i_myGuild = GuildWarGuildInfo::Make(*root, "MyGuild", true);
  room->i_myGuild->gameObject().transform().SetLocalPosition({-175, 250, 0});
  room->i_enemyGuild = GuildWarGuildInfo::Make(*root, "EnemyGuild", false);
  room->i_enemyGuild->gameObject().transform().SetLocalPosition({175, 250, 0});
  // The opponent's card and its record button stay hidden until SetGuildInfo brings an opponent.
  room->i_enemyGuild->gameObject().SetActive(false);
  // The record buttons read the ids through this raw pointer, so they must not outlive the room;
  // they sit under the same root.
  GuildWarWaitingRoomStandIn* self = room;
  PanelButton("RecordButton", root, {-175, 95, 0}, 200, "GUILD_WAR_HISTORY_BUTTON", room->m_panel, "OnClickRecrod",
              [self] { return Value(self->m_strMyGuildId); });
  GameObject* enemyRecord = GameObject::Create("EnemyRecord", root);
  PanelButton("EnemyRecordButton", enemyRecord, {175, 95, 0}, 200, "GUILD_WAR_HISTORY_BUTTON", room->m_panel,
              "OnClickRecrod", [self] { return Value(self->m_strEnemyGuildId); });
  room->i_objEnemyRecord = Ref<GameObject>(enemyRecord);
  enemyRecord->SetActive(false);
  room->i_labelStatus = layerui::MakeLabel("Status", root, {0, 30, 0}, 640, 40, 26, 12, kText);
  room->i_labelMatch = layerui::MakeLabel("Match", root, {0, -15, 0}, 640, 34, 20, 12, kText);
  room->i_labelMembers = layerui::MakeLabel("Members", root, {0, -55, 0}, 640, 34, 20, 12, kText);
  room->i_labelSeason = layerui::MakeLabel("Season", root, {0, -95, 0}, 640, 34, 20, 12,
                                           Color::FromBytes(0xa8, 0xb0, 0xc4));
  // Recruit and match share one spot on screen. SetStatus shows at most one of them: recruit at
  // status 0, match at status 3.
  GameObject* recruit = GameObject::Create("Recruit", root);
  PanelButton("RecruitButton", recruit, {0, -180, 0}, 260, "GUILD_WAR_RECRUIT", room->m_panel, "RecruitMemberStart");
  room->i_objRecruit = Ref<GameObject>(recruit);
  GameObject* match = GameObject::Create("MatchSet", root);
  PanelButton("MatchButton", match, {0, -180, 0}, 260, "GUILD_WAR_MATCH", room->m_panel, "RequestMatch");
  room->i_objMatch = Ref<GameObject>(match);
  recruit->SetActive(false);
  match->SetActive(false);
  return room;
}

void GuildWarWaitingRoomStandIn::InitData() {
  calls.push_back("InitData");
  // The own guild's card keeps its last contents, and m_nSeasonRemainTime, which the panel writes,
  // is left alone.
  m_strMyGuildId.clear();
  m_strEnemyGuildId.clear();
  m_nBattleIndex = 0;
  i_enemyGuild->gameObject().SetActive(false);
  i_objEnemyRecord->SetActive(false);
  i_objRecruit->SetActive(false);
  i_objMatch->SetActive(false);
  i_labelStatus->SetText("");
  i_labelMatch->SetText("");
  i_labelMembers->SetText("");
  i_labelSeason->SetText("");
}

void GuildWarWaitingRoomStandIn::SetGuildInfo(const std::string& strGuildId, int nSymbol, const std::string& strName,
                                              const std::string& strRecord, int nJoin, int nTotal, int nRank,
                                              std::int64_t nRemainTime, bool isMyGuild, int nWorld,
                                              std::int64_t nBattleIndex) {
  calls.push_back(Format("SetGuildInfo {0} {1}", strGuildId, isMyGuild ? "own" : "enemy"));
  // The two guilds arrive in separate calls. Only the own guild's call sets the battle index; the
  // one passed with the opponent is ignored.
  GuildWarGuildInfo* card = isMyGuild ? i_myGuild : i_enemyGuild;
  card->SetInfo(strGuildId, nSymbol, strName, strRecord, nJoin, nTotal, nRank, isMyGuild, nWorld);
  if (isMyGuild) {
    m_strMyGuildId = strGuildId;
    m_nBattleIndex = nBattleIndex;
  } else {
    m_strEnemyGuildId = strGuildId;
    card->gameObject().SetActive(true);
    i_objEnemyRecord->SetActive(true);
  }
}

void GuildWarWaitingRoomStandIn::SetJoinMemberList(const std::string& applyList, const std::string& memberList) {
  const int applied = ArraySize(applyList), members = ArraySize(memberList);
  calls.push_back(Format("SetJoinMemberList {0} {1}", applied, members));
  i_labelMembers->SetText(Format(Localization::Get("GUILD_WAR_JOIN_MEMBERS"), applied, members));
}

void GuildWarWaitingRoomStandIn::SetMatchReadyDesc(int nMatchStatus) {
  calls.push_back(Format("SetMatchReadyDesc {0}", nMatchStatus));
  // Statuses below 3 share the first text, 3 and above the second. The text survives only
  // SetStatus(4); another status set afterwards wipes it.
  i_labelMatch->SetText(Localization::Get(nMatchStatus < 3 ? "GUILD_WAR_MATCHING_TYPE_1" : "GUILD_WAR_MATCHING_TYPE_2"));
}

void GuildWarWaitingRoomStandIn::SetStatus(int nStatus) {
  calls.push_back(Format("SetStatus {0}", nStatus));
  i_labelStatus->SetText(Localization::Get(Format("GUILD_WAR_STATUS_{0}", nStatus)));
  // The match text belongs to the match-ready view only.
  if (nStatus != 4) i_labelMatch->SetText("");
  i_objRecruit->SetActive(nStatus == 0);
  i_objMatch->SetActive(nStatus == 3);
  // The own card shows its chat set once the war is under way.
  i_myGuild->SetButtons(nStatus == 0);
  // Seconds are cut to whole minutes, then split: 7384 gives 123 minutes, shown as 2 and 3. Hours
  // are not split into days, and zero or less shows 0 and 0. The label is not refreshed on its
  // own, so the panel has to write the field before calling SetStatus.
  const std::int64_t minutes = m_nSeasonRemainTime > 0 ? m_nSeasonRemainTime / 60 : 0;
  i_labelSeason->SetText(Format(Localization::Get("GUILD_WAR_SEASON_TIME"), minutes / 60, minutes % 60));
}

std::string GuildWarWaitingRoomStandIn::statusText() const { return i_labelStatus->text(); }

// --- Result view ---

GuildWarResultStandIn* GuildWarResultStandIn::Make(GameObject& parent, GuildWarInfoPanel& panel) {
  GameObject* root = GameObject::Create("GuildWarResult", &parent);
  auto* view = root->AddComponent<GuildWarResultStandIn>();
  view->m_panel = Ref<GameObject>(&panel.gameObject());
  layerui::MakeSprite("Frame", root, {0, 60, 0}, 640, 640, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 30);
  view->i_labelTitle = layerui::MakeLabel("Title", root, {0, 320, 0}, 560, 48, 30, 31, kText);
  view->i_labelRecord = layerui::MakeLabel("Record", root, {0, 120, 0}, 560, 160, 26, 31, kText);
  view->i_labelRecord->SetMaxLineCount(4);
  GuildWarResultStandIn* self = view;
  // The frame uses 30 and the texts 31, so both buttons pass 32 in place of the default depth of
  // 20.
  PanelButton("LogButton", root, {-130, -180, 0}, 220, "GUILD_WAR_LOG", view->m_panel, "OnClickLog",
              [self] { return Value(self->m_strBattleIndex); }, 32);
  PanelButton("ResultCloseButton", root, {130, -180, 0}, 220, "BASIC_CLOSE", view->m_panel, "OnClickResultClose", {},
              32);
  return view;
}

void GuildWarResultStandIn::SetInfo(const std::string& result) {
  calls.push_back("SetInfo");
  const nlohmann::json r = nlohmann::json::parse(result, nullptr, false);
  // A missing key, a value that is not an integer, such as a quoted "7", or text that is no object
  // all read as 0.
  const auto number = [&r](const char* key) -> std::int64_t {
    const auto it = r.is_object() ? r.find(key) : r.end();
    return it != r.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
  };
  // 7 against 5 is a win, 5 against 7 a loss, and equal counts are a draw, which includes the 0 to
  // 0 of unreadable text.
  const std::int64_t crown = number("CROWN"), enemy = number("MCROWN");
  // Kept as text for the log button to send; without a BINDEX it becomes "0", not an empty string.
  m_strBattleIndex = std::to_string(number("BINDEX"));
  const char* outcome = crown > enemy ? "GUILD_WAR_RESULT_WIN" : crown < enemy ? "GUILD_WAR_RESULT_LOSE"
                                                                               : "GUILD_WAR_RESULT_DRAW";
  i_labelTitle->SetText(Localization::Get(outcome));
  i_labelRecord->SetText(Format(Localization::Get("GUILD_WAR_RESULT_RECORD"), crown, enemy, number("POINT")));
  gameObject().SetActive(true);
}

std::string GuildWarResultStandIn::recordText() const { return i_labelRecord->text(); }

// --- Log popup ---

GuildWarLogPopupStandIn* GuildWarLogPopupStandIn::Make(GameObject& parent, GuildWarInfoPanel&) {
  GameObject* root = GameObject::Create("GuildWarLogPopup", &parent);
  auto* popup = root->AddComponent<GuildWarLogPopupStandIn>();
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 720, 1280, "dim", Color{0, 0, 0, 0.6f}, 58)->SetTouchable(true);
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 620, 600, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 60);
  layerui::MakeLabel("Title", root, {0, 250, 0}, 560, 44, 28, 61, kText)->SetText(Localization::Get("GUILD_WAR_LOG"));
  popup->i_labelText = layerui::MakeLabel("Text", root, {0, 40, 0}, 560, 120, 22, 61, kText);
  popup->i_labelText->SetMaxLineCount(3);
  Ref<GameObject> me(root);
  layerui::MakeButton(
      "LogCloseButton", root, {0, -230, 0}, 200, 60, Localization::Get("BASIC_CLOSE"),
      [me] {
        // Unlike the other buttons here, this one acts by itself: it plays the close sound and
        // hides the popup, and the panel gets no message.
        CSoundManager::Instance().PlayUISound(UISound::CLOSE);
        if (GameObject* o = me.Get()) o->SetActive(false);
      },
      nullptr, 62);
  return popup;
}

void GuildWarLogPopupStandIn::SetInfo(const std::string& answer) {
  calls.push_back("SetInfo");
  m_strAnswer = answer;
  const nlohmann::json a = nlohmann::json::parse(answer, nullptr, false);
  // Stays 0 when the text is no object or the list is missing or not an array; the popup still
  // opens with that count.
  int entries = 0;
  if (a.is_object())
    if (const auto it = a.find("gbattle_ulog_list"); it != a.end() && it->is_array()) entries = static_cast<int>(it->size());
  i_labelText->SetText(Format(Localization::Get("GUILD_WAR_LOG_COUNT"), entries));
  gameObject().SetActive(true);
}

// --- Reward popup ---

GuildWarRewardStandIn* GuildWarRewardStandIn::Make(GameObject& parent, GuildWarInfoPanel& panel) {
  // This popup takes no data: its texts are set once here. It starts out active, so hiding it at
  // first is up to the caller.
  GameObject* root = GameObject::Create("GuildWarReward", &parent);
  auto* popup = root->AddComponent<GuildWarRewardStandIn>();
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 720, 1280, "dim", Color{0, 0, 0, 0.6f}, 58)->SetTouchable(true);
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 620, 520, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 60);
  layerui::MakeLabel("Title", root, {0, 210, 0}, 560, 44, 28, 61, kText)->SetText(Localization::Get("GUILD_WAR_REWARD"));
  engine::ui::Label* desc = layerui::MakeLabel("Desc", root, {0, 30, 0}, 560, 200, 22, 61, kText);
  desc->SetMaxLineCount(6);
  desc->SetText(Localization::Get("GUILD_WAR_REWARD_DESC"));
  // The empty braces stand for "no value" so that the depth can follow. The popup does not hide
  // itself on the click; that is left to the panel's handler.
  PanelButton("RewardCloseButton", root, {0, -190, 0}, 200, "BASIC_CLOSE", Ref<GameObject>(&panel.gameObject()),
              "OnClickRewardClose", {}, 62);
  return popup;
}

}  // namespace guild
