// Test support for the skill half: a fixture of units on the battle fakes with the in-battle
// UI stand-in as the gauge (scripted), skill records registered in the game data, and the unit's
// three test operations (test builds only, never callable by name).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/unit/CAIBaseScript.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "support/GlobalState.h"
#include "support/battle/BattleFakes.h"
#include "support/battle/CGameUIManagerStandIn.h"

namespace skill_test {

// A skill record: power `power` at level 1 and `higher` above, registered under its id.
inline std::shared_ptr<ActiveSkillInfo> Skill(int id, SkillType type = SkillType::ATTACK_1, int mana = 2,
                                              float power = 120.0f, float higher = 150.0f) {
  auto s = std::make_shared<ActiveSkillInfo>();
  s->nSkillId = id;
  s->nSkillType = type;
  s->nSkillMana = mana;
  s->fCoolTime = 8.0f;
  s->fEnemyCoolTime = 12.0f;
  s->fMaxPower = -1.0f;
  s->fMaxSubPower = -1.0f;
  s->fSkillPowers.fill(higher);
  s->fSkillPowers[0] = power;
  CGameManager::Instance().GameData().dicHeroSkillDesc.Set(id, s);
  return s;
}

// The test melee kind that also answers its figure's "skill" event with the cast's hand-over.
class CSkillCaster : public battle_test::CTestMeleeScript {
  ENGINE_COMPONENT(CSkillCaster, battle_test::CTestMeleeScript)
 public:
  void UserTrigger(const std::string& state, int track, const std::string& e) override {
    if (e == "skill") SkillAttack();
    else CTestMeleeScript::UserTrigger(state, track, e);
  }
};

class SkillFixture {
 public:
  SkillFixture() { testsupport::ResetGlobalState(); }
  ~SkillFixture() {
    b.reset();
    testsupport::ResetGlobalState();
  }

  // The ports and the engine (destroyed before the global state is reset).
  std::unique_ptr<battle_test::BattleFixture> b = std::make_unique<battle_test::BattleFixture>();
  CGameUIManagerStandIn* ui = [this] {
    auto* s = engine::GameObject::Create("GameUIManager")->AddComponent<CGameUIManagerStandIn>();
    b->controller.ui = s;
    b->controller.pauseUnits = true;
    return s;
  }();

  battle_test::FakeController& controller() { return b->controller; }

  // A unit of the kind with the skill, its cool-down spent.
  template <class Kind = CSkillCaster>
  Kind* Caster(std::shared_ptr<ActiveSkillInfo> skill, bool isTeam, float x, int attack = 1000, int level = 1,
               int heroId = 1) {
    HeroInfo h = battle_test::MakeHero(100000, attack);
    h.nHeroId = heroId;
    h.activeSkillInfo = std::move(skill);
    h.nActiveSkillLevel = level;
    Kind* u = b->Spawn<Kind>(h, isTeam, x);
    u->m_fSkillCoolTime = 0.0f;
    return u;
  }

  void Run(double seconds) { b->RunSeconds(seconds); }
};

// The unit's test operations: a 1-point hit of element Z with no attacker, a skill hit of 1
// on itself, a 5 s charm.
inline void SkillCancel(CAIBaseScript& u) { u.Attacked(1, static_cast<int>(Properties::Z), false, nullptr, false); }
inline void CancelTest(CAIBaseScript& u) {
  u.SetLife(-1, &u, static_cast<int>(u.m_heroStat.nProperty), false, false, true, false, true);
}
inline void CancelTest2(CAIBaseScript& u) { u.DoCharm(5.0f); }

}  // namespace skill_test
