// The base of every UI element: a rectangle (width, height, pivot) placed by its object's
// transform, a depth that orders drawing and touches inside its panel, a colour with alpha, an
// enabled flag (the component's), and anchors that tie its edges to another widget or to the
// screen. Labels, sprites, textures and floating texts derive from it; buttons, toggles and
// the rest are components that sit next to a widget on the same object.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"
#include "engine/render/Canvas.h"

namespace engine::ui {

class Panel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// The pivot as fractions of the rectangle from its bottom-left corner ((0.5, 0.5) = centre).
Vec2 PivotOffset(Pivot p);

enum class Edge { Left, Bottom, Right, Top };

// One edge anchor: the edge sits at `relative` (0 = left/bottom, 1 = right/top) of the target's
// rectangle plus `absolute` units. No target: the screen.
struct Anchor {
  bool set = false;
  Ref<GameObject> target;
  float relative = 0.0f;
  float absolute = 0.0f;
};

class Widget : public Component {
  ENGINE_COMPONENT(Widget, Component)
 public:
  ~Widget() override;
  int width() const { return width_; }
  int height() const { return height_; }
  void SetWidth(int w);
  void SetHeight(int h);
  void SetSize(int w, int h) {
    SetWidth(w);
    SetHeight(h);
  }
  Pivot pivot() const { return pivot_; }
  void SetPivot(Pivot p);
  int depth() const { return depth_; }
  void SetDepth(int d) {
    if (d == depth_) return;
    depth_ = d;
    NoteDepthChange();
  }
  Color color() const { return color_; }
  void SetColor(Color c) {
    color_ = c;
    NoteSettingsChange();
  }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) {
    color_.a = Clamp01(a);
    NoteSettingsChange();
  }
  // Whether touches can land on this widget (buttons and the like switch it on).
  bool touchable() const { return touchable_; }
  void SetTouchable(bool on) { touchable_ = on; }

  // The rectangle in screen units (origin at the screen's centre, y up).
  render::Rect WorldRect() const;
  // The rectangle relative to the object's position, before scale.
  render::Rect LocalRect() const;
  // The closest panel at or above this object, or null.
  Panel* panel() const;
  // Alpha after the widgets and panels above multiply theirs in.
  float FinalAlpha() const;
  // The clip rectangle of the panels above, or false when nothing clips.
  bool ClipRect(render::Rect& out) const;
  // Whether a point in screen units lies on the visible part of this widget.
  bool HitTest(Vec2 point) const;

  // Anchors of the four edges; applied each frame, or now by UpdateAnchors. A widget with no
  // anchor set is left out of the per-frame calls (most widgets have none), until EditAnchor
  // or SetAnchor is called on it. A frame applies them again only when what they read moved:
  // a target's place, size or pivot, the screen (for an edge without a target), or the
  // widget's own place, size, pivot or scale since they last placed it.
  const Anchor& anchor(Edge e) const { return anchors_[static_cast<int>(e)]; }
  // The anchor of one edge, to change now (the reference is not to be kept).
  Anchor& EditAnchor(Edge e);
  void SetAnchor(GameObject* target, float left, float bottom, float right, float top);
  void UpdateAnchors();
  // How many times the anchors placed this widget (skipped frames not counted).
  unsigned anchorPlacements() const { return anchorPlacements_; }

  // Draws the widget; alpha is the final alpha to use.
  virtual void Draw(render::Canvas& canvas, float alpha) {}

  // The widgets that lay themselves out (labels) whose settings changed since the last call,
  // in the order of their first change, moved into `into` (its room is used again, so a frame
  // allocates nothing). A widget enters once however often it changes, and again after the
  // next call; one destroyed since reads null. The layout pass of the display lays out only
  // these, so an unchanged label costs nothing from frame to frame.
  static void TakeLayoutChanges(std::vector<Widget*>& into);

 protected:
  // Applies the anchors; a widget with none leaves the per-frame calls. A class that has an
  // Update of its own calls UpdateAnchors there, not this.
  void Update() override {
    if (Anchored()) UpdateAnchors();
    else SetPerFrameCall(ClassInfo::kUpdate, false);
  }

  int width_ = 100, height_ = 100;
  Pivot pivot_ = Pivot::Center;
  int depth_ = 0;
  Color color_ = Color::White();
  bool touchable_ = false;
  // Grows with every setting of the size or the colour (and of a label's text settings): a
  // label whose count held since its last layout is not laid out or compared again.
  std::uint32_t settingsChanges_ = 0;
  // Counts a change of a setting its layout reads; a widget that lays itself out enters the
  // changes TakeLayoutChanges hands over.
  void NoteSettingsChange() {
    ++settingsChanges_;
    if (laysOut_ && layoutQueueAt_ == kNotQueued) QueueLayout();
  }
  // Notes a new height or pivot, or a width to or from nothing, for what is kept of the lowest
  // and highest edges of the widgets under an object (Transform::SubtreeStamp: a width within
  // a size, a bar's fill shortening, moves neither edge); a widget that sets its own size calls
  // it on such a change.
  void NoteResize();
  // Set by the widgets that lay themselves out (labels), in their constructor.
  bool laysOut_ = false;
  // Whether any edge has an anchor set.
  bool Anchored() const { return anchors_[0].set || anchors_[1].set || anchors_[2].set || anchors_[3].set; }

 private:
  static constexpr std::uint32_t kNotQueued = ~0u;
  void QueueLayout();
  std::uint32_t layoutQueueAt_ = kNotQueued;  // its place among the changes not yet taken
  Anchor anchors_[4];                         // by Edge
  // What the anchors read when they last placed this widget; a frame that reads the same
  // leaves it where it is. Made on the first placement (most widgets have no anchor).
  struct AnchorInputs {
    struct Target {
      const GameObject* object = nullptr;
      std::uint64_t creation = 0;
      Ref<Widget> widget;            // the target's widget (null: it has none, the screen)
      const Widget* seen = nullptr;  // the widget the placement read
      std::uint64_t stamp = 0;
      int width = 0, height = 0;
      Pivot pivot = Pivot::Center;
    };
    bool valid = false;
    Target targets[4];
    float screenWidth = 0, screenHeight = 0;
    std::uint64_t ownStamp = 0;  // the widget's world stamp after it was placed
    int width = 0, height = 0;
    Pivot pivot = Pivot::Center;
  };
  std::unique_ptr<AnchorInputs> anchorInputs_;
  unsigned anchorPlacements_ = 0;
};

}  // namespace engine::ui
