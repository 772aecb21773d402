// The app's stage battle frame: the client in-process, headless (frames laid out, not drawn),
// against the built-in sandbox, signed in as sample account 1101, walks from the splash to the
// lobby and starts stage 1011, the way `tessar --headless --account 1101 --battle stage:1011`
// does. Measured is the battle alone, from its start to its clear: the real stage scene with
// its HUD, its camera and every UI object the app has built by then.
//
// Its reference is the same stage through the battle library: the same road, account, team and
// unit kinds, the same process and run, with the battle scene built of its controller, its pool
// and the tests' light HUD (no camera rig, no gauges, no hero slots, no floating texts). What
// the app's battle costs over it is the scene's UI, camera and presentation. Each app battle is
// played between two library battles and its share ("of_library", game seconds per wall second
// against the mean of the two) is printed beside the goal: at least 0.85.
//
// Beside both, in the same run, the battle fixture of bench/battle_stage (a controller with a
// recording UI, no scene, no HUD; three test melee heroes against waves of one or two) plays its
// stage to the clear at the speed the app's unattended battle chooses (3x, as the HUD sets it
// with nobody at the screen), so that both play as many game seconds per frame. Its share
// ("of_fixture") is taken against the fixture's stages played just before and just after each
// battle ("fixture_game_x_real_time"): this machine's speed moves between levels for tenths of a
// second at a time, and a fixture measured a second earlier may have run at another one.
//
// Every row reports the virtual clock's seconds (frames times their length) per wall second
// ("x_real_time") and the game's scaled seconds per wall second ("game_x_real_time"; slow motion
// in casts plays fewer game seconds per frame). "cpu_share" is the main thread's CPU time over
// the battle's wall time: near 1, the battle waits on nothing (no disk sync, no network) and its
// spread between runs is the machine's. The bench reads the trace to find the battle's start
// and end; the labels' fit check stays off, as that command (without --trace) leaves it
// (AppRunBench.h). Under callgrind, collect PlayAppBattleFrames and PlayLibraryBattleFrames
// apart (--toggle-collect) to compare the two battles' counted instructions. Both play the same
// battle from the same seed (the camera's and the HUD's effects draw from a source of their own),
// as long in game seconds ("scaled_s" for the app's, "library_scaled_s" for the library's); a
// collected profile counts the instructions of the collected battles alone, but its call counts
// are the whole process's (the road and the other scene's battles included): a cost per call
// read from them is wrong.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "AppRunBench.h"
#include "Server.h"
#include "StageBench.h"
#include "app/ClientSetup.h"
#include "app/SandboxAccount.h"
#include "battle/controller/CGameController.h"
#include "battle/controller/GameScene.h"
#include "core/assets/ZLSettings.h"
#include "engine/application/Engine.h"
#include "engine/render/Platform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "lobby/LobbyHooks.h"
#include "support/battle/CGameUIManagerStandIn.h"
#include "support/battle/ControllerFakes.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr double kGoalOfLibrary = 0.85;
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
  double GameSpeed() const { return wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0; }
};

enum class Phase { Road, Battle, Done };
// The battle scene the road ends in: the app's own, or the library's with the light HUD.
enum class Scene { App, Library };

// The battles' frames, each scene's apart so that a profile of the bench can be cut to them (not
// merged into one function, which would leave the profile unable to tell them apart).
[[gnu::noipa]] void PlayAppBattleFrames(engine::Engine& engine, const Phase& phase, Clock::time_point limit) {
  while (phase == Phase::Battle && Clock::now() < limit) engine.Frame();
}
[[gnu::noipa]] void PlayLibraryBattleFrames(engine::Engine& engine, const Phase& phase, Clock::time_point limit) {
  while (phase == Phase::Battle && Clock::now() < limit) engine.Frame();
}

// One road from the splash into stage 1011 and through it; only the battle's frames are timed.
BattleResult RunBattle(sandbox::Server& server, const fs::path& dataDir, Scene scene) {
  Phase phase = Phase::Road;
  const app_bench::AppRun run([&phase](std::string_view line) {
    if (line.starts_with("battle: start")) phase = Phase::Battle;
    if (line.starts_with("battle: clear") || line.starts_with("battle: game over")) phase = Phase::Done;
  });

  BattleResult r;
  {
    engine::Engine engine(engine::EngineOptions{.dataDir = dataDir.string(), .seed = 1});
    engine::render::Platform platform(engine, app_bench::AppDisplay());
    app_bench::UseLoginServer(server.BaseAddress());
    std::string error;
    if (!app::UseSandboxAccount(sandbox::DefaultDataDir(), 1101, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
    } else {
      app::InstallClient();
      LobbyHooks::Current().battleStage = 1011;
      app::RegisterScenes(engine.scenes());
      if (scene == Scene::Library) engine.scenes().Register(kGameSceneName, [] { BuildStandInBattleScene(); });
      engine.scenes().LoadScene(app::kFirstScene);
      const auto limit = Clock::now() + std::chrono::seconds(60);
      while (phase == Phase::Road && Clock::now() < limit) engine.Frame();
      const auto start = Clock::now();
      const double cpuStart = ThreadCpuSeconds();
      const double clockStart = engine::Time::unscaledTime(), gameStart = engine::Time::time();
      const std::uint64_t frameStart = engine.time().frameCount, drawnStart = platform.display().framesDrawn();
      if (scene == Scene::App) PlayAppBattleFrames(engine, phase, limit);
      else PlayLibraryBattleFrames(engine, phase, limit);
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

// A sandbox of its own in a fresh folder for each road, as a first run has it.
class RoadWorld {
 public:
  RoadWorld() : dir_(fs::temp_directory_path() / ("tessar-bench-" + std::to_string(::getpid()) + "-battle")) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    sandbox::ServerOptions options;
    options.storeDir = dir_ / "sandbox";
    server_ = std::make_unique<sandbox::Server>(options);
    started_ = server_->Start(0) >= 0;
  }
  ~RoadWorld() {
    server_->Stop();
    server_.reset();
    fs::remove_all(dir_);
  }
  RoadWorld(const RoadWorld&) = delete;
  RoadWorld& operator=(const RoadWorld&) = delete;
  bool started() const { return started_; }
  const std::string& error() const { return server_->error(); }
  BattleResult Play(Scene scene) { return RunBattle(*server_, dir_, scene); }

 private:
  fs::path dir_;
  std::unique_ptr<sandbox::Server> server_;
  bool started_ = false;
};

// One battle in a world of its own; an error text when it could not be played to its end.
std::string PlayOne(Scene scene, BattleResult& r) {
  RoadWorld world;
  if (!world.started()) return world.error();
  r = world.Play(scene);
  return r.cleared ? std::string() : std::string("the stage battle did not reach its end within a minute");
}

void ReportBattle(benchmark::State& state, const BattleResult& r) {
  state.SetIterationTime(r.wallSeconds);
  state.counters["clock_s"] = r.clockSeconds;
  state.counters["scaled_s"] = r.gameSeconds;
  state.counters["cpu_share"] = r.cpuSeconds / r.wallSeconds;
  state.counters["frames"] = static_cast<double>(r.frames);
  state.counters["drawn"] = static_cast<double>(r.framesDrawn);
  state.counters["x_real_time"] = r.clockSeconds / r.wallSeconds;
  state.counters["game_x_real_time"] = r.GameSpeed();
}

// The library's stage battle alone: the reference row.
void BM_LibraryStageToClear(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BattleResult r;
    const std::string error = PlayOne(Scene::Library, r);
    state.ResumeTiming();
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    ReportBattle(state, r);
  }
}
BENCHMARK(BM_LibraryStageToClear)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The app's stage battle between two of the library's and between the fixture's stages.
void BM_AppStageToClear(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    BattleResult before, app, after;
    std::string error = PlayOne(Scene::Library, before);
    FixturePlay fixture;
    if (error.empty()) {
      fixture = PlayFixtureStages(kAdjacentStages);
      error = PlayOne(Scene::App, app);
      fixture += PlayFixtureStages(kAdjacentStages);
    }
    if (error.empty()) error = PlayOne(Scene::Library, after);
    state.ResumeTiming();
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    ReportBattle(state, app);
    const double librarySpeed = 0.5 * (before.GameSpeed() + after.GameSpeed());
    state.counters["library_game_x_real_time"] = librarySpeed;
    state.counters["library_scaled_s"] = 0.5 * (before.gameSeconds + after.gameSeconds);
    state.counters["of_library"] = librarySpeed > 0 ? app.GameSpeed() / librarySpeed : 0.0;
    state.counters["goal_of_library"] = kGoalOfLibrary;
    const double fixtureSpeed = fixture.GameSpeed();
    state.counters["fixture_game_x_real_time"] = fixtureSpeed;
    state.counters["of_fixture"] = fixtureSpeed > 0 ? app.GameSpeed() / fixtureSpeed : 0.0;
  }
}
BENCHMARK(BM_AppStageToClear)->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
