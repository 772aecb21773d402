// The duel modes' battle HUDs: titles, the countdown, the rage banner, the ready panel's hand
// over to the controller, the defence war's rows and blitz badge, and PvP's running pause.
#include <gtest/gtest.h>

#include "ModeHudFakes.h"
#include "battle/hud/CGameUIManagerDuel.h"
#include "battle/hud/CGameUIManagerSkyArena.h"
#include "battle/hud/GameMessagePanel.h"
#include "battle/hud/HPGageScript.h"
#include "battle/hud/InGameSlots.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

namespace {

using engine::GameObject;
using engine::ui::Localization;
using modehud_test::ModeHudFixture;

// The test texts are kept apart from the game's own, so the expected strings depend on this table
// alone. BASIC_LV has no dot: the one in "Lv.30" is added by the HUD.
void LoadTexts() {
  Localization::LoadCsv("EN",
                        "ARENA_LEVEL_NEWBIE,Newbie League\nARENA_LEVEL_SILVER,Silver League\nARENA_MAX_GRADE,Master\n"
                        "ARENA_GRADE_4,Grade 4\nBASIC_LV,Lv\nINFINITY_MODE_TIMER,{0}s\nSTAND_BY_HERO,Stand-by\n");
  Localization::SetLocale("EN");
}

TEST(DuelHud, ArenaTitlesByTypeAndGradeTitlesByRank) {
  ModeHudFixture<CGameUIManagerArena> h(StageType::ARENA);
  LoadTexts();
  struct Case {
    int type;
    std::string title;
  };
  // Type 20 is the one title here that uses the two counts, 3 and 10; for types 4 and 2 the same
  // counts are passed and must not appear.
  for (const Case& k : {Case{20, "TEST ARENA - (3/10)"}, Case{4, "Newbie League"}, Case{2, "Silver League"}})
    EXPECT_EQ(CGameUIManagerArena::ArenaTitle(k.type, 3, 10), k.title) << k.type;
  DefenderInfo d;
  d.nArenaGrade = 4;
  // Rank 1 wins over the grade, although grade 4 is set as well. With rank 0 the title falls back
  // to the grade.
  d.nArenaRank = 1;
  EXPECT_EQ(CGameUIManagerArena::GradeTitle(d), "Master");
  d.nArenaRank = 0;
  EXPECT_EQ(CGameUIManagerArena::GradeTitle(d), "Grade 4");

  // The name labels put the grade under the opponent's name and over the player's.
  CGameManager& gm = CGameManager::Instance();
  gm.m_defenderInfoData.nLevel = 30;
  gm.m_defenderInfoData.strName = "Rival";
  gm.m_defenderInfoData.nArenaRank = 2;
  gm.m_attackerInfoData.nLevel = 12;
  gm.m_attackerInfoData.strName = "Me";
  gm.m_attackerInfoData.nArenaGrade = 4;
  h.Frames(1);
  EXPECT_EQ(h.hud->i_labelDefenderName->text(), "Lv.30 Rival\nMaster");
  EXPECT_EQ(h.hud->i_labelAttackerName->text(), "Grade 4\nLv.12 Me");
}

TEST(DuelHud, CountdownCutsTowardsZero) {
  ModeHudFixture<CGameUIManagerSanc> h(StageType::SANC);
  LoadTexts();
  // The fraction is cut off, not rounded: 59.9 shows 59. Just past the end, -0.7 must show 0,
  // where rounding down would give -1.
  for (auto [t, text] : {std::pair{59.9f, "59s"}, std::pair{0.4f, "0s"}, std::pair{-0.7f, "0s"}}) {
    h.c->fTime = t;
    h.Frames(1);
    EXPECT_EQ(h.hud->i_labelTimer->text(), text) << t;
  }
}

// Each HUD gets its own block, so the first fixture is gone before the second sets up the shared
// game state again.
TEST(DuelHud, SancAndSkyArenaCountdownsAreSetOncePerSecond) {
  {
    SCOPED_TRACE("sanc");
    ModeHudFixture<CGameUIManagerSanc> h(StageType::SANC);
    modehud_test::ExpectCountdownSetOncePerSecond(h);
  }
  {
    SCOPED_TRACE("sky arena");
    ModeHudFixture<CGameUIManagerSkyArena> h(StageType::SKY_ARENA);
    modehud_test::ExpectCountdownSetOncePerSecond(h);
  }
}

TEST(DuelHud, RageBannerFollowsTheStepWithOneSoundPerChange) {
  ModeHudFixture<CGameUIManagerArena> h(StageType::ARENA);
  h.Frames(1);
  RageBanner& r = h.hud->m_rage;
  EXPECT_FALSE(r.IsShown());
  // The call is made for its side effect: it drops the clips counted so far, so that firstSound
  // holds the sounds of the rage step alone.
  h.Clips();
  h.c->isRage = true;
  // Marker i lights from step i + 2 on: step 2 lights marker 0, and step 3 adds marker 1.
  h.c->m_fRageStep = 2.0f;
  h.Frames(1);
  EXPECT_TRUE(r.IsShown());
  EXPECT_EQ(r.i_labelRageStep->text(), "x2");
  EXPECT_TRUE(r.i_objRageStep[0]->activeSelf());
  EXPECT_FALSE(r.i_objRageStep[1]->activeSelf());
  const int firstSound = h.Clips();
  EXPECT_GT(firstSound, 0) << "BATTLE_BOSS";
  // The HUD looks at the rage state in every frame, so without a memory of the last step the sound
  // would play again in each of these three.
  h.Frames(3);
  EXPECT_EQ(h.Clips(), 0) << "the same step plays no second sound";

  auto* tween = r.i_labelRageStep->gameObject().GetComponent<engine::ui::UITweener>();
  ASSERT_NE(tween, nullptr);
  EXPECT_FALSE(tween->enabled());
  h.c->m_fRageStep = 3.0f;
  h.Frames(1);
  EXPECT_EQ(r.i_labelRageStep->text(), "x3");
  EXPECT_TRUE(r.i_objRageStep[0]->activeSelf()) << "earlier markers stay";
  EXPECT_TRUE(r.i_objRageStep[1]->activeSelf());
  EXPECT_TRUE(tween->enabled()) << "step 3 replays the label's tweens";
  EXPECT_EQ(h.Clips(), firstSound);
}

// Two boxes on the HUD overlap (world units).
bool HudBoxesOverlap(const engine::render::Rect& a, const engine::render::Rect& b) {
  // The comparisons are strict, so boxes that merely touch do not overlap: with one ending at x =
  // 10 and the next starting there, 10 < 10 is false.
  return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

// The centre banners stand in the middle of the screen, over the units' gauges: the end
// banners' bands (victory, game over, draw) leave the rage banner under the opponent's row in
// view, whole, in the three modes that show it.
template <typename Hud>
void ExpectEndBannersClearOfTheRageBanner(StageType type) {
  // Hud and type must belong together, since the fixture builds the stage from the type and the
  // HUD from the template argument.
  ModeHudFixture<Hud> h(type);
  h.Frames(1);
  h.c->isRage = true;
  h.c->m_fRageStep = 3.0f;
  h.Frames(1);
  RageBanner& r = h.hud->m_rage;
  ASSERT_TRUE(r.IsShown());
  GameMessagePanel& p = *h.hud->i_messagePanel;
  // The banners lie over the units' gauges they pass over in the middle of the field.
  const auto* bannerPanel = p.gameObject().GetComponent<engine::ui::Panel>();
  ASSERT_NE(bannerPanel, nullptr);
  // A gauge's depth depends on its unit's z, so the middle and both sides of it are tried; the
  // banner panel must be above all three.
  for (float z : {-10.0f, 0.0f, 10.0f}) EXPECT_GT(bannerPanel->depth(), HPGageScript::DepthForZ(z)) << z;
  for (void (CGameUIManager::*show)() :
       {&CGameUIManager::ShowVictoryMessage, &CGameUIManager::ShowGameOverMessage, &CGameUIManager::ShowDrawMessage}) {
    (h.hud->*show)();
    h.Frames(1);
    SCOPED_TRACE(p.Shown());
    for (GameObject* banner : {p.i_objVictory, p.i_objGameOver, p.i_objDraw}) {
      // The panel's banners are all looked at after each message, but just the ones now on screen
      // count. A banner the panel does not have is passed over.
      if (!banner || !banner->activeSelf()) continue;
      for (const engine::ui::Widget* w : banner->GetComponentsInChildren<engine::ui::Widget>(false)) {
        EXPECT_FALSE(HudBoxesOverlap(w->WorldRect(), r.i_labelRageStep->WorldRect())) << w->gameObject().name();
        EXPECT_FALSE(HudBoxesOverlap(w->WorldRect(), r.i_spriteRageMode->WorldRect())) << w->gameObject().name();
        // Every marker is checked, lit or not, so a banner also stays clear of the places where
        // later steps would light one.
        for (GameObject* marker : r.i_objRageStep)
          EXPECT_FALSE(HudBoxesOverlap(w->WorldRect(), marker->GetComponent<engine::ui::Sprite>()->WorldRect()))
              << w->gameObject().name();
      }
    }
  }
}

TEST(DuelHud, TheEndBannersLeaveTheRageBannerInView) {
  {
    SCOPED_TRACE("arena");
    ExpectEndBannersClearOfTheRageBanner<CGameUIManagerArena>(StageType::ARENA);
  }
  {
    SCOPED_TRACE("sanc");
    ExpectEndBannersClearOfTheRageBanner<CGameUIManagerSanc>(StageType::SANC);
  }
  {
    SCOPED_TRACE("defence war");
    ExpectEndBannersClearOfTheRageBanner<CGameUIManagerAWar>(StageType::AWAR);
  }
}

TEST(DuelHud, TheBattleStaysReadyThroughTheVersusTimingAndStartsOnHideReadyPanel) {
  ModeHudFixture<CGameUIManagerAWar> h(StageType::AWAR);
  h.Frames(1);
  ASSERT_TRUE(h.hud->i_objReadyPanel->activeSelf());
  h.hud->gameObject().SendMessage("FinishLoadingScene");
  auto* ready = dynamic_cast<ReadyDetailStandIn*>(h.hud->m_readyDetail);
  ASSERT_NE(ready, nullptr);
  // Stops 0.2 s before the end of the versus timing, then goes on 0.4 s to 0.2 s past it. The
  // margins keep the check off the exact frame of the hand-over.
  h.Seconds(ready->TotalSeconds() - 0.2f);
  EXPECT_EQ(h.c->nReadyFinish, 0);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::READY);
  EXPECT_TRUE(h.hud->i_objReadyPanel->activeSelf());
  h.Seconds(0.4f);
  // The fake controller sets GAME in its ReadyFinish, so the status shows that the HUD handed over
  // through the controller, and the count that it did so once.
  EXPECT_EQ(h.c->nReadyFinish, 1);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
  EXPECT_FALSE(h.hud->i_objReadyPanel->activeSelf());
}

TEST(DuelHud, DefenceWarStandByRowsNumbersAndTitles) {
  ModeHudFixture<CGameUIManagerAWar> h(StageType::AWAR);
  LoadTexts();
  h.Frames(1);
  // 12 heroes besides the tower: 5 on the field, 7 waiting.
  h.c->nTeamTotal = h.c->nEnemyTotal = 12;
  std::vector<HeroInfo> waiting(7, controller_test::TeamHero(201));
  h.hud->SetStandByHeroButton(waiting);
  h.hud->SetEnemyStandByHeroButton(waiting);
  // The own row goes on counting after the five heroes on the field, so its first button is 6; the
  // opponent's first button is 1. The opponent's title also breaks the line before its numbers.
  EXPECT_EQ(h.hud->i_standByHeroes[0]->i_labelIdx->text(), "【6】");
  EXPECT_EQ(h.hud->i_standByHeroesEnemy[0]->i_labelIdx->text(), "【1】");
  EXPECT_EQ(h.hud->i_labelStandByTitle->text(), "Stand-by(7/7)");
  EXPECT_EQ(h.hud->i_labelStandByEnemyTitle->text(), "Stand-by\n(7/7)");
  EXPECT_TRUE(h.hud->i_standByHeroes[6]->i_objBody->activeSelf());
  EXPECT_FALSE(h.hud->i_standByHeroes[7]->i_objBody->activeSelf()) << "buttons beyond the list are empty";

  // After the last stand-by hero came in the row is empty and nothing is left.
  h.c->nTeamDead = 7;
  h.hud->SetStandByHeroButton({});
  EXPECT_FALSE(h.hud->i_standByHeroes[0]->i_objBody->activeSelf());
  EXPECT_EQ(h.hud->i_labelStandByTitle->text(), "Stand-by(0/7)");

  struct Case {
    int total, dead, left;
  };
  // The result is total - 5 - dead, held between 0 and 10. For 20 heroes and 3 dead that is 12,
  // cut to 10; with 6 dead it is 9; for 6 heroes and 3 dead it is -2, raised to 0.
  for (const Case& k : {Case{12, 0, 7}, Case{20, 0, 10}, Case{20, 3, 10}, Case{20, 6, 9}, Case{6, 3, 0}})
    EXPECT_EQ(CGameUIManagerAWar::StandByLeft(k.total, k.dead), k.left) << k.total << " " << k.dead;
}

TEST(DuelHud, DefenceWarBlitzBadgeMovesBesideTheRageBanner) {
  ModeHudFixture<CGameUIManagerAWar> h(StageType::AWAR);
  h.Frames(1);
  h.hud->SetBlitzCombo(2);
  EXPECT_EQ(h.hud->i_objBlitz->transform().localPosition(), (engine::Vec3{-191, -124, 0}));
  EXPECT_TRUE(h.hud->i_spriteBlitzCombo->gameObject().activeSelf());
  h.c->isRage = true;
  h.c->m_fRageStep = 2.0f;
  // The frame lets the rage banner appear before the next combo is set. The badge then stands at x
  // = 6 rather than -191, at the same height.
  h.Frames(1);
  h.hud->SetBlitzCombo(3);
  EXPECT_EQ(h.hud->i_objBlitz->transform().localPosition(), (engine::Vec3{6, -124, 0}));
  EXPECT_EQ(h.hud->i_spriteBlitzCombo->spriteName(), "play_blitz_03");
}

TEST(DuelHud, PvpPauseOpensWhileTheBattleRunsAndNotWhileHeld) {
  ModeHudFixture<CGameUIManagerPVP> h(StageType::PVP);
  h.Frames(1);
  CGameManager& gm = CGameManager::Instance();
  // The fixture leaves the battle at READY, so it is put into GAME by hand before the pause is
  // tried.
  gm.m_gameStatus = GameStatus::GAME;
  // While the skill lock holds the battle, the click must do nothing; the same click after the
  // lock is gone opens the menu.
  h.c->m_isSkillLock = true;
  h.hud->OnClickPauseButton();
  EXPECT_FALSE(h.hud->IsPauseShown());
  h.c->m_isSkillLock = false;
  // A screen below the HUD takes no input while the menu is open.
  engine::ui::UICamera* below = layerui::MakeCamera(GameObject::Create("Below"), -5.0f);
  h.hud->OnClickPauseButton();
  EXPECT_TRUE(h.hud->IsPauseShown());
  // Unlike a pause that stops the battle, this menu leaves the status at GAME and the time scale
  // at 1, so Resume has no stopped clock to start again. What it must undo is the input block on
  // the screens below.
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAME);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(h.c->m_prevGameStatus, GameStatus::GAME);
  EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(below));
  // Resume closes the menu of a battle that never stopped.
  h.hud->OnClickResumeButton();
  EXPECT_FALSE(h.hud->IsPauseShown());
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAME);
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(below));
}

}  // namespace
