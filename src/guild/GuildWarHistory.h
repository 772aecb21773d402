// The guild-war history popup of a guild, opened by the guild menu's record button. Until the
// guild-war screens fill it with its rows, it shows the popup with the number of wars the
// history answer lists (or that none are kept) and a close button.
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
}

namespace guild {

class GuildWarHistory : public engine::Component {
  ENGINE_COMPONENT(GuildWarHistory, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildWarHistory>&) {}
  // Makes the popup under parent, hidden.
  static GuildWarHistory* Make(engine::GameObject& parent);

  // The history answer: shows the popup.
  void SetInfo(const std::string& answer);
  void OnClickClose();

 private:
  engine::ui::Label* i_labelText = nullptr;
};

}  // namespace guild
