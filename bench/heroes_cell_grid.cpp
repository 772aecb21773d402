// Cost of the team inventory grid: 300 hero rows shown 15 cells at a time (five rows of
// three), scrolled one screen per frame; every visible cell gets its row setter, which runs
// the team refresh, and the frame is stepped on the virtual clock. Reports frames per second,
// once with a fixed set of cells refilled by hand and once through the recycling grid in its
// scroll view (the cells entering the window get their row by name from the row list).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "HeroGridBench.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "heroes/cell/HeroButtonScript.h"
#include "support/HeadlessClient.h"

namespace {

void BM_TeamGridScroll(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  constexpr int kRows = 300, kVisible = 15;
  const auto heroes = herogridbench::MakeHeroes(kRows);
  engine::GameObject* root = engine::GameObject::Create("Grid");
  auto* owner = root->AddComponent<herogridbench::TeamGridOwner>();
  std::vector<heroes::HeroButtonScript*> cells;
  for (int i = 0; i < kVisible; ++i)
    cells.push_back(heroes::HeroButtonScript::MakeCell(*root)->GetComponent<heroes::HeroButtonScript>());
  int top = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < kVisible; ++i) {
      const int index = (top + i) % kRows;
      cells[static_cast<std::size_t>(i)]->SetButtonTeamMode(
          heroes::CellRow(heroes[static_cast<std::size_t>(index)].get(), "LEVEL", &owner->gameObject(), 1));
    }
    for (auto* c : cells) c->RefreshTeamHeroData();
    client.Steps(1, 1.0 / 60.0);
    top = (top + kVisible) % kRows;
    ++frames;
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TeamGridScroll)->Unit(benchmark::kMicrosecond);

void BM_TeamRecyclingGridScroll(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  constexpr int kRows = 300;
  using herogridbench::TeamGrid;
  const auto heroes = herogridbench::MakeHeroes(kRows);
  TeamGrid team(heroes);
  team.Fill();
  engine::ui::ScrollView* scroll = team.scroll;
  engine::GameObject* root = team.root;
  UIReuseableGrid* grid = team.grid;
  constexpr int kScreens = kRows / (TeamGrid::kPerLine * TeamGrid::kLinesShown);
  int screen = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    if (++screen == kScreens) {
      screen = 0;
      scroll->ResetPosition();
    } else {
      scroll->MoveRelative({0, TeamGrid::kWindow});
    }
    client.Steps(1, 1.0 / 60.0);  // the grid tells the cells entering its window their rows
    root->BroadcastMessage("RefreshTeamHeroData");
    ++frames;
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["cells_made"] = static_cast<double>(grid->activeCells().size() + grid->pooledCount());
}
BENCHMARK(BM_TeamRecyclingGridScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
