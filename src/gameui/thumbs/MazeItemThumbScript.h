// One reward cell of the maze's reward view (and of any screen that shows a reward code the
// same way): the icon and the "x {0}" count of a code "C500" coins, "G10" gems, "P21_5" five
// of item 21, "JGACHA_3" / "RGACHA_3" / "EGACHA_3" normal, rare and event hero pieces. A code
// of another form leaves the cell as it was and is logged.
#pragma once

#include <optional>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace gameui {

class MazeItemThumbScript : public engine::Component {
  ENGINE_COMPONENT(MazeItemThumbScript, engine::Component)
 public:
  // What a code shows: the icon (the item's thumbnail, "item_thumbnail_21", for "P"), the count.
  struct Look {
    std::string icon;
    int itemId = 0;  // "P" codes: the item whose thumbnail is drawn
    int count = 0;
  };
  // The look of a code by the cell's rule table, or nothing for a code it does not know (or
  // whose count is no number).
  static std::optional<Look> Read(const std::string& code);

  static void Bind(engine::ClassBinder<MazeItemThumbScript>&) {}
  // A cell of `size` units square under parent, drawn at depth 66 (over a popup back below it).
  static MazeItemThumbScript* Make(engine::GameObject& parent, const std::string& name, engine::Vec3 pos, int size);

  // Fills the cell from a code; false (the cell unchanged) when the code is not one it shows.
  bool SetInfo(const std::string& strInfo);

  engine::ui::Sprite* icon() const { return i_spriteIcon; }
  engine::ui::Label* countLabel() const { return i_labelData; }

 private:
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Label* i_labelData = nullptr;
};

}  // namespace gameui
