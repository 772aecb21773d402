// The main screen's lobby touch event: the tap count, the server's count limit and the
// 30-minute spacing kept on the device.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "core/ui/PopupUI.h"
#include "data/rules/CUtils.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"
#include "lobby/main/MainPanel.h"

namespace {

// Drives the real main panel inside the lobby fixture and judges it by its effects: the popup's
// text, the stored "MainTouchEvent" mark and the panel's counters. Each test enters the lobby
// through Main() first, then calls the panel directly. Device time is set by hand, so the spacing
// is tested without waiting.
class TouchEventTest : public lobbytest::LobbyTest {
 protected:
  TouchEventTest()
      : LobbyTest(false, [] {
          LobbyHooks::Current().panels[LobbyMenu::MAIN] = [](engine::GameObject& p) { return MainPanel::Make(p); };
        }) {}
  // The device time set by a test is global state and would otherwise carry over into later tests.
  ~TouchEventTest() override { engine::WallClock::Reset(); }
  MainPanel& Main() { return *Enter().Panel(LobbyMenu::MAIN)->GetComponent<MainPanel>(); }
  // A hidden popup reads as "", so matching a message also proves that the popup is up.
  static std::string Shown() { return PopupUI::IsVisible() ? PopupUI::Instance().descLabel()->text() : ""; }
  static std::string Mark() { return engine::StoredSettings::Current().GetString("MainTouchEvent", ""); }
};

TEST_F(TouchEventTest, TheFifteenthTapPastTheServersLimitShowsTheLimitMessage) {
  MainPanel& m = Main();
  m.m_nTessarTouchCount = 0;
  m.m_nTessarEventCount = 5;
  for (int i = 0; i < 14; ++i) m.OnClickTessar(nullptr);
  EXPECT_FALSE(PopupUI::IsVisible());
  m.OnClickTessar(nullptr);
  EXPECT_EQ(Shown(), engine::ui::Localization::Get("LOBBY_TESSAR_TOUCH_3"));
  // The limit message also takes the count back down from 15, and no mark is stored.
  EXPECT_LE(m.m_nTessarTouchCount, 9);
  EXPECT_EQ(Mark(), "");
}

TEST_F(TouchEventTest, TwoTouchEventsTwentyMinutesApartSendOnlyTheFirst) {
  MainPanel& m = Main();
  const double t0 = 1'800'000'000.0;
  engine::WallClock::SetDeviceTime(t0);
  m.ProcessTouchEvent();
  const std::string first = Mark();
  EXPECT_EQ(first, std::to_string(MainPanel::TouchMinutes(CUtils::GetLocalServerTime())));
  EXPECT_FALSE(PopupUI::IsVisible());
  engine::WallClock::SetDeviceTime(t0 + 20 * 60);
  m.ProcessTouchEvent();
  EXPECT_EQ(Shown(), engine::ui::Localization::Get("LOBBY_TESSAR_TOUCH_2"));
  EXPECT_EQ(Mark(), first);
  PopupUI::Instance().Hide();
  // The spacing runs from the stored mark, not the refused try: 31 minutes after the first event,
  // though only 11 after the second.
  engine::WallClock::SetDeviceTime(t0 + 31 * 60);
  m.ProcessTouchEvent();
  EXPECT_NE(Mark(), first);
}

TEST_F(TouchEventTest, TheAnswerKeepsTheServersCountAndShowsTheReward) {
  MainPanel& m = Main();
  m.CompleteTouchEvent(R"({"event_data":3,"event_reward":"GEM"})");
  EXPECT_EQ(m.m_nTessarEventCount, 3);
  EXPECT_EQ(Shown(), engine::ui::Localization::Get("LOBBY_TESSAR_TOUCH_1"));
  EXPECT_EQ(PopupUI::Instance().okFunction(), "CheckTouchEvent");
  // Minutes count from the start of 2015, so 01:30 on its first day gives 90.
  EXPECT_EQ(MainPanel::TouchMinutes(engine::DateTime::FromCivil(2015, 1, 1, 1, 30)), 90);
}

}  // namespace
