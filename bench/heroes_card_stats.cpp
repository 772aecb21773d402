// Cost of the hero card's stat work for a 300-hero account: for each hero the accumulators are
// filled (four option slots, three abilities, five potential steps, a weapon), the skill labels
// written and the stat sheet built; once more with the sheet shown on its labels. Reports
// heroes per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "heroes/card/HeroCardStats.h"
#include "support/HeadlessClient.h"

namespace {

constexpr int kHeroes = 300;

// Option cards of a few rule lines, a five-step potential line per base hero, and the heroes.
std::vector<HeroInfo> Account() {
  CGameData& data = CGameManager::Instance().GameData();
  // The ids serve twice: each gets a table row below, and the heroes draw their first three slots
  // from this list. Offsets 0, 3 and 5 modulo 10 never meet, so those slots differ within a hero;
  // hero 0 gets 10201, 10701 and 30201.
  const int options[] = {10201, 10301, 10601, 10701, 20701, 30201, 40301, 44401, 46301, 48501};
  for (int id : options) {
    auto row = std::make_shared<OptionInfo>();
    row->nId = id;
    // The remainder plus one runs from 1 to 7, so no card has zero power; 10201 leaves 2 and gets
    // 0.03.
    row->fRealPowers = 0.01f * static_cast<float>(id % 7 + 1);
    row->fRealSubPowers = 0.02f;
    data.dicOptionData.Set(id, row);
  }
  // Bases 100 to 139 match the range the heroes below cycle through, so each hero's base has all
  // five rows, keyed "100_1" to "139_5".
  for (int base = 100; base < 140; ++base)
    for (int step = 1; step <= 5; ++step) {
      auto row = std::make_shared<HeroPotentialInfo>();
      row->nPotentialKey = 4 + step;
      row->nPotentialValue = step;
      data.dicHeroPotentialData.Set(std::to_string(base) + "_" + std::to_string(step), row);
    }
  std::vector<HeroInfo> heroes(kHeroes);
  for (int i = 0; i < kHeroes; ++i) {
    HeroInfo& h = heroes[static_cast<std::size_t>(i)];
    // Bases repeat every 40 heroes and levels every 60, so hero 40 shares base 100 with hero 0 but
    // has level 41.
    h.nBaseHeroId = 100 + i % 40;
    h.nLevel = 1 + i % 60;
    h.nProperty = static_cast<Properties>(i % 5);
    h.nUnitType = i % 2 ? UnitType::B : UnitType::A;
    h.fAttackSpeed = 0.9f;
    h.fMoveSpeed = 1.2f;
    h.nOption1 = options[i % 10];
    h.nOption2 = options[(i + 3) % 10];
    h.nOption3 = options[(i + 5) % 10];
    h.nOption4 = 47050;
    h.nUniqueAbility = 444 + i % 10;
    h.nSubStat1 = i % 6;
    h.strSubStat2 = "3@1@100@9@2.5";
  }
  return heroes;
}

void BM_HeroCardStatsAndSheet(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  // Besides returning the heroes, the call writes the shared game tables, so it stays outside the
  // timed loop.
  const std::vector<HeroInfo> heroes = Account();
  heroes::HeroCardStats stats;
  std::int64_t filled = 0;
  for (auto _ : state) {
    for (const HeroInfo& h : heroes) {
      // One stats object serves all heroes, so each must be filled before its labels and sheet are
      // taken.
      stats.Fill(h);
      benchmark::DoNotOptimize(stats.SkillCoolTimeLabel(12.0f));
      benchmark::DoNotOptimize(stats.SkillManaLabel(40));
      benchmark::DoNotOptimize(stats.BuildSheet(h));
    }
    // Counts heroes rather than passes: ten passes add 3000, which the rate counter divides by the
    // elapsed time.
    filled += kHeroes;
  }
  state.counters["heroes_per_second"] = benchmark::Counter(static_cast<double>(filled), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeroCardStatsAndSheet)->Unit(benchmark::kMicrosecond);

void BM_HeroCardSheetShown(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  const std::vector<HeroInfo> heroes = Account();
  engine::GameObject* page = engine::GameObject::Create("Page");
  heroes::HeroStatSheetWidgets w;
  w.back = engine::GameObject::Create("Back", page);
  w.front = engine::GameObject::Create("Front", page);
  w.background = layerui::MakeSprite("Bg", w.back, {0, 0, 0}, 600, 40, "", engine::Color::White(), 1);
  w.centre = layerui::MakeLabel("C", w.back, {0, 0, 0}, 600, 40, 22, 2);
  w.left = layerui::MakeLabel("L", w.back, {-150, 0, 0}, 300, 40, 22, 2);
  w.right = layerui::MakeLabel("R", w.back, {150, 0, 0}, 300, 40, 22, 2);
  heroes::HeroCardStats stats;
  std::int64_t shown = 0;
  for (auto _ : state) {
    for (const HeroInfo& h : heroes) {
      stats.Fill(h);
      // Every sheet goes to the same widgets, each hero overwriting the one before.
      heroes::HeroCardStats::ShowSheet(stats.BuildSheet(h), w);
    }
    // One frame runs per 300 sheets, so it sees the last hero's texts and its cost is spread over
    // the whole pass.
    client.Steps(1, 1.0 / 60.0);
    shown += kHeroes;
  }
  state.counters["heroes_per_second"] = benchmark::Counter(static_cast<double>(shown), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeroCardSheetShown)->Unit(benchmark::kMicrosecond);

}  // namespace
