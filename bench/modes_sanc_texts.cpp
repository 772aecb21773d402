// The Sanc ladder's opponent texts: 1,000 five-hero "SANC_DATA" texts (each entry ending in "|",
// then "#" and the mana) read into opponent cards' records by the Sanc slot reader, against a
// plain split of the same texts at "#", "|" and "," in the same run (goal: under 16 ms for the
// thousand, at most 3x the split). The counters print both times in milliseconds and their
// ratio.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "TeamTextBench.h"
#include "engine/application/Engine.h"
#include "modes/arena/sanc/SancInfoPanel.h"
#include "net/commands/SancCommands.h"

namespace {

void BM_SancListsIntoOpponents(benchmark::State& state) {
  engine::Engine engine;
  teamtextbench::AddHeroRows();
  // Five heroes of mixed lengths, each entry ending in "|", then "#" and the mana.
  const std::vector<std::string> texts = teamtextbench::TeamTexts(1000, 5);
  std::vector<net::sanc::BattleEntry> entries;
  for (const std::string& text : texts) {
    net::sanc::BattleEntry e;
    e.nId = static_cast<int>(entries.size()) + 1;
    e.strTeam = text;
    entries.push_back(std::move(e));
  }
  teamtextbench::ReadAgainstSplit(state, texts, [&](std::size_t i) {
    heroes::SancEnemyPlayer o = modes::SancInfoPanel::ReadEnemy(entries[i]);
    benchmark::DoNotOptimize(o);
  });
}
BENCHMARK(BM_SancListsIntoOpponents)->Unit(benchmark::kMillisecond);

}  // namespace
