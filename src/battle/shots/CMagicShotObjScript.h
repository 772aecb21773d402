// The magic shot: flies like a straight shot but bursts where it reaches an opponent, striking
// every opponent within its attack range of the burst point; it may burst on a unit again.
#pragma once

#include "battle/shots/CShotObjScript.h"

class CMagicShotObjScript : public CShotFrame {
  ENGINE_COMPONENT(CMagicShotObjScript, CShotFrame)

 public:
  static void Bind(engine::ClassBinder<CMagicShotObjScript>& b) {}

  void SetShotData(float fSpeed, int nAttackPower, float fAttackRange, Properties nProperty, bool isTeam,
                   CAIBaseScript* objAttacker, bool isSkillMode, int nBlitzSkill, int nShotIdx);
  void Shot();
  // One burst at the shot's place.
  void Attack();

  float m_fAttackRange = 0.0f;
  engine::Ref<engine::GameObject> m_objTarget;

 protected:
  void FixedUpdate() override;
  void OnReturn() override;
  // The burst of skills 150 and 249: wider, particles hidden, a follow-up on return.
  bool IsFollowUpSkill() const;
};
