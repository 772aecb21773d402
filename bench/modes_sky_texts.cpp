// The sky arena's drawn opponents: 1,000 nine-hero line-up texts of the match answer (each
// entry ending "|", then "#" and the mana) read by the sky line-up reader into nine places,
// against a plain split of the same texts at "#", "|" and "," in the same run (goal: under
// 16 ms for the thousand, at most 3x the split). The counters print both times in milliseconds
// and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/base/CommonExtension.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "engine/application/Engine.h"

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

// Nine heroes of mixed lengths (10, 11 and 14 fields, some at level 0), each ending "|", then
// "#" and the mana.
std::vector<std::string> SkyTexts(int count) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(count));
  for (int t = 0; t < count; ++t) {
    std::string s;
    for (int h = 0; h < 9; ++h) {
      const int id = 100 + (t * 7 + h * 5) % 30;
      s += std::to_string(id) + "," + std::to_string((t + h) % 60) + ",2,1,3,0,0,0,0,0";
      if (h % 3 >= 1) s += "," + std::to_string(h % 3);
      if (h % 3 == 2) s += ",2,3@1@20@2@5,0";
      s += "|";
    }
    s += "#" + std::to_string(100 + t % 50);
    texts.push_back(std::move(s));
  }
  return texts;
}

void BM_SkyLineUpsIntoPlaces(benchmark::State& state) {
  engine::Engine engine;
  AddHeroRows();
  const std::vector<std::string> texts = SkyTexts(1000);
  double readMs = 0, splitMs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (const std::string& text : texts) {
      PlacedTeam team = OpponentTeamText::ReadSkyLineUp(text);
      benchmark::DoNotOptimize(team);
    }
    auto t1 = std::chrono::steady_clock::now();
    for (const std::string& text : texts) {
      const std::vector<std::string> parts = tavrik::CommonExtension::Split(text, '#');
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
BENCHMARK(BM_SkyLineUpsIntoPlaces)->Unit(benchmark::kMillisecond);

}  // namespace
