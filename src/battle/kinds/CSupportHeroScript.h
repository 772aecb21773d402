// The support unit kind. A healer (type D) runs attack, heal, heal, attack, ...: on a heal turn
// it heals the most wounded unit of its side, and when nobody is wounded (or on the attack turn)
// it fires a healing shot at the enemy. Types A, B and P strike directly with a shorter reach.
#pragma once

#include "battle/unit/CAIBaseScript.h"
#include "engine/routines/Routine.h"

class CSupportHeroScript : public CAIBaseScript {
  ENGINE_COMPONENT(CSupportHeroScript, CAIBaseScript)

 public:
  static void Bind(engine::ClassBinder<CSupportHeroScript>& b) {
    b.Routine("AttackState", &CSupportHeroScript::SupportAttackState);
  }

  void UserTrigger(const std::string& state, int trackIndex, const std::string& eventName) override;
  void Attack() override;
  void SkillShot() override;
  // A shot skill's first key flies as a magic shot.
  std::optional<ShotKind> SkillEffect1Shot(const ActiveSkillInfo& skill) const override {
    return CAIBaseScript::SkillEffect1Shot(skill) ? std::optional<ShotKind>(ShotKind::MAGIC) : std::nullopt;
  }

  // Attack cycles of a healer so far, minus one; never reset.
  int m_nHealIndex = -1;

 private:
  engine::Routine SupportAttackState();
  engine::Routine StartSkillShot();
  // The most wounded of the own side, below full life; null when nobody is.
  CAIBaseScript* FindWounded() const;
};
