/*
 * Shows the guild war's stages before the match: a view to start recruiting, and one with the
 * member list and the join and match buttons. Neither class is a component; both work through the
 * waiting room, which holds the shared state (remaining time, joined flag, joined count, team
 * power) and receives the clicks and the server's answers. SetJoinMemberList builds the rows and
 * must run before Show, which puts them in the grid. A match request passes local checks, then a
 * fresh join count and a question to the player, before the panel is told to send it.
 */
#include "guild/war/GuildWarRecruitView.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "guild/GuildRecords.h"
#include "guild/GuildWarStatus.h"
#include "guild/war/GuildWarGuildInfo.h"
#include "guild/war/GuildWarViewParts.h"
#include "guild/war/GuildWarWaitingRoom.h"
#include "net/CWWWConnect.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {

using namespace warparts;

constexpr const char* kArea = "guildwar";
constexpr std::size_t kListRows = GuildWarWaitingRoom::kListRows;

// The room's method, called while the room stands.
auto Caller(GuildWarWaitingRoom& room) {
  // Two steps: the outer function takes the method, the inner one is the button's callback. The
  // Ref is copied into the callback and asked anew at each click, so the callback can outlive the
  // Build that made it and does nothing once the room is gone.
  return [me = Ref<GuildWarWaitingRoom>(&room)](void (GuildWarWaitingRoom::*fn)()) {
    return [me, fn] {
      if (GuildWarWaitingRoom* r = me.Get()) (r->*fn)();
    };
  };
}

}  // namespace

// --- The request view ---

void GuildWarRequestView::Build(GameObject& room) {
  auto call = Caller(m_room);
  // The request view: the guild has not begun recruiting.
  GameObject* request = GameObject::Create("RequestBattle", &room);
  i_objRequestBattle = Ref<GameObject>(request);
  layerui::MakeLabel("RequestInfo", request, {0, -20, 0}, 600, 60, 20, 12, kText)
      ->SetText(Localization::Get("GUILD_WAR_REQUEST_INFO"));
  layerui::MakeButton("RecruitButton", request, {0, -120, 0}, 260, 60, Localization::Get("GUILD_WAR_RECRUIT"),
                      call(&GuildWarWaitingRoom::OnClickRecruit), nullptr, 20);
}

bool GuildWarRequestView::shown() const { return Shown(i_objRequestBattle.Get()); }
// The guild:: is needed here, since the member Show hides the free function of that name.
void GuildWarRequestView::Show(bool on) { guild::Show(i_objRequestBattle.Get(), on); }

void GuildWarRequestView::OnClickRecruit() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_room.SendPanel("RecruitMemberStart");
}

// --- The recruitment view ---

void GuildWarRecruitView::Build(GameObject& room) {
  auto call = Caller(m_room);
  // The recruitment view: the member list, join and match.
  GameObject* recruit = GameObject::Create("RecruitBattle", &room);
  i_objRecruitBattle = Ref<GameObject>(recruit);
  const float rowHeight = GuildWarJoinMemberButton::kHeight;
  const float listHeight = 3 * rowHeight;
  // The window is three rows high with its top edge at y = 5, and the first row is centred half a
  // row below that edge. Were a row 100 high, the window would be 300 high and centred on -145,
  // and the first row would sit 100 above that centre.
  const UIReuseableGrid::ScrollLayout layout{{0, 5 - listHeight / 2, 0},
                                             static_cast<float>(GuildWarJoinMemberButton::kWidth),
                                             listHeight,
                                             14,
                                             {0, listHeight / 2 - rowHeight / 2, 0},
                                             1,
                                             static_cast<float>(GuildWarJoinMemberButton::kWidth),
                                             rowHeight};
  i_gridJoinMember = UIReuseableGrid::MakeInScrollView(*recruit, "JoinMemberScroll", "JoinMemberGrid", layout);
  i_buttonJoin = layerui::MakeButton("JoinButton", recruit, {-170, -395, 0}, 260, 60, "",
                                     call(&GuildWarWaitingRoom::OnClickJoin), &i_labelJoin, 20);
  i_buttonRequestMatch = layerui::MakeButton("RequestMatchButton", recruit, {170, -395, 0}, 260, 60, "",
                                             call(&GuildWarWaitingRoom::OnClickMatch), &i_labelRequesstMatch, 20);
  for (engine::ui::Label* l : {i_labelJoin, i_labelRequesstMatch}) l->SetOverflow(engine::ui::Overflow::ShrinkContent);
}

bool GuildWarRecruitView::shown() const { return Shown(i_objRecruitBattle.Get()); }
void GuildWarRecruitView::Hide() { guild::Show(i_objRecruitBattle.Get(), false); }

// Rows and grid are emptied together, because the cells look their rows up in this list. The grid
// is null until Build has run.
void GuildWarRecruitView::ClearList() {
  m_listJoinMember.clear();
  if (i_gridJoinMember) i_gridJoinMember->ClearDataList();
}

void GuildWarRecruitView::Show() {
  guild::Show(i_objRecruitBattle.Get(), true);
  FillGrid();
  // Reset first, because an earlier showing may have left the button disabled while a match was
  // awaited.
  i_buttonRequestMatch->SetEnabled(true);
  auto* face = i_buttonRequestMatch->GetComponent<engine::ui::Sprite>();
  if (m_room.m_nRemainTime < 1) {
    if (m_room.Status() == GUILD_WAR_STATUS_WAIT_MATCH) {
      i_buttonRequestMatch->SetEnabled(false);
      i_labelRequesstMatch->SetText(Localization::Get("GUILD_WAR_WAIT_MATCH"));
      if (face) face->SetSpriteName("00_button_silver_gray_s");
    } else {
      i_labelRequesstMatch->SetText(Localization::Get("GUILD_WAR_REQUEST_MATCH"));
      if (face) face->SetSpriteName("00_button_silver_brown_s");
    }
  } else {
    m_room.StartRecruitTimer();
    // Still enabled: the match check refuses it with the time left.
    i_labelRequesstMatch->SetText(Localization::Get("GUILD_WAR_REQUEST_MATCH"));
    if (face) face->SetSpriteName("00_button_silver_gray_s");
  }
}

void GuildWarRecruitView::SetJoinMemberList(const std::vector<net::guildwar::JoinedMember>& applied,
                                            const std::vector<net::guildwar::WarGuildMember>& members) {
  m_listJoinMember.clear();
  // Summed anew from the rows kept below, so a second call does not add to the first sum.
  m_room.m_nGuildTeamPower = 0;
  const std::int64_t me = Account().nUserId;
  std::vector<std::int64_t> joinedIds;
  for (const net::guildwar::JoinedMember& m : applied) {
    GuildWarMemberRow row;
    row.nKind = GuildWarMemberRow::JOINED;
    row.hasParent = true;
    bool readable = true;
    for (const std::string& text : m.team)
      for (const GuildWarRecord& r : OpponentTeamText::ReadGuildWarTeam(text)) {
        if (!r.isValid) readable = false;
        row.heroes.push_back(r.hero);
      }
    if (!readable) {
      // A member whose floors cannot be read draws no row; the rest of the list stands.
      log::Warning(kArea, "a joined member's team text cannot be read: " + std::to_string(m.userId));
      continue;
    }
    row.nUserId = m.userId;
    row.strName = ShownWarGuildName(m.name, m.color);
    row.nLevel = m.level;
    row.nRank = m.rank;
    row.nCrown = 3;
    row.nTeamPower = m.teamPower;
    // The answer's count is turned into what is left of 3: 1 in the answer becomes 2 here.
    row.nEnterCount = 3 - m.enterCount;
    row.strInsDate = m.insDate;
    m_room.m_nGuildTeamPower += m.teamPower;
    if (m.userId == me) m_room.m_bJoin = true;
    joinedIds.push_back(m.userId);
    m_listJoinMember.push_back(std::move(row));
  }
  // The dates are compared as text, which gives time order as long as they are written year first
  // with fixed widths. Equal dates keep the answer's order. The numbers are given after the sort,
  // so they run 1, 2, 3 down the list.
  std::stable_sort(m_listJoinMember.begin(), m_listJoinMember.end(),
                   [](const GuildWarMemberRow& a, const GuildWarMemberRow& b) { return a.strInsDate < b.strInsDate; });
  for (std::size_t i = 0; i < m_listJoinMember.size(); ++i) m_listJoinMember[i].nOrder = static_cast<int>(i) + 1;
  // Counted before the heading, the other members and the blank rows are appended; OnClickMatch
  // compares this count with the minimum.
  m_room.m_nJoinMember = static_cast<int>(m_listJoinMember.size());
  // The player's own id is added even when he has not joined, so he gets no row among the members
  // who can be sent a push.
  if (std::find(joinedIds.begin(), joinedIds.end(), me) == joinedIds.end()) joinedIds.push_back(me);
  bool heading = false;
  for (const net::guildwar::WarGuildMember& g : members) {
    if (std::find(joinedIds.begin(), joinedIds.end(), g.row.nUserId) != joinedIds.end()) continue;
    // Made with the first member who needs it, so a guild that has joined in full shows no
    // heading.
    if (!heading) {
      GuildWarMemberRow title;
      title.hasParent = true;
      title.nKind = GuildWarMemberRow::HEADING;
      m_listJoinMember.push_back(title);
      heading = true;
    }
    GuildWarMemberRow row;
    row.nKind = GuildWarMemberRow::NOT_JOINED;
    row.hasParent = true;
    row.member = MakeGuildMember(g.row, 0, 0);
    row.nUserId = g.row.nUserId;
    row.nPushFlag = g.lastPush;
    m_listJoinMember.push_back(std::move(row));
  }
  while (m_listJoinMember.size() < kListRows) m_listJoinMember.push_back(GuildWarMemberRow::Empty());
  SetButton();
}

// The joined flag picks the face and the text. Leaving is barred while the war runs or a match is
// awaited; the join button stays clickable then, and OnClickJoin answers with the late notice.
void GuildWarRecruitView::SetButton() {
  i_buttonJoin->SetEnabled(true);
  auto* face = i_buttonJoin->GetComponent<engine::ui::Sprite>();
  if (!m_room.m_bJoin) {
    if (face) face->SetSpriteName("00_button_gold_blue_s");
    i_labelJoin->SetText(Localization::Get("GUILD_WAR_MEMBER_REQUEST_BUTTON"));
    return;
  }
  if (face) face->SetSpriteName("00_button_gold_red");
  i_labelJoin->SetText(Localization::Get("GUILD_WAR_MEMBER_REQUEST_CANCEL_BUTTON"));
  const int status = m_room.Status();
  if (status == GUILD_WAR_STATUS_IN_PROGRESS_GAME || status == GUILD_WAR_STATUS_WAIT_MATCH)
    i_buttonJoin->SetEnabled(false);
}

// The grid gets indices rather than rows; a cell fetches its row through the callback, which
// returns null for an index out of range. The pointers lead into m_listJoinMember, so they hold
// only until that list changes. An empty list leaves the grid as it was.
void GuildWarRecruitView::FillGrid() {
  if (m_listJoinMember.empty()) return;
  GameObject* self = &m_room.gameObject();
  i_gridJoinMember->SetDataList(
      [this, self](GameObject& parent) {
        return GuildWarJoinMemberButton::Make(parent, self, [this](int i) {
          return i >= 0 && i < static_cast<int>(m_listJoinMember.size()) ? &m_listJoinMember[i] : nullptr;
        });
      },
      Indices(m_listJoinMember.size()), "SetInfo", true);
}

void GuildWarRecruitView::OnClickJoin() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A joined member leaves through the same button, without the status check below. For the others
  // this method sends no join itself; it only goes on to the team list.
  if (m_room.m_bJoin) {
    m_room.Connect(net::guildwar::UserCancelText(), "SuccessCancelUserMatch");
    return;
  }
  const int status = m_room.Status();
  if (status == GUILD_WAR_STATUS_IN_PROGRESS_GAME || status == GUILD_WAR_STATUS_WAIT_MATCH ||
      status == GUILD_WAR_STATUS_ALREADY_STARTED) {
    ToastUI::Instance().Show(Localization::Get("GUILD_WAR_LATE_REQUEST"));
    return;
  }
  m_room.GetTeamList(Account().nUserId, true);
}

void GuildWarRecruitView::SuccessCancelUserMatch(const std::string&) {
  m_listJoinMember.clear();
  i_gridJoinMember->ClearDataList();
  m_room.m_bJoin = false;
  m_room.SendPanel("GetServerData");
}

void GuildWarRecruitView::OnClickMatchCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_room.Connect(net::guildwar::UserCancelText(), "SuccessCancelUserMatch");
}

// The local checks come first, and the first that fails ends the click with its own notice: ranks
// 1 and 2 pass, 3 is refused. Without m_bTopGuildInfo the count is fetched at once and the size
// question follows; with it the top guilds' question comes first and SuccessGetJoinMemberCount
// asks nothing more. Either way the player answers one question.
void GuildWarRecruitView::OnClickMatch() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (Account().nGuildRank > 2) {
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_GUILDRANK"));
    return;
  }
  if (m_room.m_nRemainTime > 0) {
    ToastUI::Instance().Show(Format(Localization::Get("GUILD_WAR_MATCHING_WARNING_1"),
                                    CTimerManager::GetVeryShortTimeString(m_room.m_nRemainTime)));
    return;
  }
  if (m_room.m_nJoinMember < GuildWarWaitingRoom::MinJoinMembers()) {
    ToastUI::Instance().Show(Localization::Get("GUILD_WAR_MATCH_LIMIT_WARNING"));
    return;
  }
  if (!m_room.m_bTopGuildInfo) {
    GetJoinMemberCount();
    return;
  }
  PopupUI::Instance().Show("", Localization::Get("GUILD_WAR_SEARCH_INFO_TOP"), 2, &m_room.gameObject(),
                           "GetJoinMemberCount");
}

void GuildWarRecruitView::GetJoinMemberCount() {
  m_room.Connect(net::guildwar::MainText(), "SuccessGetJoinMemberCount");
}

// Counts the members in this new answer instead of using m_nJoinMember, which dates from the last
// list. 10 members give the text ending in 10, 11 to 20 the one ending in 20, and 21 or more the
// one ending in 30. An unreadable answer ends the request with a log line.
void GuildWarRecruitView::SuccessGetJoinMemberCount(const std::string& answer) {
  const auto a = net::guildwar::ReadMain(answer);
  if (!a) {
    log::Warning(kArea, "the join count cannot be read: " + a.error());
    return;
  }
  const std::size_t count = a->applied.size();
  if (m_room.m_bTopGuildInfo) {
    m_room.SendPanel("RequestMatch");
    return;
  }
  const char* key = count <= 10   ? "GUILD_WAR_MATCHING_WARNING_10"
                    : count <= 20 ? "GUILD_WAR_MATCHING_WARNING_20"
                                  : "GUILD_WAR_MATCHING_WARNING_30";
  PopupUI::Instance().Show("", Localization::Get(key), 2, m_room.m_panel.Get(), "RequestMatch");
}

void GuildWarRecruitView::ProcessRequest(std::int64_t nUserId) {
  CWWWConnect::Instance().Connect(net::guildwar::PushText(nUserId), &m_room.gameObject(), "RequestComplte", "");
}

void GuildWarRecruitView::RequestComplte(const std::string& answer) {
  // An answer without a readable name shows no notice.
  if (const auto name = net::guildwar::ReadPushName(answer))
    ToastUI::Instance().Show(Format(Localization::Get("GUILD_WAR_REQUEST_PUSH_DESC"), *name));
}

std::string GuildWarRecruitView::joinButtonText() const { return i_labelJoin->text(); }

bool GuildWarRecruitView::joinButtonEnabled() const { return i_buttonJoin->isEnabled(); }

std::string GuildWarRecruitView::matchButtonText() const { return i_labelRequesstMatch->text(); }

}  // namespace guild
