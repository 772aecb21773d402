// One skill hit on a target: the values the hit prologue sets (the caster's skill, level and
// attack, the power and sub-power with the cast grade, the standard damage), and the shared
// endings and waits the per-skill effect scripts are written with. The hit routine
// (CAIBaseScript::SkillAttackedRoutine) runs on the target; the caster is `attacker`.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

struct SkillHit {
  engine::Ref<CAIBaseScript> attacker;
  int nBlitzSkill = -1;
  bool isMainTarget = false;
  int nSkillCount = 1;
  std::shared_ptr<ActiveSkillInfo> skillInfo;
  int nSkillLevel = 0;
  int nAttack = 0;  // the caster's skill attack
  int nHP = 0;
  int nProperty = 0;
  float fSkillPower = 0.0f;
  float fSkillSubPower = 0.0f;
  int nAttackPower = 0;   // the standard damage (negative)
  int nHealPower = 0;     // the standard heal (positive)
  int nDefensePower = 0;  // the damage by the caster's defence (negative)
  float fTime = 0.0f, fWaitTime = 0.0f;
  int nCount = 0, nMultiCount = 0, i = 0;
  float fDefenseFactor = 0.0f, fAttackSpeedFactor = 0.0f, fCriticalFactor = 0.0f, fFactor = 0.0f;
  float fDamageFactorC = 0.0f, fDamageFactorD = 0.0f, fDamageFactorE = 0.0f, fDamageTime = 0.0f;
  int nAttackFactor = 0, nDefenseFactor = 0;
  bool isBuff = false;
  std::int64_t initDamage = 0;
  engine::Ref<engine::GameObject> obj;             // the third skill effect, returned by the end step
  engine::Ref<engine::GameObject> objEffect;       // the second skill effect
  engine::Ref<engine::GameObject> objSkillEffect;  // a per-skill effect
};

namespace skill_hit {

// The prologue: the values above from the caster (no effect placed).
SkillHit Prologue(CAIBaseScript& attacker, int nBlitzSkill, bool isMainTarget, int nSkillCount);
// The prologue's second and third skill effects on the target.
void PlaceEffects(CAIBaseScript& target, SkillHit& hit);

// The routines below take the target and the hit by reference: await them from the hit
// routine, whose frame holds both for as long as they run.
// Endings. The damage tail: SkillSetLife with the hit's damage (isManaFeedback true, the other
// flags as given), then the shake tail.
engine::Routine DamageTail(CAIBaseScript& target, SkillHit& hit, bool isIgnoreDefense = false,
                           bool isForceStateChange = false, bool isDieFeedback = false, bool isSkillFeedback = false);
engine::Routine KnockbackDamageTail(CAIBaseScript& target, SkillHit& hit);
engine::Routine SlowMotionDamageTail(CAIBaseScript& target, SkillHit& hit);
engine::Routine CycloneDamageTail(CAIBaseScript& target, SkillHit& hit);
// The camera shakes with the skill's powers, then the end step.
void ShakeTail(CAIBaseScript& target, SkillHit& hit);
// Returns the third effect when it is still on the target's list.
void EndStep(CAIBaseScript& target, SkillHit& hit);

// Waits, one physics step at a time.
// t seconds counted only while the target is not paused.
engine::Routine Wait(CAIBaseScript& target, SkillHit& hit, float t);
// The same, ended early when the target's buffs are taken off.
engine::Routine BuffWait(CAIBaseScript& target, SkillHit& hit, float t);
// While the target's super-man time runs; at once when another hit already waits it out,
// which then also gives back this hit's third effect when the time has run out.
engine::Routine SuperManWait(CAIBaseScript& target, SkillHit& hit);
// Until the target is not paused, then g seconds whatever the pause.
engine::Routine Gap(CAIBaseScript& target, SkillHit& hit, float g);

}  // namespace skill_hit
