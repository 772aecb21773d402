// What a player sees just before a number on the screen: the nearest visible label or sprite
// on the same line to the left of the label that shows the number. Screen tests use it to
// check that a number comes with its word or its icon.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Finder.h"
#include "engine/ui/Sprite.h"

namespace testsupport {

// "sprite NAME" or "label TEXT" for the neighbour before the topmost visible label showing
// exactly `number`; "(no label shows NUMBER)" or "(nothing before NUMBER)" otherwise.
inline std::string ShownBefore(std::string_view number) {
  const auto widgets = engine::ui::VisibleWidgets();
  std::optional<engine::ui::Sighting> target;
  for (const auto& s : widgets)
    if (engine::ui::ShownText(*s.widget) == number) {
      target = s;
      break;
    }
  if (!target) return "(no label shows " + std::string(number) + ")";
  const float centre = target->centre().x;
  std::string best = "(nothing before " + std::string(number) + ")";
  float bestX = -1e9f;
  for (const auto& s : widgets) {
    if (s.widget == target->widget) continue;
    const engine::Vec2 c = s.centre();
    // On the line: its middle within the number's box; before it: wholly left of its middle.
    if (c.y < target->visible.y || c.y > target->visible.y + target->visible.h) continue;
    if (s.visible.right() > centre || c.x <= bestX) continue;
    std::string what;
    if (auto* sprite = dynamic_cast<engine::ui::Sprite*>(s.widget)) {
      if (sprite->spriteName().empty()) continue;  // a plain backing, not an icon
      what = "sprite " + sprite->spriteName();
    } else {
      const std::string text = engine::ui::ShownText(*s.widget);
      if (text.empty()) continue;
      what = "label " + text;
    }
    best = what;
    bestX = c.x;
  }
  return best;
}

}  // namespace testsupport
