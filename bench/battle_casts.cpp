// One automatic cast from DoSkill to SkillEnd on the battle fakes: the payment, the battle
// pause, the 0.4 s wait, the caster's "skill" animation and its event, then one skill hit on
// each of ten opponents (skill 2: a knock-back hit of 150 % of the caster's attack, through the
// hit prologue, the damage tail with its slow motion and the shared end step), and the release
// of the pause. Reports the CPU cost of one whole cast (frames included) and, beside it, the
// same number of frames of the same battle with no cast (the frame loop alone, once the cast's
// slow motion is over), so the cast's own share shows; frames_per_cast is the length of a cast
// at 30 frames a second, routines_after the routines left running on the field after the run
// (a cast that leaves routines behind makes every later cast dearer), and lost_life_per_cast
// what one cast took from the ten targets (the hits landed).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/time/Time.h"
#include "support/battle/BattleFakes.h"

using namespace battle_test;

namespace {

// A caster whose skill reaches every opponent, the way the enemy-wide skill types do.
class CBenchCaster : public CTestMeleeScript {
  ENGINE_COMPONENT(CBenchCaster, CTestMeleeScript)
 public:
  static void Bind(engine::ClassBinder<CBenchCaster>& b) { b.Routine("StartSkill", &CBenchCaster::HitAll); }
  void UserTrigger(const std::string& state, int track, const std::string& e) override {
    if (e == "skill") SkillAttack();
    else CTestMeleeScript::UserTrigger(state, track, e);
  }

 private:
  engine::Routine HitAll() {
    if (UnitList* list = Opponents())
      for (const auto& r : UnitList(*list))
        if (CAIBaseScript* t = r.Get()) t->SkillAttacked(this, m_nBlitzSkill, t == m_objTarget.Get(), 1);
    SkillEnd();
    co_return;
  }
};

struct CastBattle {
  std::unique_ptr<BattleFixture> f = std::make_unique<BattleFixture>();
  CBenchCaster* caster = nullptr;
  std::vector<CAIBaseScript*> targets;

  CastBattle() {
    f->controller.pauseUnits = true;
    f->controller.mana = 1 << 30;
    auto skill = std::make_shared<ActiveSkillInfo>();
    skill->nSkillId = 2;
    skill->nSkillType = SkillType::ENEMY_ALL;
    skill->nSkillMana = 3;
    skill->fCoolTime = 100.0f;
    skill->fMaxPower = -1.0f;
    skill->fSkillPowers.fill(150.0f);
    skill->strSkillEffect2 = "fx_hit";
    HeroInfo h = MakeHero(1000000, 1000);
    h.activeSkillInfo = skill;
    h.nActiveSkillLevel = 5;
    caster = f->Spawn<CBenchCaster>(h, true, -5.0f);
    for (int i = 0; i < 10; ++i) {
      // Life for millions of hits: nobody dies during a run.
      auto* t = f->Spawn<CTestMeleeScript>(MakeHero(2000000000, 1), false, 8.0f + 0.3f * static_cast<float>(i), i);
      targets.push_back(t);
      t->m_isStopMove = true;
    }
    caster->m_isStopMove = true;
    caster->m_isAutoSkillStart = false;
    f->RunSeconds(0.2);
  }

  // Runs one cast to its end; returns the frames it took.
  int Cast() {
    caster->m_fSkillCoolTime = 0.0f;
    caster->DoSkill(true, false);
    int frames = 0;
    do {
      f->engine.Frame();
      ++frames;
    } while (caster->State() == AIState::SkillAttack || f->controller.skillLock);
    return frames;
  }
  // Frames until the hits' slow motion is over, so the reference runs at the normal speed.
  void SettleSlowMotion() {
    for (int i = 0; i < 300 && engine::Time::timeScale() < 1.0f; ++i) f->engine.Frame();
  }
  std::int64_t LifeLost() const {
    std::int64_t lost = 0;
    for (const CAIBaseScript* t : targets) lost += 2000000000LL - t->m_nLife;
    return lost;
  }
};

void BM_OneCastOnTenTargets(benchmark::State& state) {
  CastBattle b;
  double castNs = 0.0, idleNs = 0.0;
  long casts = 0, frames = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const int n = b.Cast();
    const auto t1 = std::chrono::steady_clock::now();
    b.SettleSlowMotion();
    // The reference: as many frames of the same battle without a cast.
    const auto t1b = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) b.f->engine.Frame();
    const auto t2 = std::chrono::steady_clock::now();
    castNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    idleNs += std::chrono::duration<double, std::nano>(t2 - t1b).count();
    frames += n;
    ++casts;
  }
  state.counters["ns_per_cast"] = castNs / static_cast<double>(casts);
  state.counters["ns_same_frames_no_cast"] = idleNs / static_cast<double>(casts);
  state.counters["cast_over_no_cast"] = idleNs > 0.0 ? castNs / idleNs : 0.0;
  state.counters["frames_per_cast"] = static_cast<double>(frames) / static_cast<double>(casts);
  state.counters["routines_after"] = static_cast<double>(b.f->engine.RunningRoutineCount());
  state.counters["lost_life_per_cast"] = static_cast<double>(b.LifeLost()) / static_cast<double>(casts);
}
// A short run and a long one: the cost of a cast must not grow with the casts before it.
BENCHMARK(BM_OneCastOnTenTargets)->Unit(benchmark::kMicrosecond)->Iterations(100);
BENCHMARK(BM_OneCastOnTenTargets)->Unit(benchmark::kMicrosecond)->Iterations(1090);

}  // namespace
