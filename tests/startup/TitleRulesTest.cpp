// The title's version gate and the splash logo's placement: pure rules, checked as tables.
// Then the title and the splash in a scene: fetches that do not outlive the title, the download
// count line, the splash leaving the game's seeded random source alone, and the splash logo
// gone on time even when the scene after the title freezes the game's time, and the next
// scene's alert drawn over the logo, not under it.
#include <gtest/gtest.h>

#include "core/assets/ZLSettings.h"
#include "core/base/CoreHooks.h"
#include "core/ui/LayerWidgets.h"
#include "engine/http/FakeTransport.h"
#include "engine/render/Display.h"
#include "engine/scenes/SceneManager.h"
#include "startup/CInitManager.h"
#include "startup/SceneFixture.h"
#include "startup/SplashScreen.h"

namespace {

TEST(VersionGate, ComparesPartByPartAsIntegers) {
  struct Case {
    const char* current;
    const char* required;
    int expected;  // sign of the comparison
  };
  const Case cases[] = {
      {"2.1.10", "2.2.0", -1},  // read as digit strings, 2110 would pass 220: part by part it does not
      {"2.2.0", "2.1.10", 1},  {"1.0.0", "1.0.0", 0},  // exactly the required version passes
      {"1.0", "1.0.0", 0},                             // a missing part counts as 0
      {"1.0", "1.0.1", -1},                            // more parts required than held: the missing one is 0, older
      {"1.0.0", "", 1},                                // no requirement in the list: every client passes
      {"1.10.0", "1.9.9", 1},  {"1.0.0", "1.0.10", -1},
      {"1.x.0", "1.0.0", 0},  // a part that is not a number counts as 0
      {"0.9", "1", -1},
  };
  for (const Case& c : cases) {
    const int got = CInitManager::CompareVersions(c.current, c.required);
    EXPECT_EQ((got > 0) - (got < 0), c.expected) << c.current << " vs " << c.required;
  }
}

TEST(DownloadSize, ReadsInKilobytesUnderATenthOfAMegabyte) {
  struct Case {
    float megabytes;
    const char* shown;
  };
  const Case cases[] = {
      {0.0f, "0 KB"},       {0.0004f, "1 KB"},  // a bundle of a few hundred bytes still reads as something
      {0.03f, "31 KB"},     {0.0999f, "102 KB"}, {0.1f, "0.1 MB"}, {2.46f, "2.5 MB"},
      {512.0f, "512.0 MB"}, {-1.0f, "0 KB"},  // a broken list's negative size reads as nothing to fetch
  };
  for (const Case& c : cases) EXPECT_EQ(CInitManager::DownloadSizeText(c.megabytes), c.shown) << c.megabytes;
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

// --- The title and the splash in a scene ---

class TitleSceneTest : public scenetest::SceneTest {
 protected:
  static constexpr const char* kLogin = "http://login.test";
  static constexpr const char* kFiles = "http://files.test/";

  TitleSceneTest() {
    // The asset store is made on first use; it talks to a fake network.
    CoreHooks::Current().makeBundleTransport = [this] {
      auto fake = std::make_unique<engine::http::FakeTransport>();
      transport_ = fake.get();
      return std::unique_ptr<engine::http::Transport>(std::move(fake));
    };
    ZLSettings settings;
    settings.loginServer = kLogin;
    ZLSettings::Override(settings);
    RegisterTitleScene(engine().scenes());
    RegisterSplashScene(engine().scenes());
    engine().scenes().Register("Elsewhere", [] { engine::GameObject::Create("elsewhere"); });
    // A scene whose first frame shows a small red alert in the middle of the screen.
    engine().scenes().Register("Alerting", [] {
      engine::GameObject* layer = engine::GameObject::Create("alerting");
      layerui::MakeSprite("Alert", &layerui::MakeCamera(layer, 0.0f)->gameObject(), {0, 0, 0}, 300, 200, "alert_back",
                          engine::Color(1, 0, 0, 1), 1);
    });
  }
  ~TitleSceneTest() override { ZLSettings::Override(ZLSettings{}); }

  // Opens the title with its server list held unanswered, so the road waits at its start.
  CInitManager* OpenTitleWaitingForTheList() {
    CAssetBundleManager::Instance();  // made now, so the fake network exists
    transport_->Hold(engine::http::Method::Get, std::string(kLogin) + "/serverlist_v2.json");
    engine().scenes().LoadScene(CInitManager::kSceneName);
    Frames(2);
    return engine::GameObject::FindObjectOfType<CInitManager>();
  }
  engine::http::HttpClient& http() { return CAssetBundleManager::Instance().http(); }

  engine::http::FakeTransport* transport_ = nullptr;
};

TEST_F(TitleSceneTest, AFetchInFlightEndsWithTheTitle) {
  ASSERT_NE(OpenTitleWaitingForTheList(), nullptr);
  ASSERT_EQ(http().RunningCount(), 1u) << "the server list is on its way";
  // A logout leaves the title while the list is still coming: its answer has nowhere to go.
  engine().scenes().LoadScene("Elsewhere");
  Frames(2);
  EXPECT_EQ(engine::GameObject::FindObjectOfType<CInitManager>(), nullptr);
  EXPECT_EQ(http().RunningCount(), 0u) << "the request of a routine that is gone is cancelled";
}

TEST_F(TitleSceneTest, APlainBundleTriedAgainDoesNotLowerTheDownloadCount) {
  CInitManager* title = OpenTitleWaitingForTheList();
  ASSERT_NE(title, nullptr);
  // The main stage with one plain bundle and one bundle the cache does not hold yet.
  CAssetBundleManager::Instance().SetBundleURL(kFiles);
  title->m_isMainData = true;
  title->m_strFiles = {"plain.bundle\t1\t0\t1\t1", "cached.bundle\t1\t0\t0\t1"};
  title->m_nTotal = 1;
  title->DownloadAsset();
  Frames(2);  // the plain bundle is refused by the network: tried again after a pause

  engine::assets::BundleWriter w;
  ASSERT_TRUE(w.Add("plain", engine::assets::AssetKind::Text, "text").ok());
  transport_->AnswerOk(engine::http::Method::Get, std::string(kFiles) + "plain.bundle", w.Finish());
  transport_->Hold(engine::http::Method::Get, std::string(kFiles) + "cached.bundle");
  ASSERT_TRUE(FramesUntil([&] { return title->m_strFiles.size() == 1; }, 600));
  ASSERT_TRUE(FramesUntil([&] { return title->m_isAssetDownload; }, 60)) << "the bar of the second bundle";
  EXPECT_EQ(title->m_nCurrent, 1);
  EXPECT_EQ(title->i_labelLoading.Get()->text(), "Downloading... (1/1)");
}

TEST_F(TitleSceneTest, TheSplashLeavesTheSeededRandomSourceAsTheSeedLeftIt) {
  engine::Random::Seed(11);
  const std::uint64_t expected = engine::Random::Next();
  engine::Random::Seed(11);
  ASSERT_FALSE(engine::StoredSettings::Current().HasKey(SplashScreen::kAdvertisingIdKey));
  engine().scenes().LoadScene(SplashScreen::kSceneName);  // a first run: the id is made now
  EXPECT_EQ(engine::StoredSettings::Current().GetString(SplashScreen::kAdvertisingIdKey).size(), 36u);
  EXPECT_EQ(engine::Random::Next(), expected);
}

TEST_F(TitleSceneTest, TheSplashLogoIsGoneAboutFourSecondsOnEvenUnderAFrozenScene) {
  // The splash loads the next scene at once and fades its logo out over it; the loading scene
  // that follows the title holds the game's time at 0 for seconds.
  auto* splash = engine::GameObject::Create("SplashScreen")->AddComponent<SplashScreen>();
  splash->levelToLoad = "Elsewhere";
  Frames(2);
  ASSERT_NE(engine::GameObject::Find("elsewhere"), nullptr) << "the next scene is in under the logo";
  engine::Time::SetTimeScale(0.0f);
  Frames(100);  // 2 s: the logo is held 0.5 s and fading
  ASSERT_NE(engine::GameObject::FindObjectOfType<SplashScreen>(), nullptr);
  EXPECT_LT(engine::GameObject::FindObjectOfType<SplashScreen>()->alpha, 0.6f);
  Frames(100);  // 4 s: held 0.5 s, then 1 / 0.3 s of fading
  EXPECT_EQ(engine::GameObject::FindObjectOfType<SplashScreen>(), nullptr)
      << "the logo is no longer drawn over the scenes that follow";
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(TitleSceneTest, WhatTheNextSceneShowsIsDrawnOverTheSplashLogo) {
  // The logo is still fully shown (held 0.5 s) when the next scene's first alert is up.
  auto* splash = engine::GameObject::Create("SplashScreen")->AddComponent<SplashScreen>();
  splash->levelToLoad = "Alerting";
  Frames(3);
  ASSERT_NE(engine::GameObject::Find("alerting"), nullptr);
  ASSERT_NE(engine::GameObject::FindObjectOfType<SplashScreen>(), nullptr);
  ASSERT_GT(engine::GameObject::FindObjectOfType<SplashScreen>()->alpha, 0.9f);
  const engine::render::Image shot = display().Capture();
  ASSERT_GT(shot.width, 0);
  // Inside the logo's rectangle, on the alert and beside it: the alert in its own red (no
  // blue or green of the logo's plate over it), and none of the plate left over the scene.
  const engine::Color onAlert = shot.At(shot.width / 2, shot.height / 2 + 40);
  EXPECT_GT(onAlert.r, 0.2f);
  EXPECT_LT(onAlert.g + onAlert.b, 0.02f) << onAlert.r << " " << onAlert.g << " " << onAlert.b;
  const engine::Color beside = shot.At(shot.width / 2 - 220, shot.height / 2);
  const engine::Color clear = display().clearColor;
  EXPECT_NEAR(beside.r, clear.r, 0.02f);
  EXPECT_NEAR(beside.b, clear.b, 0.02f);
}

}  // namespace
