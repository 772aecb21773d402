#include "core/ui/widgets/Scaler.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

void Scaler::Start() { StartRoutine(Begin()); }

engine::Routine Scaler::Begin() {
  co_await engine::WaitSeconds(delay);
  beginScale = true;
}

void Scaler::LateUpdate() {
  if (!beginScale) return;
  // A zero duration is an instant change, not a division by zero.
  const float fraction = duration > 0.0f ? timer / duration : 1.0f;
  const float s = engine::Lerp(scaleFrom, scaleTo, fraction);
  timer += engine::Time::deltaTime();
  transform().SetLocalScale({scaleX ? s : 0.0f, scaleY ? s : 0.0f, scaleZ ? s : 0.0f});
}
