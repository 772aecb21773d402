// The arena ladders' texts. The start answers: 1,000 six-hero opponent team texts read into
// opponent records, against a plain split of the same texts at "#", "|" and "," in the same
// run (goal: under 16 ms for the thousand, at most 3x the split). The counters print both times
// in milliseconds and their ratio.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "TeamTextBench.h"
#include "data/game/OpponentTeamText.h"
#include "engine/application/Engine.h"

namespace {

void BM_StartAnswersIntoDefenders(benchmark::State& state) {
  engine::Engine engine;
  teamtextbench::AddHeroRows();
  // Six heroes of mixed lengths, "#" and the mana.
  const std::vector<std::string> texts = teamtextbench::TeamTexts(1000, 6);
  teamtextbench::ReadAgainstSplit(state, texts, [&](std::size_t i) {
    DefenderInfo d = OpponentTeamText::ReadStartDefender({.nUserId = 7001, .nLevel = 30, .strTeam = texts[i]});
    benchmark::DoNotOptimize(d);
  });
}
BENCHMARK(BM_StartAnswersIntoDefenders)->Unit(benchmark::kMillisecond);

}  // namespace
