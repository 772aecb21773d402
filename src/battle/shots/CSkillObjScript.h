// A skill missile: flies to one target, straight or along a random curve, and delivers the
// caster's skill hit when it arrives (on the stored target, wherever it has gone), then goes
// back to the pool at once. A pooled object placed and launched by the skill.
#pragma once

#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/Ref.h"

class CSkillObjScript : public engine::Component {
  ENGINE_COMPONENT(CSkillObjScript, engine::Component)

 public:
  static void Bind(engine::ClassBinder<CSkillObjScript>& b) {
    b.Method("CompleteTween", &CSkillObjScript::CompleteTween);
    b.Method("MoveToPath", &CSkillObjScript::MoveToPath);
  }

  // Straight to the target (0.5 above it) in 0.5 to 0.8 s, easing in.
  void MoveToDirect(CAIBaseScript* target, CAIBaseScript* attacker, int nBlitzSkill);
  // Up to a first point, then along a random curve to the target.
  void MoveTo(CAIBaseScript* target, CAIBaseScript* attacker, int nBlitzSkill);
  // The arrival: the hit, then back to the pool.
  void CompleteTween();

  int m_nBlitzSkill = 0;
  engine::Ref<CAIBaseScript> m_attacker;
  engine::Ref<CAIBaseScript> m_target;

 private:
  // The curve's second part, after the first tween and its delay.
  void MoveToPath();
  std::vector<engine::Vec3> path_;
};
