// One frame of the battle HUD over ten units (a team of five and a wave of five), each with its
// HP gauge and a floating-text holder with texts rising: the battle frame with the HUD and with
// the HUD's object switched off (the reference: the HUD's share of a headless battle frame),
// and the same two frames drawn by the software renderer (the drawn frame with the HUD off is
// the drawn frame's reference). Each row runs 15 times and prints its mean, median and spread
// beside its reference's, so a difference smaller than the spread is no difference. Frames per
// second are reported. BM_HudShareOfFrame plays the headless battle with and without the HUD in
// turns and prints the HUD's share of the frame beside its goal (at most a fifth). Also one
// frame of the raid's boss gauge over 15 bars.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "battle/controller/GameScene.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/RaidGageScript.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/render/Platform.h"
#include "engine/time/Time.h"
#include "support/battle/ControllerFakes.h"

using namespace controller_test;

namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr int kFrames = 600;  // 20 s of battle: the wave stays on the field throughout

struct Battle {
  engine::Engine engine{engine::EngineOptions{.frameLength = kFrame, .seed = 7}};
  std::unique_ptr<engine::render::Platform> platform;
  CGameController* controller = nullptr;
  CGameUIManager* hud = nullptr;

  explicit Battle(bool drawn) {
    if (drawn) {
      engine::render::DisplayOptions options;
      options.headless = true;
      options.drawEveryFrame = true;
      platform = std::make_unique<engine::render::Platform>(engine, options);
    }
    CGameManager& gm = CGameManager::Instance();
    SeedTables(gm);
    CUserData::Instance().userInfoData.nMana = 31;
    gm.m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(202), TeamHero(203), TeamHero(204), TeamHero(205)}, {});
    std::vector<std::vector<std::string>> waves(1);
    for (const char* token : {"H1101_5", "H1102_5", "H1103_5", "N1", "G1203_9"}) waves[0].emplace_back(token);
    gm.m_currentStageInfo = Stage(std::move(waves), 1011);
    BuildGameScene();
    controller = engine::GameObject::FindWithTag("GameController")->GetComponent<CGameController>();
    hud = engine::GameObject::Find("UIManager")->GetComponent<CGameUIManager>();
    engine.Step(kFrame);
    engine.Step(kFrame);
    engine::Time::SetTimeScale(1.0f);
    gm.m_gameStatus = GameStatus::GAME;
  }
  // Three texts rising over every unit.
  void AddTexts() {
    for (const auto* side : {&controller->m_objMyHeros, &controller->m_objEnemyHeros})
      for (const auto& u : *side)
        if (CAIBaseScript* unit = u.Get(); unit && unit->m_hudText)
          for (int i = 0; i < 3; ++i) unit->m_hudText->AddText("1234", 1, 0.3f, 0.3f, 1, 1.0f, 24, i == 0);
  }
};

// One frame of the battle: every 30th adds the rising texts. Under callgrind, collect this
// function alone (--toggle-collect='*PlayHudBenchFrame*') to count the frames without the set-up.
[[gnu::noinline]] void PlayHudBenchFrame(Battle& b, int frame) {
  if (frame % 30 == 0) b.AddTexts();
  b.engine.Step(kFrame);
}

void RunFrames(benchmark::State& state, bool drawn, bool withHud) {
  testsupport::ResetGlobalState();
  Battle b(drawn);
  b.hud->gameObject().SetActive(withHud);
  int frame = 0;
  for (auto _ : state) PlayHudBenchFrame(b, frame++);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["gauges"] = static_cast<double>(b.hud->Gages().size());
}

// One frame of the raid's boss gauge over 15 bars of a million HP: the boss loses HP every
// frame, so the bar index, the colours and the drain all move.
void BM_RaidGageFrame(benchmark::State& state) {
  testsupport::ResetGlobalState();
  Battle b(false);
  CAIBaseScript& boss = *b.controller->m_objEnemyHeros.at(0).Get();
  constexpr int kLife = 14500000;
  boss.NLife(kLife);
  auto* gage = engine::GameObject::Create("RaidGage")->AddComponent<RaidGageScript>();
  gage->SetGage(*b.controller, boss, 15LL * RaidGageScript::kBarHP);
  int life = kLife;
  for (auto _ : state) {
    life = life > 25000 ? life - 25000 : kLife;
    boss.NLife(life);
    gage->Step();
  }
  state.counters["bars"] = static_cast<double>(gage->m_nTotalHP / RaidGageScript::kBarHP);
}

// The mean headless frame of one battle of kFrames frames, in microseconds.
double MeanFrameMicros(bool withHud) {
  testsupport::ResetGlobalState();
  Battle b(false);
  b.hud->gameObject().SetActive(withHud);
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kFrames; ++frame) PlayHudBenchFrame(b, frame);
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kFrames;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Battles without and with the HUD in turns, so that both meet the machine in the same state;
// the share is taken of the medians.
void BM_HudShareOfFrame(benchmark::State& state) {
  constexpr int kTurns = 15;
  constexpr double kGoalShare = 0.20;
  std::vector<double> with, without;
  for (auto _ : state) {
    for (int i = 0; i < kTurns; ++i) {
      without.push_back(MeanFrameMicros(false));
      with.push_back(MeanFrameMicros(true));
    }
  }
  const double w = Median(with), wo = Median(without);
  state.counters["us_with_hud"] = w;
  state.counters["us_without_hud"] = wo;
  state.counters["hud_share"] = w > 0.0 ? (w - wo) / w : 0.0;
  state.counters["goal_hud_share"] = kGoalShare;
}

void BM_BattleFrameWithHud(benchmark::State& state) { RunFrames(state, false, true); }
void BM_BattleFrameWithoutHud(benchmark::State& state) { RunFrames(state, false, false); }
void BM_BattleFrameWithHudDrawn(benchmark::State& state) { RunFrames(state, true, true); }
void BM_BattleFrameWithoutHudDrawn(benchmark::State& state) { RunFrames(state, true, false); }

}  // namespace

constexpr int kRepetitions = 15;
BENCHMARK(BM_BattleFrameWithoutHud)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->Repetitions(kRepetitions);
BENCHMARK(BM_BattleFrameWithHud)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->Repetitions(kRepetitions);
BENCHMARK(BM_BattleFrameWithoutHudDrawn)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->Repetitions(kRepetitions);
BENCHMARK(BM_BattleFrameWithHudDrawn)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->Repetitions(kRepetitions);
BENCHMARK(BM_HudShareOfFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RaidGageFrame)->Unit(benchmark::kNanosecond);
