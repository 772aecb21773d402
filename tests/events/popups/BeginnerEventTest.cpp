// The beginner draw popup: the ended page when the period ends exactly now, the countdown's
// last second and the request after it, the arrows wrapping and stopping the rotation (one
// rotation however often the popup is shown), the draw-again and keep commands with the
// status right after the question mark, and the hide refreshing the main menu once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EventPopupFixture.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "events/popups/BeginnerEventPopupUI.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/commands/EventBoxCommands.h"

using events::BeginnerEventPopupUI;
using nlohmann::json;

namespace {

class BeginnerEventTest : public eventpopuptest::EventPopupTest {
 public:
  BeginnerEventPopupUI& Popup() { return BeginnerEventPopupUI::Instance(); }
  static std::string Info() {
    json sets = json::array();
    for (int i = 1; i <= 5; ++i) sets.push_back({{"idx", i}, {"reward", json::array({429, 664, 531})}});
    return json{{"result", 1}, {"beginner_time", 100}, {"beginner_reward", sets}}.dump();
  }
  // The period ends `seconds` after the device's now.
 public:
  static void EndsIn(double seconds) {
    engine::WallClock::SetDeviceTime(1'800'000'000.0);
    CUserData::Instance().userInfoData.dateEventBeginner = engine::DateTime::FromUnixSeconds(
        engine::WallClock::UtcNow() + seconds);
  }
};

TEST_F(BeginnerEventTest, ThePeriodEndingNowShowsTheEndedPage) {
  Enter();
  EndsIn(0.0);
  Popup().ShowEventBeginnerInfo(Info());
  EXPECT_TRUE(Popup().endedPage()->activeSelf());
  EXPECT_FALSE(Popup().runningPage()->activeSelf());
  EXPECT_NE(Popup().info2()->text().find("Warden"), std::string::npos);
}

TEST_F(BeginnerEventTest, TheLastSecondShowsAndTheNextTickAsksAgain) {
  Enter();
  EndsIn(1.5);
  const std::size_t before = Count("beginner.main.php");
  Popup().ShowEventBeginnerInfo(Info());
  client_.Frames(2);
  EXPECT_TRUE(Popup().runningPage()->activeSelf());
  EXPECT_FALSE(Popup().remindTime()->text().empty());
  EXPECT_EQ(Count("beginner.main.php"), before);
  // A second later under a second is left: the popup asks the server again.
  EXPECT_TRUE(RunUntil([&] { return Count("beginner.main.php") > before; }, 3.0));
}

TEST_F(BeginnerEventTest, ArrowsWrapAndStopTheRotation) {
  Enter();
  EndsIn(3600.0);
  Popup().ShowEventBeginnerInfo(Info());
  Popup().ShowEventBeginnerInfo(Info());  // shown again: still one rotation
  const int start = Popup().setIndex();
  EXPECT_GE(start, 1);
  EXPECT_LE(start, 5);
  Seconds(2.1);
  EXPECT_EQ(Popup().setIndex(), start % 5 + 1) << "one rotation moves one set per 2 s";
  ASSERT_TRUE(client_.Tap("RightButton"));
  const int tapped = Popup().setIndex();
  EXPECT_EQ(tapped, (start % 5 + 1) % 5 + 1);
  Seconds(4.5);
  EXPECT_EQ(Popup().setIndex(), tapped) << "an arrow stops the rotation";
  EXPECT_EQ(Popup().marker(tapped - 1)->spriteName(), "00_indi_point_b");
  // Wrapping both ways.
  while (Popup().setIndex() != 1) Popup().OnClickRight();
  Popup().OnClickLeft();
  EXPECT_EQ(Popup().setIndex(), 5);
  Popup().OnClickRight();
  EXPECT_EQ(Popup().setIndex(), 1);
  EXPECT_EQ(Popup().figureHero(0), 429);
}

TEST_F(BeginnerEventTest, TheRewardStatusFollowsTheQuestionMarkAndHideRefreshesTheMainMenu) {
  EXPECT_EQ(net::eventbox::BeginnerRewardText(0), "beginner.reward.php?status=0");
  EXPECT_EQ(net::eventbox::BeginnerRewardText(1), "beginner.reward.php?status=1");
  Enter();
  EndsIn(3600.0);
  const std::size_t before = Count("beginner.main.php");
  LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::BeginnerEvent, nullptr, "");
  Await("beginner.main.php", before);
  ASSERT_TRUE(BeginnerEventPopupUI::IsVisible());
  // The draw leaves the popup for the draw-result view, whose buttons come back here.
  const std::size_t draws = Count("beginner.set.status.php");
  ASSERT_TRUE(client_.Tap("GachaButton"));
  Await("beginner.set.status.php", draws);
  EXPECT_FALSE(BeginnerEventPopupUI::IsVisible());
  const std::size_t rewards = Count("beginner.reward.php");
  LobbyHooks::Current().neighbours.beginnerDraw.regacha();
  Await("beginner.reward.php", rewards);
  LobbyHooks::Current().neighbours.beginnerDraw.claim();
  Await("beginner.reward.php", rewards + 1);
  const auto queries = Queries("beginner.reward.php");
  ASSERT_EQ(queries.size(), rewards + 2);
  EXPECT_EQ(queries[rewards], "status=0");
  EXPECT_EQ(queries[rewards + 1], "status=1");
}

TEST_F(BeginnerEventTest, TheCloseButtonHidesThePopup) {
  Enter();
  EndsIn(3600.0);
  Popup().ShowEventBeginnerInfo(Info());
  ASSERT_TRUE(BeginnerEventPopupUI::IsVisible());
  ASSERT_TRUE(client_.Tap("CloseButton"));
  EXPECT_FALSE(BeginnerEventPopupUI::IsVisible());
}

// Counts the main menu's refreshes.
class RefreshRecorder : public engine::Component {
  ENGINE_COMPONENT(RefreshRecorder, engine::Component)
 public:
  static void Bind(engine::ClassBinder<RefreshRecorder>& b) { b.Method("OnRefresh", &RefreshRecorder::OnRefresh); }
  void OnRefresh() { ++refreshes; }
  int refreshes = 0;
};

// Answers delivered by hand.
class BeginnerHideTest : public eventpopuptest::EventPopupTest {
 protected:
  BeginnerHideTest() : EventPopupTest(false) {}
  BeginnerEventPopupUI& Popup() { return BeginnerEventPopupUI::Instance(); }
};

TEST_F(BeginnerHideTest, HidingOverTheMainMenuRefreshesIt) {
  CLobbyUIManager& lobby = Enter();
  ASSERT_EQ(lobby.CurrentManu(), LobbyMenu::MAIN);
  RefreshRecorder* main = lobby.Panel(LobbyMenu::MAIN)->AddComponent<RefreshRecorder>();
  BeginnerEventTest::EndsIn(3600.0);
  Popup().ShowEventBeginnerInfo(BeginnerEventTest::Info());
  Popup().OnClickClose();
  EXPECT_EQ(main->refreshes, 1);
  // Hidden already: a second hide refreshes nothing.
  Popup().Hide();
  EXPECT_EQ(main->refreshes, 1);
}

}  // namespace
