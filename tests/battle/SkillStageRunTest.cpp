// A whole stage fought with automatic casts on both sides, on the virtual clock against the
// sandbox: the heroes cast as their mana allows, the enemies whenever their cool-down is spent,
// every cast pauses and releases the battle, and a strong team still clears.
#include <gtest/gtest.h>

#include "support/battle/ControllerFakes.h"
#include "support/sandbox/SandboxWorld.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::RecordingUI;
using controller_test::Stage;
using controller_test::TeamHero;

// Builds a skill whose cool down is the same for both sides and enters it in the shared game data.
// Table and caller hold the same object, so a later change through the returned pointer also
// reaches whoever looks the skill up by id.
std::shared_ptr<ActiveSkillInfo> Register(int id, SkillType type, int mana, float cool) {
  auto s = std::make_shared<ActiveSkillInfo>();
  s->nSkillId = id;
  s->nSkillType = type;
  s->nSkillMana = mana;
  s->fCoolTime = cool;
  s->fEnemyCoolTime = cool;
  s->fMaxPower = -1.0f;
  s->fSkillPowers.fill(150.0f);
  CGameManager::Instance().GameData().dicHeroSkillDesc.Set(id, s);
  return s;
}

TEST(SkillStageRun, AStrongTeamCastingAgainstCastingEnemiesClears) {
  ControllerFixture f;
  testsupport::LogCapture log;
  // The casts are checked through trace lines, so tracing has to be on before the battle starts.
  // It is a global switch, turned off again once the text is taken.
  engine::log::SetTraceEnabled(true);
  testsupport::SandboxWorld world;
  ASSERT_TRUE(world.Start()) << world.server().error();
  world.SignIn();
  controller_test::AddTestFigures({"hero_201", "enemy_1101", "enemy_1102", "enemy_1103", "enemy_1104"});
  CGameData& d = CGameManager::Instance().GameData();
  auto heroSkill = Register(21, SkillType::ENEMY_ALL, 10, 2.0f);
  Register(22, SkillType::ATTACK_1, 0, 1.5f);
  // Changes the shared enemy descriptions, so it has to come before SetUp. These four ids are all
  // the enemies that the stage below uses.
  for (int id : {1101, 1102, 1103, 1104}) (*d.dicEnemyDesc.Find(id))->nActiveSkillId = 22;
  std::vector<HeroInfo> team;
  for (int i = 0; i < 3; ++i) {
    HeroInfo h = TeamHero(201);
    h.nAttack = 3000;
    h.nHP = 100000;
    h.activeSkillInfo = heroSkill;
    h.nActiveSkillLevel = 1;
    team.push_back(h);
  }
  CGameManager& gm = CGameManager::Instance();
  gm.m_playerInfoData = PlayerInfo(team, {});
  CUserData::Instance().userInfoData.nMana = 100;
  // Three waves of one, two and one enemies. Player data and stage are both in place before SetUp
  // is called.
  gm.m_currentStageInfo = Stage({{"H1101_5"}, {"H1102_5", "H1103_5"}, {"H1104_5"}}, 1013);
  RecordingUI ui;
  CGameController* c = f.MakeController();
  c->SetUIManager(&ui);
  c->SetUp();
  c->AutoSkill(true);
  // Tells victory from defeat. Either popup stops the run, so a lost battle ends at once and does
  // not use up the time limit, but only the reward popup sets this.
  bool answered = false;
  const bool ended = world.RunUntil(
      f.engine,
      [&] {
        answered = std::find(ui.calls.begin(), ui.calls.end(), "OpenRewardPopup") != ui.calls.end();
        return answered || std::find(ui.calls.begin(), ui.calls.end(), "OpenGameoverPopup") != ui.calls.end();
      },
      90.0, 1.0 / 30.0);
  const std::string trace = log.Text();
  engine::log::SetTraceEnabled(false);
  EXPECT_TRUE(ended);
  EXPECT_TRUE(answered);
  EXPECT_NE(std::find(ui.calls.begin(), ui.calls.end(), "ShowVictoryMessage"), ui.calls.end());
  EXPECT_NE(trace.find("skill: cast 21 by team hero 201"), std::string::npos) << trace;
  EXPECT_NE(trace.find("skill: cast 22 by enemy hero"), std::string::npos) << trace;
  // Casts pause the battle, so a lock still held here would mean that one of them never released
  // it.
  EXPECT_FALSE(c->IsSkillLock()) << trace;
  EXPECT_GT(c->m_nSkillCount, 0);
}

}  // namespace
