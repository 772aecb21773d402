/*
 * Feeds short hand-written table bodies to the stage loaders and checks the store each one leaves.
 * The detail, quest and condition loaders fill in stages that are already in the store, so their
 * tests start from TwoStages; a row naming a stage that is not there is passed over and the load
 * still succeeds. Tests of faulty bodies use a new store for each body, because a stage or slot
 * left by an earlier load would itself count as a repeat.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/TableLoaders.h"
#include "data/tables/TableTestUtil.h"

using namespace tables;
using tabletest::BodyOf;
using tabletest::LogCatcher;
using tabletest::RowOf;

namespace {

// A stage row: chapter, stage, stamina, element, map, waves, tickets, factors, hero, buff,
// icon, then the drops.
std::string StageRow(const std::string& chapter, const std::string& stage, int waves, const std::string& map = "V",
                     std::vector<std::string> drops = {}) {
  // Thirteen fixed cells come first, so drops start at index 13. The tests below compare against
  // these constants (stamina 6, tickets 2, factors 1.1, 1.2 and 1.3), so changing one here means
  // changing them there.
  std::vector<std::string> c{chapter, stage, "6",   "W",    map,     std::to_string(waves), "2", "1.1",
                             "1.2",   "1.3", "505", "0.15", "icon_a"};
  c.insert(c.end(), drops.begin(), drops.end());
  return RowOf(c);
}

// A store with stages 10011 (3 waves) and 10012 (2 waves) of chapter 1001.
CGameData TwoStages() {
  CGameData data;
  // EXPECT and not ASSERT: ASSERT returns without a value, which a function returning a store
  // can't do. On failure the store is still handed back.
  EXPECT_TRUE(StageDataLoad(data, BodyOf({StageRow("1001", "1", 3), StageRow("1001", "2", 2)})));
  return data;
}

// Find gives a pointer to the stored pointer, hence two dereferences. The id must be in the store,
// as nothing here tests for a missing one.
const StageInfo& Stage(const CGameData& data, int id) { return **data.dicStageData.Find(id); }

}  // namespace

// The cases sit on both sides of the band limits, which are inclusive: 5000 is still NORMAL and
// 5001 is DAILY. From 10001 the bands repeat one difficulty up, so 15101 matches 5101 with HARD.
// Above 100000 the mode is MEMORY and the difficulty rises at 200001, 300001 and 400001.
TEST(StageTable, ModeAndDifficultyByChapter) {
  struct Case {
    int chapter;
    StageType type;
    StageLevel level;
  } cases[] = {
      {1, StageType::NORMAL, StageLevel::NORMAL},     {5000, StageType::NORMAL, StageLevel::NORMAL},
      {5001, StageType::DAILY, StageLevel::NORMAL},   {5100, StageType::DAILY, StageLevel::NORMAL},
      {5101, StageType::SPECIAL, StageLevel::NORMAL}, {6001, StageType::LOST, StageLevel::NORMAL},
      {7001, StageType::TRIAL, StageLevel::NORMAL},   {8001, StageType::EVENT, StageLevel::NORMAL},
      {10000, StageType::EVENT, StageLevel::NORMAL},  {10001, StageType::NORMAL, StageLevel::HARD},
      {15000, StageType::NORMAL, StageLevel::HARD},   {15001, StageType::DAILY, StageLevel::HARD},
      {15101, StageType::SPECIAL, StageLevel::HARD},  {16001, StageType::LOST, StageLevel::HARD},
      {17001, StageType::TRIAL, StageLevel::HARD},    {18001, StageType::EVENT, StageLevel::HARD},
      {20000, StageType::EVENT, StageLevel::HARD},    {20001, StageType::NORMAL, StageLevel::HELL},
      {100000, StageType::NORMAL, StageLevel::HELL},  {100001, StageType::MEMORY, StageLevel::NORMAL},
      {200001, StageType::MEMORY, StageLevel::HARD},  {300001, StageType::MEMORY, StageLevel::HELL},
      {400000, StageType::MEMORY, StageLevel::HELL},  {400001, StageType::MEMORY, StageLevel::SUPER_HELL},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StageTypeOfChapter(c.chapter), c.type) << c.chapter;
    EXPECT_EQ(StageLevelOfChapter(c.chapter), c.level) << c.chapter;
  }
}

TEST(StageTable, Columns) {
  CGameData data;
  // Ids are joined as text, so the shift depends on the digits of the stage: "101" and "10" give
  // 10110, while "20001" and "1" give 200011. No fixed multiplier yields both.
  ASSERT_TRUE(StageDataLoad(data, BodyOf({StageRow("101", "10", 2, "H", {"C_100", "", "P5_1"}),
                                          StageRow("20001", "1", 1, "h")})));
  const StageInfo& s = Stage(data, 10110);  // chapter text followed by stage text
  EXPECT_EQ(s.nChapterId, 101);
  EXPECT_EQ(s.nStamina, 6);
  EXPECT_EQ(s.nProperty, Properties::W);
  EXPECT_EQ(s.strMapCode, "H");
  EXPECT_TRUE(s.isDirectionHorizontal);
  EXPECT_EQ(s.nWaveCount, 2);
  // The pattern lists are sized from the wave count here, before any detail row is read, so the
  // detail loader can fill them by wave number.
  EXPECT_EQ(s.strPatterns.size(), 2u);
  EXPECT_EQ(s.nAutoTicket, 2);
  // Exact float comparison: the cell must parse to the same float as the literal. The f suffix
  // matters, since the double 1.1 differs from 1.1f.
  EXPECT_EQ(s.fAttackFactor, 1.1f);
  EXPECT_EQ(s.fDefenseFactor, 1.2f);
  EXPECT_EQ(s.fHPFactor, 1.3f);
  EXPECT_EQ(s.nBaseHeroId, 505);
  EXPECT_EQ(s.fBuffPower, 0.15f);
  EXPECT_EQ(s.strIcon, "icon_a");
  EXPECT_EQ(s.nPiece, 3);
  EXPECT_EQ(s.nStar, 0);
  // The empty drop cell is kept, so P5_1 stays at index 2 and does not move up.
  EXPECT_EQ(s.dropInfoList, (std::vector<std::string>{"C_100", "", "P5_1"}));
  EXPECT_EQ(s.nStageType, StageType::NORMAL);
  EXPECT_TRUE(s.stageQuests.empty());
  const StageInfo& hell = Stage(data, 200011);
  EXPECT_FALSE(hell.isDirectionHorizontal);  // lower-case h
  EXPECT_EQ(hell.nStageLevel, StageLevel::HELL);
  // Drops are optional: a row that ends at the icon cell is complete.
  EXPECT_TRUE(hell.dropInfoList.empty());
}

TEST(StageTable, FaultsFailTheTable) {
  struct Case {
    const char* what;
    // Each body has a single fault. The short row follows a good one, the row with element Q has
    // all thirteen cells, and the repeated stage differs only in its wave count.
    std::string body;
  } cases[] = {
      {"short row", BodyOf({StageRow("1", "1", 1), "1\t2\t3\tW\tV\t1"})},
      {"unknown element", BodyOf({"1\t1\t6\tQ\tV\t1\t2\t1\t1\t1\t0\t0\ti"})},
      {"repeated stage", BodyOf({StageRow("1", "1", 1), StageRow("1", "1", 2)})},
  };
  for (const auto& c : cases) {
    CGameData data;
    // Must be created before the load, since it sees only lines logged while it is alive.
    LogCatcher log;
    EXPECT_FALSE(StageDataLoad(data, c.body)) << c.what;
    EXPECT_TRUE(log.Has("table stageData line")) << c.what;
  }
}

TEST(StageDetailTable, WavePatterns) {
  CGameData data = TwoStages();
  // Wave n fills index n - 1. A row is read up to its first empty cell, so p_c after the gap in
  // the first row is dropped. Stage 99999 is not in the store and its row is passed over.
  ASSERT_TRUE(StageDetailDataLoad(data, BodyOf({"10011\t1\tp_a\tp_b\t\tp_c", "10011\t2\t\tp_d\tp_e", "10011\t3\tx\ty",
                                                "99999\t1\tignored", "10012\t2\tz"})));
  const StageInfo& s = Stage(data, 10011);
  EXPECT_EQ(s.strPatterns[0], (std::vector<std::string>{"p_a", "p_b"}));
  // Column 2 empty: every cell to the end, the empty one included.
  EXPECT_EQ(s.strPatterns[1], (std::vector<std::string>{"", "p_d", "p_e"}));
  EXPECT_EQ(s.strPatterns[2], (std::vector<std::string>{"x", "y"}));
  // Stage 10012 got a row for wave 2 only, so the list of wave 1 stays empty.
  EXPECT_TRUE(Stage(data, 10012).strPatterns[0].empty());
  EXPECT_EQ(Stage(data, 10012).strPatterns[1], (std::vector<std::string>{"z"}));
}

TEST(StageDetailTable, WaveOutOfRangeOrRepeatedFailsTheTable) {
  // Stage 10012 has two waves: 3 is past the end, 0 is below the first wave, and the last body
  // gives wave 1 twice.
  for (const char* body : {"10012\t3\tp", "10012\t0\tp", "10012\t1\tp\n10012\t1\tq"}) {
    CGameData data = TwoStages();
    LogCatcher log;
    EXPECT_FALSE(StageDetailDataLoad(data, body)) << body;
    EXPECT_TRUE(log.Has("stageNewDetailData")) << body;
  }
}

TEST(StagePatternTable, RunningGroupNumber) {
  CGameData data;
  // The key is group, underscore, name. An empty or 0 group cell keeps the group of the row
  // before, so B and C fall under 1001; before any number is seen the group is 0, giving 0_first.
  // Units stop at the first empty cell, so u4 is lost.
  ASSERT_TRUE(StagePatternDataLoad(data, BodyOf({"\tfirst\tu1", "1001\tA\tu2\tu3\t\tu4", "\tB\tu5", "0\tC\tu6",
                                                 "1002\tA\tu7"})));
  EXPECT_EQ(*data.dicStagePatternData.Find("0_first"), (std::vector<std::string>{"u1"}));
  EXPECT_EQ(*data.dicStagePatternData.Find("1001_A"), (std::vector<std::string>{"u2", "u3"}));
  EXPECT_EQ(*data.dicStagePatternData.Find("1001_B"), (std::vector<std::string>{"u5"}));
  EXPECT_EQ(*data.dicStagePatternData.Find("1001_C"), (std::vector<std::string>{"u6"}));
  EXPECT_TRUE(data.dicStagePatternData.Contains("1002_A"));
  CGameData again;
  // The second row has no group of its own and inherits 5, so both rows make the key 5_A.
  EXPECT_FALSE(StagePatternDataLoad(again, BodyOf({"5\tA\tx", "\tA\ty"})));  // repeated 5_A
}

TEST(StageQuestTable, SlotsAndStars) {
  CGameData data = TwoStages();
  // The second cell is the slot, counted from 1, and the type may be a name or a number. The tab
  // ending the second row keeps its last reward cell present but empty.
  ASSERT_TRUE(StageQuestDataLoad(data, BodyOf({"10011\t2\tFIXED_LEADER\t101\tG_10\tC_500", "10011\t3\t0\t4\tG_5\t",
                                               "77\t1\t0\t0\t\t"})));
  const StageInfo& s = Stage(data, 10011);
  ASSERT_EQ(s.stageQuests.size(), 3u);
  // Slot 1 had no row: it stays as an empty optional, so quests 2 and 3 keep indexes 1 and 2.
  EXPECT_FALSE(s.stageQuests[0].has_value());
  ASSERT_TRUE(s.stageQuests[1].has_value());
  EXPECT_EQ(s.stageQuests[1]->nQuestType, StageQuestType::FIXED_LEADER);
  EXPECT_EQ(s.stageQuests[1]->nQuestData, 101);
  EXPECT_EQ(s.stageQuests[1]->nStatus, 0);
  EXPECT_EQ(s.stageQuests[1]->strRewards[0], "G_10");
  EXPECT_EQ(s.stageQuests[1]->strRewards[1], "C_500");
  EXPECT_EQ(s.stageQuests[2]->nQuestType, StageQuestType::LIMITED_MEMBER_COUNT);
  // Quest rows turn the star count from 0 to -1.
  EXPECT_EQ(s.nStar, -1);
  // A stage without quest rows keeps no slots and 0 stars.
  EXPECT_TRUE(Stage(data, 10012).stageQuests.empty());
  EXPECT_EQ(Stage(data, 10012).nStar, 0);
}

TEST(StageQuestTable, FaultsFailTheTable) {
  // In order: slot 4 where there are three, an unknown type name, slot 1 given twice, and a row
  // without its reward cells.
  for (const char* body : {"10011\t4\t0\t0\ta\tb", "10011\t1\tNO_SUCH\t0\ta\tb",
                           "10011\t1\t0\t0\ta\tb\n10011\t1\t1\t0\ta\tb", "10011\t1\t0\t0"}) {
    CGameData data = TwoStages();
    EXPECT_FALSE(StageQuestDataLoad(data, body)) << body;
  }
}

TEST(StageConditionTable, BansAndSupportHero) {
  CGameData data = TwoStages();
  // Three ban cells, then the support hero. Empty bans are kept, so a ban's index is its slot.
  ASSERT_TRUE(StageConditionDataLoad(data, BodyOf({"10012\tA\t\tF\tH_101_30", "5\tx\tx\tx\tx"})));
  const StageInfo& s = Stage(data, 10012);
  EXPECT_EQ(s.strSlotBans, (std::vector<std::string>{"A", "", "F"}));
  EXPECT_EQ(s.strSupportHero, "H_101_30");
  EXPECT_TRUE(Stage(data, 10011).strSlotBans.empty());
  CGameData again = TwoStages();
  EXPECT_FALSE(StageConditionDataLoad(again, BodyOf({"10012\ta\tb\tc\td", "10012\ta\tb\tc\td"})));
}

TEST(InfinityTable, AddsTheInfinityStageWithItsEnemies) {
  CGameData data = TwoStages();
  // Cells are hero, wave, mark, level, attack, defense, HP and prevent. Mark G sets both skill and
  // boss, Y sets skill alone, and the lower-case g sets neither.
  ASSERT_TRUE(InfinityStageDataLoad(data, BodyOf({"9001\t1\tG\t30\t1.5\t1.25\t2\t1", "9002\t2\tY\t31\t1\t1\t1\t0",
                                                  "9003\t3\tg\t32\t1\t1\t1\t 1"})));
  // Stamina, map, mode and factors come from the loader, as no cell of the rows holds them.
  const StageInfo& s = Stage(data, kInfinityStageId);
  EXPECT_EQ(s.nChapterId, 99999);
  EXPECT_EQ(s.nStamina, 5);
  EXPECT_EQ(s.nProperty, Properties::Z);
  EXPECT_EQ(s.strMapCode, "INFINITY");
  EXPECT_EQ(s.nWaveCount, 3);
  EXPECT_EQ(s.nStageType, StageType::INFINITY_);
  EXPECT_EQ(s.nStageLevel, StageLevel::NORMAL);
  EXPECT_EQ(s.fAttackFactor, 0.7f);
  EXPECT_EQ(s.fDefenseFactor, 1.1f);
  EXPECT_EQ(s.fHPFactor, 1.4f);
  EXPECT_TRUE(s.strPatterns.empty());
  EXPECT_TRUE(s.dropInfoList.empty());
  EXPECT_EQ(s.nPiece, 0);
  ASSERT_EQ(s.enemyHeroList.size(), 3u);
  const EnemyHeroInfo& boss = s.enemyHeroList[0];
  EXPECT_EQ(boss.nHeroId, 9001);
  EXPECT_EQ(boss.nWave, 1);
  EXPECT_TRUE(boss.isSkill);
  EXPECT_TRUE(boss.isBoss);
  EXPECT_EQ(boss.nHeroLevel, 30);
  EXPECT_EQ(boss.fAttackFactor, 1.5f);
  EXPECT_EQ(boss.fDefenseFactor, 1.25f);
  EXPECT_EQ(boss.fHPFactor, 2.0f);
  EXPECT_TRUE(boss.isPrevent);
  EXPECT_TRUE(s.enemyHeroList[1].isSkill);
  EXPECT_FALSE(s.enemyHeroList[1].isBoss);
  EXPECT_FALSE(s.enemyHeroList[1].isPrevent);
  EXPECT_FALSE(s.enemyHeroList[2].isSkill);  // lower-case g
  EXPECT_FALSE(s.enemyHeroList[2].isBoss);
  EXPECT_FALSE(s.enemyHeroList[2].isPrevent);  // " 1" is not exactly "1"
  // The stage exists even with an empty table; short rows fail it.
  CGameData empty;
  EXPECT_TRUE(InfinityStageDataLoad(empty, ""));
  EXPECT_TRUE(empty.dicStageData.Contains(kInfinityStageId));
  CGameData shortRow;
  EXPECT_FALSE(InfinityStageDataLoad(shortRow, "9001\t1\tG"));
}

TEST(SmallStageLists, SkyArenaMazeLostRaid) {
  CGameData data;
  ASSERT_TRUE(SkyArenaWaveBuffLoad(data, "7\tignored\t3\t25"));
  const SkyArenaWaveBuff& b = **data.dicSkyArenaWaveBuff.Find(7);
  EXPECT_EQ(b.nBuffType, 3);
  EXPECT_EQ(b.nBuffPower, 25);

  // The id is followed by sixteen map cells, stored as plain numbers.
  ASSERT_TRUE(MazePatternDataLoad(data, "12\t3\t0\t0\t4\t1\t1\t1\t1\t2\t2\t2\t2\t5\t6\t9\t7"));
  const MazePatternInfo& m = **data.dicMazePatternData.Find(12);
  ASSERT_EQ(m.nMapData.size(), 16u);
  EXPECT_EQ(m.nMapData[0], static_cast<int>(MAZE_TYPE::START_POINT));
  EXPECT_EQ(m.nMapData[15], static_cast<int>(MAZE_TYPE::END_POINT));

  // Empty cells at the end are dropped; commas and bars inside a cell are left unsplit.
  ASSERT_TRUE(LostInfoDataLoad(data, "6001\t101,102\tC_5|G_1\t\t"));
  EXPECT_EQ(*data.dicLostInfoData.Find(6001), (std::vector<std::string>{"101,102", "C_5|G_1"}));

  LogCatcher log;
  // Unlike the stage table, one bad row does not end the reading: the rows around it are stored,
  // yet the load reports false.
  EXPECT_FALSE(RaidLevelDataLoad(data, BodyOf({"1\t1.5\t2", "short", "3\t3.5\t4"})));
  ASSERT_EQ(data.dicRaidLevelData.size(), 2u);
  EXPECT_EQ((*data.dicRaidLevelData.Find(1))[1], 1.5f);
  EXPECT_FALSE(data.dicRaidLevelData.Contains(2));  // the skipped row keeps its level out
  EXPECT_EQ((*data.dicRaidLevelData.Find(3))[2], 4.0f);
  EXPECT_TRUE(log.Has("table raidLevelData line 2"));
}
