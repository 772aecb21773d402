// A panel groups the widgets under it: it multiplies their alpha, orders them by its depth
// against other panels, and can clip them to a rectangle. Scroll views move a panel and shift
// its clip offset the other way, so the clip stays put on screen while the content moves.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/Math.h"
#include "engine/render/Canvas.h"

namespace engine::ui {

enum class Clipping { None, SoftClip };

class Panel : public Component {
  ENGINE_COMPONENT(Panel, Component)
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = Clamp01(a); }
  int depth() const { return depth_; }
  void SetDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    NoteDepthChange();
  }
  Clipping clipping() const { return clipping_; }
  void SetClipping(Clipping c) { clipping_ = c; }
  // Centre and size of the clip rectangle in the panel's space, before the offset.
  void SetClipRegion(float cx, float cy, float w, float h) { region_ = {cx, cy, w, h}; }
  Vec2 clipOffset() const { return clipOffset_; }
  void SetClipOffset(Vec2 o) { clipOffset_ = o; }
  // The final clip rectangle in the panel's space: centre x, centre y (offset included), size.
  struct ClipArea {
    float cx, cy, w, h;
  };
  ClipArea FinalClip() const { return {region_.cx + clipOffset_.x, region_.cy + clipOffset_.y, region_.w, region_.h}; }
  render::Rect WorldClipRect() const;

 private:
  float alpha_ = 1.0f;
  int depth_ = 0;
  Clipping clipping_ = Clipping::None;
  ClipArea region_{0, 0, 720, 1280};
  Vec2 clipOffset_;
};

// The clip rectangle of the clipping panels at and above an object (intersected), or false when
// nothing clips it: the widgets and the figures placed in a UI are drawn inside it.
bool ClipRectAbove(const GameObject& object, render::Rect& out);

}  // namespace engine::ui
