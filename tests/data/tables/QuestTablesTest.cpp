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
  EXPECT_EQ(q.strCheckId, "");
  EXPECT_EQ(q.nGroup, 0);
  EXPECT_EQ((*data.dicMainQuestData.Find("M2"))->nQuestType, QuestType::STAGE_CLEAR);
  ASSERT_TRUE(SubQuestDataLoad(data, "S1\tDAILY_QUEST\t0\t0\t7\tP3_1"));
  EXPECT_EQ((*data.dicSubQuestData.Find("S1"))->nQuestType, QuestType::DAILY_QUEST);
  EXPECT_TRUE(data.dicRotationQuestData.empty());
  EXPECT_TRUE(data.dicCollectionListData.empty());
}

TEST(QuestTables, FaultsFailTheTable) {
  for (const char* body : {"M1\tNO_SUCH_QUEST\t0\t0\t1\tG_1", "M1\t92\t0\t0\t1\tG_1", "M1\t2\t0\t0\t1",
                           "M1\t2\t0\t0\t1\tG\nM1\t2\t0\t0\t1\tG"}) {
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
  EXPECT_EQ(m.nBGId, 15);
  EXPECT_EQ(m.nEtc, 9);

  LogCatcher log;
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
