// The guild-war controller: a climb from stair 2 with its stair post, wave dots and per-stair
// defender mana, the victory on stair 3 with its crowns, the real-time limit and the 720 s
// check, a time-out during a stair change that counts its crown once, a lost attack that goes
// straight back to the lobby, and a hero at half life that keeps its share of a raised maximum.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/modes/guildwar/CGameControllerGuildWar.h"
#include "data/player/CUserData.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::TeamHero;

struct GuildWarFixture : ControllerFixture {
  CGameControllerGuildWar* war = nullptr;
  double now = 100.0;
  // Two heroes; the first comes in with `firstShare` of its life and, when `leaderType` is not
  // 0, leads with a leader skill of that type reaching every hero (power 0.2).
  explicit GuildWarFixture(int nStartFloor, float firstShare = 1.0f, int leaderType = 0) {
    CGameManager& gm = CGameManager::Instance();
    auto stage = controller_test::Stage({{"H1101_5"}}, 8501);
    stage->nStageType = StageType::GUILD_WAR;
    gm.m_currentStageInfo = stage;
    std::vector<HeroInfo> team{TeamHero(201), TeamHero(203)};
    team[0].fLifeRemind = firstShare;
    if (leaderType != 0) controller_test::GiveLeaderSkill(team[0], leaderType, 1, 0.2f);
    gm.m_playerInfoData = PlayerInfo(team, {});
    GuildWarDefenderInfo d;
    d.nUserId = 5000000001LL;
    d.nMana = 7;
    d.nStartFloor = nStartFloor;
    d.heroList_1 = {TeamHero(201)};
    d.heroList_2 = {TeamHero(201), TeamHero(201)};
    d.heroList_3 = {TeamHero(203)};
    gm.m_guildWarDefenderInfoData = d;
    engine::GameObject* o = engine::GameObject::Create("GameController");
    o->SetTag("GameController");
    war = o->AddComponent<CGameControllerGuildWar>();
    war->SetUIManager(&ui);
    war->m_clock = [this] { return now; };
    war->SetUp();
  }
  void KillDefenders() {
    for (const auto& r : war->m_objEnemyHeros)
      if (CAIBaseScript* u = r.Get(); u && u->NLife() > 0)
        u->SetLife(-100000000, nullptr, false, false, true, false, false);
  }
  bool Called(const std::string& call) const {
    return std::find(ui.calls.begin(), ui.calls.end(), call) != ui.calls.end();
  }
  GameStatus Status() const { return CGameManager::Instance().m_gameStatus; }
};

TEST(GuildWarController, AClimbFromStairTwoPostsEachStairAndWinsOnTheThird) {
  GuildWarFixture f(2);
  EXPECT_EQ(f.war->NextMenu(), LobbyMenu::GUILD_WAR_INFO);
  EXPECT_TRUE(f.Called("SetWavePoint 2 3"));
  EXPECT_EQ(f.war->m_objEnemyHeros.size(), 2u);
  EXPECT_EQ(f.war->m_nMaxManaDefender, 7);
  EXPECT_EQ(f.war->m_nCurrentManaDefender, 3);
  f.engine.RunFor(7.0);
  ASSERT_EQ(f.Status(), GameStatus::GAME);
  EXPECT_EQ(f.war->StairCommand(), "gbattle.set.stair.php?stair=2&battle_id=5000000001");
  f.KillDefenders();
  f.engine.RunFor(5.0);
  EXPECT_EQ(f.war->m_nCrownCount, 1);
  EXPECT_EQ(f.Status(), GameStatus::NEXT_WAVE);
  EXPECT_TRUE(f.war->m_isWavePass);  // waiting for the stair's answer
  f.war->m_nCurrentManaDefender = 0;
  f.war->SuccessPostWaveClear("{}");
  f.engine.RunFor(8.0);
  EXPECT_EQ(f.Status(), GameStatus::GAME);
  EXPECT_EQ(f.war->StairNumber(), 3);
  EXPECT_TRUE(f.Called("SetWavePoint 3 3"));
  EXPECT_EQ(f.war->m_objEnemyHeros.size(), 1u);
  // Each stair's set-up refills the defender pool (7 gives 3); a stair past 3 keeps the team.
  f.war->m_nCurrentManaDefender = 0;
  f.war->InitializeDefender(4);
  EXPECT_EQ(f.war->m_nCurrentManaDefender, 3);
  EXPECT_EQ(f.war->m_heroList.size(), 1u);
  f.KillDefenders();
  f.engine.RunFor(5.0);
  EXPECT_EQ(f.Status(), GameStatus::GAMEOVER);
  EXPECT_EQ(f.war->m_nCrownCount, 2);
  const std::string text = f.war->GuildWarCommand(true);
  EXPECT_EQ(text.rfind("gbattle.set.status.php?battle_id=5000000001&crown=2&hero_log=", 0), 0u) << text;
  EXPECT_NE(text.find("&def_gauge=3#0|&log="), std::string::npos) << text;
  EXPECT_NE(text.find("&battle_status=1&team_data="), std::string::npos) << text;
}

// A hero that comes into the war with half its life keeps that share of the maximum its
// leader's HP skill raised (power 0.2, every hero): the raise adds to its life as to its maximum.
TEST(GuildWarController, AHeroAtHalfLifeKeepsItsShareOfTheRaisedMaximum) {
  int hp = 0;
  {
    GuildWarFixture plain(1, 0.5f);
    const CAIBaseScript& u = *plain.war->m_objMyHeros[0];
    hp = u.m_heroStat.nHP;
    EXPECT_EQ(u.NLife(), static_cast<int>(std::nearbyint(0.501f * static_cast<float>(hp))));
  }
  GuildWarFixture f(1, 0.5f, 3);
  const CAIBaseScript& u = *f.war->m_objMyHeros[0];
  const int up = static_cast<int>(static_cast<float>(hp) * 1.2f);
  EXPECT_EQ(u.m_heroStat.nHP, up);
  EXPECT_EQ(u.NLife(), static_cast<int>(std::nearbyint(0.501f * static_cast<float>(up))));
}

TEST(GuildWarController, TheStairChangeChargesTheLivingHeroesLife) {
  for (float charge : {0.0f, 1.0f}) {
    GuildWarFixture f(2);
    f.war->m_fHPWaveCharging = charge;
    f.engine.RunFor(7.0);
    ASSERT_EQ(f.Status(), GameStatus::GAME);
    f.KillDefenders();
    f.engine.RunFor(5.0);
    f.war->SuccessPostWaveClear("{}");
    std::vector<CAIBaseScript*> hurt;
    for (const auto& r : f.war->m_objMyHeros)
      if (CAIBaseScript* u = r.Get(); u && u->NLife() > 0) {
        u->NLife(u->m_heroStat.nHP / 2);
        hurt.push_back(u);
      }
    ASSERT_FALSE(hurt.empty());
    for (int i = 0; i < 8 * 30 && f.Status() != GameStatus::GAME; ++i) f.engine.RunFor(1.0 / 30.0);
    ASSERT_EQ(f.Status(), GameStatus::GAME);
    for (CAIBaseScript* u : hurt)
      EXPECT_EQ(u->NLife(), charge > 0.0f ? u->m_heroStat.nHP : u->m_heroStat.nHP / 2) << charge;
  }
}

TEST(GuildWarController, TheRealLimitLosesOnlyPastSixHundredAndKeepsTheCrowns) {
  GuildWarFixture f(3);
  f.engine.RunFor(7.0);
  f.war->m_nCrownCount = 1;
  f.now += 600.0 - f.war->m_fRealGameTime + 0.0;
  f.war->m_fGameTimePadding = 0.0f;
  f.war->RealTimerPass();
  EXPECT_EQ(f.Status(), GameStatus::GAME);  // exactly 600: not over
  f.now += 0.5;
  f.war->RealTimerPass();
  EXPECT_EQ(f.Status(), GameStatus::GAMEOVER);
  EXPECT_FLOAT_EQ(f.war->GameTime(), 0.0f);
  const std::string text = f.war->GuildWarCommand(false);
  EXPECT_NE(text.find("&crown=1&"), std::string::npos) << text;
  EXPECT_NE(text.find("&def_gauge=3#1.000|&"), std::string::npos) << text;
}

TEST(GuildWarController, SevenHundredTwentySecondsAwayLosesAtOnce) {
  GuildWarFixture f(1);
  f.engine.RunFor(7.0);
  f.now += 719.0;
  f.war->CheckTime();
  EXPECT_EQ(f.Status(), GameStatus::GAME);
  f.now += 2.0;
  f.war->CheckTime();
  EXPECT_EQ(f.Status(), GameStatus::GAMEOVER);
}

TEST(GuildWarController, ATimeOutDuringTheStairChangeCountsItsCrownOnce) {
  for (const bool isReasonTimeOut : {false, true}) {
    GuildWarFixture f(1);
    f.engine.RunFor(7.0);
    f.KillDefenders();
    f.engine.RunFor(5.0);
    ASSERT_EQ(f.Status(), GameStatus::NEXT_WAVE);
    ASSERT_EQ(f.war->m_nCrownCount, 1);
    if (isReasonTimeOut) f.war->ErrorGuildWarStair(R"({"result":2,"reason":"SERVERERROR_GUILD_BATTLE_USER_TIME_OUT"})");
    else f.war->ExitByPauseButton();
    EXPECT_EQ(f.Status(), GameStatus::GAMEOVER);
    EXPECT_EQ(f.war->m_nCrownCount, 1);
    const std::string text = f.war->GuildWarCommand(false);
    EXPECT_NE(text.find("&crown=1&"), std::string::npos) << text;
    // The attack stopped below the top: the next stair's fresh defenders are reported.
    EXPECT_NE(text.find("&def_gauge=2#1.000|1.000|&"), std::string::npos) << text;
    f.war->SuccessPostWaveClear("{}");
    f.engine.RunFor(8.0);
    EXPECT_EQ(f.Status(), GameStatus::GAMEOVER);  // the stair change does not take the battle back
  }
}

TEST(GuildWarController, ALostAttackGoesStraightToTheLobby) {
  GuildWarFixture f(1);
  f.engine.RunFor(7.0);
  f.war->ExitByPauseButton();
  f.war->GuildWarResult(R"({"result":1,"battle_status":0})");
  f.engine.RunFor(5.0);
  EXPECT_TRUE(f.war->IsExiting());
  EXPECT_TRUE(f.Called("ShowGameOverMessage"));
}

}  // namespace
