// The story battle scene built by its registration: the controller, the pool, the camera rig
// and the battle HUD find one another, the battle is set up before the first frame, and
// leaving hands the lobby panel over and goes back through the loading scene. One seed plays
// one battle whatever shows it: the scene with its real HUD and camera rig and the same stage
// with the tests' light HUD come to the same end, as the camera's turns and shakes and the HUD's
// flying token draw from the effects' source and leave the battle's rolls to the battle.
#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <vector>

#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/GameScene.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/modes/infinity/CGameControllerInfinity.h"
#include "core/base/AutoAnswer.h"
#include "engine/random/Random.h"
#include "engine/render/Platform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "support/LogCapture.h"
#include "support/battle/CBattleOverlayStandIn.h"
#include "support/battle/CGameUIManagerStandIn.h"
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

// What a battle came to: the wave it ended in, its casts, kills and drops, who is left and with
// how much life, and the next value of the battle's random source (every roll the battle made
// moves it). How long it took is not part of it: the real HUD's token flies longer than the
// light one's, and the battle waits for it.
struct Outcome {
  bool ended = false;
  int wave = 0, casts = 0, kills = 0, drops = 0, enemiesLeft = 0;
  std::vector<int> heroLives;
  float nextRoll = 0;
  float gameSeconds = 0;
  bool operator==(const Outcome& o) const {
    return std::tie(ended, wave, casts, kills, drops, enemiesLeft, heroLives, nextRoll) ==
           std::tie(o.ended, o.wave, o.casts, o.kills, o.drops, o.enemiesLeft, o.heroLives, o.nextRoll);
  }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << (o.ended ? "ended in wave " : "no end in wave ") << o.wave << ", " << o.casts << " casts, " << o.kills
      << " kills, " << o.drops << " drops, " << o.enemiesLeft << " enemies left, lives";
  for (int life : o.heroLives) out << ' ' << life;
  return out << ", next roll " << o.nextRoll << " (" << o.gameSeconds << " game s)";
}

// Plays three waves with a hero drop, unattended (3x, heroes casting by themselves), from one
// seed to the end of the battle, on a headless display.
Outcome Play(bool realHud) {
  ControllerFixture f(false);
  GameObject::Destroy(&f.pool->gameObject());  // the scene brings its own pool
  engine::render::DisplayOptions options;
  options.headless = true;
  engine::render::Platform platform(f.engine, options);
  CGameManager& gm = CGameManager::Instance();
  gm.m_currentStageInfo = controller_test::Stage(
      {{"H1101_5", "H1102_5"}, {"H1101_5", "H1103_5"}, {"H1104_5", "H1102_5"}}, 1011);
  // The first wave's first enemy drops a hero token, which the HUD flies to its bag.
  gm.m_currentStageDrops = {"1_1101_5", "N", "N"};
  controller_test::AddTestFigures({"hero_201", "hero_203", "hero_205", "enemy_1101", "enemy_1102", "enemy_1103",
                                   "enemy_1104"});
  std::vector<HeroInfo> team;
  for (int id : {201, 203, 205}) {
    HeroInfo h = controller_test::TeamHero(id);
    h.nHP *= 4;  // strong enough to win through the three waves
    team.push_back(h);
  }
  gm.m_playerInfoData = PlayerInfo(team, {});
  tavrik::AutoAnswer::enabled = true;
  auto& scenes = f.engine.scenes();
  RegisterGameScene(scenes);
  if (!realHud) scenes.Register(kGameSceneName, [] { BuildStandInBattleScene(); });
  engine::Random::Seed(11);
  scenes.LoadScene(kGameSceneName);
  f.engine.Frame();
  f.engine.Frame();
  // The loading scene's hand-over starts the battle.
  if (GameObject* ui = GameObject::FindWithTag("GameUIManager")) ui->SendMessage("FinishLoadingScene");

  Outcome o;
  const float start = engine::Time::time();
  for (int frame = 0; gm.m_gameStatus != GameStatus::GAMEOVER && frame < 30 * 600; ++frame) f.engine.Frame();
  o.gameSeconds = engine::Time::time() - start;
  o.ended = gm.m_gameStatus == GameStatus::GAMEOVER;
  auto* c = GameObject::FindWithTag("GameController")->GetComponent<CGameController>();
  o.wave = c->m_nCurrentWave;
  o.casts = c->m_nSkillCount;
  o.kills = c->m_nKillCount;
  o.drops = c->m_nDropCount;
  o.enemiesLeft = c->m_nEnemyCount;
  for (const auto& hero : c->m_objMyHeros) o.heroLives.push_back(hero ? hero->NLife() : -1);
  o.nextRoll = engine::Random::value();
  return o;
}

TEST(SeededBattle, TheRealHudAndCameraPlayTheSameBattleAsTheLightHud) {
  const Outcome light = Play(false);
  const Outcome real = Play(true);
  ASSERT_TRUE(light.ended) << light;
  EXPECT_EQ(real, light);
  // The same seed repeats the battle where the scene is the same.
  EXPECT_EQ(Play(true), real);
}

}  // namespace
