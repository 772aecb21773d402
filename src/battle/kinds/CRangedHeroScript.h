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

  // The set-up also pools the hero's own arrow or bolt (the shots of its kind's table).
  void SetData(const HeroInfo& hero, int nCharacterIndex, bool isTeam, bool isFriend, engine::Vec3 position) override;
  void UserTrigger(const std::string& state, int trackIndex, const std::string& eventName) override;
  void Attack() override;
  void SkillShot() override;
  // Type C (and skill 141) fly a shot skill's first key straight, type E as a magic shot.
  std::optional<ShotKind> SkillEffect1Shot(const ActiveSkillInfo& skill) const override;

  // The pool keys of a normal arrow and bolt of this hero.
  static std::string ArrowKey(const HeroInfo& hero, Properties p);
  static std::string BoltKey(const HeroInfo& hero, Properties p);
  // Shots of the skill volley and the wait after each.
  static int SkillShotCount(int nSkillId);
  static float SkillShotWait(int nSkillId) { return nSkillId == 255 ? 0.3f : 0.1f; }

 private:
  engine::Routine StartSkillShot();
};
