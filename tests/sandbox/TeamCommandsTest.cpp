// "inven.change.team.php": a save names only the teams of its mode, 3 to 6 positions wide,
// with heroes the account owns, each once per team and one of each base hero; the account's teams and current team of
// the mode are replaced and come back with the next sign-in; a refusal changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Server.h"
#include "State.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/UserDataSetter.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

class TeamCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    sandbox_test::AddUserDataSetter(*server_, "test.set.data.php");
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Save(const std::string& query) {
    return client_->World("inven.change.team.php", query + LoopbackClient::Account(1101, "sandbox-token-1101"));
  }
  // The account's stored user data, as a sign-in hands it out.
  json Stored() {
    const json a = client_->World("profile.pocket.php", LoopbackClient::Account(1101, "sandbox-token-1101"));
    return a.value("user_data", json::object());
  }
  // A command of one account.
  json World(int account, const char* command, const std::string& query) {
    return client_->World(command,
                          query + LoopbackClient::Account(account, "sandbox-token-" + std::to_string(account)));
  }
  // The user ids of an account's friends list, in its order.
  std::vector<std::int64_t> FriendIds(int account) {
    std::vector<std::int64_t> ids;
    for (const json& row : World(account, "friend.list.php", "").value("friend_list", json::array()))
      ids.push_back(row.value("FRIEND_USER_ID", std::int64_t{0}));
    return ids;
  }
  // The friend request mails in the box of `account` from `from`.
  std::vector<json> RequestMails(int account, std::int64_t from) {
    std::vector<json> mails;
    for (const json& m : World(account, "message.list.php", "").value("message_list", json::array()))
      if (m.value("REWARD_KEY", "") == "FRIEND" && m.value("FRIEND_ID", std::int64_t{0}) == from) mails.push_back(m);
    return mails;
  }
  static json Team(const json& data, int id) {
    for (const json& e : data.value("teamList", json::array()))
      if (e.value("TEAM_ID", 0) == id) return e;
    return nullptr;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(TeamCommands, StoresTheModesTeamsAndCurrentTeam) {
  const json a = Save(
      "current_team=17&team_type=SANC&team_power=0&inven_guide=&herolist_id=16,11001,0,0,0,0|17,11002,11003,0,0,0|18,"
      "0,0,0,0,0");
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["user_data"]["CURRENT_TEAM_LIST"]["SANC_TEAM"], 17);
  const json stored = Stored();
  ASSERT_FALSE(Team(stored, 17).is_null()) << stored.dump();
  EXPECT_EQ(Team(stored, 17)["INDEX_1"], 11002);
  EXPECT_EQ(Team(stored, 17)["INDEX_2"], 11003);
  EXPECT_EQ(Team(stored, 18)["INDEX_5"], 0);
  EXPECT_EQ(stored["CURRENT_TEAM_LIST"]["SANC_TEAM"], 17);
  // The normal teams are replaced whole, and an empty team power and an empty shown leader
  // ("current_team=0" with a team type) are taken.
  ASSERT_EQ(Save("current_team=2&team_power=&inven_guide=&herolist_id=1,11001,0,0,0|2,11004,11002,0,0")["result"], 1);
  EXPECT_EQ(Stored()["CURRENT_TEAM"], 2);
  EXPECT_EQ(Team(Stored(), 2)["INDEX_1"], 11004);
  EXPECT_EQ(Team(Stored(), 1)["INDEX_2"], 0);
  ASSERT_EQ(Save("current_team=0&team_type=BATTLE&team_power=0&herolist_id=9,0,0,0,0,0")["result"], 1);
  EXPECT_EQ(Stored()["CURRENT_TEAM_LIST"]["BATTLE_TEAM"], 9);  // kept
  ASSERT_EQ(Save("current_team=0&team_power=0&herolist_id=8,11003,0,0,0,0")["result"], 1);
  EXPECT_EQ(Team(Stored(), 8)["INDEX_1"], 11003);
  ASSERT_EQ(Save("current_team=6&team_type=ARENA&herolist_id=6,11001,11002,11003,11004,0,0")["result"], 1);
  ASSERT_EQ(Save("current_team=19&team_type=SKY_ARENA&herolist_id=19,11001,11002,0")["result"], 1);
  // The sky arena's own save names no current team: the stored one stays.
  ASSERT_EQ(Save("current_team=&team_type=SKY_ARENA&team_power=&inven_guide=&herolist_id=19,11002,0,0")["result"], 1);
  EXPECT_EQ(Team(Stored(), 19)["INDEX_1"], 11002);
  EXPECT_EQ(Stored()["CURRENT_TEAM_LIST"]["SKY_ARENA_TEAM"], 19);
  // The stage screen's save of a page switch alone: the current team and no list.
  ASSERT_EQ(Save("team_power=&inven_guide=&current_team=3&herolist_id=")["result"], 1);
  EXPECT_EQ(Stored()["CURRENT_TEAM"], 3);
  EXPECT_EQ(Team(Stored(), 2)["INDEX_1"], 11004);
}

TEST_F(TeamCommands, RefusesWhatTheModeDoesNotKeep) {
  const struct {
    const char* query;
    int result;
    const char* reason;
  } refused[] = {
      {"current_team=1&herolist_id=1,99999,0,0,0", 2, "SERVERERROR_HERO_NOT_FOUND"},
      {"current_team=1&herolist_id=9,11001,0,0,0", 0, "SERVERERROR_PARAMS"},  // a PvP team as normal
      {"current_team=9&team_type=BATTLE&herolist_id=9,0,0,0,0,0", 1, ""},     // (the one accepted)
      {"current_team=3&team_type=SANC&herolist_id=16,0,0,0,0,0", 0, "SERVERERROR_PARAMS"},
      {"current_team=1&team_type=RAID&herolist_id=1,0,0,0,0", 0, "SERVERERROR_PARAMS"},
      {"current_team=1&herolist_id=1,11001,11001,0,0", 0, "SERVERERROR_PARAMS"},  // twice in a team
      // 11003 and 11005 are two copies of hero 531; 11002 and 11007 of hero 664.
      {"current_team=1&herolist_id=1,11003,11005,0,0", 2, "SERVERERROR_TEAM_SAME_BASE_HERO"},
      {"current_team=6&team_type=ARENA&herolist_id=6,11002,0,11001,11007,0,0", 2, "SERVERERROR_TEAM_SAME_BASE_HERO"},
      {"current_team=1&herolist_id=1,11001,0,0,0|2,11005,0,11003,0", 2, "SERVERERROR_TEAM_SAME_BASE_HERO"},
      {"current_team=1&herolist_id=1,11001,0", 0, "SERVERERROR_PARAMS"},            // 2 wide
      {"current_team=1&herolist_id=1,11001,0,0,0,0,0,0", 0, "SERVERERROR_PARAMS"},  // 7 wide
      {"current_team=1&herolist_id=1,11001,x,0,0", 0, "SERVERERROR_PARAMS"},
      {"current_team=1&team_power=lots&herolist_id=1,11001,0,0,0", 0, "SERVERERROR_PARAMS"},
      {"current_team=1&herolist_id=1,11001,0,0,0|1,11002,0,0,0", 0, "SERVERERROR_PARAMS"},
      {"current_team=8&herolist_id=8,11001,0,0,0,0", 0, "SERVERERROR_PARAMS"},
      {"herolist_id=1,11001,0,0,0", 0, "SERVERERROR_PARAMS"},
  };
  const json before = Team(Stored(), 1);
  for (const auto& c : refused) {
    const json a = Save(c.query);
    EXPECT_EQ(a["result"], c.result) << c.query << " " << a.dump();
    EXPECT_EQ(a.value("reason", ""), c.reason) << c.query;
  }
  EXPECT_EQ(Team(Stored(), 1), before);
}

// An account without a hero list (1001 has none), or whose hero list is no list (an object that
// holds a hero's record), owns none of the heroes a team names, and may still save an empty team.
TEST_F(TeamCommands, AnAccountWithoutAHeroListOwnsNone) {
  const std::string account = LoopbackClient::Account(1001, "sandbox-token-1001");
  const struct {
    const char* heroList;  // stored first, or nothing
    const char* query;
    int result;
    const char* reason;
  } cases[] = {{nullptr, "current_team=1&herolist_id=1,11001,0,0,0", 2, "SERVERERROR_HERO_NOT_FOUND"},
               {nullptr, "current_team=1&herolist_id=1,0,0,0,0", 1, ""},
               {R"({"a":{"INVEN_ID":11001,"ITEM_ID":429}})", "current_team=1&herolist_id=1,11001,0,0,0", 2,
                "SERVERERROR_HERO_NOT_FOUND"}};
  for (const auto& c : cases) {
    if (c.heroList) {
      ASSERT_EQ(client_->World("test.set.data.php",
                               std::string("key=invenList&value=") + c.heroList + account)["result"],
                1);
    }
    const json a = client_->World("inven.change.team.php", c.query + account);
    EXPECT_EQ(a["result"], c.result) << c.query << " " << a.dump();
    EXPECT_EQ(a.value("reason", ""), c.reason) << c.query;
  }
}

TEST_F(TeamCommands, HeroesOfOneLeaderSkillTradeItsLevels) {
  const json a = client_->World("inven.change.skill.php", "target_hero=11005&base_hero=11003" +
                                                              LoopbackClient::Account(1101, "sandbox-token-1101"));
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["user_data"]["invenList"].size(), 2u);
  const json refused = client_->World("inven.change.skill.php",
                                      "target_hero=11002&base_hero=11001" +
                                          LoopbackClient::Account(1101, "sandbox-token-1101"));
  EXPECT_EQ(refused["reason"], "SERVERERROR_SKILL_NOT_SAME");
  EXPECT_EQ(client_->World("inven.change.skill.php", "target_hero=99&base_hero=11001" +
                                                         LoopbackClient::Account(1101, "sandbox-token-1101"))["reason"],
            "SERVERERROR_HERO_NOT_FOUND");
}

}  // namespace

// A friend request to a sample player (an account that never played in this world) is answered
// at once: both lists hold the other and the asker's friends list shows it. A player who plays
// here keeps the request pending.
TEST_F(TeamCommands, ASamplePlayerAcceptsAFriendRequestAtOnce) {
  // 1101 holds one friend of its limit of 2: room for one more.
  const json sent = World(1101, "friend.request.php", "friend_user_id=1203");
  ASSERT_EQ(sent["result"], 1) << sent.dump();
  EXPECT_EQ(sent.value("user_data", json::object()).value("CURRENT_FRIENDS_COUNT", 0), 2);
  EXPECT_EQ(FriendIds(1101), (std::vector<std::int64_t>{1201, 1203}));
  EXPECT_EQ(World(1101, "friend.request.php", "friend_user_id=1203")["reason"], "SERVERERROR_ALREADY_FRIEND");
  // The sample's side: it now counts 1101 among its friends (1203 played by this very read).
  EXPECT_EQ(FriendIds(1203), (std::vector<std::int64_t>{1101}));

  // 1102 has played here: 1201's request to it stays a request.
  World(1102, "friend.list.php", "");
  const json pending = World(1201, "friend.request.php", "friend_user_id=1102");
  ASSERT_EQ(pending["result"], 1) << pending.dump();
  EXPECT_TRUE(FriendIds(1201).empty());
  EXPECT_EQ(World(1201, "friend.request.php", "friend_user_id=1102")["reason"], "ALREADY_FRIEND_REQUEST");
}

// A friend request to a player who plays here is a "FRIEND" mail in that player's box, under the
// asker's name and representative hero. Accepting it makes a friendship both ways; refusing it
// lets the asker ask again; a full list on either side refuses the accept and keeps the mail;
// unfriending ends the friendship for both.
TEST_F(TeamCommands, AFriendRequestToAPlayerWhoPlaysHereIsAMailBothSidesShare) {
  auto answer = [&](int account, const json& mail, int status) {
    return World(account, "friend.set.status.php",
                 "message_id=" + std::to_string(mail.value("MESSAGE_ID", std::int64_t{0})) +
                     "&message_status=" + std::to_string(status));
  };
  // 1102 (no friends, a limit of 2) plays here: requests to it wait in its mailbox.
  World(1102, "friend.list.php", "");

  ASSERT_EQ(World(1201, "friend.request.php", "friend_user_id=1102")["result"], 1);
  const std::vector<json> mails = RequestMails(1102, 1201);
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].value("FRIEND_NAME", ""), "Marrow");
  EXPECT_FALSE(mails[0].value("INFORMATION", "").empty()) << mails[0].dump();
  EXPECT_EQ(mails[0].value("STATUS", -1), 0);
  EXPECT_TRUE(FriendIds(1102).empty());
  const json accepted = answer(1102, mails[0], 3);
  ASSERT_EQ(accepted["result"], 1) << accepted.dump();
  EXPECT_EQ(accepted["user_data"]["CURRENT_FRIENDS_COUNT"], 1);
  EXPECT_EQ(FriendIds(1102), (std::vector<std::int64_t>{1201}));
  EXPECT_EQ(FriendIds(1201), (std::vector<std::int64_t>{1102}));
  EXPECT_EQ(World(1201, "friend.request.php", "friend_user_id=1102")["reason"], "SERVERERROR_ALREADY_FRIEND");
  EXPECT_TRUE(RequestMails(1102, 1201).empty());

  // A refused request is withdrawn: the asker may ask again, and a new mail comes.
  ASSERT_EQ(World(1202, "friend.request.php", "friend_user_id=1102")["result"], 1);
  ASSERT_EQ(RequestMails(1102, 1202).size(), 1u);
  ASSERT_EQ(answer(1102, RequestMails(1102, 1202)[0], 4)["result"], 1);
  EXPECT_EQ(FriendIds(1102), (std::vector<std::int64_t>{1201}));
  ASSERT_EQ(World(1202, "friend.request.php", "friend_user_id=1102")["result"], 1);
  ASSERT_EQ(RequestMails(1102, 1202).size(), 1u);

  // The asker's list filled meanwhile (1101: one friend of a limit of 1): the accept is refused
  // and the mail stays; so is one that would pass the receiver's own limit.
  ASSERT_EQ(World(1101, "friend.request.php", "friend_user_id=1102")["result"], 1);
  ASSERT_EQ(World(1101, "test.set.data.php", "key=FRIEND_COUNT&value=1")["result"], 1);
  const json full = answer(1102, RequestMails(1102, 1101)[0], 3);
  EXPECT_EQ(full["result"], 2) << full.dump();
  EXPECT_EQ(full["reason"], "SERVERERROR_FRIEND_LIMIT_OTHER");
  EXPECT_EQ(RequestMails(1102, 1101).size(), 1u);
  EXPECT_EQ(FriendIds(1101), (std::vector<std::int64_t>{1201}));
  ASSERT_EQ(World(1102, "test.set.data.php", "key=FRIEND_COUNT&value=1")["result"], 1);
  EXPECT_EQ(answer(1102, RequestMails(1102, 1202)[0], 3)["reason"], "SERVERERROR_FRIEND_LIMIT");
  EXPECT_EQ(FriendIds(1102), (std::vector<std::int64_t>{1201}));

  // Unfriending ends it on both sides.
  ASSERT_EQ(World(1102, "friend.del.php", "friend_user_id=1201&friend_status=3")["result"], 1);
  EXPECT_TRUE(FriendIds(1102).empty());
  EXPECT_TRUE(FriendIds(1201).empty());
}

// A request to a player who asked first is the friendship: both lists hold the other and the
// first request's mail is answered.
TEST_F(TeamCommands, ARequestToAPlayerWhoAskedFirstMakesTheFriendship) {
  World(1102, "friend.list.php", "");
  ASSERT_EQ(World(1201, "friend.request.php", "friend_user_id=1102")["result"], 1);
  ASSERT_EQ(RequestMails(1102, 1201).size(), 1u);
  const json back = World(1102, "friend.request.php", "friend_user_id=1201");
  ASSERT_EQ(back["result"], 1) << back.dump();
  EXPECT_EQ(back["user_data"]["CURRENT_FRIENDS_COUNT"], 1);
  EXPECT_EQ(FriendIds(1102), (std::vector<std::int64_t>{1201}));
  EXPECT_EQ(FriendIds(1201), (std::vector<std::int64_t>{1102}));
  EXPECT_TRUE(RequestMails(1102, 1201).empty());
  EXPECT_TRUE(RequestMails(1201, 1102).empty());
}
