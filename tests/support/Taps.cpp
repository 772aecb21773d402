#include "support/Taps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Finder.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"

namespace testsupport {
namespace {

using engine::GameObject;
using engine::ui::Widget;

bool Draws(const Widget& w) {
  return dynamic_cast<const engine::ui::Sprite*>(&w) || dynamic_cast<const engine::ui::Texture*>(&w) ||
         dynamic_cast<const engine::ui::Label*>(&w) || dynamic_cast<const engine::ui::FloatingText*>(&w);
}

bool Within(const GameObject* o, const GameObject& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

bool TakesTouches(const Widget& w) { return w.touchable() && w.isActiveAndEnabled(); }

// The touchable widgets of one object itself.
std::vector<Widget*> OwnTouchAreas(const GameObject& o) {
  std::vector<Widget*> out;
  for (Widget* w : o.GetComponents<Widget>())
    if (TakesTouches(*w)) out.push_back(w);
  return out;
}

// The topmost touchable widget at a point, as the input system finds it (no touch recorded).
Widget* TouchedAt(engine::Vec2 point) {
  const std::vector<engine::ui::UICamera*> cams = engine::ui::UICamera::DrawOrder();
  for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
    if (!(*it)->TakesInput()) continue;
    if (Widget* w = (*it)->Pick(point)) return w;
  }
  return nullptr;
}

std::string PathOf(const GameObject* o) {
  if (!o) return "nothing";
  std::string path = o->name();
  int depth = 0;
  for (const GameObject* p = o->parent(); p && depth < 3; p = p->parent(), ++depth) path = p->name() + "/" + path;
  return "'" + path + "'";
}

// `target`: the object asked for (or the label whose text was asked for); `seen`: its topmost
// visible widget.
std::optional<TapPlace> Place(const GameObject& target, const engine::ui::Sighting& seen) {
  TapPlace place;
  // The touch area meant: the target's own; else those under it; else (a label, a picture on
  // a card) those of the nearest object above that has any, itself or under it.
  const bool own = !OwnTouchAreas(target).empty();
  place.meant = nullptr;
  for (const GameObject* o = &target; o && !place.meant; o = o->parent())
    for (Widget* w : o->GetComponentsInChildren<Widget>())
      if (TakesTouches(*w)) {
        place.meant = o;
        break;
      }
  // The picture: the target's own touchable widget when it is drawn; else the largest drawn
  // widget a player sees of the target (the topmost of equals) that is no larger than the
  // touch areas under the target (a row's stripe drawn by its first cell is not that cell's
  // picture), else the largest; else what was seen.
  float widest = 0.0f, tallest = 0.0f;
  for (Widget* w : target.GetComponentsInChildren<Widget>())
    if (TakesTouches(*w)) {
      const engine::render::Rect r = w->WorldRect();
      widest = std::max(widest, r.w);
      tallest = std::max(tallest, r.h);
    }
  auto fits = [&](const Widget& w) {
    const engine::render::Rect r = w.WorldRect();
    return widest == 0.0f || (r.w <= widest + 1.0f && r.h <= tallest + 1.0f);
  };
  std::optional<engine::ui::Sighting> picture, larger;
  for (const auto& s : engine::ui::VisibleWidgets()) {
    if (!Within(&s.widget->gameObject(), target)) continue;
    if (&s.widget->gameObject() == &target && TakesTouches(*s.widget) && Draws(*s.widget)) {
      picture = s;
      break;
    }
    if (!Draws(*s.widget)) continue;
    auto& best = fits(*s.widget) ? picture : larger;
    if (!best || s.visible.w * s.visible.h > best->visible.w * best->visible.h) best = s;
  }
  if (!picture) picture = larger;
  if (!picture) picture = seen;
  place.picture = picture->widget;
  place.point = picture->centre();
  place.under = TouchedAt(place.point);
  if (own) {
    place.onMeant = place.under && &place.under->gameObject() == place.meant;
  } else if (place.meant && place.meant != &target && OwnTouchAreas(*place.meant).empty()) {
    // A text or picture on no button (a story line, a title over a door): what takes the touch
    // there is the screen's own, or nothing does and the screen reads the finger itself.
    place.onMeant = !place.under || Within(&place.under->gameObject(), *place.meant);
  } else {
    place.onMeant = place.meant ? place.under && Within(&place.under->gameObject(), *place.meant) : !place.under;
  }
  return place;
}

}  // namespace

std::string TapPlace::Describe() const {
  char at[64];
  std::snprintf(at, sizeof at, "(%.0f, %.0f)", point.x, point.y);
  std::string text = "the tap for " + PathOf(meant) + " at the middle of its picture " +
                     PathOf(picture ? &picture->gameObject() : nullptr) + " " + at;
  return text + (onMeant ? " reaches it" : " goes to " + PathOf(under ? &under->gameObject() : nullptr));
}

std::optional<TapPlace> PlaceOfTap(std::string_view what) {
  const auto seen = engine::ui::FindOnScreen(what);
  if (!seen) return std::nullopt;
  // A name found means that object; a text found means its label.
  return Place(seen->widget->gameObject(), *seen);
}

std::optional<TapPlace> PlaceOfTap(const GameObject& object) {
  const auto seen = engine::ui::FindOnScreen(object);
  if (!seen) return std::nullopt;
  return Place(object, *seen);
}

bool TapAt(engine::input::InputDriver& driver, const std::optional<TapPlace>& place) {
  if (!place) return false;
  if (!place->onMeant) {
    ADD_FAILURE() << "A player could not tap this: " << place->Describe();
    return false;
  }
  driver.Click(place->point);
  return true;
}

namespace {
bool PressCovered(engine::input::InputDriver& driver, const std::optional<TapPlace>& place) {
  if (!place || place->onMeant) return false;
  driver.Click(place->point);
  return true;
}
}  // namespace

bool TapCovered(engine::input::InputDriver& driver, std::string_view what) {
  return PressCovered(driver, PlaceOfTap(what));
}
bool TapCovered(engine::input::InputDriver& driver, const GameObject& object) {
  return PressCovered(driver, PlaceOfTap(object));
}

}  // namespace testsupport
