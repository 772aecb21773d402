/*
 * Keeps a forum's comments with the player's pending likes and reports, and shows them in a reused
 * grid. SetForum asks for the first page, whose answer replaces the lists; scrolling to the end
 * calls AskForum, whose answer is appended. The grid is given row numbers, and Row turns such a
 * number back into its comment. Likes, withdrawn likes and reports are collected here and go out
 * together through SendComment, when the view is disabled or the sort buttons are set.
 */
#include "social/forum/ForumHero.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "net/CWWWConnect.h"
#include "net/commands/ForumCommands.h"
#include "social/forum/ForumItem.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace social {
namespace {
constexpr const char* kForumHeroArea = "forum";

bool Has(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }
void AddOnce(std::vector<int>& list, int n) {
  if (!Has(list, n)) list.push_back(n);
}
void Remove(std::vector<int>& list, int n) { list.erase(std::remove(list.begin(), list.end(), n), list.end()); }

std::vector<engine::Value> Indices(std::size_t n) {
  std::vector<engine::Value> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.emplace_back(static_cast<int>(i));
  return out;
}

// The grade's colour bands: 4 and up, 3, 2, lower.
Color GradeColor(float g) {
  // Tested from the top down, so each band needs only its lower bound: 3.9 fails the first test
  // and takes the second colour, 0 falls through to the last.
  if (g >= 4.0f) return {0.145f, 0.98f, 0.173f, 1};
  if (g >= 3.0f) return {0.996f, 1.0f, 0.216f, 1};
  if (g >= 2.0f) return {0.98f, 0.451f, 0.169f, 1};
  return {0.976f, 0.133f, 0.145f, 1};
}
}  // namespace

// Requests and the grade popup call back by these names as strings, so renaming a method means
// changing the string at its caller too.
void ForumHero::Bind(engine::ClassBinder<ForumHero>& b) {
  b.Method("ResetAndSetForumInfo", &ForumHero::ResetAndSetForumInfo);
  b.Method("AddSetForumInfo", &ForumHero::AddSetForumInfo);
  b.Method("AskForum", &ForumHero::AskForum);
  b.Method("Refresh", &ForumHero::Refresh);
  b.Method("SendComment", &ForumHero::SendComment);
  b.Method("OnClickForumGrade", &ForumHero::OnClickForumGrade);
  b.Method("OnChangeSortValue", &ForumHero::OnChangeSortValue);
  b.Method("SetListen", &ForumHero::SetListen);
}

// A page keeps one view: a later call returns the one already under it, and only a new one is
// built.
ForumHero& ForumHero::On(GameObject& page) {
  if (auto* f = page.GetComponentInChildren<ForumHero>(true)) return *f;
  GameObject* o = GameObject::Create("Forum", &page);
  auto* f = o->AddComponent<ForumHero>();
  f->Build(-80.0f, kListHeight);
  return *f;
}

void ForumHero::Awake() {
  engine::StoredSettings& s = engine::StoredSettings::Current();
  // Written only when no choice is stored, so an earlier sort order is kept.
  if (!s.HasKey(kSortKey)) s.SetString(kSortKey, "0");
  engine::Ref<ForumHero> me(this);
  m_objPrefabForumItem = [me](GameObject& parent) { return ForumItem::Make(parent, me.Get()); };
}

void ForumHero::Build(float listY, float listHeight) {
  if (m_bBuilt) return;
  m_bBuilt = true;
  GameObject* self = &gameObject();
  engine::Ref<ForumHero> me(this);
  // Wraps a method as a click callback that goes through the Ref first, so a click after the view
  // is gone does nothing.
  const auto call = [me](void (ForumHero::*fn)()) {
    return [me, fn] {
      if (ForumHero* f = me.Get()) (f->*fn)();
    };
  };
  // The header row: the grade and its button (hero forums), the sort choices.
  const float headerY = listY + listHeight / 2 + 32.0f;
  if (IsHeroForum()) {
    layerui::MakeButton("GradeButton", self, {-230, headerY, 0}, 170, 50, Localization::Get("FORUM_GRADE_BUTTON"),
                        call(&ForumHero::OnClickForumGrade), nullptr, 24);
    i_labelGPA = layerui::MakeLabel("GPA", self, {-100, headerY, 0}, 80, 40, 28, 24);
  }
  const char* sortKeys[kSortCount] = {"FORUM_SORT_NEW", "FORUM_SORT_BEST"};
  for (int i = 0; i < kSortCount; ++i) {
    // With the 20 added below, the buttons are centred at x = 90 and 230; at 130 wide that leaves
    // a gap of 10.
    const float x = 70.0f + 140.0f * static_cast<float>(i);
    engine::ui::Button* b = layerui::MakeButton(("Sort" + std::to_string(i)).c_str(), self, {x + 20, headerY, 0}, 130,
                                                50, "",
                                                [me, i] {
                                                  if (ForumHero* f = me.Get()) f->OnChangeSortValue(std::to_string(i));
                                                },
                                                nullptr, 24);
    GameObject* bo = &b->gameObject();
    layerui::MakeLabel("Caption", bo, {12, 0, 0}, 96, 40, 20, 26)->SetText(Localization::Get(sortKeys[i]));
    i_spriteRadioButtons.push_back(layerui::MakeSprite("Radio", bo, {-50, 0, 0}, 22, 22, "00_select_point_off",
                                                       Color::White(), 26));
  }
  // The list with its scroll window, and the empty mark over it.
  const float rowHeight = static_cast<float>(ForumItem::kHeight) + 8.0f;
  // The grid starts half a row below the window's upper edge, so the first row's top meets that
  // edge: a window 600 high with rows of 100 puts the first centre at 250.
  const UIReuseableGrid::ScrollLayout layout{{0, listY, 0},
                                             kListWidth,
                                             listHeight,
                                             22,
                                             {0, listHeight / 2 - rowHeight / 2, 0},
                                             1,
                                             static_cast<float>(ForumItem::kWidth),
                                             rowHeight};
  i_objForumGrid = UIReuseableGrid::MakeInScrollView(*self, "ForumScroll", "ForumGrid", layout, &i_scrollView);
  if (i_scrollView)
    i_scrollView->onScrollChanged.push_back([me](float position) {
      if (ForumHero* f = me.Get()) f->OnScrollChange(position);
    });
  i_objEmpty = GameObject::Create("Empty", self);
  i_objEmpty->transform().SetLocalPosition({0, listY, 0});
  layerui::MakeLabel("EmptyLabel", i_objEmpty, {0, 0, 0}, 560, 60, 24, 24)->SetText(Localization::Get("FORUM_EMPTY"));
  i_objEmpty->SetActive(false);
  ChangeRadioButton(CUtils::ParseInt(StoredSort()));
}

std::string ForumHero::StoredSort() const { return engine::StoredSettings::Current().GetString(kSortKey, "0"); }

void ForumHero::OnEnable() {
  // An enable can come before Build, when there are no widgets to reset.
  if (!m_bBuilt) return;
  if (i_objEmpty) i_objEmpty->SetActive(false);
  ChangeRadioButton(CUtils::ParseInt(StoredSort()));
  m_bIsAskList = false;
  // The rows and the grid are emptied together, so no comment of the last forum shows while the
  // next first page is on its way.
  m_commentList.clear();
  if (i_objForumGrid) i_objForumGrid->SetDataList(m_objPrefabForumItem, {}, "SetInfo", false);
  if (IsHeroForum() && i_labelGPA) i_labelGPA->SetText("");
}

void ForumHero::OnDisable() {
  if (m_bBuilt) SendComment();
}

// A null host keeps the receiver set earlier; a change of sort order relies on this to reload the
// same forum for the same host.
void ForumHero::SetForum(int forumId, GameObject* host) {
  m_nHeroId = forumId;
  if (host) m_objReceiver = engine::Ref<GameObject>(host);
  if (i_scrollView) i_scrollView->ResetPosition();
  CWWWConnect::Instance().Connect(net::forum::ListText(forumId, 0, StoredSort()), &gameObject(), "ResetAndSetForumInfo",
                                  "");
}

// Asks for the page that starts after the m_nCurComment comments already received, in the stored
// sort order.
void ForumHero::AskForum() {
  CWWWConnect::Instance().Connect(net::forum::ListText(m_nHeroId, m_nCurComment, StoredSort()), &gameObject(),
                                  "AddSetForumInfo", "");
}

void ForumHero::Write(int forumId) {
  // Kept as the view's own write: it sends no message and nothing answers "ShowForum" here.
  CWWWConnect::Instance().Connect(net::forum::WriteBareText(forumId, StoredSort()), &gameObject(), "ShowForum", "");
}

void ForumHero::SendComment() {
  // Until a first page has been read there is nothing the player could have marked, and with all
  // three lists empty there is nothing to send.
  if (!m_bListed) return;
  if (m_likeList.empty() && m_dislikeList.empty() && m_reportList.empty()) return;
  // The lists stay as they are: only the next first page replaces them.
  CWWWConnect::Instance().Connect(net::forum::RecommendText(m_nHeroId, m_likeList, m_dislikeList, m_reportList),
                                  &gameObject(), "ShowForum", "");
}

// Records a tap on the like mark as a difference from what the server last reported. A comment the
// server has as liked goes in or out of the dislike list, any other in or out of the like list, so
// a second tap cancels the first. Returns true when the tap took the like away and false when it
// set it: for a comment not liked before, the first tap gives false, the second true.
bool ForumHero::LikeComment(int boardNo) {
  if (Has(m_baseLikeList, boardNo)) {
    if (Has(m_dislikeList, boardNo)) {
      Remove(m_dislikeList, boardNo);
      return false;
    }
    m_dislikeList.push_back(boardNo);
    return true;
  }
  if (Has(m_likeList, boardNo)) {
    Remove(m_likeList, boardNo);
    return true;
  }
  m_likeList.push_back(boardNo);
  return false;
}

bool ForumHero::CheckReportList(int boardNo) const { return Has(m_reportHistoryList, boardNo); }

// The report list holds what is still to be sent and is emptied by a new first page; the history
// is not emptied there, so CheckReportList still knows the comment after a reload.
void ForumHero::ReportComment(int boardNo) {
  AddOnce(m_reportList, boardNo);
  AddOnce(m_reportHistoryList, boardNo);
}

void ForumHero::OnClickForumGrade() {
  // Once the grade is accepted the popup calls AskForum, and that page's answer also carries the
  // new grade for the label.
  PopupUI::Instance().ShowForumGradePopup(m_nHeroId, m_nUserGrade, &gameObject(), "AskForum");
}

void ForumHero::OnChangeSortValue(const std::string& value) {
  engine::StoredSettings& s = engine::StoredSettings::Current();
  s.SetString(kSortKey, value);
  s.Save();
  // This also sends the pending marks, so it has to come before SetForum, whose answer clears
  // them.
  ChangeRadioButton(CUtils::ParseInt(value));
  SetForum(m_nHeroId, nullptr);
}

void ForumHero::OnScrollChange(float position) {
  // Asks only at the very end of the list, with no page already asked for and comments left on the
  // server. With 45 in total and 40 received it asks once more; at 45 it stops.
  if (position != 1.0f || m_bIsAskList || m_nCurComment >= m_nTotalComment) return;
  m_bIsAskList = true;
  AskForum();
}

// Sends the pending likes and reports before it marks the chosen button; an index outside the
// buttons leaves them all off.
void ForumHero::ChangeRadioButton(int index) {
  SendComment();
  for (std::size_t i = 0; i < i_spriteRadioButtons.size(); ++i)
    if (engine::ui::Sprite* s = i_spriteRadioButtons[i])
      s->SetSpriteName(static_cast<int>(i) == index ? "00_select_point_on" : "00_select_point_off");
}

// Gives null for an index outside the list. The pointer goes into m_commentList, so don't keep it
// across a reload or an added page.
const ForumCommentInfo* ForumHero::Row(int index) const {
  return index >= 0 && index < static_cast<int>(m_commentList.size()) ? &m_commentList[static_cast<std::size_t>(index)]
                                                                      : nullptr;
}
ForumCommentInfo* ForumHero::Row(int index) {
  return index >= 0 && index < static_cast<int>(m_commentList.size()) ? &m_commentList[static_cast<std::size_t>(index)]
                                                                      : nullptr;
}

ForumCommentInfo ForumHero::MakeRow(const net::forum::CommentRow& row, bool best) const {
  ForumCommentInfo info;
  info.nBoardNo = row.boardNo;
  info.nUserLevel = row.level;
  // The name is made inert before the author's colour goes round it.
  info.strUserName = CUtils::GetColoredName(row.name, row.color);
  info.nRecommCount = row.recommCount;
  info.nNotifyCount = row.notifyCount;
  info.strMessage = row.message;
  info.nUserId = row.userId;
  // Looked up in the server's like list, so m_baseLikeList must be filled before rows are made.
  info.bIsLike = Has(m_baseLikeList, row.boardNo);
  info.bIsBest = best;
  return info;
}

void ForumHero::SetGrade(float grade, bool dashBelowOne) {
  if (i_labelGPA) {
    // With dashBelowOne a grade of 0 shows as "-", without it as "0.00"; 4.256 shows as "4.26"
    // either way.
    i_labelGPA->SetText(dashBelowOne && grade < 1.0f ? std::string("-") : engine::ui::Format("{0:F2}", grade));
    i_labelGPA->SetColor(GradeColor(grade));
  }
  CUtils::SetGPA(m_nHeroId, grade);
  // The host card redraws its own rating (a host without the method ignores it).
  if (GameObject* host = m_objReceiver.Get()) host->SendMessage("RefreshGPA");
}

// With reset the list goes back to its start, as for a new first page; without it the scroll
// position is left alone, so added rows don't move the reader.
void ForumHero::ShowList(bool reset) {
  if (!i_objForumGrid) return;
  i_objForumGrid->SetDataList(m_objPrefabForumItem, Indices(m_commentList.size()), "SetInfo", reset);
  if (reset && i_scrollView) i_scrollView->ResetPosition();
}

void ForumHero::ResetAndSetForumInfo(const std::string& text) {
  const auto answer = net::forum::ReadList(text);
  if (!answer) {
    // The last list stays on screen.
    engine::log::Warning(kForumHeroArea, "a forum list that cannot be read: " + answer.error());
    return;
  }
  // Cleared only after the answer has been read, so a bad answer loses neither the rows nor the
  // marks waiting to be sent.
  m_commentList.clear();
  m_baseLikeList.clear();
  m_bestList.clear();
  m_likeList.clear();
  m_dislikeList.clear();
  m_reportList.clear();
  m_bListed = true;
  m_nCurComment = 0;
  if (IsHeroForum()) {
    m_nUserGrade = answer->userGrade;
    SetGrade(answer->grade, true);
  }
  m_nTotalComment = answer->total;
  if (m_nTotalComment < 1) {
    if (i_objEmpty) i_objEmpty->SetActive(true);
    ShowList(true);
    return;
  }
  if (i_objEmpty) i_objEmpty->SetActive(false);
  m_baseLikeList = answer->userLikes;
  // Pinned comments come first and their numbers are remembered, so the same comment is skipped in
  // the ordinary rows of this and later pages. Best 7 and board 9, 7, 5 give the rows 7, 9, 5.
  for (const auto& row : answer->best) {
    m_bestList.push_back(row.boardNo);
    m_commentList.push_back(MakeRow(row, true));
  }
  // Counts what the server delivered, not the rows shown: a skipped duplicate still counts, or the
  // next page would start too early.
  m_nCurComment = answer->boardCount;
  for (const auto& row : answer->board)
    if (!Has(m_bestList, row.boardNo)) m_commentList.push_back(MakeRow(row, false));
  ShowList(true);
}

void ForumHero::AddSetForumInfo(const std::string& text) {
  const auto answer = net::forum::ReadList(text);
  if (!answer) {
    engine::log::Warning(kForumHeroArea, "a forum page that cannot be read: " + answer.error());
    // An unreadable page ends in the same delayed step as a good one, and the rows and the count
    // stay as they were.
    StartRoutine(ListenLater());
    return;
  }
  if (IsHeroForum()) {
    m_nUserGrade = answer->userGrade;
    SetGrade(answer->grade, false);
  }
  // Added to rather than replaced, since the rows of earlier pages still need their likes in
  // LikeComment; a repeated number does no harm because the list is only searched.
  m_baseLikeList.insert(m_baseLikeList.end(), answer->userLikes.begin(), answer->userLikes.end());
  m_nCurComment += answer->boardCount;
  for (const auto& row : answer->board)
    if (!Has(m_bestList, row.boardNo)) m_commentList.push_back(MakeRow(row, false));
  if (i_objForumGrid)
    i_objForumGrid->SetDataList(m_objPrefabForumItem, Indices(m_commentList.size()), "SetInfo", false);
  StartRoutine(ListenLater());
}

// Waits a tenth of a second after the page's answer was handled, so SetListen does not run in the
// same step as the grid's refill.
engine::Routine ForumHero::ListenLater() {
  co_await engine::WaitSeconds(0.1f);
  SetListen();
}

}  // namespace social
