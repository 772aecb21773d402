// Cost of the event arena's special picker for an account of 300 owned heroes (60 designs,
// five of each) and 50 rented ones, behind a slot rule that admits every base hero: records,
// rule, filter and the sort by the stored key with the id prefix, against the same rows'
// prefix texts ordered by a plain std::sort; and the test arena's own team text for 1,000
// teams against a plain join of the same fields. Both pairs are timed side by side in one run
// and printed with their ratio (goals: the picker under 16 ms and at most 3x its plain sort,
// the writer at most 2x its plain join).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "modes/arena/event/EventArenaInfoPanel.h"
#include "support/HeadlessClient.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string FillAccount(std::map<int, HeroInfo>& rented) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nUserId = 1;
  u.nLevel = 60;
  CGameData& data = CGameManager::Instance().GameData();
  std::string rule;
  for (int d = 0; d < 110; ++d) {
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
    if (d < 60) rule += (rule.empty() ? "" : ",") + std::to_string(row->nHeroId);
  }
  for (int id = 1; id <= 300; ++id) {
    MyHeroInfo mine;
    mine.nId = id;
    mine.nHeroId = 2000 + id % 60;
    mine.nExp = id * 37;
    mine.nFusionCount = id % 4;
    u.heroList.Set(id, mine);
  }
  std::string rent;
  for (int r = 0; r < 50; ++r) rent += (rent.empty() ? "" : "|") + std::to_string(2060 + r) + ",40,3,3,3,0,0,0,0";
  rented.clear();
  for (HeroInfo& h : OpponentTeamText::ReadEventRent(rent)) rented[h.nId] = std::move(h);
  return rule;
}

// The same rows' texts (the id prefix and the key's text) ordered by a plain sort.
std::vector<std::string> PlainSort(const std::map<int, HeroInfo>& rented, const std::string& key) {
  std::vector<std::string> texts;
  texts.reserve(350);
  auto add = [&](const HeroInfo& h) {
    tavrik::SortText text = engine::ui::Format("{0:D5}", std::abs(h.nId));
    tavrik::SortingUtils::MakeDefaultHeroInfoSortValue(h, key, tavrik::SortingOrderTypes::DESCENDING, text);
    texts.push_back(text.value_or(""));
  };
  for (const auto& [id, h] : rented) add(h);
  for (const auto& [id, owned] : CUserData::Instance().userInfoData.heroList)
    add(CGameManager::Instance().GenerateHeroInfoData(owned));
  std::sort(texts.begin(), texts.end());
  return texts;
}

void BM_SpecialPickerAgainstPlainSort(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  std::map<int, HeroInfo> rented;
  const std::vector<std::string> rules = {FillAccount(rented)};
  engine::StoredSettings::Current().SetString("arena_sort", "POWER");
  SharedSortFilter::ResetFilter(tavrik::SortingOrderTypes::DESCENDING);
  double pickerSeconds = 0, plainSeconds = 0;
  std::size_t rows = 0;
  for (auto _ : state) {
    const auto a = Clock::now();
    std::vector<HeroInfo> list = modes::EventArenaInfoPanel::PickerRowsFor(rented, rules, 0);
    const auto b = Clock::now();
    std::vector<std::string> plain = PlainSort(rented, "POWER");
    const auto c = Clock::now();
    benchmark::DoNotOptimize(list.data());
    benchmark::DoNotOptimize(plain.data());
    rows = list.size();
    pickerSeconds += std::chrono::duration<double>(b - a).count();
    plainSeconds += std::chrono::duration<double>(c - b).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["picker_ms"] = pickerSeconds / n * 1000.0;
  state.counters["plain_sort_ms"] = plainSeconds / n * 1000.0;
  state.counters["ratio"] = plainSeconds > 0 ? pickerSeconds / plainSeconds : 0.0;
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_SpecialPickerAgainstPlainSort)->Unit(benchmark::kMillisecond);

// The writer's fields joined by hand: fourteen values and "|" per slot, then "#" and mana.
std::string PlainJoin(const std::vector<HeroInfo>& slots, int mana) {
  std::string out;
  for (const HeroInfo& h : slots) {
    const int values[] = {h.nHeroId,  h.nLevel,   h.nFusionCount, h.nType,    h.nActiveSkillLevel, h.nLeaderSkillLevel,
                          h.nOption1, h.nOption2, h.nOption3,     h.nOption4, h.nSkinCount,        h.nSubStat1};
    for (int v : values) {
      out += std::to_string(v);
      out += ',';
    }
    out += h.strSubStat2;
    out += ',';
    out += std::to_string(h.nSubStat3);
    out += '|';
  }
  out += '#';
  out += std::to_string(mana);
  return out;
}

void BM_TestArenaWriterAgainstPlainJoin(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  std::map<int, HeroInfo> rented;
  FillAccount(rented);
  std::vector<std::vector<HeroInfo>> teams(1000);
  int id = 1;
  for (auto& team : teams) {
    for (int s = 0; s < 6; ++s) {
      if (s == 5 && id % 3 == 0) {
        team.emplace_back();  // some teams with an empty slot
        continue;
      }
      team.push_back(
          CGameManager::Instance().GenerateHeroInfoData(*CUserData::Instance().userInfoData.heroList.Find(id)));
      id = id % 300 + 1;
    }
  }
  double writerSeconds = 0, plainSeconds = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto a = Clock::now();
    for (const auto& team : teams) {
      std::string text = OpponentTeamText::WriteTestArenaTeam(team, 300);
      bytes = text.size();
      benchmark::DoNotOptimize(text.data());
    }
    const auto b = Clock::now();
    for (const auto& team : teams) {
      std::string text = PlainJoin(team, 300);
      benchmark::DoNotOptimize(text.data());
    }
    const auto c = Clock::now();
    writerSeconds += std::chrono::duration<double>(b - a).count();
    plainSeconds += std::chrono::duration<double>(c - b).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["writer_ms"] = writerSeconds / n * 1000.0;
  state.counters["plain_join_ms"] = plainSeconds / n * 1000.0;
  state.counters["ratio"] = plainSeconds > 0 ? writerSeconds / plainSeconds : 0.0;
  state.counters["last_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TestArenaWriterAgainstPlainJoin)->Unit(benchmark::kMillisecond);

}  // namespace
