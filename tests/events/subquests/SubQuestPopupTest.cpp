// The sub-quest popup on the lobby without a world server: the intermediate lessons' first
// opening, the lecture's day locks (a 10:00 start, an hour-24 opening), its nine days and its
// finish, the chains' banners, the start-up chain's announcement of the lecture, and the go-to
// button's rows pressed through the tap path (no destination, a level gate, a closed arena in two
// device zones, the daily tab).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "State.h"
#include "SubQuestFixture.h"
#include "core/ui/AlertUI.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "support/SourceTree.h"

using engine::ui::Format;
using engine::ui::Localization;

namespace {

// 2026-03-02 01:00 UTC: 10:00 on the event clock (UTC + 9 h) with no time gap.
constexpr double kMorning = 1772413200.0;

class SubQuestPopupTest : public subquesttest::SubQuestTest {
 protected:
  SubQuestPopupTest() { engine::WallClock::SetDeviceTime(kMorning); }
  static void LectureEvent(int startStamp) {
    EventInfo e;
    e.nEventType = GameEventType::EVENT_SUB_QUEST;
    e.nSDate = startStamp;
    e.nEDate = 2099010100;
    e.nDays = 7;
    CUserData::Instance().userInfoData.eventList.push_back(e);
  }
  static std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
  }
};

TEST_F(SubQuestPopupTest, TheFirstIntermediateOpeningStartsS21CompleteForAPlayerAtItsLevel) {
  Enter();
  CUserData::Instance().userInfoData.nLevel = 12;
  events::SMissionDetail* page = Open(3);
  ASSERT_NE(page, nullptr);
  const UserQuest* s21 = Quest("S21");
  ASSERT_NE(s21, nullptr);
  EXPECT_EQ(s21->nStatus, QuestStatus::COMPLETE);
  EXPECT_EQ(s21->nData, 10);
  EXPECT_EQ(page->buttonLabel()->text(), Localization::Get("SMISSION_GET_BUTTON"));
  EXPECT_TRUE(page->buttonEffect()->activeSelf());
  EXPECT_EQ(page->titleLabel()->text(), Localization::Get("SMISSION_3_TITLE"));
  EXPECT_EQ(page->classTitleLabel()->text(), Format(Localization::Get("SMISSION_CLASS"), 1));
  EXPECT_TRUE(page->cell(8)->gameObject().activeSelf());
  // A lesson cell's tap tells what its reward is (S21 pays coins).
  ASSERT_TRUE(client_.Tap(page->cell(0)->i_widgetBG->gameObject()));
  EXPECT_EQ(Toast(), Localization::Get("SMISSION_COIN_INFO"));
}

TEST_F(SubQuestPopupTest, ALectureStepOpensTwoDaysAfterAStartAtTen) {
  Enter();
  // The event started yesterday at 10:00: S13 (day offset 2) opens tomorrow at 10:00.
  LectureEvent(2026030110);
  Hold("S13", 0, QuestStatus::PROGRESS);
  events::SMissionDetail* page = Open(2);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Quest("S13")->questInfo->nStartTime, 2026030310);
  EXPECT_FALSE(page->okButton()->isEnabled());
  EXPECT_EQ(page->buttonLabel()->text(), Localization::Get("SMISSION_MOVE_BUTTON"));
  EXPECT_EQ(page->classDescLabel()->text(),
            Format(Localization::Get("SMISSION2_CLOSE"), Trimmed(CTimerManager::GetVeryShortTimeString(86400))));
  EXPECT_EQ(page->classTitleLabel()->text(), Format(Localization::Get("SMISSION2_CLASS"), 3));
  // The locked step's cell glows half a second after the drawing; the days before are done.
  Seconds(0.6);
  EXPECT_TRUE(page->cell(2)->i_objEffect->activeSelf());
  EXPECT_TRUE(page->cell(0)->i_spriteConfirm->activeSelf());
  EXPECT_FALSE(page->cell(3)->i_spriteConfirm->activeSelf());
  // A tap on the disabled button does nothing.
  EXPECT_TRUE(TapAction(*page));
  EXPECT_TRUE(PopupUI::IsVisible());
  PopupUI::Instance().Hide();
  // Tomorrow at 10:00 the step is open.
  engine::WallClock::SetDeviceTime(kMorning + 86400);
  page = Open(2);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->okButton()->isEnabled());
  EXPECT_EQ(page->classDescLabel()->text(), Format(Localization::Get("SMISSION_CLASS_13"), 0));
}

// The lobby sample's lecture event as the sandbox seeds it today: the player meets Day 1 first,
// Day 2 waits for the next day on the event clock and opens then.
TEST_F(SubQuestPopupTest, TheSampleWorldsLectureOffersDayOneFirstAndDayTwoTheNextDay) {
  Enter();
  const std::string account = testsupport::SourceText("sandbox/data/accounts/1101.json");
  ASSERT_FALSE(account.empty());
  nlohmann::json user = nlohmann::json::parse(account)["user_data"];
  sandbox::DateSampleEvents(user, static_cast<std::int64_t>(kMorning));
  std::string error;
  ASSERT_TRUE(CUserData::Instance().LoadUserData(nlohmann::json::object(),
                                                 nlohmann::json{{"eventList", user["eventList"]}}, &error))
      << error;
  events::SMissionDetail* page = Open(2);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(Quest("S11"), nullptr);
  EXPECT_EQ(page->classTitleLabel()->text(), Format(Localization::Get("SMISSION2_CLASS"), 1));
  EXPECT_TRUE(page->okButton()->isEnabled());
  PopupUI::Instance().Hide();
  // Day 1 claimed: Day 2 is the step, locked until the event day turns.
  auto& quests = CUserData::Instance().userInfoData.questList;
  std::erase_if(quests, [](const UserQuest& q) { return q.questInfo && q.questInfo->strId == "S11"; });
  Hold("S12", 0, QuestStatus::PROGRESS);
  page = Open(2);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->classTitleLabel()->text(), Format(Localization::Get("SMISSION2_CLASS"), 2));
  EXPECT_FALSE(page->okButton()->isEnabled());
  EXPECT_TRUE(TapAction(*page));
  EXPECT_TRUE(PopupUI::IsVisible());
  PopupUI::Instance().Hide();
  engine::WallClock::SetDeviceTime(kMorning + 86400);
  page = Open(2);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->okButton()->isEnabled());
}

TEST_F(SubQuestPopupTest, AnOpeningAtHour24CountsDownToTheNextMidnight) {
  Enter();
  // No lecture event runs: the step keeps its stored opening, hour 24 of 2 March.
  Hold("S14", 0, QuestStatus::PROGRESS);
  Quest("S14")->questInfo->nStartTime = 2026030224;
  events::SMissionDetail* page = Open(2);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->okButton()->isEnabled());
  // 10:00 to midnight: 14 hours.
  EXPECT_EQ(page->classDescLabel()->text(),
            Format(Localization::Get("SMISSION2_CLOSE"), Trimmed(CTimerManager::GetVeryShortTimeString(14 * 3600))));
  Quest("S14")->questInfo->nStartTime = 0;
}

// The lecture is nine day steps, S11 to S19, and its finish S20: day 9 (S19) opens eight days
// after the event's start and is a step to play and claim; its claim adds the finish, which is
// started at once and shown finished with every one of the nine cells done.
TEST_F(SubQuestPopupTest, TheLectureIsNineDayStepsAndItsFinish) {
  CGameData& data = CGameManager::Instance().GameData();
  for (int n = 11; n <= 19; ++n) {
    const auto* row = data.dicSubQuestData.Find("S" + std::to_string(n));
    ASSERT_TRUE(row && *row) << n;
    EXPECT_NE((*row)->nQuestType, QuestType::END_QUEST) << n;
  }
  const auto* finish = data.dicSubQuestData.Find("S20");
  ASSERT_TRUE(finish && *finish);
  EXPECT_EQ((*finish)->nQuestType, QuestType::END_QUEST);

  Enter();
  // The event started eight days ago at 10:00: day 9 opens now.
  LectureEvent(2026022210);
  Hold("S19", 1, QuestStatus::COMPLETE);
  events::SMissionDetail* page = Open(2);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Quest("S19")->questInfo->nStartTime, 2026030210);
  EXPECT_EQ(page->classTitleLabel()->text(), Format(Localization::Get("SMISSION2_CLASS"), 9));
  EXPECT_EQ(page->buttonLabel()->text(), Localization::Get("SMISSION_GET_BUTTON"));
  EXPECT_TRUE(page->okButton()->isEnabled());
  ASSERT_TRUE(TapAction(*page));
  EXPECT_EQ(Quest("S19"), nullptr);
  ASSERT_NE(Quest("S20"), nullptr);
  // The claim's answer (no draw) ends the reward display and draws the chain again.
  page->OnResultComplete("{\"result\":1}");
  Seconds(0.6);
  page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Quest("S20")->nStatus, QuestStatus::COMPLETE);
  EXPECT_EQ(page->classTitleLabel()->text(), Localization::Get("SMISSION2_COMPLETE"));
  EXPECT_EQ(page->buttonLabel()->text(), Localization::Get("SMISSION2_COMPLETE"));
  EXPECT_FALSE(page->okButton()->isEnabled());
  EXPECT_EQ(page->classDescLabel()->text(), Localization::Get("SMISSION2_COMPLETE_DESC"));
  for (int i = 0; i < events::SMissionDetail::kCells; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(page->cell(i)->i_spriteConfirm->activeSelf());
  }
  EXPECT_EQ(page->cell(7)->i_labelDay->text(), Format(Localization::Get("SMISSION2_CLASS"), 8));
}

// A step finished during play is announced by a banner in its chain's words: the lesson's
// number for the two schools, the lecture's day for the lecture.
TEST_F(SubQuestPopupTest, AFinishedStepIsAnnouncedInItsChainsWords) {
  Enter();
  LectureEvent(2026022210);
  struct Case {
    const char* id;
    QuestType type;
    const char* banner;
  };
  const Case cases[] = {
      {"S3", QuestType::PVP_PLAY, "Beginner lesson 3 complete!"},
      {"S13", QuestType::PVP_PLAY, "Lecture day 3 complete!"},
      {"S23", QuestType::PVP_WIN, "Intermediate lesson 3 complete!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CUserData::Instance().userInfoData.questList.clear();
    AlertUI::Instance().StopAndClear();
    Hold(c.id, 0, QuestStatus::PROGRESS);
    const int goal = Quest(c.id)->questInfo->nMissionGoal;
    CUtils::CheckQuest(static_cast<int>(c.type), goal);
    EXPECT_EQ(Quest(c.id)->nStatus, QuestStatus::COMPLETE);
    EXPECT_EQ(AlertUI::Instance().queue(), std::vector<std::string>{c.banner});
  }
}

class SubQuestRouteTest : public SubQuestPopupTest {
 protected:
  // The beginner lessons' current step of the kind, in progress.
  events::SMissionDetail* StepOfKind(QuestType type, int level) {
    CUserData::Instance().userInfoData.nLevel = level;
    Quest("S3")->questInfo->nQuestType = type;
    return Open(1);
  }
  void SetUp() override {
    Enter();
    Hold("S3", 0, QuestStatus::PROGRESS);
    kept_ = Quest("S3")->questInfo->nQuestType;
  }
  void TearDown() override { Quest("S3")->questInfo->nQuestType = kept_; }
  QuestType kept_ = QuestType::NONE;
};

TEST_F(SubQuestRouteTest, AMailStepDoesNothingAndALastStepIsNotReady) {
  events::SMissionDetail* page = StepOfKind(QuestType::MAIL_CHECK, 10);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapAction(*page));
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
  Quest("S3")->questInfo->nQuestType = QuestType::END_QUEST;
  page->MoveToQuest();
  EXPECT_EQ(Toast(), Localization::Get("ERROR_NOT_READY"));
  EXPECT_TRUE(PopupUI::IsVisible());
}

TEST_F(SubQuestRouteTest, APvpStepNeedsLevelSix) {
  events::SMissionDetail* page = StepOfKind(QuestType::PVP_PLAY, 5);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapAction(*page));
  EXPECT_EQ(Toast(), Format(Localization::Get("ERROR_LEVEL"), 5, 6));
  EXPECT_TRUE(PopupUI::IsVisible());
  PopupUI::Instance().Hide();
  Seconds(3.5);
  page = StepOfKind(QuestType::PVP_PLAY, 6);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapAction(*page));
  EXPECT_FALSE(PopupUI::IsVisible());
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::PVP_INFO);
}

TEST_F(SubQuestRouteTest, AClosedArenaShowsItsOpeningHourInTheDeviceZoneWithoutALevelToast) {
  CGameManager::Instance().GameData().dicZLSetting.Set("ARENA_OPEN_TIME", 9);
  struct Case {
    int zone;
    const char* shown;
  };
  for (const Case& c : {Case{2 * 3600, "11:00"}, Case{-5 * 3600, "04:00"}}) {
    SCOPED_TRACE(c.shown);
    engine::WallClock::SetZoneOffset(c.zone);
    events::SMissionDetail* page = StepOfKind(QuestType::ARENA_PLAY, 10);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapAction(*page));
    EXPECT_EQ(Toast(), Format(Localization::Get("ALERT_ARENA_UNOPENED"), c.shown));
    EXPECT_TRUE(PopupUI::IsVisible());
    PopupUI::Instance().Hide();
    Seconds(3.5);
  }
}

TEST_F(SubQuestRouteTest, ADailyStepClosesThePopupForTheQuestPopupsDailyTab) {
  int opened = 0;
  LobbyHooks::Current().neighbours.MainScreens().Register(lobby::MainScreen::DailyMission,
                                                          [&opened](engine::GameObject*, const std::string&) {
                                                            ++opened;
                                                          });
  events::SMissionDetail* page = StepOfKind(QuestType::DAILY_QUEST, 10);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapAction(*page));
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(opened, 1);
}

TEST_F(SubQuestRouteTest, TheCloseButtonAndTheBackKeyCloseThePopup) {
  events::SMissionDetail* page = StepOfKind(QuestType::MAIL_CHECK, 10);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(client_.Tap("SMissionClose"));
  EXPECT_FALSE(PopupUI::IsVisible());
  ASSERT_NE(Open(1), nullptr);
  client_.driver().BackKey();
  client_.Frames(3);
  EXPECT_FALSE(PopupUI::IsVisible());
}

// The start-up chain on the real screens: a player on the beginner lessons who has not started
// the lecture lands on the main screen while it runs and is shown it at once; the lecture's first
// step is added and saved. The close button, tapped, takes it down, and later passes of the
// chain (the main screen shown again) do not show it again.
TEST_F(SubQuestPopupTest, TheRunningLectureIsAnnouncedOnArrivalOnceAndClosedByItsButton) {
  CUserData::Instance().userInfoData.nLevel = 3;  // below the VIP event
  LectureEvent(2026030110);
  Hold("S3", 0, QuestStatus::PROGRESS);
  Enter();
  Seconds(0.6);
  events::SMissionDetail* page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->titleLabel()->text(), Localization::Get("SMISSION_2_TITLE"));
  ASSERT_NE(Quest("S11"), nullptr);
  EXPECT_NE(Quest("S11")->nStatus, QuestStatus::NEW);
  ASSERT_TRUE(client_.Tap("SMissionClose"));
  Seconds(0.6);
  EXPECT_FALSE(PopupUI::IsVisible());
  CLobbyUIManager::Find()->CheckPopup();
  Seconds(0.6);
  EXPECT_FALSE(PopupUI::IsVisible());
}

}  // namespace
