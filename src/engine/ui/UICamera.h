// The camera of one UI root: it draws the widgets under its object and routes touches to them
// (widgets under a nested object with its own camera belong to that camera).
// Cameras stack by depth (higher draws on top and is asked first for touches). The event mask
// lists the object layers whose widgets take touches (0 = this camera takes none); the draw
// mask lists the layers it draws. A modal layer switches off the cameras at or below it with
// InputGuard and gives them back on close.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

namespace engine::ui {

class Widget;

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
};

class UICamera : public Component {
  ENGINE_COMPONENT(UICamera, Component)
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  std::uint32_t eventMask() const { return eventMask_; }
  void SetEventMask(std::uint32_t m) { eventMask_ = m; }
  std::uint32_t drawMask() const { return drawMask_; }
  void SetDrawMask(std::uint32_t m) { drawMask_ = m; }
  bool TakesInput() const { return eventMask_ != 0; }

  // Every live camera (inactive ones too), in creation order.
  static std::vector<UICamera*> All(bool includeInactive = true);
  // Active and enabled cameras by depth, lowest first (ties: older first).
  static std::vector<UICamera*> DrawOrder();

  // The topmost widget under this camera at a point (screen units), layer in the event mask;
  // null when none.
  Widget* Pick(Vec2 point) const;
  // Widgets this camera draws, in drawing order.
  std::vector<Widget*> DrawList() const;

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
};

// The modal input guard: switching off records and silences every active camera, other than
// the layer's own, that takes input and has a depth at or below the layer's; switching on gives
// input back to the recorded cameras that still exist. Input back means event mask = draw mask.
class InputGuard {
 public:
  static void Enable(UICamera& camera, bool on);
  static void Disable(UICamera& root, std::vector<Ref<UICamera>>& recorded);
  static void Restore(std::vector<Ref<UICamera>>& recorded);
};

}  // namespace engine::ui
