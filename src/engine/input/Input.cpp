/*
 * Collects queued input events into one state per frame and passes pointer actions to the
 * interface objects under the pointer. RunFrame, hooked into the engine's input phase, resets the
 * state, runs the poller, handles the queue and then checks for a long press. The static Input
 * functions read the state of the current InputSystem, or a neutral one if there is none. A press
 * fixes the object that gets the later drag, release and click.
 */
#include "engine/input/Input.h"

#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace engine::input {
namespace {
InputSystem* g_current = nullptr;
const InputSystem::FrameState kNoInput;
const InputSystem::FrameState& F() { return g_current ? g_current->frame() : kNoInput; }

// Inside this template F is the type of the handler, not the function above.
template <class F>
void ForReceivers(GameObject* o, F&& fn) {
  if (!o) return;
  for (Component* c : o->GetComponents<Component>())
    if (auto* r = dynamic_cast<ui::TouchReceiver*>(c); r && c->isActiveAndEnabled()) fn(*r);
}
}  // namespace

bool Input::GetPointerDown() { return F().down; }
bool Input::GetPointerUp() { return F().up; }
bool Input::GetPointer() { return F().held; }
Vec2 Input::pointerPosition() { return F().position; }
bool Input::anyInputThisFrame() { return F().any; }
bool Input::GetBackKeyDown() { return F().back; }
const std::string& Input::typedText() { return F().text; }

// Remembers the system that was current before, so the destructor can put it back.
InputSystem::InputSystem(Engine& engine) : engine_(engine), previous_(g_current) {
  g_current = this;
  hook_ = engine_.AddHook(FramePhase::Input, [this] { RunFrame(); });
}

InputSystem::~InputSystem() {
  engine_.RemoveHook(hook_);
  if (g_current == this) g_current = previous_;
}

InputSystem* InputSystem::Current() { return g_current; }

void InputSystem::RunFrame() {
  const bool held = frame_.held;
  // Clears the flags that last one frame; held and position carry over. Pressed in frame 1 and
  // released in frame 3, down is true in frame 1 only, held in 1 and 2, up in 3 only.
  frame_ = FrameState{};
  frame_.held = held;
  frame_.position = lastPos_;
  // Runs before the queue is emptied, so events it queues count for this frame.
  if (poller_) poller_();
  while (!queue_.empty()) {
    InputEvent e = std::move(queue_.front());
    queue_.pop_front();
    Handle(e);
  }
  // Long press: held still long enough in real time.
  if (frame_.held && !dragging_ && !longPressed_ && pressed_ &&
      engine_.time().realtime - pressTime_ >= static_cast<double>(longPressSeconds)) {
    // Allows one long press per press, and makes the release skip the click.
    longPressed_ = true;
    GameObject* o = pressed_.Get();
    ForReceivers(o, [](ui::TouchReceiver& r) { r.OnTouchLongPress(); });
    if (o) o->SendMessage("OnLongPress");
  }
}

void InputSystem::SendPress(GameObject* o, bool pressed) {
  if (!o) return;
  ForReceivers(o, [pressed](ui::TouchReceiver& r) { r.OnTouchPress(pressed); });
  if (o) o->SendMessage("OnPress", Value(pressed));
}

void InputSystem::Handle(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::BackKey:
      frame_.back = true;
      frame_.any = true;
      return;
    case InputEvent::Kind::Text:
      // Several text events in one frame add up.
      frame_.text += e.text;
      frame_.any = true;
      return;
    case InputEvent::Kind::Wheel: {
      frame_.any = true;
      // The wheel goes to the first receiver that takes it, from the widget under the pointer up.
      auto hit = ui::UICamera::Raycast(e.position);
      for (GameObject* o = hit.widget ? &hit.widget->gameObject() : nullptr; o; o = o->parent()) {
        bool taken = false;
        ForReceivers(o, [&](ui::TouchReceiver& r) {
          // ForReceivers cannot stop early, so the flag keeps the object's other receivers from
          // getting a scroll already taken.
          if (!taken) taken = r.OnTouchScroll(e.wheel);
        });
        if (taken) break;
      }
      return;
    }
    case InputEvent::Kind::PointerDown: {
      frame_.down = frame_.held = frame_.any = true;
      frame_.position = lastPos_ = pressPos_ = e.position;
      pressTime_ = engine_.time().realtime;
      dragging_ = longPressed_ = false;
      auto hit = ui::UICamera::Raycast(e.position);
      // Stays null if no widget is hit; the press then reaches no object, and neither do its drag
      // and release.
      pressed_ = hit.widget ? &hit.widget->gameObject() : nullptr;
      SendPress(pressed_.Get(), true);
      return;
    }
    case InputEvent::Kind::PointerMove: {
      frame_.position = e.position;
      const Vec2 delta = e.position - lastPos_;
      lastPos_ = e.position;
      if (!frame_.held) {
        // Hover follows the pointer while no button is held (the window's mouse).
        auto hit = ui::UICamera::Raycast(e.position);
        GameObject* now = hit.widget ? &hit.widget->gameObject() : nullptr;
        // Objects hear only of changes, the old one before the new. Hover moves leave frame_.any
        // unset.
        if (now != hover_.Get()) {
          ForReceivers(hover_.Get(), [](ui::TouchReceiver& r) { r.OnTouchHover(false); });
          hover_ = now;
          ForReceivers(now, [](ui::TouchReceiver& r) { r.OnTouchHover(true); });
        }
        return;
      }
      frame_.any = true;
      if (!dragging_) {
        const Vec2 d = e.position - pressPos_;
        // Compares squares, which needs no root. With a threshold of 10, a move by (6, 7) gives 85
        // and waits, while (6, 8) gives 100 and starts the drag. The first drag carries only the
        // latest step, not the way covered before.
        if (d.x * d.x + d.y * d.y < dragThreshold * dragThreshold) return;
        dragging_ = true;
      }
      // The drag goes to the first receiver that takes it, from the pressed object up.
      for (GameObject* o = pressed_.Get(); o; o = o->parent()) {
        bool taken = false;
        ForReceivers(o, [&](ui::TouchReceiver& r) {
          if (!taken) taken = r.OnTouchDrag(delta);
        });
        if (taken) break;
      }
      return;
    }
    case InputEvent::Kind::PointerUp: {
      frame_.up = frame_.any = true;
      frame_.held = false;
      frame_.position = lastPos_ = e.position;
      GameObject* o = pressed_.Get();
      // Goes to the pressed object and all its parents, whether or not they took the drag.
      if (dragging_)
        for (GameObject* p = o; p; p = p->parent()) ForReceivers(p, [](ui::TouchReceiver& r) { r.OnTouchDragEnd(); });
      SendPress(o, false);
      if (o && !dragging_ && !longPressed_) {
        // A click needs the release over the same object as the press, so sliding off before
        // release cancels it.
        auto hit = ui::UICamera::Raycast(e.position);
        if (hit.widget && &hit.widget->gameObject() == o) {
          ForReceivers(o, [](ui::TouchReceiver& r) { r.OnTouchClick(); });
          o->SendMessage("OnClick");
        }
      }
      // Reset after the click, which still compares with the pressed object.
      pressed_.Reset();
      dragging_ = false;
      return;
    }
  }
}

void InputDriver::Drag(Vec2 from, Vec2 to, int steps) {
  Press(from);
  steps = steps < 1 ? 1 : steps;
  // Starts at 1 because Press already sent the first point: from 0 to 100 in 4 steps moves to 25,
  // 50, 75 and 100. Step counts below 1 give a single move to the end.
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  Release(to);
}

}  // namespace engine::input
