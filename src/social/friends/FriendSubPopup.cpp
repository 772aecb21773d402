/*
 * Keeps one small popup that is moved from row to row instead of being built for each friend.
 * ShowSubPopup stores the friend and places the body; a delete click then goes through the common
 * popup's question, which answers by calling DeleteFriend by name. The stored friend carries the
 * choice across that wait, and SetFriendPanel must have been called for the deletion to reach the
 * list.
 */
#include "social/friends/FriendSubPopup.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "social/friends/FriendListPanel.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace social {
namespace {
constexpr int kDeleteStatus = 3;
}

void FriendSubPopup::Bind(engine::ClassBinder<FriendSubPopup>& b) {
  b.Method("OnClickDelete", &FriendSubPopup::OnClickDelete);
  b.Method("DeleteFriend", &FriendSubPopup::DeleteFriend);
  b.Method("OnClickClose", &FriendSubPopup::OnClickClose);
}

FriendSubPopup* FriendSubPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("FriendSubPopup", &parent);
  // Its own panel above the lists' clipping panels, so it draws and takes touches over the rows.
  o->AddComponent<engine::ui::Panel>()->SetDepth(40);
  return o->AddComponent<FriendSubPopup>();
}

void FriendSubPopup::Awake() {
  // Above the rows' hero portraits.
  engine::ui::Sprite* shade = layerui::MakeSprite("Blocker", &gameObject(), {0, 0, 0}, 2560, 2560, "popup_shade",
                                                  Color{0, 0, 0, 0.3f}, 80);
  // The shade is larger than the body and touchable, so a touch beside the body lands on it
  // instead of on a row.
  shade->SetTouchable(true);
  i_objBody = &layerui::MakeSprite("Body", &gameObject(), {0, 0, 0}, 300, 150, "popup_frame",
                                   Color::FromBytes(0x2b, 0x2f, 0x45), 81)
                   ->gameObject();
  i_labelName = layerui::MakeLabel("Name", i_objBody, {0, 40, 0}, 280, 36, 22, 82);
  i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_objDelete = &layerui::MakeButton(
                     "Delete", i_objBody, {-60, -30, 0}, 150, 56, Localization::Get("FRIEND_DELETE"),
                     [this] { OnClickDelete(); }, nullptr, 83)
                     ->gameObject();
  layerui::MakeButton(
      "Close", i_objBody, {90, -30, 0}, 90, 56, Localization::Get("BASIC_CLOSE"), [this] { OnClickClose(); }, nullptr,
      83);
}

void FriendSubPopup::ShowSubPopup(const FriendInfo& info, engine::Vec3 worldPosition) {
  gameObject().SetActive(true);
  m_friendInfo = info;
  i_objBody->transform().SetPosition(worldPosition);
  // The local position is read back after the world position is set, so the clamp works in the
  // popup's own space. A row at local (350, -40) puts the body at (200, 60).
  const engine::Vec3 local = i_objBody->transform().localPosition();
  i_objBody->transform().SetLocalPosition({std::clamp(local.x, -200.0f, 200.0f), local.y + 100.0f, 0});
  i_labelName->SetText(info.strFriendName);
}

void FriendSubPopup::OnClickDelete() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The method name is passed as text and must match the name given in Bind. The popup stays open
  // behind the question.
  PopupUI::Instance().Show("", Localization::Get("FRIEND_DELETE_CONFIRM"), 2, &gameObject(), "DeleteFriend");
}

void FriendSubPopup::DeleteFriend() {
  // Hides first, then asks the list for the change. Without a panel the popup just closes and the
  // friend is kept.
  gameObject().SetActive(false);
  if (m_friendListPanel) m_friendListPanel->SetFriendStatus(m_friendInfo, kDeleteStatus);
}

void FriendSubPopup::OnClickClose() { gameObject().SetActive(false); }

}  // namespace social
