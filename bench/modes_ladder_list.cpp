// Cost of a ladder team editor's hero list for an account of 300 heroes (60 designs, five
// forms each): every hero's battle record, the shared filter and the sort by the stored key
// (the arena's "arena_sort"), against the same records' sort texts ordered by a plain
// std::sort, timed side by side in one run; and the whole list shown in the recycling grid.
// Reports milliseconds per build and the ratio of the list's build to the plain sort's.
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
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "heroes/cell/HeroCellGallery.h"
#include "modes/arena/ArenaTeamEditor.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "support/HeadlessClient.h"

namespace {

using Clock = std::chrono::steady_clock;

void FillAccount() {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nUserId = 1;
  u.nLevel = 60;
  u.nCost = 200;
  CGameData& data = CGameManager::Instance().GameData();
  for (int d = 0; d < 60; ++d) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 2000 + d;
    row->nBaseHeroId = 2000 + d;
    row->nCost = 5 + d % 20;
    row->nRarity = 1 + d % 6;
    row->nMaxEvolutionRarirty = 6;
    row->nBaseAttack = row->nMaxAttack = 100 + d;
    row->nBaseHP = row->nMaxHP = 1000 + 7 * d;
    row->nBaseDefense = row->nMaxDefense = 50 + d;
    row->fBaseAttackSpeed = 1.0f;
    data.dicHeroDesc.Set(row->nHeroId, row);
  }
  for (int id = 1; id <= 300; ++id) {
    MyHeroInfo mine;
    mine.nId = id;
    mine.nHeroId = 2000 + id % 60;
    mine.nExp = id * 37;
    mine.nFusionCount = id % 4;
    u.heroList.Set(id, mine);
  }
  u.nHeroArenaTeamList = {1, 2, 3, 0, 0, 0};
}

// The same records and texts with a plain sort: each record built, its sort text made, the
// texts ordered by std::sort.
std::vector<std::string> PlainSort(const std::string& key, tavrik::SortingOrderTypes order) {
  std::vector<std::string> texts;
  texts.reserve(300);
  for (const auto& [id, owned] : CUserData::Instance().userInfoData.heroList) {
    const HeroInfo record = CGameManager::Instance().GenerateHeroInfoData(owned);
    tavrik::SortText text;
    tavrik::SortingUtils::MakeDefaultHeroInfoSortValue(record, key, order, text);
    tavrik::SortingUtils::MakeDefaultHeroInfoSuffix(record, text);
    texts.push_back(text.value_or(""));
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

void BM_LadderHeroListAgainstPlainSort(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  FillAccount();
  const modes::LadderPolicy policy = modes::ArenaTeamEditor::Policy();
  const std::string key = state.range(0) == 0 ? "RARITY" : "POWER";
  engine::StoredSettings::Current().SetString(policy.sortSetting, key);
  SharedSortFilter::ResetFilter(tavrik::SortingOrderTypes::DESCENDING);
  double listSeconds = 0, plainSeconds = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto a = Clock::now();
    std::vector<HeroInfo> list = modes::LadderTeamEditor::ListRows(policy);
    const auto b = Clock::now();
    std::vector<std::string> plain = PlainSort(key, tavrik::SortingOrderTypes::DESCENDING);
    const auto c = Clock::now();
    benchmark::DoNotOptimize(list.data());
    benchmark::DoNotOptimize(plain.data());
    rows = list.size();
    listSeconds += std::chrono::duration<double>(b - a).count();
    plainSeconds += std::chrono::duration<double>(c - b).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["list_ms"] = listSeconds / n * 1000.0;
  state.counters["plain_sort_ms"] = plainSeconds / n * 1000.0;
  state.counters["ratio"] = plainSeconds > 0 ? listSeconds / plainSeconds : 0.0;
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LadderHeroListAgainstPlainSort)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The list as the player sees it: rows built and sorted, then handed to the grid's cells.
void BM_LadderHeroListShown(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  FillAccount();
  heroes::InstallStageHeroCells();
  engine::GameObject* parent = engine::GameObject::Create("Panel");
  modes::LadderTeamEditor* editor = modes::ArenaTeamEditor::Open(*parent);
  for (auto _ : state) {
    editor->ShowInven(true);
    client.Steps(1, 1.0 / 60.0);
  }
  state.counters["rows"] = static_cast<double>(editor->invenRows().size());
}
BENCHMARK(BM_LadderHeroListShown)->Unit(benchmark::kMillisecond);

}  // namespace
