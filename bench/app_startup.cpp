// The start-up road to the lobby, in-process, headless, against the built-in sandbox servers:
// splash, title (server list, patch and main lists, bundle downloads), login, table load, token
// login and the loading scene into the lobby, the way `tessar --headless` runs it (virtual
// clock, frames as fast as the machine goes, the network in real time).
//
// Each run starts from a fresh data folder and a fresh sandbox: a new player, so the road also
// plays the first battle, the prologue and the naming scene. A returning player (the same data
// folder and sandbox, a second road after the first) is measured apart. Reported per run:
// wall seconds, frames run and frames drawn, and the virtual seconds the road took; the
// "EveryFrame" rows draw every headless frame as a reference, measured in the same run.
// Goal: the new player's road at or under 0.4 s of wall time.
//
// The process rows time the program as the command line runs it, from the spawn of the built
// tessar to its exit, on a fresh data folder: the README's example (`--headless --seconds 90
// --trace --screenshot FILE`) with a random seed (printed as the row's label), the process's own
// start-up (loading, the in-process sandbox) and its exit (the last saves) included.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AppRunBench.h"
#include "Server.h"
#include "app/ClientSetup.h"
#include "core/assets/ZLSettings.h"
#include "engine/application/Engine.h"
#include "engine/render/Platform.h"
#include "engine/scenes/SceneManager.h"

namespace fs = std::filesystem;

namespace {

constexpr double kGoalSeconds = 0.4;

struct RoadResult {
  bool arrived = false;
  double wallSeconds = 0;
  std::uint64_t frames = 0;
  std::uint64_t framesDrawn = 0;
  double virtualSeconds = 0;
};

// Runs one road from the splash until the lobby greets the player (or a minute of wall time).
RoadResult RunRoad(sandbox::Server& server, const fs::path& dataDir, bool drawEveryFrame) {
  bool arrived = false;
  const app_bench::AppRun run([&arrived](std::string_view line) {
    if (line.starts_with("lobby: arrived as")) arrived = true;
  });

  RoadResult r;
  const auto start = std::chrono::steady_clock::now();
  {
    engine::Engine engine(engine::EngineOptions{.dataDir = dataDir.string(), .seed = 7});
    engine::render::DisplayOptions display;
    display.headless = true;
    display.drawEveryFrame = drawEveryFrame;
    engine::render::Platform platform(engine, display);
    ZLSettings settings = ZLSettings::Instance();
    settings.loginServer = server.BaseAddress();
    ZLSettings::Override(settings);
    app::InstallClient();
    app::RegisterScenes(engine.scenes());
    engine.scenes().LoadScene(app::kFirstScene);
    const auto limit = start + std::chrono::seconds(60);
    while (!(arrived && engine.scenes().activeSceneName() == "LobbyScene") && std::chrono::steady_clock::now() < limit)
      engine.Frame();
    r.arrived = arrived;
    r.frames = engine.time().frameCount;
    r.framesDrawn = platform.display().framesDrawn();
    r.virtualSeconds = engine.time().realtime;
  }
  r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return r;
}

fs::path FreshDir(const char* name) {
  const fs::path dir = fs::temp_directory_path() / ("tessar-bench-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void Report(benchmark::State& state, const RoadResult& r) {
  if (!r.arrived) state.SkipWithError("the road did not reach the lobby within a minute");
  state.SetIterationTime(r.wallSeconds);
  state.counters["wall_s"] = r.wallSeconds;
  state.counters["goal_s"] = kGoalSeconds;
  state.counters["wall_over_goal"] = r.wallSeconds / kGoalSeconds;
  state.counters["frames"] = static_cast<double>(r.frames);
  state.counters["drawn"] = static_cast<double>(r.framesDrawn);
  state.counters["virtual_s"] = r.virtualSeconds;
}

// A new player: fresh sandbox and data folder for every run.
void BM_StartupNewPlayer(benchmark::State& state) {
  const bool everyFrame = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path dir = FreshDir("new");
    sandbox::Server server;
    if (server.Start(0) < 0) {
      state.SkipWithError(server.error().c_str());
      break;
    }
    state.ResumeTiming();
    const RoadResult r = RunRoad(server, dir, everyFrame);
    state.PauseTiming();
    server.Stop();
    fs::remove_all(dir);
    state.ResumeTiming();
    Report(state, r);
  }
}
BENCHMARK(BM_StartupNewPlayer)
    ->ArgName("EveryFrame")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A returning player: the road a second time on the same data folder and sandbox (a token
// login straight to the lobby, the bundles from the download cache).
void BM_StartupReturningPlayer(benchmark::State& state) {
  const bool everyFrame = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path dir = FreshDir("returning");
    sandbox::Server server;
    if (server.Start(0) < 0) {
      state.SkipWithError(server.error().c_str());
      break;
    }
    const RoadResult first = RunRoad(server, dir, false);
    if (!first.arrived) {
      state.SkipWithError("the first road did not reach the lobby");
      break;
    }
    state.ResumeTiming();
    const RoadResult r = RunRoad(server, dir, everyFrame);
    state.PauseTiming();
    server.Stop();
    fs::remove_all(dir);
    state.ResumeTiming();
    Report(state, r);
  }
}
BENCHMARK(BM_StartupReturningPlayer)
    ->ArgName("EveryFrame")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

extern "C" char** environ;

// The built client, from its spawn to its exit, on a fresh data folder: the README's example
// with a random seed, its output discarded.
void BM_StartupProcess(benchmark::State& state) {
  std::random_device device;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path dir = FreshDir("process");
    const std::string seed = std::to_string(device() % 1000000);
    const std::string shot = (dir / "shot.png").string();
    const std::string data = (dir / "data").string();
    std::vector<std::string> args = {TESSAR_PROGRAM, "--headless",   "--seconds", "90",         "--seed", seed,
                                     "--trace",      "--screenshot", shot,        "--data-dir", data};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = -1;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    if (spawned) ::waitpid(pid, &status, 0);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    posix_spawn_file_actions_destroy(&actions);
    const bool shotWritten = fs::exists(shot);
    fs::remove_all(dir);
    state.ResumeTiming();
    if (!spawned) {
      state.SkipWithError("the client could not be started");
      break;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !shotWritten) {
      state.SkipWithError("the client did not run to its end with a picture");
      break;
    }
    state.SetIterationTime(wall);
    state.SetLabel("seed " + seed);
    state.counters["wall_s"] = wall;
    state.counters["virtual_s"] = 90;
    state.counters["virtual_s_per_wall_s"] = 90 / wall;
  }
}
BENCHMARK(BM_StartupProcess)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
