// The guild war's room, floor, camp and attack commands on the sample member 1902 (its war kept
// in the battle phase): three attacks a war and a refused fourth, an attack on a member whose
// floors have all fallen refused, the floors an attack felled shown in the camp and the team
// answer, floors saved only in the joining hours, and saved records rebuilt from the owner's
// own heroes whatever stats were sent.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

std::string As(std::int64_t no) { return LoopbackClient::Account(no, "sandbox-token-" + std::to_string(no)); }

const std::string kTeams = "&hero_ids=7,11001,11002,0,0,0";

TEST(GuildWarRoomCommands, AMemberAttacksThreeTimesAWarAndNeverAFallenCamp) {
  sandbox::Server server{sandbox::ServerOptions{}};
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  const json camp = client.World("gbattle.camp.php", "camp_type=1" + As(1902));
  ASSERT_EQ(camp["result"], 1) << camp.dump();
  EXPECT_EQ(camp["guser_data"]["ENTER_CNT"], 0);
  ASSERT_GE(camp["gcamp_member_list"].size(), 2u);

  // The first attack wins every floor of 41201: a second attack on it is refused.
  json a = client.World("gbattle.start.php", "battle_id=41201&current_team=7" + kTeams + As(1902));
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["gbattle_team_data"]["FLOOR"], 0);
  a = client.World("gbattle.set.status.php", "battle_id=41201&crown=3&battle_status=1" + As(1902));
  ASSERT_EQ(a["result"], 1) << a.dump();
  a = client.World("gbattle.start.php", "battle_id=41201&current_team=7" + kTeams + As(1902));
  EXPECT_EQ(a["result"], 2);
  EXPECT_EQ(a["reason"], "SERVERERROR_GUILD_BATTLE_SHIELD_TIME");
  const json team = client.World("gbattle.get.team.php", "team_id=41201" + As(1902));
  EXPECT_EQ(team["gbattle_team_data"]["FLOOR"], 3);
  // No attack is running now: a stair or result post for one is refused and fells nothing.
  for (const char* post : {"gbattle.set.stair.php", "gbattle.set.status.php"}) {
    a = client.World(post,
                     std::string(std::string(post) == "gbattle.set.stair.php" ? "stair=1" : "crown=3&battle_status=1") +
                         "&battle_id=41202" + As(1902));
    EXPECT_EQ(a["result"], 2) << post << a.dump();
    EXPECT_EQ(a["reason"], "SERVERERROR_GUILD_BATTLE_NOT_STARTED") << post;
  }
  EXPECT_EQ(client.World("gbattle.get.team.php", "team_id=41202" + As(1902))["gbattle_team_data"]["FLOOR"], 0);

  // Two more attacks, then the fourth is refused and counts nothing.
  for (int i = 0; i < 2; ++i) {
    a = client.World("gbattle.start.php", "battle_id=41202&current_team=7" + kTeams + As(1902));
    ASSERT_EQ(a["result"], 1) << i << a.dump();
  }
  a = client.World("gbattle.start.php", "battle_id=41202&current_team=7" + kTeams + As(1902));
  EXPECT_EQ(a["result"], 2);
  EXPECT_EQ(a["reason"], "SERVERERROR_GUILD_BATTLE_MAX_COUNT");
  EXPECT_EQ(client.World("gbattle.camp.php", "camp_type=1" + As(1902))["guser_data"]["ENTER_CNT"], 3);
}

TEST(GuildWarRoomCommands, AnAttackNeedsTheMembersOwnHeroesAndARealTarget) {
  sandbox::Server server{sandbox::ServerOptions{}};
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  const struct {
    const char* query;
    const char* reason;
  } cases[] = {
      {"battle_id=99&current_team=7&hero_ids=7,11001,0,0,0,0", "SERVERERROR_GUILD_BATTLE_NO_MEMBER"},
      {"battle_id=41203&current_team=7&hero_ids=7,55555,0,0,0,0", "SERVERERROR_PARAMS"},
  };
  for (const auto& c : cases) {
    const json a = client.World("gbattle.start.php", std::string(c.query) + As(1902));
    EXPECT_EQ(a["result"], 2) << c.query << a.dump();
    EXPECT_EQ(a["reason"], c.reason) << c.query;
  }
  EXPECT_EQ(client.World("gbattle.camp.php", "camp_type=1" + As(1902))["guser_data"]["ENTER_CNT"], 0);
}

TEST(GuildWarRoomCommands, SavedFloorsAreRebuiltFromTheOwnersHeroes) {
  sandbox::ServerOptions options;
  sandbox::Server server{options};
  ASSERT_GT(server.Start(0), 0) << server.error();
  // 10:00 UTC: the guild may recruit, and its members join by saving their floors.
  const std::int64_t now = server.Now();
  server.SetClockOffset(now / 86400 * 86400 + 10 * 3600 - now);
  LoopbackClient client(server.BaseAddress());
  const std::string empty = "0,0,0,0,0,0,0,0,0,0,0,100,30,0,0,,0";
  auto floor = [&](const std::string& first) { return first + "|" + empty + "|" + empty + "|" + empty + "|" + empty; };
  // Before the guild recruits, floors cannot be saved.
  const std::string sent = floor("905,99,9,9,1,1,0,0,0,0,11001,999,999,0,0,,0");
  const std::string query = "team_1=" + sent + "&team_2=" + sent + "&team_3=" + sent + "&team_power=1";
  json a = client.World("gbattle.set.team.php", query + As(1901));
  EXPECT_EQ(a["result"], 2) << a.dump();
  ASSERT_EQ(client.World("gbattle.set.apply.php", "" + As(1901))["result"], 1);
  a = client.World("gbattle.set.team.php", query + As(1901));
  ASSERT_EQ(a["result"], 1) << a.dump();
  const json team = client.World("gbattle.get.team.php", "team_id=1901" + As(1901));
  const std::string stored = team["gbattle_team_data"]["TEAM_1"];
  // Hero 11001 of 1901 is 429 with fusion 1; the cost limit and mana are the account's own.
  EXPECT_EQ(stored.substr(0, stored.find('|')), "429,99,1,1,1,1,0,0,0,0,11001,100,300,0,0,,0") << stored;
  // A hero the player does not own is refused and nothing changes.
  const std::string foreign = floor("429,1,1,1,1,1,0,0,0,0,55555,100,30,0,0,,0");
  a = client.World("gbattle.set.team.php",
                   "team_1=" + foreign + "&team_2=" + sent + "&team_3=" + sent + "&team_power=1" + As(1901));
  EXPECT_EQ(a["result"], 2);
  EXPECT_EQ(client.World("gbattle.get.team.php", "team_id=1901" + As(1901))["gbattle_team_data"]["TEAM_1"], stored);
}

}  // namespace
