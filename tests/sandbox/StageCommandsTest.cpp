// "stage.clear.php": the sandbox checks a clear report against the stage it knows and pays the
// clear by its own rule; a report that fails the checks is refused with result 2 and changes
// nothing, a malformed one is a parameter error (result 0).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Clock.h"
#include "Server.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/RunningEvent.h"
#include "sandbox/SampleDataCopy.h"
#include "sandbox/UserDataSetter.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

// The trial and lost lobbies: a stage of each, its status command and its count of entries used.
const struct {
  int stage;
  const char* status;
  const char* count;
} kAreaLobbies[] = {{70011, "ordeal.get.status.php", "ordeal_cnt"},
                    {60011, "forgotten.get.status.php", "forgotten_cnt"}};

class StageCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    sandbox_test::AddUserDataSetter(*server_, "test.set.data.php");
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<LoopbackClient>(server_->BaseAddress());
  }
  json Clear(const std::string& query) {
    return client_->World("stage.clear.php", query + LoopbackClient::Account(1001, "sandbox-token-1001"));
  }
  json Pocket() { return client_->World("profile.pocket.php", LoopbackClient::Account(1001, "sandbox-token-1001")); }
  // A start of a trial or lost area stage by account 1001.
  json AreaStart(int stage) {
    return client_->World("stage.start.php", "stage_id=" + std::to_string(stage) +
                                                 "&stage_type=TRIAL&stage_mode=0&stage_stamina=5&current_team=0"
                                                 "&leader_coin=1&leader_exp=1&herolist_id=" +
                                                 LoopbackClient::Account(1001, "sandbox-token-1001"));
  }

  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<LoopbackClient> client_;
};

constexpr const char* kRest =
    "&leader_skill=0&helper_user_id=&helper_type=&hero_log=2,101,0,0,0,0&blitz_count=0&inven_id=7"
    "&defense_team=101,30,2,0,3,1,0,0,0,0,0,0,,0|#45";

TEST_F(StageCommands, AClearIsPaidByTheSandboxsRule) {
  const json before = Pocket();
  const std::int64_t coins = before["user_data"].value("COINS", std::int64_t{0});
  // Stage 1013 has three waves.
  const json a = Clear(std::string("stage_id=1013&star=3&kill_soldier_count=3&kill_hero_count=1") + kRest);
  ASSERT_EQ(a["result"], 1) << a.dump();
  for (const char* key : {"sbonus", "bbonus", "bossList", "reward_factor", "ranking_point", "user_data"})
    EXPECT_TRUE(a.contains(key)) << key;
  // 100 coins a wave, and the 300 coins of the stage's first reward token.
  EXPECT_EQ(a["user_data"]["COINS"], coins + 600);
  EXPECT_EQ(a["user_data"]["CLEAR_STAGES"], json::array({1013}));
  // A second clear pays again but notes the stage once.
  const json b = Clear(std::string("stage_id=1013&star=2&kill_soldier_count=0&kill_hero_count=0") + kRest);
  EXPECT_EQ(b["user_data"]["COINS"], coins + 1200);
  EXPECT_EQ(b["user_data"]["CLEAR_STAGES"], json::array({1013}));
}

// The reward tokens of a clear are the stage's drop codes, then bombs, one code for each of the
// popup's six tokens; the codes before the first bomb (at most four) are what the picking wins
// whichever tokens are tapped, so the clear pays them: coins and items here.
// A clear is kept in the clear list the sign-in hands the client, with the best stars of its
// clears: a daily dungeon's stage (beyond every story progress) shows cleared after a restart,
// which opens its chapter's next row.
TEST_F(StageCommands, AClearIsKeptInTheClearListWithItsBestStars) {
  const auto stars = [&] {
    const json list = client_->World("profile.get.stage.php", LoopbackClient::Account(1001, "sandbox-token-1001"));
    std::map<int, int> out;
    for (const json& e : list["user_data"]["clearList"]) out[e["STAGE_ID"].get<int>()] = e["STAR"].get<int>();
    return out;
  };
  EXPECT_EQ(stars().count(50012), 0u);
  const struct {
    int star;
    int kept;
  } clears[] = {{2, 2}, {3, 3}, {1, 3}};
  for (const auto& c : clears) {
    const json a = Clear("stage_id=50012&star=" + std::to_string(c.star) + "&kill_soldier_count=0&kill_hero_count=0" +
                         kRest);
    ASSERT_EQ(a["result"], 1) << a.dump();
    EXPECT_EQ(stars()[50012], c.kept) << c.star;
  }
  // The answer carries the list too, so the client's marks follow at once.
  const json again = Clear(std::string("stage_id=1011&star=3&kill_soldier_count=0&kill_hero_count=0") + kRest);
  ASSERT_TRUE(again["user_data"].contains("clearList")) << again.dump();
  EXPECT_EQ(stars()[1011], 3);
  EXPECT_EQ(stars()[50012], 3);
}

TEST_F(StageCommands, AClearsTokensAreTheStagesDropsThenBombsAndTheWonOnesArePaid) {
  const json a = Clear(std::string("stage_id=1011&star=3&kill_soldier_count=0&kill_hero_count=0") + kRest);
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["reward_factor"], json::array({"C100", "P101_1", "J17_1", "BOMB", "BOMB", "BOMB"}));
  const json& items = a["user_data"]["itemList"];
  ASSERT_TRUE(items.is_array()) << a.dump();
  std::int64_t p101 = -1;
  for (const json& e : items)
    if (e.value("ITEM_ID", "") == "P101") p101 = e.value("ITEM_CNT", std::int64_t{0});
  const json again = Clear(std::string("stage_id=1011&star=3&kill_soldier_count=0&kill_hero_count=0") + kRest);
  for (const json& e : again["user_data"]["itemList"])
    if (e.value("ITEM_ID", "") == "P101") {
      EXPECT_EQ(e.value("ITEM_CNT", std::int64_t{0}), p101 + 1);
    }
  EXPECT_GE(p101, 1);
}

// The story progress follows the furthest normal stage cleared: a replay of an earlier stage
// leaves it where it is, and so does a clear of a lost or trial stage (whose ids lie above the
// story's).
TEST_F(StageCommands, AStoryStageClearMovesTheStoryProgressOnToIt) {
  const struct {
    int stage;
    int progress;  // NORMAL_STAGE after the clear
  } cases[] = {{1012, 1012}, {1013, 1013}, {1011, 1013}, {60011, 1013}, {70011, 1013}};
  for (const auto& c : cases) {
    const json a = Clear("stage_id=" + std::to_string(c.stage) + "&star=3&kill_soldier_count=0&kill_hero_count=0" +
                         kRest);
    ASSERT_EQ(a["result"], 1) << c.stage << " " << a.dump();
    EXPECT_EQ(Pocket()["user_data"].value("NORMAL_STAGE", 0), c.progress) << c.stage;
  }
}

// A hard stage is played with its waves and its clear moves the hard progress on to it, as a
// normal clear moves the story's; neither moves the other.
TEST_F(StageCommands, AHardStageClearMovesTheHardProgressOnToIt) {
  const struct {
    int stage;
    int hard, normal;  // HARD_STAGE and NORMAL_STAGE after the clear
  } cases[] = {
      {101011, 101011, 0}, {101012, 101012, 0}, {102011, 102011, 0}, {101015, 102011, 0}, {1011, 102011, 1011}};
  for (const auto& c : cases) {
    const json a = Clear("stage_id=" + std::to_string(c.stage) + "&star=3&kill_soldier_count=2&kill_hero_count=0" +
                         kRest);
    ASSERT_EQ(a["result"], 1) << c.stage << " " << a.dump();
    const json d = Pocket()["user_data"];
    EXPECT_EQ(d.value("HARD_STAGE", 0), c.hard) << c.stage;
    EXPECT_EQ(d.value("NORMAL_STAGE", 0), c.normal) << c.stage;
  }
}

// The sign-in answers the hard and hell progress of an account that has none as 0, so the
// client's maps start on their first stage; a clear moves it on as it moves a held one.
TEST_F(StageCommands, TheSignInAnswersTheHardAndHellProgressZeroBeforeTheFirstClear) {
  const json d = Pocket()["user_data"];
  ASSERT_TRUE(d.contains("HARD_STAGE") && d.contains("HELL_STAGE")) << d.dump();
  EXPECT_EQ(d["HARD_STAGE"], 0);
  EXPECT_EQ(d["HELL_STAGE"], 0);
  const json a = Clear(std::string("stage_id=201011&star=3&kill_soldier_count=0&kill_hero_count=0") + kRest);
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(Pocket()["user_data"]["HELL_STAGE"], 201011);
  EXPECT_EQ(Pocket()["user_data"]["HARD_STAGE"], 0);
}

// The last stage of a map chapter pays the chapter-clear reward on its first clear only: 5
// gems for a chapter the region goes on after, 10 for the region's last chapter (hard ones
// too), 30 to 60 for a hell chapter, and a card pack, opened at once into one option card, for
// a hell region's last chapter; a replay, a middle stage and a stage the stored progress has
// passed pay nothing. The cases run in order on one account.
TEST_F(StageCommands, AChaptersLastStagePaysTheChapterRewardOnItsFirstClearOnly) {
  const auto cards = [](const json& d) {
    std::int64_t n = 0;
    if (d.contains("optionList"))
      for (const json& e : d["optionList"]) n += e.value("OPTION_CNT", std::int64_t{0});
    return n;
  };
  const struct {
    const char* what;
    int stage;
    std::int64_t gems;   // the gems the clear adds
    std::int64_t cards;  // the option cards it adds
  } cases[] = {
      {"chapter 101's last stage, first clear", 1015, 5, 0},
      {"the same stage replayed", 1015, 0, 0},
      {"a middle stage", 1013, 0, 0},
      {"region 2's one chapter, first clear", 2015, 10, 0},
      {"region 1's last chapter, behind the stored progress", 1035, 0, 0},
      {"hard chapter 10101, first clear", 101015, 5, 0},
      {"hard region 1's last chapter, first clear", 101035, 10, 0},
      {"hard chapter 10101 replayed", 101015, 0, 0},
      {"hell chapter 20101, first clear", 201015, 30, 0},
      {"hell region 1's last chapter, first clear", 201035, 0, 1},
      {"hell region 1's last chapter replayed", 201035, 0, 0},
  };
  for (const auto& c : cases) {
    const json held = Pocket()["user_data"];
    const std::int64_t before = held.value("GEMS", std::int64_t{0});
    const std::int64_t cardsBefore = cards(held);
    const json a = Clear("stage_id=" + std::to_string(c.stage) + "&star=3&kill_soldier_count=0&kill_hero_count=0" +
                         kRest);
    ASSERT_EQ(a["result"], 1) << c.what << " " << a.dump();
    EXPECT_EQ(a["user_data"].value("GEMS", before), before + c.gems) << c.what;
    const json kept = Pocket()["user_data"];
    EXPECT_EQ(kept.value("GEMS", std::int64_t{0}), before + c.gems) << c.what << ": kept";
    EXPECT_EQ(cards(kept), cardsBefore + c.cards) << c.what << ": kept cards";
    // The answer names the card's entry with its new count, as the client reads it.
    if (c.cards > 0) {
      ASSERT_TRUE(a["user_data"].contains("optionList")) << a.dump();
      for (const json& e : a["user_data"]["optionList"])
        for (const json& k : kept["optionList"])
          if (k["OPTION_ID"] == e["OPTION_ID"]) {
            EXPECT_EQ(k["OPTION_CNT"], e["OPTION_CNT"]) << a.dump();
          }
    } else {
      EXPECT_FALSE(a["user_data"].contains("optionList")) << c.what << " " << a.dump();
    }
  }
}

// A memory stage (chapter 100001 of the sample tables) reports its three quests as a mask, 0
// to 7, where a story stage reports 1 to 3 stars.
TEST_F(StageCommands, AMemoryStageClearReportsItsQuestMask) {
  const struct {
    int stage, star, result;
  } cases[] = {{1000011, 7, 1}, {1000011, 0, 1}, {1000011, 5, 1}, {1000011, 8, 2}, {1013, 0, 2}, {1013, 4, 2}};
  for (const auto& c : cases) {
    const json a = Clear("stage_id=" + std::to_string(c.stage) + "&star=" + std::to_string(c.star) +
                         "&kill_soldier_count=0&kill_hero_count=0" + kRest);
    EXPECT_EQ(a["result"], c.result) << c.stage << " star " << c.star << " " << a.dump();
    if (c.result == 2) {
      EXPECT_EQ(a["reason"], "STAGE_BAD_STAR");
    }
  }
}

// A memory clear pays the rewards of the quests it does for the first time, those its result
// screen shows beside each newly done quest: stage 1040062's quest 1 pays 1000 coins and 10
// gems, quest 2 a quick-pass ticket (P24), quest 3 200 experience and a piece of hero 429. A
// quest done before pays nothing again. The stage's own pay (its waves' coins and experience
// and its reward tokens C1000, P24_1, J429_1) comes with every clear.
TEST_F(StageCommands, AMemoryClearPaysTheQuestsItDoesForTheFirstTime) {
  const auto count = [](const json& data, const std::string& item) {
    std::int64_t n = 0;
    for (const json& e : data.value("itemList", json::array()))
      if (e.value("ITEM_ID", "") == item) n += e.value("ITEM_CNT", std::int64_t{0});
    return n;
  };
  const struct {
    int star;
    std::int64_t coins, gems, exp, tickets, pieces;  // beyond the stage's own pay
  } clears[] = {{0, 0, 0, 0, 0, 0}, {1, 1000, 10, 0, 0, 0}, {1, 0, 0, 0, 0, 0},
                {3, 0, 0, 0, 1, 0}, {7, 0, 0, 200, 0, 1},   {7, 0, 0, 0, 0, 0}};
  json before = Pocket()["user_data"];
  std::int64_t stageCoins = -1, stageExp = -1;
  for (const auto& c : clears) {
    const json a = Clear("stage_id=1040062&star=" + std::to_string(c.star) + "&kill_soldier_count=0&kill_hero_count=0" +
                         kRest);
    ASSERT_EQ(a["result"], 1) << c.star << " " << a.dump();
    const json after = Pocket()["user_data"];
    const std::int64_t coins = after["COINS"].get<std::int64_t>() - before["COINS"].get<std::int64_t>();
    const std::int64_t exp = after["EXP"].get<std::int64_t>() - before["EXP"].get<std::int64_t>();
    if (stageCoins < 0) {
      // The first clear does no quest: what it pays is the stage's own.
      stageCoins = coins;
      stageExp = exp;
    }
    EXPECT_EQ(coins - stageCoins, c.coins) << "star " << c.star;
    EXPECT_EQ(after["GEMS"].get<std::int64_t>() - before["GEMS"].get<std::int64_t>(), c.gems) << "star " << c.star;
    EXPECT_EQ(exp - stageExp, c.exp) << "star " << c.star;
    EXPECT_EQ(count(after, "P24") - count(before, "P24") - 1, c.tickets) << "star " << c.star;
    EXPECT_EQ(count(after, "J429") - count(before, "J429") - 1, c.pieces) << "star " << c.star;
    before = after;
  }
}

// A clear pays the stage's experience (ten a wave) to each team hero it names, up to the total
// of the hero's highest level on the 15-row level table; a stage with a boss wave joins
// "bossList" on its first clear only.
TEST(StageClearHeroes, TheTeamsHeroesGainTheStagesExperienceAndTheBossIsListedOnce) {
  sandbox::ServerOptions options;
  json heroes = json::array();
  for (const auto& [id, exp] : {std::pair{11001, 0}, {11002, 69290}, {11003, 71000}})
    heroes.push_back({{"INVEN_ID", id}, {"ITEM_ID", 429}, {"EXP", exp}, {"FUSION_COUNT", 0}, {"SKIN", 1}});
  options.dataDir = sandbox_test::SampleDataWith("tessar-stage-clear-heroes", 1001, {{"invenList", heroes}});
  sandbox::Server server(options);
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  auto clear = [&](int stage) {
    return client.World("stage.clear.php",
                        "stage_id=" + std::to_string(stage) +
                            "&star=3&kill_soldier_count=0&kill_hero_count=0&leader_skill=0&helper_user_id="
                            "&helper_type=&hero_log=2,429,0,0,0,0&blitz_count=0&inven_id=11001|11002|11003|11001"
                            "&defense_team=429,30,2,0,3,1,0,0,0,0,0,0,,0|#45" +
                            LoopbackClient::Account(1001, "sandbox-token-1001"));
  };
  const json a = clear(1011);  // three waves, a boss in the third
  ASSERT_EQ(a["result"], 1) << a.dump();
  EXPECT_EQ(a["bossList"], json::array({1011}));
  std::map<int, std::int64_t> exp;
  for (const json& h : a["user_data"]["invenList"]) exp[h["INVEN_ID"].get<int>()] = h["EXP"].get<std::int64_t>();
  // 11001 is paid once though named twice; 11002 stops at its top level's total (hero 429 tops
  // out at level 70: the table's 69,300); 11003, past it, is unchanged.
  EXPECT_EQ(exp, (std::map<int, std::int64_t>{{11001, 30}, {11002, 69300}}));
  EXPECT_EQ(clear(1011)["bossList"], json::array());
  const json pocket = client.World("profile.pocket.php", LoopbackClient::Account(1001, "sandbox-token-1001"));
  EXPECT_EQ(pocket["user_data"]["bossList"], json::array({1011}));
}

// A stage's experience is one figure in its start answer, its clear and its quick pass: on the
// story, hard and hell maps the stage's stamina times 6 in region 1, 3 more a region (chapter
// 102's 6 stamina pay 36, region 7's last stage 12 x 24); off the map, 10 a wave. A clear pays
// it to the account and to its team's hero, a quick pass to the account only.
TEST_F(StageCommands, AStagesExperienceRisesWithItsStaminaAndRegion) {
  const struct {
    int stage, star, stamina;
    std::int64_t exp;
  } cases[] = {
      {1011, 3, 5, 30},      // story region 1
      {1021, 3, 6, 36},      // region 1, 6 stamina
      {2011, 3, 7, 63},      // region 2: 7 x 9
      {7015, 3, 12, 288},    // region 7: 12 x 24
      {107011, 3, 15, 360},  // hard region 7: 15 x 24
      {201011, 3, 10, 60},   // hell region 1: 10 x 6
      {50012, 3, 9, 30},     // a daily stage of three waves
      {1040011, 7, 6, 20},   // a memory stage of two waves
  };
  const json hero = {{"INVEN_ID", 11001}, {"ITEM_ID", 429}, {"EXP", 0}, {"FUSION_COUNT", 0}, {"SKIN", 1}};
  for (const auto& c : cases) {
    const std::string id = std::to_string(c.stage);
    ASSERT_TRUE(server_->PatchAccountData(1001, json{{"EXP", 0},
                                                     {"CURRENT_STAMINA", 60},
                                                     {"invenList", json::array({hero})},
                                                     {"eventList", json::array()},
                                                     {"itemList", json::array({{{"ITEM_ID", "P24"}, {"ITEM_CNT", 5}}})}}
                                                    .dump()));
    const json start = client_->World("stage.start.php", "stage_id=" + id + "&stage_stamina=0&leader_coin=0" +
                                                             LoopbackClient::Account(1001, "sandbox-token-1001"));
    ASSERT_EQ(start["result"], 1) << id << " " << start.dump();
    EXPECT_EQ(start["stage_info"]["stage_exp"], c.exp) << id;
    const json clear = Clear("stage_id=" + id + "&star=" + std::to_string(c.star) +
                             "&kill_soldier_count=0&kill_hero_count=0&leader_skill=0&helper_user_id=&helper_type="
                             "&hero_log=&blitz_count=0&inven_id=11001");
    ASSERT_EQ(clear["result"], 1) << id << " " << clear.dump();
    // The memory stage's first perfect clear also does its three quests, which pay 100 experience.
    const std::int64_t questExp = c.stage == 1040011 ? 100 : 0;
    EXPECT_EQ(clear["user_data"]["EXP"], c.exp + questExp) << id;
    EXPECT_EQ(clear["user_data"]["invenList"][0]["EXP"], c.exp) << id;
    // The quick pass costs the stage's own stamina here (no stamina event runs).
    const json pass = client_->World("stage.auto.php", "stage_id=" + id +
                                                           "&ticket=1&stage_stamina=" + std::to_string(c.stamina) +
                                                           LoopbackClient::Account(1001, "sandbox-token-1001"));
    ASSERT_EQ(pass["result"], 1) << id << " " << pass.dump();
    EXPECT_EQ(pass["stage_info"]["stage_exp"], c.exp) << id;
    EXPECT_EQ(pass["user_data"]["EXP"], 2 * c.exp + questExp) << id;
    EXPECT_FALSE(pass["user_data"].contains("invenList")) << id;
    // The stamina the pass left comes with the refresh mark the client reads it by, so the
    // header under the pass's result shows the world's count.
    EXPECT_TRUE(pass["user_data"].contains("REFRESH_STAMINA")) << id;
    EXPECT_EQ(pass["user_data"]["CURRENT_STAMINA"], Pocket()["user_data"]["CURRENT_STAMINA"]) << id;
    EXPECT_EQ(Pocket()["user_data"]["invenList"][0]["EXP"], c.exp) << id << ": the pass paid a hero";
  }
}

// The level a clear's new total reaches by the player level table, when above the stored
// level; a sample account that sits above its total keeps its level. A new level refills the
// stamina to its maximum, as the level-up board says, and the answer carries the refill.
TEST(StageClearLevel, AClearRaisesTheLevelItsTotalReachesAndNeverLowersIt) {
  struct Case {
    std::int64_t level, exp;
    bool rises;
    std::int64_t newLevel;
  } cases[] = {{9, 3195, true, 10}, {9, 3100, false, 9}, {12, 340, false, 12}, {80, 900000, false, 80}};
  for (const Case& k : cases) {
    sandbox::ServerOptions options;
    options.dataDir = sandbox_test::SampleDataWith(
        "tessar-stage-level", 1001, {{"LEVEL", k.level}, {"EXP", k.exp}, {"CURRENT_STAMINA", 5}, {"MAX_STAMINA", 40}});
    sandbox::Server server(options);
    ASSERT_GT(server.Start(0), 0) << server.error();
    LoopbackClient client(server.BaseAddress());
    // Stage 1013 has three waves: 30 experience.
    const json a = client.World("stage.clear.php",
                                std::string("stage_id=1013&star=3&kill_soldier_count=3&kill_hero_count=1") + kRest +
                                    LoopbackClient::Account(1001, "sandbox-token-1001"));
    ASSERT_EQ(a["result"], 1) << a.dump();
    EXPECT_EQ(a["user_data"]["EXP"], k.exp + 30) << k.exp;
    EXPECT_EQ(a["user_data"].contains("LEVEL"), k.rises) << k.exp;
    if (k.rises) {
      EXPECT_EQ(a["user_data"]["CURRENT_STAMINA"], 40) << k.exp;
      EXPECT_EQ(a["user_data"]["REFRESH_STAMINA"], 1) << "the client reads the count with its refresh mark";
    }
    const json pocket = client.World("profile.pocket.php", LoopbackClient::Account(1001, "sandbox-token-1001"));
    EXPECT_EQ(pocket["user_data"]["LEVEL"], k.newLevel) << k.exp;
    EXPECT_EQ(pocket["user_data"]["CURRENT_STAMINA"], k.rises ? 40 : 5) << k.exp;
    server.Stop();
  }
}

// A trial or lost area stage's start takes one of the day's three entries of its own lobby; the
// start past the third is refused, and the other lobby's entries are its own. The next server
// day gives each lobby its three entries again.
TEST_F(StageCommands, AreaStartsTakeTheirLobbysEntriesUpToThree) {
  // 01:00 in the server's zone: 23:00 is the same server day, 00:00 the next.
  const std::int64_t morning = sandbox::ServerDayStart(sandbox::ServerDay(1800000000)) + 3600;
  server_->FollowClock(morning);
  const auto start = [this](int stage) { return AreaStart(stage); };
  const auto& areas = kAreaLobbies;
  for (const auto& a : areas) {
    for (int used = 0; used < 3; ++used) {
      const json started = start(a.stage);
      ASSERT_EQ(started["result"], 1) << a.stage << " " << used << " " << started.dump();
      const json status = client_->World(a.status, LoopbackClient::Account(1001, "sandbox-token-1001").substr(1));
      EXPECT_EQ(status[a.count], used + 1) << a.stage;
    }
    const json refused = start(a.stage);
    EXPECT_EQ(refused["result"], 2) << a.stage << " " << refused.dump();
    EXPECT_EQ(refused["reason"], "SERVERERROR_ENTER_COUNT") << a.stage;
  }
  // Late the same day nothing comes back; after midnight every entry does.
  for (const std::int64_t now : {morning + 22 * 3600, morning + 23 * 3600})
    for (const auto& a : areas) {
      server_->FollowClock(now);
      const json status = client_->World(a.status, LoopbackClient::Account(1001, "sandbox-token-1001").substr(1));
      EXPECT_EQ(status[a.count], now == morning + 22 * 3600 ? 3 : 0) << a.stage << " at " << now;
      if (now == morning + 23 * 3600) {
        EXPECT_EQ(start(a.stage)["result"], 1) << a.stage;
      }
    }
}

// A cleared trial or lost stage gives back the entry its start took, so that the lobby read
// again counts what the client counted at the clear; a lost or given-up battle keeps it spent.
TEST_F(StageCommands, AClearedAreaStageGivesBackItsEntry) {
  const std::string account = LoopbackClient::Account(1001, "sandbox-token-1001");
  const auto& areas = kAreaLobbies;
  for (const auto& a : areas) {
    const auto used = [&] { return client_->World(a.status, account.substr(1))[a.count].get<int>(); };
    const auto start = [&] { return AreaStart(a.stage); };
    ASSERT_EQ(start()["result"], 1) << a.stage;
    ASSERT_EQ(start()["result"], 1) << a.stage;
    ASSERT_EQ(used(), 2) << a.stage;
    const json cleared = Clear("stage_id=" + std::to_string(a.stage) +
                               "&star=3&kill_soldier_count=0&kill_hero_count=0" + kRest);
    ASSERT_EQ(cleared["result"], 1) << a.stage << " " << cleared.dump();
    EXPECT_EQ(used(), 1) << a.stage;
    // A loss reports no clear: the entry stays spent.
    ASSERT_EQ(client_->World("stage.fail.php",
                             "stage_id=" + std::to_string(a.stage) + "&skill_count=0" + account)["result"],
              1);
    EXPECT_EQ(used(), 1) << a.stage;
  }
}

// The memory lobby names the story booster's seconds left on the server clock: none once it
// has ended (also at its last second), and -1 while the booster is closed.
TEST_F(StageCommands, TheMemoryLobbyCountsTheBoostersSecondsLeft) {
  server_->FollowClock(1800000000);
  const std::string account = LoopbackClient::Account(1001, "sandbox-token-1001");
  const auto set = [&](const char* key, std::int64_t value) {
    ASSERT_EQ(client_->World("test.set.data.php",
                             std::string("key=") + key + "&value=" + std::to_string(value) + account)["result"],
              1);
  };
  const struct {
    std::int64_t end;  // seconds from now
    int closed;
    std::int64_t left;
  } cases[] = {{-100, 0, 0}, {0, 0, 0}, {1, 0, 1}, {3600, 0, 3600}, {3600, 1, -1}};
  for (const auto& c : cases) {
    set("STORY_BOOSTER_END", server_->Now() + c.end);
    set("STORY_BOOSTER_CLOSED", c.closed);
    const json main = client_->World("story.main.php", account.substr(1));
    ASSERT_EQ(main["result"], 1) << main.dump();
    EXPECT_EQ(main["bbtime"], c.left) << c.end << " " << c.closed;
  }
}

TEST_F(StageCommands, ReportsThatDoNotHoldAreRefused) {
  const std::int64_t coins = Pocket()["user_data"].value("COINS", std::int64_t{0});
  const struct {
    const char* query;
    int result;
    const char* reason;
  } cases[] = {
      {"stage_id=999999&star=3&kill_soldier_count=0&kill_hero_count=0", 2, "STAGE_UNKNOWN"},
      {"stage_id=1013&star=4&kill_soldier_count=0&kill_hero_count=0", 2, "STAGE_BAD_STAR"},
      {"stage_id=1013&star=0&kill_soldier_count=0&kill_hero_count=0", 2, "STAGE_BAD_STAR"},
      {"stage_id=1013&star=3&kill_soldier_count=900&kill_hero_count=0", 2, "STAGE_BAD_KILLS"},
      {"stage_id=1013&star=3&kill_soldier_count=-1&kill_hero_count=0", 0, "SERVERERROR_PARAMS"},
      {"stage_id=1013&star=3&kill_hero_count=0", 0, "SERVERERROR_PARAMS"},
  };
  for (const auto& k : cases) {
    const json a = Clear(std::string(k.query) + kRest);
    EXPECT_EQ(a["result"], k.result) << k.query;
    EXPECT_EQ(a.value("reason", ""), k.reason) << k.query;
    EXPECT_FALSE(a.contains("user_data")) << k.query;
  }
  EXPECT_EQ(Pocket()["user_data"].value("COINS", std::int64_t{0}), coins);
}

}  // namespace

namespace {

// The commands around a battle: the start charges stamina, retries and the stamina refill are
// priced from the sandbox's table and paid in gems, the tower's clear checks the tower level,
// the time and the points; a refusal changes nothing.
class BattleCommands : public StageCommands {
 protected:
  json Run(const std::string& command, const std::string& query) {
    return client_->World(command, query + LoopbackClient::Account(1001, "sandbox-token-1001"));
  }
  std::int64_t Field(const char* key) { return Pocket()["user_data"].value(key, std::int64_t{0}); }
};

TEST_F(BattleCommands, RetriesAndStaminaArePricedByTheSandbox) {
  const std::int64_t gems = Field("GEMS");
  EXPECT_EQ(Run("stage.retry.php", "stage_id=1013&buy_item=stage_retry_2")["result"], 1);
  EXPECT_EQ(Field("GEMS"), gems - 20);
  for (const char* item : {"stage_retry_9", "stage_retry_", "free_retry"}) {
    const json refused = Run("stage.retry.php", std::string("stage_id=1013&buy_item=") + item);
    EXPECT_EQ(refused["result"], 2) << item;
    EXPECT_EQ(refused["reason"], "SHOP_UNKNOWN_ITEM");
  }
  EXPECT_EQ(Run("stage.retry.php", "stage_id=4242&buy_item=stage_retry_1")["reason"], "STAGE_UNKNOWN");
  EXPECT_EQ(Field("GEMS"), gems - 20);
  // The refill: the maximum again on top, for 30 gems.
  const std::int64_t stamina = Field("CURRENT_STAMINA");
  EXPECT_EQ(Run("itemshop.buy.item.php", "buy_item=itemShopStamina")["result"], 1);
  EXPECT_EQ(Field("CURRENT_STAMINA"), stamina + Field("MAX_STAMINA"));
  EXPECT_EQ(Field("GEMS"), gems - 50);
  EXPECT_EQ(Run("itemshop.buy.item.php", "buy_item=gemPack")["result"], 2);
}

// The lenders stand a little ahead of the player who asks, and lend heroes at the levels of the
// stage's chapter: the friends' at its highest enemy level, the others' at its lowest (every
// lender lent a level-1 hero and stood at the same levels whatever the stage and the player).
TEST_F(BattleCommands, TheLendersStandAheadOfThePlayerWithHeroesOfTheStagesLevels) {
  const std::int64_t level = Field("LEVEL");
  ASSERT_GT(level, 1);
  // The experience totals of hero levels 1, 2, 4, 5 and 9 (tables/heroRankUpData.tsv).
  const struct {
    const char* stage;
    std::int64_t friends, others;                                            // the lent heroes' experience
  } cases[] = {{"1011", 50, 0}, {"60011", 980, 320}, {"101011", 320, 210}};  // hard chapter 10101: levels 4 to 5
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    const json helpers = Run("stage.helper.php", std::string("stage_id=") + c.stage);
    ASSERT_EQ(helpers["result"], 1);
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> lenders;
    for (const json& h : helpers["helper_list"])
      lenders.emplace_back(h["FRIEND_USER_ID"], h["FRIEND_LEVEL"], h["HERO_EXP"]);
    EXPECT_EQ(lenders,
              (std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>>{{9001, level + 2, c.friends},
                                                                                 {9002, level, c.others},
                                                                                 {9003, level + 4, c.others},
                                                                                 {9004, level + 3, c.friends}}));
  }
}

TEST_F(BattleCommands, TheStartChargesStaminaAndRefusesAShortAccount) {
  json helpers = Run("stage.helper.php", "stage_id=1011");
  ASSERT_EQ(helpers["result"], 1);
  // A friend, a player who is not one, a recommended player and a friend already used today,
  // each last seen a while ago (a play time of 0 reads "Last seen: " with no time).
  std::vector<std::tuple<std::int64_t, int, std::int64_t>> lenders;
  for (const json& h : helpers["helper_list"]) lenders.emplace_back(h["FRIEND_USER_ID"], h["TYPE"], h["PLAY_TIME"]);
  EXPECT_EQ(lenders, (std::vector<std::tuple<std::int64_t, int, std::int64_t>>{
                         {9001, 1, 300}, {9002, 0, 7200}, {9003, 3, 60}, {9004, 1, 172800}}));
  EXPECT_EQ(helpers["point_history"], json::parse(R"([{"helper":"friend_9004","date":1}])"));
  // The lender who is no friend takes the friend request the battle's end offers, once; a
  // player of no account nor list is unknown.
  EXPECT_EQ(Run("friend.request.php", "friend_user_id=9002")["result"], 1);
  EXPECT_EQ(Run("friend.request.php", "friend_user_id=9002")["reason"], "ALREADY_FRIEND_REQUEST");
  EXPECT_EQ(Run("friend.request.php", "friend_user_id=9005")["reason"], "SERVERERROR_USER_NOT_FOUND");
  EXPECT_EQ(Run("stage.helper.php", "stage_id=4242")["reason"], "STAGE_UNKNOWN");
  const std::string rest = "&stage_type=NORMAL&stage_mode=0&current_team=0&leader_coin=1.15&leader_exp=1&herolist_id=";
  const std::int64_t stamina = Field("CURRENT_STAMINA");
  // Teams carried by the start name only owned heroes, each once.
  const std::string teams = "&stage_type=NORMAL&stage_mode=0&current_team=2&leader_coin=1&leader_exp=1&herolist_id=";
  for (const char* lists : {"2,999999,0,0,0", "2", "1,0,0,0,0|2,999999,0,0,0"}) {
    json wrong = Run("stage.start.php", "stage_id=1011&stage_stamina=5" + teams + lists);
    EXPECT_EQ(wrong["reason"], "SERVERERROR_HERO_NOT_FOUND") << lists;
  }
  EXPECT_EQ(Field("CURRENT_STAMINA"), stamina);
  // The charge is the stage table's 5, whatever the client names.
  json started = Run("stage.start.php", "stage_id=1011&stage_stamina=1" + rest);
  ASSERT_EQ(started["result"], 1);
  EXPECT_EQ(started["stage_info"]["stage_id"], 1011);
  EXPECT_TRUE(started["stage_info"]["drop_heroes"].is_array());
  EXPECT_EQ(started["user_data"]["CURRENT_STAMINA"], stamina - 5);
  // The coins are the sandbox's own: a start naming another leader-coin factor earns the same.
  json again = Run("stage.start.php",
                   "stage_id=1011&stage_stamina=5&stage_type=NORMAL&stage_mode=0&current_team=0"
                   "&leader_coin=99&leader_exp=1&herolist_id=");
  ASSERT_EQ(again["result"], 1);
  EXPECT_EQ(again["stage_info"]["stage_coin"], started["stage_info"]["stage_coin"]);
  EXPECT_EQ(Run("stage.fail.php",
                "stage_id=1011&kill_soldier_count=0&kill_hero_count=0&skill_count=2&helper_user_id="
                "&helper_type=&hero_log=1,101,0,0,0,0&blitz_count=0")["result"],
            1);
}

// The start's charge is the stage table's stamina under the account's running stamina events
// (the quick pass's rule); an account short of it is refused and keeps its stamina.
TEST(StageStartStamina, ChargesTheTablesStaminaUnderTheAccountsEvents) {
  const auto event = [](const char* kind, const char* chapter) {
    return sandbox_test::RunningEvent(kind, "STAMINA", chapter);
  };
  const std::int64_t later = 4102444800;  // no refill comes before the start
  const struct {
    const char* name;
    json data;
    int stage;
    int result;
    std::int64_t charged;
  } cases[] = {
      {"plain", {{"CURRENT_STAMINA", 40}, {"STAMINA_SETTIME", later}}, 1011, 1, 5},
      {"story bonus of its chapter",
       {{"CURRENT_STAMINA", 40},
        {"STAMINA_SETTIME", later},
        {"eventList", json::array({event("NORMAL_STAGE", "101")})}},
       1011,
       1,
       3},
      {"bonus of every story chapter",
       {{"CURRENT_STAMINA", 40}, {"STAMINA_SETTIME", later}, {"eventList", json::array({event("NSTAGE_EVENT", "")})}},
       1011,
       1,
       3},
      {"bonus of another chapter",
       {{"CURRENT_STAMINA", 40},
        {"STAMINA_SETTIME", later},
        {"eventList", json::array({event("NORMAL_STAGE", "102")})}},
       1011,
       1,
       5},
      {"short account", {{"CURRENT_STAMINA", 4}, {"STAMINA_SETTIME", later}}, 1011, 2, 0},
  };
  for (const auto& k : cases) {
    sandbox::ServerOptions options;
    options.dataDir = sandbox_test::SampleDataWith("tessar-stage-start-stamina", 1001, k.data);
    sandbox::Server server(options);
    ASSERT_GT(server.Start(0), 0) << server.error();
    LoopbackClient client(server.BaseAddress());
    const std::string account = LoopbackClient::Account(1001, "sandbox-token-1001");
    const json a = client.World("stage.start.php", "stage_id=" + std::to_string(k.stage) +
                                                       "&stage_type=NORMAL&stage_mode=0&stage_stamina=999&current_"
                                                       "team=0&leader_coin=1&leader_exp=1&herolist_id=" +
                                                       account);
    EXPECT_EQ(a["result"], k.result) << k.name << " " << a.dump();
    if (k.result != 1) {
      EXPECT_EQ(a["reason"], "SERVERERROR_STAMINA") << k.name;
    }
    const json pocket = client.World("profile.pocket.php", account);
    EXPECT_EQ(pocket["user_data"]["CURRENT_STAMINA"], k.data["CURRENT_STAMINA"].get<std::int64_t>() - k.charged)
        << k.name;
  }
}

// A start taken from a full count answers the stamina block, and the refill starts then: the
// first point comes a whole cool time after the start, not at once.
TEST(StageStartStamina, AStartFromFullWaitsACoolTimeForItsFirstPoint) {
  sandbox::ServerOptions options;
  options.dataDir = sandbox_test::SampleDataWith("tessar-stage-start-full", 1001,
                                                 {{"MAX_STAMINA", 40}, {"CURRENT_STAMINA", 40}, {"COOL_TIME", 300}});
  sandbox::Server server(options);
  ASSERT_GT(server.Start(0), 0) << server.error();
  LoopbackClient client(server.BaseAddress());
  const std::string account = LoopbackClient::Account(1001, "sandbox-token-1001");
  const json started = client.World("stage.start.php",
                                    "stage_id=1011&stage_type=NORMAL&stage_mode=0&stage_stamina=5&current_team=0"
                                    "&leader_coin=1&leader_exp=1&herolist_id=" +
                                        account);
  ASSERT_EQ(started["result"], 1) << started.dump();
  const json& block = started["user_data"];
  EXPECT_TRUE(block.contains("REFRESH_STAMINA")) << block.dump();
  EXPECT_EQ(block["CURRENT_STAMINA"], 35);
  EXPECT_EQ(block["STAMINA_SETTIME"].get<std::int64_t>() - block["NOW"].get<std::int64_t>(), 300);
  const auto stamina = [&] { return client.World("profile.get.time.php", account)["user_data"]["CURRENT_STAMINA"]; };
  server.AdvanceClock(299);
  EXPECT_EQ(stamina(), 35);
  server.AdvanceClock(1);
  EXPECT_EQ(stamina(), 36);
}

TEST_F(BattleCommands, TheTowerClearChecksItsLevelTimeAndPoints) {
  const std::string log = "&skill_count=0&hero_log=1,101,0,0,0,0";
  // A clear needs a run started on its floor.
  EXPECT_EQ(Run("infinitymode.clear.php", "infinity_floors=1&infinity_time=0&infinity_point=15" + log)["reason"],
            "INFINITY_NOT_STARTED");
  ASSERT_EQ(Run("infinitymode.start.php", "stage_stamina=5&infinity_floors=1&current_team=0&herolist_id=")["result"],
            1);
  for (const auto& [query, reason] :
       {std::pair<std::string, std::string>{"infinity_floors=3&infinity_time=0&infinity_point=15",
                                            "INFINITY_BAD_FLOORS"},
        {"infinity_floors=1&infinity_time=12&infinity_point=15", "INFINITY_BAD_TIME"},
        {"infinity_floors=1&infinity_time=0&infinity_point=999999", "INFINITY_BAD_POINTS"}})
    EXPECT_EQ(Run("infinitymode.clear.php", query + log)["reason"], reason);
  const std::int64_t coins = Field("COINS");
  json ok = Run("infinitymode.clear.php", "infinity_floors=1&infinity_time=0&infinity_point=15" + log);
  ASSERT_EQ(ok["result"], 1);
  // The 15 points of the enemies killed and floor 1's 100.
  EXPECT_EQ(ok["infinitymode_data"]["INFINITY_POINT"], 115);
  EXPECT_EQ(Field("COINS"), coins + ok["reward_coin"].get<std::int64_t>());
  // The run is paid once: the same clear again is refused.
  EXPECT_EQ(Run("infinitymode.clear.php", "infinity_floors=1&infinity_time=0&infinity_point=15" + log)["reason"],
            "INFINITY_NOT_STARTED");
  EXPECT_EQ(Run("infinitymode.clear.php", "infinity_floors=1&infinity_time=0&infinity_point=x" + log)["result"], 0);
  EXPECT_EQ(Field("COINS"), coins + ok["reward_coin"].get<std::int64_t>());
}

TEST_F(BattleCommands, QuestPostsAndTheVideoRewardAreChecked) {
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=M1_1,S7_1")["result"], 1);
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=")["result"], 1);
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=M1")["result"], 0);
  // Progress stays within the quest's goal (M1: one clear, S1: three) and never falls: the
  // rules refuse a save that breaks this.
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=M1_5")["result"], 2);
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=M2_1,S1_4")["result"], 2);
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=M2_1")["result"], 1);
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=M2_0")["result"], 2);
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=&quest_data=M2_1")["result"], 1);
  EXPECT_EQ(Run("promotion.set.reward.php", "promotion_type=8")["result"], 1);
  EXPECT_EQ(Run("promotion.set.reward.php", "promotion_type=3")["result"], 2);
}

}  // namespace

namespace {

using AreaCommands = BattleCommands;

TEST_F(AreaCommands, TrialLostAndRaidAnswerTheStageInformationPanel) {
  EXPECT_EQ(Run("ordeal.get.status.php", "")["max_count"], 3);
  EXPECT_EQ(Run("forgotten.get.status.php", "")["forgotten_cnt"], 0);
  const json team = Run("forgotten.get.team.php", "stage_id=1011");
  EXPECT_EQ(team["result"], 1);
  EXPECT_EQ(team["team_id"], 1);
  EXPECT_TRUE(team.contains("index4"));
  const json helpers = Run("annh.get.helper.php", "");
  ASSERT_EQ(helpers["helper_list"].size(), 1u);
  EXPECT_EQ(Run("annh.start.php", "annh_step_no=1&annh_member_no=&price_type=1")["result"], 1);
  // A potion entry takes a potion (item 51), which this account has none of.
  EXPECT_EQ(Run("annh.start.php", "annh_step_no=1&annh_member_no=7001&price_type=3")["reason"], "SERVERERROR_ITEM");
  EXPECT_EQ(Run("annh.start.php", "annh_step_no=1&annh_member_no=55&price_type=1")["reason"], "SERVERERROR_HELPER");
  EXPECT_EQ(Run("annh.start.php", "annh_step_no=2&annh_member_no=&price_type=1")["reason"], "SERVERERROR_RAID_STEP");
  EXPECT_EQ(Run("annh.start.php", "annh_step_no=1&annh_member_no=&price_type=4")["reason"], "SERVERERROR_PARAMS");
}

TEST_F(AreaCommands, AKeyChapterStartsOnlyWhileItIsOpen) {
  // Account 1101: chapter 6001 is sold for keys and not opened.
  auto start = [this](int stage) {
    return client_->World("stage.start.php", "stage_id=" + std::to_string(stage) +
                                                 "&stage_type=SPECIAL&stage_mode=0&stage_stamina=1&current_team=0"
                                                 "&leader_coin=1&leader_exp=1&herolist_id=" +
                                                 LoopbackClient::Account(1101, "sandbox-token-1101"));
  };
  EXPECT_EQ(start(60011)["reason"], "SERVERERROR_SPECIALSTAGENO");
  // A story stage of the same account is not a key chapter.
  EXPECT_EQ(start(1011)["result"], 1);
}

TEST_F(AreaCommands, ALostLobbyStartIsCountedByItsEntriesNotByTheKeyPrice) {
  // Account 1801 is the lost lobby's sample, and its special list also prices chapter 6001 for
  // keys: a start from the lost lobby ("LOST") is taken and counts one of the day's entries,
  // while a special start of the same stage still waits for the key opening.
  const std::string account = LoopbackClient::Account(1801, "sandbox-token-1801");
  const auto start = [&](const char* kind) {
    return client_->World("stage.start.php", std::string("stage_id=60011&stage_type=") + kind +
                                                 "&stage_mode=0&stage_stamina=5&current_team=0"
                                                 "&leader_coin=1&leader_exp=1&herolist_id=" +
                                                 account);
  };
  const int used = client_->World("forgotten.get.status.php", account.substr(1))["forgotten_cnt"].get<int>();
  EXPECT_EQ(start("SPECIAL")["reason"], "SERVERERROR_SPECIALSTAGENO");
  const json started = start("LOST");
  ASSERT_EQ(started["result"], 1) << started.dump();
  EXPECT_EQ(client_->World("forgotten.get.status.php", account.substr(1))["forgotten_cnt"], used + 1);
}

}  // namespace
