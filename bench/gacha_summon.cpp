// The summon screen's costs, one benchmark function each (goal in the comment above each).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/player/EventInfo.h"
#include "gacha/summon/GachaTileList.h"

namespace {

// The tile list from 200 gacha-event records (a mix of hero lists, repeated ids and a pickup):
// goal under 1 ms a list.
void BM_GachaTileListFrom200Records(benchmark::State& state) {
  std::vector<EventInfo> records;
  for (int i = 0; i < 200; ++i) {
    EventInfo e;
    e.nEventType = GameEventType::EVENT_GACHA;
    e.strValue2 = std::to_string(i == 0 ? 2 : i == 7 ? 1234 : 100 + i % 150);
    e.strValue1 = i == 7 ? std::string("3") : std::to_string(10 + i);
    if (i != 7 && i % 3 == 0) e.strValue1.append("|11,12,13,14");
    records.push_back(e);
  }
  std::size_t tiles = 0;
  for (auto _ : state) {
    const gacha::GachaTileList list = gacha::BuildGachaTileList(records, false);
    tiles += list.entries.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["tiles"] = benchmark::Counter(static_cast<double>(tiles), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GachaTileListFrom200Records)->Unit(benchmark::kMicrosecond);

}  // namespace
