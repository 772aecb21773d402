// Play moves an account's progress as a live server counts it: every kind of play the sandbox
// accepts (a stage of each kind won or passed quickly, a PvP, arena or Sanc battle, a summon, a like, a stamina
// purchase, a friend made, an arrival in the lobby, a revenge) raises the daily or sub mission that counts
// it and no other, a member's stage clear adds a point to its guild's running quest, a player
// joining a guild counts for its new-members quest, and the special challenges count the plays of their kinds; a
// refused play counts nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Server.h"
#include "State.h"
#include "WorldCommands.h"
#include "sandbox/DuelPosts.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using sandbox_test::DuelPost;
using sandbox_test::LoopbackClient;

namespace {

std::string Clear(int stage, int star = 3, const std::string& extra = "") {
  return "stage_id=" + std::to_string(stage) + "&star=" + std::to_string(star) +
         "&kill_soldier_count=0&kill_hero_count=0&leader_skill=0&helper_user_id=&helper_type=&hero_log="
         "&blitz_count=0&inven_id=0&defense_team=" +
         extra;
}

class PlayProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Send(int account, const std::string& command, const std::string& query) {
    return client_->World(command,
                          query + LoopbackClient::Account(account, "sandbox-token-" + std::to_string(account)));
  }
  // A PvP result of the account's is posted for a match searched and started first.
  std::string PvpMatch(int account) {
    return sandbox_test::StartedPvpMatch([this, account](const char* command, const std::string& query) {
      return Send(account, command, query);
    });
  }
  // The listed progress of every mission of the account, by mission id.
  std::map<std::int64_t, std::int64_t> Missions(int account) {
    std::map<std::int64_t, std::int64_t> out;
    for (const char* kind : {"daily", "sub"}) {
      // The answer is held while its list is walked (a loop over a part of a temporary would
      // read it after its end).
      const json list = Send(account, "mission.list.php", std::string("mission_description=") + kind);
      for (const json& r : list["mission_list"])
        out[r["MISSION_ID"].get<std::int64_t>()] = r["MISSION_COUNT"].get<std::int64_t>();
    }
    return out;
  }
  std::map<int, std::int64_t> Challenges(int account) {
    std::map<int, std::int64_t> out;
    const json list = Send(account, "challenge.list.php", "");
    for (const json& r : list["challenge_list"]) out[r["NO"].get<int>()] = r["CHALLENGE_COUNT"].get<std::int64_t>();
    return out;
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

TEST_F(PlayProgress, EachPlayRaisesTheMissionThatCountsItAndNoOther) {
  struct Case {
    const char* play;
    int account;
    const char* command;
    std::string query;
    std::map<std::int64_t, std::int64_t> raised;  // mission id -> how much it rises
  };
  const std::vector<Case> cases = {
      // Daily 2 "adventure stages" and the stage hunter tier 201.
      {"a story stage", 1001, "stage.clear.php", Clear(1013), {{2, 1}, {201, 1}}},
      // A memory stage counts for daily 12 only (a mask of its quests for its stars).
      {"a memory stage", 1001, "stage.clear.php", Clear(1040011, 1), {{12, 1}}},
      {"a lost stage", 1001, "stage.clear.php", Clear(60011), {}},
      // A quick pass clears its three-star stage without a battle: it counts as a played clear
      // of its kind; one the sandbox refuses (the wrong ticket count) counts nothing.
      {"a quick pass", 1101, "stage.auto.php", "stage_id=1011&ticket=1&stage_stamina=5", {{2, 1}, {201, 1}}},
      {"a refused quick pass", 1101, "stage.auto.php", "stage_id=1011&ticket=2&stage_stamina=5", {}},
      // The tower's quick pass of a floor below the highest ends a run: daily 3 "tower floors".
      {"a tower quick pass", 1701, "infinitymode.auto.php", "infinity_floors=2", {{3, 1}}},
      // Daily 4 PvP, 5 arena (and the arena-win tier 1201), 7 Sanc; a lost battle counts as
      // fought, not won.
      {"a won PvP battle", 1001, "battle.set.status.php", DuelPost("battle.set.status.php", 0), {{4, 1}}},
      {"a won arena battle", 1001, "arena.set.status.php", DuelPost("arena.set.status.php", 0), {{5, 1}, {1201, 1}}},
      {"a lost arena battle", 1001, "arena.set.status.php", DuelPost("arena.set.status.php", 1), {{5, 1}}},
      {"a Sanc battle", 1001, "sanc.set.status.php", DuelPost("sanc.set.status.php", 1), {{7, 1}}},
      // Daily 9 stamina bought, 10 a hero liked.
      {"stamina bought", 1001, "shop.buy.item.php", "product_id=101&product_key=STAMINA_1&product_value=1", {{9, 1}}},
      {"a hero liked", 1101, "inven.lock.hero.php", "inven_id=11004&lock_type=1", {{10, 1}}},
      // The collector tier 301 follows the heroes owned: a summoned hero adds one.
      {"a hero summoned",
       1301,
       "itemshop.buy.gacha.php",
       "gacha_type=itemShopPremiumGacha&gacha_count=1&gacha_price=300",
       {{301, 1}}},
      // The friends tier 501 follows the friends made (1950 accepts 1301's request).
      {"a friend made", 1950, "friend.set.status.php", "message_id=195019&message_status=3", {{501, 1}}},
      // The founder's tier 10001 counts the arrivals in the lobby.
      {"an arrival", 1001, "profile.pocket.php", "", {{10001, 1}}},
      // A refused play counts nothing: an unknown stage, a PvP post without an outcome.
      {"a refused clear", 1001, "stage.clear.php", Clear(9999), {}},
      {"a refused PvP post", 1001, "battle.set.status.php", "battle_status=7", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.play);
    const std::string match = std::string(c.command) == "battle.set.status.php" ? PvpMatch(c.account) : "";
    // The collector and friends tiers take what the account holds when first listed.
    const auto before = Missions(c.account);
    const json a = Send(c.account, c.command, match + c.query);
    ASSERT_FALSE(a.contains("transport_error")) << a.dump();
    const auto after = Missions(c.account);
    for (const auto& [id, count] : after) {
      const auto rise = c.raised.find(id);
      EXPECT_EQ(count - before.at(id), rise == c.raised.end() ? 0 : rise->second)
          << "mission " << id << " " << a.dump();
    }
    if (!c.raised.empty()) {
      EXPECT_EQ(a["result"], 1) << a.dump();
      EXPECT_TRUE(a["user_data"].contains("DAILY_MISSION")) << "the marks' counts go with the answer";
    }
  }
}

// A revenge from a battle mail is a pillage battle like any other: it counts for daily 4, and a
// won one pays the gems the revenge showed (not coins), once; the mail's revenge is then spent.
TEST_F(PlayProgress, ARevengeCountsAsAPvpBattleAndPaysItsGemsOnce) {
  constexpr int kPillager = 1701;  // holds battle mail 7001 from 1601
  const auto pocket = [&](const char* key) {
    return Send(kPillager, "profile.pocket.php", "")["user_data"].value(key, std::int64_t{0});
  };
  const json shown = Send(kPillager, "battle.get.revenge.php", "message_id=7001");
  ASSERT_EQ(shown["result"], 1) << shown.dump();
  const std::int64_t gems = shown["battle_reward"]["gems"].get<std::int64_t>();
  EXPECT_GT(gems, 0);
  ASSERT_EQ(Send(kPillager, "battle.start.revenge.php", "message_id=7001")["result"], 1);
  const std::int64_t gemsBefore = pocket("GEMS"), coinsBefore = pocket("COINS");
  const auto before = Missions(kPillager);
  const std::string won = "message_id=7001&battle_user=1601&" + DuelPost("battle.set.status.php", 0);
  const json result = Send(kPillager, "battle.set.revenge.php", won);
  ASSERT_EQ(result["result"], 1) << result.dump();
  EXPECT_EQ(result["battle_reward"]["gems"], gems);
  EXPECT_EQ(pocket("GEMS"), gemsBefore + gems);
  EXPECT_EQ(pocket("COINS"), coinsBefore);
  EXPECT_EQ(Missions(kPillager).at(4), before.at(4) + 1) << "daily 4 counts the revenge";
  // The same result again is refused and pays and counts nothing; the revenge is spent.
  EXPECT_EQ(Send(kPillager, "battle.set.revenge.php", won)["result"], 2);
  // Nor does the revenge's match take a live battle's result.
  EXPECT_EQ(Send(kPillager, "battle.set.status.php",
                 "battle_user=1601&" + DuelPost("battle.set.status.php", 0))["reason"],
            "SERVERERROR_PVP_NO_BATTLE");
  EXPECT_EQ(pocket("GEMS"), gemsBefore + gems);
  EXPECT_EQ(Missions(kPillager).at(4), before.at(4) + 1);
  EXPECT_EQ(Send(kPillager, "battle.get.revenge.php", "message_id=7001")["reason"], "SERVERERROR_PVP_REVENGE");
}

TEST_F(PlayProgress, AMembersStageClearAddsAPointToItsGuildsRunningQuest) {
  // Guild 230 runs "clear stages" at 55 of 100; its member 1902 clears a stage.
  const auto quest = [this] {
    const json a = Send(1902, "guild.open.quest.php", "");
    std::int64_t mine = -1;
    for (const json& m : a["guild_data"]["guildMemberList"])
      if (m["USER_ID"] == 1902) mine = m["POINT"].get<std::int64_t>();
    return std::make_pair(a["guild_quest"]["QUEST_COUNT"].get<std::int64_t>(), mine);
  };
  const auto [count, points] = quest();
  ASSERT_EQ(Send(1902, "stage.clear.php", Clear(1013))["result"], 1);
  EXPECT_EQ(quest(), std::make_pair(count + 1, points + 1));
  // A battle of another kind is no stage clear; a player in no guild counts for none.
  ASSERT_EQ(Send(1902, "arena.set.status.php", DuelPost("arena.set.status.php", 0))["result"], 1);
  EXPECT_EQ(quest().first, count + 1);
  ASSERT_EQ(Send(1903, "stage.clear.php", Clear(1013))["result"], 1);
  EXPECT_EQ(quest().first, count + 1);
}

TEST_F(PlayProgress, APlayerJoiningAGuildCountsForItsNewMembersQuest) {
  // Guild 230 (it takes members at once) runs "new members" at 0 of 5 instead of its stage quest.
  server_->AddCommand("test.new.members.php", [](sandbox::CommandContext& c) {
    c.state.guildQuests[230] = sandbox::State::GuildQuest{
        .id = 9, .type = 6, .goal = 5, .count = 0, .rewardNormal = "C1000", .rewardPlay = "C100", .rewardTop = 0};
    return json{{"result", 1}};
  });
  ASSERT_EQ(Send(1901, "test.new.members.php", "")["result"], 1);
  const auto quest = [this](int member) {
    const json a = Send(member, "guild.open.quest.php", "");
    std::int64_t mine = -1;
    for (const json& m : a["guild_data"]["guildMemberList"])
      if (m["USER_ID"] == member) mine = m["POINT"].get<std::int64_t>();
    return std::make_pair(a["guild_quest"]["QUEST_COUNT"].get<std::int64_t>(), mine);
  };
  ASSERT_EQ(quest(1901).first, 0);
  // 1903 joins: the quest counts one new member and the newcomer holds its point.
  ASSERT_EQ(Send(1903, "guild.send.regist.php", "guildno=230")["result"], 1);
  EXPECT_EQ(quest(1903), std::make_pair(std::int64_t{1}, std::int64_t{1}));
  // A member's stage clear is no new member; an application to a guild that asks counts for none.
  ASSERT_EQ(Send(1902, "stage.clear.php", Clear(1013))["result"], 1);
  EXPECT_EQ(quest(1901).first, 1);
  ASSERT_EQ(Send(1908, "guild.send.regist.php", "guildno=231")["result"], 1);
  EXPECT_EQ(quest(1901).first, 1);
  ASSERT_EQ(Send(1911, "guild.send.regist.php", "guildno=230")["result"], 1);
  EXPECT_EQ(quest(1911), std::make_pair(std::int64_t{2}, std::int64_t{1}));
}

TEST_F(PlayProgress, TheChallengesCountThePlaysOfTheirKindsUpToTheirGoals) {
  // 2102: three of ten pillage battles, two of ten blitz finishers, five of five tower plays.
  const auto before = Challenges(2102);
  ASSERT_EQ(before.size(), 13u) << Send(2102, "challenge.list.php", "").dump();
  ASSERT_EQ(Send(2102, "battle.set.status.php", PvpMatch(2102) + DuelPost("battle.set.status.php", 1))["result"], 1);
  ASSERT_EQ(Send(2102, "stage.clear.php",
                 Clear(1013, 3, "").replace(Clear(1013).find("blitz_count=0"), 13, "blitz_count=4"))["result"],
            1);
  const auto after = Challenges(2102);
  EXPECT_EQ(after.at(104), before.at(104) + 1);
  EXPECT_EQ(after.at(107), before.at(107) + 4);
  EXPECT_EQ(after.at(201), 5) << "at its goal";
  // The story challenge is done once its stage is cleared; the claim counts for the strip.
  EXPECT_EQ(after.at(103), 0);
  ASSERT_EQ(Send(2102, "stage.clear.php", Clear(1025))["result"], 1);
  EXPECT_EQ(Challenges(2102).at(103), 1025);
  ASSERT_EQ(Send(2102, "challenge.set.status.php", "challenge_no=103")["result"], 1);
  EXPECT_EQ(Challenges(2102).at(501), before.at(501) + 1);
  // Another account starts from nothing.
  EXPECT_EQ(Challenges(1001).at(104), 0);
}

}  // namespace
