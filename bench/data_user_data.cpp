// Applying a full token-login "user_data" answer for a large account (300 heroes, 500
// items, 200 cleared stages, teams, quests, events and training rooms), beside parsing the
// same JSON text alone, so the reader's own share of an answer's cost shows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "support/GlobalState.h"

namespace {

using nlohmann::json;

// Adds the table rows that the login answer refers to: heroes 1000 to 1299, stages of chapters 201
// to 230 and quests M0 to M59. TokenLoginAnswer builds its ids by the same formulas, so a range
// changed here has to change there too.
void FillTables(CGameData& d) {
  for (int i = 0; i < 300; ++i) {
    auto h = std::make_shared<HeroBaseInfo>();
    h->nHeroId = 1000 + i;
    h->nRarity = 1 + i % 6;
    h->strName = "Hero " + std::to_string(i);
    h->nVersion = i % 20;
    h->isCollection = true;
    d.dicHeroDesc.Add(h->nHeroId, h);
    auto skin = std::make_shared<HeroSkinInfo>();
    // The suffix is the same number as the IMAGE value 2 that the answer sends for some of the
    // heroes.
    d.dicHeroSkinData.Add(std::to_string(h->nHeroId) + "_2", skin);
  }
  for (int chapter = 201; chapter <= 230; ++chapter) {
    for (int s = 1; s <= 9; ++s) {
      auto st = std::make_shared<StageInfo>();
      // Chapter 201 gives 2011 to 2019 and chapter 230 ends at 2309; with nine stages a chapter
      // the last digit never carries into the chapter part.
      st->nId = chapter * 10 + s;
      st->nChapterId = chapter;
      d.dicStageData.Add(st->nId, st);
    }
  }
  for (int i = 0; i < 60; ++i) {
    auto q = std::make_shared<QuestInfo>();
    q->strId = "M" + std::to_string(i);
    q->nQuestType = QuestType::STAGE_CLEAR;
    q->nMissionGoal = 10;
    d.dicMainQuestData.Add(q->strId, q);
  }
}

// Builds the answer as a JSON tree and returns its text, so that the parse can be measured apart
// from the apply. The content is fixed, which makes the runs comparable. Row ids agree with
// FillTables, and teams and training rooms name heroes by the INVEN_ID values of invenList.
std::string TokenLoginAnswer() {
  json ud = json::object();
  ud["USER_ID"] = "4242";
  ud["NOW"] = 1717200000;
  ud["NAME"] = "Mira";
  ud["COLOR"] = 3;
  // These numbers are sent as strings while the stamina values below are plain numbers, so the
  // reader meets both forms.
  for (const char* k : {"EXP", "LEVEL", "COINS", "GEMS", "COST", "MANA", "MAX_STAMINA", "FRIEND_COUNT", "MAX_INVEN"})
    ud[k] = "120";
  ud["REFRESH_STAMINA"] = 1;
  ud["CURRENT_STAMINA"] = 55;
  ud["STAMINA_SETTIME"] = 1717200030;
  ud["backupData"] = "1125899906842623_12_3";
  json quests = json::array();
  // The values run from 0 to 11 against a goal of 10 in the table, so ten of the sixty quests
  // reach or pass it. As quests is already an array, the two pairs are appended as one object.
  for (int i = 0; i < 60; ++i) quests.push_back({{"QUEST_ID", "M" + std::to_string(i)}, {"QUEST_DATA", i % 12}});
  ud["questList"] = quests;
  json items = json::array();
  // Ids run from 500 to 999, and the first item has a count of zero.
  for (int i = 0; i < 500; ++i)
    items.push_back({{"ITEM_ID", std::to_string(500 + i)}, {"ITEM_CNT", std::to_string(i)}});
  ud["itemList"] = items;
  json options = json::array();
  for (int i = 0; i < 100; ++i) options.push_back({{"OPTION_ID", 10100 + i}, {"OPTION_CNT", i % 5}});
  ud["optionList"] = options;
  json heroes = json::array();
  for (int i = 0; i < 300; ++i) {
    heroes.push_back({{"INVEN_ID", i + 1},
                      {"ITEM_ID", 1000 + i},
                      {"EXP", "3000"},
                      {"FUSION_COUNT", i % 6},
                      {"SKIN", 0},
                      {"ACTIVE_SKILL", 5},
                      {"LEADER_SKILL", 3},
                      {"OP_1", 10100},
                      {"OP_2", 0},
                      {"OP_3", 0},
                      {"OP_4", 0},
                      {"ITEM_LOCK", i % 2},
                      {"IMAGE", 1 + i % 2},
                      {"HERO_ETC_1", i % 4},
                      {"HERO_ETC_2", "3@99@5@1@2.5"},
                      {"HERO_ETC_3", 0}});
  }
  ud["invenList"] = heroes;
  json images = json::array();
  // Every third hero gets a row: 100 rows, from id 1000 to 1297.
  for (int i = 0; i < 300; i += 3) images.push_back({{"HERO", 1000 + i}, {"IMAGE", 2}});
  ud["imageList"] = images;
  json mileage = json::array();
  for (int i = 0; i < 300; i += 5)
    mileage.push_back({{"hero_no", 1000 + i}, {"blessing_powder", i}, {"product_id", 1}});
  ud["mileage_hero"] = mileage;
  json teams = json::array();
  for (int t = 1; t <= 18; ++t) {
    // The single key and value pair makes this an object, which the string keys added below need.
    json team = {{"TEAM_ID", t}};
    // Team 1 takes inventory ids 9 to 14, team 2 takes 16 to 21 and team 18 ends at 133. All are
    // owned, and no hero stands in two teams.
    for (int s = 1; s <= 6; ++s) team["INDEX_" + std::to_string(s)] = (t * 7 + s) % 300 + 1;
    teams.push_back(team);
  }
  ud["teamList"] = teams;
  ud["NORMAL_STAGE"] = 2229;
  json clears = json::array();
  for (int chapter = 201; chapter <= 223; ++chapter) {
    // The size test caps the list at 200: chapters 201 to 222 give 198 rows, and chapter 223 adds
    // only 2231 and 2232.
    for (int s = 1; s <= 9 && clears.size() < 200; ++s) {
      clears.push_back({{"STAGE_ID", chapter * 10 + s}, {"STAR", 3}, {"CNT", s == 1 ? 2 : 3}});
    }
  }
  ud["clearList"] = clears;
  json collection = json::array();
  for (int i = 0; i < 300; ++i) collection.push_back({{"ITEM_ID", 1000 + i}, {"NEW", 1}, {"FUSION", i % 3}});
  ud["collectionHeroList"] = collection;
  ud["HERO_VERSION"] = 15;
  json events = json::array();
  for (int i = 0; i < 40; ++i) {
    events.push_back({{"NO", i},
                      {"OPTION_KEY", "EXP_DOUBLE"},
                      {"STIME", 2024060100},
                      {"ETIME", 2024063000},
                      {"OPTION_STIME", 0},
                      {"OPTION_ETIME", 0},
                      {"OPTION_DAY", 7},
                      {"OPTION_VALUE1", "2"},
                      {"OPTION_VALUE2", ""}});
  }
  ud["eventList"] = events;
  ud["systemVersion"] = {{"EVENT", 3}, {"RESET", 40}};
  ud["pushInfo"] = {{"EVENT_PUSH", 1}, {"GUILD_PUSH", 1}, {"PVP_PUSH", 1}, {"FRIEND_PUSH", 2}};
  // The explicit array call keeps this a list with one object in it, whatever the nested braces
  // would otherwise become.
  ud["epurchasedList"] = json::array(
      {{{"PURCHASE_KEY", "MASTER"}, {"EVENT_NO", 1}, {"ETC", 1}, {"ETIME", 1717300000}}});
  ud["GUILD_ID"] = 77;
  ud["LOGIN_TOKEN"] = "t";
  ud["PROCESS_TOKEN"] = "p";
  json rooms = json::array();
  for (int r = 1; r <= 6; ++r) {
    // The start lies 1000 below NOW and the end 3000 above it, so each room is in mid-training.
    // Heroes 1 to 6 are owned and belong to none of the teams.
    rooms.push_back({{"ROOM_NO", r},
                     {"ROOM_LV", 1},
                     {"TRAINING_STATUS", 1},
                     {"BOOSTER_END", 0},
                     {"TRAINING_STIME", 1717199000},
                     {"TRAINING_ETIME", 1717203000},
                     {"INVEN_ID", r},
                     {"TRAINING_TYPE", "EXP"}});
  }
  ud["trainingList"] = rooms;
  ud["MONTHLY_TIME"] = 1717300000;
  ud["LOGIN_STATUS"] = 1;
  ud["WORLD_ID"] = 3;
  ud["vipData"] = {{"VIP", 2}, {"POINT", 150}, {"BS_EXP", "0.1"}};
  ud["RETRICTION_TYPE"] = 0;
  ud["eventDaily"] = {{"DAILY_TYPE", 1}, {"CURRENT_COUNT", 1}, {"MAX_COUNT", 5}, {"REWARD_DATE", 600}};
  return json{{"result", 1}, {"user_data", ud}}.dump();
}

// Gives the parse cost to set beside BM_ApplyTokenLoginAnswer, which reads the same text. Freeing
// the parsed tree is counted here too.
void BM_ParseTokenLoginAnswer(benchmark::State& state) {
  const std::string text = TokenLoginAnswer();
  for (auto _ : state) benchmark::DoNotOptimize(json::parse(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseTokenLoginAnswer)->Unit(benchmark::kMicrosecond);

// Parse and apply, onto a fresh account each time, as the token login does after InitData.
void BM_ApplyTokenLoginAnswer(benchmark::State& state) {
  testsupport::ResetGlobalState();  // no services: the answer's calls go nowhere
  engine::Engine engine;
  FillTables(CGameManager::Instance().GameData());
  const std::string text = TokenLoginAnswer();
  CUserData& user = CUserData::Instance();
  std::size_t heroes = 0;
  for (auto _ : state) {
    // InitData is kept off the clock; only the parse and the load are timed.
    state.PauseTiming();
    user.InitData();
    state.ResumeTiming();
    // Lives inside the loop, so freeing the tree is also timed. Indexing a const tree requires the
    // key to exist, and TokenLoginAnswer always writes user_data.
    const json root = json::parse(text);
    if (!user.LoadUserData(root, root["user_data"])) state.SkipWithError("answer did not apply");
    heroes = user.userInfoData.heroList.size();
  }
  // A load that reports success could still have dropped rows and would then look fast, so the
  // hero count is compared with the 300 rows sent.
  if (heroes != 300) state.SkipWithError("the account lacks heroes");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ApplyTokenLoginAnswer)->Unit(benchmark::kMicrosecond);

// The reader alone on an answer already parsed.
void BM_ApplyParsedTokenLoginAnswer(benchmark::State& state) {
  testsupport::ResetGlobalState();  // no services: the answer's calls go nowhere
  engine::Engine engine;
  FillTables(CGameManager::Instance().GameData());
  // Parsed once before the loop; being const, the same tree serves each iteration.
  const json root = json::parse(TokenLoginAnswer());
  CUserData& user = CUserData::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    user.InitData();
    state.ResumeTiming();
    // Against BM_ApplyTokenLoginAnswer, the time missing here is that of parsing the text and
    // freeing its tree.
    if (!user.LoadUserData(root, root["user_data"])) state.SkipWithError("answer did not apply");
  }
}
BENCHMARK(BM_ApplyParsedTokenLoginAnswer)->Unit(benchmark::kMicrosecond);

// A small answer (two keys) on the loaded account: the cost of staging a copy of it.
void BM_ApplySmallAnswerToLargeAccount(benchmark::State& state) {
  testsupport::ResetGlobalState();  // no services: the answer's calls go nowhere
  engine::Engine engine;
  FillTables(CGameManager::Instance().GameData());
  CUserData& user = CUserData::Instance();
  user.InitData();
  const json login = json::parse(TokenLoginAnswer());
  // Loads the large account once, untimed.
  user.LoadUserData(login, login["user_data"]);
  const json root = json::parse(R"({"result":1,"user_data":{"COINS":5,"GEMS":6}})");
  // There is no InitData between iterations, because an emptied account would no longer show what
  // a small answer costs on a large one.
  for (auto _ : state) benchmark::DoNotOptimize(user.LoadUserData(root, root["user_data"]));
}
BENCHMARK(BM_ApplySmallAnswerToLargeAccount)->Unit(benchmark::kMicrosecond);

}  // namespace
