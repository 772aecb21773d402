/*
 * Reads three float settings from the parent renderer's shared material once and writes them to
 * this object's own material.
 */
#include "core/ui/widgets/ClockMatPropCopier.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"

void ClockMatPropCopier::Start() {
  engine::GameObject* parent = gameObject().parent();
  if (!parent) return;
  auto* from = parent->GetComponent<engine::render::Renderer>();
  auto* to = GetComponent<engine::render::Renderer>();
  // Nothing is copied unless both renderers exist and the parent's material names a shader.
  if (!from || !to || !from->sharedMaterial() || from->sharedMaterial()->shader().empty()) return;
  const engine::render::Material& source = *from->sharedMaterial();
  engine::render::Material& target = to->material();
  // A setting the source lacks is skipped, so the target keeps its own value.
  for (const char* name : {"_MultiplierAxisX", "_MultiplierAxisY", "_Frequency"})
    if (source.HasFloat(name)) target.SetFloat(name, source.GetFloat(name));
}
