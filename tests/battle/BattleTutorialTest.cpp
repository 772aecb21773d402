// The battle tutorials: the backup text of the tutorial progress (and none for a progress that
// is not binary), the skill buttons' gate by the main quest's progress, the backup post that
// waits for the step on screen, and the scripted ends of the first battle: a loss goes to the
// naming scene, a clear posts nothing and goes to the prologue through the scripted boss.
#include <gtest/gtest.h>

#include "data/player/TutorialBackup.h"
#include "engine/time/Time.h"
#include "support/battle/CBattleOverlayStandIn.h"
#include "support/battle/ControllerFakes.h"
#include "support/sandbox/SandboxWorld.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Stage;
using controller_test::TeamHero;

// Counts the casts the skill buttons ask of a unit.
class SkillRecorder : public engine::Component {
  ENGINE_COMPONENT(SkillRecorder, engine::Component)

 public:
  static void Bind(engine::ClassBinder<SkillRecorder>& b) { b.Method("DoSkill", &SkillRecorder::DoSkill); }
  void DoSkill() { ++casts; }
  int casts = 0;
};

void SetProgress(int progress) {
  auto row = std::make_shared<QuestInfo>();
  row->strId = "M1";
  UserQuest q;
  q.questInfo = row;
  q.nData = progress;
  q.nStatus = QuestStatus::PROGRESS;
  CUserData::Instance().userInfoData.questList = {q};
}

// The two overlays of a scene, closing after a short while as the stand-ins do.
struct Overlays {
  CBattleOverlayStandIn* tutorial = nullptr;
  CBattleOverlayStandIn* story = nullptr;
  Overlays() {
    tutorial = CBattleOverlayStandIn::Install(CBattleOverlayStandIn::Kind::TUTORIAL);
    tutorial->SetCloseSeconds(0.3f);
    story = CBattleOverlayStandIn::Install(CBattleOverlayStandIn::Kind::STORY);
    story->SetCloseSeconds(0.3f);
  }
};

TEST(BattleTutorial, TheBackupTextReadsTheStepsInBaseTwo) {
  ControllerFixture f;
  UserInfo& u = CUserData::Instance().userInfoData;
  u.strTutorialDone = "101";
  u.nStoryDone = 7;
  u.strTutorialDone2 = "1";
  EXPECT_EQ(TutorialBackupText(), "5_7_1");
  u.strTutorialDone = std::string(64, '1');
  EXPECT_EQ(TutorialBackupText(), "18446744073709551615_7_1");
  for (const std::string& bad : {std::string(65, '1'), std::string("12"), std::string()}) {
    testsupport::LogCapture log;
    u.strTutorialDone = bad;
    EXPECT_EQ(TutorialBackupText(), "") << bad;
    EXPECT_NE(log.Text().find("no backup sent"), std::string::npos);
  }
}

TEST(BattleTutorial, SkillButtonsDoNothingBelowProgress101) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}, 1011));
  CUserData::Instance().userInfoData.isTutorial = true;
  SetProgress(100);
  EXPECT_TRUE(c->IsSkillTutorialBlocking());
  ASSERT_FALSE(c->m_objMyHeros.empty());
  auto* recorder = c->m_objMyHeros.front()->gameObject().AddComponent<SkillRecorder>();
  c->DoSkill(0);
  EXPECT_EQ(recorder->casts, 0);
  SetProgress(101);
  EXPECT_FALSE(c->IsSkillTutorialBlocking());
  c->DoSkill(0);
  EXPECT_EQ(recorder->casts, 1);
  c->m_isSkillBlock = true;  // a scripted moment
  EXPECT_TRUE(c->IsSkillTutorialBlocking());
  c->m_isSkillBlock = false;
  CUserData::Instance().userInfoData.isTutorial = false;
  SetProgress(0);
  EXPECT_FALSE(c->IsSkillTutorialBlocking());
}

// The tutorial's guided skill step casts the leader's skill at once: past the tutorial's gate
// and past the unit's own checks (a skill still cooling down), where a button tap casts nothing.
TEST(BattleTutorial, TheGuidedSkillStepCastsWhereAButtonTapCannot) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}, 1012));
  CUserData::Instance().userInfoData.isTutorial = true;
  ASSERT_FALSE(c->m_objMyHeros.empty());
  CAIBaseScript* leader = c->m_objMyHeros.front().Get();
  ASSERT_TRUE(leader);
  auto skill = std::make_shared<ActiveSkillInfo>();
  skill->nSkillId = 4291;
  leader->m_heroStat.activeSkillInfo = skill;
  for (int progress : {100, 2304}) {
    SCOPED_TRACE(progress);
    SetProgress(progress);
    leader->State(AIState::Idle);
    leader->m_fSkillCoolTime = 5.0f;
    c->DoSkill(0);
    EXPECT_NE(leader->State(), AIState::SkillAttack);
    c->DoForceSkill(0);
    EXPECT_EQ(leader->State(), AIState::SkillAttack);
  }
}

TEST(BattleTutorial, TheBackupIsSentOnceTheStepOnScreenCloses) {
  ControllerFixture f;
  testsupport::LogCapture log;
  engine::log::SetTraceEnabled(true);
  testsupport::SandboxWorld world;
  ASSERT_TRUE(world.Start());
  world.SignIn();
  Overlays o;
  o.tutorial->SetCloseSeconds(0.0f);  // stays until hidden
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}, 1011));
  c->SetOverlays(o.tutorial, o.story);
  UserInfo& u = CUserData::Instance().userInfoData;
  u.strTutorialDone = "101";
  u.nStoryDone = 7;
  u.strTutorialDone2 = "1";
  o.tutorial->Show(601);
  c->gameObject().SendMessage("SaveTutorial");
  f.engine.RunFor(0.5);
  EXPECT_EQ(log.Text().find("profile.update.backup.php"), std::string::npos);
  o.tutorial->Hide();
  EXPECT_TRUE(world.RunUntil(f.engine, [&] {
    return log.Text().find("net: profile.update.backup.php -> result 1") != std::string::npos;
  }));
  engine::log::SetTraceEnabled(false);
}

struct FirstBattle {
  bool intro = false, join = false, posted = false, panel = false, bossSeen = false;
  std::vector<int> stories, steps;
};

FirstBattle PlayFirstBattle(int attack, int hp, int progress) {
  controller_test::MeleeKinds kinds;
  ControllerFixture f;
  testsupport::LogCapture log;
  engine::log::SetTraceEnabled(true);
  CGameManager::Instance().GameData().dicHeroDesc.Add(240, controller_test::Row(240, UnitType::A));
  controller_test::AddTestFigures({"hero_201", "hero_240", "enemy_1101"});
  CUserData::Instance().userInfoData.isTutorial = true;
  SetProgress(progress);
  Overlays o;
  HeroInfo h = TeamHero(201);
  h.nAttack = attack;
  h.nHP = hp;
  CGameManager::Instance().m_playerInfoData = PlayerInfo({h}, {});
  CGameController* c = f.MakeController();
  c->SetOverlays(o.tutorial, o.story);
  CGameManager::Instance().m_currentStageInfo = Stage({{"H1101_5"}}, 1001);
  c->SetUp();
  FirstBattle out;
  for (int i = 0; i < 30 * 120 && !out.intro && !out.join; ++i) {
    f.engine.RunFor(1.0 / 30.0);
    const std::string t = log.Text();
    out.intro = t.find("on to the prologue") != std::string::npos;
    out.join = t.find("on to the naming") != std::string::npos;
    out.bossSeen = out.bossSeen || c->TutorialBoss() != nullptr;
  }
  const std::string t = log.Text();
  out.posted = t.find("stage.clear.php") != std::string::npos || t.find("stage.fail.php") != std::string::npos;
  out.panel = std::find(f.ui.calls.begin(), f.ui.calls.end(), "OpenGameoverPopup") != f.ui.calls.end();
  out.stories = o.story->Shown();
  out.steps = o.tutorial->Shown();
  engine::log::SetTraceEnabled(false);
  return out;
}

TEST(BattleTutorial, LosingTheFirstBattleGoesToTheNamingScene) {
  const FirstBattle lost = PlayFirstBattle(1, 30, 5);
  EXPECT_TRUE(lost.join);
  EXPECT_FALSE(lost.intro);
  EXPECT_FALSE(lost.posted);
  EXPECT_FALSE(lost.panel);
  EXPECT_EQ(std::count(lost.steps.begin(), lost.steps.end(), 401), 0);
  // At progress 301 the step 401 shows first.
  const FirstBattle lesson = PlayFirstBattle(1, 30, 301);
  EXPECT_TRUE(lesson.join);
  EXPECT_EQ(std::count(lesson.steps.begin(), lesson.steps.end(), 401), 1);
}

TEST(BattleTutorial, ClearingTheFirstBattlePostsNothingAndTheBossLeadsToThePrologue) {
  const FirstBattle won = PlayFirstBattle(5000, 100000, 5);
  EXPECT_TRUE(won.intro);
  EXPECT_FALSE(won.posted);
  EXPECT_TRUE(won.bossSeen);
  // The clear's story, the boss's and the last one, in this order.
  const auto at = [&won](int id) {
    return std::find(won.stories.begin(), won.stories.end(), id) - won.stories.begin();
  };
  EXPECT_LT(at(14), at(16));
  EXPECT_LT(at(16), at(23));
  EXPECT_LT(at(23), static_cast<long>(won.stories.size()));
  // The first wave opens on the skill button's lesson, before any other step.
  ASSERT_FALSE(won.steps.empty());
  EXPECT_EQ(won.steps.front(), 101);
}

}  // namespace
