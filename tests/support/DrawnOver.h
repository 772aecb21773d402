// What a player sees drawn over a picture: the visible widgets above it (drawn after it) that
// cover part of it. Screen tests use it to catch an opaque frame laid over the face it should
// hold, or a number printed across its icon.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace testsupport {

// One line per visible widget drawn above `widget` that overlaps it ("sprite NAME" or "label
// TEXT", with the object's name); empty when nothing covers it or when it is not visible.
inline std::vector<std::string> DrawnOver(const engine::ui::Widget& widget) {
  std::vector<std::string> out;
  const auto widgets = engine::ui::VisibleWidgets();  // topmost first
  std::size_t at = widgets.size();
  for (std::size_t i = 0; i < widgets.size(); ++i)
    if (widgets[i].widget == &widget) at = i;
  if (at == widgets.size()) return out;
  const engine::render::Rect mine = widgets[at].visible;
  for (std::size_t i = 0; i < at; ++i) {
    const engine::render::Rect both = widgets[i].visible.Intersect(mine);
    if (both.w <= 0 || both.h <= 0) continue;
    engine::ui::Widget& w = *widgets[i].widget;
    std::string what;
    if (auto* sprite = dynamic_cast<engine::ui::Sprite*>(&w)) {
      if (sprite->spriteName().empty()) continue;  // a picture not set draws nothing
      what = "sprite " + sprite->spriteName();
    } else {
      const std::string text = engine::ui::ShownText(w);
      if (text.empty()) continue;
      what = "label " + text;
    }
    out.push_back(what + " (" + w.gameObject().name() + ")");
  }
  return out;
}

}  // namespace testsupport
