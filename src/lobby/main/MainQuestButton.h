// A quest tile: one quest's status (new, in progress, complete) as a background, a status text
// and a bounce, with an icon chosen by the quest's kind. A screen may place and fill one.
#pragma once

#include <string>

#include "data/player/UserInfo.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class MainQuestButton : public engine::Component {
  ENGINE_COMPONENT(MainQuestButton, engine::Component)
 public:
  // Builds a tile under parent: background (with a bounce of group 0 and a glow of group 1),
  // icon and status text.
  static MainQuestButton* Make(engine::GameObject& parent, engine::Vec3 position);
  // The icon of a quest kind; empty when the kind keeps the tile's icon.
  static std::string IconOf(QuestType kind);

  void SetQuest(const UserQuest& quest);
  const UserQuest& quest() const { return m_userQuest; }

  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Label* i_labelStatus = nullptr;

 private:
  UserQuest m_userQuest;
};
