// The PvP replay text: a raid of ten heroes (five a side) with three lists of 1,000 numbers
// read by PvpReplayText, against a plain split of the same text at "#", "|" and "," with every
// number read by std::from_chars, in the same run (goal: at most 3x the split). The counters
// print both times in microseconds and their ratio.
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TeamTextBench.h"
#include "data/game/CGameManager.h"
#include "data/game/PvpReplayText.h"
#include "engine/application/Engine.h"

namespace {

double Microseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

std::string ReplayText() {
  auto side = [](int first) {
    std::string s;
    for (int h = 0; h < 5; ++h) s += std::to_string(first + h) + ",30,2,1,3,4,0,0,0,0,1,2,3@1@20@2@5,0|";
    return s;
  };
  auto list = [](int base) {
    std::string s;
    for (int i = 0; i < 1000; ++i) s += (i ? "," : "") + std::to_string(base + i * 7);
    return s;
  };
  return "7001,30,Raider,50#" + side(100) + "#9001,31,Keeper,60#" + side(105) + "#" + list(10000) + "|" + list(20) +
         "|" + list(300) + "#3";
}

// The same text cut plainly: parts, entries and fields, every field read as a number.
long long PlainSplit(std::string_view text) {
  long long sum = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of("#|,", start), text.size());
    int v = 0;
    std::from_chars(text.data() + start, text.data() + end, v);
    sum += v;
    start = end + 1;
  }
  return sum;
}

void BM_ReplayTextRead(benchmark::State& state) {
  engine::Engine engine;
  teamtextbench::AddHeroRows(10, true);
  const std::string text = ReplayText();
  double readUs = 0, splitUs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    auto replay = PvpReplayText::Parse(text);
    benchmark::DoNotOptimize(replay);
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PlainSplit(text));
    auto t2 = std::chrono::steady_clock::now();
    readUs += Microseconds(t1 - t0);
    splitUs += Microseconds(t2 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["read_us"] = readUs / n;
  state.counters["split_us"] = splitUs / n;
  state.counters["ratio"] = splitUs > 0 ? readUs / splitUs : 0;
  CGameManager::Instance().m_gameData = std::make_shared<CGameData>();
}
BENCHMARK(BM_ReplayTextRead)->Unit(benchmark::kMicrosecond);

}  // namespace
