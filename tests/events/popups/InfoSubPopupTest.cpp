// The help sub-popup of the beginner draw and of the gold box: its "?" button opens it over the
// popup, its close button and the back key close it, and the popup stays open under it.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "EventPopupFixture.h"
#include "engine/figure/Figure.h"
#include "engine/render/Display.h"
#include "engine/render/VirtualScreen.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "events/popups/BeginnerEventPopupUI.h"
#include "events/popups/GoldBoxPopupUI.h"

using events::BeginnerEventPopupUI;
using events::GoldBoxPopupUI;
using nlohmann::json;

namespace {

std::string BeginnerInfo() {
  json sets = json::array();
  for (int i = 1; i <= 5; ++i) sets.push_back({{"idx", i}, {"reward", json::array({429, 664, 531})}});
  return json{{"result", 1}, {"beginner_time", 100}, {"beginner_reward", sets}}.dump();
}

std::string GoldBox() {
  return json{{"result", 1},
              {"sum", 1000},
              {"point", 1000},
              {"box_point", 0},
              {"box_reward", json::array({{{"reward", "C_5000"}}})},
              {"acmlt_reward", json::array({{{"point", 1000}, {"reward", "G_50"}}})}}
      .dump();
}

class InfoSubPopupTest : public eventpopuptest::EventPopupTest {};

TEST_F(InfoSubPopupTest, TheHelpOpensByItsButtonAndClosesByItsOwnOrByTheBackKey) {
  Enter();
  engine::WallClock::SetDeviceTime(1'800'000'000.0);
  CUserData::Instance().userInfoData.dateEventBeginner = engine::DateTime::FromUnixSeconds(engine::WallClock::UtcNow() +
                                                                                           3600.0);
  struct Case {
    const char* popup;
    std::function<void()> show;
    std::function<engine::GameObject*()> help;
    std::function<bool()> shown;
    std::function<void()> hide;
    const char* button;
  };
  const Case cases[] = {
      {"beginner draw", [] { BeginnerEventPopupUI::Instance().ShowEventBeginnerInfo(BeginnerInfo()); },
       [] { return BeginnerEventPopupUI::Instance().infoPopup(); }, [] { return BeginnerEventPopupUI::IsVisible(); },
       [] { BeginnerEventPopupUI::Instance().Hide(); }, "InfoButton"},
      {"gold box", [] { GoldBoxPopupUI::Instance().ShowGoldBoxInfo(GoldBox()); },
       [] { return GoldBoxPopupUI::Instance().pointInfo(); }, [] { return GoldBoxPopupUI::IsVisible(); },
       [] { GoldBoxPopupUI::Instance().Hide(); }, "PointInfoButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup);
    c.show();
    client_.Frames(2);
    ASSERT_TRUE(c.shown());
    engine::GameObject* help = c.help();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->activeSelf());
    ASSERT_TRUE(client_.Tap(c.button));
    client_.Frames(2);
    EXPECT_TRUE(help->activeSelf());
    ASSERT_TRUE(client_.Tap("InfoCloseButton"));
    client_.Frames(2);
    EXPECT_FALSE(help->activeSelf());
    EXPECT_TRUE(c.shown());
    ASSERT_TRUE(client_.Tap(c.button));
    client_.Frames(2);
    ASSERT_TRUE(help->activeSelf());
    client_.driver().BackKey();
    client_.Frames(3);
    EXPECT_FALSE(help->activeSelf());
    EXPECT_TRUE(c.shown()) << "the back key closed the help, not the popup";
    c.hide();
    client_.Frames(2);
  }
}

// The beginner draw's hero figures lie under the help's shade like the rest of the popup: the
// picture at a figure's middle darkens when the help opens (figures once drew over the shade,
// bright above the help).
TEST_F(InfoSubPopupTest, TheHelpShadesTheBeginnerDrawsFigures) {
  Enter();
  engine::WallClock::SetDeviceTime(1'800'000'000.0);
  CUserData::Instance().userInfoData.dateEventBeginner = engine::DateTime::FromUnixSeconds(engine::WallClock::UtcNow() +
                                                                                           3600.0);
  BeginnerEventPopupUI& popup = BeginnerEventPopupUI::Instance();
  popup.ShowEventBeginnerInfo(BeginnerInfo());
  client_.Frames(30);                       // the opening zoom ends
  ASSERT_TRUE(client_.Tap("RightButton"));  // an arrow stops the sets' rotation
  client_.Frames(2);
  engine::figure::Figure* hero = popup.figure(0);
  ASSERT_NE(hero, nullptr);
  ASSERT_TRUE(hero->gameObject().activeInHierarchy());
  const engine::Vec3 at = hero->transform().position();
  const engine::Vec2 px = engine::render::CurrentScreen().ToPixels({at.x, at.y});
  const auto brightness = [&] {
    const engine::Color c = client_.display().Capture().At(static_cast<int>(px.x), static_cast<int>(px.y));
    return c.r + c.g + c.b;
  };
  const float open = brightness();
  ASSERT_GT(open, 0.3f) << "the figure shows at its place";
  ASSERT_TRUE(client_.Tap("InfoButton"));
  client_.Frames(30);
  ASSERT_TRUE(popup.infoPopup()->activeSelf());
  EXPECT_LT(brightness(), 0.7f * open) << "the figure is drawn over the help's shade";
  ASSERT_TRUE(client_.Tap("InfoCloseButton"));
  client_.Frames(2);
  EXPECT_NEAR(brightness(), open, 0.05f) << "the figure shows as before once the help closes";
  popup.Hide();
  client_.Frames(2);
}

}  // namespace
