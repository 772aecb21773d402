// The stage events a player sees on a stage, paid as shown: the start names the experience and
// coins the clear then pays, the clear and the quick pass pay them with the drops the reward
// tokens show, and the stamina taken is the cost the stage lists mark. One case a kind of event;
// the piece-rate event on a copy of the sample whose stage leads its drops with a hero piece, as
// a stage must for its list to show the rate's badge.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Server.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/RunningEvent.h"
#include "sandbox/SampleDataCopy.h"

using nlohmann::json;
using sandbox_test::LoopbackClient;

namespace {

json Event(const char* kind, const char* word, const char* chapter) {
  return sandbox_test::RunningEvent(kind, word, chapter);
}

std::int64_t CoinsOf(const json& codes) {
  std::int64_t coins = 0;
  for (const json& code : codes)
    if (const std::string text = code.get<std::string>(); text.size() > 1 && text[0] == 'C')
      coins += std::stoll(text.substr(1));
  return coins;
}

struct StageCase {
  const char* name;
  json events;
  int stage;
  int stamina;
  std::int64_t exp, coins;
  std::vector<std::string> drops;
};

// The hero pieces J17 a list of drop codes gives.
std::int64_t PiecesOf(const json& codes) {
  std::int64_t pieces = 0;
  for (const json& code : codes)
    if (const std::string text = code.get<std::string>(); text.rfind("J17_", 0) == 0)
      pieces += std::stoll(text.substr(4));
  return pieces;
}

// The pieces J17 an answer's "user_data" holds, 0 without the entry.
std::int64_t HeldPieces(const json& answer) {
  for (const json& e : answer["user_data"].value("itemList", json::array()))
    if (e.value("ITEM_ID", "") == "J17") return e.value("ITEM_CNT", 0);
  return 0;
}

// Starts, clears and quick-passes each case's stage on sample account 1001 under its events.
void PlayCases(sandbox::Server& server, const std::vector<StageCase>& cases);

TEST(StageBonusCommands, EachStageEventIsPaidAsTheStageShowsIt) {
  // Stage 1021 (chapter 102): 6 stamina, three waves (300 coins), 36 experience, drops C200,
  // P101_1, J17_1. Stage 50011 (daily chapter 5001): 9 stamina, 300 coins, 30 experience,
  // drops C1000, P13_1.
  const std::vector<std::string> plain1021{"C200", "P101_1", "J17_1"}, more1021{"C300", "P101_2", "J17_2"};
  const std::vector<std::string> plain50011{"C1000", "P13_1"}, more50011{"C1500", "P13_2"};
  const std::vector<StageCase> cases = {
      {"no event", json::array(), 1021, 6, 36, 300, plain1021},
      {"experience of its chapter", {Event("NORMAL_STAGE", "EXP", "102")}, 1021, 6, 72, 300, plain1021},
      {"experience of another chapter", {Event("NORMAL_STAGE", "EXP", "103")}, 1021, 6, 36, 300, plain1021},
      {"experience of every stage", {Event("NSTAGE_EVENT", "EXP", "")}, 1021, 6, 72, 300, plain1021},
      {"coins of its chapter", {Event("NORMAL_STAGE", "COIN", "102")}, 1021, 6, 36, 600, plain1021},
      {"drops of every stage", {Event("NSTAGE_EVENT", "DROP", "")}, 1021, 6, 36, 300, more1021},
      {"stamina of its chapter", {Event("NORMAL_STAGE", "STAMINA", "102")}, 1021, 3, 36, 300, plain1021},
      {"stamina of every stage", {Event("NSTAGE_EVENT", "STAMINA", "")}, 1021, 3, 36, 300, plain1021},
      // The stage shows one kind: the first running event for every stage in the order
      // experience, stamina, coins, drops, before any chapter's.
      {"every stage's experience before its chapter's coins",
       {Event("NORMAL_STAGE", "COIN", "102"), Event("NSTAGE_EVENT", "EXP", "")},
       1021,
       6,
       72,
       300,
       plain1021},
      {"its chapter's experience before its coins",
       {Event("NORMAL_STAGE", "COIN", "102"), Event("NORMAL_STAGE", "EXP", "102")},
       1021,
       6,
       72,
       300,
       plain1021},
      // Stamina and drops for every stage: the stage shows the stamina mark, no drop bonus, and
      // its cost stays whole, as the cost the client shows beside any experience, coin or drop
      // event for every stage.
      {"drops and stamina of every stage",
       {Event("NSTAGE_EVENT", "STAMINA", ""), Event("NSTAGE_EVENT", "DROP", "")},
       1021,
       6,
       36,
       300,
       plain1021},
      {"stamina and drops of its chapter",
       {Event("NORMAL_STAGE", "DROP", "102"), Event("NORMAL_STAGE", "STAMINA", "102")},
       1021,
       3,
       36,
       300,
       plain1021},
      {"drops of its chapter", {Event("NORMAL_STAGE", "DROP", "102")}, 1021, 6, 36, 300, more1021},
      {"a daily chapter's guerrilla drops", {Event("GUERRILLA_EVENT", "DROP", "5001")}, 50011, 9, 30, 300, more50011},
      {"a daily chapter's guerrilla stamina",
       {Event("GUERRILLA_EVENT", "STAMINA", "5001")},
       50011,
       5,
       30,
       300,
       plain50011},
      {"a story event on a daily chapter", {Event("NSTAGE_EVENT", "EXP", "")}, 50011, 9, 30, 300, plain50011},
      // Its stage list shows no piece-rate badge where the coins lead the drops.
      {"a piece rate of its region, the coins first",
       {Event("NSTAGE_DROP_EVENT", "2", "1")},
       1021,
       6,
       36,
       300,
       plain1021},
  };
  sandbox::Server server(sandbox::ServerOptions{});
  ASSERT_GT(server.Start(0), 0) << server.error();
  PlayCases(server, cases);
}

// The piece-rate event of a stage's region multiplies its hero-piece drop when the piece leads
// its drops, as its stage list's badge ("img_dropratex2") shows; a drop event adds its half after.
TEST(StageBonusCommands, APieceRateIsPaidWhereTheStageShowsItsBadge) {
  const std::filesystem::path data = sandbox_test::SampleDataWith("stage-piece-rate", 1001, json::object());
  // Stage 1021's drops with its hero piece first.
  ASSERT_EQ(sandbox_test::ReplaceInTable(data, "stageData.tsv",
                                         {{"stage_1021\tC200\tP101_1\tJ17_1", "stage_1021\tJ17_1\tC200\tP101_1"}}),
            "");
  const std::vector<std::string> plain{"J17_1", "C200", "P101_1"}, doubled{"J17_2", "C200", "P101_1"};
  const std::vector<StageCase> cases = {
      {"no event", json::array(), 1021, 6, 36, 300, plain},
      {"a piece rate of its region", {Event("NSTAGE_DROP_EVENT", "2", "1")}, 1021, 6, 36, 300, doubled},
      {"a piece rate of another region", {Event("NSTAGE_DROP_EVENT", "2", "2")}, 1021, 6, 36, 300, plain},
      {"the last of two rates of its region",
       {Event("NSTAGE_DROP_EVENT", "3", "1"), Event("NSTAGE_DROP_EVENT", "2", "1")},
       1021,
       6,
       36,
       300,
       doubled},
      {"a rate that is no number", {Event("NSTAGE_DROP_EVENT", "x2", "1")}, 1021, 6, 36, 300, plain},
      {"a piece rate and drops of every stage",
       {Event("NSTAGE_DROP_EVENT", "2", "1"), Event("NSTAGE_EVENT", "DROP", "")},
       1021,
       6,
       36,
       300,
       {"J17_3", "C300", "P101_2"}},
  };
  sandbox::ServerOptions options;
  options.dataDir = data;
  sandbox::Server server(options);
  ASSERT_GT(server.Start(0), 0) << server.error();
  PlayCases(server, cases);
}

// The sample's stage 1032 leads its drops with its hero piece, as a live server's piece stages do:
// its region's piece-rate event doubles the piece its list's badge shows.
TEST(StageBonusCommands, TheSamplesPieceLedStageIsPaidItsRegionsPieceRate) {
  sandbox::Server server(sandbox::ServerOptions{});
  ASSERT_GT(server.Start(0), 0) << server.error();
  PlayCases(server, {{"no event", json::array(), 1032, 7, 42, 300, {"J416_1", "C600", "P101_1"}},
                     {"a piece rate of its region",
                      {Event("NSTAGE_DROP_EVENT", "2", "1")},
                      1032,
                      7,
                      42,
                      300,
                      {"J416_2", "C600", "P101_1"}}});
}

void PlayCases(sandbox::Server& server, const std::vector<StageCase>& cases) {
  LoopbackClient client(server.BaseAddress());
  const std::string account = LoopbackClient::Account(1001, "sandbox-token-1001");
  for (const auto& k : cases) {
    const std::string id = std::to_string(k.stage);
    ASSERT_TRUE(server.PatchAccountData(1001, json{{"EXP", 0},
                                                   {"COINS", 1000},
                                                   {"CURRENT_STAMINA", 60},
                                                   {"STAMINA_SETTIME", 4102444800},
                                                   {"eventList", k.events},
                                                   {"itemList", json::array({{{"ITEM_ID", "P24"}, {"ITEM_CNT", 5}}})},
                                                   {"clearList",
                                                    json::array({{{"STAGE_ID", k.stage}, {"STAR", 3}, {"CNT", 1}}})}}
                                                  .dump()));
    const json start = client.World("stage.start.php", "stage_id=" + id + "&stage_stamina=0&leader_coin=0" + account);
    ASSERT_EQ(start["result"], 1) << k.name << " " << start.dump();
    EXPECT_EQ(start["stage_info"]["stage_exp"], k.exp) << k.name;
    EXPECT_EQ(start["stage_info"]["stage_coin"], k.coins) << k.name;
    EXPECT_EQ(start["user_data"]["CURRENT_STAMINA"], 60 - k.stamina) << k.name;

    const json clear = client.World("stage.clear.php", "stage_id=" + id +
                                                           "&star=3&kill_soldier_count=0&kill_hero_count=0&leader_"
                                                           "skill=0&helper_user_id=&helper_type=&hero_log=&blitz_"
                                                           "count=0&inven_id=" +
                                                           account);
    ASSERT_EQ(clear["result"], 1) << k.name << " " << clear.dump();
    json shown = json::array();
    for (const json& code : clear["reward_factor"])
      if (code != "BOMB") shown.push_back(code);
    EXPECT_EQ(shown, json(k.drops)) << k.name;
    EXPECT_EQ(clear["user_data"]["EXP"], k.exp) << k.name;
    EXPECT_EQ(clear["user_data"]["COINS"], 1000 + k.coins + CoinsOf(shown)) << k.name;
    EXPECT_EQ(HeldPieces(clear), PiecesOf(shown)) << k.name;

    // The quick pass takes the cost the stage shows and refuses any other.
    const std::int64_t staminaBefore = client.World("profile.pocket.php", account)["user_data"]["CURRENT_STAMINA"];
    const std::string pass = "stage.auto.php";
    const std::string other = std::to_string(k.stamina == 6 || k.stamina == 9 ? k.stamina / 2 + 1 : k.stamina * 2);
    EXPECT_EQ(client.World(pass, "stage_id=" + id + "&ticket=1&stage_stamina=" + other + account)["reason"],
              "STAGE_BAD_STAMINA")
        << k.name;
    const json a = client.World(pass,
                                "stage_id=" + id + "&ticket=1&stage_stamina=" + std::to_string(k.stamina) + account);
    ASSERT_EQ(a["result"], 1) << k.name << " " << a.dump();
    EXPECT_EQ(a["stage_info"]["stage_exp"], k.exp) << k.name;
    EXPECT_EQ(a["stage_info"]["stage_coin"], k.coins) << k.name;
    EXPECT_EQ(a["reward_factor"], json(k.drops)) << k.name;
    EXPECT_EQ(a["user_data"]["EXP"], 2 * k.exp) << k.name;
    EXPECT_EQ(a["user_data"]["CURRENT_STAMINA"], staminaBefore - k.stamina) << k.name;
    EXPECT_EQ(HeldPieces(a), 2 * PiecesOf(shown)) << k.name;
    const json pocket = client.World("profile.pocket.php", account)["user_data"];
    EXPECT_EQ(pocket["COINS"], 1000 + 2 * (k.coins + CoinsOf(shown))) << k.name;
  }
}

}  // namespace
