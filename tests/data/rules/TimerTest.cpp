// Remaining-time texts and the stamina timer on real time.
#include <gtest/gtest.h>

#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Engine.h"
#include "support/GlobalState.h"

namespace {

// With no localisation table loaded the unit words read as their keys.
struct TextCase {
  int seconds;
  const char* longText;
  // Units that are zero are left out, and from 3599 seconds up a space follows each unit. From an
  // hour on the seconds are dropped, so 86405 reads the same as 86400.
  const char* shortText;
  const char* clock;
  // Above 30 seconds this form moves on to a larger unit: 31 gives 1MINUTE, 3599 gives 1HOUR2, and
  // 85200, which is 23 hours 40 minutes, already gives 1DAY.
  const char* veryShort;
};

TEST(TimeTextTest, EveryFormAtTheEdges) {
  const TextCase cases[] = {
      {0, "", "", "0:00", ""},
      {-1800, "", "", "0:00", ""},  // a countdown past its end shows zero
      {5, "5SECOND", "5SECOND", "0:05", "5SECOND"},
      {30, "30SECOND", "30SECOND", "0:30", "30SECOND"},
      {31, "31SECOND", "31SECOND", "0:31", "1MINUTE"},
      {59, "59SECOND", "59SECOND", "0:59", "1MINUTE"},
      {3599, "59MINUTE 59SECOND", "59MINUTE 59SECOND ", "59:59", "1HOUR2"},
      {3600, "1HOUR 0MINUTE 0SECOND", "1HOUR ", "1:00:00", "1HOUR2"},
      {5400, "1HOUR 30MINUTE 0SECOND", "1HOUR 30MINUTE ", "1:30:00", "1HOUR2"},
      {85200, "23HOUR 40MINUTE 0SECOND", "23HOUR 40MINUTE ", "23:40:00", "1DAY"},
      {86400, "1DAY 0HOUR 0MINUTE 0SECOND", "1DAY ", "24:00:00", "1DAY"},
      {86405, "1DAY 0HOUR 0MINUTE 5SECOND", "1DAY ", "24:00:05", "1DAY"},
      {90000, "1DAY 1HOUR 0MINUTE 0SECOND", "1DAY 1HOUR ", "25:00:00", "1DAY"},
  };
  // The seconds are streamed into each message, so a failure names its row.
  for (const auto& c : cases) {
    EXPECT_EQ(CTimerManager::GetLongTimeString(c.seconds), c.longText) << c.seconds;
    EXPECT_EQ(CTimerManager::GetShortTimeString(c.seconds), c.shortText) << c.seconds;
    EXPECT_EQ(CTimerManager::GetTimeString(c.seconds), c.clock) << c.seconds;
    EXPECT_EQ(CTimerManager::GetVeryShortTimeString(c.seconds), c.veryShort) << c.seconds;
  }
}

// Each test starts at 3 of 10 stamina on its own engine, whose clock moves in one-second frames
// when RunFor is called.
struct StaminaTest : ::testing::Test {
  void SetUp() override {
    timer = CTimerManager();
    user().nCurrentStamina = 3;
    user().nMaxStamina = 10;
  }
  // The stamina lives in the CUserData singleton, which outlasts the fixture, so it has to be
  // reset or the next test would start from it.
  void TearDown() override { testsupport::ResetGlobalState(); }
  static UserInfo& user() { return CUserData::Instance().userInfoData; }
  // Declared before the timer, so the engine is built first and destroyed last.
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0}};
  CTimerManager timer;
};

TEST_F(StaminaTest, SetupMovesAPassedPointForwardByWholePeriods) {
  // The arguments are the current time, the time of the next point, the maximum and the cool time.
  // 900 has passed, so two periods of 60 move it to 1020, which is 20 after 1000.
  timer.SetupStaminaChargeTimer(1000, 900, 10, 60);
  EXPECT_FLOAT_EQ(timer.staminaChargeData.remainTime, 20.0f);
  timer.SetupStaminaChargeTimer(1000, 1020, 10, 60);
  EXPECT_FLOAT_EQ(timer.staminaChargeData.remainTime, 20.0f);
  // A next point of 0 means no charge is running. Were it moved forward like 900, it would also
  // land on 1020 and leave 20.
  timer.SetupStaminaChargeTimer(1000, 0, 10, 60);
  EXPECT_FLOAT_EQ(timer.staminaChargeData.remainTime, 0.0f);
  EXPECT_EQ(timer.UpdateStaminaChargeTimer(), 0);
}

TEST_F(StaminaTest, UpdateCreditsEveryPointThatFellDue) {
  timer.SetupStaminaChargeTimer(1000, 1010, 10, 60);
  // Points fall due 10, 70 and 130 seconds after the setup, so 3 stamina becomes 6. The next is
  // due at 190, and 190 - 135 leaves 55.
  engine.RunFor(135.0);
  EXPECT_EQ(timer.UpdateStaminaChargeTimer(), 55);
  EXPECT_EQ(user().nCurrentStamina, 6);
  engine.RunFor(20.0);
  EXPECT_EQ(timer.UpdateStaminaChargeTimer(), 35);
  EXPECT_EQ(user().nCurrentStamina, 6);
}

TEST_F(StaminaTest, ReachingFullStopsTheTimerUntilTheNextSetup) {
  user().nCurrentStamina = 9;
  timer.SetupStaminaChargeTimer(1000, 1010, 10, 60);
  // Three points fall due here as well, but the first fills the bar from 9 to 10 and the other two
  // are not credited.
  engine.RunFor(135.0);
  EXPECT_EQ(timer.UpdateStaminaChargeTimer(), 0);
  EXPECT_EQ(user().nCurrentStamina, 10);
  engine.RunFor(600.0);
  EXPECT_EQ(timer.UpdateStaminaChargeTimer(), 0);
  EXPECT_EQ(user().nCurrentStamina, 10);
  EXPECT_EQ(timer.GetStaminaFullTime(), 0);
}

TEST_F(StaminaTest, FullTimeCountsTheRestOfTheBarAndFollowsACoolTimeChange) {
  user().nCurrentStamina = 7;
  timer.SetupStaminaChargeTimer(1000, 1042, 10, 60);
  // 7 of 10 lacks three points: the first comes in 42 seconds and the other two take 60 each, 162
  // in all.
  EXPECT_EQ(timer.GetStaminaFullTime(), 42 + 120);
  timer.SetupStaminaChargeTimer(2000, 2042, 10, 30);
  EXPECT_EQ(timer.GetStaminaFullTime(), 42 + 60);
  timer.SetupStaminaChargeTimer(3000, 3042, 10, 0);  // 0 keeps the cool time in force
  EXPECT_EQ(timer.GetStaminaFullTime(), 42 + 60);
}

TEST_F(StaminaTest, FullTimeIsNeverBelowZeroWhenTheUpdateFillsTheBar) {
  user().nCurrentStamina = 9;
  timer.SetupStaminaChargeTimer(1000, 1010, 10, 60);
  engine.RunFor(20.0);
  // No update is called before this line: the getter credits the due point itself, which is why
  // the stamina below reads 10.
  EXPECT_EQ(timer.GetStaminaFullTime(), 0);
  EXPECT_EQ(user().nCurrentStamina, 10);
}

TEST(TimerDataTest, CountdownRunsOnRealTime) {
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0}};
  TimerData t;
  t.Setup(100, 110);
  EXPECT_FALSE(t.CheckRemainTime());
  engine.RunFor(4.0);
  t.Elapse();
  EXPECT_FLOAT_EQ(t.remainTime, 6.0f);
  engine.RunFor(6.0);
  // Checked before Elapse is called again, so the answer must already include the 6 seconds just
  // run and not rest on the remainder of 6 stored above.
  EXPECT_TRUE(t.CheckRemainTime());
  t.Elapse();
  EXPECT_FLOAT_EQ(t.remainTime, 0.0f);
  // An end that lies before the start counts as run out at once.
  t.Setup(100, 90);
  EXPECT_TRUE(t.CheckRemainTime());
}

}  // namespace

namespace {

// Starts from a cost of 5, where half is 2.5 and is charged as 3. Events are added one after
// another to the same list, so each check also sees the earlier ones.
TEST(StageStaminaTest, EventsHalveTheCostRoundedUp) {
  engine::Engine engine;
  auto& events = CUserData::Instance().userInfoData.eventList;
  // The wide date range keeps the event running whenever the test is run. The two texts are the
  // event's effect and, where given, the chapter it applies to.
  auto add = [&](GameEventType type, const char* v1, const char* v2) {
    EventInfo e;
    e.nSDate = 2000010100;
    e.nEDate = 2099010100;
    e.nDays = 7;
    e.nEventType = type;
    e.strValue1 = v1;
    e.strValue2 = v2;
    events.push_back(e);
  };
  StageInfo story;
  story.nStageType = StageType::NORMAL;
  story.nStamina = 5;
  story.nChapterId = 12;
  // Copied after the cost and chapter are set, so the three stages differ in their type alone.
  StageInfo special = story;
  special.nStageType = StageType::SPECIAL;
  StageInfo trial = story;
  trial.nStageType = StageType::TRIAL;

  EXPECT_EQ(CUtils::GetStamina(story), 5);
  add(GameEventType::NORMAL_STAGE, "STAMINA", "12");
  EXPECT_EQ(CUtils::GetStamina(story), 3);
  // The chapter matches here too, but a NORMAL_STAGE event does not reach a SPECIAL stage.
  EXPECT_EQ(CUtils::GetStamina(special), 5);
  add(GameEventType::GUERRILLA_EVENT, "STAMINA_HALF", "12");
  EXPECT_EQ(CUtils::GetStamina(special), 3);
  EXPECT_EQ(CUtils::GetStamina(trial), 5);
  add(GameEventType::NSTAGE_EVENT, "DROP", "");
  EXPECT_EQ(CUtils::GetStamina(story), 5);  // a drop event keeps the full cost
  story.nStamina = 1;
  // Takes the drop event away, which would otherwise hold the cost at full and hide the rounding:
  // half of 1 is charged as 1.
  events.clear();
  add(GameEventType::NSTAGE_EVENT, "STAMINA", "");
  EXPECT_EQ(CUtils::GetStamina(story), 1);
  // There is no fixture here to clean up, so the event list must be reset by hand. EXPECT checks
  // do not end the test, so this line is reached even after a failed one.
  testsupport::ResetGlobalState();
}

}  // namespace
