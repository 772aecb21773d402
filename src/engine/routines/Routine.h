// Routines: C++20 coroutines that run on a component, stop at a wait and go on later. The
// engine resumes them once a frame (or once a physics step) on the main thread. A routine ends
// when it returns, when it is stopped, or when its component or object goes away.
//
//   Routine CFoo::Blink() {
//     co_await WaitSeconds(0.5f);      // game time: stretched by the time scale
//     co_await WaitRealSeconds(1.0f);  // real time: unaffected by it
//     co_await NextFrame();
//     co_await Other();                // runs another routine to its end, starting at once
//   }
//
// Write routines as member functions of the component that runs them; a lambda coroutine that
// captures must outlive the routine, which is easy to get wrong.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/routines/RoutineName.h"

namespace engine {

struct RoutineState;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;   // the running entry this coroutine belongs to
    std::coroutine_handle<> parent;  // the routine waiting on this one, when nested
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  // Awaiting a routine runs it nested: it starts at once and the caller goes on when it ends.
  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() const;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(h_); }
  Handle handle() const { return h_; }
  NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{h_}; }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// A handle to a started routine; empty when nothing was started. It stays set after the
// routine ends by itself; stopping a finished routine is harmless.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for.
enum class WaitKind : std::uint8_t { None, Frame, GameTime, RealTime, FixedStep, Condition };

// The engine's record of one running routine. The engine keeps every record in start order
// (the order routines are resumed in) and each owner keeps a list of its own, in start order
// too, so stopping an owner's routines looks at that owner's only.
struct RoutineState {
  std::uint64_t id = 0;
  class Component* owner = nullptr;
  const char* name = "";              // registered name for stop-by-name; "" when started directly
  RoutineName nameId;                 // the same name as a number; none when started directly
  RoutineState* ownerPrev = nullptr;  // the owner's list
  RoutineState* ownerNext = nullptr;
  Routine root;
  std::coroutine_handle<> leaf;  // innermost coroutine to resume
  WaitKind wait = WaitKind::None;
  double until = 0.0;               // end time of a timed wait
  std::uint64_t mark = 0;           // frame or physics-step number at which the wait began
  std::function<bool()> condition;  // condition of WaitUntil
  bool finished = false;
  bool stopped = false;
  bool released = false;  // frames destroyed and out of its owner's list; record kept
                          // until the engine compacts its list
};

namespace detail {
// The clocks and counters that waits read; kept by the engine.
double GameTimeNow();
double RealTimeNow();
std::uint64_t FrameNumber();
std::uint64_t FixedStepNumber();
}  // namespace detail

// Waits one frame: goes on in the routine step of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Waits until the next physics step has run.
struct WaitFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Waits a number of seconds of game time (slowed or stopped by the time scale). A duration of
// 0 or less ends at once, without waiting a frame.
struct WaitSeconds {
  explicit WaitSeconds(float seconds) : seconds_(seconds) {}
  bool await_ready() noexcept;
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}

 private:
  float seconds_;
  double until_ = 0.0;
};

// Waits a number of seconds of real time, whatever the time scale.
struct WaitRealSeconds {
  explicit WaitRealSeconds(float seconds) : seconds_(seconds) {}
  bool await_ready() noexcept;
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}

 private:
  float seconds_;
  double until_ = 0.0;
};

// Waits until the condition holds, checking it now and then once a frame.
//
// A lambda written inside the co_await expression must hold nothing with a destructor (a
// `Ref`, a shared pointer, a string): GCC 12 destroys a lambda made in a co_await
// expression twice, and the second release corrupts what it held. Such a condition is named
// first (`const auto ready = [ref] {...}; co_await WaitUntil(ready);`); a lambda given as a
// temporary that holds such a thing does not build. A function passed on (moved) is no new
// lambda and is taken as it is.
struct WaitUntil {
  template <class F>
  requires std::is_constructible_v<std::function<bool()>, F>
  explicit WaitUntil(F&& condition) : condition_(std::forward<F>(condition)) {
    using Given = std::remove_cvref_t<F>;
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<Given> ||
                      std::is_same_v<Given, std::function<bool()>>,
                  "name a condition that holds anything with a destructor before awaiting it");
  }
  bool await_ready() { return !condition_ || condition_(); }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}

 private:
  std::function<bool()> condition_;
};

// Waits until another started routine has ended.
WaitUntil WaitRoutine(RoutineHandle handle);

}  // namespace engine
