// The chat's line merge. 50-line answers of world lines (seven "#" fields, a Base64 text)
// parsed and merged into the chat overlay's world view through its own merge entry point (each
// answer read, each line read, the oldest 50 lines leaving the view, the view laid out and the
// lines inside its window filled, as the client does); against a plain "#" split and Base64
// decode of the same 50 lines in the same run (goal: a 50-line merge under 1 ms, at most 3x the
// split and decode). The counters print both times in milliseconds, their ratio and the lines
// merged per second. The sender's hero has its design row, as in the game's tables.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/base/CommonExtension.h"
#include "data/game/CGameManager.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/crypto/Crypto.h"
#include "social/chat/ChatUI.h"
#include "support/HeadlessClient.h"

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// One answer of 50 lines after `first`, and the lines alone.
std::string Answer(int first, std::vector<std::string>* lines) {
  std::string out = "{\"result\":1,\"messages\":[";
  for (int i = 0; i < 50; ++i) {
    const int index = first + i;
    const std::string text = "Line " + std::to_string(index) + " of the tavern talk, with a few more words in it";
    const std::string line = engine::crypto::Base64Encode(text) + "#Player" + std::to_string(index % 17) + "#" +
                             std::to_string(3000 + index % 40) + "#1200#2_1_1_0#429#-1";
    if (lines) lines->push_back(line);
    out += (i ? "," : "") + std::string("{\"index\":") + std::to_string(index) + ",\"message\":\"" + line +
           "\",\"timestamp\":1767000000}";
  }
  return out + "]}";
}

void BM_FiftyLineMerge(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.silentClips = true});
  auto row = std::make_shared<HeroBaseInfo>();
  row->nHeroId = 429;
  row->nBaseHeroId = 42;
  row->nDesignId = 429;
  row->nRarity = 4;
  row->nMaxEvolutionRarirty = 6;
  row->nMaxLevel = 60;
  CGameManager::Instance().GameData().dicHeroDesc.Set(429, row);
  social::ChatUI& chat = social::ChatUI::Instance();
  std::vector<std::string> answers, lines;
  for (int a = 0; a < 8; ++a) answers.push_back(Answer(1 + 50 * a, a == 0 ? &lines : nullptr));
  double mergeMs = 0, splitMs = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    chat.SetWorldMessage(answers[next++ % answers.size()]);
    auto t1 = std::chrono::steady_clock::now();
    for (const std::string& line : lines) {
      std::vector<std::string> fields = tavrik::CommonExtension::Split(line, '#');
      auto text = engine::crypto::Base64Decode(fields[0]);
      benchmark::DoNotOptimize(fields);
      benchmark::DoNotOptimize(text);
    }
    auto t2 = std::chrono::steady_clock::now();
    mergeMs += Milliseconds(t1 - t0);
    splitMs += Milliseconds(t2 - t1);
    state.PauseTiming();
    client.Frames(1);  // the destroyed lines go, the view is laid out
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["merge_ms"] = mergeMs / n;
  state.counters["split_ms"] = splitMs / n;
  state.counters["ratio"] = splitMs > 0 ? mergeMs / splitMs : 0;
  state.counters["lines_per_s"] = mergeMs > 0 ? 50.0 * n / (mergeMs / 1000.0) : 0;
}
BENCHMARK(BM_FiftyLineMerge)->Unit(benchmark::kMillisecond);

}  // namespace
