// The lobby's notice bar: the battery segments a level lights, the placement by the screen's
// shape, the slide that refuses a second notice until it ends, a player's colour marks shown as
// typed, the world-notice manager's offers reaching the bar, no program ever started, and
// touches passing through the bar to the screen under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/ui/LayerWidgets.h"
#include "engine/render/VirtualScreen.h"
#include "engine/time/WallClock.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gacha/side/GachaAlertUI.h"
#include "gacha/side/GachaSideSetup.h"
#include "net/CMessageManager.h"
#include "net/CWWWConnect.h"
#include "net/NetHooks.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"

namespace {

using gacha::GachaAlertUI;
using services::BatteryLevel;

constexpr double kFrame = 1.0 / 60.0;

class TickerAlertBar : public ::testing::Test {
 protected:
  TickerAlertBar() : client_({.seed = 3}) {
    dir_ = std::filesystem::temp_directory_path() / ("ticker-bar-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    Battery("100");
  }
  ~TickerAlertBar() override {
    BatteryLevel::SetCapacityFiles(std::nullopt);
    engine::render::SetCurrentScreen(engine::render::VirtualScreen::For(720, 1280));
    std::filesystem::remove_all(dir_);
  }
  // The device's battery: one capacity file holding the text.
  void Battery(const std::string& text) {
    const std::string path = (dir_ / "capacity").string();
    std::ofstream(path, std::ios::trunc) << text << "\n";
    BatteryLevel::SetCapacityFiles(std::vector<std::string>{path});
  }
  GachaAlertUI& Bar() { return GachaAlertUI::Instance(); }
  int Lit() {
    int n = 0;
    for (auto* s : Bar().i_objBatteryList) n += s->activeSelf() ? 1 : 0;
    return n;
  }
  void Seconds(double s) { client_.Steps(static_cast<int>(s / kFrame + 0.5), kFrame); }

  testsupport::HeadlessClient client_;
  std::filesystem::path dir_;
};

TEST_F(TickerAlertBar, BatteryLevelsLightTheirSegments) {
  const struct {
    int level;
    int lit;
  } cases[] = {{4, 0}, {5, 1}, {24, 1}, {25, 2}, {49, 2}, {50, 3}, {74, 3}, {75, 4}, {99, 4}, {100, 5}};
  Bar().Init();
  for (const auto& c : cases) {
    Battery(std::to_string(c.level));
    Seconds(1.05);  // the clock redraws once a second
    EXPECT_EQ(Lit(), c.lit) << "battery " << c.level;
    EXPECT_EQ(GachaAlertUI::LitSegments(static_cast<float>(c.level)), c.lit) << c.level;
  }
  // A device that gives no scale (or no level) shows half: three segments.
  EXPECT_EQ(GachaAlertUI::LevelOf({80, -1}), 50.0f);
  EXPECT_EQ(GachaAlertUI::LevelOf({-1, 100}), 50.0f);
  EXPECT_EQ(GachaAlertUI::LitSegments(GachaAlertUI::LevelOf({80, -1})), 3);
  EXPECT_EQ(GachaAlertUI::LevelOf({3, 4}), 75.0f);
}

// The clock ticks each second but asks the device for its level only every few seconds: a
// level that drops is shown once the kept reading is old enough.
TEST_F(TickerAlertBar, AChangedCapacityFileIsSeenAfterTheInterval) {
  Bar().Init();
  Seconds(1.05);
  ASSERT_EQ(Lit(), 5);
  // The device's file changes under the same list of files.
  std::ofstream(dir_ / "capacity", std::ios::trunc) << "30\n";
  Seconds(2.0);
  EXPECT_EQ(Lit(), 5) << "read again before the interval";
  Seconds(BatteryLevel::kLevelSeconds);
  EXPECT_EQ(Lit(), 2);
  std::ofstream(dir_ / "capacity", std::ios::trunc) << "3\n";
  Seconds(BatteryLevel::kLevelSeconds + 1.05);
  EXPECT_EQ(Lit(), 0);
}

TEST_F(TickerAlertBar, NoBatteryIsFullAndABrokenOneIsLoggedOnceAndFull) {
  BatteryLevel::SetCapacityFiles(std::vector<std::string>{});
  EXPECT_EQ(GachaAlertUI::GetBatteryLevel(), 100.0f);
  Battery("charging");
  testsupport::LogCapture log;
  Bar().Init();
  Seconds(3.05);
  EXPECT_EQ(Lit(), 5);
  EXPECT_EQ(log.Count("is no percent"), 1) << log.Text();
}

TEST_F(TickerAlertBar, TheScreensShapePlacesClockAndBattery) {
  const struct {
    int w, h;
    bool wide;
  } cases[] = {{49, 100}, {490, 1000}, {720, 1280}, {48, 100}, {1080, 2400}};
  for (const auto& c : cases) {
    engine::render::SetCurrentScreen(engine::render::VirtualScreen::For(c.w, c.h));
    const bool wide = static_cast<float>(c.w) / static_cast<float>(c.h) >= 0.49f;
    Bar().Init();
    EXPECT_TRUE(Bar().i_objClockPanel->activeSelf());
    EXPECT_EQ(Bar().i_objGuide->activeSelf(), wide) << c.w << "x" << c.h;
    const engine::Vec3 battery = Bar().i_objBattery->transform().localPosition();
    const engine::Vec3 clock = Bar().i_labelTime->transform().localPosition();
    if (wide) {
      EXPECT_EQ(battery, (engine::Vec3{282.5f, -0.5f, 0})) << c.w << "x" << c.h;
      EXPECT_EQ(clock, (engine::Vec3{212.8f, -1.2f, 0})) << c.w << "x" << c.h;
      EXPECT_TRUE(Bar().i_objBattery->activeSelf());
    } else {
      EXPECT_EQ(battery, (engine::Vec3{290, 32, 0})) << c.w << "x" << c.h;
      EXPECT_EQ(clock, (engine::Vec3{-340, 31, 0})) << c.w << "x" << c.h;
    }
  }
  EXPECT_TRUE(GachaAlertUI::IsWide(0.49f));
  EXPECT_FALSE(GachaAlertUI::IsWide(0.4899f));
}

// The clock shows the local minute: it turns with the minute, takes a new zone, and writes its
// text again over a text something else put on the label.
TEST_F(TickerAlertBar, TheClockShowsTheLocalMinute) {
  engine::WallClock::SetDeviceTime(1700000050.0);  // 22:14:10 UTC
  engine::WallClock::SetZoneOffset(3600);
  Bar().Init();
  Seconds(0.1);
  EXPECT_EQ(Bar().i_labelTime->text(), "23:14");
  Seconds(45.0);
  EXPECT_EQ(Bar().i_labelTime->text(), "23:14");
  Seconds(6.0);
  EXPECT_EQ(Bar().i_labelTime->text(), "23:15");
  Bar().i_labelTime->SetText("--:--");
  Seconds(1.0);
  EXPECT_EQ(Bar().i_labelTime->text(), "23:15");
  engine::WallClock::SetZoneOffset(-2 * 3600 - 1800);
  Seconds(1.0);
  EXPECT_EQ(Bar().i_labelTime->text(), "19:45");
  engine::WallClock::Reset();
}

TEST_F(TickerAlertBar, OneNoticeSlidesAtATime) {
  Bar().Init();
  Seconds(0.1);
  EXPECT_EQ(Bar().i_labelTime->text().size(), 5u) << Bar().i_labelTime->text();  // "HH:mm"
  EXPECT_TRUE(Bar().Show(""));
  EXPECT_FALSE(Bar().isSliding());
  EXPECT_EQ(Bar().i_labelDesc->text(), "");
  ASSERT_TRUE(Bar().Show("Kestrel drew the 5-star hero Fenn!"));
  EXPECT_TRUE(Bar().isSliding());
  EXPECT_FALSE(Bar().Show("Welcome Rowan!"));
  EXPECT_FALSE(Bar().Show(""));  // while one slides, every offer is refused
  EXPECT_EQ(Bar().i_labelDesc->text(), "Kestrel drew the 5-star hero Fenn!");
  // The text crosses the bar and the bar takes the next one once it is gone.
  Seconds(GachaAlertUI::kSlideSeconds / 2);
  EXPECT_TRUE(engine::ui::FindOnScreen("Kestrel drew the 5-star hero Fenn!").has_value());
  EXPECT_FALSE(Bar().Show("Welcome Rowan!"));
  Seconds(GachaAlertUI::kSlideSeconds / 2 + 0.1);
  EXPECT_FALSE(Bar().isSliding());
  EXPECT_TRUE(Bar().Show("Welcome Rowan!"));
  EXPECT_EQ(Bar().i_labelDesc->text(), "Welcome Rowan!");
  // Hidden mid-slide, the bar stays busy until it is set up again.
  Bar().Hide();
  EXPECT_FALSE(Bar().i_objBody->activeSelf());
  EXPECT_EQ(Bar().i_labelDesc->text(), "");
  EXPECT_FALSE(Bar().Show("Welcome Ann!"));
  Bar().Init();
  EXPECT_TRUE(Bar().Show("Welcome Ann!"));
}

// All the way across, the sliding notice is seen only beside the clock and the battery: never
// under or over them, on a wide screen (clock in the bar) or a narrow one (clock above it).
TEST_F(TickerAlertBar, TheSlidingNoticeNeverMeetsTheClockOrTheBattery) {
  const struct { int w, h; } screens[] = {{720, 1280}, {1080, 2400}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.w << "x" << screen.h);
    engine::render::SetCurrentScreen(engine::render::VirtualScreen::For(screen.w, screen.h));
    Bar().Init();
    Seconds(1.05);  // the clock shows the time
    ASSERT_TRUE(Bar().Show("Kestrel drew the 5-star hero Fenn and the legendary weapon Dawnbreaker!"));
    const auto meet = [](const engine::render::Rect& a, const engine::render::Rect& b) {
      const engine::render::Rect i = a.Intersect(b);
      return i.w > 0.5f && i.h > 0.5f;
    };
    float seenWidth = 0.0f;
    for (float t = 0.0f; t < GachaAlertUI::kSlideSeconds; t += 0.25f) {
      Seconds(0.25);
      engine::render::Rect text = Bar().i_labelDesc->TextRect();
      engine::render::Rect clip;
      if (Bar().i_labelDesc->ClipRect(clip)) text = text.Intersect(clip);
      if (text.w <= 0.0f || text.h <= 0.0f) continue;
      seenWidth = std::max(seenWidth, text.w);
      ASSERT_FALSE(meet(text, Bar().i_labelTime->TextRect())) << "the notice meets the clock at " << t << " s";
      // Where the clock has its own box in the bar, a letter cut at the message's edge stops
      // well short of it, or it reads as running on under the clock.
      const engine::Transform* box = Bar().i_objClockPanel->transform().Find("BG");
      ASSERT_NE(box, nullptr);
      if (box->gameObject().activeInHierarchy()) {
        engine::render::Rect near = box->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect();
        near.x -= 10.0f;
        near.w += 10.0f;
        ASSERT_FALSE(meet(text, near)) << "the notice runs up against the clock's box at " << t << " s";
      }
      const engine::Transform* frame = Bar().i_objBattery->transform().Find("Frame");
      ASSERT_NE(frame, nullptr);
      ASSERT_FALSE(meet(text, frame->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect()))
          << "the notice meets the battery at " << t << " s";
    }
    EXPECT_GT(seenWidth, 300.0f) << "the notice was hardly seen";
    EXPECT_EQ(Bar().i_labelTime->text().size(), 5u) << "the clock shows HH:mm";
    Seconds(1.0);
  }
}

// On every shape of screen the bar, the clock's time and the battery lie on the screen, the
// clock's time and the battery clear of each other.
TEST_F(TickerAlertBar, TheBarTheClockAndTheBatteryStayOnTheScreen) {
  const struct { int w, h; } screens[] = {{720, 1280}, {1080, 1920}, {1080, 2400}, {540, 1200}};
  for (const auto& s : screens) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
    const auto screen = engine::render::VirtualScreen::For(s.w, s.h);
    engine::render::SetCurrentScreen(screen);
    Bar().Init();
    Seconds(1.05);
    const engine::render::Rect shown{-screen.width / 2.0f, -screen.height / 2.0f, screen.width, screen.height};
    const auto inside = [&](const engine::render::Rect& r) {
      return r.x >= shown.x - 0.5f && r.y >= shown.y - 0.5f && r.right() <= shown.right() + 0.5f &&
             r.top() <= shown.top() + 0.5f;
    };
    const engine::render::Rect time = Bar().i_labelTime->TextRect();
    const engine::Transform* frame = Bar().i_objBattery->transform().Find("Frame");
    ASSERT_NE(frame, nullptr);
    const engine::render::Rect battery = frame->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect();
    const engine::Transform* bg = Bar().i_objBody->transform().Find("BG");
    ASSERT_NE(bg, nullptr);
    EXPECT_TRUE(inside(bg->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect())) << "the bar";
    EXPECT_TRUE(inside(time)) << "the clock's time " << time.x << "," << time.y;
    EXPECT_TRUE(inside(battery)) << "the battery";
    const engine::render::Rect both = time.Intersect(battery);
    EXPECT_FALSE(both.w > 0.5f && both.h > 0.5f) << "the clock's time meets the battery";
  }
}

TEST_F(TickerAlertBar, ANameInTheNoticeIsDrawnInItsColours) {
  Bar().Init();
  const std::string text = "[ff0000]Mira[-] drew the 5-star hero Fenn!";
  ASSERT_TRUE(Bar().Show(text));
  EXPECT_EQ(Bar().i_labelDesc->shownText(), "Mira drew the 5-star hero Fenn!");
  const auto runs = engine::ui::ColorMarks::Parse(Bar().i_labelDesc->text());
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs[0].text, "Mira");
  EXPECT_EQ(runs[0].color, engine::Color::FromBytes(0xff, 0, 0));
}

TEST_F(TickerAlertBar, TheManagersOffersReachTheBarAndARefusedOneWaits) {
  gacha::InstallTicker();
  engine::ui::Localization::LoadCsv("en", "ALARM_MESSAGE_6,Welcome {0}!\n");
  engine::ui::Localization::SetLocale("en");
  CWWWConnect::m_currentServer = {};  // no world server: only the test feeds notices
  CMessageManager& manager = CMessageManager::Instance();
  manager.Init();
  manager.Run();
  EXPECT_TRUE(Bar().i_objBody->activeSelf());
  manager.SuccessNoticeList(
      R"({"result":1,"notices":[{"index":1,"type":6,"text":"Ann"},{"index":2,"type":6,"text":"Bo"}]})");
  Seconds(1.1);
  EXPECT_EQ(Bar().i_labelDesc->text(), "Welcome Bo!");
  ASSERT_EQ(manager.Queue().size(), 1u);
  // The next check comes 20 s later; the slide is over by then and the bar takes the other.
  Seconds(21.0);
  EXPECT_EQ(Bar().i_labelDesc->text(), "Welcome Ann!");
  EXPECT_TRUE(manager.Queue().empty());
  // A notice offered while another slides is refused and kept for the next check.
  Seconds(14.0);
  ASSERT_TRUE(Bar().Show("Welcome Dee!"));
  manager.SuccessNoticeList(R"({"result":1,"notices":[{"index":3,"type":6,"text":"Cy"}]})");
  Seconds(8.0);
  EXPECT_EQ(Bar().i_labelDesc->text(), "Welcome Dee!");
  ASSERT_EQ(manager.Queue().size(), 1u);
  Seconds(21.0);
  EXPECT_EQ(Bar().i_labelDesc->text(), "Welcome Cy!");
  EXPECT_TRUE(manager.Queue().empty());
  manager.Stop();
  EXPECT_FALSE(Bar().i_objBody->activeSelf());
}

TEST_F(TickerAlertBar, NoProgramIsStarted) {
  std::vector<std::vector<std::string>> started;
  NetHooks::Current().spawnProgram = [&](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
  };
  Battery("30");
  Bar().Init();
  ASSERT_TRUE(Bar().Show("Welcome Rowan!"));
  Seconds(5.0);
  Bar().Hide();
  BatteryLevel::SetCapacityFiles(std::nullopt);  // the kernel's own files
  GachaAlertUI::GetBatteryLevel();
  EXPECT_TRUE(started.empty());
}

TEST_F(TickerAlertBar, TouchesPassThroughTheBar) {
  // A button of the lobby's header, under the bar.
  auto* cam = layerui::MakeCamera(engine::GameObject::Create("Header"), 1.0f);
  int clicks = 0;
  layerui::MakeButton("HeaderButton", &cam->gameObject(), {300, 627, 0}, 80, 40, "", [&] { ++clicks; });
  Bar().Init();
  ASSERT_TRUE(Bar().Show("Welcome Rowan!"));
  client_.Frames(1);
  ASSERT_TRUE(client_.Tap("HeaderButton"));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
