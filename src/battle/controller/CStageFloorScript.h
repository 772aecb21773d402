// The component at the root of a battle floor: the anchors where each side stands and where
// units come in and leave, the entry and exit doors with their opening effects, the floor art
// loaded by name, and the tint of everything under it (the skill close-up darkens the floor).
// The battle controller creates the floors of a stage and moves them from wave to wave.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleRenderer.h"

class CStageFloorScript : public engine::Component {
  ENGINE_COMPONENT(CStageFloorScript, engine::Component)

 public:
  // The floor art used when no art has the asked name.
  static constexpr const char* kFallbackArt = "5a_7s_4";

  // Loads the floor art by name (or the fallback) as a child at (fPadding, -0.1, 0), turned
  // (-90, 180, 0); collects the renderers again and closes the doors.
  void SetStage(const std::string& str, float fPadding);
  void InitDoor();
  void OpenInDoor();
  void OpenOutDoor();
  void OpenInDoorEffect();
  void OpenOutDoorEffect();
  // Shifts the inner part along x (nothing when the floor has none).
  void MovePosition(float fAddPosition);
  // Alpha 0 hides the floor's art; any other colour shows and tints it.
  virtual void SetTint(engine::Color color);
  // Gathers every renderer and the first terrain under the floor, inactive ones included.
  void CollectRenderers();

  // The art instance SetStage made (null before).
  engine::GameObject* Art() const { return art_.Get(); }

  // Anchors and doors, set by the floor template.
  engine::Ref<engine::GameObject> i_transIn, i_transTeam, i_transEnemy, i_transOut;
  engine::Ref<engine::GameObject> i_objTransform;
  engine::Ref<engine::GameObject> i_objInDoor, i_objInDoorEffect, i_objOutDoor, i_objOutDoorEffect;
  std::vector<engine::Ref<engine::render::Renderer>> m_renderers;
  engine::Ref<engine::render::Terrain> referencedTerrain;

 protected:
  void Awake() override { CollectRenderers(); }
  void OpenDoor(engine::GameObject* door, engine::GameObject* effect);

 private:
  engine::Ref<engine::GameObject> art_;
};
