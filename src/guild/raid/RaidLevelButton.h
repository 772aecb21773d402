// One level of the raid log popup's level strip: the level number, drawn chosen or not; a
// level-0 cell is a locked blank. A tap on another level than the chosen one picks it.
#pragma once

#include <functional>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class RaidLevelButton : public engine::Component {
  ENGINE_COMPONENT(RaidLevelButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<RaidLevelButton>&) {}
  static RaidLevelButton* Make(engine::GameObject& parent, int level, std::function<int()> chosen,
                               std::function<void(int)> pick);

  void SetLevel(int level);
  void Refresh();
  void OnClick();
  bool selected() const { return m_bSelected; }
  int Level() const { return m_nLevel; }

 private:
  int m_nLevel = 0;
  bool m_bSelected = false;
  std::function<int()> m_chosen;    // the popup's chosen level
  std::function<void(int)> m_pick;  // the popup's level choice
  engine::ui::Sprite* i_spriteBack = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::GameObject* i_objLock = nullptr;
};

}  // namespace guild
