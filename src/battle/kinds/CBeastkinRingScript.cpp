/*
 * Shows a ring figure under beastkin units, skins it by step and moves it with its bone in the
 * late update; a separate component spins a prop.
 */
#include "battle/kinds/CBeastkinRingScript.h"

#include "data/game/HeroInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"

engine::GameObject* CBeastkinRingScript::Followed() const {
  engine::figure::Figure* f = i_beastkinRing.Get();
  return f ? &f->gameObject() : nullptr;
}

void CBeastkinRingScript::SetHeroData(const HeroInfo& heroInfo) {
  // Binding runs for every hero, before the ring's visibility is decided.
  BindToParentSkeleton();
  if (engine::GameObject* ring = Followed()) ring->SetActive(heroInfo.nUnitSType == UnitSType::BEASTKIN);
}

void CBeastkinRingScript::SetRingData(int nStep) {
  engine::figure::Figure* f = i_beastkinRing.Get();
  if (!f) return;
  f->SetSkin(engine::ui::Format("p{0}", nStep));
}

void CBeastkinRingScript::SetAlpha(float fAlpha) {
  engine::GameObject* ring = Followed();
  // A hidden ring keeps its old alpha.
  if (!ring || !ring->activeSelf()) return;
  i_beastkinRing->alpha = fAlpha;
}

void CBeastkinRingScript::Destroy() { engine::GameObject::Destroy(&gameObject()); }

void CBeastkinRingScript::LateUpdate() {
  engine::GameObject* ring = Followed();
  if (!ring || !ring->activeSelf()) return;
  Follow();
}

void AttackBag::Update() {
  engine::GameObject* bag = Bag.Get();
  if (!bag) return;
  engine::Vec3 angles = bag->transform().localEulerAngles();
  // One turn per minute is 6 degrees per second (360 / 60), so the default of 100 gives 600
  // degrees per second.
  angles.y += rotationsPerMinute * 6.0f * engine::Time::deltaTime();
  bag->transform().SetLocalEulerAngles(angles);
}
