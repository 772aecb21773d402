// Hero-record generation for a whole account: 300 owned heroes with options, skins,
// potentials and weapons, generated as the team and hero screens do.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/game/CGameManager.h"
#include "engine/application/Engine.h"

namespace {

// Fills the shared game tables, builds the owned records against the same keys, then times only
// the generation calls, since all of the filling happens before the loop. The ids on both sides
// are written by hand, so change them together.
void BM_GenerateAccount(benchmark::State& state) {
  engine::Engine engine;
  CGameData& d = CGameManager::Instance().GameData();
  for (int i = 0; i < 30; ++i) {
    HeroBaseInfo r;
    r.nHeroId = r.nBaseHeroId = 100 + i;
    r.nRarity = 1 + i % 6;
    r.nMaxLevel = 60;
    r.nBaseAttack = 100 + i;
    r.nMaxAttack = 1000 + 7 * i;
    r.nBaseHP = 1000 + i;
    r.nMaxHP = 10000 + 13 * i;
    r.nBaseDefense = 50;
    r.nMaxDefense = 500 + i;
    r.nAttackFusionUpFactor = 3;
    r.nHPFusionUpFactor = 30;
    r.nDefenseFusionUpFactor = 2;
    d.dicHeroDesc.Add(r.nHeroId, std::make_shared<HeroBaseInfo>(r));
    for (int step = 1; step <= 3; ++step) {
      HeroPotentialInfo p;
      p.nPotentialKey = step;
      p.nPotentialValue = 5;
      // The key joins hero id and step, so hero 100 gets 100_1, 100_2 and 100_3.
      d.dicHeroPotentialData.Add(std::to_string(r.nHeroId) + "_" + std::to_string(step),
                                 std::make_shared<HeroPotentialInfo>(p));
    }
  }
  // The ids come out as 10100, 20100, 20200 and 44300, the four that each account record below
  // carries.
  for (int kind : {101, 201, 202, 443}) {
    OptionInfo o;
    o.nId = kind * 100;
    o.fRealPowers = 0.05f;
    o.fRealSubPowers = 0.01f;
    o.nLevel = 10;
    d.dicOptionData.Add(o.nId, std::make_shared<OptionInfo>(o));
  }
  // Needs 61 entries so that index 60, the nMaxLevel of these heroes, stays in range.
  d.heroRankUpdata.resize(61);
  for (int l = 0; l <= 60; ++l) d.heroRankUpdata[static_cast<std::size_t>(l)] = l * l * 10;
  std::vector<MyHeroInfo> account;
  for (int i = 0; i < 300; ++i) {
    // Hero ids repeat after 30 records, so each table hero is owned ten times. The product i * 37
    // peaks at 11063, so its modulo never wraps.
    MyHeroInfo m(i + 1, (i * 37) % 30000, i % 6, i % 3, 100 + i % 30, 1, 5, 3, 10100, 20100, 20200, 44300, false);
    m.nSubStat1 = i % 4;
    m.strSubStat2 = (i % 2) ? "3@99@5@1@2.5" : "";
    account.push_back(m);
  }
  for (auto _ : state) {
    for (const MyHeroInfo& m : account) benchmark::DoNotOptimize(CGameManager::Instance().GenerateHeroInfoData(m));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(account.size()));
}
BENCHMARK(BM_GenerateAccount)->Unit(benchmark::kMicrosecond);

}  // namespace
