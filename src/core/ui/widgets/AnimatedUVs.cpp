/*
 * Advances a running offset by rate times frame time and writes it to one texture of one material
 * slot.
 */
#include "core/ui/widgets/AnimatedUVs.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"

void AnimatedUVs::LateUpdate() {
  // The offset advances before the renderer check, so scrolling continues unseen while the
  // renderer is disabled.
  uvOffset = uvOffset + uvAnimationRate * engine::Time::deltaTime();
  auto* renderer = GetComponent<engine::render::Renderer>();
  if (!renderer || !renderer->enabled()) return;
  if (engine::render::Material* m = renderer->MaterialAt(materialIndex)) m->SetTextureOffset(textureName, uvOffset);
}
