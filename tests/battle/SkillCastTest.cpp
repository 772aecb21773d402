// Readiness, the start of a cast and the cast sequence on the battle fakes, with the in-battle
// UI stand-in as the scripted timing gauge: costs and payment, the dropped second cast, the
// blitz grades and combo, the boss rotation, and the release of the battle pause.
#include <gtest/gtest.h>

#include <algorithm>

#include "SkillFakes.h"
#include "battle/kinds/CDragonScript.h"

namespace {

using battle_test::CSkillTarget;
using skill_test::Skill;
using skill_test::SkillFixture;

bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST(SkillCost, RoundsHalfToEvenAndReadinessNeedsTheSidesMana) {
  SkillFixture f;
  auto* u = f.Caster(Skill(1, SkillType::ATTACK_1, 5), true, 0.0f);
  u->m_fSkillManaCostFactor = 0.5f;
  EXPECT_EQ(u->SkillCost(), 2);  // 2.5
  u->m_nSkillMana = 3;
  EXPECT_EQ(u->SkillCost(), 2);  // 1.5
  u->m_nSkillMana = 2;
  u->m_fSkillManaCostFactor = 1.0f;
  f.controller().mana = 1;
  u->CheckSkillEnable();
  EXPECT_FALSE(u->m_isEnableSkill);
  f.controller().mana = 2;
  u->CheckSkillEnable();
  EXPECT_TRUE(u->m_isEnableSkill);
  u->m_fSkillCoolTime = 0.5f;
  u->CheckSkillEnable();
  EXPECT_FALSE(u->m_isEnableSkill);
}

TEST(SkillCast, AButtonCastPaysPausesGradesAndReleasesThePause) {
  SkillFixture f;
  f.ui->SetGaugeScript(5, 1);
  // A single-target type: its delivery hands the one hit straight to the nearest opponent.
  auto* u = f.Caster(Skill(1, SkillType::ENEMY_1), true, 0.0f);
  auto* enemy = f.Caster<CSkillTarget>(Skill(2), false, 0.5f);
  f.controller().mana = 2;
  f.Run(0.2);
  u->SendMessage("DoSkill");
  EXPECT_EQ(u->State(), AIState::SkillAttack);
  f.Run(0.3);
  EXPECT_TRUE(f.controller().skillLock);
  EXPECT_EQ(f.controller().status, GameStatus::SKILL_TIME);
  EXPECT_TRUE(enemy->m_isPause);
  EXPECT_EQ(f.controller().mana, 0);
  EXPECT_FLOAT_EQ(u->m_fSkillCoolTime, u->m_fSkillMaxCoolTime);
  EXPECT_FLOAT_EQ(u->m_fSkillMaxCoolTime, 8.0f);  // the player's side: fCoolTime
  f.Run(3.0);
  EXPECT_FALSE(f.controller().skillLock);
  EXPECT_EQ(f.controller().status, GameStatus::GAME);
  EXPECT_FALSE(enemy->m_isPause);
  EXPECT_TRUE(Has(f.ui->SkillCalls(), "ShowSkillInsensityGage"));
  EXPECT_EQ(f.controller().tooltips, (std::vector<int>{0}));
  EXPECT_TRUE(Has(f.ui->SkillCalls(), "ShowSkillPowerMessage 0"));
  EXPECT_EQ(u->m_nBlitzSkill, 0);  // great
  ASSERT_EQ(enemy->skillHits.size(), 1u);
  EXPECT_EQ(enemy->skillHits[0].attacker, u);
  EXPECT_NE(u->State(), AIState::SkillAttack);
}

TEST(SkillCast, AFreeCastPaysNothingButStartsTheFullCoolDownAndClearsOverCost) {
  SkillFixture f;
  auto* u = f.Caster(Skill(1, SkillType::ATTACK_1, 2), true, 0.0f);
  f.controller().mana = 2;
  u->m_fFreeSkillRate = 1.0f;
  u->m_fOverCostManaTime = 3.0f;
  u->DoSkill(true, false);
  f.Run(0.3);
  EXPECT_EQ(f.controller().mana, 2);
  EXPECT_FLOAT_EQ(u->m_fSkillCoolTime, u->m_fSkillMaxCoolTime);
  EXPECT_FLOAT_EQ(u->m_fOverCostManaTime, 0.0f);
}

TEST(SkillCast, ASecondCastDuringAnothersPauseIsDropped) {
  SkillFixture f;
  auto* a = f.Caster(Skill(1), true, 0.0f);
  auto* b = f.Caster(Skill(3), true, -1.0f, 1000, 1, 2);
  f.controller().mana = 10;
  f.Run(0.1);
  a->DoSkill(true, false);
  f.Run(0.2);
  ASSERT_TRUE(f.controller().skillLock);
  // DoSkill refuses it while the pause holds, and a cast that reaches its sequence is dropped.
  b->m_isPause = false;
  b->DoSkill(true, false);
  EXPECT_NE(b->State(), AIState::SkillAttack);
  b->State(AIState::SkillAttack);
  b->NextState();
  f.Run(0.1);
  EXPECT_EQ(b->State(), AIState::Idle);
  EXPECT_FLOAT_EQ(b->m_fSkillCoolTime, 0.0f);
  EXPECT_EQ(f.controller().mana, 8);  // a's cost only
}

TEST(SkillCast, DoSkillChecksTheBlockersUnlessForced) {
  SkillFixture f;
  auto* u = f.Caster(Skill(75), true, 0.0f);
  f.Run(0.1);
  u->DoSkill(false, false);  // no fallen ally to raise
  EXPECT_NE(u->State(), AIState::SkillAttack);
  EXPECT_EQ(f.controller().toasts, (std::vector<std::string>{"GUIDE_SKILL_75"}));
  u->DoSkill(true, false);  // automatic casts are refused silently
  EXPECT_EQ(f.controller().toasts.size(), 1u);
  u->m_fStunTime = 1.0f;
  u->DoSkill(false, true);  // the tutorial forces it
  EXPECT_EQ(u->State(), AIState::SkillAttack);

  auto* v = f.Caster(Skill(4), true, 0.0f);
  f.Run(0.1);
  v->m_fSkillCoolTime = 1.0f;
  v->DoSkill(false, false);
  EXPECT_NE(v->State(), AIState::SkillAttack);
}

// Casts one by button with the gauge grade; returns the cast's grade.
int CastWithGrade(SkillFixture& f, CAIBaseScript* u, int grade) {
  f.ui->SetGaugeScript(3, grade);
  f.controller().mana = 10;
  u->m_fSkillCoolTime = 0.0f;
  u->DoSkill(false, false);
  f.Run(3.0);
  return u->m_nBlitzSkill;
}

TEST(SkillCast, BlitzGradesRunOneToFiveAndAGreatOrAMissBreaksTheCombo) {
  SkillFixture f;
  auto* u = f.Caster(Skill(1), true, 0.0f);
  f.Run(0.1);
  std::vector<int> grades;
  for (int i = 0; i < 6; ++i) grades.push_back(CastWithGrade(f, u, 2));
  EXPECT_EQ(grades, (std::vector<int>{1, 2, 3, 4, 5, 1}));
  EXPECT_EQ(CastWithGrade(f, u, 1), 0);
  EXPECT_EQ(CastWithGrade(f, u, 2), 1);
  EXPECT_EQ(CastWithGrade(f, u, 0), -1);
  EXPECT_EQ(f.controller().blitzCombo, 0);
  EXPECT_EQ(f.controller().blitzCount, 7);
}

TEST(SkillCast, AnAutomaticCastShowsNoGaugeAndBreaksTheCombo) {
  SkillFixture f;
  auto* u = f.Caster(Skill(1), true, 0.0f);
  f.Run(0.1);
  CastWithGrade(f, u, 2);
  ASSERT_EQ(f.controller().blitzCombo, 1);
  const std::size_t gauges = std::count(f.ui->SkillCalls().begin(), f.ui->SkillCalls().end(), "ShowSkillInsensityGage");
  u->m_fSkillCoolTime = 0.0f;
  u->DoSkill(true, false);
  f.Run(3.0);
  EXPECT_EQ(std::count(f.ui->SkillCalls().begin(), f.ui->SkillCalls().end(), "ShowSkillInsensityGage"),
            static_cast<std::ptrdiff_t>(gauges));
  EXPECT_EQ(f.controller().blitzCombo, 0);
  EXPECT_EQ(u->m_nBlitzSkill, -1);
}

TEST(SkillCast, AutoCastStartsFromReadinessWithTheSwitchOnAndEnemiesCastWithoutMana) {
  SkillFixture f;
  auto* hero = f.Caster(Skill(1), true, 0.0f);
  auto* enemy = f.Caster<CSkillTarget>(Skill(2), false, 0.5f);
  enemy->m_isSkill = true;
  enemy->m_fSkillCoolTime = 5.0f;
  f.controller().mana = 10;
  f.Run(1.0);
  EXPECT_EQ(f.controller().skillCounts, 0);  // the switch is off
  f.controller().autoSkill = true;
  f.Run(3.0);
  EXPECT_EQ(f.controller().skillCounts, 1);
  EXPECT_GT(hero->m_fSkillCoolTime, 0.0f);
  f.Run(6.0);
  EXPECT_EQ(f.controller().skillCounts, 2);  // the enemy too, paying nothing
  EXPECT_EQ(f.controller().manaDefender, 0);
  EXPECT_FLOAT_EQ(enemy->m_fSkillMaxCoolTime, 12.0f);  // the other side: fEnemyCoolTime
}

// A boss or a dragon casting down its rotation: the skill ids and the cool-downs after each.
template <class Kind>
void ExpectRotation() {
  SkillFixture f;
  for (int id : {11, 12, 13}) Skill(id);
  CGameManager::Instance().GameData().dicBossSkillData.Set(9100, {"11_10", "12_20", "13_30"});
  auto* boss = f.Caster<Kind>(Skill(11), false, 0.0f, 1000, 1, 9100);
  boss->m_isSkill = true;
  boss->m_isAutoSkillStart = false;  // cast here only
  f.Caster<CSkillTarget>(Skill(2), true, -0.5f);
  f.Run(0.1);
  std::vector<int> ids;
  std::vector<float> cools;
  for (int i = 0; i < 4; ++i) {
    boss->m_fSkillCoolTime = 0.0f;
    boss->DoSkill(true, false);
    f.Run(0.3);
    ids.push_back(boss->m_currentSkillInfo ? boss->m_currentSkillInfo->nSkillId : 0);
    cools.push_back(boss->m_fSkillMaxCoolTime);
    f.Run(3.0);
  }
  EXPECT_EQ(ids, (std::vector<int>{11, 12, 13, 11}));
  EXPECT_EQ(cools, (std::vector<float>{20, 30, 10, 20}));
}

TEST(SkillCast, ABossCastsItsRotationWithTheNextEntrysCoolDown) { ExpectRotation<skill_test::CSkillCaster>(); }
TEST(SkillCast, ADragonCastsItsRotationTheSameWay) { ExpectRotation<CDragonScript>(); }

// A kind whose skill motion ends the cast 1 s after the "skill" event.
class CHoldingCaster : public skill_test::CSkillCaster {
  ENGINE_COMPONENT(CHoldingCaster, skill_test::CSkillCaster)
 public:
  static void Bind(engine::ClassBinder<CHoldingCaster>& b) { b.Routine("StartSkill", &CHoldingCaster::Motion); }
  bool moved = false;

 private:
  engine::Routine Motion() {
    moved = true;
    co_await engine::WaitSeconds(1.0f);
    SkillEnd();
    State(AIState::Idle);
  }
};

TEST(SkillPause, APauseHoldingTypeKeepsThePauseUntilItsMotionEndsIt) {
  SkillFixture f;
  auto* u = f.Caster<CHoldingCaster>(Skill(1, SkillType::HEAL_N_ATTACK), true, 0.0f);
  f.controller().mana = 10;
  f.Run(0.1);
  u->DoSkill(true, false);
  // 0.4 s, then the caster alone moves; its "skill" event comes 0.6 s later.
  f.Run(1.3);
  ASSERT_TRUE(u->moved);
  EXPECT_TRUE(f.controller().skillLock);
  f.Run(1.2);
  EXPECT_FALSE(f.controller().skillLock);
}

TEST(SkillPause, ACasterLeavingBeforeItsEventOrADeadCastersEventReleasesThePause) {
  SkillFixture f;
  auto* u = f.Caster(Skill(1), true, 0.0f);
  f.controller().mana = 10;
  f.Run(0.1);
  u->DoSkill(true, false);
  f.Run(0.6);  // unpaused, its event still to come
  ASSERT_TRUE(f.controller().skillLock);
  u->State(AIState::Idle);
  f.Run(0.1);
  EXPECT_FALSE(f.controller().skillLock);
  EXPECT_FALSE(u->m_isSkillReady);
  EXPECT_EQ(f.controller().status, GameStatus::GAME);

  f.controller().PauseAll(true);
  f.controller().status = GameStatus::SKILL_TIME;
  u->m_state = AIState::Die;
  u->SkillAttack();
  EXPECT_FALSE(f.controller().skillLock);
  EXPECT_EQ(f.controller().status, GameStatus::GAME);
}

TEST(SkillPause, AMotionTypeWhoseFigureNeverSendsItsEventEndsWithItsAnimation) {
  // A figure file without the "skill" event: the dash would wait for a strike that never
  // comes, with the whole battle paused.
  SkillFixture f;
  std::string json = battle_test::kUnitSkeleton;
  const std::string event = R"(, "events": [{"name": "skill", "time": 0.6}])";
  json.erase(json.find(event), event.size());
  f.b->skeleton = engine::figure::SkeletonData::Parse(json);
  auto* u = f.Caster(Skill(1, SkillType::DASH_A), true, 0.0f);
  f.Caster<CSkillTarget>(Skill(2), false, 3.0f);
  f.controller().mana = 10;
  f.Run(0.1);
  u->DoSkill(true, false);
  f.Run(0.6);
  ASSERT_TRUE(f.controller().skillLock);
  f.Run(2.0);
  EXPECT_FALSE(f.controller().skillLock);
  EXPECT_EQ(f.controller().status, GameStatus::GAME);
  EXPECT_NE(u->State(), AIState::SkillAttack);
  EXPECT_FALSE(u->m_isSkillReady);
}

TEST(SkillPause, ACasterWithASlowAttackStillStrikesWithinItsSkillAnimation) {
  // The attack speed slows the strike animations only: released from the battle pause, the
  // caster plays its skill animation at full speed and its "skill" event comes in time.
  SkillFixture f;
  auto* u = f.Caster(Skill(1, SkillType::ENEMY_1), true, 0.0f);
  auto* enemy = f.Caster<CSkillTarget>(Skill(2), false, 0.5f);
  f.controller().mana = 10;
  f.Run(0.1);
  u->m_fAttackTimeScale = 0.5f;
  u->DoSkill(true, false);
  f.Run(3.0);
  EXPECT_EQ(enemy->skillHits.size(), 1u);
  EXPECT_FALSE(f.controller().skillLock);
}

TEST(SkillPause, ACastCutShortBeforeItsEventByAWalkOrAGoReleasesThePause) {
  for (bool walk : {true, false}) {
    SkillFixture f;
    auto* u = f.Caster(Skill(1), true, 0.0f);
    auto* enemy = f.Caster<CSkillTarget>(Skill(2), false, 3.0f);
    f.controller().mana = 10;
    f.Run(0.1);
    u->DoSkill(true, false);
    f.Run(0.2);
    ASSERT_TRUE(f.controller().skillLock);
    // The wave changes under the cast: the heroes walk to their slots, or start again.
    if (walk) u->GoToPosition(engine::Vec3(-3.0f, 0.0f, 0.0f));
    else u->Go();
    EXPECT_FALSE(f.controller().skillLock) << walk;
    EXPECT_FALSE(enemy->m_isPause) << walk;
    EXPECT_FALSE(u->m_isSkillReady) << walk;
    EXPECT_EQ(f.controller().status, GameStatus::GAME) << walk;
  }
}

TEST(SkillPause, ARefluxCastIsLostWithHalfTheCostAndHalfTheCoolDownBack) {
  SkillFixture f;
  auto* u = f.Caster(Skill(1, SkillType::ATTACK_1, 4), true, 0.0f);
  auto* enemy = f.Caster<CSkillTarget>(Skill(2), false, 0.5f);
  f.controller().mana = 10;
  f.Run(0.1);
  u->m_fRefluxTime = 30.0f;
  u->DoSkill(true, false);
  f.Run(3.0);
  EXPECT_EQ(f.controller().mana, 8);
  EXPECT_NEAR(u->m_fSkillCoolTime, 4.0f, 3.0f);  // half of 8, counting down since
  EXPECT_TRUE(enemy->skillHits.empty());
  EXPECT_FALSE(f.controller().skillLock);
}

TEST(SkillCast, ARandomSkillCastsOneOfItsListAndTheVoiceOfAPairedKeyTakesASuffix) {
  SkillFixture f;
  for (int id : {36, 69, 71, 85, 134, 151, 213, 168, 138, 145, 177, 178, 214, 218, 228}) Skill(id);
  auto* u = f.Caster(Skill(169), true, 0.0f);
  f.controller().mana = 10;
  f.Run(0.1);
  u->DoSkill(true, false);
  f.Run(0.3);
  ASSERT_TRUE(u->m_currentSkillInfo);
  const int drawn = u->m_currentSkillInfo->nSkillId;
  EXPECT_NE(drawn, 169);
  EXPECT_NE(u->m_currentSkillInfo, u->m_heroStat.activeSkillInfo);

  EXPECT_EQ(CAIBaseScript::SkillVoice("VO_Worrior", 0.2f), "VO_Worrior_1");
  EXPECT_EQ(CAIBaseScript::SkillVoice("VO_W_Worrior", 0.7f), "VO_W_Worrior_2");
  EXPECT_EQ(CAIBaseScript::SkillVoice("voice_429", 0.2f), "voice_429");
}

TEST(SkillTestOperations, ExistOnlyInTestsAndAreNotCallableByName) {
  SkillFixture f;
  auto* u = f.Caster(Skill(1), true, 0.0f);
  const int life = u->NLife();
  for (const char* name : {"SkillCancel", "CancelTest", "CancelTest2"}) u->SendMessage(name);
  EXPECT_EQ(u->NLife(), life);
  EXPECT_FLOAT_EQ(u->m_fCharmTime, 0.0f);
  skill_test::CancelTest2(*u);
  EXPECT_GT(u->m_fCharmTime, 0.0f);
}

}  // namespace
