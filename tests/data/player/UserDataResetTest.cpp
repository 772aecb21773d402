// Resets, seeded accounts, the group, boss and collection checks and the setters with rules.
#include <gtest/gtest.h>

#include "UserDataTestUtil.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"

using namespace user_data_test;

namespace {

using UserDataResetTest = UserDataFixture;

TEST_F(UserDataResetTest, InitDataLeavesOneQuestAndKeepsTheVersion) {
  ASSERT_TRUE(LoadData(R"({"USER_ID":5,"COINS":9,"HERO_VERSION":12,"newbieList":[{"BOOSTER_TYPE":1}],
    "invenList":[{"INVEN_ID":1,"ITEM_ID":101}]})"));
  user.InitData();
  EXPECT_EQ(u.nUserId, 0);
  EXPECT_EQ(u.nCoins, 0);
  EXPECT_TRUE(u.heroList.empty());
  EXPECT_TRUE(u.groupList.empty());
  ASSERT_EQ(u.questList.size(), 1u);
  EXPECT_EQ(u.questList[0].questInfo->strId, "M0");
  EXPECT_EQ(u.questList[0].nStatus, QuestStatus::PROGRESS);
  EXPECT_TRUE(u.isTutorial);
  EXPECT_EQ(user.NHeroVersion(), 12);
}

TEST_F(UserDataResetTest, SeededAccounts) {
  user.SetNewUserData();
  EXPECT_EQ(u.nUserId, -1);
  EXPECT_EQ(u.strName, u.strLoginToken);
  EXPECT_EQ(u.strName.size(), 7u);
  EXPECT_EQ(u.nMana, 1000);
  EXPECT_EQ(u.nHeroTeamList_3, (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_EQ(u.nHeroArenaTeamList_2.size(), 6u);
  EXPECT_EQ(u.nHeroAWarTeamList.size(), 15u);
  // Every mode's team holds inventory id 1 in its first slot, each with its mode's slot count.
  const struct {
    const char* mode;
    const std::vector<int>* team;
    std::size_t slots;
  } teams[] = {
      {"story 5", &u.nHeroTeamList_5, 5},
      {"arena 1", &u.nHeroArenaTeamList, 6},
      {"arena 2", &u.nHeroArenaTeamList_2, 6},
      {"arena 3", &u.nHeroArenaTeamList_3, 6},
      {"guild war 3", &u.nHeroGuildWarTeamList_3, 5},
      {"lost", &u.nHeroLostTeamList, 5},
      {"infinity", &u.nHeroInfinityTeamList, 5},
      {"pvp 2", &u.nHeroPVPTeamList_2, 5},
      {"sanctuary 3", &u.nHeroSancTeamList_3, 5},
      {"alliance war", &u.nHeroAWarTeamList, 15},
      {"sky arena", &u.nHeroSkyArenaTeamList, 9},
  };
  for (const auto& t : teams) {
    std::vector<int> expected(t.slots, 0);
    expected[0] = 1;
    EXPECT_EQ(*t.team, expected) << t.mode;
  }
  EXPECT_EQ(u.nCurrentSancTeam, 16);
  EXPECT_TRUE(u.nHeroMazeTeamList.empty());
  EXPECT_EQ(timer.nMaxStaminaCount, 20);
  EXPECT_TRUE(u.heroList.empty());

  // The test account's token comes from the secret store; one left in the plain settings is
  // moved there and removed from the settings.
  engine::StoredSettings::Current().SetString("LoginToken", "old-token");
  user.InitUserData();
  EXPECT_EQ(u.strLoginToken, "old-token");
  EXPECT_FALSE(engine::StoredSettings::Current().HasKey("LoginToken"));
  EXPECT_EQ(engine::SecretStore::Current().Get("LoginToken"), "old-token");
  EXPECT_EQ(u.nUserId, 0);
  EXPECT_EQ(u.nCoins, 10000);
  ASSERT_EQ(u.heroList.size(), 5u);
  EXPECT_EQ(u.heroList.Find(5)->nHeroId, 193);
  EXPECT_EQ(u.heroList.Find(1)->nActiveSkillLevel, 15);
  EXPECT_EQ(u.nHeroTeamList_1, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(u.nHeroTeamList_2, (std::vector<int>{1, 0, 0, 0, 0}));
}

// The story and the tutorial address the player by name: a new account, not named yet, is
// addressed by the localised word for a newcomer, never by its stand-in name.
TEST_F(UserDataResetTest, NameInTextsIsThePlayersNameOrTheNewcomersWord) {
  engine::ui::Localization::LoadCsv("EN_US", "KEY,EN_US\nSTORY_NO_NAME,newcomer\n");
  engine::ui::Localization::SetLocale("EN_US");
  struct Case {
    std::string name, realName, shown;
  };
  user.SetNewUserData();
  const std::string standIn = u.strName;
  const Case cases[] = {{standIn, "", "newcomer"},
                        {"[ff0000]Mirela[-]", "", "[ff0000]Mirela[-]"},
                        {"[ff0000]Mirela[-]", "Mirela", "Mirela"},
                        {standIn, standIn, "newcomer"}};
  for (const Case& c : cases) {
    u.strName = c.name;
    u.strRealName = c.realName;
    EXPECT_EQ(user.NameInTexts(), c.shown) << c.name << " / " << c.realName;
  }
  EXPECT_TRUE(CUserData::IsUnnamed(standIn));
  EXPECT_FALSE(CUserData::IsUnnamed("Mirela"));
  engine::ui::Localization::Clear();
}

TEST_F(UserDataResetTest, GroupBossAndCollectionChecks) {
  u.groupList = {1, 2};
  u.nLevel = 79;
  EXPECT_TRUE(user.CheckGroup(1));
  u.nLevel = 80;
  EXPECT_FALSE(user.CheckGroup(1));
  EXPECT_TRUE(user.CheckGroup(2));
  EXPECT_FALSE(user.CheckGroup(3));
  user.AddBoss(2015);
  EXPECT_TRUE(user.CheckBoss(2015));
  EXPECT_FALSE(user.CheckBoss(2016));

  auto group = std::make_shared<CollectionInfo>();
  group->nHeroes = {0, 101, 0, 102};
  tables().dicCollectionListData.Add(1, group);
  (*tables().dicHeroDesc.Find(101))->nGetStatus = 1;
  user.CheckCollectionGroup();
  EXPECT_EQ(group->nStatus, 0);
  (*tables().dicHeroDesc.Find(102))->nGetStatus = 2;
  user.CheckCollectionGroup();
  EXPECT_EQ(group->nStatus, 1);
}

TEST_F(UserDataResetTest, Setters) {
  user.SetTutorialDone(51);
  EXPECT_EQ(u.strTutorialDone2[0], '1');
  user.SetTutorialDone(50);
  EXPECT_EQ(u.strTutorialDone[49], '1');
  EXPECT_EQ(u.strTutorialDone.size(), 50u);

  user.SetDailyMissionCount(3, 4);
  EXPECT_EQ(u.nDailyMissionClearCount, 34);
  user.SetMissionClearCount(5, false);
  user.SetMissionClearCount(5, true);
  EXPECT_EQ(u.nMissionClearCount, 10);

  u.dateAccessEvent = engine::DateTime::FromUnixSeconds(std::int64_t{77});
  u.bSetAccessEvent = true;
  user.SetAccessRewardRemainTime(-10000);
  EXPECT_FALSE(u.bSetAccessEvent);
  EXPECT_EQ(u.dateAccessEvent.UnixSeconds(), 77);
  u.nTimeGap = 5;
  user.SetAccessRewardRemainTime(60);
  EXPECT_TRUE(u.bSetAccessEvent);
  EXPECT_EQ(u.dateAccessEvent.UnixSeconds(), T0() + 65);

  user.RemoveRewardEvent();  // empty: nothing
  user.SetRewardEvent(nlohmann::json::parse(R"([{"val":3},{"val":"4"}])"));
  EXPECT_EQ(u.rewardEventList, (std::vector<int>{3, 4}));
  user.RemoveRewardEvent();
  EXPECT_EQ(u.rewardEventList, std::vector<int>{4});

  user.InitPVPTeam();
  EXPECT_EQ(u.nHeroPVPTeamList_2.size(), 5u);
  user.SetMazeTeamList(2, 9);
  EXPECT_EQ(u.nHeroMazeTeamList[2], 9);

  MazePatternInfo pattern;
  pattern.nId = 4;
  pattern.nMapData = {1, 2};
  user.SetUserMazePatternData(pattern);
  pattern.nMapData[0] = 9;
  EXPECT_EQ(u.mazePatternInfo.nMapData[0], 1);

  // Push switches send their tags only while the push service runs.
  user.SetGuildNoti(true);
  EXPECT_TRUE(calls.empty());
  user.m_services.startPush();
  user.SetEventNoti(true);
  EXPECT_TRUE(Logged("pushTag e_push=1"));
  EXPECT_TRUE(Logged("offerwallCohort 1=PUSH_ON"));
}

}  // namespace
