// One listed channel in the chat's channel popup: its object is named by the channel number;
// it shows gold for the channel in use each time the popup opens, and a tap picks it.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Sprite.h"

namespace social {

class ChatChannelPopup;

class ChatChannelButton : public engine::Component {
  ENGINE_COMPONENT(ChatChannelButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ChatChannelButton>&) {}
  void OnClick();

  engine::Ref<ChatChannelPopup> i_objPopup;
  engine::ui::Sprite* sprite = nullptr;

 protected:
  void OnEnable() override;
};

}  // namespace social
