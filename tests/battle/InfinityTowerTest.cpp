// The infinity tower: the run's floors drawn around the tower level (distinct, each in its
// range), the clear post with its time of 0 and the kill points, an enemy's revival skill that
// raises nobody, a run of five floors against the sandbox through the tokens, the quests and
// the tower result, a lost run that posts nothing, and a last enemy and a last hero falling
// together, of which only the clear runs.
#include <gtest/gtest.h>

#include <set>

#include "battle/modes/infinity/CGameControllerInfinity.h"
#include "engine/random/Random.h"
#include "net/CWWWConnect.h"
#include "net/commands/InfinityCommands.h"
#include "support/battle/ControllerFakes.h"
#include "support/sandbox/SandboxWorld.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::TeamHero;

// Matches whole entries only, so a call recorded with an argument has to be named with it, as in
// "OpenVictoryPopup 4".
int Count(const std::vector<std::string>& calls, const std::string& name) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

// A tower of five floors whose waves 1 to 13 hold one melee enemy each, worth 3 points.
std::shared_ptr<StageInfo> Tower() {
  auto s = std::make_shared<StageInfo>();
  s->nId = 999999;
  s->nChapterId = 99999;
  s->nStageType = StageType::INFINITY_;
  s->nStageLevel = StageLevel::NORMAL;
  s->strMapCode = "INFINITY";
  s->nWaveCount = 5;
  // Floor i is drawn from 1 + i to 9 + i at tower level 1, so the last of the five floors can be 9
  // + 4 = 13. The list needs an enemy for each of these numbers, not just for waves 1 to 5.
  for (int w = 1; w <= 13; ++w) {
    EnemyHeroInfo e;
    e.nHeroId = 1101;
    e.nWave = w;
    e.nHeroLevel = 5;
    e.nPoints = 3;
    s->enemyHeroList.push_back(e);
  }
  return s;
}

// The tag is set before the component is added, and SetUp is left to the caller, so the drawing
// test can use a controller that never starts a battle. The controller is given the address of ui,
// which has to stay alive as long as it is used.
CGameControllerInfinity* MakeTower(ControllerFixture& f, IGameUIManager& ui) {
  engine::GameObject* o = engine::GameObject::Create("GameController");
  o->SetTag("GameController");
  auto* c = o->AddComponent<CGameControllerInfinity>();
  c->SetUIManager(&ui);
  (void)f;
  return c;
}

TEST(InfinityTower, FloorsAreDrawnDistinctAroundTheTowerLevel) {
  ControllerFixture f;
  CGameManager::Instance().GameData().dicZLSetting.Set("INFINITY_OPEN", 15);
  CGameManager::Instance().SetInfinityLevel(1);
  CGameControllerInfinity* c = MakeTower(f, f.ui);
  std::set<int> seen[CGameControllerInfinity::kFloors];
  // The seed fixes the draw, so a failure can be repeated from the number it prints. A single draw
  // could not show that both ends of a range are reachable.
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random::Seed(seed);
    c->SetInfinityWave();
    // The ranges overlap (1 to 9 for the first floor, 5 to 13 for the last), so they alone do not
    // keep the floors apart. The set drops duplicates and has five entries only when all five
    // numbers differ.
    const std::set<int> distinct(c->m_nIninityStage.begin(), c->m_nIninityStage.end());
    EXPECT_EQ(distinct.size(), 5u) << seed;
    for (int i = 0; i < CGameControllerInfinity::kFloors; ++i) {
      const int n = c->m_nIninityStage[static_cast<std::size_t>(i)];
      EXPECT_GE(n, 1 + i);
      EXPECT_LE(n, 9 + i);
      seen[i].insert(n);
    }
  }
  // Both ends of every range come up.
  for (int i = 0; i < CGameControllerInfinity::kFloors; ++i) {
    EXPECT_TRUE(seen[i].count(1 + i)) << i;
    EXPECT_TRUE(seen[i].count(9 + i)) << i;
  }
}

TEST(InfinityTower, AnEnemysRevivalSkillRaisesNobody) {
  controller_test::MeleeKinds kinds;
  ControllerFixture f;
  CGameManager::Instance().m_currentStageInfo = Tower();
  CGameControllerInfinity* c = MakeTower(f, f.ui);
  c->SetUp();
  ASSERT_FALSE(c->m_objEnemyHeros.empty());
  // The enemy goes on the list by hand, without dying, so that the revival has a candidate. With
  // an empty list the refusal below would prove nothing.
  c->m_listDefenderDieHeroes.push_back(c->m_objEnemyHeros.front());
  // Read after the set-up and just before the call, so that a difference later can only come from
  // the revival.
  const int enemies = c->m_nEnemyCount;
  EXPECT_FALSE(c->DoSkillRevival(false, engine::Vec3(0, 0, 0), 1.0f, true));
  EXPECT_EQ(c->m_listDefenderDieHeroes.size(), 1u);
  EXPECT_EQ(c->GetSkillRevivalCount(false), 0);
  EXPECT_EQ(c->m_nEnemyCount, enemies);
}

// Holds copies of what the tests check, because the fixture and its controller are gone once Climb
// returns.
struct TowerRun {
  std::string trace, command, nextScene;
  std::vector<std::string> calls;
  int kills = 0, points = 0, floors = 0;
};

// Plays one run with two heroes of the given attack and life. Whether the run ended in time is not
// checked here, so each test has to judge that from the values returned.
TowerRun Climb(int attack, int hp) {
  controller_test::MeleeKinds kinds;
  ControllerFixture f;
  testsupport::LogCapture log;
  // Switched on before the sandbox starts so that the requests show up in the captured log, and
  // switched off at the end because the setting is global and would reach later tests.
  engine::log::SetTraceEnabled(true);
  testsupport::SandboxWorld world;
  EXPECT_TRUE(world.Start());
  world.SignIn();
  // The run begins as the lobby's start begins it, on floor 1: the clear is paid against it.
  CWWWConnect::Instance().Connect(net::infinity::StartText(5, 1, ""), nullptr, "", "");
  EXPECT_TRUE(testsupport::SandboxWorld::RunUntil(f.engine, &testsupport::SandboxWorld::AllAnswered));
  // These names have to cover the team's ids below and the enemy id used in Tower.
  controller_test::AddTestFigures({"hero_201", "hero_202", "enemy_1101"});
  CGameManager& gm = CGameManager::Instance();
  std::vector<HeroInfo> team;
  for (int id : {201, 202}) {
    HeroInfo h = TeamHero(id);
    h.nAttack = attack;
    h.nHP = hp;
    team.push_back(h);
  }
  gm.m_playerInfoData = PlayerInfo(team, {});
  gm.m_currentStageInfo = Tower();
  CGameControllerInfinity* c = MakeTower(f, f.ui);
  c->SetUp();
  TowerRun out;
  bool quests = false;
  world.RunUntil(
      f.engine,
      [&] {
        // The predicate runs again and again, and the count stays at 1 once the popup was opened.
        // Without the flag CheckQuest would be called on each pass.
        if (!quests && Count(f.ui.calls, "OpenRewardPopup") == 1) {
          quests = true;
          c->CheckQuest();
        }
        // A cleared run ends at the victory popup and a lost one at the change to the lobby, so
        // both kinds of run stop here before the time limit.
        return Count(f.ui.calls, "OpenVictoryPopup 4") == 1 || gm.NextScene() == "LobbyScene";
      },
      60.0, 1.0 / 30.0);
  out.trace = log.Text();
  out.command = c->InfinityClearCommand();
  out.nextScene = gm.NextScene();
  out.calls = f.ui.calls;
  out.kills = c->m_nSoldierKillCount + c->m_nHeroKillCount;
  out.points = c->m_nTotalKillPoints;
  out.floors = c->m_nClearFloor;
  engine::log::SetTraceEnabled(false);
  return out;
}

TEST(InfinityTower, AStrongTeamClimbsFiveFloorsAndPostsTheRun) {
  const TowerRun r = Climb(5000, 100000);
  // Five floors with one enemy each make 5 kills, and at 3 points each 5 * 3 = 15 points.
  EXPECT_EQ(r.kills, 5);
  EXPECT_EQ(r.points, 15);
  EXPECT_EQ(r.floors, 5);
  EXPECT_NE(r.trace.find("net: infinitymode.clear.php -> result 1"), std::string::npos) << r.trace;
  // The closing & is part of the check: without it a total of 150 would match too.
  EXPECT_NE(r.command.find("infinity_floors=1&infinity_time=0&infinity_point=15&"), std::string::npos) << r.command;
  EXPECT_EQ(Count(r.calls, "OpenRewardPopup"), 1);
  EXPECT_EQ(Count(r.calls, "OpenVictoryPopup 4"), 1);
}

TEST(InfinityTower, ALostRunPostsNothingAndLeaves) {
  const TowerRun r = Climb(1, 30);
  EXPECT_EQ(r.trace.find("infinitymode.clear.php"), std::string::npos);
  // Also shows that the trace was recording, so the missing clear post above is not just an empty
  // log.
  EXPECT_NE(r.trace.find("battle: game over"), std::string::npos);
  EXPECT_EQ(r.nextScene, "LobbyScene");
}

TEST(InfinityTower, ALastEnemyAndALastHeroFallingTogetherRunOnlyTheClear) {
  controller_test::MeleeKinds kinds;
  ControllerFixture f;
  CGameManager& gm = CGameManager::Instance();
  gm.m_playerInfoData = PlayerInfo({TeamHero(201)}, {});
  auto tower = Tower();
  tower->nWaveCount = 1;
  gm.m_currentStageInfo = tower;
  CGameControllerInfinity* c = MakeTower(f, f.ui);
  c->SetUp();
  f.engine.RunFor(6.0);
  // The deaths below only mean something in a running battle, so the test stops here if the
  // opening has not finished.
  ASSERT_EQ(gm.m_gameStatus, GameStatus::GAME);
  CAIBaseScript* enemy = c->m_objEnemyHeros.front().Get();
  CAIBaseScript* hero = c->m_objMyHeros.front().Get();
  ASSERT_TRUE(enemy && hero);
  // Both deaths are reported with no frame between them, the enemy's first, so the controller
  // finds both sides beaten when it next runs.
  c->CheckDie(*enemy, enemy->m_nHeroIndex, false);
  c->CheckDie(*hero, 0, true);
  c->m_isEnemyDie = c->m_isTeamDie = true;
  f.engine.RunFor(6.0);
  EXPECT_EQ(Count(f.ui.calls, "ShowVictoryMessage"), 1);
  EXPECT_EQ(Count(f.ui.calls, "ShowGameOverMessage"), 0);
}

}  // namespace
