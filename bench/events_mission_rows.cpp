// The mission list's answer. A 200-row sub-mission answer (claimable, in progress, claimed and
// daily rows, kinds in several series and the 10000s) read into missions, the claimed and daily
// ones dropped and the rest sorted by their sort texts ("{0}_{1}_{2}_{3:F5}_{4:D5}"), against a
// plain parse of the same text and a sort of the same keys written by hand in the same run
// (goal: within a 60 Hz frame, 16.7 ms, and at most 3x the plain parse and sort). The counters
// print both times in milliseconds and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "events/quests/MissionInfo.h"
#include "net/commands/MissionCommands.h"

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

std::string Answer() {
  std::string out = "{\"result\":1,\"mission_list\":[";
  for (int i = 0; i < 200; ++i) {
    const int kind = i % 20 == 0 ? 10001 + i / 20 : (2 + i % 9) * 100 + 1 + i % 7;
    const int goal = 10 + i % 50, count = (i * 7) % (goal + 5);
    const int status = i % 11 == 0 ? 3 : count >= goal ? 2 : 1;
    out += (i ? "," : "") + std::string("{\"MISSION_ID\":") + std::to_string(1000 + i) +
           ",\"TYPE\":" + (i % 13 == 0 ? "2" : "1") + ",\"MISSION_TYPE\":" + std::to_string(kind) +
           ",\"MISSION_NAME\":\"MISSION_TITLE_" + std::to_string(kind) +
           "\",\"MISSION_COUNT\":" + std::to_string(count) + ",\"MISSION_GOAL\":" + std::to_string(goal) +
           ",\"MISSION_REWARD_NAME\":\"GEMS\",\"MISSION_REWARD\":20,\"MISSION_EXP\":0,\"MISSION_POINT\":0"
           ",\"MISSION_STATUS\":" +
           std::to_string(status) + "}";
  }
  return out + "]}";
}

void BM_TwoHundredMissionRows(benchmark::State& state) {
  const std::string answer = Answer();
  double rowsMs = 0, plainMs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    auto read = net::mission::ReadList(answer);
    std::vector<MissionInfo> list = missions::ListedSubMissions(read->rows);
    missions::SortMissions(list);
    benchmark::DoNotOptimize(list);
    auto t1 = std::chrono::steady_clock::now();
    const nlohmann::json j = nlohmann::json::parse(answer);
    std::vector<std::string> keys;
    char buf[64];
    for (const auto& r : j["mission_list"]) {
      if (r["TYPE"].get<int>() != 1 || r["MISSION_STATUS"].get<int>() == 3) continue;
      const int kind = r["MISSION_TYPE"].get<int>();
      const float rest = 1.0f - static_cast<float>(r["MISSION_COUNT"].get<int>()) /
                                    static_cast<float>(r["MISSION_GOAL"].get<int>());
      std::snprintf(buf, sizeof buf, "2_%d_%d_%.5f_%05d", r["MISSION_STATUS"].get<int>() == 2 ? 0 : 1,
                    kind < 10000 ? 1 : 0, static_cast<double>(rest), kind);
      keys.emplace_back(buf);
    }
    std::sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys);
    auto t2 = std::chrono::steady_clock::now();
    rowsMs += Milliseconds(t1 - t0);
    plainMs += Milliseconds(t2 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rows_ms"] = rowsMs / n;
  state.counters["plain_ms"] = plainMs / n;
  state.counters["ratio"] = plainMs > 0 ? rowsMs / plainMs : 0;
}
BENCHMARK(BM_TwoHundredMissionRows)->Unit(benchmark::kMillisecond);

}  // namespace
