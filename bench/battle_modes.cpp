// A three-round sky arena, headless on the virtual clock (30 frames a second, 0.02 s physics
// steps): three strong own teams of three against three weak defender teams; each wiped
// defender team brings the next round with its wave-buff choice answered at once, and the third
// ends in the victory post (recorded, not sent). Reports simulated battle seconds per second of
// CPU and the frames of a battle.
#include <benchmark/benchmark.h>

#include "battle/modes/skyarena/CGameControllerSkyArena.h"

#include "support/battle/ControllerFakes.h"

using namespace controller_test;

static void BM_SkyArenaThreeRounds(benchmark::State& state) {
  MeleeKinds kinds;
  int frames = 0, rounds = 0, posts = 0;
  double simulated = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      ControllerFixture f;
      AddTestFigures({"hero_201", "hero_202", "hero_205", "enemy_201", "enemy_202", "enemy_205"});
      CGameManager& gm = CGameManager::Instance();
      gm.GameData().dicZLSetting.Set("SKY_ARENA_TIME", 60);
      gm.GameData().dicZLSetting.Set("SKY_ARENA_RECOVERY", 20);
      auto own = std::make_shared<std::vector<HeroInfo>>();
      auto rival = std::make_shared<std::vector<HeroInfo>>();
      for (int i = 0; i < 9; ++i) {
        const int id = std::array{201, 202, 205}[i % 3];
        HeroInfo h = TeamHero(id);
        h.nAttack = 5000;
        h.nHP = 100000;
        own->push_back(h);
        HeroInfo e = TeamHero(id);
        e.nAttack = 10;
        e.nHP = 3000;
        rival->push_back(e);
      }
      gm.m_attackerInfoData.heroList = own;
      gm.m_playerInfoData = PlayerInfo(*own, {});
      gm.m_defenderInfoData.heroList = rival;
      auto stage = Stage({{"H1101_5"}}, 0);
      stage->nStageType = StageType::SKY_ARENA;
      gm.m_currentStageInfo = stage;
      state.ResumeTiming();
      engine::GameObject* o = engine::GameObject::Create("GameController");
      auto* c = o->AddComponent<CGameControllerSkyArena>();
      c->SetUIManager(&f.ui);
      posts = 0;
      c->m_sendCommand = [&posts](const std::string&, const std::string&, const std::string&) { ++posts; };
      c->SetUp();
      c->ReadyFinish();
      frames = 0;
      while (gm.m_gameStatus != GameStatus::GAMEOVER && frames < 30 * 900) {
        if (gm.m_gameStatus == GameStatus::NEXT_WAVE) {
          c->SetSkyArenaWaveBuff(1, true);
          c->SetSkyArenaWaveBuff(1, false);
        }
        f.engine.Frame();
        ++frames;
      }
      rounds = c->m_nRound;
      simulated += frames / 30.0;
      benchmark::DoNotOptimize(c->m_nEnemyId);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["simulated_seconds_per_second"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["frames"] = frames;
  state.counters["rounds"] = rounds;
  state.counters["posts"] = posts;
}
BENCHMARK(BM_SkyArenaThreeRounds)->Unit(benchmark::kMillisecond);
