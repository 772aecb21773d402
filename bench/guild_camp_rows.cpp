// The guild war's camp list: a 30-member camp answer (three floors a member, each floor's text
// carrying its leading hero as the camp lists do, join dates out of order, some floors fallen)
// read by the camp reader and built into the camp's member rows (every floor's records read into hero records, numbered
// by join date, listed by fallen floors), against a plain parse of the same answer with a sort of its members by the
// same key in the same run (goal: within a 60 Hz frame, 16.7 ms, and at most 3x the plain parse).
// The counters print both times in milliseconds and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "engine/application/Engine.h"
#include "guild/war/GuildWarTeamListInfo.h"
#include "net/commands/GuildWarCommands.h"

namespace {

constexpr int kMembers = 30;
constexpr int kHeroes[6] = {19, 429, 531, 664, 671, 905};

std::string Answer() {
  nlohmann::json members = nlohmann::json::array();
  for (int i = 0; i < kMembers; ++i) {
    nlohmann::json m = {
        {"USER_ID", 5000 + i},
        {"NAME", "Camp \\u2605 " + std::to_string(i)},
        {"COLOR", i % 4},
        {"LEVEL", 20 + i},
        {"RANK", 3},
        {"CROWN_CNT", i % 4},
        {"FLOOR", (i * 7) % 4},
        {"TEAM_POWER", 40000 + 37 * i},
        {"STATUS", i % 9 == 0},
        {"ENTER_CNT", i % 3},
        {"INSDATE", "2026-12-2" + std::to_string((i * 5) % 9) + " 1" + std::to_string(i % 10) + ":00:00"}};
    for (int f = 1; f <= 3; ++f) {
      std::string team;
      for (int s = 0; s < 1; ++s) {
        if (s) team += '|';
        const int hero = kHeroes[(i + f + s) % 6];
        team += std::to_string(hero) + "," + std::to_string(10 + i) + ",2,1,3,2,0,0,0,0," +
                std::to_string(900000 + i * 15 + f * 5 + s) + ",120,40,1,2,3@1@5@2@0,2099010100";
      }
      m["TEAM_" + std::to_string(f)] = team;
    }
    members.push_back(std::move(m));
  }
  nlohmann::json camp = {{"GUILD_ID", 230},   {"NAME", "Dawn Lancers"}, {"CROWN", 4},
                         {"MGUILD_ID", 1500}, {"MNAME", "Far Shore"},   {"MCROWN", 6},
                         {"MRESET", 2}};
  return nlohmann::json{
      {"result", 1}, {"gcamp_data", camp}, {"gcamp_member_list", members}, {"guser_data", {{"ENTER_CNT", 1}}}}
      .dump();
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void AddDesignRows() {
  CGameData& d = CGameManager::Instance().GameData();
  for (int id : kHeroes) {
    HeroBaseInfo r;
    r.nHeroId = r.nBaseHeroId = id;
    r.nRarity = r.nMaxEvolutionRarirty = 6;
    r.nMaxLevel = 99;
    r.isSkin = true;
    d.dicHeroDesc.Add(id, std::make_shared<HeroBaseInfo>(r));
  }
  d.dicHeroLeaderSkillDesc.Add(0, std::make_shared<LeaderSkillInfo>());
  d.dicHeroSkillDesc.Add(0, std::make_shared<ActiveSkillInfo>());
}

void BM_GuildCampAnswerIntoMemberRows(benchmark::State& state) {
  engine::Engine engine;
  AddDesignRows();
  const std::string text = Answer();
  double rowsMs = 0, plainMs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    const auto camp = net::guildwar::ReadCamp(text);
    int enter = -1;
    const auto rows = guild::BuildCampRows(camp->members, false, 5007, &enter);
    benchmark::DoNotOptimize(rows);
    auto t1 = std::chrono::steady_clock::now();
    // The plain form: parse, then sort the members by fallen floors and join date.
    const nlohmann::json j = nlohmann::json::parse(text);
    std::vector<std::pair<int, std::string>> keys;
    keys.reserve(kMembers);
    for (const auto& m : j["gcamp_member_list"])
      keys.emplace_back(m["FLOOR"].get<int>(), m["INSDATE"].get<std::string>());
    std::sort(keys.begin(), keys.end());
    benchmark::DoNotOptimize(keys);
    auto t2 = std::chrono::steady_clock::now();
    rowsMs += Ms(t1 - t0);
    plainMs += Ms(t2 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rows_ms"] = rowsMs / n;
  state.counters["plain_ms"] = plainMs / n;
  state.counters["ratio"] = plainMs > 0 ? rowsMs / plainMs : 0;
}
BENCHMARK(BM_GuildCampAnswerIntoMemberRows)->Unit(benchmark::kMillisecond);

}  // namespace
