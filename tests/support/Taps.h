// Where a finger taps what a test means, and whether the touch lands there: the tap helpers of
// HeadlessClient and the HUD scene press at the middle of the picture a player sees (the drawn
// widget of what is asked for) and first check that the topmost touchable widget under that
// point is the one meant, so a button moved under another, a touch area shifted off its
// picture or a button covered by something that takes touches fails the test that taps it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"
#include "engine/ui/Widget.h"

namespace engine::input {
class InputDriver;
}

namespace testsupport {

struct TapPlace {
  engine::Vec2 point;                         // the middle of the visible part of the picture
  engine::ui::Widget* picture = nullptr;      // the drawn widget a player sees
  engine::ui::Widget* under = nullptr;        // the topmost touchable widget at the point (null: none)
  const engine::GameObject* meant = nullptr;  // the object whose touch area the tap is for
  bool onMeant = false;                       // whether `under` is that touch area
  // One line naming what is tapped, where, and what takes the touch there.
  std::string Describe() const;
};

// The place of what engine::ui::FindOnScreen finds by name, by text or by object; nothing when
// it is not on the screen. The meant touch area is the object's own touchable widget; when it
// has none, one of the objects under it; when they have none either (a label on its button, a
// title over a door, a text over a screen that takes a tap anywhere), one of the nearest object
// above that has any, itself or under it.
std::optional<TapPlace> PlaceOfTap(std::string_view what);
std::optional<TapPlace> PlaceOfTap(const engine::GameObject& object);

// Queues a press and release at the place when the meant touch area takes it; a place where
// something else takes the touch (or nothing does) is a test failure and taps nothing. False
// when nothing was tapped.
bool TapAt(engine::input::InputDriver& driver, const std::optional<TapPlace>& place);

// Presses where a player sees `what` although something else takes touches there (a test that
// shows what covers it swallows the tap): false when it is not on the screen or when the touch
// would reach it after all.
bool TapCovered(engine::input::InputDriver& driver, std::string_view what);
bool TapCovered(engine::input::InputDriver& driver, const engine::GameObject& object);

}  // namespace testsupport
