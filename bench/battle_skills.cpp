// A 5-against-5 fight headless on the virtual clock at 30 frames a second with automatic
// casts on both sides (every kind of delivery in the mix: leaps, sweeps with their slow
// motion, random picks, charges, team and enemy-wide types), beside the same fight without
// casts as bench/battle_units runs it, measured in turns in the same iterations, on two clocks:
// frame seconds (30 frames counted as a second, as bench/battle_units counts them) and game
// seconds (the game time the frames covered: a slow motion runs it at a fifth). Printed per
// clock: simulated seconds per real second with casts and without, and their ratio. Goal: the
// casts cost at most a third of the speed (ratio at least 0.67) and at least 3,000x real time
// with them. In game time the ratio also holds the slow motions' own slowing (a frame covers a
// fifth of the game time while one runs), which is the game's pace, not the casts' cost:
// slow_motion_share prints the part of the casting fight's frames that ran slowed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "battle/SkillDeliveryFakes.h"
#include "engine/time/Time.h"

using namespace battle_test;

namespace {

constexpr int kFramesPerSecond = 30;
constexpr int kPerSide = 5;

const SkillType kTeamSkills[kPerSide] = {SkillType::DASH_A, SkillType::ENEMY_R_5, SkillType::ATTACK_3,
                                         SkillType::TEAM_ALL, SkillType::DASH_B};
const SkillType kEnemySkills[kPerSide] = {SkillType::ENEMY_1W, SkillType::DASH_B, SkillType::ENEMY_ALL,
                                          SkillType::DASH_H, SkillType::HEAL_N_ATTACK};

// Units with life enough to fight throughout, lined up as bench/battle_units lines them up.
std::unique_ptr<BattleFixture> LineUp(bool withCasts) {
  auto f = std::make_unique<BattleFixture>();
  f->controller.autoSkill = withCasts;
  const float spacing = 0.8f;
  for (int i = 0; i < kPerSide; ++i) {
    for (bool isTeam : {true, false}) {
      HeroInfo h = MakeHero(2000000000, 10);
      if (withCasts) {
        auto s = MakeSkill(isTeam ? kTeamSkills[i] : kEnemySkills[i], 100 + i);
        s->fCoolTime = s->fEnemyCoolTime = 3.0f;
        h.activeSkillInfo = s;
        h.nActiveSkillLevel = 1;
      }
      const float x = (isTeam ? -1.0f : 1.0f) * (2.0f + spacing * static_cast<float>(i));
      CAIBaseScript* u = f->Spawn<CSkillFighter>(h, isTeam, x, i);
      u->m_isSkill = withCasts;
    }
  }
  f->RunSeconds(2.0);  // into the fight
  return f;
}

// One second of the battle as played: 30 frames, as bench/battle_units counts it. A slow
// motion stretches game time within those frames; the game seconds are counted beside.
void RunOneSecond(BattleFixture& f, double& gameSeconds, long& slowFrames) {
  const float from = engine::Time::time();
  for (int i = 0; i < kFramesPerSecond; ++i) {
    f.engine.Frame();
    if (engine::Time::timeScale() < 1.0f) ++slowFrames;
  }
  gameSeconds += engine::Time::time() - from;
}

}  // namespace

// Each iteration fights 20 seconds without casts, then 20 with them, one engine at a time
// (the engine clock is global to the running engine). Set-up is not timed.
static void BM_FiveAgainstFiveCastsBesideNone(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kSeconds = 20;
  double plainSeconds = 0.0, castingSeconds = 0.0, plainGame = 0.0, castingGame = 0.0;
  long plainSlow = 0, castingSlow = 0;
  for (auto _ : state) {
    for (bool withCasts : {false, true}) {
      auto f = LineUp(withCasts);
      const auto t0 = Clock::now();
      for (int i = 0; i < kSeconds; ++i)
        RunOneSecond(*f, withCasts ? castingGame : plainGame, withCasts ? castingSlow : plainSlow);
      (withCasts ? castingSeconds : plainSeconds) += std::chrono::duration<double>(Clock::now() - t0).count();
    }
  }
  const double played = static_cast<double>(state.iterations()) * kSeconds;
  const double withCasts = played / castingSeconds, without = played / plainSeconds;
  state.counters["frame_s_per_s_casts"] = withCasts;
  state.counters["frame_s_per_s_units"] = without;
  state.counters["frame_ratio"] = withCasts / without;
  // The same in game time, which a slow motion slows to a fifth.
  const double gameWith = castingGame / castingSeconds, gameWithout = plainGame / plainSeconds;
  state.counters["game_s_per_s_casts"] = gameWith;
  state.counters["game_s_per_s_units"] = gameWithout;
  state.counters["game_ratio"] = gameWith / gameWithout;
  state.counters["slow_motion_share"] = static_cast<double>(castingSlow) / (played * kFramesPerSecond);
}
BENCHMARK(BM_FiveAgainstFiveCastsBesideNone)->Unit(benchmark::kMillisecond);
