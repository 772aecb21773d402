// The pillage panel's commands on account 1701: tickets charged on the server clock, a search
// paid by its price step (free only for a match not fought), a start only against the
// account's own match, the revenge of a battle mail, and the replay a battle keeps with both
// headers written by the sandbox. Refusals answer result 2 and leave the account as it was.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Server.h"
#include "State.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/RivalMana.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class PvpPillageCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    server_->AddCommand("test.get.replays.php", [](sandbox::CommandContext& c) -> json {
      return {{"result", 1}, {"replays", c.account.userData["PVP_REPLAYS"]}};
    });
    server_->AddCommand("test.get.shield.php", [](sandbox::CommandContext& c) -> json {
      return {{"result", 1}, {"shield_end", c.account.userData.value("SHIELD_END", std::int64_t{0})}};
    });
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Post(const char* command, const std::string& query = "") {
    const std::string account = LoopbackClient::Account(1701, "sandbox-token-1701");
    return client_->World(command, query.empty() ? account.substr(1) : query + account);
  }
  json Info() { return Post("battle.main.php")["battle_info"]; }
  // The panel's state without the server's clock, which may tick between two asks.
  json InfoWithoutClock() {
    json info = Info();
    info.erase("NOW");
    return info;
  }
  json Search(const std::string& old, int retry) {
    return Post("battle.match.php", "battle_user=&battle_old=" + old + "&battle_retry=" + std::to_string(retry));
  }
  json Start(std::int64_t user) {
    return Post("battle.start.php",
                "battle_user=" + std::to_string(user) + "&isNPC=0&message_id=0&current_team=9&hero_ids=");
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(PvpPillageCommands, TicketsChargeOnTheClockAndAStartSpendsOne) {
  json info = Info();
  EXPECT_EQ(info["BATTLE_TICKET"], 2);
  EXPECT_EQ(info["BATTLE_MAX_TICKET"], 5);
  EXPECT_EQ(info["PLAY_TIME"].get<std::int64_t>() - info["NOW"].get<std::int64_t>(), 600);
  server_->AdvanceClock(1250);
  info = Info();
  EXPECT_EQ(info["BATTLE_TICKET"], 4);
  const json match = Search("", 1);
  ASSERT_EQ(match["result"], 1) << match.dump();
  const std::int64_t user = match["battle_match"]["USER_ID"];
  EXPECT_FALSE(match["battle_inven"].empty());
  EXPECT_GE(match["battle_bonus"].get<int>(), 0);
  EXPECT_LE(match["battle_bonus"].get<int>(), 4);
  EXPECT_EQ(Start(user)["result"], 1);
  EXPECT_EQ(Info()["BATTLE_TICKET"], 3);
}

// The computer opponents of the search cast their heroes' skills as a player's side does: their
// mana pays for each of their heroes' active skills.
TEST_F(PvpPillageCommands, TheComputerOpponentsManaPaysForTheirHeroesSkills) {
  int computers = 0;
  std::string old;
  for (int i = 0; i < 6; ++i) {
    const json match = Search(old, 1);
    if (match["result"] != 1) break;
    old = std::to_string(match["battle_match"]["USER_ID"].get<std::int64_t>());
    if (match["battle_match"]["TYPE"] != 2) continue;
    std::string team;
    for (const json& h : match["battle_inven"]) team += std::to_string(h["ITEM_ID"].get<int>()) + "|";
    team += "#" + std::to_string(match["battle_match"]["MANA"].get<int>());
    EXPECT_EQ(sandbox_test::UnpaidSkills(team), std::vector<std::string>{}) << team;
    ++computers;
  }
  EXPECT_GT(computers, 0) << "no computer opponent came up";
}

// An attack ends the attacker's running shield, but not a shield plus: the start's answer says
// so, and the account keeps it.
TEST_F(PvpPillageCommands, AStartEndsARunningShieldButNotAShieldPlus) {
  struct Case {
    const char* shield;
    bool ends;
  };
  for (const Case& k : {Case{"itemShopShield_1", true}, Case{"itemShopShield_4", false}}) {
    SCOPED_TRACE(k.shield);
    const json bought = Post("itemshop.buy.item.php", std::string("buy_item=") + k.shield);
    ASSERT_EQ(bought["result"], 1) << bought.dump();
    const std::int64_t end = bought["user_data"]["SHIELD_END"];
    const json match = Search("", 1);
    ASSERT_EQ(match["result"], 1) << match.dump();
    const json start = Start(match["battle_match"]["USER_ID"]);
    ASSERT_EQ(start["result"], 1) << start.dump();
    if (k.ends) {
      EXPECT_EQ(start["user_data"]["SHIELD_END"], 0);
      EXPECT_EQ(start["user_data"]["SHIELD_TYPE"], 0);
    } else {
      EXPECT_FALSE(start["user_data"].contains("SHIELD_END")) << start.dump();
    }
    EXPECT_EQ(Post("test.get.shield.php")["shield_end"], k.ends ? 0 : end);
  }
}

// A start against another opponent than the match, a second start of one match, a search with
// no ticket left or not enough gems, a free search not owed: refused, nothing changed.
TEST_F(PvpPillageCommands, RefusalsLeaveTheAccountAsItWas) {
  const json match = Search("", 1);
  const std::int64_t user = match["battle_match"]["USER_ID"];
  const json before = InfoWithoutClock();
  EXPECT_EQ(Start(user + 1)["result"], 2);
  EXPECT_EQ(InfoWithoutClock(), before);
  // The unfought match owes one free search, which leaves the previous opponent out.
  const json free = Search(std::to_string(user), 0);
  ASSERT_EQ(free["result"], 1) << free.dump();
  EXPECT_NE(free["battle_match"]["USER_ID"], user);
  EXPECT_EQ(free["user_data"]["GEMS"], 400);
  // A step-16 search costs 150 gems: two pass, the third cannot.
  EXPECT_EQ(Search("", 40)["user_data"]["GEMS"], 250);
  EXPECT_EQ(Search("", 16)["user_data"]["GEMS"], 100);
  const json poor = Search("", 17);
  EXPECT_EQ(poor["result"], 2);
  EXPECT_EQ(poor["reason"], "SERVERERROR_NOT_ENOUGH_GEMS");
  const std::int64_t last = Search("", 1)["battle_match"]["USER_ID"];
  EXPECT_EQ(Start(last)["result"], 1);
  EXPECT_EQ(Start(last)["result"], 2);
  EXPECT_EQ(Search("", 0)["result"], 2);  // nothing owed after a fought match
  EXPECT_EQ(Start(Search("", 1)["battle_match"]["USER_ID"])["result"], 1);
  const json empty = Search("", 1);
  EXPECT_EQ(empty["result"], 2);
  EXPECT_EQ(empty["reason"], "SERVERERROR_NOT_ENOUGH_TICKET");
}

// A live battle's result counts only for the match the account searched and started, naming
// its opponent, and only once: before the start, for another opponent, a second time, or from
// another account it is refused with its reason and pays nothing.
TEST_F(PvpPillageCommands, AResultClosesTheStartedMatchOnce) {
  const auto result = [this](int account, std::int64_t user) {
    return client_->World("battle.set.status.php",
                          "isNPC=1&battle_user=" + std::to_string(user) +
                              "&battle_status=1&battle_data=1701,25,,300#905,10,1,0,1,1,0,0,0,0|&hero_log=&team_power=1"
                              "&battle_power=1&leader_coin=1&log=0&current_team=0&herolist_id=" +
                              LoopbackClient::Account(account, "sandbox-token-" + std::to_string(account)));
  };
  const auto refused = [](const json& a) {
    EXPECT_EQ(a.value("result", -9), 2) << a.dump();
    EXPECT_EQ(a.value("reason", ""), "SERVERERROR_PVP_NO_BATTLE");
    EXPECT_FALSE(a.contains("user_data"));
  };
  {
    SCOPED_TRACE("no match at all");
    refused(result(1701, 900001));
  }
  const std::int64_t user = Search("", 1)["battle_match"]["USER_ID"];
  {
    SCOPED_TRACE("searched, not started");
    refused(result(1701, user));
  }
  ASSERT_EQ(Start(user)["result"], 1);
  {
    SCOPED_TRACE("another opponent than the match's");
    refused(result(1701, user + 1));
  }
  {
    SCOPED_TRACE("another account naming this account's match");
    refused(result(1101, user));
  }
  const json win = result(1701, user);
  ASSERT_EQ(win["result"], 1) << win.dump();
  EXPECT_EQ(win["battle_info"]["DAILY_WIN"], 1) << "the refusals paid nothing";
  {
    SCOPED_TRACE("the closed match again");
    refused(result(1701, user));
  }
}

// The battle mail's revenge: the attacker's team as a text whose header carries the mana, the
// gems as the loot; the revenge start only after the revenge was loaded. The battle keeps a
// six-part replay whose headers the sandbox wrote.
TEST_F(PvpPillageCommands, RevengeAndTheKeptReplay) {
  EXPECT_EQ(Post("battle.start.revenge.php", "message_id=7001")["result"], 2);
  const json revenge = Post("battle.get.revenge.php", "message_id=7001");
  ASSERT_EQ(revenge["result"], 1) << revenge.dump();
  EXPECT_EQ(revenge["battle_match"]["USER_ID"], 1601);
  EXPECT_EQ(revenge["battle_reward"]["gems"], 300);
  const std::string team = revenge["battle_inven"];
  EXPECT_EQ(team.substr(0, team.find('#')), "1601,25,Arena Warden,300");
  EXPECT_EQ(Post("battle.get.revenge.php", "message_id=1")["result"], 2);
  EXPECT_EQ(Post("battle.start.revenge.php", "message_id=7001")["result"], 1);

  const std::int64_t user = Search("", 1)["battle_match"]["USER_ID"];
  ASSERT_EQ(Start(user)["result"], 1);
  const json win = Post("battle.set.status.php",
                        "isNPC=0&battle_user=" + std::to_string(user) +
                            "&battle_status=1&battle_data=1,1,forged,999#905,10,1,0,1,1,0,0,0,0|" +
                            "&hero_log=&team_power=1&battle_power=1&leader_coin=1&log=0&current_team=0&herolist_id=");
  ASSERT_EQ(win["result"], 1) << win.dump();
  const json kept = Post("test.get.replays.php")["replays"].back()["replay_data"];
  const std::string replay = kept.get<std::string>();
  EXPECT_EQ(replay.rfind("1701,25,Pillage Warden,300#905,10,1,0,1,1,0,0,0,0|#" + std::to_string(user) + ",", 0), 0u)
      << replay;
  EXPECT_EQ(replay.substr(replay.size() - 5), "#||#3");
}

}  // namespace
