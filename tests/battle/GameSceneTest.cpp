// The story battle scene built by its registration: the controller, the pool, the camera rig
// and the battle HUD find one another, the battle is set up before the first frame, and
// leaving hands the lobby panel over and goes back through the loading scene.
#include <gtest/gtest.h>

#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/GameScene.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/modes/infinity/CGameControllerInfinity.h"
#include "engine/render/Platform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "support/LogCapture.h"
#include "support/battle/CBattleOverlayStandIn.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using engine::GameObject;

TEST(GameScene, SetsUpTheStageOfTheHandOverAndLeavesThroughTheLoadingScene) {
  ControllerFixture f(false);  // only for the tables and the account; the scene has its own pool
  GameObject::Destroy(&f.pool->gameObject());
  engine::render::DisplayOptions options;
  options.headless = true;
  engine::render::Platform platform(f.engine, options);
  engine::render::Display* display = engine::render::Display::Current();
  ASSERT_NE(display, nullptr);
  const float unitsBefore = display->world.unitsPerWorld;
  CGameManager& gm = CGameManager::Instance();
  gm.m_currentStageInfo = controller_test::Stage({{"H1101_5", "N1"}, {"G1203_9"}}, 1011);
  gm.m_playerInfoData = PlayerInfo({controller_test::TeamHero(201), controller_test::TeamHero(203)}, {});
  gm.m_nNextMenu = LobbyMenu::MAIN;
  auto& scenes = f.engine.scenes();
  RegisterGameScene(scenes);
  scenes.Register("LoadingScene", [] { GameObject::Create("Loading"); });
  scenes.Register("LobbyScene", [] { GameObject::Create("UIManager"); });
  scenes.LoadScene("GameScene");
  f.engine.Frame();
  f.engine.Frame();

  auto* controller = GameObject::FindWithTag("GameController")->GetComponent<CGameController>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(CGameSpawnSystem::Instance(), nullptr);
  auto* ui = GameObject::FindWithTag("GameUIManager")->GetComponent<CGameUIManager>();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(controller->m_gameUIManager, static_cast<IGameUIManager*>(ui));
  ASSERT_NE(controller->m_gameCameraManager, nullptr);
  EXPECT_EQ(controller->m_gameCameraManager->m_gameController, controller);
  EXPECT_EQ(controller->m_objMyHeros.size(), 2u);
  EXPECT_EQ(controller->m_nEnemyCount, 2);
  EXPECT_EQ(controller->m_nCurrentMana, 15);
  EXPECT_EQ(gm.m_gameStatus, GameStatus::READY);
  // The battle camera drives the display's world view: the horizontal stage's wide start view.
  EXPECT_NE(display->world.unitsPerWorld, unitsBefore);
  EXPECT_GT(display->world.unitsPerWorld, 10.0f);
  // Every unit is a pooled object under the pool.
  for (const auto& u : controller->m_objListEnemy)
    EXPECT_EQ(u->transform().parent(), &CGameSpawnSystem::Instance()->transform());

  engine::Time::SetTimeScale(0.0f);
  GameObject::FindWithTag("GameUIManager")->SendMessage("FinishLoadingScene");
  EXPECT_EQ(ui->FinishLoadingCount(), 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  controller->ExitBattle();
  controller->ExitBattle();
  EXPECT_TRUE(controller->IsExiting());
  EXPECT_EQ(gm.m_nNextMenu, LobbyMenu::DUNGEON);
  EXPECT_EQ(gm.m_gameStatus, GameStatus::LOBBY);
  for (int i = 0; i < 30 * 5 && scenes.activeSceneName() == "GameScene"; ++i) f.engine.Frame();
  EXPECT_EQ(scenes.activeSceneName(), "LoadingScene");
  EXPECT_EQ(gm.NextScene(), "LobbyScene");
  // Out of the battle the world view is the one from before.
  EXPECT_EQ(display->world.unitsPerWorld, unitsBefore);
}

TEST(GameScene, TheTowersSceneHasItsOwnControllerAndStepsShowOnTheInstalledOverlays) {
  ControllerFixture f(false);
  GameObject::Destroy(&f.pool->gameObject());
  engine::render::DisplayOptions options;
  options.headless = true;
  engine::render::Platform platform(f.engine, options);
  auto tower = std::make_shared<StageInfo>();
  tower->nId = 999999;
  tower->nStageType = StageType::INFINITY_;
  tower->nWaveCount = 5;
  CGameManager::Instance().m_currentStageInfo = tower;
  auto& scenes = f.engine.scenes();
  RegisterGameSceneInfinity(scenes);
  scenes.LoadScene("GameSceneInfinity");
  f.engine.Frame();
  f.engine.Frame();
  GameObject* controller = GameObject::FindWithTag("GameController");
  ASSERT_NE(controller, nullptr);
  EXPECT_NE(controller->GetComponent<CGameControllerInfinity>(), nullptr);
  EXPECT_EQ(controller->GetComponent<CGameController>()->NextMenu(), LobbyMenu::INFINITY_INFO);
  // With no overlay installed a step is not shown, logged, and the battle is not frozen.
  auto* c = controller->GetComponent<CGameController>();
  engine::Time::SetTimeScale(1.0f);
  {
    testsupport::LogCapture log;
    c->PicTutorialClose();  // the skill lesson's next step
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(log.Has("no tutorial overlay installed")) << log.Text();
  }
  // The installed one shows the step over the frozen battle.
  auto* tutorial = CBattleOverlayStandIn::Install(CBattleOverlayStandIn::Kind::TUTORIAL);
  tutorial->SetCloseSeconds(0.0f);
  c->PicTutorialClose();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(tutorial->Shown(), std::vector<int>{201});
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
