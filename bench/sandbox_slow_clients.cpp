// A normal request to the sandbox while slow clients hold their connections open: 300 and 1,000
// clients, each with half a request sent (its request line, its headers or part of its body)
// and a byte more every 100 ms, so none is whole within the request time; then one normal
// request (the file server's server list on a new connection) is timed from its connect to its
// answer. Goal: under 0.5 s; the counters give the time beside the goal and their ratio.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Server.h"
#include "engine/application/Log.h"
#include "sandbox/LoopbackClient.h"

namespace {

using sandbox_test::ConnectLoopback;
using sandbox_test::LoopbackClient;
using sandbox_test::SendAll;

constexpr double kGoalSeconds = 0.5;

// The slow clients: connected, half a request each, a byte more every 100 ms until closed.
class SlowClients {
 public:
  SlowClients(int port, int count) {
    static const std::string halves[] = {
        "GET /serverlist_v2.json HT",
        "POST /world/profile.get.time.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ",
        "POST /world/profile.get.time.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\nparams=",
        "POST /world/profile.get.time.php HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n"
        "186a0\r\nparams=",
    };
    for (int i = 0; i < count; ++i) {
      const int fd = ConnectLoopback(port, 200);
      if (fd < 0 || !SendAll(fd, halves[i % 4])) {
        if (fd >= 0) ::close(fd);
        continue;
      }
      fds_.push_back(fd);
    }
    feeder_ = std::thread([this] {
      while (!stop_) {
        for (const int fd : fds_) ::send(fd, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
  }
  ~SlowClients() {
    stop_ = true;
    feeder_.join();
    for (const int fd : fds_) ::close(fd);
  }
  std::size_t size() const { return fds_.size(); }

 private:
  std::vector<int> fds_;
  std::atomic<bool> stop_{false};
  std::thread feeder_;
};

void BM_NormalRequestBesideSlowClients(benchmark::State& state) {
  engine::log::SetSink([](engine::log::Level, std::string_view) {});
  sandbox::Server server;
  if (server.Start(0) < 0) {
    state.SkipWithError("the sandbox did not start");
    return;
  }
  const int slowCount = static_cast<int>(state.range(0));
  double total = 0, worst = 0;
  for (auto _ : state) {
    SlowClients slow(std::stoi(server.BaseAddress().substr(server.BaseAddress().rfind(':') + 1)), slowCount);
    // The slow clients are in and trickling before the normal request comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    const int status = LoopbackClient(server.BaseAddress(), 10).GetStatus("/serverlist_v2.json");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != 200) {
      state.SkipWithError("the normal request was not answered");
      break;
    }
    state.SetIterationTime(seconds);
    total += seconds;
    worst = std::max(worst, seconds);
    state.counters["slow_connected"] = static_cast<double>(slow.size());
  }
  const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0;
  state.counters["normal_request_s"] = mean;
  state.counters["worst_s"] = worst;
  state.counters["goal_s"] = kGoalSeconds;
  state.counters["over_goal"] = mean / kGoalSeconds;
  server.Stop();
  engine::log::SetSink(nullptr);
}

BENCHMARK(BM_NormalRequestBesideSlowClients)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
