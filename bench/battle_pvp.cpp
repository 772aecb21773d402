// A 5-against-5 PvP battle fought headless from its scene start to its result post (the same
// five heroes a side, on the virtual clock with a seeded source). Every unit has the test
// figure, whose attack animation has its "attack" event: without a figure a unit walks into
// reach and swings without a hit landing, and every battle would run to the 200 s limit.
// Reported: battles per second, the frames one battle takes to its result and its frames per
// second, the battle seconds it lasted and how many battles ran to the time limit instead of
// ending by a side's fall; the reference is the plain stage battle's frame (my five heroes
// against a wave, the same figures), measured in the same run.
#include <benchmark/benchmark.h>

#include "battle/modes/pvp/CGameControllerPVP.h"
#include "engine/time/Time.h"
#include "support/battle/ControllerFakes.h"

using namespace controller_test;

namespace {

std::vector<HeroInfo> FiveHeroes() {
  return {TeamHero(201), TeamHero(202), TeamHero(203), TeamHero(204), TeamHero(205)};
}

void AddFigures() {
  AddTestFigures({"hero_201", "hero_202", "hero_203", "hero_204", "hero_205", "enemy_201", "enemy_202", "enemy_203",
                  "enemy_204", "enemy_205", "enemy_1101", "enemy_1102", "enemy_1103"});
}

void BM_PvpBattleToItsResult(benchmark::State& state) {
  double frames = 0, battleSeconds = 0;
  int battles = 0, unfinished = 0, atLimit = 0;
  for (auto _ : state) {
    testsupport::ResetGlobalState();
    ControllerFixture f;
    AddFigures();
    CGameManager& gm = CGameManager::Instance();
    auto stage = Stage({{"H1101_5"}}, 7001);
    stage->nStageType = StageType::PVP;
    gm.m_currentStageInfo = stage;
    gm.m_playerInfoData = PlayerInfo(FiveHeroes(), {});
    gm.m_defenderInfoData.heroList = std::make_shared<std::vector<HeroInfo>>(FiveHeroes());
    gm.m_defenderInfoData.nMana = 10;
    CUserData::Instance().userInfoData.nMana = 10;
    auto* c = engine::GameObject::Create("GameController")->AddComponent<CGameControllerPVP>();
    c->SetUIManager(&f.ui);
    c->SetUp();
    // A side's fall or the 200 s limit ends the battle; the cap only guards the loop.
    int n = 0;
    while (gm.m_gameStatus != GameStatus::GAMEOVER && n < 30 * 240) {
      f.engine.Frame();
      ++n;
    }
    if (gm.m_gameStatus != GameStatus::GAMEOVER) ++unfinished;
    const float seconds = c->m_fLimitTime - c->GameTime();
    if (seconds >= c->m_fLimitTime) ++atLimit;
    battleSeconds += seconds;
    frames += n;
    ++battles;
  }
  state.counters["battles_per_s"] = benchmark::Counter(battles, benchmark::Counter::kIsRate);
  state.counters["frames_per_battle"] = frames / battles;
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["unfinished"] = unfinished;
  state.counters["battle_s"] = battleSeconds / battles;
  state.counters["at_time_limit"] = atLimit;
}
BENCHMARK(BM_PvpBattleToItsResult)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReferencePlainBattleFrame(benchmark::State& state) {
  testsupport::ResetGlobalState();
  ControllerFixture f;
  AddFigures();
  CGameManager::Instance().m_playerInfoData = PlayerInfo(FiveHeroes(), {});
  f.SetUp(Stage({{"H1101_5", "H1102_5", "H1103_5"}}, 1013));
  engine::Time::SetTimeScale(1.0f);
  double frames = 0;
  for (auto _ : state) {
    f.engine.Frame();
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReferencePlainBattleFrame);

}  // namespace
