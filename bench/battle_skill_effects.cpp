// Two measures of the skill effect scripts on the battle fakes.
// One cast of skill 44 on ten targets on the battle fakes: ten hit routines, each waiting
// 0.8 s, starting the slow motion, freezing its target and dealing five hits 0.4 s apart.
// Reports the CPU cost of one physics step while the ten routines run and, beside it, the
// cost of a physics step of the same battle with no routine running (the reference), with
// their ratio; steps_per_cast is how many physics steps the ten routines take to end.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/objects/GameObject.h"
#include "support/battle/BattleFakes.h"

using namespace battle_test;

namespace {

// Counts the engine's physics steps.
class CStepCounter : public engine::Component {
  ENGINE_COMPONENT(CStepCounter, engine::Component)
 public:
  long steps = 0;
  void FixedUpdate() override { ++steps; }
};

struct EffectBattle {
  std::unique_ptr<BattleFixture> f = std::make_unique<BattleFixture>();
  CTestMeleeScript* caster = nullptr;
  std::vector<CTestMeleeScript*> targets;
  CStepCounter* counter = nullptr;

  EffectBattle() {
    auto skill = std::make_shared<ActiveSkillInfo>();
    skill->nSkillId = 44;
    skill->nSkillType = SkillType::ENEMY_ALL;
    skill->fMaxPower = -1.0f;
    skill->fMaxSubPower = -1.0f;
    skill->fSkillPowers.fill(1.0f);
    skill->fSkillSubValues[0] = 0.0f;  // no freeze time: the targets stay hittable
    HeroInfo h = MakeHero(1000000, 1000);
    h.activeSkillInfo = skill;
    caster = f->Spawn<CTestMeleeScript>(h, true, -5.0f, 0, false);
    caster->m_currentSkillInfo = skill;
    for (int i = 0; i < 10; ++i)
      targets.push_back(f->Spawn<CTestMeleeScript>(MakeHero(100000000, 1), false, 8.0f + 0.3f * static_cast<float>(i),
                                                   i, false));
    counter = engine::GameObject::Create("steps")->AddComponent<CStepCounter>();
    f->RunSeconds(0.2);
  }

  // Frames until the five hits of every target landed; returns the physics steps it took.
  long Cast() {
    std::vector<int> life;
    for (auto* t : targets) life.push_back(t->m_nLife);
    for (std::size_t i = 0; i < targets.size(); ++i) targets[i]->SkillAttacked(caster, -1, i == 0, 1);
    const long start = counter->steps;
    int hits = 0, guard = 0;
    std::vector<int> last = life;
    while (hits < 50 && ++guard < 100000) {
      f->engine.Frame();
      for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i]->m_nLife != last[i]) {
          ++hits;
          last[i] = targets[i]->m_nLife;
        }
    }
    // The last gap runs out before the routines end.
    f->RunSeconds(0.5);
    return counter->steps - start;
  }
};

void BM_Skill44OnTenTargets(benchmark::State& state) {
  EffectBattle b;
  double castNs = 0.0, idleNs = 0.0;
  long castSteps = 0, idleSteps = 0, casts = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const long n = b.Cast();
    const auto t1 = std::chrono::steady_clock::now();
    // The reference: as many physics steps of the same battle without the routines.
    const long idleStart = b.counter->steps;
    while (b.counter->steps - idleStart < n) b.f->engine.Frame();
    const auto t2 = std::chrono::steady_clock::now();
    castNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    idleNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    castSteps += n;
    idleSteps += b.counter->steps - idleStart;
    ++casts;
  }
  const double perStep = castNs / static_cast<double>(castSteps);
  const double perIdleStep = idleNs / static_cast<double>(idleSteps);
  state.counters["ns_per_step_with_effects"] = perStep;
  state.counters["ns_per_step_no_effects"] = perIdleStep;
  state.counters["effects_over_no_effects"] = perIdleStep > 0.0 ? perStep / perIdleStep : 0.0;
  state.counters["steps_per_cast"] = static_cast<double>(castSteps) / static_cast<double>(casts);
}
BENCHMARK(BM_Skill44OnTenTargets)->Unit(benchmark::kMicrosecond);

// Every skill id from 1 to 330 once on a fresh target (ids without a script and above 319 take
// the end step): the frames of 12 s of battle after each hit, beside the same frames after a
// target that took no hit (the reference). Reports the CPU cost per id of both and their ratio.
void BM_WalkIds1To330(benchmark::State& state) {
  double walkNs = 0.0, idleNs = 0.0;
  long walks = 0;
  for (auto _ : state) {
    BattleFixture f;
    auto skill = std::make_shared<ActiveSkillInfo>();
    skill->nSkillType = SkillType::ATTACK_1;
    skill->fSkillPowers.fill(3.0f);
    skill->fSkillSubPowers.fill(1.5f);
    for (int k = 0; k < 3; ++k) skill->fSkillSubValues[static_cast<std::size_t>(k)] = 1.0f;
    HeroInfo h = MakeHero(1000000, 1000);
    h.activeSkillInfo = skill;
    auto* caster = f.Spawn<CTestMeleeScript>(h, true, -5.0f, 0, false);
    caster->m_currentSkillInfo = skill;
    for (int id = 1; id <= 330; ++id) {
      skill->nSkillId = id;
      auto* target = f.Spawn<CTestMeleeScript>(MakeHero(100000000, 1), false, 8.0f, 1, false);
      const auto t0 = std::chrono::steady_clock::now();
      target->SkillAttacked(caster, -1, true, 1);
      f.RunSeconds(12.0);
      const auto t1 = std::chrono::steady_clock::now();
      target->gameObject().SetActive(false);
      auto* idle = f.Spawn<CTestMeleeScript>(MakeHero(100000000, 1), false, 8.0f, 1, false);
      const auto t2 = std::chrono::steady_clock::now();
      f.RunSeconds(12.0);
      const auto t3 = std::chrono::steady_clock::now();
      idle->gameObject().SetActive(false);
      walkNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
      idleNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
      ++walks;
    }
  }
  state.counters["us_per_id_with_script"] = walkNs / static_cast<double>(walks) / 1000.0;
  state.counters["us_per_id_no_hit"] = idleNs / static_cast<double>(walks) / 1000.0;
  state.counters["script_over_no_hit"] = idleNs > 0.0 ? walkNs / idleNs : 0.0;
}
BENCHMARK(BM_WalkIds1To330)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
