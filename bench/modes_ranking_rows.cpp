// The defence-war ranking: a 1,000-row "ranking.list.php" answer (rows, details with escaped
// names and hero texts, the own entry) read by the list reader into sorted grid rows (names
// cleaned and coloured, each row keyed "{rank:D6}_{grade:D2}_{id}" and sorted as text),
// against a plain parse of the same answer and a sort of the same keys in the same run (goal:
// within a 60 Hz frame, 16.7 ms, and at most 3x the plain parse and sort). The counters print
// both times in milliseconds and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/application/Engine.h"
#include "modes/ranking/RankListPanel.h"
#include "net/commands/RankingCommands.h"

namespace {

std::string Answer(int rows) {
  nlohmann::json total = nlohmann::json::array(), detail = nlohmann::json::array();
  for (int i = 0; i < rows; ++i) {
    const long long id = 100000 + (i * 7919) % 900000;
    total.push_back({{"ranking", 1 + i / 3}, {"id", id}, {"score", 5000 - i}, {"world", 1 + i % 2}});
    detail.push_back({{"id", id},
                      {"detail",
                       {{"name", "\"Player \\u2605" + std::to_string(i) + "\""},
                        {"color", i % 4},
                        {"level", 10 + i % 60},
                        {"heroData", std::to_string(400 + i % 300) + "_" + std::to_string(i * 13) + "_3_1_1_2"},
                        {"dlevel", 1 + i % 12}}}});
  }
  return nlohmann::json{{"result", 1},
                        {"total_ranking", total},
                        {"detail_ranking", detail},
                        {"user_ranking", {{"myScore", 100}, {"myRank", 7}, {"myData", {{"dlevel", 3}}}}},
                        {"total_count", rows},
                        {"token", "bench"}}
      .dump();
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_DefenceWarListIntoSortedRows(benchmark::State& state) {
  engine::Engine engine;
  const std::string text = Answer(1000);
  double readMs = 0, plainMs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    const auto a = net::ranking::ReadList(text);
    std::vector<AwarRankInfo> rows = modes::RankListPanel::AwarRows(*a);
    benchmark::DoNotOptimize(rows);
    auto t1 = std::chrono::steady_clock::now();
    // The plain form: parse, then sort the rows' keys.
    const nlohmann::json j = nlohmann::json::parse(text);
    std::vector<std::string> keys;
    keys.reserve(1000);
    for (const auto& r : j["total_ranking"])
      keys.push_back(std::to_string(r["ranking"].get<int>()) + "_" + std::to_string(r["id"].get<long long>()));
    std::sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys);
    auto t2 = std::chrono::steady_clock::now();
    readMs += Ms(t1 - t0);
    plainMs += Ms(t2 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rows_ms"] = readMs / n;
  state.counters["plain_ms"] = plainMs / n;
  state.counters["ratio"] = plainMs > 0 ? readMs / plainMs : 0;
}
BENCHMARK(BM_DefenceWarListIntoSortedRows)->Unit(benchmark::kMillisecond);

}  // namespace
