// One comment row of a forum view: the author and level, the text, the like button with its
// count, the pinned mark, and the report or (on the player's own comment) delete button. The
// row reads its comment by index from its ForumHero and asks it to like and report.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "social/forum/ForumCommentInfo.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace social {

class ForumHero;

class ForumItem : public engine::Component {
  ENGINE_COMPONENT(ForumItem, engine::Component)
 public:
  static constexpr int kWidth = 620;
  static constexpr int kHeight = 112;
  static void Bind(engine::ClassBinder<ForumItem>& b);
  static engine::GameObject* Make(engine::GameObject& parent, ForumHero* forum);

  void SetInfo(const engine::Value& index);
  void SetBlank();
  void SetType(bool best, bool mine);
  void SetLikeButton(bool canLike);
  void Refresh();
  void OnClickLike();
  void OnClickReport();
  void Report();
  void OnClickDelete();
  void Delete();
  void DeleteSuccess(const std::string& answer);

  int boardNo() const { return m_nBoradNo; }
  const ForumCommentInfo& info() const { return m_forumCommentInfo; }
  engine::ui::Label* userInfoLabel() const { return i_labelUserInfo; }
  engine::ui::Label* commentLabel() const { return i_labelComment; }
  engine::ui::Label* likeCountLabel() const { return i_labelLikeCnt; }
  engine::ui::Sprite* likeButton() const { return i_buttonLike; }
  engine::GameObject* bestMark() const { return i_objBest; }
  engine::GameObject* reportButton() const { return i_objReport; }
  engine::GameObject* deleteButton() const { return i_objDelete; }

 protected:
  void Awake() override;

 private:
  void Draw();
  ForumCommentInfo* Record();
  bool Mine() const;

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Label* i_labelUserInfo = nullptr;
  engine::ui::Label* i_labelComment = nullptr;
  engine::ui::Sprite* i_buttonLike = nullptr;
  engine::ui::Label* i_labelLikeCnt = nullptr;
  engine::GameObject* i_objBest = nullptr;
  engine::GameObject* i_objReport = nullptr;
  engine::GameObject* i_objDelete = nullptr;
  ForumCommentInfo m_forumCommentInfo;
  engine::Ref<ForumHero> m_forumHero;
  int m_nIndex = -1;   // the row's place in the forum's list
  int m_nBoradNo = 0;  // the comment's board number
};

}  // namespace social
