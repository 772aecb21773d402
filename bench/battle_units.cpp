// Units fighting headless on the virtual clock at 30 frames a second (the battle's frame rate),
// at 5, 10, 20 and 40 a side: how many simulated seconds the unit core runs per real second
// (sim_s_per_s) and what one unit costs in one frame (ns_per_unit_frame). Units have life
// enough to fight throughout, so every step walks, targets, attacks and takes hits.
//
// BM_PerUnitCostAt40Against10 runs 10 v 10 and 40 v 40 in the same iterations and prints both
// costs per unit and frame and their ratio: how the cost grows with the size of the fight.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "support/battle/BattleFakes.h"

using namespace battle_test;

namespace {

constexpr int kFramesPerSecond = 30;

// Both sides lined up facing each other, inside the battle's bounds, run into the fight.
std::unique_ptr<BattleFixture> LineUp(int perSide) {
  auto f = std::make_unique<BattleFixture>();
  HeroInfo h = MakeHero(2000000000, 10);
  const float spacing = std::min(0.8f, 17.0f / static_cast<float>(perSide));
  for (int i = 0; i < perSide; ++i) {
    f->Spawn(h, true, -2.0f - spacing * static_cast<float>(i), i);
    f->Spawn(h, false, 2.0f + spacing * static_cast<float>(i), i);
  }
  f->RunSeconds(2.0);  // into the fight
  return f;
}

void RunOneSecond(BattleFixture& f) {
  for (int i = 0; i < kFramesPerSecond; ++i) f.engine.Frame();
}

}  // namespace

static void BM_Fight(benchmark::State& state) {
  const int perSide = static_cast<int>(state.range(0));
  auto f = LineUp(perSide);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) RunOneSecond(*f);  // one simulated second per iteration
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double iterations = static_cast<double>(state.iterations());
  state.counters["sim_s_per_s"] = benchmark::Counter(iterations, benchmark::Counter::kIsRate);
  state.counters["ns_per_unit_frame"] = seconds * 1e9 / (iterations * kFramesPerSecond * 2.0 * perSide);
  benchmark::DoNotOptimize(f->controller.team.size());
}
BENCHMARK(BM_Fight)->ArgName("per_side")->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

// The cost per unit and frame at 40 v 40 beside the same cost at 10 v 10, measured in turns.
static void BM_PerUnitCostAt40Against10(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  auto small = LineUp(10);
  auto large = LineUp(40);
  double smallSeconds = 0.0, largeSeconds = 0.0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    RunOneSecond(*small);
    const auto t1 = Clock::now();
    RunOneSecond(*large);
    const auto t2 = Clock::now();
    smallSeconds += std::chrono::duration<double>(t1 - t0).count();
    largeSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double frames = static_cast<double>(state.iterations()) * kFramesPerSecond;
  const double ns10 = smallSeconds * 1e9 / (frames * 20.0);
  const double ns40 = largeSeconds * 1e9 / (frames * 80.0);
  state.counters["ns_10v10"] = ns10;
  state.counters["ns_40v40"] = ns40;
  state.counters["ratio"] = ns10 > 0.0 ? ns40 / ns10 : 0.0;
}
BENCHMARK(BM_PerUnitCostAt40Against10)->Unit(benchmark::kMillisecond);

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
    while (standing() && frames < kFramesPerSecond * 600) {
      f.engine.Frame();
      ++frames;
    }
    simulated += frames / static_cast<double>(kFramesPerSecond);
  }
  state.counters["sim_s_per_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TenAgainstTenToTheEnd)->Unit(benchmark::kMillisecond);
