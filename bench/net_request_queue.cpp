// Round trip of 1,000 queued world commands through the request queue against the sandbox on
// loopback: queue them all, then run frames until every answer has been delivered by name.
// The sandbox runs as its own process (tessar-sandbox, built next to this program, or
// $TESSAR_SANDBOX_BIN), so this process's CPU time is the client's own work: queueing,
// encoding, the HTTP transport, reading the answers and the calls by name.
// Reports commands per second and client_share = client CPU time / wall time.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "net/CWWWConnect.h"

extern char** environ;

namespace {

constexpr int kCommands = 1000;

class Counter : public engine::Component {
  ENGINE_COMPONENT(Counter, engine::Component)
 public:
  static void Bind(engine::ClassBinder<Counter>& b) {
    b.Method("Ok", &Counter::Ok);
    b.Method("Fail", &Counter::Fail);
  }
  int done = 0;
  int failed = 0;
  void Ok(const std::string&) { ++done; }
  void Fail(const std::string&) {
    ++done;
    ++failed;
  }
};

class NoPrompts : public IRequestPrompts {
 public:
  void ShowBusy() override {}
  void HideBusy() override {}
  void ShowError(const std::string&, engine::GameObject*, const std::string&) override { held = true; }
  void ShowToast(const std::string&) override {}
  void ClearPopups() override {}
  bool held = false;
};

// The sandbox program, started once with an argument vector (no shell) and ended by its id.
struct SandboxProcess {
  pid_t pid = -1;
  std::string base;
  SandboxProcess() {
    std::string bin;
    if (const char* env = std::getenv("TESSAR_SANDBOX_BIN")) {
      bin = env;
    } else {
      bin = (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "sandbox" / "tessar-sandbox")
                .string();
    }
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string port = "0";
    char* argv[] = {bin.data(), const_cast<char*>("--port"), port.data(), nullptr};
    if (posix_spawn(&pid, bin.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (pid > 0) {
      FILE* f = fdopen(out[0], "r");
      char line[256] = {};
      if (f && std::fgets(line, sizeof line, f)) base = line;
      while (!base.empty() && (base.back() == '\n' || base.back() == '\r')) base.pop_back();
      if (f) std::fclose(f);
    } else {
      close(out[0]);
    }
  }
  ~SandboxProcess() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

double ThreadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_RequestQueueRoundTrip(benchmark::State& state) {
  static SandboxProcess sandbox;
  if (sandbox.base.rfind("http://", 0) != 0) {
    state.SkipWithError("tessar-sandbox did not start (build it, or set TESSAR_SANDBOX_BIN)");
    return;
  }
  engine::log::SetSink([](engine::log::Level, std::string_view) {});
  engine::Engine engine;
  CWWWConnect& queue = CWWWConnect::Instance();
  auto prompts = std::make_unique<NoPrompts>();
  NoPrompts* seen = prompts.get();
  queue.SetPrompts(std::move(prompts));
  CWWWConnect::m_currentServer.nKey = 1;
  CWWWConnect::m_currentServer.strURL = sandbox.base + "/world/";
  UserInfo& user = CUserData::Instance().userInfoData;
  user.nUserId = 1001;  // the seeded sandbox account
  user.strLoginToken = "sandbox-token-1001";
  user.strProcessToken = "bench";
  Counter* counter = engine::GameObject::Create("Bench")->AddComponent<Counter>();

  double cpu = 0, wall = 0;
  for (auto _ : state) {
    counter->done = 0;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    for (int i = 0; i < kCommands; ++i)
      queue.Connect("profile.get.time.php?&n=" + std::to_string(i), &counter->gameObject(), "Ok", "Fail");
    while (counter->done < kCommands && !seen->held) {
      engine.Step(1.0 / 60.0);
      queue.http().transport().Wait(1);
    }
    cpu += ThreadCpuSeconds() - cpuStart;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seen->held || counter->failed) {
      state.SkipWithError("a command failed");
      break;
    }
  }
  state.counters["commands_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCommands / wall);
  state.counters["client_share"] = wall > 0 ? cpu / wall : 0;
  queue.LogOut();
  CWWWConnect::m_currentServer = {};
  engine::log::SetSink(nullptr);
}

BENCHMARK(BM_RequestQueueRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
