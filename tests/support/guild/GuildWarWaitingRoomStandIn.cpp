/*
 * Builds the room's cards, labels and buttons once in Make; after that the panel drives the room
 * through the overrides, each of which logs its call before it touches a widget. Control runs back
 * the other way through the buttons, which send the panel's object a method by name. SetGuildInfo
 * stores the guild ids that the record buttons send later, and InitData takes the room back to its
 * blank state. The widget pointers are null until Make has filled them, so a room has to come from
 * Make before any other method is called.
 */
#include "support/guild/GuildWarWaitingRoomStandIn.h"

#include "core/ui/LayerWidgets.h"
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
  layerui::MakeButton(
      name, parent, pos, w, 56, Localization::Get(key),
      [panel, method, value] {
        // The panel is looked up and the value computed at the press, not when the button is
        // built; a press after the panel is gone does nothing, and a button without a value
        // function sends an empty Value.
        if (GameObject* p = panel.Get()) p->SendMessage(method, value ? value() : Value());
      },
      nullptr, depth);
}

}  // namespace

// --- Waiting room ---

GuildWarWaitingRoomStandIn* GuildWarWaitingRoomStandIn::Make(GameObject& parent, GuildWarInfoPanel& panel) {
  GameObject* root = GameObject::Create("GuildWarWaitingRoom", &parent);
  auto* room = root->AddComponent<GuildWarWaitingRoomStandIn>();
  // Has to be set before the first PanelButton call, because each button copies this reference
  // into its click handler.
  room->m_panel = Ref<GameObject>(&panel.gameObject());
  room->i_myGuild = GuildWarGuildInfo::Make(*root, "MyGuild", true);
  room->i_myGuild->gameObject().transform().SetLocalPosition({-175, 250, 0});
  room->i_enemyGuild = GuildWarGuildInfo::Make(*root, "EnemyGuild", false);
  room->i_enemyGuild->gameObject().transform().SetLocalPosition({175, 250, 0});
  room->i_enemyGuild->gameObject().SetActive(false);
  GuildWarWaitingRoomStandIn* self = room;
  // The handler captures the room, not the id, which is still empty here, so a press sends
  // whatever SetGuildInfo stored last. The method travels as a string, so a changed spelling would
  // pass the compiler unnoticed.
  PanelButton("RecordButton", root, {-175, 95, 0}, 200, "GUILD_WAR_HISTORY_BUTTON", room->m_panel, "OnClickRecrod",
              [self] { return Value(self->m_strMyGuildId); });
  // The button gets a holder object of its own, so that switching the holder off hides the whole
  // button.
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
  // Recruit and match buttons share one spot, which works because SetStatus shows the first at
  // status 0 and the second at status 3, never both.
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

// Clears ids, texts and the enemy side, but keeps the call log and leaves the own card as it is.
void GuildWarWaitingRoomStandIn::InitData() {
  calls.push_back("InitData");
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

// The battle index is taken from the own guild's call alone; an enemy call leaves it unchanged but
// reveals the enemy card and record button, which stay visible until InitData.
void GuildWarWaitingRoomStandIn::SetGuildInfo(const std::string& strGuildId, int nSymbol, const std::string& strName,
                                              const std::string& strRecord, int nJoin, int nTotal, int nRank,
                                              std::int64_t nRemainTime, bool isMyGuild, int nWorld,
                                              std::int64_t nBattleIndex) {
  calls.push_back(Format("SetGuildInfo {0} {1}", strGuildId, isMyGuild ? "own" : "enemy"));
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

void GuildWarWaitingRoomStandIn::SetJoinMemberList(const std::vector<net::guildwar::JoinedMember>& appliedList,
                                                   const std::vector<net::guildwar::WarGuildMember>& memberList) {
  const int applied = static_cast<int>(appliedList.size()), members = static_cast<int>(memberList.size());
  calls.push_back(Format("SetJoinMemberList {0} {1}", applied, members));
  i_labelMembers->SetText(Format(Localization::Get("GUILD_WAR_JOIN_MEMBERS"), applied, members));
}

// Statuses 0 to 2 give the first text, 3 and up the second. A later SetStatus with anything but 4
// wipes it again.
void GuildWarWaitingRoomStandIn::SetMatchReadyDesc(int nMatchStatus) {
  calls.push_back(Format("SetMatchReadyDesc {0}", nMatchStatus));
  i_labelMatch->SetText(Localization::Get(nMatchStatus < 3 ? "GUILD_WAR_MATCHING_TYPE_1"
                                                           : "GUILD_WAR_MATCHING_TYPE_2"));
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
  // Whole minutes, then hours and minutes: 7500 gives 125, shown as 2 and 5, while zero or a
  // negative time gives 0 and 0. The time is read only here, so a change to it shows at the next
  // SetStatus.
  const std::int64_t minutes = m_nSeasonRemainTime > 0 ? m_nSeasonRemainTime / 60 : 0;
  i_labelSeason->SetText(Format(Localization::Get("GUILD_WAR_SEASON_TIME"), minutes / 60, minutes % 60));
}

std::string GuildWarWaitingRoomStandIn::statusText() const { return i_labelStatus->text(); }
std::string GuildWarWaitingRoomStandIn::matchText() const { return i_labelMatch->text(); }

}  // namespace guild
