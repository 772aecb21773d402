// The carried-over modes' battle HUDs and the raid's boss gauge: bars of a million HP with
// their colours and count, the top bar's drain, the special-skill timer, 64-bit HP sums, the
// raid's capped countdown and running pause, the guild war's and raid's countdowns set once a
// second, the guild war's locked menu and the maze's row.
#include <gtest/gtest.h>

#include "ModeHudFakes.h"
#include "battle/hud/CGameUIManagerFloors.h"
#include "battle/hud/RaidGageScript.h"
#include "core/ui/ToastUI.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::Color;
using modehud_test::ModeHudFixture;

void ExpectColor(const Color& got, const Color& want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 1e-3f) << what;
  EXPECT_NEAR(got.g, want.g, 1e-3f) << what;
  EXPECT_NEAR(got.b, want.b, 1e-3f) << what;
}

struct Raid : ModeHudFixture<CGameUIManagerRaid> {
  Raid() : ModeHudFixture(StageType::RAID) { Frames(1); }
  CAIBaseScript& Boss() { return *c->m_objEnemyHeros.at(0).Get(); }
  RaidGageScript& Gage() { return *hud->m_gageScript; }
  // Binds a boss with this life and this much HP of bosses still to come.
  void Bind(int nLife, std::int64_t nReady, std::int64_t nTotal) {
    Boss().NLife(nLife);
    c->nReadyHP = nReady;
    hud->SetGageScript(Boss(), nTotal);
  }
};

TEST(RaidGage, BarsOfAMillionWithTheirColoursAndCount) {
  Raid r;
  RaidGageScript& g = r.Gage();
  r.Bind(2500000, 0, 2500000);
  EXPECT_TRUE(g.gameObject().activeSelf());
  EXPECT_EQ(g.i_labelHPCount->text(), "x3");
  EXPECT_FLOAT_EQ(g.i_sliderHP->value(), 0.5f);
  ExpectColor(g.i_spriteHP->color(), Color(1, 0.392f, 0), "orange top bar");
  EXPECT_FLOAT_EQ(g.i_sliderHP2->value(), 1.0f);
  ExpectColor(g.i_spriteHP2->color(), Color(1, 1, 1), "white bar below");

  // From 2,000,001 to 2,000,000 the top bar changes to the next one down, drawn full at once.
  r.Bind(2000001, 0, 3000000);
  EXPECT_EQ(g.m_nIdx, 2);
  r.Boss().NLife(2000000);
  r.Frames(1);
  EXPECT_EQ(g.m_nIdx, 1);
  EXPECT_FLOAT_EQ(g.i_sliderHP->value(), 1.0f);
  ExpectColor(g.i_spriteHP->color(), Color(1, 1, 1), "white top bar");
  ExpectColor(g.i_spriteHP2->color(), Color(1, 0, 0), "red bar below");

  // The last bar: exactly a million is one full red bar; nothing left hides the bar below.
  r.Bind(1000000, 0, 3000000);
  EXPECT_EQ(g.i_labelHPCount->text(), "x1");
  EXPECT_FLOAT_EQ(g.i_sliderHP->value(), 1.0f);
  ExpectColor(g.i_spriteHP->color(), Color(1, 0, 0), "red last bar");
  EXPECT_FLOAT_EQ(g.i_sliderHP2->value(), 0.0f);
  r.Bind(0, 0, 3000000);
  EXPECT_FLOAT_EQ(g.i_sliderHP->value(), 0.0f);

  ExpectColor(g.BarColor(14), Color(0, 1, 0), "bar 14 of 15 is green");
  ExpectColor(g.BarColor(4), Color(0, 1, 0), "like bar 4");
}

TEST(RaidGage, TheTopBarDrainsFasterTheFurtherBehind) {
  Raid r;
  RaidGageScript& g = r.Gage();
  r.Bind(2000000, 0, 2000000);
  ASSERT_FLOAT_EQ(g.i_sliderHP->value(), 1.0f);
  r.Boss().NLife(1600000);  // 40 % of a bar in one frame
  r.Frames(1);
  EXPECT_NEAR(g.i_sliderHP->value(), 1.0f - 0.006f, 1e-5f);
  struct Case {
    float v, t, next;
  };
  for (const Case& k :
       {Case{1.0f, 0.6f, 0.994f}, Case{0.8f, 0.6f, 0.798f}, Case{0.6f, 0.6f, 0.6f}, Case{0.3f, 0.9f, 0.9f}})
    EXPECT_NEAR(RaidGageScript::Drain(k.v, k.t), k.next, 1e-5f) << k.v << " to " << k.t;
}

TEST(RaidGage, SpecialSkillTimerTellsTheBossWhenFull) {
  Raid r;
  RaidGageScript& g = r.Gage();
  r.Bind(500000, 0, 500000);
  g.m_fSkillTime = 30.0f;
  r.c->fTime = 15.0f;
  r.Frames(1);
  EXPECT_FLOAT_EQ(g.i_sliderShield->value(), 0.5f);
  EXPECT_FALSE(r.Boss().IsSpecialSkillReady());
  r.c->fTime = 30.0f;
  r.Frames(1);
  EXPECT_FLOAT_EQ(g.i_sliderShield->value(), 1.0f);
  EXPECT_TRUE(r.Boss().IsSpecialSkillReady());

  // A boss skill with no cool time shows a full timer, and no cool-down a full skill bar.
  EXPECT_FLOAT_EQ(RaidGageScript::TimerShare(3.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(RaidGageScript::CoolShare(0.0f, 0.0f), 1.0f);
  EXPECT_FLOAT_EQ(RaidGageScript::CoolShare(2.0f, 8.0f), 0.75f);
}

TEST(RaidGage, BossesAboveTwoToTheThirtyOneDrainRight) {
  Raid r;
  RaidGageScript& g = r.Gage();
  const std::int64_t ready = 3000000000LL;
  r.Bind(500000, ready, ready + 500000);
  EXPECT_EQ(g.m_nIdx, 3000);
  EXPECT_EQ(g.i_labelHPCount->text(), "x3001");
  EXPECT_FLOAT_EQ(g.i_sliderHP->value(), 0.5f);
  r.Boss().NLife(499000);
  r.Frames(1);
  EXPECT_EQ(g.m_nIdx, 3000);
  EXPECT_NEAR(g.i_sliderHP->value(), 0.499f, 1e-5f);
}

TEST(FloorHuds, RaidCountdownIsCappedAndItsPauseLeavesTheRaidRunning) {
  Raid r;
  engine::ui::Localization::LoadCsv("EN", "INFINITY_MODE_TIMER,{0}\n");
  engine::ui::Localization::SetLocale("EN");
  for (auto [t, text] : {std::pair{1000.0f, "900"}, std::pair{-3.0f, "0"}, std::pair{42.9f, "42"}}) {
    r.c->fRealTime = t;
    r.Frames(1);
    EXPECT_EQ(r.hud->i_labelTimer->text(), text) << t;
  }
  CGameManager& gm = CGameManager::Instance();
  gm.m_gameStatus = GameStatus::GAME;
  r.c->m_isSkillLock = true;
  r.hud->OnClickPauseButton();
  EXPECT_FALSE(r.hud->IsPauseShown());
  r.c->m_isSkillLock = false;
  r.hud->OnClickPauseButton();
  EXPECT_TRUE(r.hud->IsPauseShown());
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAME);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(FloorHuds, GuildWarAndRaidCountdownsAreSetOncePerSecond) {
  {
    SCOPED_TRACE("guild war");
    ModeHudFixture<CGameUIManagerGuildWar> h(StageType::GUILD_WAR);
    modehud_test::ExpectCountdownSetOncePerSecond(h);
  }
  {
    SCOPED_TRACE("raid");
    Raid r;
    modehud_test::ExpectCountdownSetOncePerSecond(r);
  }
}

TEST(FloorHuds, GuildWarPauseOnlyShowsTheLockNotice) {
  ModeHudFixture<CGameUIManagerGuildWar> h(StageType::GUILD_WAR);
  engine::ui::Localization::LoadCsv("EN", "GUILD_WAR_MENU_LOCK,The menu is locked in a guild war\n");
  engine::ui::Localization::SetLocale("EN");
  h.Frames(1);
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  h.hud->OnClickPauseButton();
  EXPECT_FALSE(h.hud->IsPauseShown());
  ASSERT_TRUE(ToastUI::HasInstance() && ToastUI::IsVisible());
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), "The menu is locked in a guild war");
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
}

TEST(FloorHuds, MazeRowFollowsTheDefenderRecord) {
  ModeHudFixture<CGameUIManagerMaze> h(StageType::MAZE, {{"H1101_5", "H1101_5", "H1101_5", "H1101_5", "H1101_5"}});
  h.Frames(1);
  ASSERT_GE(h.c->m_objEnemyHeros.size(), 4u);
  CGameManager::Instance().m_defenderInfoData.heroList = std::make_shared<std::vector<HeroInfo>>(
      4, controller_test::TeamHero(201));
  h.hud->SetEnemyList();
  EXPECT_EQ(h.hud->ShownEnemySlots(), 4);
}

}  // namespace
