// The benefits board's answer. A 200-banner "epopup.main.php" answer (every kind's key, some
// unknown, marks, open ends and dated ends, spread over the three groups) read into the board's
// banner records in group order with unknown keys dropped and the days left counted, against a
// plain parse of the same text and a sort of its entries by group written by hand in the same
// run (goal: within a 60 Hz frame, 16.7 ms, and at most 3x the plain parse and sort). The
// counters print both times in milliseconds and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "events/board/BonusBenefitPopup.h"
#include "net/commands/EventBoardCommands.h"

namespace {

constexpr std::int64_t kNow = 1772377200;  // 2026-03-01 15:00 UTC

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

std::string Answer() {
  static const char* const kKeys[] = {"GOLDEN",
                                      "GREEN_LEAF",
                                      "MOON_BLESSING",
                                      "NY",
                                      "SPRING_PICNIC",
                                      "PRE_CHRISTMAS",
                                      "CHRISTMAS",
                                      "DAILY",
                                      "BEGINNER",
                                      "MASTER",
                                      "MASTER_2",
                                      "MASTER_3",
                                      "FIRST",
                                      "BLUE_SKY",
                                      "EVENT_CONNECT_TYPE1",
                                      "OPEN_PICKUP",
                                      "ADD_PURCHASE_BONUS",
                                      "EVENT_SUB_QUEST",
                                      "EVENT_CALENDER",
                                      "HERO_GIFT",
                                      "EVENT_CONNECT_TYPE2",
                                      "BEGINNER_QUEST",
                                      "MIDRANGE_QUEST",
                                      "SP_CHALLENGE",
                                      "HALLOWEEN_BOX",
                                      "golden"};
  std::string groups[3];
  for (int i = 0; i < 200; ++i) {
    std::string& g = groups[(i * 7) % 3];
    const char* key = kKeys[static_cast<std::size_t>(i) % std::size(kKeys)];
    const std::string retime = i % 3 == 0 ? "-1" : std::to_string(2026030100 + (i % 28) * 100 + i % 24);
    g += (g.empty() ? "" : ",") + std::string("{\"ekey\":\"") + key + "\",\"mark\":" + (i % 5 == 0 ? "1" : "0") +
         ",\"retime\":" + retime + "}";
  }
  return "{\"result\":1,\"popuplist\":{\"1\":[" + groups[0] + "],\"2\":[" + groups[1] + "],\"3\":[" + groups[2] + "]}}";
}

void BM_TwoHundredBoardBanners(benchmark::State& state) {
  const std::string answer = Answer();
  double boardMs = 0, plainMs = 0;
  std::size_t shown = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    auto read = net::board::ReadMain(answer);
    auto banners = tavrik::BonusBenefitPopup::Ordered(read->answer, kNow);
    benchmark::DoNotOptimize(banners);
    shown = banners.size();
    auto t1 = std::chrono::steady_clock::now();
    const nlohmann::json j = nlohmann::json::parse(answer);
    std::vector<std::pair<int, std::string>> entries;
    for (const char* g : {"3", "1", "2"})
      for (const auto& b : j["popuplist"][g]) entries.emplace_back(g[0] - '0', b["ekey"].get<std::string>());
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    benchmark::DoNotOptimize(entries);
    auto t2 = std::chrono::steady_clock::now();
    boardMs += Milliseconds(t1 - t0);
    plainMs += Milliseconds(t2 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["board_ms"] = boardMs / n;
  state.counters["plain_ms"] = plainMs / n;
  state.counters["ratio"] = plainMs > 0 ? boardMs / plainMs : 0;
  state.counters["banners"] = static_cast<double>(shown);
}
BENCHMARK(BM_TwoHundredBoardBanners)->Unit(benchmark::kMillisecond);

}  // namespace
