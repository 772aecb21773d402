/*
 * Builds one row of the mailbox's friend tab and refills it whenever the grid hands it another
 * place in the list. The row keeps its own copy of the mail it shows, and the buttons act on that
 * copy. Accepting goes straight back to the panel as a status, while refusing and deleting share
 * one path that puts a question in between. A reply first asks the server and opens the message
 * popup when the success handler is called.
 */
#include "social/mail/MessageFriendButton.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "net/CWWWConnect.h"
#include "net/commands/TeamCommands.h"
#include "social/mail/MailRules.h"
#include "social/mail/MessageButton.h"
#include "social/mail/MessageListPanel.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace social {

// The strings are the names other code calls by: the panel's FillGrid passes "SetMessageInfo",
// OnClickCancel passes "ProcessCancel", and OnClickReply passes the two check handlers. Renaming a
// method means changing the string here and at the place that passes it.
void MessageFriendButton::Bind(engine::ClassBinder<MessageFriendButton>& b) {
  b.Method("SetMessageInfo", &MessageFriendButton::SetMessageInfo);
  b.Method("OnClickOK", &MessageFriendButton::OnClickOK);
  b.Method("OnClickCancel", &MessageFriendButton::OnClickCancel);
  b.Method("ProcessCancel", &MessageFriendButton::ProcessCancel);
  b.Method("OnClickReply", &MessageFriendButton::OnClickReply);
  b.Method("SuccessMessageCheck", &MessageFriendButton::SuccessMessageCheck);
  b.Method("FailMessageCheck", &MessageFriendButton::FailMessageCheck);
}

GameObject* MessageFriendButton::Make(GameObject& parent, MessageListPanel* panel) {
  GameObject* o = GameObject::Create("MessageFriendButton", &parent);
  auto* c = o->AddComponent<MessageFriendButton>();
  c->m_messageListPanel = panel;
  // The cell takes the touches on it, so a drag over its text scrolls the list.
  layerui::MakeSprite("BG", o, {0, 0, 0}, 660, 130, "00_list_bg", Color::FromBytes(0x34, 0x3e, 0x56), 30)
      ->SetTouchable(true);
  c->i_labelTitle = layerui::MakeLabel("Title", o, {10, 36, 0}, 440, 30, 20, 33);
  c->i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  c->i_labelNormalData = layerui::MakeLabel("Name", o, {-60, 0, 0}, 300, 26, 18, 33, Color::FromBytes(240, 210, 120));
  c->i_labelRemind = layerui::MakeLabel("Remind", o, {-60, -44, 0}, 300, 24, 16, 33, Color::FromBytes(190, 190, 200));
  c->i_spriteNew = &layerui::MakeSprite("New", o, {-310, 50, 0}, 28, 28, "00_new_icon", Color::FromBytes(230, 60, 60),
                                        35)
                        ->gameObject();
  // The request and the message buttons sit at the same two positions, x 150 and x 270, so
  // SetMessageInfo has to keep one of the two groups switched off.
  c->i_objFriendRequest = GameObject::Create("Request", o);
  layerui::MakeButton(
      "AcceptButton", c->i_objFriendRequest, {150, -10, 0}, 120, 60, Localization::Get("MESSAGE_BUTTON_ACCEPT"),
      [c] { c->OnClickOK(); }, nullptr, 34);
  layerui::MakeButton(
      "RefuseButton", c->i_objFriendRequest, {270, -10, 0}, 100, 60, Localization::Get("MESSAGE_BUTTON_REFUSE"),
      [c] { c->OnClickCancel(); }, nullptr, 34);
  c->i_objFriendMessage = GameObject::Create("Message", o);
  layerui::MakeButton(
      "ReplyButton", c->i_objFriendMessage, {150, -10, 0}, 120, 60, Localization::Get("MESSAGE_BUTTON_REPLY"),
      [c] { c->OnClickReply(); }, nullptr, 34);
  layerui::MakeButton(
      "DeleteButton", c->i_objFriendMessage, {270, -10, 0}, 100, 60, Localization::Get("MESSAGE_BUTTON_DELETE"),
      [c] { c->OnClickCancel(); }, nullptr, 34);
  c->m_hero = MailHeroPart::Make(*o, -260);
  return o;
}

void MessageFriendButton::SetMessageInfo(const engine::Value& place) {
  // The place is an index into the friend list as it stands now. The fallback of -1 and an index
  // past the end both make MailAt return null, and the cell then keeps what it showed before.
  const MessageInfo* m = m_messageListPanel
                             ? m_messageListPanel->MailAt(MessageMode::Friend, static_cast<int>(place.AsInt(-1)))
                             : nullptr;
  if (!m) return;
  // Copied because the panel replaces its lists with each good answer, and a kept pointer would
  // dangle by the time a button is tapped.
  m_messageInfo = *m;
  // Named by its mail, so a play or a test finds the cell of a mail.
  gameObject().SetName("Mail" + std::to_string(m->nMessageId));
  std::string title = m->strTitle;
  // A friend message is typed text and may hold line breaks, but the title has one line's height,
  // so breaks become spaces. A "\r\n" pair gives one space, as its "\r" is skipped: "Hi\r\nyou"
  // becomes "Hi you", while "a\n\nb" keeps two spaces.
  if (m->strMessageMode == "FMSG") {
    std::string flat;
    for (std::size_t i = 0; i < title.size(); ++i) {
      if (title[i] == '\r' && i + 1 < title.size() && title[i + 1] == '\n') continue;
      flat += title[i] == '\n' || title[i] == '\r' ? ' ' : title[i];
    }
    title = flat;
  }
  i_labelTitle->SetPlayerText(title);
  // The sender's name in its colour, with what the sender typed shown as typed.
  i_labelNormalData->SetText(engine::ui::ColorMarks::EscapeName(m->strFromUserName));
  i_labelRemind->SetText(RemainText(m->nRemindTime));
  i_spriteNew->SetActive(m->nMessageStatus == 0);
  // The cell is reused for different mails, so all parts are hidden before the one that fits is
  // shown. A mail of another kind stops after this with its texts and no buttons or hero.
  i_objFriendRequest->SetActive(false);
  i_objFriendMessage->SetActive(false);
  m_hero.root->SetActive(false);
  if (m->strMessageMode != "FRIEND" && m->strMessageMode != "FMSG") return;
  (m->strMessageMode == "FRIEND" ? i_objFriendRequest : i_objFriendMessage)->SetActive(true);
  m_hero.Draw(m->strFromUserHero);
}

void MessageFriendButton::OnClickOK() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // When CheckFriendCount fails, nothing is sent and the request stays in the list.
  if (m_messageInfo.strMessageMode == "FRIEND" && !CUtils::CheckFriendCount()) return;
  if (m_messageListPanel) m_messageListPanel->SetMessageStatus(m_messageInfo, 3);
}

// Serves both Refuse and Delete. Nothing is sent from here; the popup gets "ProcessCancel" as the
// method to call back.
void MessageFriendButton::OnClickCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().Show("", Localization::Get("MESSAGE_DELETE_CONFIRM"), 2, &gameObject(), "ProcessCancel");
}

void MessageFriendButton::ProcessCancel() {
  // Status 4 is used for a refused request and for a deleted message alike; the panel tells them
  // apart by the mail's kind.
  if (m_messageListPanel) m_messageListPanel->SetMessageStatus(m_messageInfo, 4);
}

void MessageFriendButton::OnClickReply() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::team::MessageCheckText(m_messageInfo.nFromUserId), &gameObject(),
                                  "SuccessMessageCheck", "FailMessageCheck");
}

void MessageFriendButton::SuccessMessageCheck(const std::string&) {
  PopupUI::Instance().ShowFriendMessagePopup(m_messageInfo.nFromUserId);
}

void MessageFriendButton::FailMessageCheck(const std::string&) {
  ToastUI::Instance().Show(Localization::Get("SERVERERROR_SEND_MESSAGE"));
}

}  // namespace social
