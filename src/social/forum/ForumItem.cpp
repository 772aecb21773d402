/*
 * Fills one comment row and turns its taps into likes, reports and deletions. SetInfo takes an
 * index, copies that comment out of the ForumHero's list and draws the row from the copy. A like
 * is written to the list's record first and then copied back into the row. Reports and deletions
 * go through a question popup that calls back by method name, and the answer to a deletion makes
 * the forum load its list again.
 */
#include "social/forum/ForumItem.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/commands/ForumCommands.h"
#include "social/forum/ForumHero.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace social {

// "Report", "Delete" and "DeleteSuccess" are handed as strings to the popup and the connection
// further down, so renaming one here means changing that string too.
void ForumItem::Bind(engine::ClassBinder<ForumItem>& b) {
  b.Method("SetInfo", &ForumItem::SetInfo);
  b.Method("SetBlank", &ForumItem::SetBlank);
  b.Method("OnClickLike", &ForumItem::OnClickLike);
  b.Method("OnClickReport", &ForumItem::OnClickReport);
  b.Method("Report", &ForumItem::Report);
  b.Method("OnClickDelete", &ForumItem::OnClickDelete);
  b.Method("Delete", &ForumItem::Delete);
  b.Method("DeleteSuccess", &ForumItem::DeleteSuccess);
}

// The forum is held through a Ref and tested before each use, so a row whose forum is gone has no
// record and draws blank.
GameObject* ForumItem::Make(GameObject& parent, ForumHero* forum) {
  GameObject* o = GameObject::Create("LobbyForumItemPrefab", &parent);
  auto* row = o->AddComponent<ForumItem>();
  row->m_forumHero = engine::Ref<ForumHero>(forum);
  return o;
}

void ForumItem::Awake() {
  GameObject* self = &gameObject();
  engine::Ref<ForumItem> me(this);
  // Wraps a member function in a callback that holds a Ref to the row, so a tap arriving after the
  // row is destroyed does nothing.
  const auto call = [me](void (ForumItem::*fn)()) {
    return [me, fn] {
      if (ForumItem* r = me.Get()) (r->*fn)();
    };
  };
  i_objBody = GameObject::Create("Body", self);
  layerui::MakeSprite("BG", i_objBody, {0, 0, 0}, kWidth, kHeight, "forum_item_bg", Color::FromBytes(0x2e, 0x36, 0x4c),
                      30);
  i_objBest = &layerui::MakeSprite("Best", i_objBody, {-272, 30, 0}, 64, 30, "forum_best",
                                   Color::FromBytes(0xd8, 0x9a, 0x2a), 32)
                   ->gameObject();
  layerui::MakeLabel("BestLabel", i_objBest, {0, 0, 0}, 60, 26, 18, 33)->SetText(Localization::Get("FORUM_BEST"));
  i_labelUserInfo = layerui::MakeLabel("UserInfo", i_objBody, {-70, 30, 0}, 330, 30, 20, 32);
  i_labelUserInfo->SetAlignment(engine::ui::TextAlign::Left);
  i_labelComment = layerui::MakeLabel("Comment", i_objBody, {-60, -16, 0}, 460, 60, 20, 32);
  i_labelComment->SetAlignment(engine::ui::TextAlign::Left);
  i_labelComment->SetMaxLineCount(2);
  i_labelComment->SetOverflow(engine::ui::Overflow::ShrinkContent);
  engine::ui::Button* like = layerui::MakeButton("Like", i_objBody, {240, 22, 0}, 110, 44, "",
                                                 call(&ForumItem::OnClickLike), nullptr, 32);
  i_buttonLike = like->gameObject().GetComponent<engine::ui::Sprite>();
  i_labelLikeCnt = layerui::MakeLabel("LikeCount", &like->gameObject(), {0, 0, 0}, 100, 36, 20, 34);
  i_objReport = &layerui::MakeButton("Report", i_objBody, {240, -30, 0}, 110, 40, Localization::Get("FORUM_REPORT"),
                                     call(&ForumItem::OnClickReport), nullptr, 32)
                     ->gameObject();
  // Delete sits on the same spot as Report, so SetType must leave just one of the two switched on.
  i_objDelete = &layerui::MakeButton("Delete", i_objBody, {240, -30, 0}, 110, 40, Localization::Get("FORUM_DELETE"),
                                     call(&ForumItem::OnClickDelete), nullptr, 32)
                     ->gameObject();
  i_objDelete->SetActive(false);
}

// Looks the record up anew each time. The pointer leads into the forum's list, which grows and is
// replaced as pages arrive, so it must not be kept beyond the current call.
ForumCommentInfo* ForumItem::Record() {
  ForumHero* f = m_forumHero.Get();
  return f ? f->Row(m_nIndex) : nullptr;
}

bool ForumItem::Mine() const { return m_forumCommentInfo.nUserId == CUserData::Instance().userInfoData.nUserId; }

void ForumItem::SetInfo(const engine::Value& index) {
  m_nIndex = static_cast<int>(index.AsInt(-1));
  const ForumCommentInfo* info = Record();
  // Without a record the row is hidden, so a reused row doesn't go on showing its former comment.
  if (!info) return SetBlank();
  m_forumCommentInfo = *info;
  // The board number remembers which comment was drawn, since the same index can later stand for
  // another one.
  m_nBoradNo = info->nBoardNo;
  i_objBody->SetActive(true);
  Draw();
  SetType(info->bIsBest, Mine());
}

// Hides only the body and leaves the row object itself active, so a later SetInfo can fill it
// again.
void ForumItem::SetBlank() { i_objBody->SetActive(false); }

void ForumItem::Draw() {
  const ForumCommentInfo& c = m_forumCommentInfo;
  i_labelUserInfo->SetText(engine::ui::Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), c.nUserLevel,
                                              c.strUserName));
  // A player's text shows exactly as typed: its colour marks are not read.
  i_labelComment->SetPlayerText(c.strMessage);
  i_labelLikeCnt->SetText(std::to_string(c.nRecommCount));
  // A comment the player already likes has bIsLike set and so gets the gray sprite.
  SetLikeButton(!c.bIsLike);
}

// Starts from the plain look because a row is reused for different comments, then applies the two
// flags independently. The player's own pinned comment, for example, ends with full alpha, the
// delete button and the best mark.
void ForumItem::SetType(bool best, bool mine) {
  i_labelComment->SetAlpha(0.7f);
  i_objDelete->SetActive(false);
  i_objReport->SetActive(true);
  i_objBest->SetActive(false);
  if (mine) {
    i_labelComment->SetAlpha(1.0f);
    i_objDelete->SetActive(true);
    i_objReport->SetActive(false);
  }
  if (best) {
    i_labelComment->SetAlpha(1.0f);
    i_objBest->SetActive(true);
  }
}

// Changes the sprite only. The gray button still takes taps, which is how a like is withdrawn.
void ForumItem::SetLikeButton(bool canLike) {
  i_buttonLike->SetSpriteName(canLike ? "00_button_gold_blue_s" : "00_button_gold_gray_s");
}

// Redraws from the row's copy and doesn't read the list again, so the caller must update
// m_forumCommentInfo first, as OnClickLike does.
void ForumItem::Refresh() {
  Draw();
  i_objDelete->SetActive(Mine());
}

void ForumItem::OnClickLike() {
  ForumHero* forum = m_forumHero.Get();
  ForumCommentInfo* record = Record();
  // If the list changed after the row was drawn, its index may now hold a different comment.
  // Comparing board numbers keeps the like from landing on that one.
  if (!forum || !record || record->nBoardNo != m_nBoradNo) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // LikeComment returns true when the tap withdrew a like. A count of 5 then becomes 4 and bIsLike
  // turns false; otherwise it becomes 6 and bIsLike turns true. Writing this to the list's record
  // keeps it when the row is refilled.
  const bool unliked = forum->LikeComment(m_nBoradNo);
  record->nRecommCount += unliked ? -1 : 1;
  record->bIsLike = !unliked;
  m_forumCommentInfo = *record;
  Refresh();
}

void ForumItem::OnClickReport() {
  ForumHero* forum = m_forumHero.Get();
  if (!forum) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A comment that was already reported gets a toast and no question.
  if (forum->CheckReportList(m_nBoradNo)) {
    ToastUI::Instance().Show(Localization::Get("FORUM_REPORT_ALREADY"));
    return;
  }
  PopupUI::Instance().Show(Localization::Get("FORUM_REPORT_TITLE"), Localization::Get("FORUM_REPORT_DESC"), 2,
                           &gameObject(), "Report", "", {});
}

// Runs when the popup calls it by name. The forum only collects the report for its next flush, so
// the toast doesn't wait for a server answer.
void ForumItem::Report() {
  if (ForumHero* forum = m_forumHero.Get()) forum->ReportComment(m_nBoradNo);
  ToastUI::Instance().Show(Localization::Get("FORUM_REPORT_SUCCESS"));
}

void ForumItem::OnClickDelete() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().Show(Localization::Get("FORUM_DELETE_TITLE"), Localization::Get("FORUM_DELETE_DESC"), 2,
                           &gameObject(), "Delete", "", {});
}

// Unlike likes and reports, a deletion is sent at once and doesn't wait for the forum's flush.
void ForumItem::Delete() {
  CWWWConnect::Instance().Connect(net::forum::DeleteText(m_nBoradNo), &gameObject(), "DeleteSuccess", "");
}

void ForumItem::DeleteSuccess(const std::string&) {
  ToastUI::Instance().Show(Localization::Get("FORUM_DELETE_SUCCESS"));
  // The row doesn't remove itself. Refresh sets the same forum id again with a null host, which
  // keeps the host card.
  if (ForumHero* forum = m_forumHero.Get()) forum->Refresh();
}

}  // namespace social
