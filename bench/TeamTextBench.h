// What the opponent team text benches share: the design rows their texts name, team texts of
// mixed entry lengths, and the timing of a reader against a plain split of the same texts at
// "#", "|" and "," in the same run (counters in milliseconds and their ratio).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/base/CommonExtension.h"
#include "data/game/CGameManager.h"

namespace teamtextbench {

inline double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// `count` design rows from id 100, as the sample tables carry them; every second one a skin, or
// all of them.
inline void AddHeroRows(int count = 30, bool everyOneASkin = false) {
  CGameData& d = CGameManager::Instance().GameData();
  for (int i = 0; i < count; ++i) {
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
    r.isSkin = everyOneASkin || i % 2 == 0;
    d.dicHeroDesc.Add(r.nHeroId, std::make_shared<HeroBaseInfo>(r));
  }
  d.dicHeroLeaderSkillDesc.Add(0, std::make_shared<LeaderSkillInfo>());
  d.dicHeroSkillDesc.Add(0, std::make_shared<ActiveSkillInfo>());
}

// `count` texts of `heroes` entries of mixed lengths (10, 11 and 14 fields) over the thirty
// rows, each entry ending in "|", then "#" and the mana. Levels run from `firstLevel`; the
// sixth field is `sixth`.
inline std::vector<std::string> TeamTexts(int count, int heroes, int firstLevel = 1, int sixth = 4) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(count));
  const std::string tail = ",2,1,3," + std::to_string(sixth) + ",0,0,0,0";
  for (int t = 0; t < count; ++t) {
    std::string s;
    for (int h = 0; h < heroes; ++h) {
      const int id = 100 + (t * 7 + h * 5) % 30;
      s += std::to_string(id) + "," + std::to_string(firstLevel + (t + h) % 60) + tail;
      if (h % 3 >= 1) s += "," + std::to_string(h % 3);
      if (h % 3 == 2) s += ",2,3@1@20@2@5,0";
      s += "|";
    }
    s += "#" + std::to_string(100 + t % 50);
    texts.push_back(std::move(s));
  }
  return texts;
}

// Times `read(i)` over the texts' indices, then a plain split of the same texts, each round;
// prints "read_ms", "split_ms" and their "ratio", and clears the design rows.
template <class Read>
void ReadAgainstSplit(benchmark::State& state, const std::vector<std::string>& texts, Read&& read) {
  double readMs = 0, splitMs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < texts.size(); ++i) read(i);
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

}  // namespace teamtextbench
