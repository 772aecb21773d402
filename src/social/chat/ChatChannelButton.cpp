/*
 * A cell stores no channel of its own: its object's name, parsed as a number, decides its colour
 * on enabling and goes to the popup on a tap.
 */
#include "social/chat/ChatChannelButton.h"

#include "core/assets/CSoundManager.h"
#include "data/rules/CUtils.h"
#include "social/chat/ChatChannelPopup.h"
#include "social/chat/ChatUI.h"

namespace social {

void ChatChannelButton::OnEnable() {
  // Popup and sprite are assigned after the component is added, so either can still be null here.
  ChatChannelPopup* popup = i_objPopup.Get();
  ChatUI* chat = popup ? popup->chat() : nullptr;
  const bool current = chat && CUtils::ParseInt(gameObject().name()) == chat->Channel();
  if (sprite) {
    sprite->SetSpriteName(current ? "00_button_gold_brown_s" : "00_button_silver_gray_s");
    sprite->SetColor(current ? engine::Color::FromBytes(0xc8, 0x98, 0x30) : engine::Color::FromBytes(0x70, 0x74, 0x80));
  }
}

void ChatChannelButton::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (ChatChannelPopup* popup = i_objPopup.Get()) popup->OnClickChannel(gameObject().name());
}

}  // namespace social
