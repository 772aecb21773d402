// The raid controller: the limit setting by the number of bosses, the real-time clock with
// the speed padding and the background, the inclusive time-up, the boss chain with its carried
// overkill, the point values and team texts of the posts, an index past the boss list, and the
// revivals: the player's side as in every duel, the boss side never.
#include <gtest/gtest.h>

#include "battle/modes/raid/CGameControllerRaid.h"
#include "data/player/CUserData.h"
#include "engine/time/Time.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::TeamHero;

// A boss as its hero id and health.
using BossSpec = std::pair<int, int>;

struct RaidFixture : ControllerFixture {
  CGameControllerRaid* raid = nullptr;
  double now = 500.0;
  explicit RaidFixture(std::vector<BossSpec> specs, std::string strHP = "", std::vector<int> helperIds = {}) {
    CGameManager& gm = CGameManager::Instance();
    std::vector<HeroInfo> bosses;
    for (const auto& [id, hp] : specs) {
      bosses.push_back(TeamHero(id));
      bosses.back().nHP = hp;
    }
    auto stage = controller_test::Stage({{"H1101_5"}}, 9001);
    stage->nStageType = StageType::RAID;
    gm.m_currentStageInfo = stage;
    std::vector<HeroInfo> helpers;
    for (int id : helperIds) helpers.push_back(TeamHero(id));
    gm.m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(203)}, std::move(helpers));
    gm.m_RaidDefenderInfoData.heroList = std::move(bosses);
    gm.m_RaidDefenderInfoData.strHP = std::move(strHP);
    gm.m_RaidDefenderInfoData.nStepId = 4;
    gm.GameData().dicZLSetting.Set("RAID_SB_TIME", 90);
    gm.GameData().dicZLSetting.Set("RAID_B_TIME", 150);
    engine::GameObject* o = engine::GameObject::Create("GameController");
    o->SetTag("GameController");
    raid = o->AddComponent<CGameControllerRaid>();
    raid->SetUIManager(&ui);
    raid->m_clock = [this] { return now; };
    raid->SetUp();
  }
  void Fight() {
    engine.RunFor(7.0);
    ASSERT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
  }
  CAIBaseScript& BossUnit() { return *raid->m_objEnemyHeros[0]; }
};

TEST(RaidController, TheLimitComesFromTheSettingOfItsBossCount) {
  {
    RaidFixture one({{201, 3000}});
    EXPECT_FLOAT_EQ(one.raid->m_fLimitTime, 90.0f);
    EXPECT_EQ(one.raid->NextMenu(), LobbyMenu::RAID_INFO);
  }
  RaidFixture two({{201, 3000}, {201, 3000}});
  EXPECT_FLOAT_EQ(two.raid->m_fLimitTime, 150.0f);
}

TEST(RaidController, TheRealClockCountsTheBackgroundAndTheSpeedUp) {
  RaidFixture f({{201, 300000}});
  f.Fight();
  const float padBefore = f.raid->m_fGameTimePadding;
  // Speed 2: a hundred physics steps stand for one real second.
  engine::Time::SetTimeScale(2.0f);
  for (int i = 0; i < 1000; ++i) f.raid->RaidStep();
  EXPECT_NEAR(f.raid->m_fGameTimePadding - padBefore, 10.0f, 0.01f);
  const float before = f.raid->m_fRealGameTime;
  f.now += 10.0;
  f.raid->RealTimerPass();
  EXPECT_NEAR(f.raid->m_fRealGameTime - before, 20.0f, 0.05f);
  // Thirty seconds in the background count in full.
  engine::Time::SetTimeScale(1.0f);
  f.now += 30.0;
  f.raid->RealTimerPass();
  EXPECT_NEAR(f.raid->m_fRealGameTime - before, 50.0f, 0.05f);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
}

TEST(RaidController, TheLimitItselfTimesUpWithThePointOfTheDamageDone) {
  RaidFixture f({{201, 300000}});
  f.Fight();
  f.raid->m_fGameTimePadding = 0.0f;
  f.raid->m_nStartEnemyLife = 10000;
  f.BossUnit().NLife(2500);
  EXPECT_NE(f.raid->RaidCommand(CGameControllerRaid::Post::GAMEOVER).find("?point=7500&"), std::string::npos);
  f.BossUnit().NLife(12000);  // healed above the start: no negative points
  EXPECT_NE(f.raid->RaidCommand(CGameControllerRaid::Post::GAMEOVER).find("?point=0&"), std::string::npos);
  f.BossUnit().NLife(2500);
  // The clock started at the fight's start (f.now then): exactly the limit later it is over.
  f.now += 90.0 - f.raid->m_fRealGameTime;
  f.raid->RealTimerPass();
  f.raid->RealTimerPass();
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
  EXPECT_TRUE(f.raid->IsPosted());
  EXPECT_FALSE(f.raid->m_isGamerTimer);
  EXPECT_FLOAT_EQ(f.raid->GameTime(), 90.0f);
}

TEST(RaidController, AnOverkillCarriesThroughTheNextBoss) {
  RaidFixture f({{201, 5000}, {201, 3000}, {201, 4000}});
  f.Fight();
  const int first = f.BossUnit().NLife();
  f.BossUnit().SetLife(-first, nullptr, false, false, true, false, false);
  f.raid->NRemainDamage(-5000);  // the killing blow's overkill
  f.engine.RunFor(6.0);
  EXPECT_EQ(f.raid->m_nDefenderDieCount, 2);
  EXPECT_EQ(f.raid->NRemainDamage(), 0);
  const int third = f.BossUnit().m_heroStat.nHP;
  EXPECT_EQ(f.BossUnit().NLife(), third - 2000);
  // Every boss that stepped in counts in full, the one the overkill went through too.
  EXPECT_EQ(f.raid->m_nStartEnemyLife, first + 3000 + third);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
}

TEST(RaidController, AnOverkillThroughTheLastBossIsTheVictory) {
  RaidFixture f({{201, 5000}, {201, 3000}});
  f.Fight();
  const int first = f.BossUnit().NLife();
  f.BossUnit().SetLife(-first, nullptr, false, false, true, false, false);
  f.raid->NRemainDamage(-1000000);
  f.engine.RunFor(6.0);
  EXPECT_EQ(f.raid->m_nDefenderDieCount, 2);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
  EXPECT_TRUE(f.raid->IsPosted());
}

TEST(RaidController, TheVictoryPostsEveryBossHealthFacedAndTheClearFlag) {
  RaidFixture f({{201, 5000}, {201, 9000}}, "4000_0");
  EXPECT_EQ(f.BossUnit().NLife(), 4000);
  EXPECT_EQ(f.raid->m_nStartEnemyLife, 4000);
  f.Fight();
  f.BossUnit().SetLife(-4000, nullptr, false, false, true, false, false);
  f.engine.RunFor(6.0);
  ASSERT_EQ(f.raid->m_nDefenderDieCount, 1);
  const int second = f.BossUnit().NLife();
  EXPECT_EQ(f.raid->m_nStartEnemyLife, 4000 + second);
  f.BossUnit().SetLife(-second, nullptr, false, false, true, false, false);
  const std::string text = f.raid->RaidCommand(CGameControllerRaid::Post::VICTORY);
  EXPECT_EQ(text.rfind("annh.set.status.php?point=" + std::to_string(4000 + second) +
                           "&annh_step_no=4&defense_data=0_2&is_clear=1&log=",
                       0),
            0u)
      << text;
  // No helper: the member number stays empty.
  EXPECT_NE(text.find("&annh_member_no=&team_data="), std::string::npos) << text;
  EXPECT_NE(text.find("&a_multi=0&a_hit=2&a_critical=0"), std::string::npos) << text;
  f.engine.RunFor(6.0);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
}

TEST(RaidController, TheNextBossComesWhateverTheFallenKind) {
  RaidFixture f({{201, 5000}, {203, 3000}});
  f.Fight();
  CAIBaseScript* first = f.raid->m_objEnemyHeros[0].Get();
  f.BossUnit().SetLife(-100000000, nullptr, false, false, true, false, false);
  f.engine.RunFor(6.0);
  ASSERT_NE(f.raid->m_objEnemyHeros[0].Get(), first);
  EXPECT_EQ(f.BossUnit().m_heroStat.nUnitType, UnitType::C);  // a ranged unit for the ranged boss
  EXPECT_EQ(f.BossUnit().State() == AIState::Die, false);
  EXPECT_FALSE(f.raid->CheckRevivalBone(false));
  EXPECT_FALSE(f.raid->DoSkillRevival(false, {}, 1.0f, true));
}

TEST(RaidController, ThePlayersSideRevivesAsInADuelAndTheBossSideNever) {
  RaidFixture f({{201, 900000}, {203, 900000}}, "", {202});
  CGameManager::Instance().GameData().dicHeroDesc.Add(428, controller_test::Row(428, UnitType::A));
  f.Fight();
  CGameControllerRaid& c = *f.raid;
  ASSERT_EQ(c.m_objMyHeros.size(), 3u);
  EXPECT_FALSE(c.CheckRevivalBone(true));
  // The helper in the last slot falls; a skill brings it back from the helper's own record.
  c.m_objMyHeros[2]->SetLife(-100000000, nullptr, false, false, true, false, false);
  ASSERT_EQ(c.m_nTeamDieCount, 1);
  EXPECT_TRUE(c.CheckRevivalBone(true));
  EXPECT_TRUE(c.DoSkillRevival(true, engine::Vec3(0, 0, 0), 1.0f, true));
  EXPECT_EQ(c.m_nTeamDieCount, 0);
  EXPECT_EQ(c.GetSkillRevivalCount(true), 1);
  // The helper stands again once its death has played out.
  const auto standing = [&c] {
    const CAIBaseScript* u = c.m_objMyHeros[2].Get();
    return u && u->gameObject().activeSelf() && u->State() != AIState::Die;
  };
  for (int frame = 0; frame < 600 && !standing(); ++frame) f.engine.Frame();
  ASSERT_TRUE(standing());
  CAIBaseScript& helper = *c.m_objMyHeros[2];
  ASSERT_TRUE(helper.m_heroData);
  EXPECT_EQ(helper.m_heroData->nHeroId, 202);
  EXPECT_FLOAT_EQ(helper.m_heroData->fLifeRemind, 1.0f);
  // The leader falls and rises as a bone.
  c.m_objMyHeros[0]->SetLife(-100000000, nullptr, false, false, true, false, false);
  ASSERT_TRUE(c.CheckRevivalBone(true));
  c.DoRevivalBone(3, true);
  f.engine.RunFor(0.1);
  ASSERT_TRUE(c.m_objMyHeros[0]->m_heroData);
  EXPECT_EQ(c.m_objMyHeros[0]->m_heroData->nHeroId, 428);
  EXPECT_EQ(c.m_nTeamDieCount, 0);

  // The first boss falls: the second stands in its slot and nothing brings the first back.
  f.BossUnit().SetLife(-100000000, nullptr, false, false, true, false, false);
  f.engine.RunFor(6.0);
  CAIBaseScript* second = c.m_objEnemyHeros[0].Get();
  ASSERT_EQ(c.m_nDefenderDieCount, 1);
  ASSERT_EQ(second->m_heroData->nHeroId, 203);
  EXPECT_FALSE(c.CheckRevivalBone(false));
  EXPECT_FALSE(c.DoSkillRevival(false, engine::Vec3(0, 0, 0), 1.0f, true));
  c.DoRevivalBone(3, false);
  f.engine.RunFor(1.0);
  EXPECT_EQ(c.m_objEnemyHeros[0].Get(), second);
  EXPECT_EQ(c.m_nDefenderDieCount, 1);
  EXPECT_EQ(c.GetSkillRevivalCount(false), 0);
}

TEST(RaidController, AnIndexPastTheListCountsAsAllDefeated) {
  RaidFixture f({{201, 5000}}, "0_3");
  EXPECT_EQ(f.raid->m_nDefenderDieCount, 1);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
  f.engine.RunFor(8.0);
  EXPECT_FALSE(f.raid->m_isGamerTimer);  // the intro does not restart the clock
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
}

TEST(RaidController, TheServerClockCheckTimesUpOnlyWhenTheServerSaysLess) {
  RaidFixture f({{201, 300000}});
  f.Fight();
  f.raid->m_fRealGameTime = 30.0f;               // 60 s left
  f.raid->CheckTimeOver(R"({"step_time":80})");  // the server allows 70: fine
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
  f.raid->CheckTimeOver(R"({"step_time":50})");
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
}

}  // namespace
