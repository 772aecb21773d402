// A whole stage to its clear: a team of three melee heroes walks in, fights three waves of
// melee enemies on the virtual clock (30 frames a second, 0.02 s physics steps) and wins; the
// clear post is left unsent (no world server). Reports stages per second of CPU. Beside it, a
// run of the infinity tower: five floors of one melee enemy each, climbed by the same team up
// to the run's result post (left unsent too); reports runs per second.
#include <benchmark/benchmark.h>

#include "battle/modes/infinity/CGameControllerInfinity.h"

#include "StageBench.h"
#include "support/battle/ControllerFakes.h"

using namespace controller_test;

static void BM_StageToClear(benchmark::State& state) {
  MeleeKinds kinds;
  double gameSeconds = 0.0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      ControllerFixture f;
      stage_bench::PrepareTeam();
      state.ResumeTiming();
      CGameController* c = stage_bench::SetUp(f);
      frames = stage_bench::PlayToEnd(f);
      gameSeconds = c->m_fGameTime;
      benchmark::DoNotOptimize(c->m_nEnemyCount);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["stages_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
  state.counters["frames"] = frames;
  state.counters["fight_seconds"] = gameSeconds;
}
BENCHMARK(BM_StageToClear)->Unit(benchmark::kMillisecond);

static void BM_TowerRunOfFiveFloors(benchmark::State& state) {
  MeleeKinds kinds;
  int frames = 0, floors = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      ControllerFixture f;
      AddTestFigures({"hero_201", "hero_202", "hero_205", "enemy_1101"});
      stage_bench::SetStrongTeam();
      CGameManager& gm = CGameManager::Instance();
      auto tower = std::make_shared<StageInfo>();
      tower->nId = 999999;
      tower->nStageType = StageType::INFINITY_;
      tower->strMapCode = "INFINITY";
      tower->nWaveCount = CGameControllerInfinity::kFloors;
      for (int w = 1; w <= 13; ++w) {
        EnemyHeroInfo e;
        e.nHeroId = 1101;
        e.nWave = w;
        e.nHeroLevel = 5;
        tower->enemyHeroList.push_back(e);
      }
      gm.m_currentStageInfo = tower;
      engine::GameObject* o = engine::GameObject::Create("GameController");
      o->SetTag("GameController");
      auto* c = o->AddComponent<CGameControllerInfinity>();
      c->SetUIManager(&f.ui);
      state.ResumeTiming();
      c->SetUp();
      frames = 0;
      // Up to the result post, which follows the last floor's clear by 3.5 s.
      while (c->m_nInfinityFloor < CGameControllerInfinity::kFloors && frames < 30 * 900) {
        f.engine.Frame();
        ++frames;
      }
      floors = c->m_nInfinityFloor;
      benchmark::DoNotOptimize(c->m_nTotalKillPoints);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["runs_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate);
  state.counters["frames"] = frames;
  state.counters["floors"] = floors;
}
BENCHMARK(BM_TowerRunOfFiveFloors)->Unit(benchmark::kMillisecond);
