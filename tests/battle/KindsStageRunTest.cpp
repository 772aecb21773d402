// A whole stage fought by the real unit kinds (a melee, a ranged and a support hero, no skills)
// on the virtual clock against the sandbox: a strong team clears and the post is accepted, a
// weak one loses, and one seed sends the same clear text again.
#include <gtest/gtest.h>

#include "battle/kinds/CMeleeHeroScript.h"
#include "battle/kinds/CRangedHeroScript.h"
#include "battle/kinds/CSupportHeroScript.h"
#include "support/battle/ControllerFakes.h"
#include "support/sandbox/SandboxWorld.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::RecordingUI;
using controller_test::Stage;
using controller_test::TeamHero;

// A clear and its answer are kept apart: cleared comes from the victory message and answered from
// the reward popup, so a battle won without reaching the reward can be told from a complete one.
struct Outcome {
  bool cleared = false, lost = false, answered = false;
  std::string clearText;
  std::vector<std::string> kinds;  // of the team's units
  int arrowsTaken = 0;
  std::string trace;
};

// Fixture, sandbox, team and stage are built anew on each call, so two calls with the same
// arguments start from the same state. The comparison of the clear texts depends on this.
Outcome Fight(int attack, int hp) {
  ControllerFixture f;
  testsupport::LogCapture log;
  engine::log::SetTraceEnabled(true);
  testsupport::SandboxWorld world;
  EXPECT_TRUE(world.Start()) << world.server().error();
  world.SignIn();
  controller_test::AddTestFigures({"hero_201", "hero_202", "hero_205", "enemy_1101", "enemy_1102", "enemy_1103",
                                   "enemy_1104"});
  struct Member {
    int id;
    UnitType type;
    float distance;
  };
  std::vector<HeroInfo> team;
  // The order here is the order of the kinds checked later. The melee hero reaches 1.0, the other
  // two 4.0.
  for (const Member& m :
       {Member{201, UnitType::A, 1.0f}, Member{202, UnitType::C, 4.0f}, Member{205, UnitType::D, 4.0f}}) {
    HeroInfo h = TeamHero(m.id);
    h.nUnitType = m.type;
    h.fAttackDistance = m.distance;
    h.fAttackRange = 0.5f;
    h.nAttack = attack;
    h.nHP = hp;
    team.push_back(h);
  }
  CGameManager& gm = CGameManager::Instance();
  gm.m_playerInfoData = PlayerInfo(team, {});
  // Each inner list is a wave, here of one, two and one enemies, which gives the "wave 3 of 3"
  // line in the trace. Their ids need figures in the list above.
  gm.m_currentStageInfo = Stage({{"H1101_5"}, {"H1102_5", "H1103_5"}, {"H1104_5"}}, 1013);
  RecordingUI ui;
  CGameController* c = f.MakeController();
  c->SetUIManager(&ui);
  c->SetUp();
  Outcome out;
  // The first matching class names the unit. An empty reference becomes "none" and a unit of no
  // listed class "core", so a wrong unit shows up in the comparison instead of crashing the test.
  for (const auto& r : c->m_objMyHeros) {
    CAIBaseScript* u = r.Get();
    out.kinds.push_back(!u                                     ? "none"
                        : dynamic_cast<CMeleeHeroScript*>(u)   ? "melee"
                        : dynamic_cast<CRangedHeroScript*>(u)  ? "ranged"
                        : dynamic_cast<CSupportHeroScript*>(u) ? "support"
                                                               : "core");
  }
  bool noted = false;
  const bool ended = world.RunUntil(
      f.engine,
      [&] {
        // A won battle reaches this status too. The text is taken once, on the first pass that
        // sees it, so that later changes to the controller cannot alter it.
        if (gm.m_gameStatus == GameStatus::GAMEOVER && !noted) {
          noted = true;
          out.clearText = c->ClearCommand();
        }
        const auto& calls = ui.calls;
        out.answered = std::find(calls.begin(), calls.end(), "OpenRewardPopup") != calls.end();
        out.lost = std::find(calls.begin(), calls.end(), "OpenGameoverPopup") != calls.end();
        return out.answered || out.lost;
      },
      60.0, 1.0 / 30.0);
  // Fails when neither popup opened within the limit, so a battle that hangs is not taken for a
  // loss.
  EXPECT_TRUE(ended);
  out.cleared = std::find(ui.calls.begin(), ui.calls.end(), "ShowVictoryMessage") != ui.calls.end();
  out.trace = log.Text();
  engine::log::SetTraceEnabled(false);
  return out;
}

TEST(KindsStageRun, AStrongTeamClearsWithoutSkillsAndOneSeedSendsTheSameClearText) {
  const Outcome a = Fight(3000, 100000);
  EXPECT_EQ(a.kinds, (std::vector<std::string>{"melee", "ranged", "support"}));
  EXPECT_TRUE(a.cleared);
  EXPECT_TRUE(a.answered);
  for (const char* line : {"battle: wave 3 of 3", "battle: clear", "net: stage.clear.php -> result 1"})
    EXPECT_NE(a.trace.find(line), std::string::npos) << line << "\n" << a.trace;
  const Outcome b = Fight(3000, 100000);
  // Needed before the comparison, since two empty texts would also be equal.
  EXPECT_FALSE(a.clearText.empty());
  EXPECT_EQ(a.clearText, b.clearText);
}

TEST(KindsStageRun, AWeakTeamLoses) {
  const Outcome a = Fight(1, 30);
  EXPECT_TRUE(a.lost);
  // Checked along with the loss because the two flags come from different UI calls and one does
  // not rule out the other.
  EXPECT_FALSE(a.cleared);
  EXPECT_NE(a.trace.find("battle: game over"), std::string::npos) << a.trace;
}

}  // namespace
