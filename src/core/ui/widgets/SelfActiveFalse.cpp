/*
 * Counts down each frame and refills the timer before switching the object off.
 */
#include "core/ui/widgets/SelfActiveFalse.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

void SelfActiveFalse::Update() {
  fTime -= engine::Time::deltaTime();
  if (fTime < 0.0f) {
    fTime = fPrevTime;
    gameObject().SetActive(false);
  }
}
