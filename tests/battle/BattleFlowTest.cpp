// The flow routines: the clear post's text and reward tokens, the potions swept at a wave's
// change, the full charge before the last wave, and the clear that beats a loss by a second.
#include <gtest/gtest.h>

#include "battle/shots/CDropObjScript.h"
#include "data/tables/LeaderSkillInfo.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Stage;
using controller_test::TeamHero;

// Takes off far more life than the units here have, and goes through SetLife instead of setting
// the number with NLife, so that the unit really dies and the controller can react.
void Kill(CAIBaseScript& u) { u.SetLife(-10000000, nullptr, false, false, true, false, false); }

// The living enemies of the current wave.
std::vector<CAIBaseScript*> WaveEnemies(CGameController& c) {
  // A list of its own, so callers can kill units while looping over it without depending on what
  // happens to the controller's list. Empty references and units already dying are left out.
  std::vector<CAIBaseScript*> out;
  for (const auto& r : c.m_objEnemyHeros)
    if (CAIBaseScript* u = r.Get(); u && u->State() != AIState::Die) out.push_back(u);
  return out;
}

// Frames until the condition holds or the game seconds pass.
bool RunUntil(ControllerFixture& f, const std::function<bool()>& done, double seconds) {
  // Counts 30 frames to a second, so 10.0 allows 300 frames. The condition is tested before each
  // frame; if it already holds, no frame is run.
  for (int i = 0; i < static_cast<int>(seconds * 30.0); ++i) {
    if (done()) return true;
    f.engine.Frame();
  }
  // The loop does not look again after its last frame, so a condition met by that frame is caught
  // here.
  return done();
}

// In the table a fourth token wins over the second, a bare number gets the prefix "H", and "J77"
// without a count gets "_1". "N" and an empty text give no code.
TEST(BattleFlow, RewardCodesOfTheDropTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"N", ""},
      {"2_1203_30_P9001_3", "P9001_3"},
      {"2_1203_30", "H1203"},
      {"P_H1203_20", "H1203"},
      {"2_1203_30_5012", "H5012"},
      {"2_1203_30_J77", "J77_1"},
      {"2_G1400_9", "H1400"},
      {"", ""},
  };
  for (const auto& [drop, code] : cases) EXPECT_EQ(CGameController::RewardCode(drop), code) << drop;
}

TEST(BattleFlow, TheClearPostCarriesTheBattleExactly) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}, 2011), {"N", "2_1203_30_P9001_3", "2_1203_30", "P_H1203_20",
                                                            "2_1203_30_5012", "2_1203_30_J77"});
  // Nearly every field has its own value, so a swapped pair would show in the post: 7 is the
  // inventory id, and 101,30,2,0,3,1 opens the defense team in the order hero, level, fusion,
  // type, active skill level, leader skill level.
  HeroInfo h;
  h.nId = 7;
  h.nHeroId = 101;
  h.nLevel = 30;
  h.nFusionCount = 2;
  h.nType = 0;
  h.nActiveSkillLevel = 3;
  h.nLeaderSkillLevel = 1;
  CGameManager::Instance().m_playerInfoData = PlayerInfo({h}, {});
  CUserData::Instance().userInfoData.nMana = 45;
  CUserData::Instance().userInfoData.nCurrentTeam = 2;
  c->m_nSoldierKillCount = 3;
  c->m_nHeroKillCount = 1;
  // The whole text is compared, so the order of the parameters and the empty ones count too. The
  // hero log is the team number followed by five hero ids, with 0 for an empty place, and the text
  // ends with the player's mana after "#".
  EXPECT_EQ(c->ClearCommand(),
            "stage.clear.php?stage_id=2011&star=3&kill_soldier_count=3&kill_hero_count=1&leader_skill=0"
            "&helper_user_id=&helper_type=&hero_log=2,101,0,0,0,0&blitz_count=0&inven_id=7"
            "&defense_team=101,30,2,0,3,1,0,0,0,0,0,0,,0|#45");
  // Six drops give five codes, because "N" adds none. The repeated H1203 is kept, one entry for
  // each drop.
  EXPECT_EQ(c->m_listGetTessar, (std::vector<std::string>{"P9001_3", "H1203", "H1203", "H5012", "J77_1"}));
  // A team death lowers the stars; a helper shows its user and type.
  c->m_nKillCount = 2;
  HelperHeroInfo helper;
  helper.nHelperUserId = 555;
  helper.nHelperType = 1;
  CUserData::Instance().userInfoData.helperInfo = helper;
  HeroInfo lent = h;
  lent.nHeroId = 305;
  lent.nId = -1;
  CGameManager::Instance().m_playerInfoData = PlayerInfo({h}, {lent});
  const std::string text = c->ClearCommand();
  // The separators on both sides keep a longer number that begins with 1 from matching.
  EXPECT_NE(text.find("&star=1&"), std::string::npos);
  // The helper's hero takes the last of the five places in the log, with the empty places before
  // it kept as 0.
  EXPECT_NE(text.find("&helper_user_id=555&helper_type=1&hero_log=2,101,0,0,0,305&"), std::string::npos);
  EXPECT_NE(text.find("&inven_id=7&"), std::string::npos);  // the helper has no inventory id
}

HeroInfo Hero(int id) {
  HeroInfo h = TeamHero(id);
  return h;
}

TEST(BattleFlow, PotionsLeftOnTheGroundAreGrantedAtTheWaveChange) {
  ControllerFixture f;
  // The team is set before SetUp, which builds the player's units from it.
  CGameManager::Instance().m_playerInfoData = PlayerInfo({Hero(201), Hero(202)}, {});
  CGameController* c = f.SetUp(Stage({{"H1101_5"}, {"H1102_5"}}));
  ASSERT_TRUE(RunUntil(
      f, [] { return CGameManager::Instance().m_gameStatus == GameStatus::GAME; }, 10.0));
  for (const auto& r : c->m_objMyHeros) {
    // The maximum is raised first, so that 500 is half of it and there is room for the potions to
    // heal.
    r->m_heroStat.nHP = 1000;
    r->NLife(500);
  }
  c->m_nMaxMana = 100;
  c->m_nCurrentMana = 50;
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* o = f.pool->GetObject(i < 3 ? "game_hp" : "game_mana");
    o->SetActive(true);
    // The first three objects are registered as HP potions and the last two as mana potions, just
    // as if they had been dropped and never picked up.
    if (i < 3) c->Port().SetDropHP(o);
    else c->Port().SetDropMana(o);
  }
  CAIBaseScript* enemy = WaveEnemies(*c).at(0);
  // Clears the enemy's own drop, so that the kill adds nothing to the five potions counted here.
  enemy->SetItemDrop(0, 0);
  Kill(*enemy);
  c->m_isGamerTimer = false;  // no refill by time while the wave changes
  ASSERT_TRUE(RunUntil(
      f, [c] { return c->m_nCurrentWave == 2; }, 10.0));
  // Three potions add 20 each to every hero, 500 + 60 = 560, and two mana potions add 2 each, 50 +
  // 4 = 54. The emptied lists show that no potion is left to be granted twice.
  for (const auto& r : c->m_objMyHeros) EXPECT_EQ(r->NLife(), 560);
  EXPECT_EQ(c->m_nCurrentMana, 54);
  EXPECT_TRUE(c->m_objDropHPList.empty());
  EXPECT_TRUE(c->m_objDropManaList.empty());
}

TEST(BattleFlow, BossFullChargingFillsEverythingBeforeTheLastWaveOnly) {
  ControllerFixture f;
  HeroInfo leader = Hero(201);
  // The leader skill must be on the leader before SetUp, since the flag checked right after it is
  // already expected to be set.
  auto ls = std::make_shared<LeaderSkillInfo>();
  ls->nSkillId = 915;
  ls->nSkillType = 15;
  leader.leaderSkillInfo = ls;
  leader.nLeaderSkillLevel = 1;
  CGameManager::Instance().m_playerInfoData = PlayerInfo({leader, Hero(202)}, {});
  CGameController* c = f.SetUp(Stage({{"H1101_5"}, {"H1102_5"}, {"H1103_5"}}));
  EXPECT_TRUE(c->m_isBossFullCharging);
  ASSERT_TRUE(RunUntil(
      f, [] { return CGameManager::Instance().m_gameStatus == GameStatus::GAME; }, 10.0));
  // Brings HP and mana clearly below full before each change, so that full values afterwards can
  // only come from the charge.
  auto halve = [c] {
    for (const auto& r : c->m_objMyHeros) r->NLife(r->m_heroStat.nHP / 2);
    c->m_nCurrentMana = 0;
  };
  // The variable is the wave being entered. Entering 2 of 3 must leave the heroes and the mana
  // short of full; entering 3, the last, must fill both.
  for (int wave = 2; wave <= 3; ++wave) {
    halve();
    for (CAIBaseScript* e : WaveEnemies(*c)) {
      e->SetItemDrop(0, 0);
      Kill(*e);
    }
    c->m_isGamerTimer = false;
    ASSERT_TRUE(RunUntil(
        f, [c, wave] { return c->m_nCurrentWave == wave; }, 10.0))
        << wave;
    const bool full = wave == 3;
    // Comparing with the flag checks both directions: at wave 2 a single hero at full HP fails the
    // test as well.
    for (const auto& r : c->m_objMyHeros) EXPECT_EQ(r->NLife() == r->m_heroStat.nHP, full) << wave;
    EXPECT_EQ(c->m_nCurrentMana == c->m_nMaxMana, full) << wave;
    // The wave number changes before the fight goes on, so the next round waits for the playing
    // status before it kills again.
    ASSERT_TRUE(RunUntil(
        f, [] { return CGameManager::Instance().m_gameStatus == GameStatus::GAME; }, 10.0));
  }
}

TEST(BattleFlow, ALastEnemyDyingWithinASecondAfterTheLastHeroStillClears) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  ASSERT_TRUE(RunUntil(
      f, [] { return CGameManager::Instance().m_gameStatus == GameStatus::GAME; }, 10.0));
  Kill(*c->m_objMyHeros[0]);
  // Half a second falls inside the one second in which a clear still beats the loss.
  f.engine.RunFor(0.5);
  CAIBaseScript* enemy = WaveEnemies(*c).at(0);
  enemy->SetItemDrop(0, 0);
  Kill(*enemy);
  // Long enough for both the delayed loss and the clear to run out, so the missing game-over
  // message is a real result and not one still to come.
  f.engine.RunFor(8.0);
  const auto& calls = f.ui.calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "ShowVictoryMessage"), calls.end());
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "ShowGameOverMessage"), calls.end());
  // The status is the same after a win; only the messages tell the two ends apart.
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
}

}  // namespace

namespace {

TEST(BattleFlow, ThePausePanelsExitEndsTheBattleAndStopsAutoRepeat) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  // Switched on first, so that finding it off afterwards is the work of the exit.
  CGameManager::Instance().m_isStageAuto = true;
  c->ExitByPauseButton();
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
  EXPECT_FALSE(CGameManager::Instance().m_isStageAuto);
  EXPECT_FALSE(c->IsSkillLock());  // only the units pause
  EXPECT_TRUE(c->m_objMyHeros[0]->m_isPause);
  // A later clear or loss finds the battle over and does nothing.
  f.engine.RunFor(8.0);
  EXPECT_EQ(std::find(f.ui.calls.begin(), f.ui.calls.end(), "ShowVictoryMessage"), f.ui.calls.end());
}

}  // namespace

namespace {

// The wave change clears the "enemies down" state: the clear of the second wave waits until
// its last enemy has been released, whatever the first wave left behind.
TEST(BattleFlow, TheSecondWavesClearWaitsForItsLastEnemy) {
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}, {"H1102_5", "H1103_5"}}));
  ASSERT_TRUE(RunUntil(
      f, [] { return CGameManager::Instance().m_gameStatus == GameStatus::GAME; }, 10.0));
  for (CAIBaseScript* e : WaveEnemies(*c)) {
    e->SetItemDrop(0, 0);
    Kill(*e);
  }
  // Both conditions are needed: the number alone can already be 2 while the wave is still being
  // brought in.
  ASSERT_TRUE(RunUntil(
      f, [c] { return c->m_nCurrentWave == 2 && CGameManager::Instance().m_gameStatus == GameStatus::GAME; }, 20.0));
  // Taken once and kept, because WaveEnemies would no longer list these units after their death,
  // and the test goes on watching the last one's object.
  std::vector<CAIBaseScript*> wave2 = WaveEnemies(*c);
  ASSERT_EQ(wave2.size(), 2u);
  for (CAIBaseScript* e : wave2) e->SetItemDrop(0, 0);
  auto victory = [&f] {
    const auto& calls = f.ui.calls;
    return std::find(calls.begin(), calls.end(), "ShowVictoryMessage") != calls.end();
  };
  Kill(*wave2[0]);
  // With one of two enemies left, three seconds give a state wrongly kept from the first wave time
  // to show a victory.
  f.engine.RunFor(3.0);
  EXPECT_FALSE(victory());
  // The last enemy falls: no victory while its object is still on the field.
  Kill(*wave2[1]);
  int framesBeforeRelease = 0;
  // An inactive object means the enemy has been released. The limit of 300 frames ends the loop if
  // that never happens.
  while (wave2[1]->gameObject().activeSelf() && framesBeforeRelease < 300) {
    // Checked before each frame, so a victory shown in the very frame that releases the enemy is
    // allowed.
    EXPECT_FALSE(victory()) << framesBeforeRelease;
    f.engine.Frame();
    ++framesBeforeRelease;
  }
  // Shows that the loop really watched a dead enemy still on the field; with no such frames the
  // check inside it would prove nothing.
  EXPECT_GT(framesBeforeRelease, 1);
  EXPECT_TRUE(RunUntil(f, victory, 5.0));
}

}  // namespace
