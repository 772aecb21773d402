// The loading scene: the real-time minimum and the hand-over to the new scene, the tips with
// their hours, the showcase hero and its stars, and the plain loading step.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ui/AlertUI.h"
#include "core/ui/LoadingUI.h"
#include "startup/CLoadingManager.h"
#include "startup/CSimpleLoadingManager.h"
#include "startup/SceneFixture.h"
#include "startup/StartupHooks.h"

namespace {

using scenetest::FinishRecorder;

void RegisterTestScenes(engine::SceneManager& scenes) {
  RegisterLoadingScene(scenes);
  scenes.Register("LobbyScene", [] { engine::GameObject::Create("UIManager"); });
  scenes.Register("TitleScene", [] { engine::GameObject::Create("title"); });
  // A battle-like scene: its manager is tagged for the hand-over, and it sets its own step.
  scenes.Register("GameScene", [] {
    engine::GameObject* o = engine::GameObject::Create("GameUIManager");
    o->SetTag("GameUIManager");
    o->AddComponent<FinishRecorder>();
    engine::Time::SetFixedDeltaTime(0.05f);
  });
}

// --- The hold and the hand-over, at several frame lengths ---

class LoadingHoldTest : public scenetest::SceneTest, public ::testing::WithParamInterface<double> {
 protected:
  LoadingHoldTest() : SceneTest(GetParam()) {
    // The program's hand-over goes to the battle HUD; here to the battle-like scene's recorder.
    StartupHooks::Current().finishLoadingScene = [] {
      if (FinishRecorder* r = engine::GameObject::FindObjectOfType<FinishRecorder>()) r->FinishLoadingScene();
    };
    RegisterTestScenes(engine().scenes());
    engine().scenes().LoadScene("TitleScene");
    subscription_ = engine().scenes().SubscribeLoaded([this](const std::string& name) {
      if (name == "LoadingScene") loadingBegan = engine::Time::realtimeSinceStartup();
    });
  }
  ~LoadingHoldTest() override { engine().scenes().UnsubscribeLoaded(subscription_); }
  float loadingBegan = -1.0f;
  engine::SceneManager::SubscriptionId subscription_ = 0;
};

TEST_P(LoadingHoldTest, HoldsTheLoadedSceneFrozenForThreeRealSecondsThenHandsItOver) {
  CGameManager::Instance().LoadScene("GameScene", true);
  EXPECT_TRUE(LoadingUI::IsVisible());
  ASSERT_TRUE(FramesUntil([] { return engine::GameObject::FindObjectOfType<CLoadingManager>() != nullptr; }));
  EXPECT_FALSE(LoadingUI::IsVisible());  // the loading screen takes over from the busy layer
  EXPECT_EQ(LoadingUI::Instance().count(), 0);

  // The next scene comes in at once and waits frozen under the loading screen.
  ASSERT_TRUE(FramesUntil([] { return engine::GameObject::FindObjectOfType<FinishRecorder>() != nullptr; }));
  Frames(2);
  FinishRecorder* recorder = engine::GameObject::FindObjectOfType<FinishRecorder>();
  EXPECT_EQ(recorder->calls, 0);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  CLoadingManager* loading = engine::GameObject::FindObjectOfType<CLoadingManager>();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->loadingCamera()->enabled());

  ASSERT_TRUE(FramesUntil([&] { return recorder->calls > 0; }));
  EXPECT_EQ(recorder->calls, 1);
  EXPECT_EQ(recorder->timeScale, 1.0f);
  EXPECT_EQ(recorder->fixedDeltaTime, 0.02f);
  const float held = recorder->realtime - loadingBegan;
  EXPECT_GE(held, CLoadingManager::kMinimumSeconds - 1e-4f);
  // Single-precision sums of the frame times may take one frame more.
  EXPECT_LE(held, CLoadingManager::kMinimumSeconds + static_cast<float>(GetParam()) + 1e-3f);
  EXPECT_FALSE(loading->loadingCamera()->enabled());

  engine::Ref<CLoadingManager> gone(loading);
  Frames(2);
  EXPECT_FALSE(gone);  // the loading object goes the frame after
  EXPECT_EQ(engine().scenes().activeSceneName(), "GameScene");
  EXPECT_EQ(recorder->calls, 1);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, LoadingHoldTest, ::testing::Values(0.02, 1.0 / 60.0, 0.1, 0.5));

// With no hand-over installed the loading screen still ends: time runs again and the loaded
// scene stays, told nothing.
class LoadingWithoutHandOver : public scenetest::SceneTest {};

TEST_F(LoadingWithoutHandOver, TheLoadingScreenStillEnds) {
  RegisterTestScenes(engine().scenes());
  engine().scenes().LoadScene("TitleScene");
  CGameManager::Instance().LoadScene("GameScene", true);
  ASSERT_TRUE(FramesUntil([] { return engine::GameObject::FindObjectOfType<CLoadingManager>() != nullptr; }));
  ASSERT_TRUE(FramesUntil([] { return engine::GameObject::FindObjectOfType<CLoadingManager>() == nullptr; }, 2000));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(engine().scenes().activeSceneName(), "GameScene");
  EXPECT_EQ(engine::GameObject::FindObjectOfType<FinishRecorder>()->calls, 0);
}

// --- One frame of the loading scene, for the tips and the showcase ---

class LoadingInfoTest : public scenetest::SceneTest {
 protected:
  LoadingInfoTest() {
    RegisterTestScenes(engine().scenes());
    engine().scenes().LoadScene("TitleScene");
    AddHero(CLoadingManager::kFallbackHeroId, 5);
    AddFigures({CLoadingManager::kFallbackHeroId});
    CGameManager::Instance().m_strNextScene = "LobbyScene";
    engine().scenes().LoadScene("LoadingScene");
    loading = engine::GameObject::FindObjectOfType<CLoadingManager>();
  }
  CLoadingManager* loading = nullptr;
};

TEST_F(LoadingInfoTest, AGuestGetsTheGuestTipsAboutHalfTheTimeOthersNever) {
  ASSERT_NE(loading, nullptr);
  struct Case {
    bool guest;
    int minGuestTips, maxGuestTips;
  };
  for (const Case c : {Case{true, 160, 240}, Case{false, 0, 0}}) {
    SCOPED_TRACE(c.guest ? "guest" : "signed in");
    SetGuest(c.guest);
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) {
      loading->ShowInfo();
      ++seen[loading->tipNumber()];
    }
    const int guestTips = seen[200] + seen[201];
    EXPECT_GE(guestTips, c.minGuestTips);
    EXPECT_LE(guestTips, c.maxGuestTips);
    if (c.guest) {
      EXPECT_GT(seen[200], 0);
      EXPECT_GT(seen[201], 0);
    }
    for (const auto& [n, count] : seen) {
      if (n == 200 || n == 201) continue;
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 127);
    }
    EXPECT_GT(seen.size(), 60u);  // the ordinary tips spread over their range
  }
  loading->ShowTip(201);
  EXPECT_EQ(loading->tooltipLabel()->text(), "Guest data lives on this device only.");
}

TEST_F(LoadingInfoTest, TimedTipsShowLocalHoursOfTheServerDayOthersShowTheirTextAsIs) {
  ASSERT_NE(loading, nullptr);
  // 2026-03-01 23:30 UTC on the device; the server runs an hour ahead, so its day is 03-02.
  engine::WallClock::SetDeviceTime(1772407800.0);
  CUserData::Instance().userInfoData.nTimeGap = 3600;
  auto& settings = tables().dicZLSetting;
  settings.Set("RANKING_TIME", 21);
  settings.Set("SPECIAL1_TIME", 0);
  settings.Set("SPECIAL2_TIME", 12);
  settings.Set("BLACK_MARKET1_TIME", 3);
  settings.Set("BLACK_MARKET2_TIME", 9);
  settings.Set("BLACK_MARKET3_TIME", 15);
  settings.Set("BLACK_MARKET4_TIME", 23);
  settings.Set("MAZE_TIME", 5);
  struct Case {
    int zoneSeconds;
    int tip;
    const char* shown;
  };
  const Case cases[] = {
      {9 * 3600, 49, "Rankings close at 06:00."},
      {0, 49, "Rankings close at 21:00."},
      {-5 * 3600 - 1800, 56, "Specials at 18:30 and 06:30."},
      {9 * 3600, 60, "Market at 12:00 18:00 00:00 08:00."},
      {3600, 74, "Maze resets at 06:00."},
      {9 * 3600, 7, "Plain tip {0}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    engine::WallClock::SetZoneOffset(c.zoneSeconds);
    loading->ShowTip(c.tip);
    EXPECT_EQ(loading->tooltipLabel()->text(), c.shown);
  }
}

TEST_F(LoadingInfoTest, AMissingOrImpossibleTipHourShowsDashesAndIsLogged) {
  ASSERT_NE(loading, nullptr);
  engine::WallClock::SetZoneOffset(0);
  auto& settings = tables().dicZLSetting;
  settings.Set("SPECIAL1_TIME", 24);
  settings.Set("SPECIAL2_TIME", 10);
  settings.Set("BLACK_MARKET1_TIME", -1);
  const std::pair<int, const char*> cases[] = {
      {49, "Rankings close at --:--."},            // missing
      {56, "Specials at --:-- and 10:00."},        // 24 and a good hour
      {60, "Market at --:-- --:-- --:-- --:--."},  // -1 and missing
  };
  for (const auto& [tip, shown] : cases) {
    SCOPED_TRACE(tip);
    scenetest::LogCapture log;
    loading->ShowTip(tip);
    EXPECT_EQ(loading->tooltipLabel()->text(), shown);
    EXPECT_FALSE(log.lines.empty());
  }
  scenetest::LogCapture log;
  loading->ShowTip(49);
  EXPECT_TRUE(log.Has("RANKING_TIME"));
}

TEST_F(LoadingInfoTest, ShowcasePicksCollectableHeroesAndFallsBackAfterTenMisses) {
  // No showcase hero collectable: the fallback, whatever its own flag says.
  for (int id : CLoadingManager::kShowcaseHeroes) AddHero(id, 4, false);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(CLoadingManager::PickShowcaseHero(), CLoadingManager::kFallbackHeroId);

  // One collectable hero among 93 places: found within ten picks about one time in ten.
  AddHero(375, 4, true);
  std::map<int, int> seen;
  for (int i = 0; i < 2000; ++i) ++seen[CLoadingManager::PickShowcaseHero()];
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[375], 120);
  EXPECT_LT(seen[375], 300);

  // All collectable: the first pick is taken, and the doubled ids come up more.
  for (int id : CLoadingManager::kShowcaseHeroes) AddHero(id, 4, true);
  seen.clear();
  for (int i = 0; i < 5000; ++i) ++seen[CLoadingManager::PickShowcaseHero()];
  EXPECT_GT(seen.size(), 70u);
  EXPECT_GT(seen[493], seen[375]);  // 493 is listed twice, 375 once
}

TEST_F(LoadingInfoTest, ShowcaseHeroGetsItsFrameIconsAndOneStarPerRarity) {
  ASSERT_NE(loading, nullptr);
  struct Case {
    int rarity;
    bool transcended;
    const char* frame;
    const char* star;
    float cellWidth;
  };
  const Case cases[] = {
      {6, false, "tessar_frame_a_01", "tessar_icon_star3", 36.0f},
      {3, true, "tessar_frame_a_02", "tessar_icon_star4", 48.0f},
      {1, false, "tessar_frame_a_04", "tessar_icon_star3", 56.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rarity);
    HeroBaseInfo& row = AddHero(CLoadingManager::kFallbackHeroId, c.rarity);
    row.nProperty = Properties::W;
    row.nUnitType = UnitType::P;
    tables().dicHeroTransBuffData = {};
    if (c.transcended) tables().dicHeroTransBuffData.Set(CLoadingManager::kFallbackHeroId, {"1"});
    ASSERT_TRUE(loading->ShowHero(CLoadingManager::kFallbackHeroId));
    EXPECT_EQ(loading->frameSprite()->spriteName(), c.frame);
    EXPECT_EQ(loading->rarityGrid()->cellWidth, c.cellWidth);
    int shown = 0;
    for (engine::ui::Sprite* star : loading->stars()) {
      if (!star->gameObject().activeSelf()) continue;
      ++shown;
      EXPECT_EQ(star->spriteName(), c.star);
    }
    EXPECT_EQ(shown, c.rarity);
    // Shown stars sit one cell apart.
    const auto laid = loading->rarityGrid()->LaidOutChildren();
    ASSERT_EQ(static_cast<int>(laid.size()), c.rarity);
    if (laid.size() > 1) {
      EXPECT_FLOAT_EQ(laid[1]->transform().localPosition().x - laid[0]->transform().localPosition().x, c.cellWidth);
    }
    EXPECT_EQ(loading->propertySprite()->spriteName(), "tessar_icon_attribute_water");
    EXPECT_EQ(loading->ringSprite()->spriteName(), "tessar_ring_03");
    EXPECT_EQ(loading->propertyBgSprite()->spriteName(), "tessar_bg_a_03");
    EXPECT_EQ(loading->unitTypeSprite()->spriteName(), "tessar_class_06");
    EXPECT_EQ(loading->nameLabel()->text(), "Hero 429");
    EXPECT_EQ(loading->heroFigure()->timeScale, 0.0f);
    ASSERT_NE(loading->heroFigure()->skeleton(), nullptr);
    EXPECT_EQ(loading->heroFigure()->skin(), "normal");
  }
}

TEST_F(LoadingInfoTest, ElementAndClassIconsFollowTheTables) {
  ASSERT_NE(loading, nullptr);
  struct Element {
    Properties p;
    const char* icon;
    const char* ring;
    const char* bg;
  };
  for (const Element& e : {Element{Properties::F, "tessar_icon_attribute_fire", "tessar_ring_01", "tessar_bg_a_01"},
                           Element{Properties::T, "tessar_icon_attribute_nature", "tessar_ring_02", "tessar_bg_a_02"},
                           Element{Properties::K, "tessar_icon_attribute_dark", "tessar_ring_04", "tessar_bg_a_04"},
                           Element{Properties::L, "tessar_icon_attribute_light", "tessar_ring_05", "tessar_bg_a_05"},
                           Element{Properties::Z, "tessar_icon_attribute_none", "tessar_ring_00", "tessar_bg_a_00"}}) {
    loading->SetPropertyIconSprite(e.p);
    EXPECT_EQ(loading->propertySprite()->spriteName(), e.icon);
    EXPECT_EQ(loading->ringSprite()->spriteName(), e.ring);
    EXPECT_EQ(loading->propertyBgSprite()->spriteName(), e.bg);
  }
  const std::pair<UnitType, const char*> classes[] = {
      {UnitType::A, "tessar_class_01"}, {UnitType::B, "tessar_class_03"}, {UnitType::C, "tessar_class_04"},
      {UnitType::D, "tessar_class_05"}, {UnitType::E, "tessar_class_02"}, {UnitType::P, "tessar_class_06"},
      {UnitType::G, "tessar_class_01"}};
  for (const auto& [type, icon] : classes) {
    loading->SetUnitIconSprite(type);
    EXPECT_EQ(loading->unitTypeSprite()->spriteName(), icon);
  }
}

TEST_F(LoadingInfoTest, SkinsFollowTheRowAndAMissingRowHidesTheShowcase) {
  ASSERT_NE(loading, nullptr);
  HeroBaseInfo& row = AddHero(CLoadingManager::kFallbackHeroId, 4);
  row.nTransDesignId = 3;
  ASSERT_TRUE(loading->ShowHero(CLoadingManager::kFallbackHeroId));
  EXPECT_EQ(loading->heroFigure()->skin(), "enchant");

  row.nTransDesignId = 0;
  row.isSkin = true;
  std::set<std::string> skins;
  for (int i = 0; i < 40; ++i) {
    loading->ShowHero(CLoadingManager::kFallbackHeroId);
    skins.insert(loading->heroFigure()->skin());
  }
  EXPECT_EQ(skins, (std::set<std::string>{"normal", "skin2"}));

  // The one hero line with a companion figure gets it under its own figure, and only it.
  row.nBaseHeroId = 728;
  loading->ShowHero(CLoadingManager::kFallbackHeroId);
  auto companions = [&] {
    int n = 0;
    for (engine::figure::Figure* f :
         loading->heroFigure()->gameObject().GetComponentsInChildren<engine::figure::Figure>())
      n += f->gameObject().name() == "ZodoRuza" && !f->IsDestroying();
    return n;
  };
  EXPECT_EQ(companions(), 1);
  loading->ShowHero(CLoadingManager::kFallbackHeroId);
  EXPECT_EQ(companions(), 1);  // not stacked when shown again
  row.nBaseHeroId = 0;
  loading->ShowHero(CLoadingManager::kFallbackHeroId);
  EXPECT_EQ(companions(), 0);

  scenetest::LogCapture log;
  EXPECT_FALSE(loading->ShowHero(999));
  EXPECT_FALSE(loading->heroFigure()->gameObject().activeInHierarchy());
  EXPECT_EQ(loading->shownHeroId(), 0);
  EXPECT_TRUE(log.Has("999"));
  EXPECT_TRUE(loading->ShowHero(CLoadingManager::kFallbackHeroId));
  EXPECT_TRUE(loading->heroFigure()->gameObject().activeInHierarchy());
}

// --- Scenes without the tagged manager, and the plain loading step ---

class LoadingEndTest : public scenetest::SceneTest {
 protected:
  LoadingEndTest() {
    RegisterTestScenes(engine().scenes());
    engine().scenes().LoadScene("TitleScene");
  }
};

TEST_F(LoadingEndTest, ASceneWithoutTheTaggedManagerStillEndsTheLoading) {
  CGameManager::Instance().LoadScene("LobbyScene", true);
  ASSERT_TRUE(FramesUntil([] { return engine::GameObject::FindObjectOfType<CLoadingManager>() != nullptr; }));
  engine::Ref<CLoadingManager> loading(engine::GameObject::FindObjectOfType<CLoadingManager>());
  ASSERT_TRUE(FramesUntil([&] { return !loading; }));
  EXPECT_EQ(engine().scenes().activeSceneName(), "LobbyScene");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_NE(engine::GameObject::Find("UIManager"), nullptr);
}

TEST_F(LoadingEndTest, PlainLoadingStepOpensTheSceneRestoresTimeAndTakesOneBusyShare) {
  CGameManager::Instance().m_strNextScene = "GameScene";
  LoadingUI::Instance().Show();
  LoadingUI::Instance().Show();
  engine::Time::SetTimeScale(0.0f);
  engine::Ref<engine::GameObject> step(engine::GameObject::Create("SimpleLoading"));
  step->AddComponent<CSimpleLoadingManager>();
  EXPECT_TRUE(step->IsPersistent());
  ASSERT_TRUE(FramesUntil([&] { return !step; }, 10));
  EXPECT_EQ(engine().scenes().activeSceneName(), "GameScene");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(LoadingUI::Instance().count(), 1);  // one of the two shows is taken back
  EXPECT_TRUE(LoadingUI::IsVisible());
}

}  // namespace

// --- The alert banner over a scene change ---

// A banner that was sliding when a battle's loading begins: the loading screen stops game time,
// in which the banner slides and waits, so the banner holds its place until time runs again.
// It is held under the loading screen, not over it, and once the battle shows it goes on
// sliding from where it stood and plays its queue out. Read frame by frame, on the picture.
class LoadingOverBannerTest : public scenetest::SceneTest, public ::testing::WithParamInterface<double> {
 protected:
  LoadingOverBannerTest() : SceneTest(GetParam()) {
    RegisterTestScenes(engine().scenes());
    engine().scenes().LoadScene("TitleScene");
  }
  // Pixel row 20 of the 1280-pixel portrait picture: inside the banner's strip at the top edge,
  // covered by the banner in its place and by any banner standing lower than 663.
  static constexpr int kRow = 20;
  engine::Color BannerSpot() {
    const engine::render::Image shot = display().Capture();
    return shot.At(shot.width / 2, kRow);
  }
  static bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
  }
  static float BannerY() { return AlertUI::Instance().descLabel()->transform().parent()->localPosition().y; }
};

TEST_P(LoadingOverBannerTest, ASlidingBannerIsHeldUnderTheLoadingScreenAndSlidesOnInTheBattle) {
  AlertUI::Instance().Show(std::string("Mission complete: Clear stage 1-1"));
  ASSERT_TRUE(FramesUntil([] { return BannerY() <= AlertUI::kShownY + 0.01f; }));
  const engine::Color banner = BannerSpot();
  const engine::Color clear = display().clearColor;
  ASSERT_FALSE(Near(banner, clear)) << "the banner is seen over the title scene";
  // The player starts the battle as the banner begins to slide out.
  ASSERT_TRUE(FramesUntil([] { return BannerY() > AlertUI::kShownY + 0.01f; }));

  CGameManager::Instance().LoadScene("GameScene", true);
  ASSERT_TRUE(FramesUntil([] { return engine::GameObject::FindObjectOfType<CLoadingManager>() != nullptr; }));
  CLoadingManager* loading = engine::GameObject::FindObjectOfType<CLoadingManager>();
  ASSERT_NE(loading, nullptr);
  engine::Ref<CLoadingManager> alive(loading);

  // Frame by frame while the loading screen shows: the banner is nowhere on the picture, and
  // while game time stands it stands too.
  std::vector<float> heldPlaces;
  int frames = 0;
  while (alive && loading->loadingCamera()->enabled() && frames++ < 2000) {
    EXPECT_FALSE(Near(BannerSpot(), banner))
        << "the banner is drawn over the loading screen at frame " << frames << ", standing at " << BannerY();
    if (engine::Time::timeScale() == 0.0f) heldPlaces.push_back(BannerY());
    Frames(1);
  }
  ASSERT_FALSE(heldPlaces.empty()) << "the loading screen never stopped game time";
  for (float y : heldPlaces) EXPECT_EQ(y, heldPlaces.front());
  EXPECT_TRUE(AlertUI::Instance().isPlaying());

  // The battle shows: from the held place the banner moves every frame until it is off the
  // screen, and its queue ends.
  float last = BannerY();
  for (int i = 0; i < static_cast<int>(10.0 / GetParam()) && !AlertUI::IsIdle(); ++i) {
    Frames(1);
    const float y = BannerY();
    if (y > AlertUI::kShownY + 0.01f && y < AlertUI::kHiddenY - 0.01f) {
      EXPECT_NE(y, last) << "the banner stands half off the screen " << i << " frames into the battle";
    }
    last = y;
  }
  EXPECT_TRUE(AlertUI::IsIdle());
  EXPECT_EQ(BannerY(), AlertUI::kHiddenY);
  EXPECT_EQ(AlertUI::Instance().shownBanners().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, LoadingOverBannerTest, ::testing::Values(0.02, 0.1));
