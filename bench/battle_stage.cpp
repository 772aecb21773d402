// A whole stage to its clear: a team of three melee heroes walks in, fights three waves of
// melee enemies on the virtual clock (30 frames a second, 0.02 s physics steps) and wins; the
// clear post is left unsent (no world server). Reports stages per second of CPU.
#include <benchmark/benchmark.h>

#include "../tests/battle/ControllerFakes.h"

using namespace controller_test;

static void BM_StageToClear(benchmark::State& state) {
  MeleeKinds kinds;
  double gameSeconds = 0.0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      ControllerFixture f;
      AddTestFigures({"hero_201", "hero_202", "hero_205", "enemy_1101", "enemy_1102", "enemy_1103", "enemy_1104"});
      std::vector<HeroInfo> team;
      for (int id : {201, 202, 205}) {
        HeroInfo h = TeamHero(id);
        h.nAttack = 5000;
        h.nHP = 100000;
        team.push_back(h);
      }
      CGameManager& gm = CGameManager::Instance();
      gm.m_playerInfoData = PlayerInfo(team, {});
      state.ResumeTiming();
      CGameController* c = f.SetUp(Stage({{"H1101_5"}, {"H1102_5", "H1103_5"}, {"H1104_5"}}, 1013));
      frames = 0;
      while (gm.m_gameStatus != GameStatus::GAMEOVER && frames < 30 * 600) {
        f.engine.Frame();
        ++frames;
      }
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
