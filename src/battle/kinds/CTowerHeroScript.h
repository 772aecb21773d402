// The tower unit kind (unit type BT, template "TowerHero"): never walks, strikes a random
// opponent within its attack distance with a bolt from above (a target shot), and casts its
// skill paid from its side's own mana pool, with no timing gauge and no reflux cancel. Move,
// the damage states, Cyclone and Victory are folded into Idle. The core's death is used.
#pragma once

#include "battle/unit/CAIBaseScript.h"
#include "engine/routines/Routine.h"

class CTowerHeroScript : public CAIBaseScript {
  ENGINE_COMPONENT(CTowerHeroScript, CAIBaseScript)

 public:
  static void Bind(engine::ClassBinder<CTowerHeroScript>& b);

  void PhysicsStep() override;
  void CheckSkillEnable() override;
  void UserTrigger(const std::string& state, int trackIndex, const std::string& eventName) override;
  void NextState() override;
  void Attack() override;
  void SkillShot() override;
  // A shot skill's first key flies as the tower's strike.
  std::optional<ShotKind> SkillEffect1Shot(const ActiveSkillInfo& skill) const override {
    return CAIBaseScript::SkillEffect1Shot(skill) ? std::optional<ShotKind>(ShotKind::TARGET) : std::nullopt;
  }
  // Up to 20 draws over the opponents for one within the attack distance.
  void SetRandomTarget();

  int m_nHealIndex = -1;

  // The bolt's aiming height: 7.4 for hero 494, else 1.
  static float BoltHeight(int nHeroId) { return nHeroId == 494 ? 7.4f : 1.0f; }

 protected:
  engine::Routine AttackState();
  engine::Routine AfterAttackState();
  engine::Routine SkillAttackState();
  engine::Routine StartSkillShot();
};
