// Shared helpers of the client: safe start and stop of routines through stored handles, and
// the waits that routines use as sub-steps. Screens keep one handle per routine that must not
// run twice; an empty handle means the routine is not running.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace tavrik {

class CommonExtension {
 public:
  using Predicate = std::function<bool()>;
  using Action = std::function<void()>;

  // Stops the routine in the handle (when set) and clears the handle.
  static void SafeStopCoroutine(engine::Component* host, engine::RoutineHandle& handle);
  // Stops the handle's routine as above, then starts the new one on the host and stores its
  // handle. The routine comes first, the host second.
  static void SafeStartCoroutine(engine::Routine routine, engine::Component* host, engine::RoutineHandle& handle);

  // Runs the action once in the next frame (never the current one).
  static engine::RoutineHandle NextFrame(engine::Component* host, Action action);
  static engine::Routine CO_NextFrame(Action action);
  static engine::RoutineHandle RunNextFrame(engine::Component* host, Action action);
  static engine::Routine YieldOneFrame(Action action);

  // Waits on game time (slowed or stopped by the time scale); 0 or less ends at once.
  static engine::Routine WaitScaledSec(float seconds);
  // Waits on real time, whatever the time scale.
  static engine::Routine WaitUnscaledSec(float seconds);
  // Waits until the condition holds; a condition already true ends at once. The first
  // argument is ignored (the call reads as a method of any object).
  static engine::Routine WaitUntil(const void* self, Predicate condition);

  // The parts of a text between separators; empty parts count ("a||b" has three).
  static std::vector<std::string> Split(std::string_view text, char separator);
};

}  // namespace tavrik
