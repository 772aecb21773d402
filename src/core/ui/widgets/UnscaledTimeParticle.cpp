/*
 * While the time scale is below 0.01, advances the object's particle system by unscaled frame
 * time; otherwise does nothing.
 */
#include "core/ui/widgets/UnscaledTimeParticle.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Effects.h"
#include "engine/time/Time.h"

void UnscaledTimeParticle::Update() {
  if (engine::Time::timeScale() >= 0.01f) return;
  if (auto* p = GetComponent<engine::render::ParticleSystem>())
    p->Simulate(engine::Time::unscaledDeltaTime(), true, false);
}
