// The guild lobby's member lists: a 30-member guild answer with honour statistics (names with
// escapes and colour marks, ties in every honour) read by the guild reader into member records
// (names cleaned, marks made inert, coloured), the honour holders of the six honours, the
// member rows by rank, the honour board and the six honour rankings with their places,
// against a plain parse of the same answer and a sort of its members by one statistic in the
// same run (goal: within a 60 Hz frame, 16.7 ms, and at most 3x the plain parse and sort).
// The counters print both times in milliseconds and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/application/Engine.h"
#include "guild/GuildRecords.h"
#include "guild/members/HonorRules.h"
#include "net/commands/GuildCommands.h"

namespace {

constexpr int kMembers = 30;
constexpr std::int64_t kPlayer = 1000 + 7;

std::string Answer() {
  nlohmann::json members = nlohmann::json::array();
  for (int i = 0; i < kMembers; ++i)
    members.push_back({{"USER_ID", 1000 + i},
                       {"GUILD_ID", 230},
                       {"RANK", i == 0  ? 1
                                : i < 4 ? 2
                                        : 3},
                       {"POINT", i % 7},
                       {"NAME", "\"Member \\u2605" + std::to_string(i) + " [ff0000]x\""},
                       {"COLOR", i % 4},
                       {"LEVEL", 10 + i},
                       {"ITEM_ID", 429},
                       {"EXP", i * 100},
                       {"PLAY_TIME", (i * 7919) % 90000},
                       {"BATTLE_CNT", 10 - i / 3},
                       {"QUEST_CNT", i % 5},
                       {"CROWN_CNT", (i * 3) % 8},
                       {"PAY_CNT", i % 2},
                       {"ARENA_CNT", 40 - i},
                       {"GBATTLE_POWER", 50000 + (i % 6) * 1000},
                       {"HERO_ETC_1", i % 3},
                       {"HERO_ETC_2", "0"},
                       {"HERO_ETC_3", 0}});
  return nlohmann::json{{"result", 1},
                        {"guild_data",
                         {{"GUILD_ID", 230},
                          {"NAME", "Dawn Lancers"},
                          {"WORLD_ID", 1},
                          {"MEMBER", kMembers},
                          {"MAX_MEMBER", 30},
                          {"guildMemberList", members}}}}
      .dump();
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_GuildMembersIntoSortedMemberAndHonourRows(benchmark::State& state) {
  engine::Engine engine;
  const std::string text = Answer();
  double rowsMs = 0, plainMs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    const auto a = net::guild::ReadGuild(text);
    std::vector<guild::GuildMemberInfo> members;
    members.reserve(a->members.size());
    for (const auto& row : a->members) members.push_back(guild::MakeGuildMember(row, 1, 0));
    const auto holders = guild::honor::HonorList(members, kPlayer);
    std::vector<guild::GuildMemberInfo> byRank = members;
    guild::honor::SortByRank(byRank);
    std::vector<guild::honor::RankRow> ranking;
    std::vector<guild::GuildMemberInfo> sorted = members;
    for (int h = guild::honor::kFirstHonor; h <= guild::honor::kLastHonor; ++h) {
      guild::honor::SortByHonor(sorted, h, kPlayer);
      const auto rows = guild::honor::HonorRanking(sorted, h);
      ranking.insert(ranking.end(), rows.begin(), rows.end());
    }
    const auto board = guild::honor::HonorBoard(sorted, holders, {1, 2, 3, 4, 5, 6});
    benchmark::DoNotOptimize(byRank);
    benchmark::DoNotOptimize(ranking);
    benchmark::DoNotOptimize(board);
    auto t1 = std::chrono::steady_clock::now();
    // The plain form: parse, then sort the members by one statistic.
    const nlohmann::json j = nlohmann::json::parse(text);
    std::vector<std::pair<int, long long>> keys;
    keys.reserve(kMembers);
    for (const auto& m : j["guild_data"]["guildMemberList"])
      keys.emplace_back(-m["BATTLE_CNT"].get<int>(), m["USER_ID"].get<long long>());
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
BENCHMARK(BM_GuildMembersIntoSortedMemberAndHonourRows)->Unit(benchmark::kMillisecond);

}  // namespace
