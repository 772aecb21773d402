// The summon screen's benchmarks (one Google Benchmark program; each part of the screen adds
// its own functions below).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/rules/RewardCode.h"
#include "gacha/summon/BonusTicketMark.h"

namespace {

// --- The bonus-ticket decoder beside the reward-code reader alone, on the same codes ---

std::vector<std::string> BonusCodes(std::size_t n) {
  static const char* const kForms[] = {"GACHA_{}", "OP_{}", "P{}_3", "X_{}", "GACHA_32", "P54_{}", "OP_101"};
  std::vector<std::string> codes;
  codes.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::string form = kForms[i % std::size(kForms)];
    const auto at = form.find("{}");
    if (at != std::string::npos) form.replace(at, 2, std::to_string(i % 140));
    codes.push_back(std::move(form));
  }
  return codes;
}

// Each iteration reads all codes with RewardCode::Parse, then decodes them for the tiles;
// the counters give both times per pass and their ratio (the goal: at most 1.5).
void BM_BonusTicketDecoder(benchmark::State& state) {
  const std::vector<std::string> codes = BonusCodes(10000);
  using Clock = std::chrono::steady_clock;
  double parseNs = 0.0, decodeNs = 0.0;
  long long passes = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (const std::string& c : codes) benchmark::DoNotOptimize(RewardCode::Parse(c));
    const auto t1 = Clock::now();
    for (const std::string& c : codes)
      benchmark::DoNotOptimize(gacha::DecodeBonusTicket(c, gacha::BonusTicketScreen::Tile));
    const auto t2 = Clock::now();
    parseNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
    decodeNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    ++passes;
  }
  if (passes == 0) return;
  state.counters["parse_us"] = parseNs / static_cast<double>(passes) / 1000.0;
  state.counters["decode_us"] = decodeNs / static_cast<double>(passes) / 1000.0;
  state.counters["ratio"] = parseNs > 0.0 ? decodeNs / parseNs : 0.0;
}
BENCHMARK(BM_BonusTicketDecoder)->Unit(benchmark::kMicrosecond);

}  // namespace
