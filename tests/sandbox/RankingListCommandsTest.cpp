// The world ranking's rows against the sample accounts: every row's four parts (stage, tower,
// PvP, missions) add up to the score it shows, the sample rivals' and the accounts' that keep
// no parts of their own as well as the asking account's own values.
#include <gtest/gtest.h>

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

}  // namespace ranking_list_test
