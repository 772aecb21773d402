/*
 * Slides content by moving the view's object and its panel's clip offset in opposite directions.
 * Drags, wheel notches and both springs all pass through MoveRelative, which also tells the scroll
 * listeners. One spring pulls content back inside the window, the other heads for a chosen
 * position; input only sets their flags, and LateUpdate takes the steps, the chosen position first
 * and neither during a drag.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Position and clip offset are recorded together because ResetPosition must restore them as a
// pair; one without the other would shift the window.
void ScrollView::Awake() {
  startPosition_ = transform().localPosition();
  if (Panel* p = panel()) startOffset_ = p->clipOffset();
}

void ScrollView::MoveRelative(Vec2 delta) {
  if (movement == Movement::Horizontal) delta.y = 0;
  if (movement == Movement::Vertical) delta.x = 0;
  Vec3 lp = transform().localPosition();
  lp.x += delta.x;
  lp.y += delta.y;
  transform().SetLocalPosition(lp);
  // A delta of (0, 30) raises the object by 30 and lowers the clip offset by 30, so the window
  // stays where it was.
  if (Panel* p = panel()) p->SetClipOffset(p->clipOffset() - delta);
  NotifyScrolled();
}

float ScrollView::ScrollPosition() const {
  const Panel* p = panel();
  render::Rect content;
  if (!p || !ContentBounds(content)) return 0.0f;
  const render::Rect clip = p->WorldClipRect();
  float moved = 0, room = 0;
  if (movement == Movement::Vertical) {
    moved = content.top() - clip.top();  // how far the content went up
    room = content.h - clip.h;
  } else {
    moved = clip.x - content.x;  // how far the content went left
    room = content.w - clip.w;
  }
  // Content that fits leaves no room to divide by, so the answer is 0 or 1. Otherwise content 500
  // high in a window of 200 has 300 of room, and 150 moved gives 0.5.
  if (room <= 0.5f) return moved > 0.5f ? 1.0f : 0.0f;
  const float at = moved / room;
  return at < 0.0f ? 0.0f : (at > 1.0f ? 1.0f : at);
}

void ScrollView::NotifyScrolled() {
  if (onScrollChanged.empty()) return;
  const float at = ScrollPosition();
  const auto listeners = onScrollChanged;  // a listener may add another
  for (const auto& fn : listeners)
    if (fn) fn(at);
}

void ScrollView::ResetPosition() {
  transform().SetLocalPosition(startPosition_);
  if (Panel* p = panel()) p->SetClipOffset(startOffset_);
  springing_ = false;
  RestrictWithinBounds(true);
  NotifyScrolled();
}

void ScrollView::Extent::Add(const render::Rect& wr) {
  // The first rect replaces the zeros, which would otherwise pull the origin into the union.
  if (!any) {
    l = wr.x, b = wr.y, r = wr.right(), t = wr.top();
  } else {
    l = std::min(l, wr.x), b = std::min(b, wr.y), r = std::max(r, wr.right()), t = std::max(t, wr.top());
  }
  any = true;
}

void ScrollView::AddWidgetBounds(const GameObject& root, bool countHidden, Extent& extent) {
  for (Widget* w : root.GetComponentsInChildren<Widget>(countHidden)) {
    if (!countHidden && !w->enabled()) continue;
    extent.Add(w->WorldRect());
  }
}

bool ScrollView::ContentBounds(render::Rect& out) const {
  if (contentBounds) return contentBounds(out);
  Extent e;
  AddWidgetBounds(gameObject(), countHiddenChildren, e);
  out = e.rect();
  return e.any;
}

// Content smaller than the window is aligned to its left and top edges. For a window from -100 to
// 100, tall content whose top is at 40 gets +60, and one whose bottom is at -60 gets -40.
Vec2 ScrollView::ConstrainOffset() const {
  const Panel* p = panel();
  render::Rect content;
  if (!p || !ContentBounds(content)) return {};
  const render::Rect clip = p->WorldClipRect();
  Vec2 d;
  if (movement != Movement::Vertical) {
    if (content.w <= clip.w || content.x > clip.x) d.x = clip.x - content.x;
    else if (content.right() < clip.right()) d.x = clip.right() - content.right();
  }
  if (movement != Movement::Horizontal) {
    if (content.h <= clip.h || content.top() < clip.top()) d.y = clip.top() - content.top();
    else if (content.y > clip.y) d.y = clip.y - content.y;
  }
  return d;
}

void ScrollView::RestrictWithinBounds(bool instant) {
  if (!restrictWithinPanel) return;
  const Vec2 d = ConstrainOffset();
  if (d.x == 0 && d.y == 0) {
    springing_ = false;
    return;
  }
  if (instant) {
    MoveRelative(d);
    springing_ = false;
  } else {
    springing_ = true;
  }
}

bool ScrollView::OnTouchDrag(Vec2 delta) {
  const bool starting = !dragging_;
  dragging_ = true;
  springing_ = false;
  targetSpring_ = false;
  lastDelta_ = delta;
  if (starting) CallAll(onDragStarted);
  MoveRelative(delta);
  return true;
}

void ScrollView::OnTouchDragEnd() {
  if (!dragging_) return;
  dragging_ = false;
  // This only marks the spring as due, so a finish callback that calls SpringTo clears the mark
  // and its own target wins.
  RestrictWithinBounds(false);
  CallAll(onDragFinished);
}

bool ScrollView::OnTouchScroll(float notches) {
  if (dragging_ || notches == 0) return true;
  targetSpring_ = false;
  springing_ = false;
  // Rolled away from the player the list goes back toward its start: the content moves down
  // (vertical) or right (horizontal).
  const float d = notches * wheelStep;
  MoveRelative(movement == Movement::Vertical ? Vec2{0, -d} : Vec2{d, 0});
  RestrictWithinBounds(true);
  return true;
}

void ScrollView::SpringTo(Vec3 target, float strength, Callback onFinished) {
  springing_ = false;
  targetSpring_ = true;
  springTarget_ = target;
  springTargetStrength_ = strength;
  springFinished_ = std::move(onFinished);
}

void ScrollView::OnTouchPress(bool pressed) {
  // Release and drag end may both arrive; the dragging flag lets only the first finish the drag.
  if (!pressed && dragging_) OnTouchDragEnd();
}

void ScrollView::LateUpdate() {
  if (targetSpring_ && !dragging_) {
    const Vec3 at = transform().localPosition();
    // The exponential makes the pace independent of frame rate: at strength 8, one frame of 0.1 s
    // covers about 55% of the way, as do two of 0.05 s.
    const float k = 1.0f - std::exp(-springTargetStrength_ * Time::unscaledDeltaTime());
    Vec2 step{(springTarget_.x - at.x) * k, (springTarget_.y - at.y) * k};
    const bool arrived = std::fabs(springTarget_.x - at.x - step.x) < 0.5f &&
                         std::fabs(springTarget_.y - at.y - step.y) < 0.5f;
    if (arrived) step = {springTarget_.x - at.x, springTarget_.y - at.y};
    // A spring to a position goes there on both axes, whatever the drag's axis.
    const Movement kept = movement;
    movement = Movement::Unrestricted;
    MoveRelative(step);
    movement = kept;
    if (arrived) {
      targetSpring_ = false;
      // Moved out and cleared before the call, so the callback can start another SpringTo without
      // its new callback being wiped.
      const Callback done = std::move(springFinished_);
      springFinished_ = {};
      done();
    }
    return;
  }
  if (!springing_ || dragging_) return;
  // Measured anew each frame, so the spring follows content that changes size on the way.
  const Vec2 d = ConstrainOffset();
  const float k = 1.0f - std::exp(-springStrength * Time::unscaledDeltaTime());
  Vec2 step{d.x * k, d.y * k};
  // The eased step never quite arrives, so the last half unit is taken whole.
  if (std::fabs(d.x) < 0.5f && std::fabs(d.y) < 0.5f) {
    step = d;
    springing_ = false;
  }
  MoveRelative(step);
}

}  // namespace engine::ui
