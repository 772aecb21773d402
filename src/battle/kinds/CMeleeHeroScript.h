// The melee unit kind: one blow strikes every opponent within reach, nearest first, each
// further one at 0.2 less of the factor (at most five); in skill mode the blow delivers the
// skill to the ten nearest (one for skill 95), with the skill's self-effect.
#pragma once

#include "battle/unit/CAIBaseScript.h"
#include "engine/routines/Routine.h"

class CMeleeHeroScript : public CAIBaseScript {
  ENGINE_COMPONENT(CMeleeHeroScript, CAIBaseScript)

 public:
  static void Bind(engine::ClassBinder<CMeleeHeroScript>& b) {}

  void UserTrigger(const std::string& state, int trackIndex, const std::string& eventName) override;
  void Attack() override;
  void SkillShot() override;

 private:
  engine::Routine StartSkillShot();
};

namespace unit_kind {
// The skill volley of a kind with one shot: the hero's first skill effect (else the element's
// arrow) from the pool, a straight shot if it has one, else a magic shot, and the skill clip.
void FireSkillArrow(CAIBaseScript& u, float speed, int index);
}  // namespace unit_kind
