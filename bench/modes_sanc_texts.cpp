// The Sanc ladder's opponent texts: 1,000 five-hero "SANC_DATA" texts (each entry ending in "|",
// then "#" and the mana) read into opponent cards' records by the Sanc slot reader, against a
// plain split of the same texts at "#", "|" and "," in the same run (goal: under 16 ms for the
// thousand, at most 3x the split). The counters print both times in milliseconds and their
// ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/base/CommonExtension.h"
#include "data/game/CGameManager.h"
#include "engine/application/Engine.h"
#include "modes/arena/sanc/SancInfoPanel.h"
#include "net/commands/SancCommands.h"

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Thirty design rows the texts name, as the sample tables carry them.
void AddHeroRows() {
  CGameData& d = CGameManager::Instance().GameData();
  for (int i = 0; i < 30; ++i) {
    HeroBaseInfo r;
    r.nHeroId = r.nBaseHeroId = 100 + i;
    r.nRarity = r.nMaxEvolutionRarirty = 1 + i % 6;
    r.nMaxLevel = 60;
    r.nBaseAttack = 100 + i;
    r.nMaxAttack = 1000 + 7 * i;
    r.nBaseHP = 1000 + i;
    r.nMaxHP = 10000 + 13 * i;
    r.nBaseDefense = 50;
    r.nMaxDefense = 500 + i;
    r.isSkin = i % 2 == 0;
    d.dicHeroDesc.Add(r.nHeroId, std::make_shared<HeroBaseInfo>(r));
  }
  d.dicHeroLeaderSkillDesc.Add(0, std::make_shared<LeaderSkillInfo>());
  d.dicHeroSkillDesc.Add(0, std::make_shared<ActiveSkillInfo>());
}

// Five heroes of mixed lengths (10, 11 and 14 fields), each ending in "|", then "#" and the mana.
std::vector<std::string> SancTexts(int count) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(count));
  for (int t = 0; t < count; ++t) {
    std::string s;
    for (int h = 0; h < 5; ++h) {
      const int id = 100 + (t * 7 + h * 5) % 30;
      s += std::to_string(id) + "," + std::to_string(1 + (t + h) % 60) + ",2,1,3,4,0,0,0,0";
      if (h % 3 >= 1) s += "," + std::to_string(h % 3);
      if (h % 3 == 2) s += ",2,3@1@20@2@5,0";
      s += "|";
    }
    s += "#" + std::to_string(100 + t % 50);
    texts.push_back(std::move(s));
  }
  return texts;
}

void BM_SancListsIntoOpponents(benchmark::State& state) {
  engine::Engine engine;
  AddHeroRows();
  std::vector<net::sanc::BattleEntry> entries;
  for (std::string& text : SancTexts(1000)) {
    net::sanc::BattleEntry e;
    e.nId = static_cast<int>(entries.size()) + 1;
    e.strTeam = std::move(text);
    entries.push_back(std::move(e));
  }
  double readMs = 0, splitMs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (const net::sanc::BattleEntry& e : entries) {
      heroes::SancEnemyPlayer o = modes::SancInfoPanel::ReadEnemy(e);
      benchmark::DoNotOptimize(o);
    }
    auto t1 = std::chrono::steady_clock::now();
    for (const net::sanc::BattleEntry& e : entries) {
      const std::vector<std::string> parts = tavrik::CommonExtension::Split(e.strTeam, '#');
      for (const std::string& entry : tavrik::CommonExtension::Split(parts[0], '|')) {
        std::vector<std::string> fields = tavrik::CommonExtension::Split(entry, ',');
        benchmark::DoNotOptimize(fields);
      }
    }
    auto t2 = std::chrono::steady_clock::now();
    readMs += Milliseconds(t1 - t0);
    splitMs += Milliseconds(t2 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["read_ms"] = readMs / n;
  state.counters["split_ms"] = splitMs / n;
  state.counters["ratio"] = splitMs > 0 ? readMs / splitMs : 0;
  CGameManager::Instance().m_gameData = std::make_shared<CGameData>();
}
BENCHMARK(BM_SancListsIntoOpponents)->Unit(benchmark::kMillisecond);

}  // namespace
