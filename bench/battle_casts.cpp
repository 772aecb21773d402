// One automatic cast from DoSkill to SkillEnd on the battle fakes: the payment, the battle
// pause, the 0.4 s wait, the caster's "skill" animation and its event, then one skill hit on
// each of ten opponents (through the hit prologue and the shared end step), and the release
// of the pause. Reports the CPU cost of one whole cast (frames included) and, beside it, the
// same number of frames of the same battle with no cast (the frame loop alone), so the cast's
// own share shows; frames_per_cast is the length of a cast at 30 frames a second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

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

  CastBattle() {
    f->controller.pauseUnits = true;
    f->controller.mana = 1 << 30;
    auto skill = std::make_shared<ActiveSkillInfo>();
    skill->nSkillId = 1;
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
      auto* t = f->Spawn<CTestMeleeScript>(MakeHero(1000000, 1), false, 8.0f + 0.3f * static_cast<float>(i), i);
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
};

void BM_OneCastOnTenTargets(benchmark::State& state) {
  CastBattle b;
  double castNs = 0.0, idleNs = 0.0;
  long casts = 0, frames = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const int n = b.Cast();
    const auto t1 = std::chrono::steady_clock::now();
    // The reference: as many frames of the same battle without a cast.
    for (int i = 0; i < n; ++i) b.f->engine.Frame();
    const auto t2 = std::chrono::steady_clock::now();
    castNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    idleNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    frames += n;
    ++casts;
  }
  state.counters["ns_per_cast"] = castNs / static_cast<double>(casts);
  state.counters["ns_same_frames_no_cast"] = idleNs / static_cast<double>(casts);
  state.counters["cast_over_no_cast"] = idleNs > 0.0 ? castNs / idleNs : 0.0;
  state.counters["frames_per_cast"] = static_cast<double>(frames) / static_cast<double>(casts);
}
BENCHMARK(BM_OneCastOnTenTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
