// The world ranking's rows against the sample accounts: every row's four parts (stage, tower,
// PvP, missions) add up to the score it shows, the sample rivals' and the accounts' that keep
// no parts of their own as well as the asking account's own values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

namespace ranking_list_test {

using nlohmann::json;
using sandbox_test::LoopbackClient;

std::int64_t PartsOf(const json& point) {
  return point.at("stagePoint").get<std::int64_t>() + point.at("infinityPoint").get<std::int64_t>() +
         point.at("battlePoint").get<std::int64_t>() + point.at("missionPoint").get<std::int64_t>();
}

TEST(RankingListCommands, EveryWorldRowsPartsAddUpToItsScore) {
  sandbox::Server server(sandbox::ServerOptions{});
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  for (const int account : {1702, 1101}) {
    SCOPED_TRACE(account);
    const json list = client.World("ranking.list.php",
                                   "ranking_type=user&index=0" +
                                       LoopbackClient::Account(account, "sandbox-token-" + std::to_string(account)));
    ASSERT_EQ(list.value("result", 0), 1) << list.dump();
    ASSERT_FALSE(list["total_ranking"].empty());
    int rivals = 0;
    for (const json& row : list["total_ranking"]) {
      SCOPED_TRACE(row.dump());
      const json& point = row.at("point");
      EXPECT_EQ(PartsOf(point), row.at("score").get<std::int64_t>());
      if (row["id"].get<std::int64_t>() > 90000) {
        ++rivals;
        for (const char* part : {"stagePoint", "infinityPoint", "battlePoint", "missionPoint"})
          EXPECT_GT(point.at(part).get<std::int64_t>(), 0) << part;
      }
    }
    if (account == 1702) {
      EXPECT_EQ(rivals, 5) << "the sample rivals are ranked";
      // The account's own parts are its own: 1800 + 900 + 1100 + 400 of its 4200.
      const json& own = list["user_ranking"]["myPoint"];
      EXPECT_EQ(own["stagePoint"], 1800);
      EXPECT_EQ(own["missionPoint"], 400);
    }
    EXPECT_EQ(PartsOf(list["user_ranking"]["myPoint"]), list["user_ranking"]["myScore"].get<std::int64_t>());
  }
}

// The raid list ranks guilds by the damage their members dealt this season: a raid battle's
// points join its guild's score at once, and the guild climbs past those that dealt less.
TEST(RankingListCommands, ARaidBattleRaisesItsGuildsRaidScore) {
  sandbox::Server server(sandbox::ServerOptions{});
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  const std::string master = LoopbackClient::Account(1901, "sandbox-token-1901");
  const auto raidList = [&] { return client.World("ranking.list.php", "ranking_type=annh&index=0" + master); };
  const json before = raidList();
  ASSERT_EQ(before.value("result", 0), 1) << before.dump();
  const std::int64_t score = before["user_ranking"]["myScore"].get<std::int64_t>();
  // The master's own 12,400 points of the season are part of guild 230's score.
  EXPECT_GE(score, 12400);
  // The battle's entry first: the raid counts a result only for an entry it gave.
  ASSERT_EQ(client.World("annh.start.php", "annh_step_no=101&annh_member_no=&price_type=1" + master)["result"], 1);
  const json fought = client.World("annh.set.status.php",
                                   "point=700&annh_step_no=101&defense_data=300_0&is_clear=0&log=0&annh_member_no=" +
                                       std::string("&team_data=201%2C10%7C%2331&team_power=5") + master);
  ASSERT_EQ(fought.value("result", 0), 1) << fought.dump();
  const json after = raidList();
  EXPECT_EQ(after["user_ranking"]["myScore"].get<std::int64_t>(), score + 700) << after.dump();
  EXPECT_EQ(after["user_ranking"]["myRank"], 1);
  EXPECT_EQ(after["total_ranking"][0]["id"], 230);
  EXPECT_EQ(after["total_ranking"][0]["score"].get<std::int64_t>(), score + 700);
}

// The raid list's season ends when the raid panel's does, before and after the panel's first
// look starts it; the guild war's list keeps the week.
TEST(RankingListCommands, TheRaidListEndsWithTheRaidSeason) {
  sandbox::Server server(sandbox::ServerOptions{});
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  const std::string member = LoopbackClient::Account(1902, "sandbox-token-1902");
  const auto left = [&](const char* type) {
    return client.World("ranking.list.php", std::string("ranking_type=") + type + "&index=0" + member)["end_time"]
        .get<std::int64_t>();
  };
  const std::int64_t beforeLook = left("annh");
  const std::int64_t early = std::time(nullptr);
  const std::int64_t end = client.World("annh.main.php", member)["end_time"].get<std::int64_t>();
  const std::int64_t afterLook = left("annh");
  const std::int64_t late = std::time(nullptr);
  EXPECT_LE(afterLook, end - early);
  EXPECT_GE(afterLook, end - late - 1);
  EXPECT_LE(std::abs(beforeLook - afterLook), 2);
  EXPECT_GT(left("guild"), 0);
  EXPECT_LE(left("guild"), 7 * 86400);
}

}  // namespace ranking_list_test
