/*
 * Runs the whole table load against bodies held in memory and checks the store afterwards.
 * Recorder hands out the sample bodies and notes which tables were asked for, in order; a test
 * removes or spoils some of them, loads, and looks at where the load stopped and what was kept. A
 * fault in the hero, skin or sky arena table ends the load with false, while the later tables
 * tried here may fail and the load still returns true. The last test loads single tables by name.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/tables/TableLoad.h"
#include "data/tables/TableTestUtil.h"

using namespace tables;
using tabletest::BodyOf;
using tabletest::LogCatcher;
using tabletest::RowOf;

namespace {

std::string HeroRow(int id, int baseHero, const char* subKind) {
  // 51 cells filled with "1", of which only those that matter to the tests are changed.
  std::vector<std::string> c(51, "1");
  c[0] = std::to_string(id);
  c[1] = std::to_string(baseHero);
  c[8] = "A";
  c[9] = "F";
  c[43] = "Y";
  c[44] = subKind;
  // The check number is computed over the 51 cells above and goes last. A cell changed after this
  // point would no longer match it, and the hero table would fail.
  c.push_back(std::to_string(HeroRowCheck(tabletest::ViewsOf(c))));
  return RowOf(c);
}

// A small, complete set of table bodies.
std::map<std::string, std::string> SampleTables() {
  // The sample tables refer to each other: enemy 9001 names hero 101, and the detail, quest and
  // condition rows name stage 10011, made from chapter 1001 and stage 1. An id changed in one
  // table has to be changed in the others.
  std::vector<std::string> skill{"301", "ATTACK_1"};
  for (int i = 0; i < 51; ++i) skill.push_back("1");
  std::vector<std::string> leader{"401", "1", "1", "0"};
  for (int i = 0; i < 21; ++i) leader.push_back("0.5");
  return {
      {"heroNewASkillData", RowOf(skill)},
      {"heroNewLSkillData", RowOf(leader)},
      {"heroData", BodyOf({HeroRow(101, 101, "D"), HeroRow(102, 101, "")})},
      {"enemyData", "9001\t101\t45\t4\t0\tB\tF\t0\t0\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t"},
      {"stageData", "1001\t1\t5\tF\tV\t2\t1\t1\t1\t1\t0\t0\ti\tC_10"},
      {"stageNewDetailData", "10011\t1\tA\n10011\t2\tB"},
      {"stagePatternData", "1001\tA\tu1"},
      {"stageQuestData", "10011\t1\t0\t5\tG_1\t"},
      {"stageCndData", "10011\t\t\t\tH_1"},
      {"infinityNewData", "9001\t1\tG\t10\t1\t1\t1\t0"},
      {"mainQuestData", "M1\tSTAGE_CLEAR\t10011\t0\t1\tG_10"},
      {"ZLInfoData", "MAX_LEVEL\t80"},
      {"optionData", "10120\t5\t20\t1\t1\t\t\t\t\t2"},
      {"bossSkillData", "9001\tBS1"},
      {"itemPriceData", "GEM\tW_1\t1\t0\tgem"},
      {"subQuestData", "S1\tGACHA\t0\t0\t1\tG_1"},
      {"heroSkinData", "101\t1\t100\t0\t"},
      {"heroPotentialData", "101\t1\tJ101_1\t\t\t1\t1\t1"},
      {"skyArenaBuffData", "1\t0\t2\t30"},
      {"userRankUpData", "0\n10"},
      {"heroRankUpData", "0\n20"},
      {"fusionTrainingData", RowOf(std::vector<std::string>{"3", "1", "F", "A", "1", "1", "0", "0", "0", "0", "0",
                                                            "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})},
      {"storyNewData", "1\t1\t1\t1\t1\t1"},
      {"tutorialData", "1\tLC\t0\t0\t"},
      {"bad_nickname", "admin"},
      {"ItemInfoData", "51\t1\tSHOP"},
      {"mazePatternData", "1\t3\t4"},
      {"gachaHeroData", "1\t101"},
      {"lostInfoData", "6001\t101"},
      {"towerUpgradeData", "1\t2\t3"},
      {"towerUpgradePriceData",
       BodyOf({RowOf(std::vector<std::string>(17, "1")), RowOf(std::vector<std::string>(17, "P")),
               RowOf(std::vector<std::string>(17, "7"))})},
      {"raidLevelData", "1\t1\t1"},
      {"mStoryData", "1\t1\t1\t1\t1"},
      // A set and a group that share the id 101.
      {"collectionData", "101\t101\t102\t0\t0\t0\t0\t0\t0\t0\t0\tP7_3"},
      {"collectionSetData",
       RowOf(std::vector<std::string>{"101", "0", "100", "0", "0",   "0", "0", "0", "0", "0", "0", "2", "0",
                                      "0",   "0", "0",   "0", "101", "0", "0", "0", "0", "0", "0", "0", "0"})},
  };
}

struct Recorder {
  // Each Recorder has its own copy, so a test can alter a body without touching the next test.
  std::map<std::string, std::string> tables = SampleTables();
  std::set<std::string> missing;  // tables whose asset "fails" (missing or checksum)
  // Names in the order asked. The list is not cleared between loads, so counts hold only after the
  // first one.
  std::vector<std::string> asked;
  // The checksum flag that came with the latest request for each table.
  std::map<std::string, bool> tested;

  // The body function captures this recorder by pointer, so the recorder must outlive the source
  // and stay where it is.
  TableSource Source() {
    TableSource s;
    s.body = [this](std::string_view name, bool testChecksum) -> std::optional<std::string> {
      // Noted before the test for missing tables, so a table that fails to arrive is still the
      // last name in asked.
      asked.emplace_back(name);
      tested[std::string(name)] = testChecksum;
      // Wins over tables: a name listed as missing is refused even though its sample body exists.
      if (missing.count(std::string(name))) return std::nullopt;
      auto it = tables.find(std::string(name));
      if (it == tables.end()) return std::nullopt;
      return it->second;
    };
    // The plain word list comes by this separate route, under its name with the locale code filled
    // in, and never shows up in asked.
    s.plainText = [](std::string_view name) -> std::optional<std::string> {
      if (name == "BAD_WORD_EN_US") return std::string("fool\n");
      return std::nullopt;
    };
    s.localeCode = "EN_US";
    // The prefix lets a test see both that a text was localized and which key was used.
    s.localize = [](std::string_view key) { return "L:" + std::string(key); };
    return s;
  }
};

}  // namespace

TEST(TableLoad, LoadsEveryTableInOrderWithTheCompletions) {
  Recorder r;
  CGameData data;
  ASSERT_TRUE(LoadTables(data, r.Source()));
  // The order has 36 entries, index 0 to 35; the word list at index 24 is not requested through
  // body, which leaves 35.
  ASSERT_EQ(r.asked.size(), 35u);  // every table but the plain word list
  const auto& order = TableLoadOrder();
  EXPECT_EQ(order[0].name, "heroNewASkillData");
  EXPECT_EQ(order[24].name, "BAD_WORD_{0}");
  EXPECT_EQ(order[33].name, "mStoryData");
  EXPECT_EQ(order[35].name, "collectionSetData");
  EXPECT_EQ(r.asked.front(), "heroNewASkillData");
  EXPECT_EQ(r.asked.back(), "collectionSetData");
  // Of the four tables looked at, the skin and sky arena tables are requested with the checksum
  // test on, the potential and user rank tables with it off.
  EXPECT_TRUE(r.tested["heroSkinData"]);
  EXPECT_TRUE(r.tested["skyArenaBuffData"]);
  EXPECT_FALSE(r.tested["heroPotentialData"]);
  EXPECT_FALSE(r.tested["userRankUpData"]);

  // The sample skin row names hero 101 only, so hero 102 stays unmarked.
  const HeroBaseInfo& hero = **data.dicHeroDesc.Find(101);
  EXPECT_EQ(hero.strName, "L:HERO_NAME_101");
  EXPECT_TRUE(hero.isSkin);  // the skin table marks heroes
  EXPECT_FALSE((*data.dicHeroDesc.Find(102))->isSkin);
  EXPECT_EQ((*data.dicEnemyDesc.Find(9001))->nUnitSType, UnitSType::DEMONOID);  // enemy reads its hero
  const StageInfo& stage = **data.dicStageData.Find(10011);
  EXPECT_EQ(stage.strPatterns[1], (std::vector<std::string>{"B"}));  // detail completes the stage
  EXPECT_EQ(stage.nStar, -1);                                        // quest completes it
  EXPECT_EQ(stage.strSupportHero, "H_1");                            // condition completes it
  EXPECT_EQ((*data.dicStageData.Find(kInfinityStageId))->enemyHeroList.size(), 1u);
  // The single option row expands into seven entries.
  EXPECT_EQ(data.dicOptionData.size(), 7u);
  // Both word tables share one dictionary: the locale's words sit under key 1, the nicknames under
  // their own bucket.
  EXPECT_EQ(*data.dicBadWordData.Find(1), (std::vector<std::string>{"fool"}));
  EXPECT_EQ(*data.dicBadWordData.Find(kBadNickBucket), (std::vector<std::string>{"admin"}));
  // No table of a full load fills these three.
  EXPECT_TRUE(data.dicRotationQuestData.empty());
  EXPECT_TRUE(data.dicHeroTransBuffData.empty());
  EXPECT_TRUE(data.dicHeroGPA.empty());
  EXPECT_EQ(data.dicTUPriceData.size(), 8u);

  // A second load into a new store gives the same contents, no duplicates.
  CGameData again;
  ASSERT_TRUE(LoadTables(again, r.Source()));
  EXPECT_EQ(again.dicStageData.size(), data.dicStageData.size());
  EXPECT_EQ(again.dicHeroDesc.size(), 2u);
}

TEST(TableLoad, AFailingSkinTableStopsTheLoadAfterSixteenTables) {
  Recorder r;
  r.missing.insert("heroSkinData");
  CGameData data;
  LogCatcher log;
  EXPECT_FALSE(LoadTables(data, r.Source()));
  // Sixteen tables that loaded plus the skin table that failed. The word list comes later in the
  // order, so it does not disturb the count.
  EXPECT_EQ(r.asked.size(), 17u);
  EXPECT_EQ(r.asked.back(), "heroSkinData");
  EXPECT_EQ(data.dicSubQuestData.size(), 1u);  // 16th table loaded
  EXPECT_TRUE(data.dicHeroPotentialData.empty());
  EXPECT_TRUE(log.Has("heroSkinData"));
}

TEST(TableLoad, AFailingSkyArenaTableStopsAfterThePotentialTable) {
  Recorder r;
  r.tables["skyArenaBuffData"] = "1\t2";  // short row
  CGameData data;
  EXPECT_FALSE(LoadTables(data, r.Source()));
  // The potential table lies between the skin and sky arena tables and is kept; the user rank
  // table comes after the failure and is not reached.
  EXPECT_EQ(data.dicHeroPotentialData.size(), 1u);
  EXPECT_TRUE(data.userRankUpdata.empty());
}

TEST(TableLoad, AFailedHeroRowCheckStopsTheLoadWithTheRowKept) {
  Recorder r;
  // The check number is the last cell of the body, so the added digit changes it: 250, say, would
  // become 2501.
  r.tables["heroData"] += "1";  // changes the last row's check number
  CGameData data;
  EXPECT_FALSE(LoadTables(data, r.Source()));
  // Hero 102 is already stored when its check fails, and it is not taken out again. The enemy
  // table comes next and stays empty.
  EXPECT_EQ(data.dicHeroDesc.size(), 2u);
  EXPECT_TRUE(data.dicEnemyDesc.empty());
}

TEST(TableLoad, FailuresOfLaterTablesDoNotStopTheLoad) {
  Recorder r;
  r.missing = {"heroPotentialData", "userRankUpData", "mStoryData", "bad_nickname"};
  // An unknown name in the second cell makes the body faulty, next to the four tables above that
  // are missing altogether.
  r.tables["tutorialData"] = "1\tNOPE\t0\t0\t";
  CGameData data;
  EXPECT_TRUE(LoadTables(data, r.Source()));
  EXPECT_TRUE(data.dicHeroPotentialData.empty());
  EXPECT_TRUE(data.dicTutorialData.empty());
  // The bucket exists even when its table is missing, so Find can be dereferenced here.
  EXPECT_TRUE(data.dicBadWordData.Find(kBadNickBucket)->empty());
  EXPECT_EQ(data.dicItemInfoData.size(), 1u);
}

TEST(TableLoad, TheCollectionSetsAndGroupsKeepTheirOwnTables) {
  Recorder r;
  CGameData data;
  ASSERT_TRUE(LoadTables(data, r.Source()));
  ASSERT_EQ(data.dicCollectionListData.size(), 1u);
  ASSERT_EQ(data.dicCollectionGroupData.size(), 1u);
  const CollectionInfo& set = **data.dicCollectionListData.Find(101);
  // All ten hero cells are kept, zeros included, so an index matches a column.
  EXPECT_EQ(set.nHeroes, (std::vector<int>{101, 102, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(set.strReward, "P7_3");
  // In the sample row the 2 at cell index 11 lands in nItems[6], and the nine heroes are the cells
  // from index 17 to the end.
  const CollectionInfo& group = **data.dicCollectionGroupData.Find(101);
  EXPECT_EQ(group.nGems, 100);
  EXPECT_EQ(group.nItems[6], 2);  // item 7
  EXPECT_EQ(group.nHeroes, (std::vector<int>{101, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(group.nStatus, 0);
}

TEST(TableLoad, AMissingOrFaultyCollectionTableIsLoggedAndTheLoadGoesOn) {
  const std::string set1 = "1\t101\t0\t0\t0\t0\t0\t0\t0\t0\t0\tP7_1";
  const std::string set2 = "2\t102\t0\t0\t0\t0\t0\t0\t0\t0\t0\tP7_2";
  struct Case {
    const char* what;
    // An empty optional means the asset is missing; an empty string is an asset that is there but
    // has no rows. The second loads without complaint.
    std::optional<std::string> sets, groups;  // none: the asset is missing
    std::vector<int> setIds;
    std::size_t groups_loaded;
    const char* logged;
  };
  // A bad set row is skipped and the rows around it stay: id 3 is lost and id 2 remains. A group
  // row cut to three cells leaves the group store empty.
  const Case cases[] = {
      {"both missing", std::nullopt, std::nullopt, {}, 0, "table collectionData: not available"},
      {"a short set row among good ones", BodyOf({"3\t101", set2}), "101\t0\t100", {2}, 0, "table collectionData line"},
      {"a repeated set id keeps the first",
       BodyOf({set1, "1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tP9_9"}),
       std::nullopt,
       {1},
       0,
       "table collectionData line"},
      {"empty bodies", "", "", {}, 0, ""},
  };
  for (const Case& k : cases) {
    Recorder r;
    // Each body either replaces the sample one or, if there is none, marks its table as missing.
    for (auto [name, body] : {std::pair{"collectionData", k.sets}, std::pair{"collectionSetData", k.groups}}) {
      if (body) r.tables[name] = *body;
      else r.missing.insert(name);
    }
    CGameData data;
    LogCatcher log;
    EXPECT_TRUE(LoadTables(data, r.Source())) << k.what;
    // The mStoryData table directly precedes the two collection tables.
    EXPECT_EQ(data.dicMStoryData.size(), 1u) << k.what;  // the tables before are kept
    std::vector<int> ids;
    for (const auto& [id, set] : data.dicCollectionListData) ids.push_back(id);
    EXPECT_EQ(ids, k.setIds) << k.what;
    if (!ids.empty()) {
      // The reward tells which row survived: for the repeated id 1 it must be P7_1 of the first
      // row, not P9_9.
      EXPECT_EQ((*data.dicCollectionListData.Find(ids[0]))->strReward, ids[0] == 1 ? "P7_1" : "P7_2");
    }
    EXPECT_EQ(data.dicCollectionGroupData.size(), k.groups_loaded) << k.what;
    if (*k.logged) {
      EXPECT_TRUE(log.Has(k.logged)) << k.what;
    }
  }
}

TEST(TableLoad, OneTableByName) {
  CGameData data;
  EXPECT_TRUE(LoadTable(data, "ZLInfoData", "MAX_LEVEL\t80"));
  EXPECT_EQ(*data.dicZLSetting.Find("MAX_LEVEL"), 80);
  // The optional last argument supplies the localized texts; here each key becomes "n", which ends
  // up as the hero's name.
  EXPECT_TRUE(LoadTable(data, "heroData", HeroRow(5, 5, "S"), [](std::string_view) { return "n"; }));
  EXPECT_EQ((*data.dicHeroDesc.Find(5))->strName, "n");
  EXPECT_FALSE(LoadTable(data, "noSuchTable", "1"));
  // The word list has a place in the load order but cannot be loaded through this function.
  EXPECT_FALSE(LoadTable(data, "BAD_WORD_{0}", "x"));
  // The store still holds MAX_LEVEL from the first call, so loading the table again into the same
  // store counts as a repeat.
  EXPECT_FALSE(LoadTable(data, "ZLInfoData", "MAX_LEVEL\t1"));  // repeated
}
