// Touch and key input of the client. Pointer events (from the window's mouse, or from the test
// driver in headless runs) are queued and handled in the frame's input phase: press, release,
// click, drag and long press go to the widget under the pointer through the UI cameras; the
// back key (Escape) and "any input this frame" are read by game code through Input.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"

namespace engine::input {

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, BackKey, Text, Wheel };
  Kind kind = Kind::PointerDown;
  Vec2 position;     // screen units, origin at the centre, y up
  std::string text;  // typed text
  float wheel = 0;   // wheel notches (Wheel), positive when rolled away from the player
};

// What game code reads during a frame.
class Input {
 public:
  static bool GetPointerDown();   // pressed this frame
  static bool GetPointerUp();     // released this frame
  static bool GetPointer();       // held now
  static Vec2 pointerPosition();  // last known position in screen units
  static bool anyInputThisFrame();
  static bool GetBackKeyDown();
  static const std::string& typedText();  // text typed this frame
};

class InputSystem {
 public:
  explicit InputSystem(Engine& engine);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem* Current();

  void Push(InputEvent e) { queue_.push_back(std::move(e)); }
  // Called at the start of the input phase before queued events are handled (the window
  // polls its events here).
  void SetPoller(std::function<void()> poller) { poller_ = std::move(poller); }

  float longPressSeconds = 0.5f;  // real time held without dragging
  float dragThreshold = 8.0f;     // units moved before a press becomes a drag

  // Frame state (read through Input).
  struct FrameState {
    bool down = false, up = false, held = false, any = false, back = false;
    Vec2 position;
    std::string text;
  };
  const FrameState& frame() const { return frame_; }

 private:
  void RunFrame();
  void Handle(const InputEvent& e);
  void SendPress(GameObject* o, bool pressed);

  Engine& engine_;
  Engine::HookId hook_ = 0;
  std::function<void()> poller_;
  std::deque<InputEvent> queue_;
  FrameState frame_;
  InputSystem* previous_ = nullptr;
  // The touch in progress.
  Ref<GameObject> pressed_;
  Ref<GameObject> hover_;
  Vec2 pressPos_, lastPos_;
  double pressTime_ = 0.0;
  bool dragging_ = false, longPressed_ = false;
};

// Injects input in headless runs and tests: events are queued and handled in the next frame's
// input phase, in order.
class InputDriver {
 public:
  explicit InputDriver(InputSystem& system) : system_(system) {}
  void Press(Vec2 p) { system_.Push({InputEvent::Kind::PointerDown, p, {}}); }
  void Move(Vec2 p) { system_.Push({InputEvent::Kind::PointerMove, p, {}}); }
  void Release(Vec2 p) { system_.Push({InputEvent::Kind::PointerUp, p, {}}); }
  void Click(Vec2 p) {
    Press(p);
    Release(p);
  }
  // Press at from, move in steps to to, release there.
  void Drag(Vec2 from, Vec2 to, int steps = 4);
  void BackKey() { system_.Push({InputEvent::Kind::BackKey, {}, {}}); }
  // The mouse wheel rolled by `notches` with the pointer at p (positive: away from the player).
  void Wheel(Vec2 p, float notches) { system_.Push({InputEvent::Kind::Wheel, p, {}, notches}); }
  void Type(std::string text) { system_.Push({InputEvent::Kind::Text, {}, std::move(text)}); }

 private:
  InputSystem& system_;
};

}  // namespace engine::input
