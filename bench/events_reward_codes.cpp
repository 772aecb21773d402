// The reward codes of the login calendars and the stamp boards: a mix of every kind the cells
// read (coins, gems, stamina, draws, pieces, packs, cards, items, heroes and codes no rule
// reads), each decoded by the calendar day's and the stamp slot's rule tables, against a plain
// "_" split of the same codes into their fields in the same run (goal: at most 3x the split).
// The counters print codes per second of both and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "events/calendar/RewardCellRules.h"

namespace {

std::vector<std::string> Codes() {
  const char* kinds[] = {"C5000",   "G20", "GEM_5",  "S30",    "GACHA_28", "GACHA_130", "JGACHA", "RGACHA_50", "EGACHA",
                         "J130_10", "OP",  "OP_103", "O10101", "P96_1",    "P7_3",      "H25",    "W12@3_1",   "X"};
  std::vector<std::string> out;
  for (int i = 0; i < 1800; ++i) out.emplace_back(kinds[i % std::size(kinds)]);
  return out;
}

std::vector<std::string> Split(std::string_view code) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (true) {
    const std::size_t next = code.find('_', at);
    fields.emplace_back(code.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
    if (next == std::string_view::npos) break;
    at = next + 1;
  }
  return fields;
}

void BM_RewardCodesThroughBothTables(benchmark::State& state) {
  const std::vector<std::string> codes = Codes();
  double rulesS = 0, plainS = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (const std::string& c : codes) {
      benchmark::DoNotOptimize(events::DayRewardLook(c));
      benchmark::DoNotOptimize(events::StampRewardLook(c));
    }
    auto t1 = std::chrono::steady_clock::now();
    for (const std::string& c : codes) {
      benchmark::DoNotOptimize(Split(c));
      benchmark::DoNotOptimize(Split(c));
    }
    auto t2 = std::chrono::steady_clock::now();
    rulesS += std::chrono::duration<double>(t1 - t0).count();
    plainS += std::chrono::duration<double>(t2 - t1).count();
  }
  const double decoded = static_cast<double>(state.iterations()) * static_cast<double>(codes.size());
  state.counters["codes_per_s"] = rulesS > 0 ? decoded / rulesS : 0;
  state.counters["split_per_s"] = plainS > 0 ? decoded / plainS : 0;
  state.counters["ratio"] = plainS > 0 ? rulesS / plainS : 0;
}
BENCHMARK(BM_RewardCodesThroughBothTables)->Unit(benchmark::kMillisecond);

}  // namespace
