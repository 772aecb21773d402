// A scroll view on a clipping panel: dragging (a drag on any widget under it that nothing
// else takes) moves the panel and shifts its clip offset the other way, so the content slides
// under a fixed window. On release the content springs back inside the window. The content
// bounds are the widgets under the panel; with countHiddenChildren the inactive ones count
// too (the recycling grid's hidden markers give it the extent of the whole list).
#pragma once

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

  Panel* panel() const { return GetComponent<Panel>(); }
  // Moves the content by a delta in units (the panel one way, its clip offset the other).
  void MoveRelative(Vec2 delta);
  // Back to where the content started.
  void ResetPosition();
  // Content bounds in screen units; false when there are no widgets.
  bool ContentBounds(render::Rect& out) const;
  // The move that brings the content inside the window (zero when it is inside).
  Vec2 ConstrainOffset() const;
  // Springs the content inside the window at once.
  void RestrictWithinBounds(bool instant);
  bool isDragging() const { return dragging_; }

  bool OnTouchDrag(Vec2 delta) override;
  void OnTouchDragEnd() override;
  void OnTouchPress(bool pressed) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Vec3 startPosition_;
  Vec2 startOffset_;
  bool dragging_ = false, springing_ = false;
};

}  // namespace engine::ui
