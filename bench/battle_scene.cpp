// The story battle scene: building "GameScene" and setting the battle up (the pool's full
// prefill of units, shots, effects and potions, the floor, a team of five and a wave of five),
// and one trip of an effect out of the named pool and back.
#include <benchmark/benchmark.h>

#include "battle/controller/GameScene.h"
#include "support/battle/ControllerFakes.h"

using namespace controller_test;

static void BM_GameSceneSetUp(benchmark::State& state) {
  int created = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 7}};
      CGameManager& gm = CGameManager::Instance();
      SeedTables(gm);
      CUserData::Instance().userInfoData.nMana = 31;
      gm.m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(202), TeamHero(203), TeamHero(204), TeamHero(205)}, {});
      std::vector<std::vector<std::string>> waves(1);
      for (const char* token : {"H1101_5", "H1102_5", "H1103_5", "N1", "G1203_9"}) waves[0].emplace_back(token);
      gm.m_currentStageInfo = Stage(std::move(waves), 1011);
      state.ResumeTiming();
      BuildGameScene();
      auto* c = engine::GameObject::FindWithTag("GameController")->GetComponent<CGameController>();
      c->SetUp();
      created = CGameSpawnSystem::Instance()->CreatedCount();
      benchmark::DoNotOptimize(c->m_nEnemyCount);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["pooled_objects"] = created;
}
BENCHMARK(BM_GameSceneSetUp)->Unit(benchmark::kMillisecond);

static void BM_PoolTrip(benchmark::State& state) {
  engine::Engine engine;
  auto* pool = engine::GameObject::Create("GameSpawnSystem")->AddComponent<CGameSpawnSystem>();
  for (auto _ : state) {
    engine::GameObject* o = pool->GetObject("attack_fire");
    benchmark::DoNotOptimize(o);
    pool->ReturnObject(o);
  }
}
BENCHMARK(BM_PoolTrip)->Unit(benchmark::kNanosecond);
