// The battle's stage results: the stage clear, fail and retry, the promotion reward, the
// item-shop buy and the tower clear; the exact texts the server receives, the readers of the
// clear, tower-clear and quick-pass answers on good and broken answers, and the rows that meet
// the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/InfinityCommands.h"
#include "net/commands/ShopCommands.h"
#include "net/commands/StageCommands.h"

namespace stage_result_commands_test {

using namespace net::stage;

// A filled-in clear request for the first text row; the sandbox row further down builds a smaller
// one. The helper's id and type are texts and not numbers, so that "no helper" can be sent as an
// empty value instead of 0.
const ClearRequest kClear{.stageId = 1011,
                          .star = 3,
                          .soldierKills = 9,
                          .heroKills = 1,
                          .leaderSkill = 0,
                          .helperUserId = "9003",
                          .helperType = "3",
                          .heroLog = "1,429,664,531,671,531",
                          .blitzCount = 0,
                          .invenIds = "11001|11002",
                          .defenseTeam = "429,1,1,1,1,20,0,0,0,0,1,0,,0|#300"};

// One table covers builders from three headers. A row compares the complete text, so a parameter
// that is renamed, moved or left out shows up as a difference.
TEST(StageResultCommands, TextsAreTheOnesTheServerReads) {
  // Lists keep their commas, bars and "#" as they are, and the empty place in the defence team
  // (",0,,0") must survive, since the fields are told apart by position. In the last row "&" and
  // "=" are escaped, so "stage_id" stays 1. The tower clear sends "infinity_time=0" although the
  // request does not set a time.
  const struct {
    std::string text, expected;
  } kTexts[] = {
      {ClearText(kClear),
       "stage.clear.php?stage_id=1011&star=3&kill_soldier_count=9&kill_hero_count=1&leader_skill=0"
       "&helper_user_id=9003&helper_type=3&hero_log=1,429,664,531,671,531&blitz_count=0&inven_id=11001|11002"
       "&defense_team=429,1,1,1,1,20,0,0,0,0,1,0,,0|#300"},
      // Without a helper its two values are sent empty.
      {ClearText({.stageId = 1011, .star = 2, .heroLog = "1,429,0"}),
       "stage.clear.php?stage_id=1011&star=2&kill_soldier_count=0&kill_hero_count=0&leader_skill=0&helper_user_id="
       "&helper_type=&hero_log=1,429,0&blitz_count=0&inven_id=&defense_team="},
      {FailText({.stageId = 1011,
                 .skillCount = 4,
                 .helperUserId = "9001",
                 .helperType = "1",
                 .heroLog = "1,429",
                 .blitzCount = 2}),
       "stage.fail.php?stage_id=1011&kill_soldier_count=0&kill_hero_count=0&skill_count=4&helper_user_id=9001"
       "&helper_type=1&hero_log=1,429&blitz_count=2"},
      {RetryText(1011, "stage_retry_2"), "stage.retry.php?stage_id=1011&buy_item=stage_retry_2"},
      {PromotionRewardText(kRetryVideoPromotion), "promotion.set.reward.php?promotion_type=8"},
      {net::shop::ItemShopBuyText("itemShopStamina"), "itemshop.buy.item.php?buy_item=itemShopStamina"},
      {InfinityClearText({.floors = 1, .points = 0, .skillCount = 1, .heroLog = "1,429,664,531,671,531"}),
       "infinitymode.clear.php?infinity_floors=1&infinity_time=0&infinity_point=0&skill_count=1"
       "&hero_log=1,429,664,531,671,531"},
      // A value cannot add a parameter of its own.
      {RetryText(1, "x&stage_id=2"), "stage.retry.php?stage_id=1&buy_item=x%26stage_id%3D2"},
  };
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

TEST(StageResultCommands, TheClearReaderReadsTheAnswerAndNamesABadKey) {
  // A bad element costs only itself: "x" is dropped from the bosses and 7 from the drops, and
  // their neighbours stay in order. "bbonus" comes as text and is read as 1.
  const auto good = ReadClear(
      R"({"result":1,"sbonus":2,"bbonus":"1","bossList":[12009,"x",12014],"reward_factor":["H429",7],"ranking_point":40})");
  ASSERT_TRUE(good) << good.error();
  EXPECT_EQ(good->nSBonus, 2);
  EXPECT_EQ(good->nBBonus, 1);
  EXPECT_EQ(good->bosses, (std::vector<int>{12009, 12014}));
  EXPECT_EQ(good->drops, std::vector<std::string>{"H429"});
  EXPECT_EQ(good->rankingPoint, 40);
  // The bonuses, bosses, tokens and ranking are each optional: a bare clear opens the popup.
  const auto bare = ReadClear(R"({"result":1})");
  ASSERT_TRUE(bare) << bare.error();
  EXPECT_EQ(bare->nSBonus, 0);
  EXPECT_TRUE(bare->drops.empty());
  // Without its key the ranking point tests false, so a caller can ask whether there is one to
  // show.
  EXPECT_FALSE(bare->rankingPoint);
  // Optional means that a key may be absent, not that it may hold anything: a bonus of "two" or a
  // list sent as a single value fails the whole read. ReadQuickPass below is laxer with the same
  // keys.
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"[1]", "the answer is no JSON object"},
      {R"({"sbonus":"two"})", "key \"sbonus\" is not a whole number"},
      {R"({"bossList":12009})", "key \"bossList\" is not a list"},
      {R"({"reward_factor":"H429"})", "key \"reward_factor\" is not a list"},
      {R"({"ranking_point":[]})", "key \"ranking_point\" is not a whole number"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadClear(c.answer);
    // error() has a meaning only for a failed read, so the test ends here if a broken answer is
    // accepted.
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

TEST(StageResultCommands, TheTowerClearReaderNeedsItsPointsAndCoins) {
  // The two points sit inside "infinitymode_data", while "reward_coin" and "ranking_point" stand
  // beside it at the top level. "DAILY_POINT" is sent as text and read as 120.
  const auto good = ReadInfinityClear(
      R"({"reward_factor":["C0_100"],"infinitymode_data":{"DAILY_POINT":"120","INFINITY_POINT":80},"reward_coin":300,"ranking_point":120})");
  ASSERT_TRUE(good) << good.error();
  EXPECT_EQ(good->drops, std::vector<std::string>{"C0_100"});
  EXPECT_EQ(good->nDailyPoint, 120);
  EXPECT_EQ(good->nInfinityPoint, 80);
  EXPECT_EQ(good->nRewardCoin, 300);
  EXPECT_EQ(good->rankingPoint, 120);
  // A point missing inside "infinitymode_data" is reported with that name in front; "reward_coin"
  // is a top-level key and has no prefix. A list in place of the object counts as the wrong kind,
  // not as missing. The broken answers have no "reward_factor", and the messages name other keys,
  // so the drops are not what makes these reads fail.
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {"", "the answer is no JSON object"},
      {R"({"reward_coin":1})", "missing key \"infinitymode_data\""},
      {R"({"infinitymode_data":[],"reward_coin":1})", "key \"infinitymode_data\" is not an object"},
      {R"({"infinitymode_data":{"DAILY_POINT":1},"reward_coin":1})",
       "infinitymode_data: missing key \"INFINITY_POINT\""},
      {R"({"infinitymode_data":{"DAILY_POINT":1,"INFINITY_POINT":1}})", "missing key \"reward_coin\""},
      {R"({"infinitymode_data":{"DAILY_POINT":1,"INFINITY_POINT":1},"reward_coin":{}})",
       "key \"reward_coin\" is not a whole number"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadInfinityClear(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

// Unlike ReadClear, this reader fails on an answer that is no object and otherwise fills in what
// it can.
TEST(StageResultCommands, TheQuickPassReaderShowsWhatCame) {
  // The experience and coins come from "stage_info" and the rest from the top level. In the drops
  // the bare 1 is left out and "H429" stays.
  const auto full = ReadQuickPass(
      R"({"stage_info":{"stage_exp":"30","stage_coin":120},"reward_factor":["H429",1],"sbonus":2,"bbonus":1,)"
      R"("ranking_point":40,"reward_coin":300,"floor":5})");
  ASSERT_TRUE(full) << full.error();
  EXPECT_EQ(full->nStageExp, 30);
  EXPECT_EQ(full->nStageCoin, 120);
  EXPECT_EQ(full->drops, std::vector<std::string>{"H429"});
  EXPECT_EQ(full->nRewardCoin, 300);
  EXPECT_EQ(full->nFloor, 5);
  // The popup shows a partial answer with its defaults.
  const auto partial = ReadQuickPass(R"({"stage_info":[],"sbonus":"many","reward_factor":"H429"})");
  // Three keys are of the wrong kind here: a list for "stage_info", a word for "sbonus" and a text
  // for "reward_factor". Each falls back to 0 or an empty list. The same "reward_factor" makes
  // ReadClear fail.
  ASSERT_TRUE(partial) << partial.error();
  EXPECT_EQ(partial->nStageExp, 0);
  EXPECT_EQ(partial->nSBonus, 0);
  EXPECT_TRUE(partial->drops.empty());
  const auto none = ReadQuickPass("[]");
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error(), "the answer is no JSON object");
}

COMMAND_MEET_ROWS(StageResults) {
  using command_meet::Reads;
  // The tower clear lists a tower start in .before, so that there is a run to finish. That
  // StartText is written with its namespace because net::stage, which is in use here, has a
  // StartText of its own. Rows without .read check the command but do not parse its answer with a
  // reader.
  return {
      {.name = "stage clear",
       .text = ClearText({.stageId = 1011, .star = 3, .soldierKills = 1, .heroLog = "1,429"}),
       .read = Reads(ReadClear)},
      {.name = "stage fail", .text = FailText({.stageId = 1011, .skillCount = 1, .heroLog = "1,429"})},
      {.name = "stage retry", .text = RetryText(1011, "stage_retry_1")},
      {.name = "promotion reward", .text = PromotionRewardText(kRetryVideoPromotion)},
      {.name = "item-shop buy", .text = net::shop::ItemShopBuyText("itemShopStamina")},
      {.name = "tower clear",
       .text = InfinityClearText({.floors = 1, .points = 10, .skillCount = 1, .heroLog = "1,429"}),
       .read = Reads(ReadInfinityClear),
       .before = {net::infinity::StartText(5, 1, "")}},
  };
}

}  // namespace stage_result_commands_test
