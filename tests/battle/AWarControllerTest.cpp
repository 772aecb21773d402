// The defence-war controller: the rage steps by the time left and the mana they speed up, the
// draw past 180 s, the own tower's fall that loses at once, the team text with its padding,
// and a standby hero who takes the first fallen slot only after the fallen unit is gone, with
// the second fallen slot left empty when the bench is out.
#include <gtest/gtest.h>

#include "battle/modes/awar/CGameControllerAWar.h"
#include "data/player/CUserData.h"
#include "engine/time/Time.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::TeamHero;

struct AWarFixture : ControllerFixture {
  CGameControllerAWar* war = nullptr;
  explicit AWarFixture(int nBench = 1) {
    CGameManager& gm = CGameManager::Instance();
    auto stage = controller_test::Stage({{"H1101_5"}}, 9501);
    stage->nStageType = StageType::AWAR;
    gm.m_currentStageInfo = stage;
    AWarDefenderInfo me;
    me.heroList = {TeamHero(206), TeamHero(201), TeamHero(203)};
    for (int i = 0; i < nBench; ++i) me.standByHeroList.push_back(TeamHero(204));
    me.standByHeroListData = me.standByHeroList;
    AWarDefenderInfo them;
    them.heroList = {TeamHero(206), TeamHero(201)};
    them.nMana = 9;
    gm.m_AWarAttackerInfoData = me;
    gm.m_AWarDefenderInfoData = them;
    engine::GameObject* o = engine::GameObject::Create("GameController");
    o->SetTag("GameController");
    war = o->AddComponent<CGameControllerAWar>();
    war->SetUIManager(&ui);
    war->SetUp();
    war->ReadyFinish();
  }
  void Fight() {
    engine.RunFor(4.0);
    ASSERT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
  }
  GameStatus Status() const { return CGameManager::Instance().m_gameStatus; }
};

TEST(AWarController, TheLastNinetySecondsAreRage) {
  AWarFixture f;
  EXPECT_EQ(f.war->NextMenu(), LobbyMenu::AWAR_INFO);
  EXPECT_EQ(f.war->m_nCurrentManaDefender, 4);   // 9 gives 4
  EXPECT_EQ(f.war->GetTotalHeroCount(true), 3);  // two heroes and one on the bench
  struct Case {
    float left;
    bool rage;
    float step;
  };
  for (const Case c :
       {Case{91.0f, false, 1.0f}, Case{90.0f, true, 2.0f}, Case{31.0f, true, 2.0f}, Case{30.0f, true, 3.0f}}) {
    f.war->m_fGameTime = 180.0f - c.left;
    EXPECT_EQ(f.war->IsRageMode(), c.rage) << c.left;
    EXPECT_FLOAT_EQ(f.war->RageStep(), c.step) << c.left;
  }
}

TEST(AWarController, RageGivesAPointEveryThreeTenths) {
  AWarFixture f;
  f.Fight();
  f.war->m_nMaxMana = 100;
  f.war->m_nCurrentMana = 0;
  f.war->m_fManaTime = 0.0f;
  f.war->m_fManaTimer = 2.0f;
  f.war->m_fGameTime = 95.0f;                       // 85 s left
  for (int i = 0; i < 160; ++i) f.war->AWarStep();  // 3.2 s
  EXPECT_EQ(f.war->m_nCurrentMana, 10);
  f.war->m_nCurrentMana = 0;
  f.war->m_fManaTime = 0.0f;
  f.war->m_fGameTime = 0.0f;
  for (int i = 0; i < 150; ++i) f.war->AWarStep();  // no rage: a point per 2 s
  EXPECT_EQ(f.war->m_nCurrentMana, 1);
}

TEST(AWarController, PastTheLimitItIsADraw) {
  AWarFixture f;
  f.Fight();
  f.war->m_fGameTime = 180.0f;
  f.war->AWarStep();
  EXPECT_EQ(f.Status(), GameStatus::GAMEOVER);
  EXPECT_FLOAT_EQ(f.war->GameTime(), 0.0f);
  EXPECT_NE(f.war->AWarCommand(2).find("&d_status=2"), std::string::npos);
}

TEST(AWarController, TheOwnTowerFallingLosesAtOnce) {
  AWarFixture f;
  f.Fight();
  f.war->m_nRevival = 3;  // revivals do not save a tower
  f.war->m_objMyHeros[0]->SetLife(-100000000, nullptr, false, false, true, false, false);
  EXPECT_EQ(f.Status(), GameStatus::GAMEOVER);
}

TEST(AWarController, TheTeamTextSkipsTheTowerAndPadsBothParts) {
  AWarFixture f;
  CGameManager& gm = CGameManager::Instance();
  gm.m_AWarAttackerInfoData.heroList[1].nHeroId = 1012;
  gm.m_AWarAttackerInfoData.heroList[1].nType = 2;
  CUserData::Instance().userInfoData.nMana = 44;
  const std::string zero = "0,0,0,0,0,0,0,0,0,0,0,0,0,0|";
  const std::string text = f.war->GetAWarData();
  EXPECT_EQ(text.rfind("1012,10,0,1,1,0,0,0,0,0,2,0,,0|203,", 0), 0u) << text;
  std::string tail;
  for (int i = 0; i < 3; ++i) tail += zero;  // hero slots 3 to 5
  tail += "204,10,0,1,1,0,0,0,0,0,1,0,,0|";
  for (int i = 0; i < 9; ++i) tail += zero;  // the rest of the bench
  EXPECT_NE(text.find(tail + "#44"), std::string::npos) << text;
  EXPECT_EQ(f.war->AWarCommand(0).rfind("defense.set.status.php?d_team=1012,", 0), 0u);
}

TEST(AWarController, AStandbyHeroTakesTheFirstFallenSlotOnce) {
  AWarFixture f(1);
  f.Fight();
  CAIBaseScript* first = f.war->m_objMyHeros[1].Get();
  first->SetLife(-100000000, nullptr, false, false, true, false, false);
  // The fallen unit is still playing its death: the slot waits.
  f.engine.RunFor(0.1);
  EXPECT_EQ(f.war->m_objMyHeros[1].Get(), first);
  EXPECT_TRUE(f.war->m_listStandByHero.empty());
  f.engine.RunFor(6.0);
  CAIBaseScript* substitute = f.war->m_objMyHeros[1].Get();
  ASSERT_NE(substitute, nullptr);
  EXPECT_EQ(substitute->m_heroStat.nUnitType, UnitType::D);
  EXPECT_NE(substitute->State(), AIState::Die);
  EXPECT_EQ(f.war->m_heroList[1].nHeroId, 204);
  // The hand-over record keeps the bench as chosen.
  EXPECT_EQ(CGameManager::Instance().m_AWarAttackerInfoData.standByHeroList.size(), 1u);
  // A second fall with the bench out leaves its slot empty.
  f.war->m_objMyHeros[2]->SetLife(-100000000, nullptr, false, false, true, false, false);
  f.engine.RunFor(6.0);
  EXPECT_EQ(f.war->m_nDieHeroIdxList, std::vector<int>{2});
  EXPECT_EQ(f.war->m_objMyHeros[2]->State(), AIState::Die);
}

}  // namespace

namespace {

TEST(AWarController, DefenderDeathsCountInTheFramesDefenderDieCount) {
  AWarFixture f(0);
  EXPECT_EQ(f.war->m_nMaxManaDefender, 9);  // the defence war's own defender record
  EXPECT_EQ(f.war->m_nCurrentManaDefender, 4);
  f.Fight();
  f.war->m_nRevivalDefender = 0;
  f.war->m_objEnemyHeros[1]->SetLife(-100000000, nullptr, false, false, true, false, false);
  EXPECT_EQ(f.war->m_nDefenderDieCount, 1);
  EXPECT_EQ(f.war->GetDieCount(false), 1);
  EXPECT_EQ(f.war->GetDieCount(true), 0);
}

}  // namespace
