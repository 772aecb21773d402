/*
 * Builds a battle floor's art under its own object and then drives what stands on it. Loading new
 * art replaces the last one, gathers the renderers again and resets the doors, so the tint pass
 * works from a list that matches the loaded art. Both doors open through one shared routine that
 * looks at the current stage's type, and the tint either hides the whole floor or recolours it.
 */
#include "battle/controller/CStageFloorScript.h"

#include "battle/controller/CBattleTemplates.h"
#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"

using engine::GameObject;

void CStageFloorScript::CollectRenderers() {
  m_renderers.clear();
  for (engine::render::Renderer* r : gameObject().GetComponentsInChildren<engine::render::Renderer>(true))
    m_renderers.emplace_back(r);
  referencedTerrain = engine::Ref<engine::render::Terrain>(
      gameObject().GetComponentInChildren<engine::render::Terrain>(true));
}

void CStageFloorScript::SetStage(const std::string& str, float fPadding) {
  const CBattleTemplates& templates = CBattleTemplates::Shared();
  std::string name = str;
  if (!templates.Has(ASSETPATH::STAGE, name)) {
    // An unknown name is logged and swapped for the fallback, so a missing asset still leads to an
    // attempt to load a floor.
    engine::log::Warning("stage floor", "no floor art '" + str + "', using " + kFallbackArt);
    name = kFallbackArt;
  }
  if (GameObject* old = art_.Get()) GameObject::Destroy(old);
  GameObject* art = templates.Instantiate(ASSETPATH::STAGE, name, &gameObject());
  art_ = engine::Ref<GameObject>(art);
  if (art) {
    // Both steps need the new instance, so they are skipped when the template gives none; the
    // renderers and doors are still refreshed below.
    art->transform().SetLocalPosition({fPadding, -0.1f, 0.0f});
    art->transform().SetLocalEulerAngles({-90.0f, 180.0f, 0.0f});
  }
  CollectRenderers();
  InitDoor();
}

void CStageFloorScript::InitDoor() {
  for (GameObject* door : {i_objInDoor.Get(), i_objOutDoor.Get()})
    if (door) door->SetActive(true);
  for (GameObject* effect : {i_objInDoorEffect.Get(), i_objOutDoorEffect.Get()})
    if (effect) effect->SetActive(false);
}

void CStageFloorScript::OpenDoor(GameObject* door, GameObject* effect) {
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
  if (stage && stage->nStageType == StageType::INFINITY_) {
    // The tower's doors only glow; they stay shut and make no sound.
    if (effect) effect->SetActive(true);
    return;
  }
  // Outside the tower a floor without this door gets neither sound nor effect, as the door is
  // checked before both.
  if (!door) return;
  CSoundManager::Instance().PlayUISound(UISound::DOOR_OPEN);
  if (effect) effect->SetActive(true);
  door->SetActive(false);
}

void CStageFloorScript::OpenInDoor() { OpenDoor(i_objInDoor.Get(), i_objInDoorEffect.Get()); }
void CStageFloorScript::OpenOutDoor() { OpenDoor(i_objOutDoor.Get(), i_objOutDoorEffect.Get()); }

void CStageFloorScript::OpenInDoorEffect() {
  if (GameObject* e = i_objInDoorEffect.Get()) e->SetActive(true);
}

void CStageFloorScript::OpenOutDoorEffect() {
  if (GameObject* e = i_objOutDoorEffect.Get()) e->SetActive(true);
}

void CStageFloorScript::MovePosition(float fAddPosition) {
  GameObject* inner = i_objTransform.Get();
  if (!inner) return;
  engine::Vec3 p = inner->transform().localPosition();
  // Moves add up: from x 2, a move of 5 and then one of -3 leave the part at 4.
  p.x += fAddPosition;
  inner->transform().SetLocalPosition(p);
}

void CStageFloorScript::SetTint(engine::Color color) {
  // Only an alpha of exactly 0 hides. The colour is not written then, so the materials keep their
  // last tint while hidden.
  const bool shown = color.a != 0.0f;
  for (const auto& ref : m_renderers) {
    engine::render::Renderer* r = ref.Get();
    if (!r) continue;
    // A renderer without materials is left as it is.
    for (const auto& material : r->materials) {
      if (!material) continue;
      r->SetEnabled(shown);
      if (shown) material->SetColor(color);
    }
  }
  if (engine::render::Terrain* terrain = referencedTerrain.Get()) {
    terrain->SetEnabled(shown);
    if (shown && terrain->materialTemplate) terrain->materialTemplate->SetColor(color);
  }
}
