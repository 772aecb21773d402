// Revival on both sides of the two-sided frame: a skill revival draws one of the side's dead
// and gives its death back, an empty die list changes nothing, bones rise in the slots of the
// counted dead only, and a side raised by bones is wiped again only when they fall too.
#include <gtest/gtest.h>

#include "battle/modes/duel/CGameControllerDuelBase.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::TeamHero;

class RevivalDuel : public CGameControllerDuelBase {
  ENGINE_COMPONENT(RevivalDuel, CGameControllerDuelBase)

 public:
  int teamWiped = 0;
  bool carryLife = false;
  // The tests build the sides themselves.
  void SetUp() override {}

 protected:
  void OnTeamWiped() override { ++teamWiped; }
  bool DefendersCarryLife() const override { return carryLife; }
};

struct RevivalFixture : ControllerFixture {
  RevivalDuel* duel = nullptr;
  testsupport::LogCapture log;
  RevivalFixture() {
    CGameManager::Instance().GameData().dicHeroDesc.Add(428, controller_test::Row(428, UnitType::A));
    engine::GameObject* o = engine::GameObject::Create("GameController");
    o->SetTag("GameController");
    duel = o->AddComponent<RevivalDuel>();
    duel->SetUIManager(&ui);
    CGameManager::Instance().m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(202), TeamHero(203), TeamHero(204)},
                                                           {});
    CGameManager::Instance().m_defenderInfoData.heroList = std::make_shared<std::vector<HeroInfo>>(
        std::vector<HeroInfo>{TeamHero(201)});
    duel->InitializeTeam();
    duel->InitializeDefender();
  }
  // The unit in slot i falls for good and its death sequence ends.
  void Kill(std::size_t i) {
    CAIBaseScript& u = *duel->m_objMyHeros[i];
    u.State(AIState::Die);
    duel->CheckDie(u, static_cast<int>(i), true);
    duel->ReleaseHero(u, static_cast<int>(i), true);
  }
  int Active() const {
    int n = 0;
    for (const auto& r : duel->m_objMyHeros)
      if (r && r->gameObject().activeSelf()) ++n;
    return n;
  }
};

TEST(DuelRevival, ASkillRevivalBringsBackOneOfTheDeadAtItsShare) {
  RevivalFixture f;
  for (std::size_t i : {0u, 1u, 2u}) f.Kill(i);
  RevivalDuel* c = f.duel;
  ASSERT_EQ(c->m_nTeamDieCount, 3);
  ASSERT_TRUE(c->CheckRevivalBone(true));
  // Skill 197 of power 30: 30 % of a full life.
  EXPECT_TRUE(c->DoSkillRevival(true, engine::Vec3(0, 0, 0), 30.0f / 100.0f - 1.0f, true));
  EXPECT_EQ(c->m_nTeamDieCount, 2);
  EXPECT_EQ(c->m_listDieHeroes.size(), 2u);
  EXPECT_EQ(c->GetSkillRevivalCount(true), 1);
  EXPECT_EQ(f.Active(), 1);  // not before the dead object's sequence and a frame more
  f.engine.RunFor(0.2);
  ASSERT_EQ(f.Active(), 2);
  for (std::size_t i : {0u, 1u, 2u}) {
    CAIBaseScript& u = *c->m_objMyHeros[i];
    if (!u.gameObject().activeSelf()) continue;
    const int full = u.m_heroStat.nHP;
    EXPECT_EQ(u.NLife(), full + static_cast<int>(static_cast<float>(full) * -0.7f));
    EXPECT_FLOAT_EQ(u.transform().position().x, -c->m_fEndXPos);  // the far end of my half
  }
  // Uncounted, the next one leaves the skill count alone.
  EXPECT_TRUE(c->DoSkillRevival(true, engine::Vec3(0, 0, 0), 1.0f, false));
  EXPECT_EQ(c->GetSkillRevivalCount(true), 1);
}

TEST(DuelRevival, AnEmptyDieListRevivesNothingAndChangesNoCount) {
  RevivalFixture f;
  RevivalDuel* c = f.duel;
  EXPECT_FALSE(c->CheckRevivalBone(true));
  EXPECT_FALSE(c->DoSkillRevival(true, engine::Vec3(0, 0, 0), 1.0f, true));
  EXPECT_FALSE(c->DoSkillRevival(false, engine::Vec3(0, 0, 0), 1.0f, true));
  EXPECT_EQ(c->m_nTeamDieCount, 0);
  EXPECT_EQ(c->m_nDefenderDieCount, 0);
  EXPECT_EQ(c->GetSkillRevivalCount(true), 0);
  EXPECT_EQ(c->GetSkillRevivalCount(false), 0);
  EXPECT_TRUE(f.log.Has("DoSkillRevivalTrue"));
  EXPECT_TRUE(f.log.Has("DoSkillRevivalFalse"));
}

TEST(DuelRevival, BonesRiseInTheSlotsOfTheCountedDeadOnly) {
  RevivalFixture f;
  RevivalDuel* c = f.duel;
  for (std::size_t i : {0u, 1u, 2u}) f.Kill(i);
  // Slot 3 dies with a revival charge: its own revival brings it back, not a bone.
  c->m_nRevival = 1;
  CAIBaseScript& charged = *c->m_objMyHeros[3];
  charged.State(AIState::Die);
  c->CheckDie(charged, 3, true);
  c->DoRevivalBone(5, true);
  EXPECT_EQ(c->m_nTeamDieCount, 0);
  EXPECT_TRUE(c->m_listDieHeroes.empty());
  for (std::size_t i : {0u, 1u, 2u}) {
    CAIBaseScript& bone = *c->m_objMyHeros[i];
    ASSERT_TRUE(bone.m_heroData);
    EXPECT_EQ(bone.m_heroData->nHeroId, 428);
    EXPECT_EQ(bone.m_heroData->nLevel, 5);
    EXPECT_GE(bone.transform().position().x, -11.0f);
    EXPECT_LE(bone.transform().position().x, -9.0f);
  }
  EXPECT_EQ(c->m_objMyHeros[3].Get(), &charged);
  EXPECT_FALSE(c->CheckRevivalBone(true));
}

TEST(DuelRevival, ASideRaisedByBonesIsWipedOnlyWhenTheyFallToo) {
  RevivalFixture f;
  RevivalDuel* c = f.duel;
  for (std::size_t i : {0u, 1u, 2u}) f.Kill(i);
  c->DoRevivalBone(3, true);
  f.engine.RunFor(3.0);
  f.Kill(3);
  EXPECT_EQ(c->teamWiped, 0);
  for (std::size_t i : {0u, 1u, 2u}) {
    c->m_objMyHeros[i]->gameObject().SetActive(true);
    f.Kill(i);
  }
  EXPECT_EQ(c->m_nTeamDieCount, 4);
  EXPECT_EQ(c->teamWiped, 1);
}

TEST(DuelRevival, ADefenderThatCameInDeadRisesAsABoneAndGivesItsDeathBack) {
  RevivalFixture f;
  RevivalDuel* c = f.duel;
  HeroInfo fallen = TeamHero(203);
  fallen.fLifeRemind = 0.0f;
  CGameManager::Instance().m_defenderInfoData.heroList = std::make_shared<std::vector<HeroInfo>>(std::vector<HeroInfo>{
      TeamHero(201), fallen});
  c->carryLife = true;
  c->m_nDefenderDieCount = 0;
  c->InitializeDefender();
  ASSERT_EQ(c->m_nDefenderDieCount, 1);
  ASSERT_TRUE(c->CheckRevivalBone(false));
  c->DoRevivalBone(2, false);
  EXPECT_EQ(c->m_nDefenderDieCount, 0);
  CAIBaseScript& bone = *c->m_objEnemyHeros[1];
  ASSERT_TRUE(bone.m_heroData);
  EXPECT_EQ(bone.m_heroData->nHeroId, 428);
  EXPECT_TRUE(bone.gameObject().activeSelf());
  EXPECT_GE(bone.transform().position().x, 9.0f);  // on the defender's own half
  EXPECT_LE(bone.transform().position().x, 11.0f);
  EXPECT_NE(c->m_objEnemyHeros[0]->m_heroData->nHeroId, 428);  // the living one stays
}

}  // namespace
