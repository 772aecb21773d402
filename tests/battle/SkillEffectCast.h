// The fixture of the effect script tests: one caster and one target on the battle fakes.
#pragma once

#include <initializer_list>
#include <memory>

#include "SkillFakes.h"
#include "engine/time/Time.h"

namespace skill_test {

// A caster on the player's side at x 0 and a target at x 1 (an enemy unless ally); the
// caster's current skill is the id's record. Attack 1000, life 100000 for both.
struct Cast {
  SkillFixture f;
  std::shared_ptr<ActiveSkillInfo> skill;
  CSkillCaster* caster = nullptr;
  CSkillCaster* target = nullptr;
  explicit Cast(int id, float power = 20.0f, std::initializer_list<float> sub = {}, bool ally = false, int level = 1) {
    skill = Skill(id, SkillType::ATTACK_1, 2, power, power);
    int k = 0;
    for (float v : sub) skill->fSkillSubValues[static_cast<std::size_t>(k++)] = v;
    caster = Unit(skill, true, 0.0f, level);
    caster->m_currentSkillInfo = skill;
    target = Unit(Skill(90), ally, 1.0f, 1);
    target->m_nLife = 50000;
  }
  // A unit that stays where it is (not started), so that only the skill touches it.
  CSkillCaster* Unit(std::shared_ptr<ActiveSkillInfo> s, bool isTeam, float x, int level) {
    HeroInfo h = battle_test::MakeHero(100000, 1000);
    h.activeSkillInfo = std::move(s);
    h.nActiveSkillLevel = level;
    return f.b->Spawn<CSkillCaster>(h, isTeam, x, 0, false);
  }
  // count: the shot's number within the cast (nSkillCount).
  void Hit(bool main = true, int grade = -1, int count = 1) { target->SkillAttacked(caster, grade, main, count); }
  void Self() { caster->SkillAttacked(caster, -1, true, 1); }
  int Lost() const { return 50000 - target->m_nLife; }
  void Run(double s) { f.Run(s); }
  // Frames until s seconds of game time went by (slow motion stretches them).
  void RunGame(double s) {
    const float end = engine::Time::time() + static_cast<float>(s);
    while (engine::Time::time() < end - 1e-4f) f.Run(1.0 / 30.0);
  }
};

}  // namespace skill_test
