#include "app/PlayRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace app {
namespace {

// A failure line lists at most this many shown texts, so it stays one readable line.
constexpr std::size_t kShownTexts = 60;
constexpr double kRepeatTapSeconds = 0.5;  // between the taps of a tap ... until step
// A drag moves over this many frames between its press and its release, as a finger does, so
// a scroll view follows it and takes it for a drag, not a tap.
constexpr int kDragMoves = 8;
// Lines kept for a wait trace while the step in progress runs.
constexpr std::size_t kKeptLines = 4096;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Seconds(float s) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(s));
  return buffer;
}

std::string WhatTheScreenShows() {
  const auto texts = engine::ui::VisibleTexts();
  if (texts.empty()) return "the screen shows no text";
  std::string out = "the screen shows:";
  for (std::size_t i = 0; i < texts.size() && i < kShownTexts; ++i) out += (i ? ", " : " ") + Quoted(texts[i]);
  if (texts.size() > kShownTexts) out += " and " + std::to_string(texts.size() - kShownTexts) + " more";
  return out;
}

bool Related(const engine::GameObject* a, const engine::GameObject* b) {
  for (const engine::GameObject* o = a; o; o = o->parent())
    if (o == b) return true;
  for (const engine::GameObject* o = b; o; o = o->parent())
    if (o == a) return true;
  return false;
}

// Whether a touch that reaches `hit` reaches what was seen: the seen widget itself, the button
// it sits on or one inside it, or a widget drawn under it (a button under its own label). A
// widget drawn over it (a cover, a layer's blocker) takes the touch instead.
bool TouchReaches(const engine::ui::Sighting& seen, const engine::ui::UICamera::Hit& hit) {
  if (!hit.widget) return false;
  engine::GameObject* target = &seen.widget->gameObject();
  if (Related(&hit.widget->gameObject(), target)) return true;
  auto* camera = target->GetComponentInParent<engine::ui::UICamera>();
  if (!camera) return false;
  if (hit.camera != camera) {
    const auto order = engine::ui::UICamera::DrawOrder();
    const auto at = [&](engine::ui::UICamera* c) { return std::find(order.begin(), order.end(), c) - order.begin(); };
    return at(hit.camera) < at(camera);
  }
  const auto list = camera->DrawList();
  const auto at = [&](engine::ui::Widget* w) { return std::find(list.begin(), list.end(), w) - list.begin(); };
  return at(hit.widget) < at(seen.widget);
}

bool Under(const engine::GameObject& object, const std::string& name) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (o->name() == name) return true;
  return false;
}

// Whether a lies before b when the screen is read: rows from the top, each from the left.
bool ReadsBefore(const engine::ui::Sighting& a, const engine::ui::Sighting& b) {
  const engine::Vec2 ca = a.centre(), cb = b.centre();
  const float sameRow = std::min(a.visible.h, b.visible.h) * 0.5f;
  if (std::fabs(ca.y - cb.y) > sameRow) return ca.y > cb.y;
  return ca.x < cb.x;
}

// The outermost object named `name` that holds the widget (itself or one around it), if any.
const engine::GameObject* NamedHolder(const engine::ui::Widget& w, const std::string& name) {
  const engine::GameObject* holder = nullptr;
  for (const engine::GameObject* o = &w.gameObject(); o; o = o->parent())
    if (o->name() == name) holder = o;
  return holder;
}

// What a tap aims at: as engine::ui::FindOnScreen finds it (the topmost widget named so or
// showing the text, else the topmost label containing it), or, failing that, the topmost widget
// of an object so named (a token built of several pictures). With `in`, only among the widgets
// under an object of that name; with a number, the Nth of the alike ones in reading order (the
// second of a row of tokens), the widgets of one named object counting once.
std::optional<engine::ui::Sighting> FindTarget(const PlayStep& step) {
  if (step.under.empty() && step.number == 0)
    if (auto s = engine::ui::FindOnScreen(step.text)) return s;
  std::vector<engine::ui::Sighting> seen;
  for (const engine::ui::Sighting& s : engine::ui::VisibleWidgets())
    if (step.under.empty() || Under(s.widget->gameObject(), step.under)) seen.push_back(s);
  std::vector<engine::ui::Sighting> found;
  std::vector<const engine::GameObject*> holders;
  for (const engine::ui::Sighting& s : seen) {
    if (const engine::GameObject* h = NamedHolder(*s.widget, step.text)) {
      if (std::find(holders.begin(), holders.end(), h) != holders.end()) continue;
      holders.push_back(h);
      found.push_back(s);
    } else if (engine::ui::ShownText(*s.widget) == step.text) {
      found.push_back(s);
    }
  }
  if (found.empty())
    for (const engine::ui::Sighting& s : seen)
      if (engine::ui::ShownText(*s.widget).find(step.text) != std::string::npos) found.push_back(s);
  if (step.number == 0) return found.empty() ? std::nullopt : std::optional(found.front());
  std::stable_sort(found.begin(), found.end(), ReadsBefore);
  if (static_cast<std::size_t>(step.number) > found.size()) return std::nullopt;
  return found[static_cast<std::size_t>(step.number) - 1];
}

bool ShowsText(const std::string& part) {
  for (const std::string& t : engine::ui::VisibleTexts())
    if (t.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

PlayRunner::PlayRunner(engine::Engine& engine, PlayScript script, PlayInput input, PlayOptions options)
    : engine_(engine), script_(std::move(script)), input_(std::move(input)), options_(std::move(options)) {
  next_ = engine::log::SetSink([this](engine::log::Level level, std::string_view text) { OnLine(level, text); });
  hook_ = engine_.AddHook(engine::FramePhase::EndOfFrame, [this] { OnFrame(); });
}

PlayRunner::~PlayRunner() {
  engine_.RemoveHook(hook_);
  engine::log::SetSink(std::move(next_));
}

void PlayRunner::OnLine(engine::log::Level level, std::string_view text) {
  // The player's own lines (its steps, its taps) are not what it waits for.
  if (text.substr(0, 6) != "play: ") {
    std::lock_guard<std::mutex> lock(linesMutex_);
    lines_.emplace_back(text);
    if (lines_.size() > kKeptLines) lines_.pop_front();
  }
  // Trace lines are watched always, and printed only when tracing was asked for.
  if (level == engine::log::Level::Trace && !options_.printTrace) return;
  if (next_) next_(level, text);
  else engine::log::Print(level, text);
}

bool PlayRunner::SawLine(const std::string& part) {
  std::lock_guard<std::mutex> lock(linesMutex_);
  for (const std::string& line : lines_)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

bool PlayRunner::UntilMet(const PlayStep& step) {
  if (step.untilTrace) return SawLine(step.until);
  if (!step.untilSeen) return ShowsText(step.until);
  PlayStep target;
  target.text = step.until;
  const auto seen = FindTarget(target);
  return seen && TouchReaches(*seen, engine::ui::UICamera::Raycast(seen->centre()));
}

void PlayRunner::Next() {
  ++index_;
  stepStarted_ = false;
  lastTap_ = -1.0;
  dragFrame_ = -1;
  // A wait trace after this step sees the lines printed from now on.
  std::lock_guard<std::mutex> lock(linesMutex_);
  lines_.clear();
}

void PlayRunner::Fail(const std::string& why) {
  const PlayStep& step = script_.steps[index_];
  failure_ = script_.file + ":" + std::to_string(step.line) + ": " + step.source + ": " + why + "; " +
             WhatTheScreenShows();
  state_ = State::Failed;
  engine::log::Error("play", failure_);
  // For the script's writer: the names a tap can aim at, topmost first.
  std::string names;
  std::size_t n = 0;
  for (const engine::ui::Sighting& s : engine::ui::VisibleWidgets())
    if (n++ < kShownTexts) names += (names.empty() ? "" : ", ") + s.widget->gameObject().name();
  engine::log::Trace("play", "the widgets on the screen: " + names);
  engine_.Quit(1);
}

void PlayRunner::Stopped() {
  if (state_ != State::Playing) return;
  if (index_ >= script_.steps.size()) {
    state_ = State::Passed;
    return;
  }
  Fail("the run ended before this step was done");
}

void PlayRunner::OnFrame() {
  if (state_ != State::Playing) return;
  if (index_ >= script_.steps.size()) {
    state_ = State::Passed;
    engine::log::Info("play",
                      script_.file + ": played to its end (" + std::to_string(script_.steps.size()) + " steps)");
    engine_.Quit(0);
    return;
  }
  using Kind = PlayStep::Kind;
  const PlayStep& step = script_.steps[index_];
  const double now = engine_.time().realtime;
  if (!stepStarted_) {
    stepStarted_ = true;
    stepStart_ = now;
    engine::log::Trace("play", script_.file + ":" + std::to_string(step.line) + ": " + step.source);
  }
  const bool timedOut = now - stepStart_ >= static_cast<double>(step.seconds);
  const std::string waited = " within " + Seconds(step.seconds) + " s";
  switch (step.kind) {
    case Kind::Tap: {
      // A tap that goes on until a text shows: each tap lets the screen move on (a story's
      // lines, a dialogue's pages), so it waits half a second between taps.
      const bool repeats = !step.until.empty();
      if (repeats && (step.untilTrace ? SawLine(step.until) : ShowsText(step.until))) {
        Next();
        return;
      }
      if (repeats && timedOut) {
        Fail("tapped " + Quoted(step.text) + " but " +
             (step.untilTrace ? "no log line contained " : "no visible label showed ") + Quoted(step.until) + waited);
        return;
      }
      if (repeats && lastTap_ >= 0.0 && now - lastTap_ < kRepeatTapSeconds) return;
      const auto seen = FindTarget(step);
      if (repeats && !seen) return;
      if (!seen) {
        if (timedOut)
          Fail("nothing on the screen is named or shows " + Quoted(step.text) +
               (step.under.empty() ? "" : " under " + Quoted(step.under)) +
               (step.number ? " (number " + std::to_string(step.number) + ")" : "") + waited);
        return;
      }
      const engine::Vec2 at = seen->centre();
      const auto hit = engine::ui::UICamera::Raycast(at);
      const std::string where = Quoted(step.text) + " shows at (" + Seconds(at.x) + ", " + Seconds(at.y) + ")";
      // A player waits while something covers what they want to touch, or it takes no touch yet.
      if (repeats && !TouchReaches(*seen, hit)) return;
      if (!TouchReaches(*seen, hit)) {
        if (timedOut)
          Fail(where + " but a touch there " +
               (hit.widget ? "lands on " + hit.widget->gameObject().name() + ", drawn over it"
                           : std::string("reaches nothing that takes a touch")) +
               waited);
        return;
      }
      engine::log::Trace("play", "tap " + where + " on " + seen->widget->gameObject().name() + ", touching " +
                                     hit.widget->gameObject().name());
      if (input_.tap) input_.tap(at);
      if (repeats) {
        lastTap_ = now;
        return;
      }
      Next();
      return;
    }
    case Kind::Drag: {
      const engine::Vec2 by{step.dx, step.dy};
      if (dragFrame_ >= 0) {
        // The drag in progress runs to its release, even past the step's time-out.
        ++dragFrame_;
        const float t = static_cast<float>(dragFrame_) / static_cast<float>(kDragMoves);
        if (dragFrame_ <= kDragMoves) {
          if (input_.move) input_.move({dragFrom_.x + by.x * t, dragFrom_.y + by.y * t});
          return;
        }
        if (input_.release) input_.release({dragFrom_.x + by.x, dragFrom_.y + by.y});
        dragFrame_ = -1;
        lastTap_ = now;
        if (step.until.empty()) Next();
        return;
      }
      // With until, the view is given half a second to settle after each drag before it is
      // looked at again.
      if (lastTap_ >= 0.0 && now - lastTap_ < kRepeatTapSeconds) return;
      if (!step.until.empty() && UntilMet(step)) {
        Next();
        return;
      }
      const auto seen = FindTarget(step);
      const auto hit = seen ? engine::ui::UICamera::Raycast(seen->centre()) : engine::ui::UICamera::Hit{};
      if (timedOut) {
        if (lastTap_ >= 0.0)
          Fail("dragged " + Quoted(step.text) + " but " +
               (step.untilSeen    ? "nothing a touch reaches is named or shows "
                : step.untilTrace ? "no log line contained "
                                  : "no visible label showed ") +
               Quoted(step.until) + waited);
        else if (!seen)
          Fail("nothing on the screen is named or shows " + Quoted(step.text) +
               (step.under.empty() ? "" : " under " + Quoted(step.under)) +
               (step.number ? " (number " + std::to_string(step.number) + ")" : "") + waited);
        else if (!TouchReaches(*seen, hit))
          Fail(Quoted(step.text) + " shows but a touch there " +
               (hit.widget ? "lands on " + hit.widget->gameObject().name() + ", drawn over it"
                           : std::string("reaches nothing that takes a touch")) +
               waited);
        return;
      }
      if (!seen || !TouchReaches(*seen, hit)) return;
      dragFrom_ = seen->centre();
      dragFrame_ = 0;
      engine::log::Trace("play", "drag " + Quoted(step.text) + " from (" + Seconds(dragFrom_.x) + ", " +
                                     Seconds(dragFrom_.y) + ") by (" + Seconds(by.x) + ", " + Seconds(by.y) +
                                     "), touching " + hit.widget->gameObject().name());
      if (input_.press) input_.press(dragFrom_);
      return;
    }
    case Kind::Type:
      if (input_.type) input_.type(step.text);
      Next();
      return;
    case Kind::Back:
      if (input_.back) input_.back();
      Next();
      return;
    case Kind::WaitTrace:
    case Kind::WaitText: {
      const bool trace = step.kind == Kind::WaitTrace;
      if (trace ? SawLine(step.text) : ShowsText(step.text)) {
        Next();
      } else if (timedOut) {
        Fail((trace ? "no log line containing " : "no visible label shows ") + Quoted(step.text) + waited);
      }
      return;
    }
    case Kind::WaitSeconds:
      if (timedOut) Next();
      return;
    case Kind::ExpectText:
      if (ShowsText(step.text)) Next();
      else Fail("no visible label shows " + Quoted(step.text));
      return;
    case Kind::Shot: {
      std::error_code ec;
      std::filesystem::create_directories(options_.shotsDir, ec);
      const std::string path = (std::filesystem::path(options_.shotsDir) / (step.text + ".png")).string();
      if (!options_.screenshot || !options_.screenshot(path)) {
        Fail("cannot write " + path);
        return;
      }
      engine::log::Trace("play", "shot " + path);
      Next();
      return;
    }
  }
}

}  // namespace app
