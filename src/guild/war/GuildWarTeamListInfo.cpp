/*
 * Shows the camps of the two warring guilds: crowns, names, ranks, time left and a list of joined
 * members for the selected tab. Show takes the room's remaining time and hands the camp answer to
 * SetInfo, which fills the widgets, rebuilds the rows and starts the countdown. A tab click flips
 * m_bMyGuild and requests the camp again, and that flag also decides how the answer is read into
 * rows. The rows in m_listTeam back the grid's cells, which look them up by index. The waiting
 * room is held by reference and looked up at each use, so most actions simply do nothing once it
 * is gone.
 */
#include "guild/war/GuildWarTeamListInfo.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "guild/GuildRecords.h"
#include "guild/war/GuildWarGuildInfo.h"
#include "guild/war/GuildWarInfoPanel.h"
#include "guild/war/GuildWarViewParts.h"
#include "guild/war/GuildWarWaitingRoom.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/GuildWarCommands.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {

using namespace warparts;

constexpr const char* kArea = "guildwar";

// Strips spaces, tabs and newlines from both ends; a text of nothing else gives an empty string,
// which also keeps find_last_not_of from failing below.
std::string Trimmed(std::string s) {
  const auto first = s.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

// A rank below 1 means unranked and is shown as "-".
std::string Desc(int rank, int joined, int members) {
  return Format(Localization::Get("GUILD_WAR_MATCH_TEAM_INFO"), rank < 1 ? std::string("-") : std::to_string(rank),
                joined, members);
}

}  // namespace

// The larger id goes first, so both guilds arrive at the same channel: 12 and 30 give "30_12" in
// either order.
std::string GuildWarChatChannel(std::int64_t a, std::int64_t b) {
  return Format("{0}_{1}", std::max(a, b), std::min(a, b));
}

// These names are the strings GetCampInfo passes to the connection. "SetInfo" leads to
// OnCampAnswer, not directly to the SetInfo method that returns bool, so renaming one side alone
// breaks the reply.
void GuildWarTeamListInfo::Bind(ClassBinder<GuildWarTeamListInfo>& b) {
  b.Method("SetInfo", &GuildWarTeamListInfo::OnCampAnswer);
  b.Method("ErrorGetData", &GuildWarTeamListInfo::ErrorGetData);
}

GuildWarTeamListInfo* GuildWarTeamListInfo::Make(GameObject& parent, GuildWarWaitingRoom& room) {
  GameObject* root = GameObject::Create("MatchLobby", &parent);
  auto* v = root->AddComponent<GuildWarTeamListInfo>();
  v->m_objParent = Ref<GameObject>(&room.gameObject());
  // The buttons hold this reference instead of a raw pointer, so a click that comes after the view
  // is gone finds null and does nothing.
  Ref<GuildWarTeamListInfo> me(v);
  auto call = [me](void (GuildWarTeamListInfo::*fn)()) {
    return [me, fn] {
      if (GuildWarTeamListInfo* c = me.Get()) (c->*fn)();
    };
  };
  layerui::MakeSprite("CampBG", root, {0, 230, 0}, 690, 200, "list_bg", Color::FromBytes(0x26, 0x2c, 0x44), 10);
  v->i_spriteMyRibbon = layerui::MakeSprite("MyRibbon", root, {-300, 270, 0}, 50, 64, "guild_ribbon_1",
                                            Color::FromBytes(0x4a, 0x7c, 0xd0), 11);
  v->i_spriteEnemyRibbon = layerui::MakeSprite("EnemyRibbon", root, {300, 270, 0}, 50, 64, "guild_ribbon_1",
                                               Color::FromBytes(0xd0, 0x4a, 0x5c), 11);
  v->i_labelMyGuildName = layerui::MakeLabel("MyGuildName", root, {-160, 295, 0}, 220, 32, 20, 12, kText);
  v->i_labelEnemyGuildName = layerui::MakeLabel("EnemyGuildName", root, {160, 295, 0}, 220, 32, 20, 12, kText);
  v->i_labelMyDesc = layerui::MakeLabel("MyDesc", root, {-160, 255, 0}, 220, 28, 16, 12, kText);
  v->i_labelEnemyDesc = layerui::MakeLabel("EnemyDesc", root, {160, 255, 0}, 220, 28, 16, 12, kText);
  v->i_labelMyCrown = layerui::MakeLabel("MyCrown", root, {-60, 205, 0}, 100, 44, 32, 12, kText);
  v->i_labelEnemyCrown = layerui::MakeLabel("EnemyCrown", root, {60, 205, 0}, 100, 44, 32, 12, kText);
  v->i_labelRemainTime = layerui::MakeLabel("CampRemainTime", root, {0, 160, 0}, 400, 28, 18, 12,
                                            Color::FromBytes(0xff, 0xd8, 0x60));
  for (engine::ui::Label* l :
       {v->i_labelMyGuildName, v->i_labelEnemyGuildName, v->i_labelMyDesc, v->i_labelEnemyDesc, v->i_labelRemainTime})
    l->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The tabs: 0 the selectable tab (a button), 1 the selected tab.
  for (int mine = 1; mine >= 0; --mine) {
    const float x = mine ? -170.0f : 170.0f;
    auto& tab = mine ? v->i_objMyTeamButton : v->i_objEnemyTeamButton;
    // Receives the button's own caption, which is kept for SetInfo. The caption of the selected
    // look is not stored, and SetInfo finds it again among the children of tab[1].
    engine::ui::Label* caption = nullptr;
    engine::ui::Button* b = layerui::MakeButton(mine ? "MyTeamTab" : "EnemyTeamTab", root, {x, 95, 0}, 330, 54, "",
                                                call(mine ? &GuildWarTeamListInfo::OnClickMyTeam
                                                          : &GuildWarTeamListInfo::OnClickEnemyTeam),
                                                &caption, 20);
    tab[0] = Ref<GameObject>(&b->gameObject());
    GameObject* selected = &layerui::MakeSprite(mine ? "MyTeamTabOn" : "EnemyTeamTabOn", root, {x, 95, 0}, 330, 54,
                                                "tab_on", Color::FromBytes(0x5a, 0x70, 0xb0), 21)
                                ->gameObject();
    engine::ui::Label* onCaption = layerui::MakeLabel("Caption", selected, {0, 0, 0}, 310, 30, 18, 22, kText);
    tab[1] = Ref<GameObject>(selected);
    for (engine::ui::Label* l : {caption, onCaption}) l->SetOverflow(engine::ui::Overflow::ShrinkContent);
    (mine ? v->i_labelTabMyGuildName : v->i_labelTabEnemyGuildName) = caption;
    (void)onCaption;
  }
  const float rowHeight = GuildWarJoinMemberButton::kHeight;
  const float listHeight = 3 * rowHeight;
  // Three rows are visible. Centring the scroll area at 55 minus half its height puts its top edge
  // at y 55, just under the tabs. The first row's centre lies half the list less half a row above
  // the middle, 1.5 - 0.5 = 1 row height.
  const UIReuseableGrid::ScrollLayout layout{{0, 55 - listHeight / 2, 0},
                                             static_cast<float>(GuildWarJoinMemberButton::kWidth),
                                             listHeight,
                                             14,
                                             {0, listHeight / 2 - rowHeight / 2, 0},
                                             1,
                                             static_cast<float>(GuildWarJoinMemberButton::kWidth),
                                             rowHeight};
  v->i_gridTeamList = UIReuseableGrid::MakeInScrollView(*root, "TeamListScroll", "TeamListGrid", layout);
  layerui::MakeButton("CampChatButton", root, {-170, -380, 0}, 200, 50, Localization::Get("GUILD_WAR_CHAT"),
                      call(&GuildWarTeamListInfo::OnClickChat), nullptr, 20);
  v->i_objAlertGuildChat = Ref<GameObject>(&layerui::MakeSprite("ChatAlert", root, {-80, -360, 0}, 22, 22, "icon_alert",
                                                                Color::FromBytes(0xe8, 0x40, 0x40), 24)
                                                ->gameObject());
  v->i_objAlertGuildChat->SetActive(false);
  layerui::MakeButton("CampRecordButton", root, {170, -380, 0}, 200, 50, Localization::Get("GUILD_WAR_HISTORY_BUTTON"),
                      call(&GuildWarTeamListInfo::OnClickRecord), nullptr, 20);
  // The view starts hidden; SetInfo activates it once an answer has been read.
  root->SetActive(false);
  return v;
}

GuildWarWaitingRoom* GuildWarTeamListInfo::Room() const {
  return m_objParent.Get() ? m_objParent->GetComponent<GuildWarWaitingRoom>() : nullptr;
}

// Stops the countdown with the view, so a hidden camp cannot raise the finish popup.
void GuildWarTeamListInfo::OnDisable() { StopRoutine(m_timer); }

// The remaining time has to be copied before SetInfo, which starts the countdown only for a value
// above 0. Clearing m_bFinishShown allows the finish popup once more for this showing. An
// unreadable answer ends here, with the chat alert untouched.
void GuildWarTeamListInfo::Show(const std::string& answer) {
  GuildWarWaitingRoom* room = Room();
  m_nRemainTime = room ? room->m_nRemainTime : 0;
  m_bFinishShown = false;
  if (!SetInfo(answer)) return;
  i_objAlertGuildChat->SetActive(false);
  m_bNewGuildWarChat = false;
  // A player without a guild has no guild chat to look up.
  if (CUserData::Instance().userInfoData.nGuildId != 0) CheckChat();
}

// Parses before touching anything, so an unreadable answer returns false and leaves the previous
// camp on screen. Both guild ids are stored early because the chat channel and the record button
// use them later.
bool GuildWarTeamListInfo::SetInfo(const std::string& answer) {
  const auto a = net::guildwar::ReadCamp(answer);
  if (!a) {
    log::Warning(kArea, "the camp answer cannot be read: " + a.error());
    return false;
  }
  gameObject().SetActive(true);
  m_nMyGuildId = a->own.guildId;
  m_nEnemyGuildId = a->enemy.guildId;
  // The rows must be replaced before the grid gets its new data list, because the cells read
  // m_listTeam through the index lookup below.
  m_listTeam = CreateTeamList(a->members);
  const int mine = a->own.crown, theirs = a->enemy.crown;
  // The leader is blue and the other red, padded to three digits: 7 against 12 gives
  // "[fe0002]007[-]" and "[00bcff]012[-]". A tie carries no colour.
  if (mine > theirs) {
    i_labelMyCrown->SetText(Format("[00bcff]{0:D3}[-]", mine));
    i_labelEnemyCrown->SetText(Format("[fe0002]{0:D3}[-]", theirs));
  } else if (mine < theirs) {
    i_labelMyCrown->SetText(Format("[fe0002]{0:D3}[-]", mine));
    i_labelEnemyCrown->SetText(Format("[00bcff]{0:D3}[-]", theirs));
  } else {
    i_labelMyCrown->SetText(Format("{0:D3}", mine));
    i_labelEnemyCrown->SetText(Format("{0:D3}", theirs));
  }
  m_strMyName = ShownWarGuildName(a->own.name, a->own.color);
  i_labelMyGuildName->SetText(m_strMyName);
  i_labelEnemyGuildName->SetText(ShownWarGuildName(a->enemy.name, a->enemy.color));
  // The tabs use the cleaned names, without the guild colour that the header names above them
  // carry.
  const std::string plainMine = CleanGuildText(a->own.name);
  const std::string plainTheirs = CleanGuildText(a->enemy.name);
  const std::string myTab = Format("[{0}]{1}", Format(Localization::Get("GUILD_WAR_REFRESH_COUNT"), a->own.reset),
                                   plainMine);
  const std::string enemyTab = Format("[{0}]{1}", Format(Localization::Get("GUILD_WAR_REFRESH_COUNT"), a->enemy.reset),
                                      plainTheirs);
  i_labelTabMyGuildName->SetText(myTab);
  i_labelTabEnemyGuildName->SetText(enemyTab);
  if (auto* on = i_objMyTeamButton[1]->GetComponentInChildren<engine::ui::Label>()) on->SetText(myTab);
  if (auto* on = i_objEnemyTeamButton[1]->GetComponentInChildren<engine::ui::Label>()) on->SetText(enemyTab);
  i_labelMyDesc->SetText(Desc(a->own.rank, a->own.joined, a->own.members));
  i_labelEnemyDesc->SetText(Desc(a->enemy.rank, a->enemy.joined, a->enemy.members));
  i_spriteMyRibbon->SetSpriteName(Format("guild_ribbon_{0}", a->own.symbol));
  i_spriteEnemyRibbon->SetSpriteName(Format("guild_ribbon_{0}", a->enemy.symbol));
  // Entry 0 is the clickable tab and entry 1 the selected look, so exactly one of the two is
  // active on each side.
  i_objMyTeamButton[0]->SetActive(!m_bMyGuild);
  i_objMyTeamButton[1]->SetActive(m_bMyGuild);
  i_objEnemyTeamButton[0]->SetActive(m_bMyGuild);
  i_objEnemyTeamButton[1]->SetActive(!m_bMyGuild);
  GameObject* room = m_objParent.Get();
  // A cell gets null for an index outside the list. The pointers lead into m_listTeam and become
  // invalid when the next answer replaces it, so a cell should not keep one across answers.
  i_gridTeamList->SetDataList(
      [this, room](GameObject& parent) {
        return GuildWarJoinMemberButton::Make(parent, room, [this](int i) {
          return i >= 0 && i < static_cast<int>(m_listTeam.size()) ? &m_listTeam[i] : nullptr;
        });
      },
      Indices(m_listTeam.size()), "SetInfo", true);
  if (m_nRemainTime > 0) {
    // Each answer restarts the countdown; without the stop, a tab switch would leave two routines
    // writing the same label.
    StopRoutine(m_timer);
    m_timer = StartRoutine(CO_UpdateRemainTime());
  }
  GuildWarWaitingRoom* r = Room();
  // The refresh notice concerns the enemy's camp, so it is checked on that tab alone, and not for
  // visitors. The war's index comes from the stored settings, with -1 when none was saved.
  if (!m_bMyGuild && r && !r->m_bVisitor)
    CheckRefreshCount(StoredSettings::Current().GetInt("guildwar_bidx", -1), a->enemy.reset);
  return true;
}

// Turns joined members into list rows, ordered and padded with empty rows up to kListRows.
// playerEnterCount may be null, and is left unchanged when the player is not among the readable
// members, so the caller must set a starting value.
std::vector<GuildWarMemberRow> BuildCampRows(const std::vector<net::guildwar::JoinedMember>& members, bool bMyGuild,
                                             std::int64_t playerId, int* playerEnterCount) {
  std::vector<GuildWarMemberRow> rows;
  rows.reserve(std::max<std::size_t>(members.size(), GuildWarWaitingRoom::kListRows));
  for (const net::guildwar::JoinedMember& m : members) {
    GuildWarMemberRow row;
    row.nKind = GuildWarMemberRow::JOINED;
    row.hasParent = true;
    bool readable = true;
    // A member may have several team texts, and all their heroes go into one list in order. The
    // mana is overwritten by each record, so the last one counts.
    for (const std::string& text : m.team)
      for (GuildWarRecord& r : OpponentTeamText::ReadGuildWarTeam(text)) {
        if (!r.isValid) readable = false;
        row.nMana = r.nTeamCost;
        row.heroes.push_back(std::move(r.hero));
      }
    // One invalid record drops the whole member, since a row with part of its heroes would show a
    // wrong team. The other members are still listed.
    if (!readable) {
      log::Warning(kArea, "a camp member's team text cannot be read: " + std::to_string(m.userId));
      continue;
    }
    row.nUserId = m.userId;
    row.strName = ShownWarGuildName(m.name, m.color);
    row.nLevel = m.level;
    row.nRank = m.rank;
    row.nCrown = m.crownCount;
    row.nClosedFloor = m.floor;
    row.bBattle = true;
    row.bMyGuild = bMyGuild;
    row.nTeamPower = m.teamPower;
    row.nStatus = m.status;
    row.nEnterCount = m.enterCount;
    row.strInsDate = m.insDate;
    if (m.userId == playerId && playerEnterCount) *playerEnterCount = m.enterCount;
    rows.push_back(std::move(row));
  }
  // This first sort serves the numbering: nOrder follows the join date, starting at 1, and stays
  // with the row through the second sort. A member who joined first but has 2 fallen floors keeps
  // order 1 while standing below a later one with none.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const GuildWarMemberRow& a, const GuildWarMemberRow& b) { return a.strInsDate < b.strInsDate; });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].nOrder = static_cast<int>(i) + 1;
  // Members with fewer fallen floors first, then by join date (the text "{floors}_{date}").
  std::stable_sort(rows.begin(), rows.end(), [](const GuildWarMemberRow& a, const GuildWarMemberRow& b) {
    if (a.nClosedFloor != b.nClosedFloor) return std::to_string(a.nClosedFloor) < std::to_string(b.nClosedFloor);
    return a.strInsDate < b.strInsDate;
  });
  while (rows.size() < GuildWarWaitingRoom::kListRows) rows.push_back(GuildWarMemberRow::Empty());
  return rows;
}

std::vector<GuildWarMemberRow> GuildWarTeamListInfo::CreateTeamList(
    const std::vector<net::guildwar::JoinedMember>& members) {
  // -1 marks the player as not found, which keeps a real count of 0 apart: 0 is still passed to
  // the room, while -1 leaves the room's count alone.
  int enter = -1;
  std::vector<GuildWarMemberRow> rows = BuildCampRows(members, m_bMyGuild, CUserData::Instance().userInfoData.nUserId,
                                                      &enter);
  if (enter >= 0)
    if (GuildWarWaitingRoom* room = Room()) room->SetRemainCount(enter);
  return rows;
}

// Tells the player once about each new refresh of the enemy camp, by comparing with the last
// "index,count" saved. A count of 0 or less returns early and leaves the saved text as it was.
void GuildWarTeamListInfo::CheckRefreshCount(std::int64_t nBattleIdx, int nRefreshCount) {
  if (nRefreshCount <= 0) return;
  StoredSettings& s = StoredSettings::Current();
  const std::string stored = s.GetString("guildwar_refresh", "0,1");
  const auto comma = stored.find(',');
  const std::string index = stored.substr(0, comma);
  const int count = comma == std::string::npos ? 0 : CUtils::ParseInt(stored.substr(comma + 1));
  // In the same war any higher count warns; in another war only a count above 1 does. With "41,1"
  // saved, war 41 at count 2 shows the toast, but war 42 at count 1 does not.
  const bool warn = index != std::to_string(nBattleIdx) ? nRefreshCount > 1 : count < nRefreshCount;
  if (warn) ToastUI::Instance().Show(Format(Localization::Get("GUILD_WAR_ATTACK_TOWER_INIT"), nRefreshCount));
  // Saved even when no toast was shown, so that the next comparison is made against this war.
  s.SetString("guildwar_refresh", Format("{0},{1}", nBattleIdx, nRefreshCount));
}

void GuildWarTeamListInfo::GetCampInfo() {
  // The request depends on m_bMyGuild, which is why both tab handlers flip the flag before calling
  // this.
  CWWWConnect::Instance().Connect(net::guildwar::CampText(m_bMyGuild), &gameObject(), "SetInfo", "ErrorGetData");
}

void GuildWarTeamListInfo::OnClickMyTeam() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A click on the tab already selected plays the sound but sends no request.
  if (m_bMyGuild) return;
  m_bMyGuild = true;
  GetCampInfo();
}

void GuildWarTeamListInfo::OnClickEnemyTeam() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_bMyGuild) return;
  m_bMyGuild = false;
  GetCampInfo();
}

void GuildWarTeamListInfo::OnClickChat() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The unread flag is handed to the chat first and cleared below; clearing it earlier would lose
  // it.
  LobbyHooks::Current().neighbours.ChatUI().Show(3, GuildWarChatChannel(m_nMyGuildId, m_nEnemyGuildId), m_strMyName,
                                                 m_bNewGuildWarChat, nullptr, "");
  i_objAlertGuildChat->SetActive(false);
  m_bNewGuildWarChat = false;
}

void GuildWarTeamListInfo::OnClickRecord() {
  GuildWarWaitingRoom* room = Room();
  // Opens the record of the guild whose tab is selected, and does nothing when the room or its
  // panel is missing.
  if (GuildWarInfoPanel* p = room ? room->panel() : nullptr)
    p->OnClickRecrod(std::to_string(m_bMyGuild ? m_nMyGuildId : m_nEnemyGuildId));
}

// Checks two rooms in turn for the single alert mark: the guild chat first, then the war channel
// if the guild has nothing new. m_bNewGuildWarChat is set in the second step alone, so it means
// unread war lines, not just any alert.
void GuildWarTeamListInfo::CheckChat() {
  Ref<GuildWarTeamListInfo> self(this);
  lobby::IChatUI& chat = LobbyHooks::Current().neighbours.ChatUI();
  chat.CheckUnread(lobby::ChatUnreadRoom{lobby::ChatUnreadRoom::Kind::Guild, ""}, *this,
                   [self](const lobby::ChatUnreadResult& r) {
                     // The reply may find the view gone, hence the reference. An unanswered check
                     // leaves the mark as it is and does not go on to the war room.
                     GuildWarTeamListInfo* v = self.Get();
                     if (!v || !r.answered) return;
                     v->i_objAlertGuildChat->SetActive(r.newer());
                     if (r.newer()) return;
                     // No unread guild line: the war room is checked next.
                     LobbyHooks::Current().neighbours.ChatUI().CheckUnread(
                         lobby::ChatUnreadRoom{lobby::ChatUnreadRoom::Kind::GuildWar,
                                               GuildWarChatChannel(v->m_nMyGuildId, v->m_nEnemyGuildId)},
                         *v, [self](const lobby::ChatUnreadResult& w) {
                           GuildWarTeamListInfo* u = self.Get();
                           if (!u || !w.answered) return;
                           u->m_bNewGuildWarChat = w.newer();
                           u->i_objAlertGuildChat->SetActive(w.newer());
                         });
                   });
}

// Counts down from the room's starting time and start moment, so switching tabs does not restart
// the clock. Without a room it counts from the view's own value and the present moment.
engine::Routine GuildWarTeamListInfo::CO_UpdateRemainTime() {
  GuildWarWaitingRoom* room = Room();
  const int start = room ? room->m_nRemainTime : m_nRemainTime;
  const float t0 = room ? room->m_fStartUpTime : Time::realtimeSinceStartup();
  i_labelRemainTime->SetText(Format(Localization::Get("LATER_SELECTABLE"),
                                    Trimmed(CTimerManager::GetShortTimeString(m_nRemainTime))));
  for (;;) {
    co_await WaitRealSeconds(1.0f);
    // Tested before the new value is worked out, so the popup comes one tick after the label went
    // blank. m_bFinishShown holds it to one popup until Show resets it.
    if (m_nRemainTime < 1) {
      if (!m_bFinishShown) {
        m_bFinishShown = true;
        GuildWarInfoPanel* p = room ? room->panel() : nullptr;
        PopupUI::Instance().Show("", Localization::Get("GUILD_WAR_FINISH"), 1, p ? &p->gameObject() : nullptr,
                                 "GetServerData");
      }
      co_return;
    }
    // Worked out from the real time passed instead of subtracting 1 per tick, so late ticks add no
    // drift: a start of 100 with 30.6 seconds gone gives 100 - 30 = 70.
    m_nRemainTime = start - static_cast<int>(Time::realtimeSinceStartup() - t0);
    i_labelRemainTime->SetText(m_nRemainTime < 1 ? std::string()
                                                 : Format(Localization::Get("LATER_SELECTABLE"),
                                                          Trimmed(CTimerManager::GetShortTimeString(m_nRemainTime))));
  }
}

// A failed camp request is left to the room's own error handling, and is dropped if the room is
// gone.
void GuildWarTeamListInfo::ErrorGetData(const std::string& answer) {
  if (GuildWarWaitingRoom* room = Room()) room->ErrorGetData(answer);
}

std::string GuildWarTeamListInfo::myCrownText() const { return i_labelMyCrown->text(); }
std::string GuildWarTeamListInfo::enemyCrownText() const { return i_labelEnemyCrown->text(); }
std::string GuildWarTeamListInfo::myDescText() const { return i_labelMyDesc->text(); }
std::string GuildWarTeamListInfo::enemyDescText() const { return i_labelEnemyDesc->text(); }
std::string GuildWarTeamListInfo::remainText() const { return i_labelRemainTime->text(); }
bool GuildWarTeamListInfo::chatAlertShown() const { return i_objAlertGuildChat->activeSelf(); }

}  // namespace guild
