// An area object: a patch of ground that strikes every opposing unit standing within its range
// along x with the caster's skill, once at once and then once a second of running battle, as
// many times as the skill's sub-power (raised to a whole number) says. A pooled object placed by
// the skill; the controller keeps one per side, and a new one of the side stops the old one.
// It reaches the battle through its caster's controller and pool ports.
#pragma once

#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/Ref.h"
#include "engine/render/Effects.h"
#include "engine/routines/Routine.h"

class CAreaObjScript : public engine::Component {
  ENGINE_COMPONENT(CAreaObjScript, engine::Component)

 public:
  static void Bind(engine::ClassBinder<CAreaObjScript>& b) {
    b.Method("PauseAll", &CAreaObjScript::PauseAll);
    b.Method("StopAll", &CAreaObjScript::StopAll);
  }

  // Arms the area for the caster's current skill and starts its ticking.
  void SetData(CAIBaseScript* objAttacker, int nBlitzSkill);
  // Stops the ticking; back in the pool after 0.1 s of unpaused battle.
  void StopAll();
  void PauseAll(bool isPause);
  // One hit on every opposing unit in range.
  void SkillAttack();

  bool m_isTeam = false;
  IBattleController* m_gameController = nullptr;
  engine::Ref<CAIBaseScript> m_objAttacker;
  int m_nBlitzSkill = 0;
  bool m_isPause = false;
  engine::Ref<engine::render::ParticleSystem> particle;
  float m_fRange = 2.5f;
  int m_nCount = 0;

 protected:
  void Awake() override;

 private:
  engine::Routine StartAreaDamage();
  engine::Routine ReturnPool(float fTime);
  IUnitPool* pool_ = nullptr;
};
