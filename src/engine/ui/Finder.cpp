/*
 * Turns the cameras' draw lists into a front-to-back list of what shows, then searches and taps by
 * that list. Both FindOnScreen forms and VisibleTexts start from VisibleWidgets, and TapOn hands a
 * find result to TapAt, which clicks its centre. Nothing is cached, so each search walks the draw
 * lists again and sees the current state.
 */
#include "engine/ui/Finder.h"

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/render/VirtualScreen.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

constexpr float kUnseenAlpha = 0.01f;

// The origin is the middle of the screen: a width of 640 runs from -320 to 320.
render::Rect ScreenRect() {
  const render::VirtualScreen& s = render::CurrentScreen();
  return {-s.width * 0.5f, -s.height * 0.5f, s.width, s.height};
}

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  const auto first = text.find_first_not_of(' ');
  // A text of blanks only ends here; substr would throw on a start of npos.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<Sighting> VisibleWidgets() {
  std::vector<Sighting> out;
  const render::Rect screen = ScreenRect();
  auto cameras = UICamera::DrawOrder();
  // Both loops run backwards because what is drawn last lies on top.
  for (auto cam = cameras.rbegin(); cam != cameras.rend(); ++cam) {
    auto list = (*cam)->DrawList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      Widget* w = *it;
      if (w->FinalAlpha() < kUnseenAlpha) continue;
      render::Rect r = w->WorldRect().Intersect(screen);
      render::Rect clip;
      if (w->ClipRect(clip)) r = r.Intersect(clip);
      // Whatever passes has a positive size, so a Sighting's centre lies inside its visible part.
      if (r.w <= 0.0f || r.h <= 0.0f) continue;
      out.push_back({w, r});
    }
  }
  return out;
}

std::string ShownText(Widget& widget) {
  auto* label = dynamic_cast<Label*>(&widget);
  return label ? OneLine(label->shownText()) : std::string();
}

std::optional<Sighting> FindOnScreen(std::string_view what) {
  // Widgets without a label give an empty text, which an empty search would match.
  if (what.empty()) return std::nullopt;
  const auto seen = VisibleWidgets();
  // The exact pass covers the whole list first, so a label "Start again" on top does not hide a
  // lower one that shows exactly "Start".
  for (const Sighting& s : seen)
    if (s.widget->gameObject().name() == what || ShownText(*s.widget) == what) return s;
  for (const Sighting& s : seen)
    if (ShownText(*s.widget).find(what) != std::string::npos) return s;
  return std::nullopt;
}

std::optional<Sighting> FindOnScreen(const GameObject& object) {
  // Climbs from each widget through its parents, so a caption drawn above its button counts as a
  // sighting of the button.
  for (const Sighting& s : VisibleWidgets())
    for (const GameObject* o = &s.widget->gameObject(); o; o = o->parent())
      if (o == &object) return s;
  return std::nullopt;
}

namespace {
bool TapAt(input::InputDriver& driver, const std::optional<Sighting>& s) {
  if (!s) return false;
  driver.Click(s->centre());
  return true;
}
}  // namespace

bool TapOn(input::InputDriver& driver, std::string_view what) { return TapAt(driver, FindOnScreen(what)); }
bool TapOn(input::InputDriver& driver, const GameObject& object) { return TapAt(driver, FindOnScreen(object)); }

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> out;
  for (const Sighting& s : VisibleWidgets())
    if (std::string t = ShownText(*s.widget); !t.empty()) out.push_back(std::move(t));
  return out;
}

}  // namespace engine::ui
