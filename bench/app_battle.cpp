// The app's stage battle frame: the client in-process, headless (frames laid out, not drawn),
// against the built-in sandbox, signed in as sample account 1101, walks from the splash to the
// lobby and starts stage 1011, the way `tessar --headless --account 1101 --battle stage:1011`
// does. Measured is the battle alone, from its start to its clear: the real stage scene with
// its HUD and every UI object the app has built by then. Beside it, in the same run, the
// battle fixture of bench/battle_stage (a controller with a recording UI, no scene, no HUD)
// plays its stage to the clear at the speed the app's unattended battle chooses (3x, as the
// HUD sets it with nobody at the screen), so that both play as many game seconds per frame.
// Both report the virtual clock's seconds (frames times their length) per wall second
// ("x_real_time") and the game's scaled seconds per wall second ("game_x_real_time"); the
// app's row reports its share of the fixture's game seconds per wall second (slow motion in
// the app's casts plays fewer game seconds per frame). Goal: at least 1/2. The share is taken
// against the fixture's stages played just before and just after each battle
// ("fixture_game_x_real_time"): this machine's speed moves between levels for tenths of a
// second at a time, and a fixture measured a second earlier may have run at another one. The
// fixture's own row is its speed alone, as bench/battle_stage measures it. "cpu_share" is the
// main thread's CPU time over the battle's wall time: near 1, the battle waits on nothing (no
// disk sync, no network) and its spread between runs is the machine's. The bench reads the
// trace to find the battle's start and end; the labels' fit check stays off, as that command
// (without --trace) leaves it (AppRunBench.h).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "AppRunBench.h"
#include "Server.h"
#include "StageBench.h"
#include "app/ClientSetup.h"
#include "app/SandboxAccount.h"
#include "core/assets/ZLSettings.h"
#include "engine/application/Engine.h"
#include "engine/render/Platform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "lobby/LobbyHooks.h"
#include "support/battle/ControllerFakes.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr double kGoalShare = 0.5;
constexpr float kUnattendedSpeed = 3.0f;  // the battle speed the app's HUD picks with nobody playing
// The fixture's stages played just before and just after each app battle: about as long as the
// battle, so that both are measured under the same state of the machine.
constexpr int kAdjacentStages = 8;

// What the fixture's stages played: their game and clock seconds and their wall time.
struct FixturePlay {
  double game = 0.0, clock = 0.0, wall = 0.0;
  FixturePlay& operator+=(const FixturePlay& o) {
    game += o.game;
    clock += o.clock;
    wall += o.wall;
    return *this;
  }
  double GameSpeed() const { return wall > 0 ? game / wall : 0.0; }
};

// The battle fixture's stage of bench/battle_stage, played `stages` times to its clear; only the
// set-up of the stage and its frames are timed. The test melee kinds hold while it plays and the
// game's own are back after, as the app's battle needs them.
FixturePlay PlayFixtureStages(int stages) {
  using namespace controller_test;
  const MeleeKinds kinds;
  FixturePlay played;
  for (int i = 0; i < stages; ++i) {
    ControllerFixture f;
    stage_bench::PrepareTeam();
    const auto start = Clock::now();
    const double clockStart = engine::Time::unscaledTime(), gameStart = engine::Time::time();
    CGameController* c = stage_bench::SetUp(f);
    c->FTimeScale(kUnattendedSpeed);
    stage_bench::PlayToEnd(f);
    played.wall += std::chrono::duration<double>(Clock::now() - start).count();
    played.clock += engine::Time::unscaledTime() - clockStart;
    played.game += engine::Time::time() - gameStart;
    benchmark::DoNotOptimize(c->m_nEnemyCount);
  }
  return played;
}

void BM_FixtureStageToClear(benchmark::State& state) {
  FixturePlay total;
  for (auto _ : state) {
    const FixturePlay one = PlayFixtureStages(1);
    state.SetIterationTime(one.wall);
    total += one;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["clock_s"] = total.clock / n;
  state.counters["scaled_s"] = total.game / n;
  state.counters["x_real_time"] = total.wall > 0 ? total.clock / total.wall : 0.0;
  state.counters["game_x_real_time"] = total.GameSpeed();
}
BENCHMARK(BM_FixtureStageToClear)->UseManualTime()->Unit(benchmark::kMillisecond);

struct BattleResult {
  bool cleared = false;
  double wallSeconds = 0;
  double cpuSeconds = 0;    // the main thread's CPU time in the battle (wall minus waits)
  double clockSeconds = 0;  // the virtual clock's seconds (frames times their length)
  double gameSeconds = 0;   // scaled game time (the battle's speed setting scales it)
  std::uint64_t frames = 0, framesDrawn = 0;
};

enum class Phase { Road, Battle, Done };

// The battle's frames, apart so that a profile of the bench can be cut to them.
[[gnu::noinline]] void PlayBattleFrames(engine::Engine& engine, const Phase& phase, Clock::time_point limit) {
  while (phase == Phase::Battle && Clock::now() < limit) engine.Frame();
}

// One road from the splash into stage 1011 and through it; only the battle's frames are timed.
BattleResult RunBattle(sandbox::Server& server, const fs::path& dataDir) {
  Phase phase = Phase::Road;
  const app_bench::AppRun run([&phase](std::string_view line) {
    if (line.starts_with("battle: start")) phase = Phase::Battle;
    if (line.starts_with("battle: clear") || line.starts_with("battle: game over")) phase = Phase::Done;
  });

  BattleResult r;
  {
    engine::Engine engine(engine::EngineOptions{.dataDir = dataDir.string(), .seed = 1});
    engine::render::DisplayOptions display;
    display.headless = true;
    display.pictures = true;  // as the app opens its display
    engine::render::Platform platform(engine, display);
    ZLSettings settings = ZLSettings::Instance();
    settings.loginServer = server.BaseAddress();
    ZLSettings::Override(settings);
    std::string error;
    if (!app::UseSandboxAccount(sandbox::DefaultDataDir(), 1101, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
    } else {
      app::InstallClient();
      LobbyHooks::Current().battleStage = 1011;
      app::RegisterScenes(engine.scenes());
      engine.scenes().LoadScene(app::kFirstScene);
      const auto limit = Clock::now() + std::chrono::seconds(60);
      while (phase == Phase::Road && Clock::now() < limit) engine.Frame();
      const auto start = Clock::now();
      const double cpuStart = ThreadCpuSeconds();
      const double clockStart = engine::Time::unscaledTime(), gameStart = engine::Time::time();
      const std::uint64_t frameStart = engine.time().frameCount, drawnStart = platform.display().framesDrawn();
      PlayBattleFrames(engine, phase, limit);
      r.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
      r.cpuSeconds = ThreadCpuSeconds() - cpuStart;
      r.clockSeconds = engine::Time::unscaledTime() - clockStart;
      r.gameSeconds = engine::Time::time() - gameStart;
      r.frames = engine.time().frameCount - frameStart;
      r.framesDrawn = platform.display().framesDrawn() - drawnStart;
      r.cleared = phase == Phase::Done;
    }
  }
  LobbyHooks::Current().battleStage = 0;
  return r;
}

void BM_AppStageToClear(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path dir = fs::temp_directory_path() / ("tessar-bench-" + std::to_string(::getpid()) + "-battle");
    fs::remove_all(dir);
    fs::create_directories(dir);
    sandbox::ServerOptions options;
    options.storeDir = dir / "sandbox";
    sandbox::Server server(options);
    if (server.Start(0) < 0) {
      state.SkipWithError(server.error().c_str());
      break;
    }
    FixturePlay fixture = PlayFixtureStages(kAdjacentStages);
    const BattleResult r = RunBattle(server, dir);
    fixture += PlayFixtureStages(kAdjacentStages);
    server.Stop();
    fs::remove_all(dir);
    state.ResumeTiming();
    if (!r.cleared) {
      state.SkipWithError("the stage battle did not reach its end within a minute");
      break;
    }
    state.SetIterationTime(r.wallSeconds);
    const double speed = r.clockSeconds / r.wallSeconds, gameSpeed = r.gameSeconds / r.wallSeconds;
    state.counters["clock_s"] = r.clockSeconds;
    state.counters["scaled_s"] = r.gameSeconds;
    state.counters["cpu_share"] = r.cpuSeconds / r.wallSeconds;
    state.counters["frames"] = static_cast<double>(r.frames);
    state.counters["drawn"] = static_cast<double>(r.framesDrawn);
    state.counters["x_real_time"] = speed;
    state.counters["game_x_real_time"] = gameSpeed;
    const double fixtureSpeed = fixture.GameSpeed();
    state.counters["fixture_game_x_real_time"] = fixtureSpeed;
    state.counters["of_fixture"] = fixtureSpeed > 0 ? gameSpeed / fixtureSpeed : 0.0;
    state.counters["goal_of_fixture"] = kGoalShare;
  }
}
BENCHMARK(BM_AppStageToClear)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
