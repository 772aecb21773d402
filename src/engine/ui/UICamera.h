// The camera of one UI root: it draws the widgets under its object and routes touches to them
// (widgets under a nested object with its own camera belong to that camera).
// Cameras stack by depth (higher draws on top and is asked first for touches). The event mask
// lists the object layers whose widgets take touches (0 = this camera takes none); the draw
// mask lists the layers it draws. A modal layer switches off the cameras at or below it with
// InputGuard and gives them back on close; each camera counts the open layers covering it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/Math.h"

namespace engine::ui {

class Widget;
class Panel;

// Components that want touches implement this next to (or above) a touchable widget.
class TouchReceiver {
 public:
  virtual ~TouchReceiver() = default;
  virtual void OnTouchPress(bool pressed) {}
  virtual void OnTouchClick() {}
  virtual void OnTouchLongPress() {}
  virtual void OnTouchHover(bool over) {}
  // Delta in units since the last drag call. Return false to let a receiver above have it.
  virtual bool OnTouchDrag(Vec2 delta) { return false; }
  virtual void OnTouchDragEnd() {}
  // A mouse wheel turned over the widget: notches, positive toward the start of a list (the
  // wheel rolled away from the player). Return false to let a receiver above have it.
  virtual bool OnTouchScroll(float notches) { return false; }
};

class UICamera : public Component {
  ENGINE_COMPONENT(UICamera, Component)
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  UICamera();
  ~UICamera() override;

  float depth() const { return depth_; }
  void SetDepth(float d) {
    if (d == depth_) return;
    depth_ = d;
    NoteDepthChange();
  }
  std::uint32_t eventMask() const { return eventMask_; }
  void SetEventMask(std::uint32_t m) { eventMask_ = m; }
  std::uint32_t drawMask() const { return drawMask_; }
  void SetDrawMask(std::uint32_t m) {
    if (m == drawMask_) return;
    drawMask_ = m;
    ++drawMaskChanges_;
  }
  // Grows with every change of any camera's draw mask: the cameras' lists hold while it, the
  // widgets' structure count and the depth count stay.
  static std::uint64_t DrawMaskChanges() { return drawMaskChanges_; }
  bool TakesInput() const { return eventMask_ != 0; }
  // How many open modal layers cover this camera (0 when none). While it is above 0 the camera
  // takes no input; the count lives and dies with the camera.
  int coverCount() const { return coverCount_; }

  // Every live camera (inactive ones too), in creation order.
  static std::vector<UICamera*> All(bool includeInactive = true);
  // Active and enabled cameras by depth, lowest first (ties: older first). The list as it is
  // kept: good until the next call (copy it to keep it longer).
  static const std::vector<UICamera*>& DrawOrder();
  // The cameras are known as they are made and destroyed, and a camera's widgets are found by
  // a walk under it only when something under it changed (its object's WidgetStructureStamp); in
  // between, the kept lists are filtered and ordered by the depths, masks and flags of the
  // moment.

  // The topmost widget under this camera at a point (screen units), layer in the event mask;
  // null when none.
  Widget* Pick(Vec2 point) const;
  // Widgets this camera draws, in drawing order.
  std::vector<Widget*> DrawList() const;
  // The same list as the camera keeps it, not copied: good until the next call on this camera
  // or the next change of the objects under it. `version`, when asked, is a number that stays
  // the same while the list holds the same widgets in the same order (0 with the frame caches
  // off, when nothing is kept).
  // Elements placed when read (Transform::Settler) are placed first, as for every list, unless
  // `placed` is Placement::AsTheyStand: a pass that reads neither places nor what is shown
  // (the layout of an undrawn frame, which lays out texts) takes them where they stand.
  enum class Placement { Settled, AsTheyStand };
  const std::vector<Widget*>& KeptDrawList(std::uint64_t* version = nullptr,
                                           Placement placed = Placement::Settled) const;

  struct Hit {
    UICamera* camera = nullptr;
    Widget* widget = nullptr;
  };
  // The topmost camera (by depth) with a non-zero event mask that has a widget at the point.
  static Hit Raycast(Vec2 point);

  // The object under the last touch and its position, for handlers that ask.
  static GameObject* currentTouchObject();
  static Vec2 lastTouchPosition();

 private:
  float depth_ = 0.0f;
  std::uint32_t eventMask_ = kAllLayers;
  std::uint32_t drawMask_ = kAllLayers;
  inline static std::uint64_t drawMaskChanges_ = 0;

  // The widgets under this camera in tree order, as the last walk found them: each with its
  // creation number (never reused), the panel that orders it (null: depth 0) and its object's
  // layer as a bit.
  struct Kept {
    Widget* widget;
    std::uint64_t creation;
    const Panel* panel;
    std::uint32_t layerBit;
    bool operator==(const Kept&) const = default;
  };
  // What the walk found under each object it went through, in walk order: the object (and its
  // creation number, never reused), its structure stamp and the panel it got from above at the
  // time, its widgets' range in kept_ and the range of the records under it. A walk after a
  // change copies the ranges of the objects whose stamp and panel from above still read the
  // same and walks only the others.
  struct Walked {
    const GameObject* object;
    std::uint64_t creation;
    std::uint64_t stamp;
    const Panel* panelAbove;
    std::uint32_t keptBegin, keptEnd;
    std::uint32_t recordsEnd;
  };
  void Keep(const GameObject& o, const Panel* panel, bool isRoot, std::size_t before) const;
  // Copies the last walk's records [recordsBegin, recordsEnd) (whole sibling subtrees, one after
  // another) and their widgets (up to keptEnd) to the end of this walk's.
  void CopyFromLast(std::size_t recordsBegin, std::size_t recordsEnd, std::size_t keptEnd) const;
  // Marks the widgets of the last walk that this walk found again: movedTo_[i] is the place in
  // kept_ of keptBefore_[i] (kNone: not found again).
  void NoteFoundAgain(std::size_t oldBegin, std::size_t oldEnd, std::size_t newBegin) const;
  const std::vector<Kept>& KeptWidgets() const;
  bool DrawListHolds(std::uint32_t mask) const;
  const std::vector<Widget*>& Ordered(std::uint32_t mask, bool touchOnly, Placement placed = Placement::Settled) const;
  mutable std::vector<Kept> kept_, keptBefore_;
  mutable std::vector<Walked> walked_, walkedBefore_;
  mutable std::uint64_t keptStamp_ = ~0ull;  // the structure stamp kept_ was walked at
  // Grows when a walk finds other widgets than the last one (a change of the objects that
  // leaves the widgets as they were, such as a tween put on one, keeps it).
  mutable std::uint64_t keptVersion_ = 0;
  // Where the last walk's widgets went in this one, and the version of the last walk's list
  // (~0: no last walk to follow, so a list is ordered afresh).
  mutable std::vector<std::size_t> movedTo_;
  mutable std::uint64_t keptBeforeVersion_ = ~0ull;
  // The last ordered list of each kind (drawing, touches) with the mask, kept widgets' version
  // and depth count it was made at: kept as it is while they hold, so a frame neither sorts
  // nor checks the order unless a depth changed or the widgets did.
  struct Order {
    std::vector<std::size_t> at;  // indices into kept_
    std::vector<Widget*> list;
    std::uint32_t mask = 0;
    std::uint64_t kept = ~0ull;
    std::uint64_t depths = ~0ull;
    std::uint64_t version = 0;
  };
  mutable Order orders_[2];
  // The list of a walk with the frame caches off, apart from the kept ones (which stay good:
  // what they are kept by moves whatever the switch).
  mutable std::vector<Widget*> walkedList_;

  friend class InputGuard;
  int coverCount_ = 0;
  // How many open notices hold this camera's keys: it takes its taps, not the back key.
  int keyCoverCount_ = 0;
  // The camera's own input switch, kept while layers cover it and applied when the last goes.
  bool switchOn_ = true;
};

// What one modal layer holds: the cameras it covered at its last switch-off (kept after the
// switch-on, until the next switch-off) and whether it still covers them.
struct CoverList {
  std::vector<Ref<UICamera>> cameras;
  bool holding = false;
  bool keysOnly = false;  // the cover holds the cameras' back key only (DisableKeys)
};

// The modal input guard, the one counted mechanism every layer and screen switches input with.
// Disable covers every active, enabled camera other than the layer's own root whose depth is at
// or below the root's and that takes input or is already covered by another layer: each gets
// one cover more, is silenced (event mask 0) and is recorded. Restore takes one cover off each
// recorded camera that still exists; a camera takes input again only when no open layer covers
// it, so closing a lower layer while an upper one is open gives nothing back. A camera its own
// screen switched off (event mask 0, not covered) is left alone.
class InputGuard {
 public:
  // The input switch of one camera: on sets the event mask to the draw mask (touches reach
  // exactly what it draws), off sets it to 0. On a covered camera the switch is remembered and
  // takes effect when the last cover goes, so a screen cannot reopen input under a layer.
  static void Enable(UICamera& camera, bool on);
  // Whether the camera takes input and its keys: no layer covers it and no notice holds its
  // keys (the back-key rules read this).
  static bool IsEnabled(const UICamera* camera) {
    return camera && camera->TakesInput() && camera->keyCoverCount_ == 0;
  }
  // A layer that switches off again while still holding releases its earlier cover first.
  static void Disable(UICamera& root, CoverList& list);
  // A notice's cover: the same cameras as Disable's keep their taps and lose only the back key
  // (IsEnabled) while it shows; Restore gives it back.
  static void DisableKeys(UICamera& root, CoverList& list);
  // Nothing when the list holds no cover (a second switch-on gives nothing back twice).
  static void Restore(CoverList& list);
};

}  // namespace engine::ui
