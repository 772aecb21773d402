// A scroll view on a clipping panel: dragging (a drag on any widget under it that nothing
// else takes) moves the panel and shifts its clip offset the other way, so the content slides
// under a fixed window. On release the content springs back inside the window. The content
// bounds are the widgets under the panel; with countHiddenChildren the inactive ones count
// too (the recycling grid's hidden markers give it the extent of the whole list).
// A view can also be sprung to a chosen position (SpringTo), and tells its onDragFinished
// callbacks when a drag is released, before any spring back starts.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Callback.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

enum class Movement { Horizontal, Vertical, Unrestricted };

class ScrollView : public Component, public TouchReceiver {
  ENGINE_COMPONENT(ScrollView, Component)
 public:
  static void Bind(ClassBinder<ScrollView>& b) { b.Method("ResetPosition", &ScrollView::ResetPosition); }

  Movement movement = Movement::Vertical;
  bool countHiddenChildren = false;
  bool restrictWithinPanel = true;
  float springStrength = 13.0f;  // per second, on real time
  float wheelStep = 60.0f;       // units the content moves per wheel notch

  Panel* panel() const { return GetComponent<Panel>(); }
  // Moves the content by a delta in units (the panel one way, its clip offset the other).
  void MoveRelative(Vec2 delta);
  // Back to where the content started.
  void ResetPosition();
  // Content bounds in screen units; false when there are no widgets.
  bool ContentBounds(render::Rect& out) const;
  // When set, ContentBounds asks it instead of walking every widget under the view: a
  // recycling list knows its extent from two markers and need not measure each pooled cell.
  std::function<bool(render::Rect& out)> contentBounds;
  // The union of rects, grown one rect at a time.
  struct Extent {
    bool any = false;
    float l = 0, b = 0, r = 0, t = 0;
    void Add(const render::Rect& rect);
    render::Rect rect() const { return {l, b, r - l, t - b}; }
  };
  // Grows `extent` by the world rects of the widgets under `root` (the inactive ones too when
  // countHidden).
  static void AddWidgetBounds(const GameObject& root, bool countHidden, Extent& extent);
  // The move that brings the content inside the window (zero when it is inside).
  Vec2 ConstrainOffset() const;
  // Springs the content inside the window at once.
  void RestrictWithinBounds(bool instant);
  bool isDragging() const { return dragging_; }

  // Springs the view's object to a local position (the clip offset following), strength per
  // second on real time; onFinished runs once when it arrives. A drag or a new spring stops it
  // (a stopped spring does not call its onFinished).
  void SpringTo(Vec3 target, float strength, Callback onFinished = {});
  void StopSpring() { targetSpring_ = false; }
  bool isSpringing() const { return targetSpring_ || springing_; }
  // Called when a drag begins (its first move) and when it is released.
  std::vector<Callback> onDragStarted;
  std::vector<Callback> onDragFinished;
  // Where the content stands along the view's axis: 0 at its start, 1 at its end (also while
  // dragged past either); content that fits the window stands at 0 unless dragged up past
  // its end. Vertical views read the vertical axis, the others the horizontal one.
  float ScrollPosition() const;
  // Called with the new position whenever the content moves (drags, springs, resets).
  std::vector<std::function<void(float)>> onScrollChanged;
  // The drag of the last frame of the touch, in units (what a centring control reads to turn
  // a quick flick into a step to the next child).
  Vec2 lastDragDelta() const { return lastDelta_; }

  bool OnTouchDrag(Vec2 delta) override;
  void OnTouchDragEnd() override;
  void OnTouchPress(bool pressed) override;
  // A wheel notch moves the content by wheelStep along the view's axis, kept inside the window.
  bool OnTouchScroll(float notches) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Vec3 startPosition_;
  Vec2 startOffset_;
  bool dragging_ = false, springing_ = false;
  bool targetSpring_ = false;
  Vec3 springTarget_;
  float springTargetStrength_ = 8.0f;
  Callback springFinished_;
  Vec2 lastDelta_;
  void NotifyScrolled();
};

}  // namespace engine::ui
