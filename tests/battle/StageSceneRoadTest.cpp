// Stage runs against the sandbox through the real battle scenes, the HUD pressing as nobody is
// at the screen: a clear that raises the player's level goes through the token picking, the
// victory and its level-up screen back to the lobby; with auto repeat the battle scene is
// loaded for each run, the victory fast-forwards and starts the next run (helper and start
// posts), and after the last run the client returns to the lobby; a stop on the auto-repeat
// display shows the victory's button panel and starts no further run.
#include <gtest/gtest.h>

#include "battle/controller/GameScene.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameRButtonScript.h"
#include "battle/hud/results/VictoryDetail.h"
#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "core/base/AutoAnswer.h"
#include "engine/application/Log.h"
#include "engine/scenes/SceneManager.h"
#include "sandbox/SampleDataCopy.h"
#include "support/LogCapture.h"
#include "support/battle/ControllerFakes.h"
#include "support/sandbox/SandboxWorld.h"

namespace {

using engine::GameObject;

// The loading scene hands over to the scene the game manager asked for on its first frame,
// after the test's step.
struct LoadingStandIn : engine::Component {
  ENGINE_COMPONENT(LoadingStandIn, engine::Component)
 public:
  inline static std::function<void()> beforeHandOver;
  void Update() override {
    if (done) return;
    done = true;
    if (beforeHandOver) beforeHandOver();
    engine::SceneManager::Current().LoadScene(CGameManager::Instance().NextScene());
  }
  bool done = false;
};

int Lines(const std::string& text, const std::string& line) {
  int n = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
  return n;
}

class SceneRoad {
 public:
  controller_test::MeleeKinds kinds;
  controller_test::ControllerFixture f{false};
  testsupport::LogCapture log;
  testsupport::SandboxWorld world;
  int lobbies = 0;

  // Auto repeat of the given number of runs (0: off), against a sandbox of those options;
  // unattended: nobody at the screen, the HUD presses the result screens' buttons itself.
  explicit SceneRoad(int autoRuns, sandbox::ServerOptions options = {}, bool unattended = false)
      : world(std::move(options)) {
    tavrik::AutoAnswer::enabled = unattended;
    engine::log::SetTraceEnabled(true);
    GameObject::Destroy(&f.pool->gameObject());
    EXPECT_TRUE(world.Start()) << world.server().error();
    world.SignIn();
    controller_test::AddTestFigures({"hero_201", "hero_202", "enemy_1101"});
    CGameManager& gm = CGameManager::Instance();
    std::vector<HeroInfo> team;
    for (int id : {201, 202}) {
      HeroInfo h = controller_test::TeamHero(id);
      h.nAttack = 5000;
      h.nHP = 100000;
      team.push_back(h);
    }
    gm.m_playerInfoData = PlayerInfo(team, {});
    // A next run's start fields the sandbox account's team, heroes these tables lack: every
    // run fights with the test's team.
    LoadingStandIn::beforeHandOver = [team] { CGameManager::Instance().m_playerInfoData = PlayerInfo(team, {}); };
    auto stage = controller_test::Stage({{"H1101_5"}}, 1011);
    stage->nStamina = 0;
    gm.GameData().dicStageData.Set(1011, std::make_shared<StageInfo>(*stage));
    gm.m_currentStageInfo = stage;
    gm.m_isStageAuto = autoRuns > 0;
    gm.m_nStageAutoCount = 1;
    gm.m_nStageAutoMax = autoRuns;
    CUserData::Instance().userInfoData.nCurrentStamina = 0;
    auto& scenes = f.engine.scenes();
    RegisterGameScene(scenes);
    scenes.Register("LoadingScene", [] { GameObject::Create("Loading")->AddComponent<LoadingStandIn>(); });
    scenes.Register("LobbyScene", [this] {
      ++lobbies;
      GameObject::Create("Lobby");
    });
    scenes.LoadScene("GameScene");
  }
  ~SceneRoad() {
    LoadingStandIn::beforeHandOver = nullptr;
    tavrik::AutoAnswer::enabled = false;
    engine::log::SetTraceEnabled(false);
  }

  VictoryDetail* Victory() {
    GameObject* o = GameObject::Find("UIManager");
    auto* hud = o ? o->GetComponent<CGameUIManager>() : nullptr;
    return hud ? hud->i_objVictoryPopup : nullptr;
  }
  bool Until(const std::function<bool()>& done, double limit = 60.0) {
    return world.RunUntil(f.engine, done, limit, 1.0 / 30.0);
  }
  std::string Trace() const { return log.Text(); }
};

TEST(StageSceneRoad, AClearThatRaisesTheLevelShowsTheLevelUpScreenAndReturnsToTheLobby) {
  // The seeded member one clear (10 experience) below level 10.
  sandbox::ServerOptions options;
  options.dataDir = sandbox_test::SampleDataWith("tessar-scene-level-up", testsupport::kMember,
                                                 {{"LEVEL", 9}, {"EXP", 3195}});
  // Nobody at the screen: the HUD presses the picking's Next and the victory's end, and the
  // level-up screen closes by itself.
  SceneRoad r(0, options, true);
  CGameData& data = CGameManager::Instance().GameData();
  data.userRankUpdata = {0, 100, 250, 450, 700, 1000, 1400, 1900, 2500, 3200, 4000, 5000};
  data.dicZLSetting.Set("MAX_LEVEL", 80);
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 9;
  u.nExp = 3195;
  bool levelUpShown = false;
  ASSERT_TRUE(r.Until([&] {
    if (VictoryDetail* v = r.Victory(); v && v->i_objLevelUp && v->i_objLevelUp->gameObject().activeInHierarchy())
      levelUpShown = true;
    return r.lobbies == 1;
  })) << r.Trace();
  EXPECT_TRUE(levelUpShown);
  EXPECT_EQ(u.nLevel, 10);
  EXPECT_TRUE(CGameManager::Instance().m_isLevelUp);
  const std::string t = r.Trace();
  const std::size_t clear = t.find("net: stage.clear.php -> result 1"), picking = t.find("battle: reward popup"),
                    victory = t.find("battle: victory panel");
  ASSERT_NE(clear, std::string::npos) << t;
  ASSERT_NE(picking, std::string::npos) << t;
  ASSERT_NE(victory, std::string::npos) << t;
  EXPECT_LT(clear, picking);
  EXPECT_LT(picking, victory);
}

TEST(StageSceneRoad, AutoRepeatTwoRunsPlayBothAndReturnToTheLobby) {
  SceneRoad r(2);
  CGameManager& gm = CGameManager::Instance();
  ASSERT_TRUE(r.Until([&] { return r.lobbies == 1; })) << r.Trace();
  const std::string t = r.Trace();
  EXPECT_EQ(Lines(t, "net: stage.clear.php -> result 1"), 2) << t;
  EXPECT_EQ(Lines(t, "battle: victory panel"), 2) << t;
  // One next run between the two: its helper list and its start.
  EXPECT_EQ(Lines(t, "net: send stage.helper.php"), 1) << t;
  EXPECT_EQ(Lines(t, "net: send stage.start.php"), 1) << t;
  EXPECT_FALSE(gm.m_isStageAuto);
  EXPECT_EQ(gm.m_nStageAutoCount, 3);
}

TEST(StageSceneRoad, AutoRepeatAStopOnTheDisplayShowsTheButtonPanelAndStartsNoRun) {
  SceneRoad r(2);
  ASSERT_TRUE(r.Until([&] {
    VictoryDetail* v = r.Victory();
    return v && v->gameObject().activeInHierarchy() && v->m_nStatus >= 0;
  })) << r.Trace();
  VictoryDetail* v = r.Victory();
  ASSERT_TRUE(v->i_objStageAuto->gameObject().activeInHierarchy());
  v->i_objStageAuto->OnClickStop();
  EXPECT_FALSE(CGameManager::Instance().m_isStageAuto);
  ASSERT_TRUE(r.Until([&] { return v->m_nStatus == 3; })) << r.Trace();
  EXPECT_TRUE(v->i_objNextPanel->activeSelf());
  r.f.engine.RunFor(3.0);
  EXPECT_TRUE(v->i_objNextPanel->activeSelf());
  EXPECT_EQ(Lines(r.Trace(), "net: send stage.helper.php"), 0) << r.Trace();
  EXPECT_EQ(r.lobbies, 0);
}

}  // namespace
