// The two-sided battle frame: the slot rule of both sides, the set-up of my side at the entry
// and of the defenders on their line, defenders that come in dead, the revival charges of a
// death, the leader-death effects of a release, and the wipe test that ends a side.
#include <gtest/gtest.h>

#include "battle/modes/duel/CGameControllerDuelBase.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::TeamHero;

class TestDuel : public CGameControllerDuelBase {
  ENGINE_COMPONENT(TestDuel, CGameControllerDuelBase)

 public:
  bool carryLife = false;
  int teamWiped = 0, defenderWiped = 0;

 protected:
  bool DefendersCarryLife() const override { return carryLife; }
  void OnTeamWiped() override { ++teamWiped; }
  void OnDefenderWiped() override { ++defenderWiped; }
};

HeroInfo Record(int id, UnitType kind, float life = 1.0f) {
  HeroInfo h = TeamHero(id);
  h.nUnitType = kind;
  h.fLifeRemind = life;
  return h;
}

struct DuelFixture : ControllerFixture {
  TestDuel* duel = nullptr;
  DuelFixture() {
    engine::GameObject* o = engine::GameObject::Create("GameController");
    o->SetTag("GameController");
    duel = o->AddComponent<TestDuel>();
    duel->SetUIManager(&ui);
    // Slot k stands k × 10 along x on both sides, so a unit's x tells its slot.
    for (int k = 0; k < 6; ++k) {
      duel->m_vPosition[static_cast<std::size_t>(k)] = engine::Vec3(10.0f * static_cast<float>(k), 0, 1);
      duel->m_vPositionDefender[static_cast<std::size_t>(k)] = engine::Vec3(-10.0f * static_cast<float>(k), 0, 2);
    }
  }
  void Teams(std::vector<HeroInfo> mine, std::vector<HeroInfo> theirs) {
    CGameManager::Instance().m_playerInfoData = PlayerInfo(std::move(mine), {});
    CGameManager::Instance().m_defenderInfoData.heroList = std::make_shared<std::vector<HeroInfo>>(std::move(theirs));
    duel->InitializeTeam();
    duel->InitializeDefender();
  }
  static int Slot(const engine::Ref<CAIBaseScript>& u, float step) {
    return static_cast<int>(std::lround(u->transform().position().x / step));
  }
};

TEST(DuelBase, SlotsPutMeleeInFrontThenRangedThenSupports) {
  using K = UnitType;
  const struct {
    std::vector<UnitType> kinds;
    std::vector<bool> alive;
    std::vector<int> slots;
  } cases[] = {
      {{K::D, K::A, K::C, K::A, K::E}, {}, {4, 0, 2, 1, 3}},
      {{K::A, K::P, K::D}, {}, {0, 1, 2}},  // no ranged: the support right behind the melee
      {{K::G, K::A, K::C}, {}, {0, 0, 1}},  // the dragon shares slot 0 and moves no counter
      {{K::BT, K::A}, {}, {5, 0}},
      {{K::A, K::A, K::C}, {true, false, true}, {0, -1, 1}},  // a dead record takes no slot
  };
  for (const auto& c : cases) EXPECT_EQ(CGameControllerDuelBase::DuelSlots(c.kinds, c.alive), c.slots);
}

TEST(DuelBase, MySideEntersInFormationAndDefendersStandOnTheirLine) {
  DuelFixture f;
  using K = UnitType;
  f.Teams({Record(204, K::D), Record(201, K::A), Record(203, K::C), Record(201, K::A), Record(203, K::C)},
          {Record(201, K::A), Record(204, K::D)});
  TestDuel* c = f.duel;
  ASSERT_EQ(c->m_objMyHeros.size(), 5u);
  const int expected[] = {4, 0, 2, 1, 3};
  for (std::size_t i = 0; i < 5; ++i) {
    ASSERT_TRUE(c->m_objMyHeros[i]);
    EXPECT_EQ(DuelFixture::Slot(c->m_objMyHeros[i], 10.0f), expected[i]) << i;
    EXPECT_FLOAT_EQ(c->m_objMyHeros[i]->transform().position().z, 1.0f);  // the offset's depth too
  }
  ASSERT_EQ(c->m_objEnemyHeros.size(), 2u);
  EXPECT_EQ(DuelFixture::Slot(c->m_objEnemyHeros[1], -10.0f), 1);
  EXPECT_EQ(c->m_nTeamImmortalityCount, 2);
  EXPECT_EQ(c->m_nEnemyImmortalityCount, 2);
  EXPECT_EQ(c->m_objListEnemy.size(), 2u);
}

TEST(DuelBase, ADefenderWithNoLifeLeftComesInDeadAndSwitchedOff) {
  DuelFixture f;
  f.duel->carryLife = true;
  using K = UnitType;
  f.Teams({Record(201, K::A)}, {Record(201, K::A, 1.0f), Record(203, K::C, 0.0f), Record(203, K::C, 0.5f)});
  TestDuel* c = f.duel;
  ASSERT_EQ(c->m_objEnemyHeros.size(), 3u);
  EXPECT_EQ(c->m_nDefenderDieCount, 1);
  EXPECT_EQ(c->GetDieCount(false), 1);
  EXPECT_EQ(c->m_objEnemyHeros[1]->State(), AIState::Die);
  EXPECT_FALSE(c->m_objEnemyHeros[1]->gameObject().activeSelf());
  EXPECT_EQ(c->m_objListEnemy.size(), 2u);
  EXPECT_EQ(DuelFixture::Slot(c->m_objEnemyHeros[2], -10.0f), 1);  // the living ranged behind one melee
  // The two living ones fall: the side is wiped, the dead-on-arrival one counted.
  for (std::size_t i : {0u, 2u}) {
    CAIBaseScript& u = *c->m_objEnemyHeros[i];
    u.State(AIState::Die);
    c->CheckDie(u, static_cast<int>(i), false);
    c->ReleaseHero(u, static_cast<int>(i), false);
  }
  EXPECT_EQ(c->defenderWiped, 1);
}

TEST(DuelBase, RevivalChargesComeFirstThenTheDeathCounts) {
  DuelFixture f;
  using K = UnitType;
  f.Teams({Record(201, K::A), Record(203, K::C)}, {Record(201, K::A), Record(203, K::C)});
  TestDuel* c = f.duel;
  for (bool isTeam : {true, false}) {
    (isTeam ? c->m_nRevival : c->m_nRevivalDefender) = 1;
    (isTeam ? c->m_nLeaderRevival : c->m_nLeaderRevivalDefender) = 2;
    CAIBaseScript& leader = *(isTeam ? c->m_objMyHeros : c->m_objEnemyHeros)[0];
    c->CheckDie(leader, 0, isTeam);  // the general charge
    c->CheckDie(leader, 0, isTeam);  // the leader charge
    EXPECT_EQ(c->GetDieCount(isTeam), 0) << isTeam;
    c->CheckDie(leader, 0, isTeam);  // dead for good
    EXPECT_EQ(c->GetDieCount(isTeam), 1) << isTeam;
    EXPECT_EQ((isTeam ? c->m_listDieHeroes : c->m_listDefenderDieHeroes).size(), 1u);
    EXPECT_EQ(isTeam ? c->m_nLeaderRevival : c->m_nLeaderRevivalDefender, 1);
  }
}

TEST(DuelBase, ASideIsWipedOnlyWhenAllAreOffAndItsDeathsAreFull) {
  DuelFixture f;
  using K = UnitType;
  f.Teams({Record(201, K::A), Record(203, K::C)}, {Record(201, K::A)});
  TestDuel* c = f.duel;
  CAIBaseScript& first = *c->m_objMyHeros[0];
  CAIBaseScript& second = *c->m_objMyHeros[1];
  c->m_nRevival = 1;
  first.State(AIState::Die);
  c->CheckDie(first, 0, true);  // revived: not counted
  c->ReleaseHero(first, 0, true);
  second.State(AIState::Die);
  c->CheckDie(second, 1, true);
  EXPECT_FALSE(c->IsSideWiped(true));  // still on screen
  c->ReleaseHero(second, 1, true);
  EXPECT_FALSE(c->IsSideWiped(true));  // all off, but the revived one is not among the dead
  EXPECT_EQ(c->teamWiped, 0);
  c->CheckDie(first, 0, true);
  c->ReleaseHero(first, 0, true);
  EXPECT_EQ(c->teamWiped, 1);
  EXPECT_EQ(c->defenderWiped, 0);
}

TEST(DuelBase, FuryHealsTheSurvivorsAtTheFirstReleaseOnly) {
  DuelFixture f;
  using K = UnitType;
  f.Teams({Record(201, K::A), Record(203, K::C), Record(204, K::D)}, {Record(201, K::A)});
  TestDuel* c = f.duel;
  c->m_isFury = true;
  CAIBaseScript& keeper = *c->m_objMyHeros[2];
  const int full = keeper.NLife();
  ASSERT_GT(full, 10);
  keeper.NLife(10);
  for (int i : {0, 1}) {
    CAIBaseScript& u = *c->m_objMyHeros[static_cast<std::size_t>(i)];
    u.State(AIState::Die);
    c->CheckDie(u, i, true);
    c->ReleaseHero(u, i, true);
    EXPECT_EQ(keeper.NLife(), i == 0 ? full : 10) << i;
    EXPECT_FALSE(c->m_isFury);
    keeper.NLife(10);
  }
  EXPECT_EQ(c->CheckAllEnemyHP(), c->m_objEnemyHeros[0]->NLife());
}

}  // namespace
