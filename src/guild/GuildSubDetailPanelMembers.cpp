// The guild lobby's members and honours: the member and honour tabs of the own guild's member
// panel, another guild's member list, the honour holders, the honour ranking, the member
// action popup and the guild quest's contribution ranking.
#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/members/GuildHonorMemberButton.h"
#include "guild/members/GuildMemberButton.h"
#include "guild/members/GuildQuestJoinMemberPopup.h"
#include "guild/members/GuildSubPopup.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {
namespace {
// Fills the lobby's member and honour lists and opens the popups that go with them. The lists
// share one working vector, m_guildMembers, which every sort reorders in place. What a grid shows
// is therefore copied first into a vector of its own, and the grid gets plain indexes that its
// rows turn back into entries through a lookup on the panel. BuildMemberParts has to run before a
// list is shown, because it makes the grids. SetHonor has to run on the loaded members before the
// honour tab or the lobby figures are filled, because both read m_dicHonorList.
constexpr const char* kGuildSubDetailPanelMembersArea = "guild";
// Panel depths: the member panel, the honour ranking over it, the member popup over both.
constexpr int kMemberPanelDepth = 10;
// The depths are ten apart because a popup's scroll view takes its popup's depth plus one: 11 for
// the member list and 21 for the ranking, each still below the next popup.
constexpr int kHonorDetailDepth = 20;
constexpr int kSubPopupDepth = 30;
constexpr float kPanelWidth = 680;
constexpr float kPanelHeight = 1000;
constexpr float kListHeight = 780;
constexpr float kOtherListHeight = 400;

// Read afresh at each call, so a change of the player's guild shows at the next test. nGuildId
// tells the own guild from another one, and nUserId goes into the honour sort.
const UserInfo& GuildSubDetailPanelMembersUser() { return CUserData::Instance().userInfoData; }

// The data list of a grid with n rows: 3 gives the values 0, 1, 2, and 0 gives an empty list. Each
// value is a position in the row vector, so the list must be made after that vector is filled.
std::vector<engine::Value> Indexes(std::size_t n) {
  std::vector<engine::Value> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.emplace_back(static_cast<int>(i));
  return out;
}

// Gives a lobby popup its panel depth, its frame the size of the panel (the frame takes the
// taps so that nothing below the popup is touched) and returns the frame.
GameObject* FramePopup(GameObject* popup, int depth, float w, float h) {
  // Each call adds a panel and a frame, so a popup is framed once. The frame's click handler is
  // empty on purpose: it takes the tap and does nothing with it.
  popup->AddComponent<engine::ui::Panel>()->SetDepth(depth);
  // A popup without a child named Shade, or whose Shade has no sprite, keeps its look and still
  // gets the frame.
  if (engine::Transform* shade = popup->transform().Find("Shade"))
    if (auto* s = shade->gameObject().GetComponent<engine::ui::Sprite>())
      s->SetSize(static_cast<int>(w), static_cast<int>(h));
  engine::ui::Button* frame = layerui::MakeButton(
      "Frame", popup, {0, 0, 0}, static_cast<int>(w), static_cast<int>(h), "", [] {}, nullptr, 41);
  frame->SetDefaultColor(Color::FromBytes(0x1c, 0x20, 0x30));
  return &frame->gameObject();
}
}  // namespace

// Needs the popup objects, the plain member rows and the other guild's list object to exist
// already, since it dresses and moves them and does not create them.
void GuildSubDetailPanel::BuildMemberParts() {
  GameObject* self = &gameObject();
  // Places inside a frame are measured from its centre, so top is 500 and the tabs at top - 50
  // stand at 450, with the close button mirrored at -450.
  const float top = kPanelHeight / 2;

  // The own guild's member panel: the two tabs, the member list and the honour board.
  GameObject* members = i_objPopups[MemberPanel];
  members->transform().SetLocalPosition({0, -20, 0});
  GameObject* frame = FramePopup(members, kMemberPanelDepth, kPanelWidth, kPanelHeight);
  layerui::MakeButton(
      "MemberTabButton", frame, {-150, top - 50, 0}, 260, 60, Localization::Get("GUILD_MEMBER_TAB"),
      [this] { OnClickGuildMemberTab(); }, nullptr, 43);
  layerui::MakeButton(
      "HonorTabButton", frame, {150, top - 50, 0}, 260, 60, Localization::Get("GUILD_HONOR_TAB"),
      [this] { OnClickGuildHonorMemberTab(); }, nullptr, 43);
  layerui::MakeButton(
      "CloseMemberButton", frame, {0, -top + 50, 0}, 220, 60, Localization::Get("BUTTON_CLOSE"),
      [this] { OnClickCloseGuildMemeber(); }, nullptr, 43);
  // The list's upper edge is at 400. With a height of 780 its centre is 10 and its lower edge
  // -380, which leaves 20 free below the tabs (lower edge 420) and 20 above the close button
  // (upper edge -420). A change of one of these sizes has to keep that room.
  const float listTop = top - 100;
  i_objMemberTab = GameObject::Create("MemberTab", frame);
  // The first row's centre is half the list height less half a row, so the row's upper edge meets
  // the window's: a row 100 high would start at 390 - 50 = 340.
  i_gridMembers = UIReuseableGrid::MakeInScrollView(*i_objMemberTab, "MemberScroll", "MemberGrid",
                                                    {{0, listTop - kListHeight / 2, 0},
                                                     kPanelWidth - 40,
                                                     kListHeight,
                                                     kMemberPanelDepth + 1,
                                                     {0, kListHeight / 2 - GuildMemberButton::kHeight / 2.0f, 0},
                                                     1,
                                                     static_cast<float>(GuildMemberButton::kWidth),
                                                     static_cast<float>(GuildMemberButton::kHeight)});
  // Both tabs fill the same area of the frame, so the code that shows one hides the other.
  i_objHonorTab = GameObject::Create("HonorTab", frame);
  i_gridHonors = UIReuseableGrid::MakeInScrollView(*i_objHonorTab, "HonorScroll", "HonorGrid",
                                                   {{0, listTop - kListHeight / 2, 0},
                                                    kPanelWidth - 40,
                                                    kListHeight,
                                                    kMemberPanelDepth + 1,
                                                    {0, kListHeight / 2 - GuildHonorMemberButton::kHeight / 2.0f, 0},
                                                    1,
                                                    static_cast<float>(GuildHonorMemberButton::kWidth),
                                                    static_cast<float>(GuildHonorMemberButton::kHeight)});
  i_objHonorTab->SetActive(false);

  // The honour ranking popup over it.
  GameObject* detail = i_objPopups[HonorDetail];
  detail->transform().SetLocalPosition({0, -20, 0});
  GameObject* detailFrame = FramePopup(detail, kHonorDetailDepth, kPanelWidth, kPanelHeight);
  i_labelHonorTitle = layerui::MakeLabel("HonorTitle", detailFrame, {0, top - 50, 0}, 560, 44, 28, 43);
  i_labelHonorTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelHonorDesc = layerui::MakeLabel("HonorDesc", detailFrame, {0, top - 105, 0}, 600, 56, 18, 43);
  i_labelHonorDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // Shorter than the member list because the description stands under the title: the ranking runs
  // from 350 down 720 to -370, below the description's lower edge at 367.
  const float rankHeight = kListHeight - 60;
  i_gridHonorRank = UIReuseableGrid::MakeInScrollView(*detailFrame, "HonorRankScroll", "HonorRankGrid",
                                                      {{0, top - 150 - rankHeight / 2, 0},
                                                       static_cast<float>(RankCellBase::kWidth),
                                                       rankHeight,
                                                       kHonorDetailDepth + 1,
                                                       {0, rankHeight / 2 - RankCellBase::kHeight / 2.0f, 0},
                                                       1,
                                                       static_cast<float>(RankCellBase::kWidth),
                                                       static_cast<float>(RankCellBase::kHeight)});
  layerui::MakeButton(
      "CloseHonorButton", detailFrame, {0, -top + 50, 0}, 220, 60, Localization::Get("BUTTON_CLOSE"),
      [this] { OnClickCloseHonorDetail(); }, nullptr, 43);

  // Another guild's members: a list in place of the plain rows.
  for (engine::ui::Label* row : i_labelOtherRows) row->gameObject().SetActive(false);
  // This list lies in the lobby itself and not in a popup, so it gets no frame and the low depth
  // 1. Its upper edge is at 110, its centre at -90 and its lower edge at -290.
  i_gridOtherMembers = UIReuseableGrid::MakeInScrollView(*i_objOtherMembers, "OtherMemberScroll", "OtherMemberGrid",
                                                         {{0, 110 - kOtherListHeight / 2, 0},
                                                          kPanelWidth - 40,
                                                          kOtherListHeight,
                                                          1,
                                                          {0, kOtherListHeight / 2 - GuildMemberButton::kHeight / 2.0f,
                                                           0},
                                                          1,
                                                          static_cast<float>(GuildMemberButton::kWidth),
                                                          static_cast<float>(GuildMemberButton::kHeight)});

  // The member action popup, inside the member panel so that closing the panel closes it too.
  i_objSubPopup->transform().SetParent(&members->transform(), false);
  // The popup needs a panel of its own: as a child of the member panel it would otherwise not have
  // a depth above the honour ranking's 20.
  i_objSubPopup->AddComponent<engine::ui::Panel>()->SetDepth(kSubPopupDepth);
  m_subPopup = GuildSubPopup::Make(*i_objSubPopup, this);
  (void)self;
}

// --- Members and honours ---

void GuildSubDetailPanel::DropUnreadMembers() {
  // A user id of 0 marks a row that could not be read. Holders and honour cells are matched by
  // user id, so such rows would be mistaken for one another.
  const auto unread = [](const GuildMemberInfo& m) { return m.nUserId == 0; };
  const auto n = std::count_if(m_guildMembers.begin(), m_guildMembers.end(), unread);
  // A second call on the same members finds nothing and logs nothing, so SetHonor and
  // ShowGuildMember can both call this.
  if (n == 0) return;
  engine::log::Warning(kGuildSubDetailPanelMembersArea,
                       Format("{0} member rows of the guild answer have no user id; they are not listed", n));
  // The remaining members keep their order, which the stable honour sort uses to settle ties.
  m_guildMembers.erase(std::remove_if(m_guildMembers.begin(), m_guildMembers.end(), unread), m_guildMembers.end());
}

// The key depends on m_nGuildHonorId, so the honour has to be set before the call, as SortByHonor
// does.
std::string GuildSubDetailPanel::SetSortValue(const GuildMemberInfo* member) const {
  return honor::SortValue(member, m_nGuildHonorId, GuildSubDetailPanelMembersUser().nUserId);
}

bool GuildSubDetailPanel::SortByUser(const GuildMemberInfo* a, const GuildMemberInfo* b) const {
  return honor::SortsBefore(a, b, m_nGuildHonorId, GuildSubDetailPanelMembersUser().nUserId);
}

void GuildSubDetailPanel::SortByHonor(int honorId) {
  // Set before the sort because SortByUser reads the honour from this field. It keeps its value
  // afterwards, so guildHonorId() gives the honour last sorted by.
  m_nGuildHonorId = honorId;
  // Members that compare equal stay in the order the previous sort left them in.
  std::stable_sort(m_guildMembers.begin(), m_guildMembers.end(),
                   [this](const GuildMemberInfo& a, const GuildMemberInfo& b) { return SortByUser(&a, &b); });
}

// Every honour gets an entry, empty if nobody holds it. The loop leaves m_guildMembers in the
// order of the last honour, so a list that wants rank order has to sort again.
void GuildSubDetailPanel::SetHonor() {
  DropUnreadMembers();
  // Cleared so that no holder from an earlier guild or answer remains.
  m_dicHonorList.clear();
  for (int h = honor::kFirstHonor; h <= honor::kLastHonor; ++h) {
    SortByHonor(h);
    m_dicHonorList[h] = honor::Holders(m_guildMembers, h);
  }
}

void GuildSubDetailPanel::FillMemberGrid(UIReuseableGrid* grid) {
  honor::SortByRank(m_guildMembers);
  // The grid reads this copy because the honour tab and the ranking sort m_guildMembers again
  // later; an index into that vector would then name a different member. The copy is made before
  // SetDataList, so the rows find the new entries.
  m_memberRows = m_guildMembers;
  engine::Ref<GuildSubDetailPanel> me(this);
  grid->SetDataList(
      [me](GameObject& parent) {
        // The lookup gives null when the panel is gone or the index is outside the rows, for
        // example index 25 after the list shrank to 20. The pointer it returns is good until the
        // next fill replaces m_memberRows, so a row should ask again and not keep it.
        return &GuildMemberButton::Make(parent, me.Get(), [me](int i) -> const GuildMemberInfo* {
                  GuildSubDetailPanel* p = me.Get();
                  if (!p || i < 0 || i >= static_cast<int>(p->m_memberRows.size())) return nullptr;
                  return &p->m_memberRows[static_cast<std::size_t>(i)];
                })->gameObject();
      },
      Indexes(m_memberRows.size()), "SetGuildMemberData", true);
}

void GuildSubDetailPanel::ShowGuildMember() {
  // Both branches below refill a grid, so a refresh that was still due is settled here.
  m_bRefreshMemberPanel = false;
  DropUnreadMembers();
  // The player's own guild opens the popup, on the member tab whichever tab was shown last.
  // Another guild fills the list that is already part of the lobby.
  if (m_guildInfo.nGuildId == GuildSubDetailPanelMembersUser().nGuildId) {
    i_objPopups[MemberPanel]->SetActive(true);
    i_objMemberTab->SetActive(true);
    i_objHonorTab->SetActive(false);
    FillMemberGrid(i_gridMembers);
    return;
  }
  FillMemberGrid(i_gridOtherMembers);
}

void GuildSubDetailPanel::OnClickGuildMember() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShowGuildMember();
}

void GuildSubDetailPanel::OnClickGuildMemberTab() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objMemberTab->SetActive(true);
  i_objHonorTab->SetActive(false);
  // Filled again, which also puts m_guildMembers back into rank order after the honour tab sorted
  // it.
  FillMemberGrid(i_gridMembers);
}

void GuildSubDetailPanel::OnClickGuildHonorMemberTab() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objMemberTab->SetActive(false);
  i_objHonorTab->SetActive(true);
  // Each honour's cell shows the member its sort puts first among its holders.
  m_honorCellMembers.clear();
  m_honorCells.clear();
  // Room for one member per honour, so the copies below do not reallocate.
  m_honorCellMembers.reserve(honor::kLastHonor);
  // Indexes are kept while the members are collected, because a pointer into a vector is lost when
  // it grows. They become pointers once all copies are in.
  std::vector<std::pair<int, int>> cells;  // honour, index into m_honorCellMembers or -1
  for (int h = honor::kFirstHonor; h <= honor::kLastHonor; ++h) {
    SortByHonor(h);
    const auto it = m_dicHonorList.find(h);
    int index = -1;
    if (it != m_dicHonorList.end() && !it->second.empty()) {
      const std::int64_t first = it->second.front();
      const auto m = std::find_if(m_guildMembers.begin(), m_guildMembers.end(),
                                  [first](const GuildMemberInfo& x) { return x.nUserId == first; });
      // A holder who is no longer among the members leaves the index at -1; the honour keeps its
      // cell, without a member.
      if (m != m_guildMembers.end()) {
        index = static_cast<int>(m_honorCellMembers.size());
        m_honorCellMembers.push_back(*m);
      }
    }
    cells.emplace_back(h, index);
  }
  // Fills an odd number of cells up to an even one: seven honours would get an eighth cell with
  // honour 0 and no member.
  if (cells.size() % 2 == 1) cells.emplace_back(0, -1);
  // The cells point into m_honorCellMembers, so that vector must not change while they are in use;
  // both are cleared and refilled together.
  for (const auto& [h, i] : cells)
    m_honorCells.push_back({h, i < 0 ? nullptr : &m_honorCellMembers[static_cast<std::size_t>(i)]});
  engine::Ref<GuildSubDetailPanel> me(this);
  i_gridHonors->SetDataList(
      [me](GameObject& parent) {
        return &GuildHonorMemberButton::Make(parent, me.Get(), [me](int i) -> const honor::HonorCell* {
                  GuildSubDetailPanel* p = me.Get();
                  if (!p || i < 0 || i >= static_cast<int>(p->m_honorCells.size())) return nullptr;
                  return &p->m_honorCells[static_cast<std::size_t>(i)];
                })->gameObject();
      },
      Indexes(m_honorCells.size()), "SetGuildHonorMemberData", true);
}

void GuildSubDetailPanel::OnClickHonorDetail(int honorId) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objPopups[HonorDetail]->SetActive(true);
  SortByHonor(honorId);
  // The text keys end in the honour's number, so honour 3 reads GUILD_HONOR_TITLE_3 and
  // GUILD_HONOR_DETAIL_DESC_3. A new honour needs both texts.
  i_labelHonorTitle->SetText(Localization::Get(Format("GUILD_HONOR_TITLE_{0}", honorId)));
  i_labelHonorTitle->SetColor(CUtils::GetGuildHonorColor(honorId));
  i_labelHonorDesc->SetText(Localization::Get(Format("GUILD_HONOR_DETAIL_DESC_{0}", honorId)));
  m_honorRankRows.clear();
  for (const honor::RankRow& r : honor::HonorRanking(m_guildMembers, honorId)) {
    // The values are copied into a row, so the ranking on screen does not depend on the order or
    // life of m_guildMembers.
    const GuildMemberInfo& m = *r.member;
    RankHonorButton::HonorRow row;
    row.nUserId = m.nUserId;
    row.strName = m.strName;
    row.nLevel = m.nLevel;
    row.nHeroId = m.nHeroId;
    row.nHeroExp = m.nHeroExp;
    row.nFusionCount = m.nFusionCount;
    row.nSkinCount = m.nSkinCount;
    row.nType = m.nType;
    row.nSubStat1 = m.nSubStat1;
    // The place and the score come from HonorRanking and not from the member, whose own fields
    // hold neither for a given honour.
    row.nRank = r.place;
    row.nHonorId = honorId;
    row.nHonorScore = r.value;
    m_honorRankRows.push_back(std::move(row));
  }
  engine::Ref<GuildSubDetailPanel> me(this);
  i_gridHonorRank->SetDataList(
      [me](GameObject& parent) {
        RankHonorButton* b = RankHonorButton::Make(parent);
        // Set before the object is handed to the grid, so the row can look up its entry as soon as
        // it is given an index. A panel that is gone or an index out of range gives null.
        b->rows = [me](int i) -> const RankHonorButton::HonorRow* {
          GuildSubDetailPanel* p = me.Get();
          if (!p || i < 0 || i >= static_cast<int>(p->m_honorRankRows.size())) return nullptr;
          return &p->m_honorRankRows[static_cast<std::size_t>(i)];
        };
        return &b->gameObject();
      },
      Indexes(m_honorRankRows.size()), "SetRankUserInfo", true);
}

void GuildSubDetailPanel::OnClickCloseHonorDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  i_objPopups[HonorDetail]->SetActive(false);
}

void GuildSubDetailPanel::OnClickCloseGuildMemeber() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The tabs stay as they are; ShowGuildMember sets them back at the next opening.
  i_objPopups[MemberPanel]->SetActive(false);
}

void GuildSubDetailPanel::ShowSubPopup(const GuildMemberInfo& member) {
  // Without a row to stand beside, the popup takes the panel's own position.
  ShowSubPopup(member, gameObject().transform().position());
}

void GuildSubDetailPanel::ShowSubPopup(const GuildMemberInfo& member, engine::Vec3 worldPos) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objSubPopup->SetActive(true);
  m_subPopup->ShowSubPopup(member, worldPos);
}

bool GuildSubDetailPanel::ShowQuestJoinMembers(const std::vector<GuildMemberInfo>& members) {
  // The given list is passed on as it is, so the panel's members and their order are not touched.
  return GuildQuestJoinMemberPopup::Open(members);
}

}  // namespace guild
