/*
 * Passes control between nested coroutines and notes, in the one RoutineState they share, which
 * coroutine to resume and what it waits for. A nested routine starts by direct transfer from its
 * caller and hands control straight back when it ends, without a pass through the engine. The wait
 * types here only fill in that record; a coroutine without a state suspends and records nothing.
 */
#include "engine/routines/Routine.h"

#include "engine/application/Engine.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.parent) return p.parent;  // the waiting routine goes on; it rethrows our error if any
  if (p.state) p.state->finished = true;
  return std::noop_coroutine();
}

// The child takes over the caller's state, so a wait at any depth updates the same record.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle outer) noexcept {
  promise_type& c = child.promise();
  c.parent = outer;
  c.state = outer.promise().state;
  if (c.state) c.state->leaf = child;
  return child;
}

void Routine::NestedAwaiter::await_resume() const {
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

namespace {
void Suspend(Routine::Handle h, WaitKind kind, double until, std::uint64_t mark) {
  RoutineState* s = h.promise().state;
  if (!s) return;
  s->leaf = h;
  s->wait = kind;
  s->until = until;
  s->mark = mark;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) noexcept { Suspend(h, WaitKind::Frame, 0.0, detail::FrameNumber()); }

void WaitFixedStep::await_suspend(Routine::Handle h) noexcept {
  Suspend(h, WaitKind::FixedStep, 0.0, detail::FixedStepNumber());
}

// Sets the end time that await_suspend later records: at time 10.0, 0.5 seconds gives 10.5, while
// 0 gives 10.0 and goes on at once.
bool WaitSeconds::await_ready() noexcept {
  const double now = detail::GameTimeNow();
  until_ = now + static_cast<double>(seconds_);
  return now >= until_;
}

void WaitSeconds::await_suspend(Routine::Handle h) noexcept {
  Suspend(h, WaitKind::GameTime, until_, detail::FrameNumber());
}

bool WaitRealSeconds::await_ready() noexcept {
  const double now = detail::RealTimeNow();
  until_ = now + static_cast<double>(seconds_);
  return now >= until_;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) noexcept {
  Suspend(h, WaitKind::RealTime, until_, detail::FrameNumber());
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  Suspend(h, WaitKind::Condition, 0.0, detail::FrameNumber());
  if (RoutineState* s = h.promise().state) s->condition = std::move(condition_);
}

WaitUntil WaitRoutine(RoutineHandle handle) {
  return WaitUntil([handle] {
    // With no current engine the condition holds, so the waiter is not held back.
    Engine* e = Engine::Current();
    return !e || !e->IsRoutineRunning(handle);
  });
}

}  // namespace engine
