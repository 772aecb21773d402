// The arena result screen and the arena season popup: the description line, the star walks of
// a win and a loss, a promotion with and without the double win, the master grade's rolling
// number, the grade tutorials, the back key, the hero cells and the popup's two steps.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "DuelResultFixture.h"
#include "battle/hud/results/ArenaResultDetail.h"
#include "battle/hud/results/ArenaResultPopup.h"
#include "battle/hud/results/DuelResultCells.h"
#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "support/battle/ResultCellStandIns.h"

namespace {

using duel_result_test::Fixture;
using engine::GameObject;
// Plays the arena result screen against simulated time: ShowResult starts the timed star walk, and
// the tests sample stars, effects and panels at the moments they are due. The stars held before
// the battle are read from CUserData, so each test that depends on them sets nArenaStar before
// calling ShowResult. Grades run downwards, with 10 the lowest and 0 the master grade, which shows
// a rank instead of stars. These three values are the result codes that ShowResult and DescribeKey
// take.
constexpr int WIN = 0, LOSE = 1, DRAW = 2;

// A star that does not exist and one whose row is switched off both read "hidden". The check goes
// through the hierarchy because a star can keep its own flag on while the row above it is off.
std::string Face(ArenaResultDetail& s, int grade, int i) {
  GameObject* star = s.Star(grade, i);
  return star && star->activeInHierarchy() ? star->GetComponent<engine::ui::Sprite>()->spriteName() : "hidden";
}

// The effects are children of the star, found by name; a missing star or child counts as an effect
// that is not running.
bool Effect(ArenaResultDetail& s, int grade, int i, const char* name) {
  GameObject* star = s.Star(grade, i);
  engine::Transform* fx = star ? star->transform().Find(name) : nullptr;
  return fx && fx->gameObject().activeSelf();
}

TEST(ArenaResult, DescriptionLineTable) {
  Fixture k;
  struct Case {
    int result, grade, star, oldGrade;
    bool doubleWin;
    int arenaType;
    const char* key;
  };
  const Case cases[] = {
      {WIN, 0, 0, 0, true, 0, ""},
      {LOSE, 9, 1, 9, false, 0, "GUILD_WAR_RESULT_DESC_5"},
      {LOSE, 6, 2, 6, false, 0, ""},
      {LOSE, 8, 0, 8, false, 0, "GUILD_WAR_RESULT_DESC_6"},
      {LOSE, 5, 0, 5, false, 3, "GUILD_WAR_RESULT_DESC_6"},
      {LOSE, 8, 0, 8, false, 3, "GUILD_WAR_RESULT_DESC_7"},
      {DRAW, 6, 1, 6, false, 0, "GUILD_WAR_RESULT_DESC_8"},
      {WIN, 0, 0, 1, false, 0, "GUILD_WAR_RESULT_DESC_1"},
      {WIN, 7, 3, 7, false, 0, "GUILD_WAR_RESULT_DESC_2"},
      {WIN, 7, 1, 7, false, 0, ""},
      {WIN, 3, 1, 4, true, 0, "GUILD_WAR_RESULT_DESC_3"},
      {WIN, 2, 1, 3, true, 0, "GUILD_WAR_RESULT_DESC_4"},
  };
  for (const Case& c : cases) {
    // DescribeKey has no parameter for the arena type; it takes the type from the running game,
    // which is why each row starts one.
    CGameManager::Instance().ArenaGameStart(DefenderInfo{}, 0, c.arenaType, 0, 0);
    EXPECT_EQ(ArenaResultDetail::DescribeKey(c.result, c.grade, c.star, c.oldGrade, c.doubleWin), c.key)
        << c.result << " " << c.grade << " " << c.star << " " << c.oldGrade;
  }
}

TEST(ArenaResult, AWinOnTheSameGradeLightsTheNewStarThenTheFinishAndNext) {
  Fixture k;
  CUserData::Instance().userInfoData.nArenaStar = 2;
  auto* s = k.Make<ArenaResultDetail>();
  // The arguments are result, new grade, rank, new stars, old grade and double win. Going from 2
  // stars to 3 on grade 5 means index 2 is the star to be won.
  s->ShowResult(WIN, 5, -1, 3, 5, false);
  EXPECT_TRUE(s->i_objVictory->activeSelf());
  EXPECT_FALSE(s->i_objGameover->activeSelf());
  EXPECT_TRUE(s->i_objWinBG->activeSelf());
  EXPECT_EQ(s->i_labelGrade->text(), "5");
  EXPECT_FALSE(s->i_objNextPanel->activeSelf());
  // Half a second in, the screen still shows the state before the battle: indexes 0 and 1 lit. The
  // new star follows at about 1 s.
  k.Run(0.5);
  EXPECT_EQ(Face(*s, 5, 0), ArenaResultDetail::kStarOn);
  EXPECT_EQ(Face(*s, 5, 1), ArenaResultDetail::kStarOn);
  EXPECT_EQ(Face(*s, 5, 2), ArenaResultDetail::kStarOff);
  k.Run(0.6);
  EXPECT_EQ(Face(*s, 5, 2), ArenaResultDetail::kStarOn);
  EXPECT_TRUE(Effect(*s, 5, 2, "success"));
  EXPECT_FALSE(Effect(*s, 5, 1, "success"));  // the stars before the battle light without effect
  EXPECT_EQ(Face(*s, 5, 3), ArenaResultDetail::kStarOff);
  const double finish = k.RunUntil([&] { return s->i_objGradeUpFinishEffect->activeSelf(); });
  // RunUntil returns the time it ran, so the 1.1 s already spent are added to compare with the
  // time since ShowResult.
  EXPECT_NEAR(1.1 + finish, 2.0, 0.1);
  const double next = k.RunUntil([&] { return s->i_objNextPanel->activeSelf(); });
  EXPECT_NEAR(1.1 + finish + next, 3.5, 0.1);
  // The grade's tutorial follows every win that ends on the grade.
  EXPECT_EQ(k.tutorial->Shown(), std::vector<int>{5501});
}

TEST(ArenaResult, ALossTurnsOffExactlyTheLostStarOrShowsTheLowerGradeLit) {
  {
    Fixture k;
    CUserData::Instance().userInfoData.nArenaStar = 3;
    auto* s = k.Make<ArenaResultDetail>();
    // From 3 stars to 2 on the same grade: index 2 goes out with the "fail" effect, and the two
    // below it stay as they are.
    s->ShowResult(LOSE, 7, -1, 2, 7, false);
    EXPECT_TRUE(s->i_objGameover->activeSelf());
    EXPECT_FALSE(s->i_objWinBG->activeSelf());
    k.Run(1.1);
    EXPECT_EQ(Face(*s, 7, 0), ArenaResultDetail::kStarOn);
    EXPECT_EQ(Face(*s, 7, 1), ArenaResultDetail::kStarOn);
    EXPECT_EQ(Face(*s, 7, 2), ArenaResultDetail::kStarOff);
    EXPECT_TRUE(Effect(*s, 7, 2, "fail"));
    EXPECT_FALSE(Effect(*s, 7, 1, "fail"));
    // Next comes about 1.5 s after the start, 2 s earlier than after the win on the same grade,
    // which has its finish effect to play.
    EXPECT_NEAR(k.RunUntil([&] { return s->i_objNextPanel->activeSelf(); }), 0.4, 0.1);
  }
  {
    // The scope ends the first fixture before this one starts, so the two screens do not share an
    // engine.
    Fixture k;
    CUserData::Instance().userInfoData.nArenaStar = 0;
    auto* s = k.Make<ArenaResultDetail>();
    // With no star left to lose on grade 6 the player drops to grade 7 and arrives there with 2
    // stars.
    s->ShowResult(LOSE, 7, -1, 2, 6, false);
    k.Run(1.1);
    EXPECT_EQ(s->i_labelGrade->text(), "7");
    EXPECT_TRUE(s->i_objGradeDownEffect->activeSelf());
    EXPECT_EQ(Face(*s, 6, 0), "hidden");
    EXPECT_EQ(Face(*s, 7, 0), ArenaResultDetail::kStarOn);
    EXPECT_EQ(Face(*s, 7, 1), ArenaResultDetail::kStarOn);
    EXPECT_EQ(Face(*s, 7, 2), ArenaResultDetail::kStarOff);
    EXPECT_FALSE(Effect(*s, 7, 0, "success"));  // lit at once, without the animation
  }
}

TEST(ArenaResult, APromotionFillsTheOldGradeFirstOnlyOnADoubleWin) {
  struct Case {
    bool doubleWin;
    double switchAt;  // when the new grade shows
  };
  // On a double win the old grade's missing star is lit first, which puts the switch to the new
  // grade 1 s later.
  for (const Case c : {Case{true, 2.0}, Case{false, 1.0}}) {
    Fixture k;
    CUserData::Instance().userInfoData.nArenaStar = 1;
    auto* s = k.Make<ArenaResultDetail>();
    s->ShowResult(WIN, 8, -1, 1, 9, c.doubleWin);
    double switched = 0;
    if (c.doubleWin) {
      k.Run(1.5);
      // Grade 9 has two stars and one was held, so index 1 is the star the first of the two wins
      // fills.
      EXPECT_EQ(Face(*s, 9, 1), ArenaResultDetail::kStarOn);
      EXPECT_TRUE(Effect(*s, 9, 1, "success"));
      // Carries the time already run into the sum, so that both cases compare the moment of the
      // switch since ShowResult.
      switched = 1.5;
    }
    switched += k.RunUntil([&] { return s->i_labelGrade->text() == "8"; });
    EXPECT_NEAR(switched, c.switchAt, 0.1) << c.doubleWin;
    EXPECT_TRUE(s->i_objGradeUpEffect->activeSelf());
    EXPECT_EQ(s->i_spriteGrade->spriteName(), CUtils::GetAreanaGradeIcon(8));
    // The new grade starts its own walk after the switch; its one star needs about another second.
    k.Run(1.1);
    EXPECT_EQ(Face(*s, 8, 0), ArenaResultDetail::kStarOn);
    EXPECT_EQ(Face(*s, 8, 1), ArenaResultDetail::kStarOff);
  }
}

TEST(ArenaResult, TheMasterGradeRollsANumberThenShowsTheRank) {
  Fixture k;
  auto* s = k.Make<ArenaResultDetail>();
  s->ShowResult(WIN, 0, 12, 0, 0, false);
  std::set<std::string> rolled;
  // 27 frames cover the first 0.9 s, just short of the 1 s at which the rank replaces the rolling
  // number. The text is read before each frame, so the roll has to be there as soon as ShowResult
  // returns.
  for (int i = 0; i < 27; ++i) {
    const std::string t = s->i_labelGrade->text();
    // Small numbers keep a leading zero. The size is asserted first because the next line reads
    // both characters.
    ASSERT_EQ(t.size(), 2u) << t;
    ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(t[0])) && std::isdigit(static_cast<unsigned char>(t[1])));
    rolled.insert(t);
    k.f.engine.Frame();
  }
  // More than five different texts prove that the number changes, without tying the test to a
  // particular sequence.
  EXPECT_GT(rolled.size(), 5u);
  EXPECT_EQ(s->i_labelGrade->gameObject().transform().localPosition().y, ArenaResultDetail::kMasterLabelPos.y);
  EXPECT_EQ(s->m_colorGradeOutline.r, ArenaResultDetail::MasterOutline().r);
  const double rank = k.RunUntil([&] { return s->i_labelGrade->text() == "12"; });
  EXPECT_NEAR(0.9 + rank, 1.0, 0.1);
  EXPECT_TRUE(s->i_objMasterRank->activeSelf());
  EXPECT_NEAR(k.RunUntil([&] { return s->i_objNextPanel->activeSelf(); }), 0.5, 0.1);
  for (GameObject* set : s->i_objStarSet) EXPECT_FALSE(set->activeSelf());
  // Old and new grade are both 0, so this is no promotion: no grade-up effect, no tutorial and
  // nothing to save.
  EXPECT_FALSE(s->i_objGradeUpEffect->activeSelf());
  EXPECT_TRUE(k.tutorial->Shown().empty());
  EXPECT_EQ(k.messages->saves, 0);
}

TEST(ArenaResult, GradeTutorialsAfterAWin) {
  struct Case {
    int oldGrade, grade;
    int alreadyDone;  // a tutorial id done before, 0 none
    int shown;        // the step shown, 0 none
    int marked;       // the id marked done, 0 none
  };
  const Case cases[] = {
      {10, 9, 0, 5101, 49}, {3, 2, 0, 5801, 52}, {3, 2, 50, 0, 52},  // after the master's tutorial only marked
      {1, 0, 0, 6001, 50},  {10, 9, 49, 0, 0},                       // already done
      {10, 10, 0, 0, 0},                                             // no tutorial above grade 9
  };
  for (const Case& c : cases) {
    Fixture k;
    UserInfo& u = CUserData::Instance().userInfoData;
    // Together the two texts hold 52 cleared flags, enough for the highest id in the table, 52.
    // They are reset for each case because a finished win marks ids in them.
    u.strTutorialDone = std::string(50, '0');
    u.strTutorialDone2 = "00";
    if (c.alreadyDone) CUserData::Instance().SetTutorialDone(c.alreadyDone);
    u.nArenaStar = 0;
    auto* s = k.Make<ArenaResultDetail>();
    s->ShowResult(WIN, c.grade, 3, 0, c.oldGrade, false);
    // Long enough for the whole sequence, which on a plain win reaches the Next panel after 3.5 s.
    k.Run(5.0);
    EXPECT_EQ(k.tutorial->Shown().empty() ? 0 : k.tutorial->Shown().front(), c.shown) << c.grade;
    if (c.marked != 0) {
      EXPECT_TRUE(CUtils::IsDoneTutorial(c.marked)) << c.grade;
    }
    // Marking a tutorial sends exactly one save, even when the step itself is not shown; a case
    // that marks nothing sends none.
    EXPECT_EQ(k.messages->saves, c.marked != 0 ? 1 : 0) << c.grade;
  }
}

TEST(ArenaResult, AStarRangeOutsideTheGradeIsLoggedAndDrawsNothing) {
  Fixture k;
  testsupport::LogCapture log;
  auto* s = k.Make<ArenaResultDetail>();
  // Switches the row on with its stars unlit. Without it Face would return "hidden" and could not
  // show that the star was left alone.
  s->ShowAllStars(9);
  // Last index 4 is past the row's last index 1. No frame runs before the log is checked, so the
  // range has to be tested on the routine's first step.
  s->StartRoutine(s->ChangeStars(true, false, 9, 0, 4, 0.0f));  // grade 9 has two stars
  EXPECT_TRUE(log.Has("Error Change Star Index"));
  EXPECT_EQ(Face(*s, 9, 0), ArenaResultDetail::kStarOff);
  // The range 0 to 0 would suit a real row, so here it is the grade itself that is refused.
  s->StartRoutine(s->ChangeStars(true, false, 11, 0, 0, 0.0f));  // no star set
  EXPECT_EQ(log.Count("Error Change Star Index"), 2);
}

TEST(ArenaResult, HeroCellsAndTheBackKey) {
  Fixture k(3);
  auto* s = k.Make<ArenaResultDetail>();
  s->ShowResult(LOSE, 7, -1, 2, 7, false);
  ASSERT_EQ(s->i_heros.size(), static_cast<std::size_t>(duel_result::kHeroCells));
  // All cells exist whatever the team size; those beyond the three heroes are switched off.
  for (std::size_t i = 0; i < s->i_heros.size(); ++i) EXPECT_EQ(s->i_heros[i]->CellObject().activeSelf(), i < 3) << i;
  auto* first = dynamic_cast<HeroThumbStandIn*>(s->i_heros[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->m_nHeroId, 201);
  k.RunUntil([&] { return s->i_objNextPanel->activeSelf(); });
  // A running tutorial holds the back key.
  CUserData::Instance().userInfoData.isTutorial = true;
  k.BackKey();
  EXPECT_FALSE(k.Leaving());
  CUserData::Instance().userInfoData.isTutorial = false;
  // The statistics popup closes first.
  s->OnClickDetail();
  EXPECT_TRUE(s->i_resultDetailPopup->IsBodyShown());
  // The first press is used up by the popup and must not leave the screen as well.
  k.BackKey();
  EXPECT_FALSE(s->i_resultDetailPopup->IsBodyShown());
  EXPECT_FALSE(k.Leaving());
  // A raised speed is set on purpose, to show that leaving by the back key puts it back to 1.
  engine::Time::SetTimeScale(3.0f);
  k.BackKey();
  EXPECT_TRUE(k.Leaving());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(ArenaResultPopup, StepOneClosesToStepTwoAndStepTwoCloses) {
  Fixture k;
  auto* p = k.Make<ArenaResultPopup>();
  // The arguments are grade, stars, rank and next grade, then one more value. On grade 6 the label
  // shows the grade and not the rank 40; on grade 0 further down it shows the rank 7.
  p->SetGradeInfo(6, 2, 40, ArenaResultPopup::GetNextGrade(6), 1);
  EXPECT_EQ(ArenaResultPopup::GetNextGrade(0), 10);
  const UserInfo& u = CUserData::Instance().userInfoData;
  // SetGradeInfo also writes the stars into the user data, not just into the popup.
  EXPECT_EQ(u.nArenaStar, 2);
  EXPECT_EQ(p->i_labelGrade->text(), "6");
  EXPECT_EQ(p->i_labelNextGrade->text(), "10");
  EXPECT_TRUE(p->i_objStarSet[1]->activeSelf());
  EXPECT_FALSE(p->i_objStarSet[0]->activeSelf());
  EXPECT_TRUE(p->i_objStep1->activeSelf());
  // The return value tells the caller whether the popup is finished: the first close moves on to
  // step 2 and returns false, the second returns true.
  EXPECT_FALSE(p->OnClickClose());
  EXPECT_FALSE(p->i_objStep1->activeSelf());
  EXPECT_TRUE(p->i_objStep2->activeSelf());
  EXPECT_TRUE(p->OnClickClose());
  // The master grade shows the rank.
  p->SetGradeInfo(0, 0, 7, 10, 0);
  EXPECT_EQ(p->i_labelGrade->text(), "7");
  for (GameObject* set : p->i_objStarSet) EXPECT_FALSE(set->activeSelf());
}

}  // namespace
