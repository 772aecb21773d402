// The ranged unit kind: types A, B and P strike directly (every opponent in reach, falling
// factor, at most five), type C fires an arrow, type E a bolt; the key comes from the hero.
// Any other unit type fires nothing.
#pragma once

#include "battle/unit/CAIBaseScript.h"
#include "engine/routines/Routine.h"

class CRangedHeroScript : public CAIBaseScript {
  ENGINE_COMPONENT(CRangedHeroScript, CAIBaseScript)

 public:
  static void Bind(engine::ClassBinder<CRangedHeroScript>& b) {}

  void UserTrigger(const std::string& state, int trackIndex, const std::string& eventName) override;
  void Attack() override;
  void SkillShot() override;

  // The pool keys of a normal arrow and bolt of this hero.
  static std::string ArrowKey(const HeroInfo& hero, Properties p);
  static std::string BoltKey(const HeroInfo& hero, Properties p);
  // Shots of the skill volley and the wait after each.
  static int SkillShotCount(int nSkillId);
  static float SkillShotWait(int nSkillId) { return nSkillId == 255 ? 0.3f : 0.1f; }

 private:
  engine::Routine StartSkillShot();
};
