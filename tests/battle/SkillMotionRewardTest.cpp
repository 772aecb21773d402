// The caster's jump back and the shuffle throw, and what skill hits pay back to their casters:
// the cool-down cut, the stored damage and its follow-up on the weakest ally.
#include <gtest/gtest.h>

#include "SkillFakes.h"
#include "engine/objects/Transform.h"

namespace {

using skill_test::CSkillCaster;
using skill_test::Skill;
using skill_test::SkillFixture;

// --- The shuffle throw ---

TEST(SkillShuffle, LandsAtTheMirrorAcrossTheCentre) {
  struct Row {
    const char* what;
    float startX, centre, landX;
  };
  const Row rows[] = {{"three right of the centre", 5.0f, 2.0f, -1.0f},
                      {"at the centre", 2.0f, 2.0f, 2.0f},
                      {"left of the centre", -1.0f, 0.5f, 2.0f}};
  for (const Row& r : rows) {
    SkillFixture f;
    auto* u = f.Caster(Skill(90), false, r.startX);
    u->StartRoutine("MoveToShufflePosition", engine::Value(r.centre));
    f.Run(0.5);
    EXPECT_GT(u->transform().position().y, 1.0f) << r.what;  // rising
    f.Run(1.3);
    EXPECT_NEAR(u->transform().position().x, r.landX, 1e-4f) << r.what;
    EXPECT_NEAR(u->transform().position().y, 0.0f, 1e-4f) << r.what;
    ASSERT_FALSE(f.controller().shakes.empty());
    EXPECT_FLOAT_EQ(f.controller().shakes.front().first, 0.3f);
    EXPECT_FLOAT_EQ(f.controller().shakes.front().second, 2.7f);
  }
}

// --- The jump back ---

struct Jump {
  SkillFixture f;
  CSkillCaster* u = nullptr;
  explicit Jump(SkillType type = SkillType::ATTACK_1, int id = 5, float opponentX = 0.0f) {
    auto s = Skill(id, type);
    u = Unit(s, true, 0.0f);
    u->m_currentSkillInfo = s;
    u->State(AIState::SkillAttack);
    u->StopState();  // as in a cast: no state routine of its own moves it
    if (opponentX != 0.0f) Unit(Skill(90), false, opponentX);
  }
  // A unit that is not started: only the jump moves it.
  CSkillCaster* Unit(std::shared_ptr<ActiveSkillInfo> s, bool isTeam, float x) {
    HeroInfo h = battle_test::MakeHero(100000, 1000);
    h.activeSkillInfo = std::move(s);
    h.fMoveSpeed = 0.0f;  // it stays where it lands
    return f.b->Spawn<CSkillCaster>(h, isTeam, x, 0, false);
  }
  // The test figure's "tornado" lasts 1 s: a jump of 0.8 s.
  void Start(float x) { u->StartRoutine(u->JumpToPosition(engine::Vec3(x, 0, 0), "tornado")); }
};

TEST(SkillJump, LandsAtTheTargetOrTwoPointTwoFromTheClosestOpponent) {
  struct Row {
    const char* what;
    float opponentX, targetX, landX;
  };
  const Row rows[] = {
      {"no opponent", 0.0f, 4.0f, 4.0f}, {"far enough", 8.0f, 4.0f, 4.0f}, {"too close: 2.2 off", 5.0f, 4.0f, 2.8f}};
  for (const Row& r : rows) {
    Jump j(SkillType::ATTACK_1, 5, r.opponentX);
    j.f.Run(0.1);
    j.Start(r.targetX);
    j.f.Run(0.3);
    EXPECT_GT(j.u->transform().position().x, 0.0f) << r.what;
    EXPECT_LT(j.u->transform().position().x, r.landX) << r.what;
    j.f.Run(0.7);
    EXPECT_NEAR(j.u->transform().position().x, r.landX, 1e-4f) << r.what;
    EXPECT_NE(j.u->State(), AIState::SkillAttack) << r.what;
  }
}

TEST(SkillJump, APausedJumpResumesWithItsLengthUnchanged) {
  Jump j;
  j.Start(4.0f);
  j.f.Run(0.3);
  const float at = j.u->transform().position().x;
  j.u->m_isPause = true;
  j.f.Run(1.0);
  EXPECT_FLOAT_EQ(j.u->transform().position().x, at);
  j.u->m_isPause = false;
  j.f.Run(0.3);
  EXPECT_LT(j.u->transform().position().x, 4.0f);
  j.f.Run(0.4);
  EXPECT_NEAR(j.u->transform().position().x, 4.0f, 1e-4f);
}

TEST(SkillJump, ADashSKeepsSkillAttackAfterLanding) {
  Jump j(SkillType::DASH_S);
  j.Start(4.0f);
  j.f.Run(1.2);
  EXPECT_NEAR(j.u->transform().position().x, 4.0f, 1e-4f);
  EXPECT_EQ(j.u->State(), AIState::SkillAttack);
}

// --- Rewards ---

TEST(SkillReward, TwoSixteensCoolDownCutNeverGoesBelowZero) {
  struct Row {
    float cool, cut, left;
  };
  const Row rows[] = {{5.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 0.0f}};
  for (const Row& r : rows) {
    SkillFixture f;
    auto s = Skill(216);
    s->fSkillSubValues[0] = r.cut;
    auto* u = f.Caster(s, true, 0.0f);
    u->m_currentSkillInfo = s;
    u->m_fSkillCoolTime = r.cool;
    u->SkillFeedBack(100);
    EXPECT_FLOAT_EQ(u->m_fSkillCoolTime, r.left);
  }
}

// What a caster's own skill gives back when its skill strikes, by its row: 216 and 293 cut the
// cool down by the first sub value, 224 by the second, 245 heals every ally by the second; any
// other skill gives nothing. The sub values differ, so the wrong one shows.
TEST(SkillReward, TheSkillsOwnFeedbackByItsRow) {
  const struct {
    int id;
    float left;  // of 10 seconds' cool down
    bool healsAllies;
  } kRows[] = {{216, 8.0f, false}, {293, 8.0f, false}, {224, 7.0f, false}, {245, 10.0f, true}, {244, 10.0f, false}};
  for (const auto& r : kRows) {
    SCOPED_TRACE(r.id);
    SkillFixture f;
    auto s = Skill(r.id);
    s->fSkillSubValues[0] = 2.0f;
    s->fSkillSubValues[1] = 3.0f;
    auto* u = f.Caster(s, true, 0.0f);
    u->m_currentSkillInfo = s;
    u->m_fSkillCoolTime = 10.0f;
    auto* ally = f.Caster(Skill(90), true, -1.0f);
    ally->m_nLife = 500;
    u->SkillFeedBack(100);
    EXPECT_FLOAT_EQ(u->m_fSkillCoolTime, r.left);
    f.Run(0.1);
    EXPECT_EQ(ally->m_nLife > 500, r.healsAllies);
  }
}

// What a skill hit of 1,000 pays its caster back, by the caster's skill: life stolen as a share
// of the damage (sub value 1 or 0, 278 a tenth of a second later), a shield of the damage, or
// nothing.
TEST(SkillReward, AHitPaysItsCasterByTheSkillsRow) {
  struct Row {
    int id;
    int healed, shield;
  };
  const Row rows[] = {{151, 300, 0},  {287, 300, 0},  {258, 100, 0},  {284, 100, 0}, {278, 100, 0},
                      {195, 0, 1000}, {217, 0, 1000}, {319, 0, 1000}, {90, 0, 0}};
  for (const Row& r : rows) {
    SkillFixture f;
    auto s = Skill(r.id);
    s->fSkillSubValues[0] = 10.0f;
    s->fSkillSubValues[1] = 30.0f;
    auto* u = f.Caster(s, true, 0.0f);
    u->m_currentSkillInfo = s;
    u->m_nLife = 50000;
    auto* enemy = f.Caster(Skill(90), false, 1.0f);
    enemy->AttackerSkillFeedback(u, -1000);
    f.Run(0.2);
    EXPECT_EQ(u->m_nLife - 50000, r.healed) << r.id;
    EXPECT_EQ(u->m_nHPShield, r.shield) << r.id;
  }
}

TEST(SkillReward, SkillFeedbackHitsStoreTheirDamageForTheFollowUp) {
  SkillFixture f;
  auto s = Skill(150, SkillType::ATTACK_1, 2, 20.0f, 20.0f);
  auto* u = f.Caster(s, true, 0.0f);
  u->m_currentSkillInfo = s;
  auto* enemy = f.Caster(Skill(90), false, 1.0f);
  enemy->SkillAttacked(u, -1, true, 1);
  f.Run(0.1);
  EXPECT_GT(u->m_nSkillRewards, 0);
  EXPECT_EQ(u->m_nSkillRewards, 100000 - enemy->m_nLife);
  EXPECT_EQ(u->m_nSkillRewardCount, 1);
  auto* ally = f.Caster(Skill(90), true, -1.0f);
  u->DoSubSkillAttack();
  EXPECT_EQ(ally->m_nHPShield, u->m_nSkillRewards);
  EXPECT_EQ(u->m_nHPShield, u->m_nSkillRewards);
}

TEST(SkillReward, TwoFortyNineHealsTheWeakestAllyAndTheEarlierOnTies) {
  struct Row {
    const char* what;
    int stored;
    int firstLife, secondLife;
    int healed;  // 0 none, 1 the first, 2 the second
  };
  const Row rows[] = {{"nothing stored", 0, 50000, 60000, 0},
                      {"the weaker second", 300, 80000, 60000, 2},
                      {"a tie: the earlier", 300, 60000, 60000, 1}};
  for (const Row& r : rows) {
    SkillFixture f;
    auto s = Skill(249);
    s->fSkillSubValues[0] = 1.0f;
    auto* u = f.Caster(s, true, 0.0f);
    u->m_currentSkillInfo = s;
    auto* first = f.Caster(Skill(90), true, -1.0f);
    auto* second = f.Caster(Skill(90), true, -2.0f);
    first->m_nLife = r.firstLife;
    second->m_nLife = r.secondLife;
    if (r.stored > 0) u->SkillFeedBack(r.stored);
    u->DoSubSkillAttack();
    EXPECT_EQ(first->m_nLife, r.firstLife + (r.healed == 1 ? r.stored : 0)) << r.what;
    EXPECT_EQ(second->m_nLife, r.secondLife + (r.healed == 2 ? r.stored : 0)) << r.what;
    EXPECT_EQ(first->m_fSuperManTime > 0.0f, r.healed == 1) << r.what;
  }
}

TEST(SkillReward, SkillOptionHealsAndShieldsTheCasterAtTheStart) {
  SkillFixture f;
  auto* u = f.Caster(Skill(90), true, 0.0f);
  u->m_nLife = 50000;
  u->m_fSkillSelfHeal = 0.1f;
  u->m_fSkillSelfSuper = 2.0f;
  u->SkillOption();
  EXPECT_EQ(u->m_nLife, 60000);
  EXPECT_GT(u->m_fSuperManTime, 0.0f);
}

TEST(SkillReward, SkillOptionDropsPotionsOutsideTheArenaStages) {
  struct Row {
    StageType stage;
    bool drops;
  };
  const Row rows[] = {{StageType::NORMAL, true},    {StageType::MAZE, true},   {StageType::INFINITY_, true},
                      {StageType::PVP, false},      {StageType::ARENA, false}, {StageType::SKY_ARENA, false},
                      {StageType::GUILD_WAR, false}};
  for (const Row& r : rows) {
    SkillFixture f;
    f.controller().stage = r.stage;
    auto* u = f.Caster(Skill(90), true, 0.0f);
    u->m_nSkillHPDrop = 2;
    u->SkillOption();
    EXPECT_EQ(f.controller().potionsHP, r.drops ? 2 : 0) << static_cast<int>(r.stage);
  }
}

}  // namespace
