// The battle launch end to end on the virtual clock: each start reaches its mode's battle
// scene (a placeholder until the battle scenes exist) through the loading scene, the scene
// reports the stage and teams it was given, and leaving goes back to the lobby.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/LoadingUI.h"
#include "data/game/BattleLaunchFixture.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "launch/BattlePlaceholderScenes.h"
#include "launch/CBattlePlaceholder.h"
#include "support/HeadlessClient.h"

namespace {

using namespace battle_launch_test;

// What the loading scene does around a scene change: load the remembered scene, hold it
// frozen until 3 s of real time have passed, then time scale 1 and "FinishLoadingScene" to
// the new scene's in-battle UI manager.
class LoadingStandIn : public engine::Component {
  ENGINE_COMPONENT(LoadingStandIn, engine::Component)

 protected:
  void Start() override {
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    LoadingUI::Instance().ForceHide();
    StartRoutine(CO_Loading());
  }

 private:
  engine::Routine CO_Loading() {
    auto op = engine::SceneManager::Current().LoadSceneAsync(CGameManager::Instance().NextScene());
    float remaining = 3.0f;
    while (!op->isDone() || remaining > 0.0f) {
      if (op->isDone()) engine::Time::SetTimeScale(0.0f);
      remaining -= engine::Time::unscaledDeltaTime();
      co_await engine::NextFrame();
    }
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(0.02f);
    if (engine::GameObject* ui = engine::GameObject::FindWithTag("GameUIManager"))
      ui->SendMessage("FinishLoadingScene");
    co_await engine::NextFrame();
    engine::GameObject::Destroy(&gameObject());
  }
};

std::string List(const std::vector<int>& ids) {
  std::string out = "[";
  for (std::size_t i = 0; i < ids.size(); ++i) out += (i ? ", " : "") + std::to_string(ids[i]);
  return out + "]";
}

// A headless client with the placeholders, the loading stand-in and a lobby, on an account
// whose team lists differ per mode.
class BattleLaunchScene {
 public:
  BattleLaunchScene() {
    RegisterBattlePlaceholderScenes(engine.scenes());
    engine.scenes().Register("LoadingScene",
                             [] { engine::GameObject::Create("Loading")->AddComponent<LoadingStandIn>(); });
    engine.scenes().Register("LobbyScene", [] { engine::GameObject::Create("UIManager"); });
    engine.scenes().LoadScene("LobbyScene");
    SeedTables(CGameManager::Instance());
    SeedAccount();
    engine::log::SetTraceEnabled(true);
    previousSink = engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
      if (level == engine::log::Level::Trace && line.starts_with("battle: ")) traces.emplace_back(line);
    });
  }
  ~BattleLaunchScene() {
    engine::log::SetSink(previousSink);
    engine::log::SetTraceEnabled(false);
  }

  // Frames until the scene is active, its loading is over and its objects have started; at
  // most the given seconds.
  bool RunUntilActive(const std::string& scene, double seconds = 6.0) {
    for (double t = 0.0; t < seconds; t += kFrame) {
      engine.Frame();
      if (engine.scenes().activeSceneName() == scene && engine::Time::timeScale() > 0.0f &&
          !engine::GameObject::Find("Loading")) {
        engine.Frame();  // the new scene's objects start
        return true;
      }
    }
    return false;
  }
  CBattlePlaceholder* Placeholder() const {
    engine::GameObject* o = engine::GameObject::FindWithTag("GameUIManager");
    return o ? o->GetComponent<CBattlePlaceholder>() : nullptr;
  }

  static constexpr double kFrame = 1.0 / 30.0;
  testsupport::HeadlessClient client{{.frameLength = kFrame}};
  engine::Engine& engine = client.engine();
  std::vector<std::string> traces;
  engine::log::Sink previousSink;
};

TEST(BattleLaunchSceneTest, EachStartOpensItsModesSceneWithWhatItWasGiven) {
  for (const ModeCase& c : ModeCases()) {
    SCOPED_TRACE(c.what);
    BattleLaunchScene world;
    c.start(CGameManager::Instance());
    ASSERT_TRUE(world.RunUntilActive(c.scene));
    CBattlePlaceholder* battle = world.Placeholder();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->SceneName(), c.scene);
    EXPECT_EQ(battle->FinishLoadingCount(), 1);
    const std::string& report = battle->Report();
    EXPECT_NE(report.find("scene " + c.scene + ", mode " + std::string(EnumName(c.type)) + ","), std::string::npos)
        << report;
    EXPECT_NE(report.find("team " + List(c.team) + ", helpers " + List(c.helpers)), std::string::npos) << report;
    EXPECT_NE(report.find("opponent " + List(c.opponent)), std::string::npos) << report;
    EXPECT_EQ(battle->ReportLabel()->text(), report);
    EXPECT_EQ(world.traces, std::vector<std::string>{"battle: " + report});
  }
}

TEST(BattleLaunchSceneTest, OwnSideIsReportedForTheDuelsThatCarryIt) {
  {
    BattleLaunchScene world;
    CGameManager::Instance().ArenaGameStart(Opponent(), 0, 1, 0, 0);
    ASSERT_TRUE(world.RunUntilActive("GameSceneArena"));
    EXPECT_NE(world.Placeholder()->Report().find("own [311], opponent [401, 402]"), std::string::npos);
  }
  BattleLaunchScene world;
  TowerUpgradeInfo tower;
  tower.nAttack = tower.nHP = tower.nDefense = tower.nSkill = 1;
  CGameManager::Instance().AWarGameStart(tower, AWarDefenderInfo{});
  ASSERT_TRUE(world.RunUntilActive("GameSceneAWar"));
  EXPECT_NE(world.Placeholder()->Report().find("own [494, 301, 302, 303, 304, 305], standby [306, 307], opponent []"),
            std::string::npos)
      << world.Placeholder()->Report();
}

TEST(BattleLaunchSceneTest, FirstTutorialStageOpensWithoutTheLoadingScene) {
  BattleLaunchScene world;
  CUserData::Instance().userInfoData.isTutorial = true;
  CGameManager::Instance().GameStart(1001, 0, 0, nullptr, 50);
  ASSERT_TRUE(world.RunUntilActive("GameScene"));
  EXPECT_EQ(world.Placeholder()->FinishLoadingCount(), 0);  // no loading scene, no message
  EXPECT_NE(world.Placeholder()->Report().find("team [429, 664, 531, 671, 685], helpers []"), std::string::npos)
      << world.Placeholder()->Report();
  // A new account's first battle leads on to the prologue, not to the lobby.
  world.engine.scenes().Register("IntroScene", [] { engine::GameObject::Create("IntroManager"); });
  world.Placeholder()->ExitBattle();
  ASSERT_TRUE(world.RunUntilActive("IntroScene"));
  EXPECT_NE(engine::GameObject::Find("IntroManager"), nullptr);
}

TEST(BattleLaunchSceneTest, TouchBackKeyOrCallReturnsToTheLobbyOnce) {
  enum class Way { Touch, BackKey, Call };
  for (Way way : {Way::Touch, Way::BackKey, Way::Call}) {
    SCOPED_TRACE(static_cast<int>(way));
    BattleLaunchScene world;
    CGameManager::Instance().PVPGameStart(Opponent());
    ASSERT_TRUE(world.RunUntilActive("GameScenePVP"));
    CBattlePlaceholder* battle = world.Placeholder();
    switch (way) {
      case Way::Touch: world.client.driver().Click({100, -200}); break;
      case Way::BackKey: world.client.driver().BackKey(); break;
      case Way::Call: battle->ExitBattle(); break;
    }
    world.engine.Frame();
    EXPECT_TRUE(battle->IsExiting());
    EXPECT_EQ(CGameManager::Instance().NextScene(), "LobbyScene");
    // A second request while leaving starts no second scene change.
    world.client.driver().BackKey();
    battle->ExitBattle();
    world.engine.Frame();
    EXPECT_EQ(LoadingUI::Instance().count(), 1);
    ASSERT_TRUE(world.RunUntilActive("LobbyScene"));
    EXPECT_EQ(engine::GameObject::FindWithTag("GameUIManager"), nullptr);
    EXPECT_NE(engine::GameObject::Find("UIManager"), nullptr);
  }
}

TEST(BattleLaunchSceneTest, InputWhileTheLoadingSceneHoldsTheBattleIsIgnored) {
  BattleLaunchScene world;
  CGameManager::Instance().MazeGameStart(Opponent(), 3);
  for (int i = 0; i < 200 && world.engine.scenes().activeSceneName() != "GameSceneMaze"; ++i) world.engine.Frame();
  ASSERT_EQ(world.engine.scenes().activeSceneName(), "GameSceneMaze");
  world.engine.Frame();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);  // still under the loading scene
  world.client.driver().BackKey();
  world.engine.Frame();
  EXPECT_FALSE(world.Placeholder()->IsExiting());
  EXPECT_EQ(CGameManager::Instance().NextScene(), "GameSceneMaze");
  ASSERT_TRUE(world.RunUntilActive("GameSceneMaze"));
  EXPECT_EQ(world.Placeholder()->FinishLoadingCount(), 1);
}

}  // namespace
