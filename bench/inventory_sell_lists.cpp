// Cost of the TEAM menu's multi-sell lists: the hero tab listing and sorting 300 sellable heroes
// and the option-card tab 1,000 cards (TeamSellMode::ShowInven on its tab), each against a plain
// std::sort of the same rows' sort texts, timed in the same loop. Goals: each tab under 16 ms
// and at most 3x the plain sort. Prints tab_ms, plain_sort_ms and ratio per tab.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingUtils.h"
#include "engine/objects/GameObject.h"
#include "inventory/sell/SellLists.h"
#include "inventory/sell/SellSetup.h"
#include "inventory/sell/TeamSellMode.h"
#include "support/HeadlessClient.h"
#include "teams/team/TeamPanel.h"

namespace {

using Clock = std::chrono::steady_clock;

void Fill() {
  auto& data = CGameManager::Instance().GameData();
  UserInfo& u = CUserData::Instance().userInfoData;
  for (int i = 1; i <= 300; ++i) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 1000 + i;
    row->nBaseHeroId = 100 + i % 60;
    row->nRarity = 1 + i % 6;
    row->nCost = 5 + i % 30;
    row->nMaxEvolutionRarirty = 6;
    data.dicHeroDesc.Set(1000 + i, row);
    MyHeroInfo mine;
    mine.nId = i;
    mine.nHeroId = 1000 + i;
    mine.nExp = i * 37;
    mine.nFusionCount = 1 + i % 3;
    u.heroList.Set(i, mine);
  }
  for (int i = 1; i <= 1000; ++i) {
    auto card = std::make_shared<OptionInfo>();
    card->nId = 10000 * (1 + i % 4) + i;
    card->nRarity = 1 + i % 6;
    card->nLevel = 1 + i % 20;
    data.dicOptionData.Set(card->nId, card);
    u.optionList.Set(card->nId, 1 + i % 4);
  }
  u.nCurrentTeam = 1;
  u.nLevel = 30;
}

// The sort texts the tab's sort builds for its listed rows, in listing order.
std::vector<std::string> SortTexts(const std::string& tab) {
  std::vector<std::string> out;
  const SortingFilter& filter = SharedSortFilter::Filter();
  const UserInfo& u = CUserData::Instance().userInfoData;
  if (tab == "HEROES") {
    for (const HeroInfo& h : inventory::sell::ListHeroes(u, filter, false)) {
      tavrik::SortText text;
      tavrik::SortingUtils::MakeDefaultHeroInfoSortValue(h, "RARITY", filter.orderType, text);
      tavrik::SortingUtils::MakeDefaultHeroInfoSuffix(h, text);
      out.push_back(text.value_or(""));
    }
  } else {
    for (const std::string& row : inventory::sell::ListOptionCards(u, filter)) {
      const auto cut = row.find('_');
      out.push_back(tavrik::SortingUtils::GetOptionCardSortValue(row.substr(0, cut), inventory::sell::CardCountOf(row),
                                                                 "RARITY", false, filter.orderType));
    }
  }
  return out;
}

void SellTab(benchmark::State& state, const std::string& tab) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  Fill();
  inventory::InstallSell();
  engine::GameObject* parent = engine::GameObject::Create("Panels");
  engine::GameObject* object = TeamPanel::Make(*parent);
  object->SetActive(true);
  TeamPanel* panel = object->GetComponent<TeamPanel>();
  panel->i_objTeamSellMode->SetActive(true);
  auto* mode = panel->i_objTeamSellMode->GetComponent<inventory::TeamSellMode>();
  mode->Init(tab);
  const std::vector<std::string> texts = SortTexts(tab);
  const std::vector<inventory::SellRow> listed = mode->rows();
  const auto order = SharedSortFilter::Filter().orderType;
  Clock::duration tabTime{}, tabSortTime{}, plainTime{};
  std::int64_t n = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    mode->ShowInven(true, tab);
    const auto t1 = Clock::now();
    std::vector<inventory::SellRow> rows = listed;
    const auto t2 = Clock::now();
    if (tab == "HEROES")
      tavrik::SortingUtils::SortHeroInfo<inventory::SellRow>(rows, "RARITY", order,
                                                             [](const inventory::SellRow& r) { return r.hero; });
    else
      tavrik::SortingUtils::SortOptionCard<inventory::SellRow>(rows, "RARITY", order, [](const inventory::SellRow& r) {
        return tavrik::SortText(r.code);
      });
    const auto t3 = Clock::now();
    std::vector<std::string> copy = texts;
    const auto t4 = Clock::now();
    std::sort(copy.begin(), copy.end());
    const auto t5 = Clock::now();
    benchmark::DoNotOptimize(copy.data());
    benchmark::DoNotOptimize(rows.data());
    tabTime += t1 - t0;
    tabSortTime += t3 - t2;
    plainTime += t5 - t4;
    ++n;
  }
  const auto ms = [n](Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(n);
  };
  const double sortMs = ms(tabSortTime), plainMs = ms(plainTime);
  state.counters["rows"] = static_cast<double>(mode->rows().size());
  state.counters["tab_ms"] = ms(tabTime);     // listing, sorting and handing the rows to the grid
  state.counters["sort_ms"] = sortMs;         // the tab's sort: its texts built and sorted
  state.counters["plain_sort_ms"] = plainMs;  // std::sort of the same texts, built beforehand
  state.counters["ratio"] = plainMs > 0 ? sortMs / plainMs : 0;
}

void BM_SellHeroTab300(benchmark::State& state) { SellTab(state, "HEROES"); }
void BM_SellCardTab1000(benchmark::State& state) { SellTab(state, "OPTION_CARDS"); }
BENCHMARK(BM_SellHeroTab300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SellCardTab1000)->Unit(benchmark::kMillisecond);

}  // namespace
