// The cell of the mailbox's ordinary tab: a reward mail (icon and amount with a claim button),
// an ad mail (watch or refuse), a guild invitation or application (the sender's hero), a guild
// mail (its ribbon) or a hero mail. Its buttons hand the mail back to the panel's
// SetMessageStatus; a lotto mail opens the ticket first and locks every claim button of the
// list until the ticket is claimed or closed.
#pragma once

#include <array>
#include <string>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "social/mail/MailHeroPart.h"
#include "social/mail/MessageInfo.h"

namespace engine::ui {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace engine::ui

namespace social {

class MessageListPanel;

class MessageButton : public engine::Component {
  ENGINE_COMPONENT(MessageButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<MessageButton>& b);
  static engine::GameObject* Make(engine::GameObject& parent, MessageListPanel* panel);

  // The grid's call: the cell's place in the ordinary list.
  void SetMessageInfo(const engine::Value& place);
  void OnClickOK();
  void OnClickCancel();
  void ProcessCancel();
  void OnClickShowAd();
  void OnClickAdDeny();
  void AdDenyProcess();
  void GetRewardData();
  // The lotto ticket closed without a claim: the claim buttons of the list take taps again.
  void TicketClosed();
  void SetButtonStatus(const engine::Value& flag);

  const MessageInfo& info() const { return m_messageInfo; }
  engine::ui::Label* title() const { return i_labelTitle; }
  engine::ui::Label* amount() const { return i_labelNormalData; }
  engine::ui::Sprite* background() const { return i_spriteBG; }
  engine::ui::Sprite* icon() const { return i_spriteNormalIcon; }
  engine::ui::Button* claimButton() const { return i_buttonNormal; }
  engine::GameObject* normalPart() const { return i_objNormal; }
  engine::GameObject* adPart() const { return i_objAd; }
  engine::GameObject* requestPart() const { return i_objFriendRequest; }
  engine::GameObject* newMark() const { return i_spriteNew; }
  // The option-card view (an "O" mail): its cover, icon, stars and level.
  engine::ui::Sprite* optionCover() const { return i_spriteOptionBG; }
  engine::ui::Sprite* optionIcon() const { return i_spriteOptionIcon; }
  engine::ui::Sprite* optionStar(int i) const { return i_spriteOptionRarity[static_cast<std::size_t>(i)]; }
  engine::ui::Label* optionLevel() const { return i_labelOptionLv; }
  // The hero-piece view (a "J" mail): the piece background and the hero's icon.
  engine::ui::Sprite* pieceBackground() const { return i_spritePieceBG; }
  engine::ui::Sprite* pieceIcon() const { return i_spritePieceIcon; }
  const MailHeroPart& hero() const { return m_hero; }

 private:
  void Broadcast(bool enabled);
  // The option-card view of a card id; false (the view hidden) for a card the table lacks.
  bool DrawOptionCard(int cardId);

  engine::GameObject* i_objNormal = nullptr;
  engine::GameObject* i_objFriendRequest = nullptr;
  engine::GameObject* i_objGuild = nullptr;
  engine::GameObject* i_objFixedHero = nullptr;
  engine::GameObject* i_objAd = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelRemind = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteAdIcon = nullptr;
  engine::ui::Sprite* i_spriteNormalIcon = nullptr;
  static constexpr int kOptionStars = 6;
  engine::ui::Sprite* i_spriteOptionBG = nullptr;
  engine::ui::Sprite* i_spriteOptionIcon = nullptr;
  std::array<engine::ui::Sprite*, kOptionStars> i_spriteOptionRarity{};
  engine::ui::Grid* i_gridOptionRarity = nullptr;
  engine::ui::Label* i_labelOptionLv = nullptr;
  engine::ui::Sprite* i_spritePieceBG = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::ui::Label* i_labelNormalData = nullptr;
  engine::ui::Sprite* i_spriteGuildRibbon = nullptr;
  engine::GameObject* i_spriteNew = nullptr;
  engine::ui::Button* i_buttonNormal = nullptr;
  MailHeroPart m_hero;
  MessageInfo m_messageInfo;
  MessageListPanel* m_messageListPanel = nullptr;
};

// The head every mail cell shares: the time left as "MESSAGE_REMAIN_TIME" shows it.
std::string RemainText(int seconds);

}  // namespace social
