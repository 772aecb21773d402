/*
 * Compares the screen's width-to-height ratio with a limit once and scales the particles' start
 * size below it.
 */
#include "core/ui/widgets/ParticleSize.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Effects.h"
#include "engine/render/VirtualScreen.h"

void ParticleSize::Awake() {
  const auto& s = engine::render::CurrentScreen();
  if (s.pixelHeight <= 0) return;
  const float aspect = static_cast<float>(s.pixelWidth) / static_cast<float>(s.pixelHeight);
  // 1080 by 2400 gives 0.45 and shrinks; 1080 by 1920 gives 0.5625 and is left alone.
  if (aspect >= kNarrowAspect) return;
  if (auto* p = GetComponent<engine::render::ParticleSystem>()) p->startSize *= kNarrowScale;
}
