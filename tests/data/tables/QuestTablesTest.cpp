/*
 * Runs the quest, story, tutorial and collection loaders on short hand-written bodies and checks
 * which cell reaches which field. The loaders share one CGameData but fill separate dictionaries,
 * so one test can load several tables in turn. A faulty row makes the loader return false and log
 * the table name and line; in the story, tutorial and rotation quest tables the good rows around
 * it are still kept, so false does not mean that nothing was loaded.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/tables/TableLoaders.h"
#include "data/tables/TableTestUtil.h"

using namespace tables;
using tabletest::BodyOf;
using tabletest::LogCatcher;

TEST(QuestTables, MainAndSubQuestColumns) {
  CGameData data;
  // The quest kind by name or by number (2 is STAGE_CLEAR).
  ASSERT_TRUE(MainQuestDataLoad(data, BodyOf({"M1\tSTAGE_CLEAR\t10011\t0\t1\tG_10", "M2\t2\t0\t5\t3\tC_100"})));
  const QuestInfo& q = **data.dicMainQuestData.Find("M1");
  EXPECT_EQ(q.nQuestType, QuestType::STAGE_CLEAR);
  EXPECT_EQ(q.nStageId, 10011);
  EXPECT_EQ(q.nMissionTarget, 0);
  EXPECT_EQ(q.nMissionGoal, 1);
  EXPECT_EQ(q.strReward, "G_10");
  // The six columns hold neither a check id nor a group, so both keep their defaults.
  EXPECT_EQ(q.strCheckId, "");
  EXPECT_EQ(q.nGroup, 0);
  EXPECT_EQ((*data.dicMainQuestData.Find("M2"))->nQuestType, QuestType::STAGE_CLEAR);
  ASSERT_TRUE(SubQuestDataLoad(data, "S1\tDAILY_QUEST\t0\t0\t7\tP3_1"));
  EXPECT_EQ((*data.dicSubQuestData.Find("S1"))->nQuestType, QuestType::DAILY_QUEST);
  EXPECT_TRUE(data.dicRotationQuestData.empty());
  EXPECT_TRUE(data.dicCollectionListData.empty());
}

TEST(QuestTables, FaultsFailTheTable) {
  // In order: an unknown kind name, a kind number that is refused, a row without its reward cell,
  // and a key used twice.
  for (const char* body : {"M1\tNO_SUCH_QUEST\t0\t0\t1\tG_1", "M1\t92\t0\t0\t1\tG_1", "M1\t2\t0\t0\t1",
                           "M1\t2\t0\t0\t1\tG\nM1\t2\t0\t0\t1\tG"}) {
    // Fresh data and a fresh catcher for each body keep an earlier row or message from deciding a
    // later result.
    CGameData data;
    LogCatcher log;
    EXPECT_FALSE(MainQuestDataLoad(data, body)) << body;
    EXPECT_TRUE(log.Has("table mainQuestData line")) << body;
  }
}

TEST(StoryTables, StoryMemoryStoryAndTutorial) {
  CGameData data;
  ASSERT_TRUE(StoryLoad(data, BodyOf({"1002\t3\t1\t4\t101\t2", "1001\t5\t0\t0\t101\t1"})));
  const StoryInfo& s = **data.dicStoryData.Find(1002);
  EXPECT_EQ(s.nNPC, 3);
  EXPECT_EQ(s.nType, 1);
  EXPECT_EQ(s.nEmoticon, 4);
  EXPECT_EQ(s.nChapterId, 101);
  EXPECT_EQ(s.nShowType, 2);
  EXPECT_TRUE(data.dicStoryData.Contains(1001));

  ASSERT_TRUE(MStoryLoad(data, "7\t2\t1\t15\t9"));
  const MStoryInfo& m = **data.dicMStoryData.Find(7);
  EXPECT_EQ(m.nNPC, 2);
  EXPECT_EQ(m.nType, 1);
  EXPECT_EQ(m.nBGId, 15);
  EXPECT_EQ(m.nEtc, 9);

  LogCatcher log;
  // Row 2 has an unknown type, which makes the result false, yet rows 1 and 3 stay. The type is
  // read by name (HL) or by number (3 is SP), and the closing tab supplies an empty position cell.
  EXPECT_FALSE(TutorialLoad(data, BodyOf({"1\tHL\t5\t0.5\t100,200", "2\tXX\t0\t0\t", "3\t3\t0\t1.25\t"})));
  const TutorialInfo& t = **data.dicTutorialData.Find(1);
  EXPECT_EQ(t.nTutorialType, TutorialType::HL);
  EXPECT_EQ(t.nSubData, 5);
  EXPECT_EQ(t.fWaitTime, 0.5f);
  EXPECT_EQ(t.strPosition, "100,200");
  EXPECT_FALSE(data.dicTutorialData.Contains(2));  // skipped, logged
  EXPECT_TRUE(log.Has("table tutorialData line 2"));
  EXPECT_EQ((*data.dicTutorialData.Find(3))->nTutorialType, TutorialType::SP);
}

// A row needs every column its table reads: one cell short it is skipped and logged, at the
// count it is read.
TEST(StoryTables, ARowOneCellShortIsSkipped) {
  struct Case {
    const char* table;
    bool (*load)(CGameData&, std::string_view);
    const char* full;
    const char* shorter;
  };
  // Each full row ends in a tab, so its last cell is present but empty; the shorter one lacks just
  // that tab. For the tutorial that is five cells against four, which shows that an empty cell
  // counts and a missing one does not.
  const Case cases[] = {
      {"tutorialData", TutorialLoad, "1\tHL\t5\t0.5\t", "2\tHL\t5\t0.5"},
      {"storyNewData", StoryLoad, "1\t3\t1\t4\t101\t", "2\t3\t1\t4\t101"},
      {"mStoryData", MStoryLoad, "1\t2\t1\t15\t", "2\t2\t1\t15"},
      {"rotationQuestData", RotationQuestDataLoad, "R1\t1\tGACHA\t3\t", "R2\t1\tGACHA\t3"},
  };
  for (const Case& c : cases) {
    CGameData data;
    LogCatcher log;
    EXPECT_FALSE(c.load(data, BodyOf({c.full, c.shorter}))) << c.table;
    EXPECT_TRUE(log.Has(std::string("table ") + c.table + " line 2")) << c.table;
    // Each loader fills one of these four dictionaries, so a sum of 1 means the full row was kept
    // and the short one left out, whichever table is under test.
    EXPECT_EQ(data.dicTutorialData.size() + data.dicStoryData.size() + data.dicMStoryData.size() +
                  data.dicRotationQuestData.size(),
              1u)
        << c.table;
  }
}

TEST(QuestTables, RotationQuestAndCollectionSetColumns) {
  CGameData data;
  // Here the group comes second, before the quest kind, and there are no stage or target cells as
  // in the main quest rows.
  ASSERT_TRUE(RotationQuestDataLoad(data, "R1\t4\tGACHA\t3\tG_50"));
  const QuestInfo& q = **data.dicRotationQuestData.Find("R1");
  EXPECT_EQ(q.nGroup, 4);
  EXPECT_EQ(q.nQuestType, QuestType::GACHA);
  EXPECT_EQ(q.nMissionGoal, 3);
  EXPECT_EQ(q.strReward, "G_50");

  // A set: its coins, gems, points and hero, then twelve item counts and nine heroes.
  std::vector<std::string> cells = {"101", "500", "20", "30", "429"};
  // Consecutive values make a shifted column visible: the counts run from 11 to 22 and the heroes
  // from 901 to 909, which with the five leading cells gives 26.
  for (int i = 0; i < 12; ++i) cells.push_back(std::to_string(11 + i));
  for (int i = 0; i < 9; ++i) cells.push_back(std::to_string(901 + i));
  ASSERT_TRUE(CollectionDataLoad(data, tabletest::RowOf(cells)));
  const CollectionInfo& g = **data.dicCollectionGroupData.Find(101);
  EXPECT_EQ(g.nCoins, 500);
  EXPECT_EQ(g.nGems, 20);
  EXPECT_EQ(g.nFPoints, 30);
  EXPECT_EQ(g.nHeroId, 429);
  EXPECT_EQ(g.nItems, (std::vector<std::int32_t>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
  EXPECT_EQ(g.nHeroes, (std::vector<std::int32_t>{901, 902, 903, 904, 905, 906, 907, 908, 909}));
}
