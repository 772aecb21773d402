// The effect toolkit of the per-skill scripts: the operations a skill hit applies to its
// target between the hit prologue and its ending (hits and heals, statuses, chances, effects
// placed or attached, sounds, timed buffs, protections, hit series, the dispel window, the
// element change, the lift and drop), built on the endings and waits of SkillHit.h. Each
// skill id's script is a routine on the target (SkillEffectTable.cpp and the per-family
// files); ids without one take the end step alone.
#pragma once

#include <functional>
#include <initializer_list>

#include "battle/skill/SkillHit.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/routines/Routine.h"

namespace skill_fx {

// Small reads the per-id scripts share: the cast's skill record, the sub-power damage (a
// negative amount of the attack, truncated), a doubled amount in single precision.
inline const ActiveSkillInfo& Info(const SkillHit& h) { return *h.skillInfo; }
inline int SubDamage(const SkillHit& h) {
  return static_cast<int>(h.fSkillSubPower * static_cast<float>(h.nAttack) * -0.01f);
}
inline int Doubled(int v) { return static_cast<int>(static_cast<float>(v) * 2.0f); }

// A script runs on the target with the hit's values; it ends with its own ending.
using Script = engine::Routine (*)(CAIBaseScript& t, SkillHit& h);

// The script of a skill id (ids sharing a branch give the same one); null without a branch.
Script ScriptFor(int nSkillId);

// The families' entries of the table (one per file).
Script ScriptFor1To95(int id);
Script ScriptFor96To140(int id);
Script ScriptFor141To185(int id);
Script ScriptFor186To228(int id);
Script ScriptFor229To275(int id);
Script ScriptFor276To319(int id);

// --- Values ---
CAIBaseScript* Caster(const SkillHit& h);
float Sub(const SkillHit& h, int k);
// sub[k] x the caster's additional stun factor.
float StunTime(const SkillHit& h, int k);
bool IsEnemy(const CAIBaseScript& t, const SkillHit& h);
// A draw for the target's index and side below p percent; the critical form takes the
// target's critical avoidance off.
bool Chance(CAIBaseScript& t, float p);
bool CriticalChance(CAIBaseScript& t, float p);

// --- Hits ---
struct HitFlags {
  bool isIgnoreDefense = false;
  bool isDieFeedback = false;
  bool isSkillFeedback = false;
};
// SkillSetLife for the caster with v (negative damage, positive heal) and the damage tail's
// flags (mana feedback on, the others as given).
void Hit(CAIBaseScript& t, SkillHit& h, int v, HitFlags flags = {});
inline void Hit(CAIBaseScript& t, SkillHit& h) { Hit(t, h, h.nAttackPower); }
void CriticalHit(CAIBaseScript& t, SkillHit& h, int v, HitFlags flags = {});
// The hit of v, or the critical hit when the critical chance of p percent succeeds.
void HitOrCritical(CAIBaseScript& t, SkillHit& h, int v, float p);
// Truncation of (p x base x 0.01), in single precision.
int Percent(float p, int base);

// --- Statuses and the camera ---
void SlowMotion(CAIBaseScript& t);
void Stun(CAIBaseScript& t, const SkillHit& h, int k = 0);
void KnockbackState(CAIBaseScript& t);
void CycloneState(CAIBaseScript& t, float seconds);
void Shake(CAIBaseScript& t, const SkillHit& h);
void Shake(CAIBaseScript& t, float power, float seconds);

// --- Effects and sounds ---
// Placed at the target: world position + forward x offset, facing by its side; kept in
// objEffect and never returned. Null when the key is empty or the pool has none.
engine::GameObject* PlaceAt(CAIBaseScript& t, SkillHit& h, const std::string& key, float offset = -0.6f);
// Attached to the target (or at its centre): a child, on its effect list, kept in obj for the
// end step.
engine::GameObject* AttachTo(CAIBaseScript& t, SkillHit& h, const std::string& key, bool atCentre = false);
// Attached to the target's figure: as attached to the target, but a child of the figure's
// own transform, so that it rises, falls and resizes with the figure; with unitScale its local
// scale is (1, 1, 1) first. On the target itself when the figure has no transform.
engine::GameObject* AttachToFigure(CAIBaseScript& t, SkillHit& h, const std::string& key, bool unitScale);
// The figure's own transform (a child of the unit's), or the unit's when it has no figure.
engine::Transform& FigureTransform(CAIBaseScript& t);
void PlayOnCaster(const SkillHit& h, const std::string& sound);
void PlayOnTarget(CAIBaseScript& t, const std::string& sound);

// --- Buffs ---
void BuffCountUp(CAIBaseScript& t);
void BuffCountDown(CAIBaseScript& t);
// Protection +amount on each kind (-amount takes exactly that back).
void Protect(CAIBaseScript& t, std::initializer_list<AttackType> kinds, float amount);
// nAttackFactor = the capped share of p percent of the target's attack, added to it.
void AttackBuff(CAIBaseScript& t, SkillHit& h, float p);
void UndoAttackBuff(CAIBaseScript& t, SkillHit& h);
// The timed buff: buff count +1, the buff-bound countdown of seconds, buff count -1 (the
// caller makes its changes before and takes them back after).
engine::Routine TimedBuff(CAIBaseScript& t, SkillHit& h, float seconds);

// --- Series and waits ---
// Five turns counted in h.i: each waits out the target's pause, then (the plain form) the
// turn and the interval, or (wait first) the interval and the turn. The interval is counted
// without looking at the pause.
engine::Routine FiveHits(CAIBaseScript& t, SkillHit& h, float interval, bool waitFirst, std::function<void(int)> turn);
// The plain series of the hit's damage.
engine::Routine FiveDamages(CAIBaseScript& t, SkillHit& h, float interval);
// The pause-aware countdown of seconds that also stops when stop() holds.
engine::Routine WaitUntil(CAIBaseScript& t, SkillHit& h, float seconds, std::function<bool()> stop);
// The wait for the knock-back to play out (skipped when the target is protected against it,
// frozen or stoned). The follow-up belongs to the caller, which skips it for a spinning target.
engine::Routine AfterKnockbackWait(CAIBaseScript& t, SkillHit& h);
// The dispel window: buffs off and debuffs on (isBuff false when that was so already), buff
// count, shield and stun counters zeroed, then 0.1 s that ends when the debuffs turn off.
engine::Routine DispelWindow(CAIBaseScript& t, SkillHit& h);
void Restore(CAIBaseScript& t, SkillHit& h);

// --- The element change and the lift and drop ---
engine::Routine ElementChange(CAIBaseScript& t, SkillHit& h, Properties element);
engine::Routine LiftAndDrop(CAIBaseScript& t, SkillHit& h);

}  // namespace skill_fx
