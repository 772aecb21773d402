// The forum view of a hero card (the comments of one base hero with its average grade) and,
// through ForumOption, of an option-card family on the item card. It lists the first page and
// appends later ones while the player scrolls to the end, pins the best comments, and collects
// likes, like withdrawals and reports until a flush sends them in one command.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ui/UIReuseableGrid.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "social/forum/ForumCommentInfo.h"

namespace engine::ui {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine::ui

namespace net::forum {
struct CommentRow;
}

namespace social {

class ForumHero : public engine::Component {
  ENGINE_COMPONENT(ForumHero, engine::Component)
 public:
  static constexpr const char* kSortKey = "forum_sort";
  static constexpr int kSortCount = 2;  // "0" newest first, "1" most liked first
  static constexpr float kListWidth = 640.0f;
  static constexpr float kListHeight = 340.0f;
  static void Bind(engine::ClassBinder<ForumHero>& b);

  // The view on a host page: made once, found again later. The hero forum shows the grade.
  static ForumHero& On(engine::GameObject& page);
  // Lays the view out on its page (called once, by On): the header row above a list window of
  // the given height centred at listY.
  void Build(float listY, float listHeight);

  // The forum id and host card; a null host keeps the one given before.
  void SetForum(int forumId, engine::GameObject* host);
  void Refresh() { SetForum(m_nHeroId, nullptr); }
  void AskForum();
  void SendComment();
  void Write(int forumId);
  bool LikeComment(int boardNo);
  bool CheckReportList(int boardNo) const;
  void ReportComment(int boardNo);
  void OnClickForumGrade();
  void OnChangeSortValue(const std::string& value);
  void OnScrollChange(float position);
  void SetListen() { m_bIsAskList = false; }
  void ChangeRadioButton(int index);

  void ResetAndSetForumInfo(const std::string& answer);
  void AddSetForumInfo(const std::string& answer);

  // Whether this view shows a hero's grade (false on ForumOption).
  virtual bool IsHeroForum() const { return true; }

  // Read by the rows and by tests.
  const ForumCommentInfo* Row(int index) const;
  ForumCommentInfo* Row(int index);
  const std::vector<ForumCommentInfo>& comments() const { return m_commentList; }
  const std::vector<int>& likeList() const { return m_likeList; }
  const std::vector<int>& dislikeList() const { return m_dislikeList; }
  const std::vector<int>& reportList() const { return m_reportList; }
  int forumId() const { return m_nHeroId; }
  int userGrade() const { return m_nUserGrade; }
  int totalComment() const { return m_nTotalComment; }
  int curComment() const { return m_nCurComment; }
  bool isAskList() const { return m_bIsAskList; }
  engine::ui::Label* gpaLabel() const { return i_labelGPA; }
  engine::GameObject* emptyMark() const { return i_objEmpty; }
  UIReuseableGrid* grid() const { return i_objForumGrid; }
  engine::ui::ScrollView* scrollView() const { return i_scrollView; }
  engine::GameObject* host() const { return m_objReceiver.Get(); }
  const std::vector<engine::ui::Sprite*>& radioButtons() const { return i_spriteRadioButtons; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowList(bool reset);
  void SetGrade(float grade, bool dashBelowOne);
  ForumCommentInfo MakeRow(const net::forum::CommentRow& row, bool best) const;
  std::string StoredSort() const;
  engine::Routine ListenLater();

  engine::ui::Label* i_labelGPA = nullptr;
  UIReuseableGrid* i_objForumGrid = nullptr;
  engine::ui::ScrollView* i_scrollView = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRadioButtons;
  engine::GameObject* i_objEmpty = nullptr;
  UIReuseableGrid::CellTemplate m_objPrefabForumItem;
  std::vector<ForumCommentInfo> m_commentList;
  std::vector<int> m_bestList;
  std::vector<int> m_baseLikeList;
  std::vector<int> m_likeList, m_dislikeList, m_reportList;
  bool m_bListed = false;  // a first-page answer came: the pending lists exist
  std::vector<int> m_reportHistoryList;
  int m_nHeroId = 0;
  engine::Ref<engine::GameObject> m_objReceiver;
  int m_nUserGrade = 0;
  bool m_bIsAskList = false;
  int m_nTotalComment = 0;
  int m_nCurComment = 0;
  bool m_bBuilt = false;
};

}  // namespace social
