// The Sanc and PvP result screens: Sanc's count and its Next, the grade popup by the grade the
// total falls into, the outcome banners and the back key; PvP's soul-stone then coin counts,
// the fast-forward, the banners, the revenge icon, the bonus marks and its Next panel.
#include <gtest/gtest.h>

#include "DuelResultFixture.h"
#include "battle/hud/results/PVPResultDetail.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "battle/hud/results/SancResultDetail.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

namespace {

using duel_result_test::Fixture;
// The outcome codes as ShowResult takes them; the banner test below ties each code to its banner.
constexpr int WIN = 0, LOSE = 1, DRAW = 2;

// A Sanc result screen over grade limits of 100, 200, 300 and 400 points. The total before the
// duel goes into the user data before the screen is made, and ShowResult later brings the new
// total, so 95 is grade 0, 150 grade 1 and 205 grade 2.
struct Sanc : Fixture {
  SancResultDetail* s = nullptr;
  explicit Sanc(int before) {
    CGameData& data = CGameManager::Instance().GameData();
    for (int g = 1; g <= 4; ++g) data.dicZLSetting.Set("SANC_GRADE_POINT_" + std::to_string(g), 100 * g);
    CUserData::Instance().SetSancInfo(before);
    s = Make<SancResultDetail>();
  }
  // The label's parent is what gets switched on and off, so the label's own flag would not tell
  // whether the points show.
  bool GetPointShown() const {
    return s->i_labelGetPoint->gameObject().transform().parent()->gameObject().activeSelf();
  }
};

// With 150 before and after there is nothing to count: the status stays 0, the change reads a
// plain 0 without a sign, and the points show at once.
TEST(SancResult, AnUnchangedTotalShowsZeroAndNextAfterHalfASecond) {
  Sanc k(150);
  k.s->ShowResult(LOSE, 150);
  EXPECT_EQ(k.s->i_labelPoint->text(), "150");
  EXPECT_EQ(k.s->i_labelGetPoint->text(), "0");
  EXPECT_EQ(duel_result_test::Hue(k.s->i_labelGetPoint->color()), "plain");
  EXPECT_TRUE(k.GetPointShown());
  EXPECT_EQ(k.s->m_nStatus, 0);
  // RunUntil returns the seconds that passed until the condition held.
  EXPECT_NEAR(k.RunUntil([&] { return k.s->i_objNextPanel->activeSelf(); }), 0.5, 0.05);
  EXPECT_FALSE(k.s->i_objPopup->activeSelf());
  // With the Next panel up the back key leaves, at speed 1.
  engine::Time::SetTimeScale(2.0f);
  // The speed was raised to 2 just before, so reading 1 afterwards proves that leaving resets it.
  k.BackKey();
  EXPECT_TRUE(k.Leaving());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// Follows the status from 1, counting, to 2, counted. The popup then opens if the grade changed to
// one above 0 and holds the Next panel back until it is closed.
TEST(SancResult, TheCountEndsInTheGradePopupOrTheNextPanel) {
  struct Case {
    int before, after;
    int popupGrade;  // 0: no popup
  };
  const Case cases[] = {
      {205, 195, 1},  // a fall to a lower grade above 0 opens the popup
      {95, 102, 1},   // grade 0 to grade 1
      {104, 97, 0},   // a fall to grade 0 opens none
      {110, 118, 0},  // the same grade
  };
  for (const Case& c : cases) {
    Sanc k(c.before);
    // One grade title is enough, as both cases with a popup end in grade 1.
    engine::ui::Localization::LoadCsv("EN_US",
                                      "KEY,EN_US\nSANC_GRADEUP_DESC,You are now {0}.\nSANC_GRADE_TITLE_1,Bronze\n");
    engine::ui::Localization::SetLocale("EN_US");
    k.s->ShowResult(c.after > c.before ? WIN : LOSE, c.after);
    EXPECT_EQ(k.s->m_nStatus, 1);
    EXPECT_FALSE(k.GetPointShown());
    const int change = c.after - c.before;
    // to_string brings the minus sign but no plus, so a gain gets it by hand: 95 to 102 reads +7,
    // and 205 to 195 reads -10.
    EXPECT_EQ(k.s->i_labelGetPoint->text(), change > 0 ? "+" + std::to_string(change) : std::to_string(change));
    EXPECT_EQ(duel_result_test::Hue(k.s->i_labelGetPoint->color()), change > 0 ? "green" : "red") << c.before;
    // Starts from the old total, then adds the label's text whenever it differs from the last one
    // seen, looking on every poll of RunUntil.
    std::vector<std::string> seen{k.s->i_labelPoint->text()};
    k.RunUntil([&] {
      if (seen.back() != k.s->i_labelPoint->text()) seen.push_back(k.s->i_labelPoint->text());
      return k.s->m_nStatus == 2;
    });
    // The total moves point by point and skips none: 205 to 195 shows 11 different texts, both
    // ends included.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(std::abs(change) + 1)) << c.before;
    EXPECT_EQ(seen.back(), std::to_string(c.after));
    EXPECT_TRUE(k.GetPointShown());
    EXPECT_EQ(k.s->i_objPopup->activeSelf(), c.popupGrade != 0) << c.before << " -> " << c.after;
    if (c.popupGrade != 0) {
      EXPECT_EQ(k.s->i_labelPopupDetail->text(), "You are now Bronze.");
      EXPECT_EQ(k.s->i_spritePopupGrade->spriteName(), "sanc_rankicon_" + std::to_string(c.popupGrade));
      // A full second is twice the usual wait for the Next panel, so its absence here is due to
      // the open popup.
      k.Run(1.0);
      EXPECT_FALSE(k.s->i_objNextPanel->activeSelf());
      k.BackKey();  // closes the popup
      EXPECT_FALSE(k.s->i_objPopup->activeSelf());
      EXPECT_FALSE(k.Leaving());
    }
    // The half second runs from the closing of the popup, or from the end of the count where none
    // opened.
    EXPECT_NEAR(k.RunUntil([&] { return k.s->i_objNextPanel->activeSelf(); }), 0.5, 0.1) << c.before;
  }
}

TEST(SancResult, BannersAndNextDuringTheCount) {
  struct Case {
    int result;
    const char* title;
  };
  for (const Case c :
       {Case{WIN, "SANC_RESULT_VICTORY"}, Case{LOSE, "SANC_RESULT_GAMEOVER"}, Case{DRAW, "SANC_RESULT_DRAW"}}) {
    // All three outcomes go from 100 to 130, which shows that the banner follows the result code
    // and not the sign of the change.
    Sanc k(100);
    k.s->ShowResult(c.result, 130);
    EXPECT_EQ(k.s->i_objVictory->activeSelf(), c.result == WIN);
    EXPECT_EQ(k.s->i_objGameover->activeSelf(), c.result == LOSE);
    EXPECT_EQ(k.s->i_objDraw->activeSelf(), c.result == DRAW);
    EXPECT_EQ(k.s->i_labelResultTitle->text(), engine::ui::Localization::Get(c.title));
    // Longer than the half-second wait but still within the 30-point count, so Next speeds the
    // count up here instead of leaving.
    k.Run(0.6);
    k.s->OnClickNext();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), SancResultDetail::kFastForward);
    EXPECT_FALSE(k.Leaving());
  }
}

// A PvP result screen. Revenge id and bonus type are written to the shared defender data before
// the screen is made; with the defaults of 0 it shows the coin icon and no bonus marks.
struct Pvp : Fixture {
  PVPResultDetail* s = nullptr;
  explicit Pvp(int revenge = 0, int bonus = 0) {
    DefenderInfo& d = CGameManager::Instance().DefenderInfoData();
    d.nRevengeMessageId = revenge;
    d.nBonusType = bonus;
    s = Make<PVPResultDetail>();
  }
};

TEST(PvpResult, SoulStonesThenCoinsAreCounted) {
  Pvp k;
  EXPECT_TRUE(k.s->i_objNextPanel->activeSelf());  // there from the start
  // Of these arguments 120 appears as the daily points, 15 as the points won, 600 as the coins and
  // 40 as the soul stones, which are counted before the coins.
  k.s->ShowResult(120, 3, 15, 600, 40);
  EXPECT_EQ(k.s->i_labelDailyPoints->text(), "120");
  EXPECT_EQ(k.s->i_labelGetPoints->text(), "15");
  EXPECT_EQ(k.s->i_labelItems->text(), "x 0");
  EXPECT_EQ(k.s->i_labelCoins->text(), "x 0");
  EXPECT_EQ(k.s->i_SpriteRewardIcon->spriteName(), "00_coin_icon");
  EXPECT_TRUE(k.s->i_objVictory->activeSelf());
  EXPECT_FALSE(k.s->i_objGameover->activeSelf());
  // Stops partway through the soul stones, where the label must be between its two ends and the
  // coins must not have started.
  k.Run(1.5);
  EXPECT_EQ(k.s->m_nStatus, 0);
  const std::string half = k.s->i_labelItems->text();
  EXPECT_NE(half, "x 0");
  EXPECT_NE(half, "x 40");
  EXPECT_EQ(k.s->i_labelCoins->text(), "x 0");
  // The 1.5 seconds already run are added, since RunUntil measures from its own start. The coins
  // then take another 2.5 seconds of their own.
  const double items = 1.5 + k.RunUntil([&] { return k.s->m_nStatus == 1; });
  EXPECT_NEAR(items, 2.5, 0.1);
  EXPECT_EQ(k.s->i_labelItems->text(), "x 40");
  const double coins = k.RunUntil([&] { return k.s->m_nStatus == 2; });
  EXPECT_NEAR(coins, 2.5, 0.1);
  EXPECT_EQ(k.s->i_labelCoins->text(), "x 600");
  k.s->OnClickNext();
  EXPECT_TRUE(k.Leaving());
}

TEST(PvpResult, NextDuringTheCountsFastForwardsUntilTheCoinCount) {
  Pvp k;
  k.s->ShowResult(10, 1, 5, 100, 10);
  k.Run(1.0);
  k.s->OnClickNext();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), PVPResultDetail::kFastForward);
  EXPECT_FALSE(k.Leaving());
  // The change to status 1 drops the fast-forward, so a second press is needed to speed up the
  // coins.
  k.RunUntil([&] { return k.s->m_nStatus == 1; });
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);  // the coin count starts at speed 1
  k.BackKey();                                       // no popup open: the back key is Next
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), PVPResultDetail::kFastForward);
  k.RunUntil([&] { return k.s->m_nStatus == 2; });
  k.BackKey();
  EXPECT_TRUE(k.Leaving());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(PvpResult, ALossShowsNothingLootedAndEndsTheCounts) {
  Pvp k;
  k.s->ShowResult(80, 0, 0, 0, 0);
  EXPECT_TRUE(k.s->i_objGameover->activeSelf());
  EXPECT_FALSE(k.s->i_objVictory->activeSelf());
  // With no soul stones and no coins both counts finish within a single frame, and the status goes
  // straight to 2.
  k.f.engine.Frame();
  EXPECT_EQ(k.s->m_nStatus, 2);
  EXPECT_EQ(k.s->i_labelItems->text(), "x 0");
  EXPECT_EQ(k.s->i_labelCoins->text(), "x 0");
  // The statistics popup closes before the back key leaves.
  k.s->OnClickDetail();
  // The first press is used up by the statistics popup; the second one leaves.
  k.BackKey();
  EXPECT_FALSE(k.s->i_resultDetailPopup->IsBodyShown());
  EXPECT_FALSE(k.Leaving());
  k.BackKey();
  EXPECT_TRUE(k.Leaving());
}

TEST(PvpResult, RevengeIconAndBonusMarks) {
  struct Case {
    int revenge, bonus;
    const char* icon;
    bool chance;
    const char* sprite;
    std::string label;
  };
  // A revenge id other than 0 turns the coin icon into the gem. Bonus types 0 and 1 give no mark,
  // while 2, 3 and 4 mark stones and coins with the same sprite.
  const Case cases[] = {
      {0, 0, "00_coin_icon", false, "", ""},
      {7, 1, "00_gem_icon", false, "", ""},
      {0, 2, "00_coin_icon", true, "000_icon_x2", "x2"},
      {0, 3, "00_coin_icon", true, "000_icon_x3", "x3"},
      {0, 4, "00_coin_icon", true, "000_icon_max", engine::ui::Localization::Get("BASIC_MAX")},
  };
  for (const Case& c : cases) {
    Pvp k(c.revenge, c.bonus);
    k.s->ShowResult(1, 1, 1, 5, 0);
    EXPECT_EQ(k.s->i_SpriteRewardIcon->spriteName(), c.icon) << c.bonus;
    EXPECT_EQ(k.s->i_objChance->activeSelf(), c.chance) << c.bonus;
    // Without a bonus the marks are hidden, so the empty sprite and label of such a row are not
    // compared.
    if (!c.chance) continue;
    EXPECT_EQ(k.s->i_spriteSoulStoneChance->spriteName(), c.sprite);
    EXPECT_EQ(k.s->i_spriteChanceCoin->spriteName(), c.sprite);
    EXPECT_EQ(k.s->i_labelCoinChance->text(), c.label);
  }
}

}  // namespace
