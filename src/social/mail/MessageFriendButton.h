// The cell of the mailbox's friend tab: a friend request (accept, refuse after a question) or a
// friend message (reply after the server's check, delete after a question), with the sender's
// hero.
#pragma once

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "social/mail/MailHeroPart.h"
#include "social/mail/MessageInfo.h"

namespace engine::ui {
class Label;
}

namespace social {

class MessageListPanel;

class MessageFriendButton : public engine::Component {
  ENGINE_COMPONENT(MessageFriendButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<MessageFriendButton>& b);
  static engine::GameObject* Make(engine::GameObject& parent, MessageListPanel* panel);

  void SetMessageInfo(const engine::Value& place);
  void OnClickOK();
  void OnClickCancel();
  void ProcessCancel();
  void OnClickReply();
  void SuccessMessageCheck(const std::string& answer);
  void FailMessageCheck(const std::string& answer);

  const MessageInfo& info() const { return m_messageInfo; }
  engine::ui::Label* title() const { return i_labelTitle; }
  engine::ui::Label* senderLabel() const { return i_labelNormalData; }
  engine::GameObject* requestPart() const { return i_objFriendRequest; }
  engine::GameObject* messagePart() const { return i_objFriendMessage; }

 private:
  engine::GameObject* i_objFriendRequest = nullptr;
  engine::GameObject* i_objFriendMessage = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelRemind = nullptr;
  engine::ui::Label* i_labelNormalData = nullptr;  // the sender's name
  engine::GameObject* i_spriteNew = nullptr;
  MailHeroPart m_hero;
  MessageInfo m_messageInfo;
  MessageListPanel* m_messageListPanel = nullptr;
};

}  // namespace social
