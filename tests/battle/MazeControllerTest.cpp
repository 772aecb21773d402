// The maze controller: the carried gauges of both sides, the cleared enemy cell of a victory,
// a game over that turns into a victory when no defender health is left, the 5 % heal at the
// start, a hero's carried share dropped at its death, revivals at full life on both sides, a
// carried share kept on a maximum the leader raised, and the pause exit that posts nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/modes/maze/CGameControllerMaze.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::TeamHero;

struct MazeFixture : ControllerFixture {
  CGameControllerMaze* maze = nullptr;
  // Three heroes (inventory ids 11, 12, 13) and the defenders' carried shares; the first hero
  // leads with a leader skill of `leaderType` reaching every hero (power 0.2), when not 0.
  explicit MazeFixture(std::vector<float> defenders = {1.0f, 1.0f, 1.0f}, int leaderType = 0) {
    CGameManager& gm = CGameManager::Instance();
    auto stage = controller_test::Stage({{"H1101_5"}}, 8001);
    stage->nStageType = StageType::MAZE;
    gm.m_currentStageInfo = stage;
    std::vector<HeroInfo> team{TeamHero(201), TeamHero(203), TeamHero(204)};
    for (int i = 0; i < 3; ++i) team[i].nId = 11 + i;
    team[0].fLifeRemind = 0.45f;
    if (leaderType != 0) controller_test::GiveLeaderSkill(team[0], leaderType, 1, 0.2f);
    gm.m_playerInfoData = PlayerInfo(team, {});
    gm.m_dicHPHero.Set(11, 0.45f);
    gm.m_dicHPHero.Set(12, 0.0f);
    gm.m_dicHPHero.Set(13, 1.0f);
    auto list = std::make_shared<std::vector<HeroInfo>>();
    for (float share : defenders) {
      list->push_back(TeamHero(201));
      list->back().fLifeRemind = share;
    }
    gm.m_defenderInfoData.heroList = list;
    gm.m_attackerInfoData.nMana = 20;
    UserInfo& me = CUserData::Instance().userInfoData;
    me.mazePatternInfo.nMapData.assign(16, static_cast<int>(MAZE_TYPE::OPEN_ROAD));
    me.mazePatternInfo.nMapData[6] = static_cast<int>(MAZE_TYPE::OPEN_ENEMY);
    engine::GameObject* o = engine::GameObject::Create("GameController");
    o->SetTag("GameController");
    maze = o->AddComponent<CGameControllerMaze>();
    maze->SetUIManager(&ui);
    maze->SetUp();
  }
  CAIBaseScript& Hero(int i) { return *maze->m_objMyHeros[static_cast<std::size_t>(i)]; }
  CAIBaseScript& Defender(int i) { return *maze->m_objEnemyHeros[static_cast<std::size_t>(i)]; }
};

TEST(MazeController, TheGaugesCarryEachSidesShares) {
  MazeFixture f({1.0f, 0.0f, 1.0f});
  EXPECT_EQ(f.maze->NextMenu(), LobbyMenu::MAZE_INFO);
  EXPECT_EQ(f.maze->m_nDefenderDieCount, 1);  // the second defender came in dead
  f.Hero(0).m_heroStat.nHP = 1000;
  f.Hero(0).NLife(450);
  f.Hero(1).NLife(f.Hero(1).m_heroStat.nHP);  // dead in an earlier battle: stays 0
  f.Hero(2).NLife(f.Hero(2).m_heroStat.nHP);
  f.Defender(0).m_heroStat.nHP = 1000;
  f.Defender(0).NLife(250);
  f.Defender(2).m_isReborn = true;
  const std::string text = f.maze->MazeCommand(1);
  EXPECT_NE(text.find("&user_gauge=0.450|0.000|1.000|&def_gauge=0.250|0|0|&skill_count=0"), std::string::npos) << text;
  EXPECT_EQ(text.rfind("maze.set.status.php?battle_status=1&user_pattern=", 0), 0u) << text;
}

TEST(MazeController, AnEmptyTableWritesAnEmptyGauge) {
  MazeFixture f;
  CGameManager::Instance().m_dicHPHero = {};
  EXPECT_EQ(f.maze->HeroGage(), "");
}

TEST(MazeController, TheStartHealsFivePercentAndTheVictoryClearsTheCell) {
  MazeFixture f;
  const int before = f.Hero(0).NLife();
  f.engine.RunFor(8.0);
  ASSERT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
  EXPECT_GT(f.Hero(0).NLife(), before);
  EXPECT_LE(f.Hero(0).NLife(), f.Hero(0).m_heroStat.nHP);
  f.maze->PostMazeVictory();
  f.maze->PostMazeGameOver();  // no second post
  EXPECT_TRUE(f.maze->IsPosted());
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
  EXPECT_EQ(CUtils::GetPatternTypeByPosition(6), static_cast<int>(MAZE_TYPE::CLEAR_ENEMY));
}

TEST(MazeController, AGameOverWithNoDefenderHealthLeftIsAVictory) {
  MazeFixture f({0.0f, 0.0f, 1.0f});
  f.engine.RunFor(8.0);
  f.Defender(2).SetLife(-100000000, nullptr, false, false, true, false, false);
  f.maze->PostMazeGameOver();
  EXPECT_EQ(CUtils::GetPatternTypeByPosition(6), static_cast<int>(MAZE_TYPE::CLEAR_ENEMY));
}

TEST(MazeController, AHeroDeadForGoodCarriesNothing) {
  MazeFixture f;
  f.engine.RunFor(8.0);
  f.Hero(2).SetLife(-100000000, nullptr, false, false, true, false, false);
  EXPECT_FLOAT_EQ(*CGameManager::Instance().m_dicHPHero.Find(13), 0.0f);
}

// A revival on either side stands the unit up with its whole life, whatever share it carried in:
// the hero at 45 % and the defender at half both come back full, the revival's own heal only
// topping up.
TEST(MazeController, ARevivedUnitStandsAtFullLifeWhateverItCarriedIn) {
  MazeFixture f({0.5f, 1.0f, 1.0f});
  f.engine.RunFor(8.0);
  CGameControllerMaze& c = *f.maze;
  f.Hero(0).SetLife(-100000000, nullptr, false, false, true, false, false);
  f.Defender(0).SetLife(-100000000, nullptr, false, false, true, false, false);
  ASSERT_EQ(c.m_nTeamDieCount, 1);
  ASSERT_EQ(c.m_nDefenderDieCount, 1);
  ASSERT_TRUE(c.DoSkillRevival(true, engine::Vec3(0, 0, 0), 0.3f, true));
  ASSERT_TRUE(c.DoSkillRevival(false, engine::Vec3(0, 0, 0), 0.3f, true));
  const auto standing = [](const engine::Ref<CAIBaseScript>& r) {
    const CAIBaseScript* u = r.Get();
    return u && u->gameObject().activeSelf() && u->State() != AIState::Die;
  };
  for (int frame = 0; frame < 600 && !(standing(c.m_objMyHeros[0]) && standing(c.m_objEnemyHeros[0])); ++frame)
    f.engine.Frame();
  for (CAIBaseScript* u : {c.m_objMyHeros[0].Get(), c.m_objEnemyHeros[0].Get()}) {
    ASSERT_NE(u, nullptr);
    SCOPED_TRACE(u->m_isTeam ? "the hero" : "the defender");
    ASSERT_TRUE(standing(engine::Ref<CAIBaseScript>(u)));
    ASSERT_TRUE(u->m_heroData);
    EXPECT_FLOAT_EQ(u->m_heroData->fLifeRemind, 1.0f);
    EXPECT_EQ(u->NLife(), u->m_heroStat.nHP);
  }
  EXPECT_EQ(c.m_nTeamDieCount, 0);
  EXPECT_EQ(c.m_nDefenderDieCount, 0);
}

// A hero carrying 45 % of its life into the battle keeps that share of a maximum its leader's HP
// skill raised: the set-up lays the leader buffs on first and the carried life on the raised
// maximum after them, so the raise adds to the life as to the maximum. A hero at full life
// stands at the raised maximum.
TEST(MazeController, ACarriedShareStandsOnTheMaximumTheLeadersHpSkillRaised) {
  MazeFixture plain;
  const int hp = plain.Hero(0).m_heroStat.nHP;
  const int fullHp = plain.Hero(2).m_heroStat.nHP;
  ASSERT_EQ(plain.Hero(0).NLife(), static_cast<int>(std::nearbyint(0.451f * static_cast<float>(hp))));
  MazeFixture raised({1.0f, 1.0f, 1.0f}, 3);
  const int up = static_cast<int>(static_cast<float>(hp) * 1.2f);
  EXPECT_EQ(raised.Hero(0).m_heroStat.nHP, up);
  EXPECT_EQ(raised.Hero(0).NLife(), static_cast<int>(std::nearbyint(0.451f * static_cast<float>(up))));
  EXPECT_GT(raised.Hero(0).NLife(), plain.Hero(0).NLife());
  EXPECT_EQ(raised.Hero(2).NLife(), static_cast<int>(static_cast<float>(fullHp) * 1.2f));
}

TEST(MazeController, ThePauseExitPostsNothing) {
  MazeFixture f;
  f.engine.RunFor(8.0);
  f.maze->ExitByPauseButton();
  EXPECT_FALSE(f.maze->IsPosted());
  EXPECT_TRUE(f.maze->IsExiting());
}

}  // namespace
