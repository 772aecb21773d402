// The game manager's defaults, clamped accessors and stage regions.
#include <gtest/gtest.h>

#include "core/fade/Fader.h"
#include "core/ui/LoadingUI.h"
#include "data/game/CGameManager.h"
#include "data/game/DataHooks.h"
#include "engine/application/Device.h"
#include "engine/application/Engine.h"
#include "engine/settings/StoredSettings.h"
#include "support/GlobalState.h"

namespace {

// The engine member is declared before gm, so the engine exists before Instance() is first asked
// for the manager. Swapping the two would ask for the manager with no engine running.
struct GameManagerTest : ::testing::Test {
  void SetUp() override {
    // These two settings are the upper limits the clamping tests run into: 80 infinity levels and
    // 5 worlds.
    gm.GameData().dicZLSetting.Add("INFINITY_OPEN", 80);
    gm.GameData().dicZLSetting.Add("WORLD_OPEN", 5);
  }
  engine::Engine engine;
  CGameManager& gm = CGameManager::Instance();
};

TEST_F(GameManagerTest, DefaultsAndPersistence) {
  EXPECT_EQ(gm.gameObject().name(), "CGameManager");
  EXPECT_TRUE(gm.gameObject().IsPersistent());
  EXPECT_EQ(gm.m_nCurrentDoor, 1);
  EXPECT_EQ(gm.m_gameStatus, GameStatus::LOBBY);
  EXPECT_EQ(gm.m_nNextMenu, LobbyMenu::MAIN);
  EXPECT_TRUE(gm.m_isSkyArenaPreseason);
  EXPECT_FALSE(gm.m_isStageAutoLose);
}

TEST_F(GameManagerTest, InfinityLevelIsClampedToTheOpenLevels) {
  // Read from the field itself, so the raise from 0 to 1 is seen in what the setter stores.
  gm.SetInfinityLevel(0);
  EXPECT_EQ(gm.m_nInfinityLevel, 1);
  gm.SetInfinityLevel(500);
  EXPECT_EQ(gm.InfinityLevel(), 80);
  gm.SetInfinityLevel(42);
  EXPECT_EQ(gm.InfinityLevel(), 42);
}

TEST_F(GameManagerTest, StageIdsGiveChaptersAndRegions) {
  // The last digit drops off for the chapter (3015 to 301) and the last three for the region (3015
  // to 3).
  gm.SetCurrentNormalStageId(3015);
  EXPECT_EQ(gm.CurrentNormalChapter(), 301);
  EXPECT_EQ(gm.CurrentNormalRegion(), 3);
  // The normal stage must reach region 5 first, or its cap would hide the hard region 2 that
  // 102050 stands for.
  gm.SetCurrentNormalStageId(5010);
  gm.SetCurrentHardStageId(102050);
  EXPECT_EQ(gm.CurrentHardRegion(), 2);
  EXPECT_EQ(gm.ClearHardRegion(), 1);
  gm.SetCurrentNormalStageId(2010);
  EXPECT_EQ(gm.CurrentHardRegion(), 1);  // capped by the normal region reached
  gm.SetCurrentNormalStageId(9010);
  EXPECT_EQ(gm.CurrentNormalRegion(), 5);  // capped by the open worlds
}

TEST(GameManagerDeviceTest, ScreenSleepPauseAndQuit) {
  engine::Engine engine{engine::EngineOptions{.frameLength = 0.1}};
  // Set before Instance() is called, because the next check expects the setting to be in force
  // with no call to SetScreenTimeout.
  engine::StoredSettings::Current().SetInt("SCREEN_SAVE", 1);
  CGameManager& gm = CGameManager::Instance();
  EXPECT_TRUE(engine::Device::screenNeverSleeps());
  engine::StoredSettings::Current().SetInt("SCREEN_SAVE", 0);
  CGameManager::SetScreenTimeout();
  EXPECT_FALSE(engine::Device::screenNeverSleeps());

  std::vector<bool> focus;
  // The listener refers to a local vector, so it must not be called once this test has returned.
  DataHooks::Current().focusListener = [&](bool f) { focus.push_back(f); };
  engine.SetApplicationPause(true);
  engine.SetApplicationPause(false);
  // ExitGame reports the lost focus as soon as the routine starts, before a frame runs; that is
  // the last false in the list.
  gm.StartRoutine(gm.ExitGame());
  EXPECT_EQ(focus, (std::vector<bool>{false, true, false}));
  engine.RunFor(0.4);
  EXPECT_FALSE(engine.quitRequested());
  engine.RunFor(0.2);
  EXPECT_TRUE(engine.quitRequested());
  testsupport::ResetGlobalState();
}

TEST(GameManagerSceneTest, LoadSceneWithAndWithoutTheLoadingScene) {
  engine::Engine engine{engine::EngineOptions{.frameLength = 0.02}};
  CGameManager& gm = CGameManager::Instance();
  gm.LoadScene("LobbyScene", false);
  EXPECT_TRUE(gm.m_strNextScene.empty());
  EXPECT_FALSE(LoadingUI::HasInstance());  // the busy layer is not touched
  Fader* plain = engine::GameObject::FindObjectOfType<Fader>();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->fadeScene, "LobbyScene");
  EXPECT_EQ(plain->fadeOutDamp, 2.0f);

  gm.LoadScene("GameScene", true);
  EXPECT_EQ(gm.m_strNextScene, "GameScene");
  EXPECT_TRUE(LoadingUI::HasInstance());
  bool loadingFade = false;
  // The fader of the first load may still exist, so every fader is searched instead of taking the
  // first one found.
  for (Fader* f : engine::GameObject::FindObjectsOfType<Fader>())
    loadingFade = loadingFade || (f->fadeScene == "LoadingScene" && f->fadeInDamp == 10.0f && f->fadeOutDamp == 100.0f);
  EXPECT_TRUE(loadingFade);
}

}  // namespace
