// Must not build: a wait's condition written inside the co_await as a lambda that holds a
// shared pointer. The compiler in use destroys such a lambda twice; the wait refuses it.
#include <memory>

#include "engine/routines/Routine.h"

engine::Routine WaitsOnAHeldCount(std::shared_ptr<int> count) {
  co_await engine::WaitUntil([count] { return *count > 0; });
}
