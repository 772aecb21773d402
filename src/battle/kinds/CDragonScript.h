// The dragon unit kind (unit type G, template "Dragon"): a large boss that never walks and
// never flinches. It attacks as soon as it idles (no distance test) with one of three attack
// types, casts from the boss skill rotation with its own random lists (or its special skill),
// and dies with a slide backwards, a wait and a fade; in a raid it stays for the next defender.
// Its animation names carry its form's prefix (m_strPrefixState), which it adds itself.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/unit/CAIBaseScript.h"
#include "engine/routines/Routine.h"

enum class DragonAttackType : std::int32_t { ATTACK_1 = 0, ATTACK_2 = 1, ATTACK_3 = 2 };

class CDragonScript : public CAIBaseScript {
  ENGINE_COMPONENT(CDragonScript, CAIBaseScript)

 public:
  static void Bind(engine::ClassBinder<CDragonScript>& b);

  void PhysicsStep() override;
  void CheckStatus() override;
  void CheckSkillEnable() override;
  void UserTrigger(const std::string& state, int trackIndex, const std::string& eventName) override;
  void NextState() override;
  void Attack() override;
  void SkillShot() override;

  // The dragon's own random lists (for rotation entries 128, 157, 169, 170); null otherwise.
  static const std::vector<int>* RandomSkillList(int nSkillId);
  // Shots of the skill volley by skill id.
  static int SkillShotCount(int nSkillId);

  int m_nComboCount = 0;
  int m_nHealIndex = -1;
  DragonAttackType m_nAttackType = DragonAttackType::ATTACK_1;

 protected:
  engine::Routine IdleState();
  engine::Routine AttackState();
  engine::Routine AfterAttackState();
  engine::Routine SkillAttackState();
  engine::Routine DieState();
  engine::Routine StartSkillShot();

 private:
  // A strike at factor g; an avoided or countered critical makes the dragon check the
  // counter-attack on itself.
  void StrikeOne(CAIBaseScript& t, float g);
};
