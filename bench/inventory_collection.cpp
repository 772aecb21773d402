// Cost of the collection book's hero page: 300 collectible design heroes filtered, sorted
// (rewards to claim first, then the stored key) and handed to the page's recycling grid, and
// the frame in which the grid tells its shown cells their rows, beside the team inventory grid's fill of as many hero
// cells (the fixture of heroes_cell_grid) with its frame, in the same run. Reports both fills in milliseconds and their
// ratio; also the part of the page's fill before its frame (filter, sort, the grid's new list)
// and the page's sort alone. The page is meant to fill under 16 ms and at most twice the team
// grid's time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "HeroGridBench.h"
#include "core/base/CoreHooks.h"
#include "data/rules/SortingUtils.h"
#include "engine/objects/GameObject.h"
#include "inventory/collection/CollectionHeroes.h"
#include "support/HeadlessClient.h"

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void BM_CollectionHeroPageFill(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  // No bundles here: every thumbnail atlas counts as loaded, as it is after its first load in
  // play, so neither fill is timed probing the asset folder for an atlas that is not there.
  CoreHooks::Current().loadAtlas = [](const std::string&) { return true; };
  constexpr int kHeroes = 300;
  const auto heroes = herogridbench::MakeHeroes(kHeroes);
  herogridbench::TeamGrid team(heroes);
  engine::GameObject* holder = engine::GameObject::Create("Book");
  auto* page = engine::GameObject::Create("HeroCollection", holder)->AddComponent<inventory::CollectionHeroes>();
  client.Steps(1, 1.0 / 60.0);
  double book = 0, list = 0, grid = 0;
  std::int64_t n = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    page->ShowHeroes();
    const auto tList = std::chrono::steady_clock::now();
    client.Steps(1, 1.0 / 60.0);  // the grid tells the cells in its window their rows
    const auto t1 = std::chrono::steady_clock::now();
    team.Fill();
    client.Steps(1, 1.0 / 60.0);
    const auto t2 = std::chrono::steady_clock::now();
    book += Milliseconds(t1 - t0);
    list += Milliseconds(tList - t0);
    grid += Milliseconds(t2 - t1);
    ++n;
  }
  if (n == 0) return;
  {
    // The page's sort alone, on a copy of its rows, by its default key.
    auto rows = page->rows();
    constexpr int kSorts = 200;
    const auto s0 = std::chrono::steady_clock::now();
    for (int k = 0; k < kSorts; ++k)
      tavrik::SortingUtils::SortHeroBaseInfo<inventory::CollectionHeroRow>(rows, "DEFAULT",
                                                                           tavrik::SortingOrderTypes::DESCENDING,
                                                                           [](const inventory::CollectionHeroRow& r) {
                                                                             return r.hero;
                                                                           });
    state.counters["book_sort_ms"] = Milliseconds(std::chrono::steady_clock::now() - s0) / kSorts;
  }
  state.counters["book_fill_ms"] = book / static_cast<double>(n);
  state.counters["book_list_ms"] = list / static_cast<double>(n);  // filter, sort and the grid's new list
  state.counters["team_grid_fill_ms"] = grid / static_cast<double>(n);
  state.counters["ratio"] = grid > 0 ? book / grid : 0.0;
  state.counters["rows"] = static_cast<double>(page->rows().size());
}
BENCHMARK(BM_CollectionHeroPageFill)->Unit(benchmark::kMillisecond);

}  // namespace
