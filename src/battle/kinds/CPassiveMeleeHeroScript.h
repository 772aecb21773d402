// The passive melee unit kind: strikes its current target alone, is pushed back for 0.3 s by
// every hit it takes instead of flinching (only knock-back, bump and cyclone reach its damage
// states), alternates "attacka" and "attackb", waits its attack speed less one second after an
// attack, and shortens its skill cool-down by a second for each damage dealt (PA_ skill types)
// or taken (PD_ types).
#pragma once

#include "battle/unit/CAIBaseScript.h"
#include "engine/routines/Routine.h"

class CPassiveMeleeHeroScript : public CAIBaseScript {
  ENGINE_COMPONENT(CPassiveMeleeHeroScript, CAIBaseScript)

 public:
  static void Bind(engine::ClassBinder<CPassiveMeleeHeroScript>& b) {
    b.Routine("AttackState", &CPassiveMeleeHeroScript::PassiveAttackState);
    b.Routine("AfterAttackState", &CPassiveMeleeHeroScript::PassiveAfterAttackState);
  }

  AIState State() const override { return m_state; }
  // A request for PreDamage counts only when the hit knocks back, bumps or spins the unit.
  void State(AIState state) override;
  // A refused PreDamage leaves the running state routine alone: a hit does not restart it (an
  // after-attack wait started over at every hit would never end under steady fire).
  void NextState() override;
  void AttackedFeedBack() override;
  void UserTrigger(const std::string& state, int trackIndex, const std::string& eventName) override;
  void Attack() override;
  void SkillShot() override;
  void CheckSkillAttackCool() override;
  void CheckSkillAttackedCool() override;

 private:
  engine::Routine PassiveAttackState();
  engine::Routine PassiveAfterAttackState();
  engine::Routine DamageMove();
  engine::Routine StartSkillShot();
  void ShortenCool(bool isAttacked);
  bool refusedPreDamage_ = false;
};
