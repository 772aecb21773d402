// One column of the defence war's power-up popup: the kind's icon and level, and its one or two
// stat lines for a level (attack; defence and HP; the tower skill; an element power) with "+"
// the gain over the level before. The popup shows the level before and the new level side by
// side.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace modes {

class AwarPowerupItem : public engine::Component {
  ENGINE_COMPONENT(AwarPowerupItem, engine::Component)
 public:
  static AwarPowerupItem* Make(engine::GameObject& parent, const char* name, engine::Vec3 pos);

  // The lines of a kind (2-9) at a level, as this column draws them.
  struct Lines {
    std::string title1, value1, plus1;
    bool line2 = false;
    std::string title2, value2, plus2;
  };
  static Lines Compute(int kind, int level);
  void SetPowerupInfo(int kind, int level);

  const Lines& lines() const { return m_lines; }
  bool plusShown(int line) const;  // the line's gain label

 private:
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::ui::Label* i_labelTitle[2] = {nullptr, nullptr};
  engine::ui::Label* i_labelValue[2] = {nullptr, nullptr};
  engine::ui::Label* i_labelPlus[2] = {nullptr, nullptr};
  engine::GameObject* i_objLine2 = nullptr;
  Lines m_lines;
};

}  // namespace modes
