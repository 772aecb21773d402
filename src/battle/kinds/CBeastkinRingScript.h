// The ring under a beastkin unit: a figure of its own whose skins "p1" to "p5" show the unit's
// beastkin step, glued to the unit figure's "ring" bone. Shown only on beastkin heroes; a
// missing bone hides it and logs once.
#pragma once

#include "battle/shots/CHeroAttachObj.h"
#include "battle/unit/IBeastkinRing.h"
#include "engine/figure/Figure.h"

class CBeastkinRingScript : public CBoneFollower, public IBeastkinRing {
  ENGINE_COMPONENT(CBeastkinRingScript, CBoneFollower)

 public:
  void SetHeroData(const HeroInfo& heroInfo) override;
  void SetRingData(int nStep) override;
  void SetAlpha(float fAlpha) override;
  void Destroy() override;

  engine::Ref<engine::figure::Figure> i_beastkinRing;

 protected:
  void LateUpdate() override;
  engine::GameObject* Followed() const override;
  void OnMissingBone() override {}
};

// Spins a prop about its local y axis.
class AttackBag : public engine::Component {
  ENGINE_COMPONENT(AttackBag, engine::Component)

 public:
  engine::Ref<engine::GameObject> Bag;
  float rotationsPerMinute = 100.0f;

 protected:
  void Update() override;
};
