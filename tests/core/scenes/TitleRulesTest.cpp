// The title's version gate and the splash logo's placement: pure rules, checked as tables.
#include <gtest/gtest.h>

#include "core/scenes/CInitManager.h"
#include "core/scenes/SplashScreen.h"

namespace {

TEST(VersionGate, ComparesPartByPartAsIntegers) {
  struct Case {
    const char* current;
    const char* required;
    int expected;  // sign of the comparison
  };
  const Case cases[] = {
      {"2.1.10", "2.2.0", -1},  // read as digit strings, 2110 would pass 220: part by part it does not
      {"2.2.0", "2.1.10", 1},
      {"1.0.0", "1.0.0", 0},    // exactly the required version passes
      {"1.0", "1.0.0", 0},      // a missing part counts as 0
      {"1.0.0", "", 1},         // no requirement in the list: every client passes
      {"1.10.0", "1.9.9", 1},
      {"1.0.0", "1.0.10", -1},
      {"1.x.0", "1.0.0", 0},    // a part that is not a number counts as 0
      {"0.9", "1", -1},
  };
  for (const Case& c : cases) {
    const int got = CInitManager::CompareVersions(c.current, c.required);
    EXPECT_EQ((got > 0) - (got < 0), c.expected) << c.current << " vs " << c.required;
  }
}

TEST(VersionGate, ServerListAddressCarriesTheTicks) {
  EXPECT_EQ(CInitManager::ServerListAddress("http://127.0.0.1:9", 638000000000000000LL),
            "http://127.0.0.1:9/serverlist_v2.json?pv=638000000000000000");
}

TEST(SplashLogo, RectanglePerPositioning) {
  using P = SplashScreen::LogoPositioning;
  struct Case {
    P mode;
    int screenW, screenH, texW, texH;
    engine::render::Rect expected;  // pixels: left, top, width, height
  };
  const Case cases[] = {
      {P::Centered, 720, 1280, 512, 256, {104, 512, 512, 256}},
      {P::Stretched, 720, 1280, 300, 400, {-120, 0, 960, 1280}},  // 1280 * 300 / 400, centred
      {P::Custom, 1440, 1280, 512, 256, {464, 512, 512, 256}},    // wider than 0.5625: by height
      {P::Custom, 360, 1280, 720, 360, {0, 550, 360, 180}},       // narrower: by width
  };
  for (const Case& c : cases) {
    const engine::render::Rect r = SplashScreen::LogoRect(c.mode, c.screenW, c.screenH, c.texW, c.texH);
    EXPECT_EQ(r, c.expected) << static_cast<int>(c.mode) << " " << c.screenW << "x" << c.screenH;
  }
}

}  // namespace
