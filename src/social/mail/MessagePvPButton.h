// The cell of the mailbox's battle tab: an attack report ("BATTLE": the amount lost, revenge and
// replay) or a defence reward ("BATTLE_REWARD": its two rewards and the claim), with the
// attacker's hero. The replay is read with the one replay parser and must carry the game's
// current replay version.
#pragma once

#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "social/mail/MailHeroPart.h"
#include "social/mail/MessageInfo.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace social {

class MessageListPanel;

class MessagePvPButton : public engine::Component {
  ENGINE_COMPONENT(MessagePvPButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<MessagePvPButton>& b);
  static engine::GameObject* Make(engine::GameObject& parent, MessageListPanel* panel);

  void SetMessageInfo(const engine::Value& place);
  // The cell's mail set directly (tests and the grid's call share it).
  void Show(const MessageInfo& mail);
  void OnClickOK();
  void OnClickCancel();
  void ProcessCancel();
  void OnClickRevenge();
  void OnClickReplay();
  void OnClickHero() {}
  // The revenge check of an answer holding "battle_info" and "shield_time".
  void TryRevenge(const std::string& answer);
  void ShowReplay(const std::string& answer);

  const MessageInfo& info() const { return m_messageInfo; }
  engine::ui::Button* rewardButton() const { return i_buttonPVPRewardButton; }
  engine::ui::Label* rewardCaption() const { return i_labelPVPRewardButton; }
  engine::ui::Label* coinLabel() const { return i_labelCoinData; }
  engine::ui::Label* itemLabel() const { return i_labelItemData; }
  engine::ui::Sprite* icon() const { return i_spriteIcon; }
  engine::ui::Sprite* itemIcon() const { return i_spriteItemIcon; }
  engine::GameObject* attackPart() const { return i_objPVP; }

 private:
  engine::GameObject* i_objPVP = nullptr;
  engine::GameObject* i_objPVPWin = nullptr;
  engine::ui::Button* i_buttonPVPRewardButton = nullptr;
  engine::ui::Label* i_labelPVPRewardButton = nullptr;
  engine::GameObject* i_objItem = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelRemind = nullptr;
  engine::ui::Label* i_labelItemData = nullptr;
  engine::ui::Label* i_labelCoinData = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Sprite* i_spriteItemIcon = nullptr;  // the item reward's picture, beside its count
  engine::GameObject* i_spriteNew = nullptr;
  MailHeroPart m_hero;
  MessageInfo m_messageInfo;
  MessageListPanel* m_messageListPanel = nullptr;
};

}  // namespace social
