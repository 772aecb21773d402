// The sky arena's drawn opponents: 1,000 nine-hero line-up texts of the match answer (each
// entry ending "|", then "#" and the mana) read by the sky line-up reader into nine places,
// against a plain split of the same texts at "#", "|" and "," in the same run (goal: under
// 16 ms for the thousand, at most 3x the split). The counters print both times in milliseconds
// and their ratio.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "TeamTextBench.h"
#include "data/game/OpponentTeamText.h"
#include "engine/application/Engine.h"

namespace {

void BM_SkyLineUpsIntoPlaces(benchmark::State& state) {
  engine::Engine engine;
  teamtextbench::AddHeroRows();
  // Nine heroes of mixed lengths, some at level 0.
  const std::vector<std::string> texts = teamtextbench::TeamTexts(1000, 9, 0, 0);
  teamtextbench::ReadAgainstSplit(state, texts, [&](std::size_t i) {
    PlacedTeam team = OpponentTeamText::ReadSkyLineUp(texts[i]);
    benchmark::DoNotOptimize(team);
  });
}
BENCHMARK(BM_SkyLineUpsIntoPlaces)->Unit(benchmark::kMillisecond);

}  // namespace
