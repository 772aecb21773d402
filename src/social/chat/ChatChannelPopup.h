// The chat overlay's channel popup: a cell for each listed channel (the current one in gold)
// and an input for any channel number; a pick changes the overlay's world channel and closes
// the popup.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"

namespace social {

class ChatUI;

class ChatChannelPopup : public engine::Component {
  ENGINE_COMPONENT(ChatChannelPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ChatChannelPopup>& b);
  static ChatChannelPopup* Make(engine::GameObject& parent, ChatUI& chat);

  void OnClickChannel(const std::string& strName);
  void ChangeManualChannel();
  void OnClickClose();

  engine::ui::TextInput* channelInput() const { return i_uiChannelInput; }
  ChatUI* chat() const { return m_chat.Get(); }

 private:
  engine::ui::TextInput* i_uiChannelInput = nullptr;
  engine::ui::Label* i_labelChannel = nullptr;
  engine::Ref<ChatUI> m_chat;
};

}  // namespace social
