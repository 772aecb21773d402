// Ten units against ten fighting headless on the virtual clock at 30 frames a second (the
// battle's frame rate): how many simulated seconds the unit core runs per real second. Units
// have life enough to fight throughout, so every step walks, targets, attacks and takes hits.
#include <benchmark/benchmark.h>

#include "support/battle/BattleFakes.h"

using namespace battle_test;

static void BM_TenAgainstTen(benchmark::State& state) {
  BattleFixture f;
  HeroInfo h = MakeHero(2000000000, 10);
  for (int i = 0; i < 10; ++i) {
    f.Spawn(h, true, -2.0f - 0.8f * static_cast<float>(i), i);
    f.Spawn(h, false, 2.0f + 0.8f * static_cast<float>(i), i);
  }
  f.RunSeconds(2.0);  // into the fight
  constexpr int kFrames = 30;  // one simulated second
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) f.engine.Frame();
  }
  state.counters["sim_s_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  benchmark::DoNotOptimize(f.controller.team.size());
}
BENCHMARK(BM_TenAgainstTen)->Unit(benchmark::kMicrosecond);

// A whole short battle: set up, fight until one side is down, release.
static void BM_TenAgainstTenToTheEnd(benchmark::State& state) {
  double simulated = 0.0;
  for (auto _ : state) {
    BattleFixture f;
    f.controller.defaultRoll = 0.5f;
    HeroInfo strong = MakeHero(3000, 120);
    HeroInfo weak = MakeHero(2000, 80);
    for (int i = 0; i < 10; ++i) {
      f.Spawn(strong, true, -2.0f - 0.8f * static_cast<float>(i), i);
      f.Spawn(weak, false, 2.0f + 0.8f * static_cast<float>(i), i);
    }
    int frames = 0;
    // The side lists keep their dead (switched off at release): run until none stands.
    auto standing = [&f] {
      for (const auto& r : f.controller.enemy)
        if (r && r->gameObject().activeSelf()) return true;
      return false;
    };
    while (standing() && frames < 30 * 600) {
      f.engine.Frame();
      ++frames;
    }
    simulated += frames / 30.0;
  }
  state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TenAgainstTenToTheEnd)->Unit(benchmark::kMillisecond);
