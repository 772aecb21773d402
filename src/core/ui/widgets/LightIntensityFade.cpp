/*
 * Runs a delay countdown and then a fade, both advanced by frame time in Update. Enabling resets
 * both counters, while the starting intensity is read once in Start.
 */
#include "core/ui/widgets/LightIntensityFade.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Effects.h"
#include "engine/time/Time.h"

void LightIntensityFade::Start() {
  if (auto* light = GetComponent<engine::render::Light>()) baseIntensity = light->intensity;
}

void LightIntensityFade::OnEnable() {
  p_lifetime = 0.0f;
  p_delay = delay;
  if (delay > 0.0f)
    if (auto* light = GetComponent<engine::render::Light>()) light->SetEnabled(false);
}

void LightIntensityFade::Update() {
  auto* light = GetComponent<engine::render::Light>();
  if (p_delay > 0.0f) {
    p_delay -= engine::Time::deltaTime();
    if (p_delay <= 0.0f && light) light->SetEnabled(true);
  } else if (p_lifetime / duration < 1.0f) {
    // The intensity is set before the time advances, so the first fading frame shows the base
    // value; from 2 to 0 over 1 second, 0.5 seconds give 1.
    if (light) light->intensity = engine::Lerp(baseIntensity, finalIntensity, p_lifetime / duration);
    p_lifetime += engine::Time::deltaTime();
  } else if (autodestruct) {
    engine::GameObject::Destroy(&gameObject());
  }
}
