/*
 * Collects the materials of the renderers below the object once, then tints them late in each
 * frame by the time passed since enabling.
 */
#include "core/ui/widgets/ColorChanger.h"

#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

void ColorChanger::Start() {
  for (auto* r : gameObject().GetComponentsInChildren<engine::render::Renderer>()) {
    r->material().SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    for (const auto& m : r->materials)
      if (m) materials.push_back(m);
  }
}

void ColorChanger::OnEnable() { startTime = engine::Time::fixedTime(); }

void ColorChanger::LateUpdate() {
  const float now = engine::Time::fixedTime();
  const float t = (now - startTime) / lifetime;
  // With a lifetime of 5, 2 seconds give t = 0.4; past 1 the last colour stays unless looping
  // restarts the clock.
  if (t <= 1.0f) {
    const engine::Color c = gradient.Evaluate(t);
    for (const auto& m : materials) m->SetColor("_Color", c);
  } else if (loop) {
    startTime = now;
  }
}
