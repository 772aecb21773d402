// The target shot: a strike that does not fly. Aimed at a stored target, it waits one physics
// step and then strikes every opponent within its attack range (along x) of that target at
// once. The tower's bolt ("target_razor_team", "target_razor_enemy") and its skill shot carry
// it. A shot handed no target aims at its firer's target; with none it strikes nothing.
#pragma once

#include "battle/shots/CShotObjScript.h"

class CTargetShotObjScript : public CShotFrame {
  ENGINE_COMPONENT(CTargetShotObjScript, CShotFrame)

 public:
  static void Bind(engine::ClassBinder<CTargetShotObjScript>& b) {}

  void SetShotData(float fSpeed, int nAttackPower, float fAttackRange, Properties nProperty, bool isTeam,
                   CAIBaseScript* objAttacker, bool isSkillMode, int nBlitzSkill, CAIBaseScript* objTarget,
                   float fHeight);
  // Starts the strike (one physics step later).
  void Shot();

  float m_fAttackRange = 0.0f;
  int m_nSkillId = 0;
  float m_fHeight = 0.0f;
  engine::Ref<CAIBaseScript> m_objTarget;

 protected:
  void OnReturn() override;

 private:
  engine::Routine Attack();
  float m_fTargetX = 0.0f;  // where the target stood when aimed (it may be gone at the strike)
  bool m_hasTarget = false;
};
