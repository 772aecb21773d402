// The guild raid's rules on their own: the confirmation before an entry, the boss units'
// scaling by the level table, the main boss's HP text, the once-per-boss level popup, and the
// helper snapshot's records; and the raid's answers read by the command readers.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/game/CGameManager.h"
#include "guild/raid/RaidHelperPopup.h"
#include "guild/raid/RaidLog.h"
#include "guild/raid/RaidLogPopup.h"
#include "guild/raid/RaidRules.h"
#include "net/commands/RaidMazeCommands.h"
#include "support/HeadlessClient.h"

namespace {

using namespace guild::raid;

TEST(RaidRules, TheComboAsksGroggyForAnyStepAndComboOnlyForTheMainBossAfterOwnHit) {
  struct Case {
    int combo, step;
    bool mine;
    EnterAsk ask;
  };
  const Case cases[] = {
      {11, 0, false, EnterAsk::GROGGY}, {11, 2, false, EnterAsk::GROGGY}, {5, 1, true, EnterAsk::GROGGY},
      {3, 0, true, EnterAsk::COMBO},    {3, 1, true, EnterAsk::NONE},     {3, 0, false, EnterAsk::NONE},
      {6, 0, true, EnterAsk::NONE},     {0, 0, true, EnterAsk::NONE},     {10, 0, true, EnterAsk::COMBO},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AskBeforeEnter(ShownCombo(c.combo), c.step, c.mine), c.ask) << c.combo << " step " << c.step;
}

TEST(RaidRules, UnitsScaleToTensAndThousandsWithHalvesToEven) {
  HeroInfo unit;
  unit.nAttack = 350;
  unit.nDefense = 250;
  unit.nHP = 1000;
  ScaleUnit(unit, {1.5f, 1.5f, 2.5f});
  EXPECT_EQ(unit.nAttack, 520);   // 52.5 -> 52
  EXPECT_EQ(unit.nDefense, 380);  // 37.5 -> 38
  EXPECT_EQ(unit.nHP, 2000);      // 2.5 -> 2
  // A level past the table uses its last row; 0 or below the first.
  EXPECT_EQ(LevelRow(9, 4), 4);
  EXPECT_EQ(LevelRow(0, 4), 1);
  EXPECT_EQ(LevelRow(-3, 4), 1);
  EXPECT_EQ(LevelRow(2, 0), 0);
}

TEST(RaidRules, AnEmptyHPTextIsTheFirstUnitsFullHPAtIndexZero) {
  const BossHP empty = ReadBossHP("", 9000);
  EXPECT_EQ(empty.text, "9000_0");
  EXPECT_EQ(empty.index, 0);
  EXPECT_EQ(empty.hp, 9000);
  const BossHP mid = ReadBossHP("2500_1", 9000);
  EXPECT_EQ(mid.text, "2500_1");
  EXPECT_EQ(mid.index, 1);
  EXPECT_EQ(mid.hp, 2500);
}

TEST(RaidRules, TheNewLevelPopupShowsOncePerBossNeverForLevelOneOrANewerMember) {
  EXPECT_TRUE(ShowsNewLevel(0, 7, 100, 200, 2));
  EXPECT_FALSE(ShowsNewLevel(7, 7, 100, 200, 2));  // already seen
  EXPECT_FALSE(ShowsNewLevel(0, 7, 100, 200, 1));  // level 1
  EXPECT_FALSE(ShowsNewLevel(0, 7, 300, 200, 5));  // joined after the boss came
  EXPECT_TRUE(ShowsNewLevel(0, 7, 200, 200, 5));   // the same second still counts
}

TEST(RaidHelperRecords, FifteenValuesWithASeparatorInTheSubStatWrittenEmpty) {
  HeroInfo h;
  h.nId = 11001;
  h.nHeroId = 429;
  h.nExp = 900;
  h.nFusionCount = 2;
  h.nSkinCount = 1;
  h.nType = 1;
  h.nActiveSkillLevel = 3;
  h.nLeaderSkillLevel = 2;
  h.nOption1 = 7;
  h.nSubStat1 = 4;
  h.strSubStat2 = "5@1@20@2@3";
  EXPECT_EQ(guild::RaidHelperPopup::HelperRecord(h), "11001,429,900,2,1,1,3,2,7,0,0,0,4,5@1@20@2@3,0");
  for (const char* bad : {"1,2", "a|b", "x#y"}) {
    h.strSubStat2 = bad;
    EXPECT_EQ(guild::RaidHelperPopup::HelperRecord(h), "11001,429,900,2,1,1,3,2,7,0,0,0,4,,0") << bad;
  }
}

TEST(RaidAnswers, TheMainAnswerReadsItsStepsAndABrokenOneIsAnError) {
  const auto a = net::raidmaze::ReadRaidMain(R"({"result":1,"set_team":0,"annh_max_cnt":3,
    "guild_info":{"ANNH_CNT":"2","INSDATE":50},"annh_info":{"ANNH_LEVEL":4},"end_time":1000,
    "help_reward_list":{"GEM":5,"COIN":70},"helper_list":[{"ANNH_TYPE":0,"HELPER":"1,2"}],
    "defense_list":[{"STEP":0,"ANNH_STEP_NO":"9","DEFENSE_NO":5001,"COMBO":11,"LAST_USER_ID":"77","DEFENSE_DATA":""},7,
                    {"STEP":1,"ANNH_STEP_NO":10,"DEFENSE_NO":5004,"CLEAR":1}],
    "ing_user_info":{"user_id":"12","level":3,"name":"A","color":"ff0000","leader":"101_0_0_0"}})");
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(a->usedCount, 2);
  EXPECT_EQ(a->maxCount, 3);
  EXPECT_EQ(a->level, 4);
  EXPECT_EQ(a->memberInsDate, 50);
  ASSERT_EQ(a->steps.size(), 2u);
  EXPECT_EQ(a->skipped, 1);
  EXPECT_EQ(a->steps[0].stepNo, 9);
  EXPECT_EQ(a->steps[0].combo, 11);
  EXPECT_EQ(a->steps[0].lastUserId, 77);
  EXPECT_EQ(a->steps[1].clear, 1);
  ASSERT_TRUE(a->attacker);
  EXPECT_EQ(a->attacker->userId, 12);
  EXPECT_EQ(a->attacker->color, "ff0000");
  EXPECT_FALSE(net::raidmaze::ReadRaidMain("not json"));
  EXPECT_TRUE(net::raidmaze::ReadRaidMain(R"({"set_reward":1})")->seasonOver);
  // The lent heroes by slot (a slot as text too), and the help counts by slot; entries without a
  // record or a slot in range are left out.
  const auto lent = net::raidmaze::ReadRaidMain(R"({"helper_list":[{"ANNH_TYPE":"2","HELPER":"5,6"},
      {"ANNH_TYPE":3,"HELPER":"7,8"},{"ANNH_TYPE":-1,"HELPER":"7,8"},{"ANNH_TYPE":1.5,"HELPER":"7,8"},
      {"ANNH_TYPE":1,"HELPER":4},{"HELPER":"7,8"},3,{"ANNH_TYPE":0,"HELPER":"1,2"}],
      "help_cnt_list":{"ANNH_TYPE0_CNT":"3","ANNH_TYPE2_CNT":9,"ANNH_TYPE1_CNT":3000000000}})");
  ASSERT_TRUE(lent) << lent.error();
  ASSERT_EQ(lent->lentHeroes.size(), 2u);
  EXPECT_EQ(lent->lentHeroes[0].slot, 2);
  EXPECT_EQ(lent->lentHeroes[0].helper, "5,6");
  EXPECT_EQ(lent->lentHeroes[1].slot, 0);
  EXPECT_EQ(lent->helpCounts, (std::array<int, 3>{3, 0, 9}));
  EXPECT_TRUE(a->lentHeroes.size() == 1 && a->lentHeroes[0].helper == "1,2");
  EXPECT_EQ(a->helpCounts, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(net::raidmaze::RaidEndText(0), "annh.get.end.php?level=0");
  // The snapshot is escaped as one value; its separators stay.
  EXPECT_EQ(net::raidmaze::RaidSetHelperText("1,2,a&b|3"), "annh.set.helper.php?helper_list=1,2,a%26b|3");
}

}  // namespace

namespace {

TEST(RaidLogStrip, TheChosenLevelScrollsIntoViewAndShortStripsStayPut) {
  struct Case {
    int levels, chosen, offset;
  };
  for (const Case& c :
       {Case{8, 8, 506}, Case{8, 2, 132}, Case{3, 3, 9}, Case{1, 1, 9}, Case{8, 6, 506}, Case{8, 5, 501}})
    EXPECT_EQ(guild::RaidLogPopup::StripOffset(c.levels, c.chosen), c.offset) << c.levels << "/" << c.chosen;
}

}  // namespace

namespace {

// The hero records are built by the game manager, which logs through the running client.
class RaidLogCell : public ::testing::Test {
 protected:
  RaidLogCell() {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 101;
    row->nBaseHeroId = 101;
    row->nMaxLevel = 60;
    CGameManager::Instance().GameData().dicHeroDesc.Set(101, row);
  }
  testsupport::HeadlessClient client_{
      testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}};
};

TEST_F(RaidLogCell, ALentHeroNeedsANonZeroIdAndFifteenValuesForItsSubStats) {
  EXPECT_FALSE(guild::RaidLog::HeroOf("0"));
  EXPECT_FALSE(guild::RaidLog::HeroOf("0,101,0,0,0,1,1,1,0,0,0,0,3,w,5"));
  const auto twelve = guild::RaidLog::HeroOf("7,101,0,0,0,1,1,1,0,0,0,0");
  ASSERT_TRUE(twelve);
  EXPECT_EQ(twelve->nSubStat1, 0);
  const auto fourteen = guild::RaidLog::HeroOf("7,101,0,0,0,1,1,1,0,0,0,0,3,w");
  ASSERT_TRUE(fourteen);
  EXPECT_EQ(fourteen->nSubStat1, 0);
  EXPECT_EQ(fourteen->strSubStat2, "");
  const auto fifteen = guild::RaidLog::HeroOf("7,101,0,0,0,1,1,1,0,0,0,0,3,w,5");
  ASSERT_TRUE(fifteen);
  // (The potential steps stay only with a potential table row, which this test has none of.)
  EXPECT_EQ(fifteen->strSubStat2, "w");
  EXPECT_EQ(fifteen->nSubStat3, 5);
}

}  // namespace
