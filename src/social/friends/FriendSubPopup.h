// The small popup over a friend row inside the friends list: the friend's name and a delete
// button that asks first and then ends the friendship through the list.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "social/friends/FriendInfo.h"

namespace engine::ui {
class Label;
}

namespace social {

class FriendListPanel;

class FriendSubPopup : public engine::Component {
  ENGINE_COMPONENT(FriendSubPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<FriendSubPopup>& b);
  static FriendSubPopup* Make(engine::GameObject& parent);

  // Opens over a row: the body goes to the world position, then to (x within -200..200,
  // y + 100) locally.
  void ShowSubPopup(const FriendInfo& info, engine::Vec3 worldPosition);
  void SetFriendPanel(FriendListPanel* panel) { m_friendListPanel = panel; }
  void OnClickDelete();
  void DeleteFriend();
  void OnClickClose();

  const FriendInfo& friendInfo() const { return m_friendInfo; }
  engine::GameObject* body() const { return i_objBody; }

 protected:
  void Awake() override;

 private:
  engine::GameObject* i_objBody = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::GameObject* i_objDelete = nullptr;
  FriendListPanel* m_friendListPanel = nullptr;
  FriendInfo m_friendInfo;
};

}  // namespace social
