#include "core/base/CommonExtension.h"

namespace tavrik {

void CommonExtension::SafeStopCoroutine(engine::Component* host, engine::RoutineHandle& handle) {
  if (!handle) return;
  if (host) host->StopRoutine(handle);
  handle = {};
}

void CommonExtension::SafeStartCoroutine(engine::Routine routine, engine::Component* host,
                                         engine::RoutineHandle& handle) {
  SafeStopCoroutine(host, handle);
  if (host) handle = host->StartRoutine(std::move(routine));
}

engine::RoutineHandle CommonExtension::NextFrame(engine::Component* host, Action action) {
  engine::RoutineHandle handle;
  SafeStartCoroutine(CO_NextFrame(std::move(action)), host, handle);
  return handle;
}

engine::Routine CommonExtension::CO_NextFrame(Action action) {
  co_await engine::NextFrame();
  if (action) action();
}

engine::RoutineHandle CommonExtension::RunNextFrame(engine::Component* host, Action action) {
  engine::RoutineHandle handle;
  SafeStartCoroutine(YieldOneFrame(std::move(action)), host, handle);
  return handle;
}

engine::Routine CommonExtension::YieldOneFrame(Action action) {
  co_await engine::NextFrame();
  if (action) action();
}

engine::Routine CommonExtension::WaitScaledSec(float seconds) { co_await engine::WaitSeconds(seconds); }

engine::Routine CommonExtension::WaitUnscaledSec(float seconds) { co_await engine::WaitRealSeconds(seconds); }

engine::Routine CommonExtension::WaitUntil(const void*, Predicate condition) {
  co_await engine::WaitUntil(std::move(condition));
}

std::vector<std::string> CommonExtension::Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace tavrik
