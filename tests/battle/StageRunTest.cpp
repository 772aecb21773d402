// A whole stage, fought by melee units on the virtual clock against the sandbox: a strong team
// walks in, clears three waves and posts the clear, which the sandbox accepts; a weak team
// loses and the game-over popup is asked for 3 game seconds after the banner; one seed plays
// the same battle again. The trace follows the run step by step.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/Time.h"
#include "support/battle/ControllerFakes.h"
#include "support/sandbox/SandboxWorld.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::RecordingUI;
using controller_test::Stage;
using controller_test::TeamHero;

// The HUD that notes the game time of the loss banner and of the popup.
class TimedUI : public RecordingUI {
 public:
  float bannerAt = -1.0f, popupAt = -1.0f;
  void ShowGameOverMessage() override {
    bannerAt = engine::Time::time();
    RecordingUI::ShowGameOverMessage();
  }
  void OpenGameoverPopup() override {
    popupAt = engine::Time::time();
    RecordingUI::OpenGameoverPopup();
  }
};

struct Outcome {
  bool cleared = false, lost = false, answered = false;
  float gameTime = 0.0f;
  std::vector<int> lives;
  int soldiers = 0, kills = 0;  // enemies killed, team deaths
  float bannerAt = -1.0f, popupAt = -1.0f;
  std::string trace;
};

Outcome Fight(int attack, int hp) {
  controller_test::MeleeKinds kinds;
  ControllerFixture f;
  testsupport::LogCapture log;
  engine::log::SetTraceEnabled(true);
  testsupport::SandboxWorld world;
  EXPECT_TRUE(world.Start()) << world.server().error();
  world.SignIn();
  controller_test::AddTestFigures({"hero_201", "hero_202", "hero_205", "enemy_1101", "enemy_1102", "enemy_1103",
                                   "enemy_1104"});
  std::vector<HeroInfo> team;
  for (int id : {201, 202, 205}) {
    HeroInfo h = TeamHero(id);
    h.nAttack = attack;
    h.nHP = hp;
    team.push_back(h);
  }
  CGameManager& gm = CGameManager::Instance();
  gm.m_playerInfoData = PlayerInfo(team, {});
  gm.m_currentStageInfo = Stage({{"H1101_5"}, {"H1102_5", "H1103_5"}, {"H1104_5"}}, 1013);
  TimedUI ui;
  CGameController* c = f.MakeController();
  c->SetUIManager(&ui);
  c->SetUp();
  Outcome out;
  bool noted = false;
  const bool ended = world.RunUntil(
      f.engine,
      [&] {
        if (gm.m_gameStatus == GameStatus::GAMEOVER && !noted) {
          noted = true;
          out.gameTime = c->m_fGameTime;
          for (const auto& r : c->m_objMyHeros) out.lives.push_back(r ? r->NLife() : -1);
          out.soldiers = c->m_nSoldierKillCount + c->m_nHeroKillCount;
          out.kills = c->m_nKillCount;
        }
        const auto& calls = ui.calls;
        out.answered = std::find(calls.begin(), calls.end(), "OpenRewardPopup") != calls.end();
        return out.answered || ui.popupAt >= 0.0f;
      },
      600.0, 1.0 / 30.0);  // game seconds: more than a battle lasts
  EXPECT_TRUE(ended);
  out.cleared = std::find(ui.calls.begin(), ui.calls.end(), "ShowVictoryMessage") != ui.calls.end();
  out.lost = ui.bannerAt >= 0.0f;
  out.bannerAt = ui.bannerAt;
  out.popupAt = ui.popupAt;
  out.trace = log.Text();
  engine::log::SetTraceEnabled(false);
  return out;
}

TEST(StageRun, AStrongTeamClearsThreeWavesAndTheSandboxTakesThePost) {
  const Outcome a = Fight(5000, 100000);
  EXPECT_TRUE(a.cleared);
  EXPECT_FALSE(a.lost);
  EXPECT_TRUE(a.answered);   // the sandbox answered result 1 and the reward popup was asked
  EXPECT_EQ(a.soldiers, 4);  // every enemy of the three waves
  for (const char* line :
       {"battle: start NORMAL stage 1013", "battle: wave 1 of 3", "battle: wave 2 of 3", "battle: wave 3 of 3",
        "battle: clear", "net: send stage.clear.php", "net: stage.clear.php -> result 1"})
    EXPECT_NE(a.trace.find(line), std::string::npos) << line << "\n" << a.trace;
  // The same seed plays the same battle.
  const Outcome b = Fight(5000, 100000);
  EXPECT_EQ(a.gameTime, b.gameTime);
  EXPECT_EQ(a.lives, b.lives);
  EXPECT_EQ(a.kills, b.kills);
}

TEST(StageRun, AWeakTeamLosesAndThePopupComesThreeSecondsAfterTheBanner) {
  const Outcome a = Fight(1, 30);
  EXPECT_TRUE(a.lost);
  EXPECT_FALSE(a.cleared);
  EXPECT_FALSE(a.answered);
  ASSERT_GE(a.popupAt, 0.0f);
  EXPECT_NEAR(a.popupAt - a.bannerAt, 3.0f, 0.05f);
  EXPECT_NE(a.trace.find("battle: game over"), std::string::npos) << a.trace;
  EXPECT_EQ(a.trace.find("stage.clear.php"), std::string::npos);
}

}  // namespace
