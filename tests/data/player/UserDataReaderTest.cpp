// The "user_data" reader: a full token-login answer, partial answers for each list rule,
// the all-or-nothing commit, the stamina block, the stage walks, teams, training rooms with
// booster credit, notices and restrictions, alerts, versions and the tutorial backup.
#include <gtest/gtest.h>

#include <stdexcept>

#include "UserDataTestUtil.h"
#include "engine/application/Log.h"
#include "engine/ui/Localization.h"
#include "support/SampleTexts.h"

using namespace user_data_test;

namespace {

// A whole account as the token login delivers it (NOW is T0, 2024-06-01 00:00 UTC).
const char* kTokenLogin = R"({"result":1,"del_weapons":[9],"user_data":{
  "USER_ID":"42","NOW":1717200000,"NAME":"Mira","COLOR":3,"EXP":1200,"LEVEL":5,"COINS":"9000000000",
  "GEMS":300,"PURCHASE_COINS":5,"PURCHASE_GEMS":6,"COST":40,"MANA":1000,"MAX_STAMINA":60,"FRIEND_COUNT":30,
  "REFRESH_STAMINA":1,"CURRENT_STAMINA":"55","STAMINA_SETTIME":1717200030,"COOL_TIME":300,
  "MAX_INVEN":200,"MAX_WEAPON":50,"FRIENDSHIP_POINT":70,"CURRENT_FRIENDS_COUNT":12,"NEW_MESSAGE":2,
  "MISSION_COUNT":3,"HELPER_COUNT":4,"HELPER_POINTS":8,"LEADER":1,"backupData":"5_12_3",
  "questList":[{"QUEST_ID":"M3","QUEST_DATA":5000},{"QUEST_ID":"S1","QUEST_DATA":-1},{"QUEST_ID":"T7","QUEST_DATA":0}],
  "optionList":[{"OPTION_ID":1203,"OPTION_CNT":2},{"OPTION_ID":30512,"OPTION_CNT":0}],
  "itemList":[{"ITEM_ID":"501","ITEM_CNT":"10"}],
  "weaponList":[{"WEAPON_ID":9,"HERO":101,"LEVEL":2,"MAIN_TYPE":1,"MAIN_VALUE":30,"SUB_TYPE":2,"SUB_VALUE":"1.5","IS_VIEW":1},
                {"WEAPON_ID":10,"HERO":102,"LEVEL":3,"MAIN_TYPE":2,"MAIN_VALUE":40,"SUB_TYPE":3,"SUB_VALUE":2.25,"IS_VIEW":0}],
  "newbieList":[{"BOOSTER_TYPE":1}],"bossList":[{"STAGE_ID":2015}],"weaponHeroesList":[101,101],
  "invenList":[{"INVEN_ID":1,"ITEM_ID":101,"EXP":50,"FUSION_COUNT":1,"SKIN":0,"ACTIVE_SKILL":3,"LEADER_SKILL":1,
                "OP_1":30512,"OP_2":0,"OP_3":0,"OP_4":0,"ITEM_LOCK":1,"IMAGE":3},
               {"INVEN_ID":2,"ITEM_ID":102,"EXP":10,"FUSION_COUNT":0,"SKIN":0,"ACTIVE_SKILL":1,"LEADER_SKILL":1,
                "OP_1":0,"OP_2":0,"OP_3":0,"OP_4":0,"ITEM_LOCK":0,"HERO_ETC_1":4,"HERO_ETC_2":"a@b","HERO_ETC_3":0}],
  "imageList":[{"HERO":101,"IMAGE":3},{"HERO":999,"IMAGE":1}],
  "mileage_hero":[{"hero_no":101,"blessing_powder":25,"product_id":6},{"hero_no":555,"blessing_powder":1,"product_id":1}],
  "CURRENT_TEAM":2,"CURRENT_TEAM_LIST":{"BATTLE_TEAM":3,"ARENA_TEAM":20,"SANC_TEAM":17},
  "teamList":[{"TEAM_ID":1,"INDEX_1":1,"INDEX_2":2,"INDEX_3":77,"INDEX_4":0},{"TEAM_ID":19,"INDEX_1":2,"INDEX_2":0,"INDEX_3":1}],
  "trainingBooster":{"BOOSTER_TYPE":2,"STIME":1717199940,"ETIME":1717200600},
  "NORMAL_STAGE":2015,"HARD_STAGE":5011,"HELL_STAGE":0,
  "clearList":[{"STAGE_ID":2012,"STAR":3,"CNT":1},{"STAGE_ID":4242,"STAR":1,"CNT":0}],
  "collectionHeroList":[{"ITEM_ID":101,"NEW":1,"FUSION":2}],"HERO_VERSION":12,"HERO_PVERSION":10,
  "eventList":[{"NO":1,"OPTION_KEY":"EXP_DOUBLE","STIME":2024060100,"ETIME":2024061000,"OPTION_STIME":0,"OPTION_ETIME":0,"OPTION_DAY":7,"OPTION_VALUE1":"2","OPTION_VALUE2":""},
               {"NO":2,"OPTION_KEY":"NO_SUCH_EVENT"},
               {"NO":3,"OPTION_KEY":"GOBLIN_SHOP_OPEN","STIME":"2024060100","ETIME":"2024060200"}],
  "systemVersion":{"EVENT":7,"RESET":40},
  "pushInfo":{"EVENT_PUSH":1,"GUILD_PUSH":0,"PVP_PUSH":1,"FRIEND_PUSH":2},
  "EVENT_PURCHASE_BONUS":4,"epurchasedList":[{"PURCHASE_KEY":"MASTER_2","EVENT_NO":3,"ETC":1,"ETIME":1717300000}],
  "notiList":["Maintenance at 10:00","Thanks"],
  "alertList":[{"type":"COINS","val":100},{"type":"HERO","val":2},{"type":"HERO_NEW","val":102}],
  "GUILD_ID":77,"RANK":2,"LOGIN_TOKEN":"tok-secret","PROCESS_TOKEN":"proc-secret",
  "relay_event":"RELAY_A","relay_time":3600,"BEGINNER_STATUS":1,"BEGINNER_TIME":86400,
  "trainingList":[{"ROOM_NO":1,"ROOM_LV":2,"TRAINING_STATUS":1,"BOOSTER_END":0,"TRAINING_STIME":1717199800,"TRAINING_ETIME":1717200200,"INVEN_ID":1,"TRAINING_TYPE":"max_level"},
                  {"ROOM_NO":2,"ROOM_LV":1,"TRAINING_STATUS":0,"TRAINING_STIME":0,"TRAINING_ETIME":0}],
  "MONTHLY_TIME":1717300000,"WEEKLY_TIME":-5,"LOGIN_STATUS":1,"WORLD_ID":3,
  "vipData":{"VIP":2,"POINT":150,"BX_2":1,"BS_EXP":"0.1","TR_EXP":0.25},
  "RETRICTION_TYPE":0,"eventDaily":{"DAILY_TYPE":1,"CURRENT_COUNT":3,"MAX_COUNT":19,"REWARD_DATE":600},
  "grade_list":[{"HERO_NO":101,"GRADE":"4.5"}]}})";

struct UserDataReaderTest : UserDataFixture {
  void SetUp() override {
    UserDataFixture::SetUp();
    // Half a second past T0, so whole-second cuts do not depend on the test's running time.
    engine::WallClock::SetDeviceTime(static_cast<double>(T0()) + 0.5);
  }
  StageInfo& StageAt(int id) { return **tables().dicStageData.Find(id); }
  HeroBaseInfo& HeroAt(int id) { return **tables().dicHeroDesc.Find(id); }
};

TEST_F(UserDataReaderTest, FullTokenLoginFillsTheAccountAndTheTables) {
  u.weaponList.Set(9, UniqueWeapon{});
  std::string error;
  ASSERT_TRUE(Load(kTokenLogin, &error)) << error;

  EXPECT_EQ(u.nUserId, 42);
  EXPECT_EQ(u.nTimeGap, 0);
  EXPECT_EQ(u.strName, "[F9E79F]Mira[-]");
  EXPECT_EQ(u.strRealName, "Mira");
  EXPECT_EQ(u.nColor, 3);
  EXPECT_EQ(u.nCoins, 9000000000LL);
  EXPECT_EQ(u.nCurrentStamina, 55);
  EXPECT_EQ(u.nStaminaSetTime, 1717200030);
  EXPECT_EQ(timer.nMaxStaminaCount, 60);
  EXPECT_EQ(timer.nChangeStaminaCoolTime, 300);
  EXPECT_EQ(u.strTutorialDone, std::string(47, '0') + "101");
  EXPECT_EQ(u.nStoryDone, 12);
  EXPECT_EQ(u.strTutorialDone2, std::string(48, '0') + "11");

  ASSERT_EQ(u.questList.size(), 3u);
  EXPECT_EQ(u.questList[0].nData, 30);
  EXPECT_EQ(u.questList[0].nStatus, QuestStatus::COMPLETE);
  EXPECT_EQ(u.questList[1].nStatus, QuestStatus::NEW);
  EXPECT_EQ(u.questList[2].questInfo->strId, "T7");
  EXPECT_FALSE(u.isTutorial);  // main quest M3 is no tutorial and "STATUS" is absent

  EXPECT_EQ(*u.optionList.Find(30512), 0);
  EXPECT_EQ(*u.itemList.Find("501"), 10);
  ASSERT_EQ(u.weaponList.size(), 1u);  // 9 arrived and was deleted by the root's "del_weapons"
  EXPECT_FLOAT_EQ(u.weaponList.Find(10)->fSubStat, 2.25f);
  EXPECT_EQ(u.weaponHeroList.size(), 1u);
  EXPECT_EQ(u.groupList, std::vector<int>{1});
  EXPECT_EQ(u.bossList, std::vector<int>{2015});

  ASSERT_EQ(u.heroList.size(), 2u);
  const MyHeroInfo& h1 = *u.heroList.Find(1);
  EXPECT_EQ(h1.nHeroId, 101);
  EXPECT_EQ(h1.nType, 3);
  EXPECT_TRUE(h1.isLock);
  EXPECT_TRUE(h1.isTraining);
  EXPECT_EQ(u.heroList.Find(2)->strSubStat2, "a@b");
  EXPECT_TRUE((*tables().dicHeroSkinData.Find("101_3"))->isGet);
  EXPECT_EQ(HeroAt(101).nMileage, 25);
  EXPECT_EQ(HeroAt(101).nProductId, 6);
  EXPECT_EQ(HeroAt(181).nMileage, 0);

  EXPECT_EQ(u.nCurrentTeam, 2);
  EXPECT_EQ(u.nCurrentPVPTeam, 9);
  EXPECT_EQ(u.nCurrentArenaTeam, 13);
  EXPECT_EQ(u.nCurrentSancTeam, 17);
  EXPECT_EQ(u.nHeroTeamList_1, (std::vector<int>{1, 2, 0, 0}));
  EXPECT_EQ(u.nHeroSkyArenaTeamList, (std::vector<int>{2, 0, 1, 0, 0, 0, 0, 0, 0}));

  EXPECT_TRUE(StageAt(2015).isClear);
  EXPECT_FALSE(StageAt(2016).isClear);
  EXPECT_EQ(CGameManager::Instance().CurrentNormalStageId(), 2016);
  EXPECT_EQ(CGameManager::Instance().CurrentHardStageId(), 5012);
  EXPECT_EQ(CGameManager::Instance().CurrentHellStageId(), 7011);
  EXPECT_EQ(StageAt(2012).nStar, 3);
  EXPECT_EQ(StageAt(2012).nPiece, 1);
  EXPECT_EQ(StageAt(2011).nPiece, 1);  // the chapter's first stage carries the pieces too
  EXPECT_TRUE(u.isClearList);

  EXPECT_EQ(HeroAt(101).nGetStatus, 1);
  EXPECT_EQ(HeroAt(101).nFusionStatus, 2);
  EXPECT_EQ(user.NHeroVersion(), 12);
  EXPECT_TRUE(HeroAt(101).isCollection);
  EXPECT_FALSE(HeroAt(102).isCollection);
  EXPECT_TRUE(HeroAt(102).isNew);
  EXPECT_EQ(tables().dicHeroPotentialData.size(), 1u);

  ASSERT_EQ(u.eventList.size(), 2u);
  EXPECT_EQ(u.eventList[1].nEventType, GameEventType::GOBLIN_SHOP_OPEN);
  EXPECT_EQ(u.eventList[1].nSDate, 2024060100);
  EXPECT_EQ(u.nEventVersion, 7);
  EXPECT_EQ(u.nServerResetVersion, 40);
  EXPECT_EQ(u.nResetVersion, 0);
  EXPECT_TRUE(u.isEventNoti);
  EXPECT_FALSE(u.isGuildNoti);
  EXPECT_TRUE(u.isFriendNoti);
  EXPECT_EQ(u.eventPurchasedList.size(), 1u);

  EXPECT_EQ(u.nGuildId, 77);
  EXPECT_EQ(u.strLoginToken, "tok-secret");
  EXPECT_EQ(u.strEventRelayPackage, "RELAY_A");
  EXPECT_EQ(u.nEventBeginner, 1);

  ASSERT_EQ(u.trainingList.size(), 2u);
  EXPECT_EQ(u.trainingList[0].nTrainingType, TrainingType::MAX_EXP);
  EXPECT_EQ(u.trainingList[0].nMaxTime, 400);
  EXPECT_EQ(u.trainingList[1].nTrainingType, TrainingType::NONE);

  EXPECT_EQ(u.nMonthlyCardTime, 1717300000);
  EXPECT_EQ(u.nWeeklyCardTime, -5);
  EXPECT_TRUE(user.IsFirstLogin());
  EXPECT_FALSE(user.IsFirstLogin());
  EXPECT_EQ(u.nWorldId, 3);
  EXPECT_EQ(u.vipInfo.nLevel, 2);
  EXPECT_FLOAT_EQ(u.vipInfo.fStageExp, 0.1f);
  EXPECT_FLOAT_EQ(u.vipInfo.fTrainingExp, 0.25f);
  EXPECT_TRUE(u.bSetAccessEvent);
  EXPECT_EQ(u.dateAccessEvent.UnixSeconds(), T0() + 600);
  EXPECT_FLOAT_EQ(*tables().dicHeroGPA.Find(101), 4.5f);

  // The service calls, in the order of the sections.
  const std::vector<std::string> expected = {"offerwallUserId 42",
                                             "pushTag uid=42",
                                             "offerwallLevel 5",
                                             "event LEVEL_UP",
                                             "offerwallFriends 12",
                                             "offerwallCohort 1=PUSH_ON",
                                             "offerwallTag -P_BEGINNER",
                                             "offerwallTag -P_POPTION",
                                             "offerwallTag -P_MASTER",
                                             "offerwallTag +P_MASTER_2",
                                             "offerwallTag -P_MASTER_3",
                                             "notice Maintenance at 10:00\n\nThanks",
                                             "alert <ALERT_GET_COINS:100|{1}>",
                                             "alert! <ALERT_GET_HERO:4|Boro>",
                                             "pushTag guild=77"};
  for (const auto& line : expected) EXPECT_TRUE(Logged(line)) << line;
  EXPECT_FALSE(Logged("alert! <ALERT_COLLECTION_GET_HERO:4|Boro>"));  // hero 102 is above the version
  EXPECT_TRUE(Logged("offerwallTag +P_DAILY"));
  EXPECT_TRUE(Logged("startPush"));
  EXPECT_TRUE(Logged("offerwallCohort 2=SERVER_3"));
  EXPECT_TRUE(Logged("pushTag server=3"));
  // The push switches' tags follow only while the push service runs: it starts later in the
  // same answer, so none is sent.
  EXPECT_FALSE(Logged("pushTag e_push=1"));
  // No call carries a token.
  for (const auto& line : calls) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(UserDataReaderTest, AnAnswerOfOneKeyChangesOnlyThatField) {
  u.nGems = 5;
  u.strName = "x";
  u.heroList.Set(1, MyHeroInfo(1, 1, 0, 0, 101, 1, 1, 1, 0, 0, 0, 0, false));
  u.itemList.Set("P7", 3);
  u.optionList.Set(1203, 2);
  u.weaponList.Set(9, UniqueWeapon{});
  ASSERT_TRUE(LoadData(R"({"COINS":123})"));
  EXPECT_EQ(u.nCoins, 123);
  EXPECT_EQ(u.nGems, 5);
  EXPECT_EQ(u.strName, "x");
  EXPECT_TRUE(calls.empty());
  // The inventories the answer did not touch are kept whole, and also when another is changed.
  ASSERT_TRUE(LoadData(R"({"itemList":[{"ITEM_ID":"P8","ITEM_CNT":1}]})"));
  EXPECT_EQ(u.heroList.size(), 1u);
  EXPECT_EQ(u.heroList.Find(1)->nHeroId, 101);
  EXPECT_EQ(u.itemList.size(), 2u);
  EXPECT_EQ(*u.optionList.Find(1203), 2);
  EXPECT_TRUE(u.weaponList.Contains(9));
  EXPECT_FALSE(LoadData(R"({"invenList":[{"INVEN_ID":2}],"deleteOptionList":[1203],"deleteList":"x"})"));
  EXPECT_EQ(u.heroList.size(), 1u);
  EXPECT_TRUE(u.optionList.Contains(1203));
}

// Each list key's rule: merged, deleted from, replaced or appended.
TEST_F(UserDataReaderTest, ListRules) {
  u.optionList.Set(1203, 1);
  u.optionList.Set(1300, 4);
  u.itemList.Set("7", 2);
  u.heroList.Set(5, MyHeroInfo(5, 1, 0, 0, 101, 1, 1, 1, 0, 0, 0, 0, false));
  u.heroList.Find(5)->isTraining = true;
  u.heroList.Find(5)->nSubStat1 = 9;
  u.heroList.Set(6, MyHeroInfo(6, 1, 0, 0, 102, 1, 1, 1, 0, 0, 0, 0, false));
  u.weaponHeroList.Set(101, 1);

  ASSERT_TRUE(LoadData(R"({"optionList":[{"OPTION_ID":1300,"OPTION_CNT":0}],"itemList":[{"ITEM_ID":"8","ITEM_CNT":1}],
    "invenList":[{"INVEN_ID":5,"ITEM_ID":181,"EXP":9,"IMAGE":"2"}],"weaponHeroesList":[102],
    "newbieList":[{"BOOSTER_TYPE":4}],"bossList":[{"STAGE_ID":1}]})"));
  EXPECT_EQ(*u.optionList.Find(1203), 1);
  EXPECT_EQ(*u.optionList.Find(1300), 0);  // a count of 0 is kept
  EXPECT_EQ(u.itemList.size(), 2u);
  const MyHeroInfo& h = *u.heroList.Find(5);
  EXPECT_EQ(h.nHeroId, 101);  // an update keeps the design id
  EXPECT_EQ(h.nExp, 9);
  EXPECT_EQ(h.nType, 2);
  EXPECT_TRUE(h.isTraining);
  EXPECT_EQ(h.nSubStat1, 9);  // no "HERO_ETC_1": the sub-stats stay
  EXPECT_EQ(u.weaponHeroList.size(), 2u);

  // Appended lists grow on every answer; the same group twice stays twice.
  ASSERT_TRUE(LoadData(R"({"newbieList":[{"BOOSTER_TYPE":4}],"invenList":[{"INVEN_ID":5,"EXP":9}]})"));
  EXPECT_EQ(u.groupList, (std::vector<int>{4, 4}));
  EXPECT_EQ(u.heroList.Find(5)->nType, 1);  // no "IMAGE": back to the base image

  ASSERT_TRUE(LoadData(R"({"deleteOptionList":[1203,999],"deleteList":[6,999]})"));
  EXPECT_FALSE(u.optionList.Contains(1203));
  EXPECT_TRUE(u.optionList.Contains(1300));
  EXPECT_FALSE(u.heroList.Contains(6));
  EXPECT_TRUE(u.heroList.Contains(5));

  // Replaced lists: an empty array empties, an absent key keeps.
  u.eventList.resize(2);
  ASSERT_TRUE(LoadData(R"({"COINS":1})"));
  EXPECT_EQ(u.eventList.size(), 2u);
  ASSERT_TRUE(LoadData(R"({"eventList":[],"questList":[{"QUEST_ID":"M0","QUEST_DATA":-2}],"STATUS":0})"));
  EXPECT_TRUE(u.eventList.empty());
  ASSERT_EQ(u.questList.size(), 1u);
  EXPECT_EQ(u.questList[0].nStatus, QuestStatus::PENDING);
  EXPECT_TRUE(u.isTutorial);

  // "mileage_hero" with an empty array puts every hero's mileage to 0.
  ASSERT_TRUE(LoadData(R"({"mileage_hero":[]})"));
  for (const auto& [id, row] : tables().dicHeroDesc) EXPECT_EQ(row->nMileage, 0) << id;
}

// Any section that cannot be read leaves the account, the tables and the services untouched,
// and the same answer once mended applies exactly once.
TEST_F(UserDataReaderTest, AnAnswerFailingInItsTenthSectionChangesNothing) {
  u.nCoins = 10;
  u.groupList = {7};
  const std::string answer = R"({"COINS":99,"NAME":"New","newbieList":[{"BOOSTER_TYPE":3}],
    "invenList":[{"INVEN_ID":1,"ITEM_ID":101}],"mileage_hero":[{"hero_no":101,"blessing_powder":3,"product_id":1}],
    "NORMAL_STAGE":2013,"HERO_VERSION":5,"notiList":["hello"],"GUILD_ID":5,"relay_event":"R",
    "trainingList":[{"ROOM_NO":1,"TRAINING_STATUS":1,"TRAINING_TYPE":"NOT_A_TYPE"}]})";
  std::string error;
  EXPECT_FALSE(LoadData(answer, &error));
  EXPECT_NE(error.find("NOT_A_TYPE"), std::string::npos);
  EXPECT_EQ(u.nCoins, 10);
  EXPECT_TRUE(u.strName.empty());
  EXPECT_EQ(u.groupList, std::vector<int>{7});
  EXPECT_TRUE(u.heroList.empty());
  EXPECT_EQ(u.nGuildId, 0);
  EXPECT_TRUE(u.strEventRelayPackage.empty());
  EXPECT_EQ(HeroAt(101).nMileage, 7);
  EXPECT_TRUE(HeroAt(102).isCollection);
  EXPECT_FALSE(StageAt(2011).isClear);
  EXPECT_EQ(CGameManager::Instance().CurrentNormalStageId(), 0);
  EXPECT_EQ(user.NHeroVersion(), 0);
  EXPECT_TRUE(calls.empty());

  std::string mended = answer;
  mended.replace(mended.find("NOT_A_TYPE"), 10, "EXP");
  ASSERT_TRUE(LoadData(mended, &error)) << error;
  EXPECT_EQ(u.groupList, (std::vector<int>{7, 3}));
  EXPECT_EQ(u.nCoins, 99);
  EXPECT_EQ(HeroAt(101).nMileage, 3);
  EXPECT_EQ(CGameManager::Instance().CurrentNormalStageId(), 2014);
  EXPECT_TRUE(Logged("notice hello"));
}

// A stage row written by the clear list is staged like the rest: a later failing section
// leaves the row as it was.
TEST_F(UserDataReaderTest, AClearListRowWriteFallsWithTheAnswer) {
  StageAt(2011).nStar = 1;
  const std::string answer = R"({"clearList":[{"STAGE_ID":2011,"STAR":3,"CNT":3}],
    "trainingList":[{"ROOM_NO":1,"TRAINING_STATUS":1,"TRAINING_TYPE":"NOT_A_TYPE"}]})";
  EXPECT_FALSE(LoadData(answer));
  EXPECT_EQ(StageAt(2011).nStar, 1);
  EXPECT_FALSE(StageAt(2011).isClear);
  EXPECT_FALSE(u.isClearList);

  std::string mended = answer;
  mended.replace(mended.find("NOT_A_TYPE"), 10, "EXP");
  ASSERT_TRUE(LoadData(mended));
  EXPECT_EQ(StageAt(2011).nStar, 3);
  EXPECT_TRUE(StageAt(2011).isClear);
}

// Server times the clock cannot hold (once an overflow of the microsecond count) and spans an
// int cannot hold (once an out-of-range conversion) make the answer unreadable, like any other
// value the reader cannot follow; nothing of the answer applies.
TEST_F(UserDataReaderTest, TimesTheClockCannotHoldAreUnreadable) {
  struct Case {
    const char* userData;
    const char* named;  // a word the reason names
  };
  const Case cases[] = {
      {R"({"trainingList":[{"ROOM_NO":1,"TRAINING_STATUS":1,"TRAINING_TYPE":"EXP","TRAINING_ETIME":10000000000000}]})",
       "TRAINING_ETIME"},
      {R"({"trainingList":[{"ROOM_NO":1,"TRAINING_STATUS":0,"TRAINING_STIME":10000000000000}]})", "TRAINING_STIME"},
      {R"({"trainingList":[{"TRAINING_ETIME":"-10000000000000"}]})", "TRAINING_ETIME"},
      {R"({"trainingList":[{"TRAINING_ETIME":3000000000}]})", "length"},  // more than 2^31 s after its start
      // 100 s long, but starting in the year 8307: its reminder lies beyond an int of seconds.
      {R"({"trainingList":[{"ROOM_NO":1,"TRAINING_STATUS":1,"TRAINING_TYPE":"EXP","TRAINING_STIME":200000000000,"TRAINING_ETIME":200000000100}]})",
       "reminder"},
      {R"({"trainingBooster":{"BOOSTER_TYPE":2,"STIME":10000000000000,"ETIME":1717200600}})", "STIME"},
      {R"({"trainingBooster":{"BOOSTER_TYPE":2,"STIME":1717199940,"ETIME":10000000000000}})", "ETIME"},
      {R"({"MONTHLY_TIME":10000000000000})", "MONTHLY_TIME"},
      {R"({"MONTHLY_PLUS_TIME":"10000000000000"})", "MONTHLY_PLUS_TIME"},
      {R"({"WEEKLY_TIME":10000000000000})", "WEEKLY_TIME"},
      {R"({"WEEKLY_TIME":-10000000000000})", "WEEKLY_TIME"},
      {R"({"RETRICTION_TYPE":1,"RETRICTION_EXPIRE_TIME":10000000000000})", "RETRICTION_EXPIRE_TIME"},
      {R"({"RETRICTION_TYPE":2,"RETRICTION_EXPIRE_TIME":10000000000000})", "RETRICTION_EXPIRE_TIME"},
  };
  for (const Case& c : cases) {
    u.nCoins = 1;
    u.nWeeklyCardTime = 0;
    u.trainingList.clear();
    calls.clear();
    std::string error;
    const std::string data = std::string(c.userData).insert(1, R"("COINS":5,)");
    EXPECT_FALSE(LoadData(data, &error)) << c.userData;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.userData << ": " << error;
    EXPECT_EQ(u.nCoins, 1) << c.userData;
    EXPECT_EQ(u.nWeeklyCardTime, 0) << c.userData;
    EXPECT_TRUE(u.trainingList.empty()) << c.userData;
    EXPECT_TRUE(calls.empty()) << c.userData;
  }

  // The last second the clock holds still reads; a ban time is not read when the type has none.
  ASSERT_TRUE(LoadData(R"({"WEEKLY_TIME":253402300799,"RETRICTION_TYPE":0,"RETRICTION_EXPIRE_TIME":10000000000000,
    "trainingList":[{"ROOM_NO":1,"TRAINING_STIME":253402300700,"TRAINING_ETIME":253402300799}]})"));
  EXPECT_EQ(u.nWeeklyCardTime, 253402300799);
  ASSERT_EQ(u.trainingList.size(), 1u);
  EXPECT_EQ(u.trainingList[0].nMaxTime, 99);
  EXPECT_EQ(u.trainingList[0].nFinishTime.Format("yyyy-MM-dd HH:mm:ss"), "9999-12-31 23:59:59");
}

TEST_F(UserDataReaderTest, AnswersApplyOnlyWithAResultOtherThanZeroOrMinusOne) {
  for (const char* result : {"0", "-1", "\"0\""}) {
    const auto root = nlohmann::json::parse(std::string(R"({"result":)") + result + R"(,"user_data":{"COINS":5}})");
    EXPECT_TRUE(user.ApplyAnswer(root)) << result;
    EXPECT_EQ(u.nCoins, 0) << result;
  }
  EXPECT_TRUE(user.ApplyAnswer(nlohmann::json::parse(R"({"result":1})")));
  EXPECT_TRUE(user.ApplyAnswer(nlohmann::json::parse(R"({"result":"2","user_data":{"COINS":5}})")));
  EXPECT_EQ(u.nCoins, 5);
  std::string error;
  EXPECT_FALSE(user.ApplyAnswer(nlohmann::json::parse(R"({"result":1,"user_data":{"COINS":6,"deleteList":1}})"),
                                &error));
  EXPECT_EQ(u.nCoins, 5);
  EXPECT_FALSE(error.empty());
}

TEST_F(UserDataReaderTest, AFailingServiceDoesNotUndoTheAnswer) {
  user.m_services.addAlert = [](const std::string&, bool) { throw std::runtime_error("banner layer gone"); };
  const auto sink = engine::log::SetSink([](engine::log::Level, std::string_view) {});
  EXPECT_TRUE(LoadData(R"({"COINS":7,"newbieList":[{"BOOSTER_TYPE":2}],"alertList":[{"type":"GEMS","val":1}],
    "GUILD_ID":5})"));
  engine::log::SetSink(sink);
  EXPECT_EQ(u.nCoins, 7);
  EXPECT_EQ(u.groupList, std::vector<int>{2});
  EXPECT_TRUE(Logged("pushTag guild=5"));  // the calls after the failing one still run
}

struct UnreadableCase {
  const char* what;
  const char* userData;
  const char* root;
};

TEST_F(UserDataReaderTest, UnreadableAnswers) {
  const UnreadableCase cases[] = {
      {"unknown main quest", R"({"questList":[{"QUEST_ID":"M99"}]})", ""},
      {"unknown sub quest", R"({"questList":[{"QUEST_ID":"S99"}]})", ""},
      {"delete list not an array", R"({"deleteOptionList":5})", ""},
      {"weapon deletes not an array", R"({})", R"("del_weapons":"x",)"},
      {"inventory not an array", R"({"invenList":{}})", ""},
      {"mileage not an array", R"({"mileage_hero":1})", ""},
      {"hero deletes not an array", R"({"deleteList":"1"})", ""},
      {"team choice not an object", R"({"CURRENT_TEAM_LIST":[]})", ""},
      {"teams not an array", R"({"teamList":{}})", ""},
      {"clears not an array", R"({"clearList":3})", ""},
      {"chapter stage missing", R"({"clearList":[{"STAGE_ID":2020,"CNT":1}]})", ""},
      {"purchases not an array", R"({"epurchasedList":{}})", ""},
      {"alert for an unknown held hero", R"({"alertList":[{"type":"HERO","val":3}]})", ""},
      {"alert for an unknown hero row", R"({"alertList":[{"type":"HERO_LEVEL","val":3}]})", ""},
      {"alert for an unknown option card", R"({"alertList":[{"type":"O123","val":1}]})", ""},
      {"prism training without a count", R"({"trainingList":[{"TRAINING_STATUS":1,"TRAINING_TYPE":"PRISM"}]})", ""},
      {"vip not an object", R"({"vipData":1})", ""},
      {"daily reward not an object", R"({"eventDaily":"x"})", ""},
      {"grades not an array", R"({"grade_list":{}})", ""},
      {"backup without separator", R"({"backupData":"12"})", ""},
      {"user data not an object", R"([])", ""},
  };
  // Stage 2020 is a special stage of chapter 202; make it a normal one whose first stage is missing.
  StageAt(2020).nStageType = StageType::NORMAL;
  for (const auto& c : cases) {
    u.nCoins = 1;
    std::string error;
    const std::string answer = std::string("{") + c.root + R"("user_data":)" + c.userData + "}";
    const nlohmann::json root = nlohmann::json::parse(answer);
    EXPECT_FALSE(user.LoadUserData(root, root.at("user_data"), &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(u.nCoins, 1) << c.what;
  }
  // Values that do not read as numbers are 0, not failures.
  ASSERT_TRUE(LoadData(R"({"GEMS":"lots","COINS":null,"RANK":1.5})"));
  EXPECT_EQ(u.nGems, 0);
  EXPECT_EQ(u.nCoins, 0);
}

TEST_F(UserDataReaderTest, StaminaBlockArmsTheTimerOnlyWithNow) {
  ASSERT_TRUE(LoadData(R"({"CURRENT_STAMINA":9,"STAMINA_SETTIME":5})"));
  EXPECT_EQ(u.nCurrentStamina, 0);  // no "REFRESH_STAMINA": ignored
  EXPECT_EQ(u.nStaminaSetTime, 0);

  ASSERT_TRUE(LoadData(R"({"MAX_STAMINA":80,"REFRESH_STAMINA":0,"CURRENT_STAMINA":9,"STAMINA_SETTIME":1717200100})"));
  EXPECT_EQ(u.nCurrentStamina, 9);
  EXPECT_EQ(u.nStaminaSetTime, 1717200100);
  EXPECT_EQ(timer.nMaxStaminaCount, 0);  // without "NOW" the timer is not touched

  engine::WallClock::SetDeviceTime(static_cast<double>(T0()) - 3.7);
  ASSERT_TRUE(LoadData(R"({"NOW":1717200000,"REFRESH_STAMINA":"","STAMINA_SETTIME":1717200100})"));
  EXPECT_EQ(timer.nMaxStaminaCount, 80);  // the maximum in force, from the earlier answer
  EXPECT_GT(timer.staminaChargeData.remainTime, 0.0f);
  EXPECT_EQ(u.nTimeGap, 3);
  engine::WallClock::SetDeviceTime(static_cast<double>(T0()) + 3.7);
  ASSERT_TRUE(LoadData(R"({"NOW":1717200000})"));
  EXPECT_EQ(u.nTimeGap, -3);
}

TEST_F(UserDataReaderTest, StageWalksPerDifficulty) {
  auto& gm = CGameManager::Instance();
  ASSERT_TRUE(LoadData(R"({"NORMAL_STAGE":2019,"HARD_STAGE":5013,"HELL_STAGE":7011})"));
  for (int id = 2011; id <= 2019; ++id) EXPECT_TRUE(StageAt(id).isClear) << id;
  EXPECT_FALSE(StageAt(2020).isClear);         // a special stage is not walked
  EXPECT_EQ(gm.CurrentNormalStageId(), 3011);  // nothing above: the next chapter's first stage
  EXPECT_EQ(gm.CurrentHardStageId(), 6011);
  EXPECT_EQ(gm.CurrentHellStageId(), 7012);
  EXPECT_TRUE(StageAt(7011).isClear);

  // A lower value clears again what lies above it.
  ASSERT_TRUE(LoadData(R"({"NORMAL_STAGE":2012})"));
  EXPECT_FALSE(StageAt(2013).isClear);
  EXPECT_EQ(gm.CurrentNormalStageId(), 2013);

  // The first uncleared normal stage of chapter 100 is passed over; hard stages take it.
  StageAt(2013).nChapterId = 100;
  StageAt(5012).nChapterId = 100;
  ASSERT_TRUE(LoadData(R"({"NORMAL_STAGE":2012,"HARD_STAGE":5011})"));
  EXPECT_EQ(gm.CurrentNormalStageId(), 2014);
  EXPECT_EQ(gm.CurrentHardStageId(), 5012);

  // "CNT" 3 leaves the pieces as they were.
  StageAt(2015).nPiece = 2;
  ASSERT_TRUE(LoadData(R"({"clearList":[{"STAGE_ID":2015,"STAR":2,"CNT":3}]})"));
  EXPECT_EQ(StageAt(2015).nPiece, 2);
  EXPECT_EQ(StageAt(2015).nStar, 2);
}

TEST_F(UserDataReaderTest, TeamsSlotsAndClamps) {
  u.heroList.Set(1, MyHeroInfo(1, 1, 0, 0, 101, 1, 1, 1, 0, 0, 0, 0, false));
  u.heroList.Set(2, MyHeroInfo(2, 1, 0, 0, 102, 1, 1, 1, 0, 0, 0, 0, false));
  u.heroList.Find(2)->nSubStat3 = 2024060109;  // rented until 09:00 UTC+9, which has come
  ASSERT_TRUE(LoadData(R"({"teamList":[{"TEAM_ID":201,"INDEX_1":1},{"TEAM_ID":202,"INDEX_2":1},
     {"TEAM_ID":203,"INDEX_5":1},{"TEAM_ID":9,"INDEX_1":2,"INDEX_2":1},{"TEAM_ID":99,"INDEX_1":1}],
     "CURRENT_TEAM_LIST":{"ARENA_TEAM":9,"BATTLE_TEAM":3,"GBATTLE_TEAM":1}})"));
  std::vector<int> war(15, 0);
  war[0] = 1;
  war[6] = 1;
  war[14] = 1;
  EXPECT_EQ(u.nHeroAWarTeamList, war);
  EXPECT_EQ(u.nHeroPVPTeamList, (std::vector<int>{0, 1, 0, 0, 0}));
  EXPECT_EQ(u.nCurrentArenaTeam, 9);
  EXPECT_EQ(u.nCurrentPVPTeam, 9);
  EXPECT_EQ(u.nCurrentGuildWarTeam, 7);

  // 202 before 201: 201 makes a new array and 202's slots are lost.
  ASSERT_TRUE(LoadData(R"({"teamList":[{"TEAM_ID":202,"INDEX_1":1},{"TEAM_ID":201,"INDEX_1":1}]})"));
  war.assign(15, 0);
  war[0] = 1;
  EXPECT_EQ(u.nHeroAWarTeamList, war);
}

TEST_F(UserDataReaderTest, TrainingRoomsWithBoosterCredit) {
  u.heroList.Set(1, MyHeroInfo(1, 1, 0, 0, 101, 1, 1, 1, 0, 0, 0, 0, false));
  // Now is T0 + 0.5 s. Room 1: 100 s left, 30 s already boosted. Room 2: as room 1 but 120 s
  // boosted: finished. Room 3: 200 s left; a x2 booster has run for 60 s of it since T0 - 60.
  ASSERT_TRUE(LoadData(R"({"NOW":1717200000,
    "trainingBooster":{"BOOSTER_TYPE":2,"STIME":1717199940,"ETIME":1717200600},
    "trainingList":[
      {"ROOM_NO":1,"TRAINING_STATUS":1,"BOOSTER_END":30,"TRAINING_STIME":1717200000,"TRAINING_ETIME":1717200100,"INVEN_ID":1,"TRAINING_TYPE":"exp"},
      {"ROOM_NO":2,"TRAINING_STATUS":1,"BOOSTER_END":120,"TRAINING_STIME":1717200000,"TRAINING_ETIME":1717200100,"INVEN_ID":9,"TRAINING_TYPE":"PRISM_3"},
      {"ROOM_NO":3,"TRAINING_STATUS":1,"BOOSTER_END":0,"TRAINING_STIME":1717199800,"TRAINING_ETIME":1717200200,"INVEN_ID":0,"TRAINING_TYPE":"MAX_ENCHANT"},
      {"ROOM_NO":4,"TRAINING_STATUS":0,"INVEN_ID":1,"TRAINING_TYPE":"EXP"}]})"));
  ASSERT_EQ(u.trainingList.size(), 4u);
  // Rooms 1 and 2 started at T0, so the booster credits 0.5 s of them: nothing whole.
  EXPECT_NEAR(u.trainingList[0].fRemindTime, 69.5f, 0.05f);
  EXPECT_EQ(u.trainingList[1].fRemindTime, 0.0f);
  EXPECT_EQ(u.trainingList[1].nTrainingType, TrainingType::PRISM);
  EXPECT_EQ(u.trainingList[1].nCount, 3);
  EXPECT_NEAR(u.trainingList[2].fRemindTime, 199.5f - 60.0f, 0.05f);
  EXPECT_EQ(u.trainingList[2].nTrainingType, TrainingType::MAX_FUSION);
  EXPECT_EQ(u.trainingList[3].nHeroId, 0);
  EXPECT_EQ(u.nTrainingCompleteCount, 1);
  EXPECT_TRUE(u.heroList.Find(1)->isTraining);

  // Reminders by list position: the booster outlasts the rooms, so it shortens them by half.
  EXPECT_TRUE(Logged("notify TRAINING_ROOM_1 35 EXP"));  // 69.5 - 69 / 2 = 35.5
  EXPECT_TRUE(Logged("unnotify TRAINING_ROOM_2"));
  EXPECT_TRUE(Logged("notify TRAINING_ROOM_3 70 MAX_FUSION"));  // 139.5 - 139 / 2 = 70.5
  for (int p = 4; p <= 9; ++p) EXPECT_TRUE(Logged("unnotify TRAINING_ROOM_" + std::to_string(p))) << p;

  // The recount sees the same rooms the same way.
  user.CalTrainingCompleteCount();
  EXPECT_EQ(u.nTrainingCompleteCount, 1);
  u.trainingList[2].nFinishTime = engine::DateTime::FromUnixSeconds(T0() - 1);
  user.CalTrainingCompleteCount();
  EXPECT_EQ(u.nTrainingCompleteCount, 2);
  EXPECT_EQ(u.trainingList[2].fRemindTime, 0.0f);
}

// The booster type is a server number too: at either end of an int its credit is arithmetic,
// never an overflow. The smallest makes the reminder too far off to schedule (unreadable), the
// largest finishes the room at once.
TEST_F(UserDataReaderTest, BoosterTypesAtTheEndsOfAnInt) {
  const std::string rooms = R"("trainingList":[{"ROOM_NO":1,"TRAINING_STATUS":1,"TRAINING_STIME":1717199950,
    "TRAINING_ETIME":1717200100,"TRAINING_TYPE":"EXP"}])";
  std::string error;
  EXPECT_FALSE(LoadData(R"({"trainingBooster":{"BOOSTER_TYPE":-2147483648,"STIME":1717199940,"ETIME":1717200600},)" +
                            rooms + "}",
                        &error));
  EXPECT_NE(error.find("reminder"), std::string::npos) << error;
  EXPECT_TRUE(u.trainingList.empty());

  ASSERT_TRUE(LoadData(R"({"trainingBooster":{"BOOSTER_TYPE":2147483647,"STIME":1717199940,"ETIME":1717200600},)" +
                           rooms + "}",
                       &error))
      << error;
  ASSERT_EQ(u.trainingList.size(), 1u);
  EXPECT_EQ(u.trainingList[0].fRemindTime, 0.0f);
  EXPECT_EQ(u.nTrainingCompleteCount, 1);
}

TEST_F(UserDataReaderTest, RestrictionsAndNotices) {
  // Account restriction: the forced popup with the end time in local time; its OK logs out.
  engine::WallClock::SetZoneOffset(9 * 3600);
  u.nChatBan = 5;
  ASSERT_TRUE(LoadData(R"({"RETRICTION_TYPE":3,"RETRICTION_EXPIRE_TIME":1717200000,"COINS":4})"));
  EXPECT_TRUE(Logged("restriction <USER_BAN_INFO_3:2024-06-01 09:00|{1}>"));
  EXPECT_EQ(u.nChatBan, 0);
  EXPECT_EQ(u.nCoins, 4);  // the rest of the answer still applies

  ASSERT_TRUE(LoadData(R"({"RETRICTION_TYPE":6,"RETRICTION_EXPIRE_TIME":1717300000})"));
  EXPECT_EQ(u.nChatBan, 1717300000);
  ASSERT_TRUE(LoadData(R"({"RETRICTION_TYPE":6,"RETRICTION_EXPIRE_TIME":0})"));
  EXPECT_EQ(u.nChatBan, 1717300000);
  ASSERT_TRUE(LoadData(R"({"RETRICTION_TYPE":0})"));
  EXPECT_EQ(u.nChatBan, 0);

  // Notices are queued even when another popup is open; an empty list queues nothing.
  calls.clear();
  ASSERT_TRUE(LoadData(R"({"notiList":[]})"));
  ASSERT_TRUE(LoadData(R"({"notiList":["a"]})"));
  ASSERT_TRUE(LoadData(R"({"notiList":["b","c"]})"));
  EXPECT_EQ(calls, (std::vector<std::string>{"notice a", "notice b\n\nc"}));
}

TEST_F(UserDataReaderTest, AlertBanners) {
  u.strName = "Mira";
  ASSERT_TRUE(LoadData(R"({"alertList":[{"type":"P501","val":3},{"type":"JGACHA"},{"type":"J101","val":2},
    {"type":"DAILY_MISSION_3","val":1},{"type":"O30512"},{"type":"SOMETHING"},{"type":"BATTLE_RESULT"},
    {"type":"RESET_ARENA"},{"type":"SUPER_CHOICE","val":101},{"type":"HERO_LEVEL","val":101},{"type":"VIP_UP"}]})"));
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "alert <ALERT_GET_ITEM:<ITEM_TITLE_P501:{0}|{1}>|3>",
                       "alert <ALERT_GET_ITEM:<ITEM_TITLE_J:<HERO_NAME_101:{0}|{1}>|{1}>|2>",
                       "alert <ALERT_DAILY_MISSION:<DAILY_MISSION_3:1|{1}>|{1}>",
                       "alertRefresh",
                       "alert <ALERT_GET_OPTIONCARD:<HERO_OPTION_TITLE_305:{0}|{1}> <BASIC_LV:{0}|{1}>.3|{1}>",
                       "alert <ALERT_SOMETHING:{0}|{1}>",
                       "alert <ALERT_BATTLE_RESULT:{0}|{1}>",
                       "alertStatRefresh",
                       "alert <ALERT_MODETIME_REFRESH:<ARENA_MODE:{0}|{1}>|{1}>",
                       "world 15 Mira@@101@@3",
                       "alert! <ALERT_COLLECTION_LEVEL_HERO:3|Aria>",
                   }));
  EXPECT_TRUE(u.isDailyQuestAlert);
}

TEST_F(UserDataReaderTest, AccountKeysAndVersions) {
  // Names and colours.
  ASSERT_TRUE(LoadData(R"({"NAME":"Mira","COLOR":3})"));
  EXPECT_EQ(u.strName, "[F9E79F]Mira[-]");
  ASSERT_TRUE(LoadData(R"({"NAME":"Mira"})"));
  EXPECT_EQ(u.strName, "Mira");
  EXPECT_EQ(u.nColor, 0);
  ASSERT_TRUE(LoadData(R"({"COLOR":5})"));
  EXPECT_EQ(u.nColor, 0);

  // LEVEL_UP once, on reaching level 5.
  u.nLevel = 4;
  ASSERT_TRUE(LoadData(R"({"LEVEL":5})"));
  ASSERT_TRUE(LoadData(R"({"LEVEL":5})"));
  ASSERT_TRUE(LoadData(R"({"LEVEL":6})"));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "event LEVEL_UP"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "offerwallLevel 5"), 1);

  // An unchanged user id makes no calls.
  u.nUserId = 42;
  calls.clear();
  ASSERT_TRUE(LoadData(R"({"USER_ID":42})"));
  EXPECT_TRUE(calls.empty());

  // The reset version: first seen, changed, grown by ten, then absent.
  ASSERT_TRUE(LoadData(R"({"systemVersion":{"RESET":40}})"));
  EXPECT_EQ(u.nResetVersion, 0);
  ASSERT_TRUE(LoadData(R"({"systemVersion":{"RESET":41}})"));
  EXPECT_EQ(u.nResetVersion, 1);
  ASSERT_TRUE(LoadData(R"({"systemVersion":{"RESET":50}})"));
  EXPECT_EQ(u.nResetVersion, 2);
  ASSERT_TRUE(LoadData(R"({"systemVersion":{}})"));
  EXPECT_EQ(u.nResetVersion, 1);
  EXPECT_EQ(u.nServerResetVersion, 40);

  // Push switches: the friend switch is on for 2; tags once the push service runs.
  ASSERT_TRUE(LoadData(R"({"LOGIN_STATUS":1})"));
  calls.clear();
  ASSERT_TRUE(LoadData(R"({"pushInfo":{"EVENT_PUSH":0,"FRIEND_PUSH":1}})"));
  EXPECT_FALSE(u.isFriendNoti);
  EXPECT_EQ(calls, (std::vector<std::string>{"pushTag e_push=0", "offerwallCohort 1=PUSH_OFF", "pushTag g_push=0",
                                             "pushTag p_push=0"}));
  // The event, guild and battle switches are on for 1 only, the friend switch for 2 only.
  const struct {
    int value;
    bool on, friendOn;
  } switches[] = {{1, true, false}, {2, false, true}, {0, false, false}};
  for (const auto& c : switches) {
    const std::string v = std::to_string(c.value);
    ASSERT_TRUE(LoadData(R"({"pushInfo":{"EVENT_PUSH":)" + v + R"(,"GUILD_PUSH":)" + v + R"(,"PVP_PUSH":)" + v +
                         R"(,"FRIEND_PUSH":)" + v + "}}"));
    EXPECT_EQ(u.isEventNoti, c.on) << c.value;
    EXPECT_EQ(u.isGuildNoti, c.on) << c.value;
    EXPECT_EQ(u.isPVPNoti, c.on) << c.value;
    EXPECT_EQ(u.isFriendNoti, c.friendOn) << c.value;
  }

  // Tutorial backup: two parts leave the second text empty of steps.
  ASSERT_TRUE(LoadData(R"({"backupData":"5_12"})"));
  EXPECT_EQ(u.strTutorialDone, std::string(47, '0') + "101");
  EXPECT_EQ(u.strTutorialDone2, std::string(50, '0'));
  ASSERT_TRUE(LoadData(R"({"backupData":""})"));
  EXPECT_EQ(u.strTutorialDone, std::string(50, '0'));
  EXPECT_EQ(u.nStoryDone, 0);

  // Cards: 0 keeps the time and still updates the tag; the relay offer ends now when empty.
  u.nMonthlyCardTime = T0() - 10;
  calls.clear();
  ASSERT_TRUE(LoadData(R"({"MONTHLY_TIME":0,"relay_event":"","relay_time":500})"));
  EXPECT_EQ(u.nMonthlyCardTime, T0() - 10);
  EXPECT_EQ(calls, std::vector<std::string>{"offerwallTag -P_DAILY"});
  EXPECT_TRUE(u.strEventRelayPackage.empty());
  EXPECT_EQ(u.dateEventRelayTime.UnixSeconds(), T0());
}

TEST_F(UserDataReaderTest, DailyAccessReward) {
  struct Case {
    const char* data;
    bool on;
  } cases[] = {
      {R"({"DAILY_TYPE":1,"CURRENT_COUNT":4,"MAX_COUNT":10,"REWARD_DATE":60})", false},
      {R"({"DAILY_TYPE":1,"CURRENT_COUNT":3,"MAX_COUNT":19,"REWARD_DATE":60})", true},
      {R"({"DAILY_TYPE":1,"CURRENT_COUNT":3,"MAX_COUNT":20,"REWARD_DATE":60})", false},
      {R"({"DAILY_TYPE":0,"CURRENT_COUNT":0,"MAX_COUNT":4,"REWARD_DATE":60})", false},
      {R"({"CURRENT_COUNT":1,"MAX_COUNT":3,"REWARD_DATE":-10000})", false},
  };
  for (const auto& c : cases) {
    u.bSetAccessEvent = !c.on;
    ASSERT_TRUE(LoadData(std::string(R"({"eventDaily":)") + c.data + "}")) << c.data;
    EXPECT_EQ(u.bSetAccessEvent, c.on) << c.data;
  }
}

// A screen holding a hero record, a team and a training room across an answer reads the
// answer's values at the same addresses: the answer updates the live containers, and a room
// list that grows by a room keeps its rooms.
TEST_F(UserDataReaderTest, AnAnswerKeepsTheRecordsTheScreensHold) {
  std::string error;
  ASSERT_TRUE(Load(kTokenLogin, &error)) << error;
  const MyHeroInfo* hero = u.heroList.Find(2);
  ASSERT_NE(hero, nullptr);
  const std::vector<int>* team = &u.nHeroTeamList_1;
  ASSERT_EQ(u.trainingList.size(), 2u);
  const TrainingRoom* room = &u.trainingList[1];
  ASSERT_TRUE(LoadData(R"({"invenList":[{"INVEN_ID":2,"ITEM_ID":102,"EXP":99}],
    "teamList":[{"TEAM_ID":1,"INDEX_1":2,"INDEX_2":1,"INDEX_3":0,"INDEX_4":0}],
    "trainingList":[{"ROOM_NO":1,"ROOM_LV":2,"TRAINING_STATUS":0},{"ROOM_NO":2,"ROOM_LV":3,"TRAINING_STATUS":0},
                    {"ROOM_NO":3,"ROOM_LV":1,"TRAINING_STATUS":0}]})",
                       &error))
      << error;
  EXPECT_EQ(u.heroList.Find(2), hero);
  EXPECT_EQ(hero->nExp, 99);
  EXPECT_EQ(&u.nHeroTeamList_1, team);
  EXPECT_EQ(*team, (std::vector<int>{2, 1, 0, 0}));
  ASSERT_EQ(u.trainingList.size(), 3u);
  EXPECT_EQ(&u.trainingList[1], room);
  EXPECT_EQ(room->nRoomLv, 3);
  // A refused answer changes nothing the screens hold.
  EXPECT_FALSE(LoadData(R"({"invenList":[{"INVEN_ID":2,"EXP":5}],"deleteList":"x"})"));
  EXPECT_EQ(u.heroList.Find(2), hero);
  EXPECT_EQ(hero->nExp, 99);
  EXPECT_EQ(&u.trainingList[1], room);
}

// Answers that add and remove heroes keep every other hero record where it is: a screen holding
// a hero, a team and a training room reads the later answers' values through what it holds.
TEST_F(UserDataReaderTest, AnswersAddingAndRemovingHeroesKeepTheHeldRecords) {
  std::string error;
  ASSERT_TRUE(Load(kTokenLogin, &error)) << error;
  const MyHeroInfo* hero = u.heroList.Find(2);
  ASSERT_NE(hero, nullptr);
  const std::vector<int>* team = &u.nHeroTeamList_1;
  ASSERT_EQ(u.trainingList.size(), 2u);
  const TrainingRoom* room = &u.trainingList[1];
  const struct {
    const char* answer;
    int exp;                 // hero 2's experience after the answer
    std::vector<int> order;  // the hero list's inventory ids after it
  } answers[] = {
      // New heroes at the end, among them more than the list had room for.
      {R"({"invenList":[{"INVEN_ID":3,"ITEM_ID":181},{"INVEN_ID":4,"ITEM_ID":181},{"INVEN_ID":5,"ITEM_ID":181},
                      {"INVEN_ID":2,"ITEM_ID":102,"EXP":40}],
          "teamList":[{"TEAM_ID":1,"INDEX_1":2,"INDEX_2":3,"INDEX_3":0,"INDEX_4":0}]})",
       40,
       {1, 2, 3, 4, 5}},
      // A hero before it removed.
      {R"({"deleteList":[1],"invenList":[{"INVEN_ID":2,"EXP":41}]})", 41, {2, 3, 4, 5}},
      // Added and removed in one answer.
      {R"({"invenList":[{"INVEN_ID":6,"ITEM_ID":101},{"INVEN_ID":2,"EXP":42}],"deleteList":[3,5]})", 42, {2, 4, 6}},
  };
  for (const auto& a : answers) {
    ASSERT_TRUE(LoadData(a.answer, &error)) << error << a.answer;
    std::vector<int> order;
    for (const auto& [id, h] : u.heroList) order.push_back(id);
    EXPECT_EQ(order, a.order) << a.answer;
    EXPECT_EQ(u.heroList.Find(2), hero) << a.answer;
    EXPECT_EQ(hero->nExp, a.exp) << a.answer;
    EXPECT_EQ(hero->nHeroId, 102) << a.answer;
    EXPECT_EQ(&u.nHeroTeamList_1, team);
    EXPECT_EQ((*team)[0], 2);
    EXPECT_EQ(&u.trainingList[1], room);
    EXPECT_EQ(room->nRoomId, 2);
  }
}

// A running room's reminder names the kind it trains, and every kind the server writes has the
// sentence the reminder shows (only EXP_1 and fusion had theirs: an evolution's reminder read
// its key).
TEST_F(UserDataReaderTest, EveryTrainingKindsReminderHasItsSentence) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  u.heroList.Set(1, MyHeroInfo(1, 1, 0, 0, 101, 1, 1, 1, 0, 0, 0, 0, false));
  const struct {
    const char* sent;   // the answer's "TRAINING_TYPE"
    const char* named;  // the kind the reminder names
  } cases[] = {
      {"exp", "EXP"},
      {"exp_1", "EXP_1"},
      {"exp_2", "EXP_2"},
      {"exp_3", "EXP_3"},
      {"fusion", "FUSION"},
      {"evolution", "EVOLUTION"},
      {"upgrade", "UPGRADE"},
      {"skill", "SKILL"},
      {"leader", "LEADER"},
      {"limit_break", "LIMIT_BREAK"},
      {"prism_2", "PRISM"},
      {"max_level", "MAX_EXP"},
      {"max_enchant", "MAX_FUSION"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    calls.clear();
    ASSERT_TRUE(LoadData(std::string(R"({"NOW":1717200000,"trainingList":[{"ROOM_NO":1,"TRAINING_STATUS":1,)") +
                         R"("TRAINING_STIME":1717200000,"TRAINING_ETIME":1717203600,"INVEN_ID":1,"TRAINING_TYPE":")" +
                         c.sent + R"("}]})"));
    std::string named;
    for (const std::string& call : calls)
      if (call.rfind("notify TRAINING_ROOM_1 ", 0) == 0) named = call.substr(call.rfind(' ') + 1);
    EXPECT_EQ(named, c.named);
    EXPECT_TRUE(engine::ui::Localization::Exists("NOTI_" + named + "_TRAINING_COMPLETE")) << named;
  }
}

}  // namespace
