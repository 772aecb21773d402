// The narrow road from the skill delivery routines to the rest of a cast: the per-target hit
// (SkillAttacked), the end of the skill time, the caster's skill options, the jump back, the
// shuffle throw, the cast entry of automatic casting, and the skill and area objects that hand
// hits over on arrival or per tick. The battle uses the adapter in SkillHandOver.cpp; tests
// install a recording fake.
#pragma once

#include <string>

#include "engine/objects/Math.h"

namespace engine {
class GameObject;
}
class CAIBaseScript;

class ISkillHandOver {
 public:
  virtual ~ISkillHandOver() = default;

  // One hit of the attacker's skill on target.
  virtual void SkillAttacked(CAIBaseScript& target, CAIBaseScript& attacker, int nBlitzSkill, bool isMainTarget,
                             int nSkillCount) = 0;
  // Ends the skill time: every unit unpaused, the battle back to GAME (unless GAMEOVER).
  virtual void SkillEnd(CAIBaseScript& caster) = 0;
  // The caster's HP-potion drop, self heal and self super-man time of its skill.
  virtual void SkillOption(CAIBaseScript& caster) = 0;
  // Carries the unit back to position over the animation, then hands it to its state machine.
  virtual void JumpToPosition(CAIBaseScript& unit, engine::Vec3 position, const std::string& animation) = 0;
  // Throws the unit up to centreX and lands it at its mirror position across it.
  virtual void MoveToShufflePosition(CAIBaseScript& unit, float centreX) = 0;
  // The cast entry (prerequisites, mana, the cast); false when the cast was refused.
  virtual bool DoSkill(CAIBaseScript& unit, bool isAuto, bool isForce) = 0;
  // Flies a pooled skill object to target (curved, or straight when isDirect); the hit is
  // handed over on arrival.
  virtual void SkillObjectMoveTo(engine::GameObject& object, CAIBaseScript& target, CAIBaseScript& attacker,
                                 int nBlitzSkill, bool isDirect) = 0;
  // Arms an area object for the caster's side; it hands hits over in ticks.
  virtual void AreaSetData(engine::GameObject& area, CAIBaseScript& caster, int nBlitzSkill) = 0;
  virtual void AreaStopAll(engine::GameObject& area) = 0;

  // The hand-over in use: the one installed, else the battle's adapter.
  static ISkillHandOver& Current();
  // Installs a hand-over (tests); null puts the battle's adapter back.
  static void Install(ISkillHandOver* handOver);
};
