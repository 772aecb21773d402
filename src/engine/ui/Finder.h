// Finds what a player sees on the screen: the widgets of the active UI cameras that are drawn
// (active, enabled, not faded out, on the screen and inside their clipping panels), topmost
// first, and a widget by its object's name or by the text a label shows. The scripted player
// and the tests tap at the point this gives, through the input system, as a finger would.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Math.h"
#include "engine/render/Canvas.h"

namespace engine {
class GameObject;
namespace input {
class InputDriver;
}
}  // namespace engine

namespace engine::ui {

class Widget;

struct Sighting {
  Widget* widget = nullptr;
  render::Rect visible;  // the part of the widget on the screen, in screen units
  Vec2 centre() const { return {visible.x + visible.w * 0.5f, visible.y + visible.h * 0.5f}; }
};

// Every widget a player can see, the topmost first (cameras by depth, then drawing order).
std::vector<Sighting> VisibleWidgets();

// The text a label shows on one line (marks dropped, line breaks as spaces, ends trimmed);
// empty for a widget that is not a label.
std::string ShownText(Widget& widget);

// The topmost visible widget whose object is named `what` or whose label shows exactly `what`;
// failing that, the topmost label whose shown text contains `what`. Names win over texts at
// the same height.
std::optional<Sighting> FindOnScreen(std::string_view what);

// The topmost visible widget of an object or of the objects under it.
std::optional<Sighting> FindOnScreen(const GameObject& object);

// Queues a press and release at the centre of what FindOnScreen finds (handled in the next
// frame's input phase); false, with nothing queued, when it is not on the screen.
bool TapOn(input::InputDriver& driver, std::string_view what);
bool TapOn(input::InputDriver& driver, const GameObject& object);

// The shown texts of every visible label, topmost first.
std::vector<std::string> VisibleTexts();

}  // namespace engine::ui
