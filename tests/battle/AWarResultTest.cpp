// The defence-war result screen and its lobby popups: the series marks, the point count one by
// one, the popup pages by "cstatus" and demotion, the first-promotion rewards, the promotion
// flag, the reward slots, unreadable answers and the back key.
#include <gtest/gtest.h>

#include <set>

#include "DuelResultFixture.h"
#include "battle/hud/results/AWarResultDetail.h"
#include "battle/hud/results/AwarResultPopup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/CommonRewardItem.h"

#include <nlohmann/json.hpp>

namespace {

using duel_result_test::Fixture;
using engine::GameObject;

// Feeds JSON answers to the result screen and reads back its labels, sprites and panels while the
// fixture runs simulated time. The grade held before the battle goes into the CGameManager
// singleton before the screen is made, because a demotion is judged against it: 5 recorded and
// "d_level" 6 answered opens the demotion page, as a lower number is the better grade. The tests
// follow m_nStatus, which is 1 while the points count and 2 once the count is done. The lobby
// popup's test uses the plain Fixture, as it takes its grades as arguments.
struct AWar : Fixture {
  AWarResultDetail* s = nullptr;
  explicit AWar(int gradeBefore = 5) {
    CGameManager::Instance().AWarAttackerInfoData().nGrade = gradeBefore;
    s = Make<AWarResultDetail>();
  }
  // The screen switches the block around the label, not the label itself, so the parent's own flag
  // is the one to read.
  bool GetPointShown() const {
    return s->i_labelGetPoint->gameObject().transform().parent()->gameObject().activeSelf();
  }
};

TEST(AWarResult, SeriesMarksOfTheHistory) {
  AWar k;
  // The first character of "history" is no mark: "x101" gives win, loss, win in slots 0 to 2, and
  // the two slots without a battle get a dash in the small size.
  k.s->Show(R"({"cstatus":2,"up":1,"history":"x101","d_level":5,"tpoint":300,"point":0,"d_status":1})");
  EXPECT_TRUE(k.s->i_objHistory->activeSelf());
  EXPECT_FALSE(k.s->i_objPoint->activeSelf());
  struct Mark {
    const char* sprite;
    int size;
    const char* text;
    int font;
  };
  const Mark marks[] = {{"play_indi_point_b", 50, "[00ff00]V[-]", 30},
                        {"play_indi_point_a", 40, "[ff0000]X[-]", 25},
                        {"play_indi_point_b", 50, "[00ff00]V[-]", 30},
                        {"play_indi_point_a", 40, "-", 25},
                        {"play_indi_point_a", 40, "-", 25}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(k.s->i_spriteStep[i]->spriteName(), marks[i].sprite) << i;
    EXPECT_EQ(k.s->i_spriteStep[i]->width(), marks[i].size) << i;
    EXPECT_EQ(k.s->i_labelHistory[i]->text(), marks[i].text) << i;
    EXPECT_EQ(k.s->i_labelHistory[i]->fontSize(), marks[i].font) << i;
  }
  EXPECT_TRUE(k.s->i_objWin->activeSelf());
  EXPECT_TRUE(k.s->i_objGradeWin->activeSelf());
  EXPECT_FALSE(k.s->i_objNormalWin->activeSelf());
  // A series longer than five shows its first five; a text of the leading character only changes nothing.
  AWar l;
  // Seven marks follow the leading character and the single loss is the last of them. Slot 4
  // therefore tells the first five (11111, a V) from the last five (11110, an X).
  l.s->Show(R"({"cstatus":2,"history":"x1111110"})");
  EXPECT_EQ(l.s->i_labelHistory[4]->text(), "[00ff00]V[-]");
  AWar m;
  m.s->Show(R"({"cstatus":2,"history":"x"})");
  // Not even the dashes are written for a series without marks, unlike the unused slots of a
  // series that has begun.
  EXPECT_EQ(m.s->i_labelHistory[0]->text(), "");
}

TEST(AWarResult, APointLossCountsDownOneByOneToTheTotal) {
  AWar k;
  // "tpoint" is the total after the battle, so the count starts at tpoint - point: 95 - (-5) =
  // 100, and runs down to 95.
  k.s->Show(R"({"cstatus":-1,"up":0,"point":-5,"tpoint":95,"d_level":5,"d_status":3})");
  EXPECT_EQ(k.s->i_labelCurPoint->text(), "100");
  EXPECT_EQ(k.s->i_labelGetPoint->text(), "-5");
  EXPECT_EQ(duel_result_test::Hue(k.s->i_labelGetPoint->color()), "red") << "a loss";
  EXPECT_FALSE(k.GetPointShown());
  EXPECT_EQ(k.s->m_nStatus, 1);
  EXPECT_TRUE(k.s->i_objLose->activeSelf());
  EXPECT_TRUE(k.s->i_objNormalLose->activeSelf());
  // Seeded with the opening text, so that the list also proves the count starts at 100.
  std::vector<std::string> seen{k.s->i_labelCurPoint->text()};
  k.RunUntil([&] {
    // The condition doubles as a recorder: it adds a text when it differs from the last one seen.
    // Checks that find the same number add nothing, while a skipped number would leave a gap in
    // the list compared below.
    if (seen.back() != k.s->i_labelCurPoint->text()) seen.push_back(k.s->i_labelCurPoint->text());
    return k.s->m_nStatus == 2;
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"100", "99", "98", "97", "96", "95"}));
  // The gain or loss stays hidden during the count and appears together with the Next panel at its
  // end.
  EXPECT_TRUE(k.GetPointShown());
  EXPECT_TRUE(k.s->i_objNextPanel->activeSelf());
}

TEST(AWarResult, NextDuringTheCountOnlySpeedsItUp) {
  AWar k;
  k.s->Show(R"({"cstatus":-1,"point":40,"tpoint":140,"d_level":5,"d_status":1})");
  EXPECT_EQ(k.s->i_labelGetPoint->text(), "+40");
  // At 0.05 s a step, at most 12 of the 40 steps can have run by now, so the click lands inside
  // the count.
  k.Run(0.6);
  k.s->OnClickNext();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), AWarResultDetail::kFastForward);
  EXPECT_FALSE(k.Leaving());
  // 40 steps of 0.05 s take 2 s at speed 1; at speed 10 each frame makes a step.
  EXPECT_LT(k.RunUntil([&] { return k.s->m_nStatus == 2; }), 1.5);
  // The end of the count does not restore the speed; the click that leaves does.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), AWarResultDetail::kFastForward);
  EXPECT_EQ(k.s->i_labelCurPoint->text(), "140");
  // With m_nStatus at 2 the same button leaves. The time scale is global to the engine, so it has
  // to be back at 1 or whatever runs next would be sped up too.
  k.s->OnClickNext();
  EXPECT_TRUE(k.Leaving());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(AWarResult, PagesByPromotionStatusAndDemotion) {
  struct Case {
    const char* answer;
    int gradeBefore;
    const char* page;  // the popup page shown, or "" for none
    bool point;        // the point block shows
  };
  // "cstatus" 0 and 1 open the failed and the successful promotion page. With -1 the grades
  // decide: 5 to 6 is a demotion, 5 to 5 opens nothing. The last answer, with 3, opens neither a
  // page nor the point block.
  const Case cases[] = {
      {R"({"cstatus":0,"tpoint":250,"d_level":5})", 5, "GradeUpFail", false},
      {R"({"cstatus":1,"tpoint":300,"d_level":4,"freward":["G0_100"]})", 5, "GradeUpSuccess", false},
      {R"({"cstatus":-1,"tpoint":120,"point":-10,"d_level":6})", 5, "GradeDown", true},
      {R"({"cstatus":-1,"tpoint":180,"point":10,"d_level":5})", 5, "", true},
      {R"({"cstatus":3,"up":0,"tpoint":300,"d_level":5})", 5, "", false},
  };
  for (const Case& c : cases) {
    AWar k(c.gradeBefore);
    k.s->Show(c.answer);
    const char* shown = "";
    // A page counts as shown when its own flag and the flag of the popup around it are both on.
    for (GameObject* p : {k.s->i_objGradeUpSuccess, k.s->i_objGradeUpFail, k.s->i_objGradeDown})
      if (k.s->i_objPopup->activeSelf() && p->activeSelf()) shown = p->name().c_str();
    EXPECT_STREQ(shown, c.page) << c.answer;
    EXPECT_EQ(k.s->i_objPoint->activeSelf(), c.point) << c.answer;
    // The failure page's label receives the total for every answer, even when another page or none
    // is open.
    EXPECT_EQ(k.s->i_labelGUFPoint->text(), std::to_string(nlohmann::json::parse(c.answer).value("tpoint", 0)));
    if (std::string(c.page) == "GradeDown") {
      EXPECT_EQ(k.s->i_spriteDownGrade->spriteName(), "annihilation_tessar_6");
      EXPECT_EQ(k.s->i_labelDownPoint->text(), "120");
    }
    // The Next panel follows 0.5 s after opening without a popup; with one, 0.1 s after it closes.
    k.Run(0.6);
    // The answer with 10 points may still be counting here, since its 10 steps take 0.5 s, so a
    // running count is accepted in place of the Next panel.
    if (*c.page == '\0') {
      EXPECT_TRUE(k.s->i_objNextPanel->activeSelf() || k.s->m_nStatus == 1) << c.answer;
      continue;
    }
    EXPECT_FALSE(k.s->i_objNextPanel->activeSelf()) << c.answer;
    k.BackKey();  // the back key waits for the popup
    EXPECT_TRUE(k.s->i_objPopup->activeSelf());
    k.s->OnClickPopupClose();
    EXPECT_FALSE(k.s->i_objPopup->activeSelf());
    // The time is measured from the close. The demotion's -10 points add no wait of their own
    // after it.
    EXPECT_NEAR(k.RunUntil([&] { return k.s->i_objNextPanel->activeSelf(); }), 0.1, 0.05) << c.answer;
  }
}

TEST(AWarResult, FirstPromotionRewardsSizeThePage) {
  AWar k;
  // An empty reward list keeps the page at its small size of 620 by 620 and hides the reward
  // background; rewards raise the height to 812.
  k.s->Show(R"({"cstatus":1,"d_level":4,"freward":[]})");
  EXPECT_EQ(k.s->i_spriteGUSBG->width(), 620);
  EXPECT_EQ(k.s->i_spriteGUSBG->height(), 620);
  EXPECT_FALSE(k.s->i_objGUSFirstRewardBG->activeSelf());
  EXPECT_EQ(k.s->i_spriteGUSSprite->spriteName(), "annihilation_tessar_4");
  AWar l;
  // The count is the part after the underscore, written with a thousands separator: "C0_5000"
  // shows x5,000. The list has three entries, so slot 3 has nothing to show.
  l.s->Show(R"({"cstatus":1,"d_level":4,"freward":["C0_5000","G0_30","broken"]})");
  EXPECT_EQ(l.s->i_spriteGUSBG->height(), 812);
  EXPECT_TRUE(l.s->i_objGUSFirstRewardBG->activeSelf());
  EXPECT_TRUE(l.s->i_objGUSFirstReward[0]->activeSelf());
  EXPECT_EQ(l.s->i_labelGUSFirstReward[0]->text(), "x5,000");
  EXPECT_EQ(l.s->i_labelGUSFirstReward[1]->text(), "x30");
  EXPECT_FALSE(l.s->i_objGUSFirstReward[2]->activeSelf());  // no "_": skipped
  EXPECT_FALSE(l.s->i_objGUSFirstReward[3]->activeSelf());
}

TEST(AWarResult, PromotionFlagRewardSlotsAndHint) {
  // Cleared first, since the user data is a singleton and the flag must come from this answer
  // alone.
  CUserData::Instance().SetAwarPromotion(false);
  AWar k;
  // "isup" 1 raises the promotion flag when "up" is 0. "reward" fills slot 0 and "coin" slot 1.
  k.s->Show(R"({"cstatus":-1,"up":0,"isup":1,"point":0,"tpoint":100,"apoint":3,"d_level":5,
               "reward":"P13_2","coin":"C0_1500"})");
  EXPECT_TRUE(CUserData::Instance().userInfoData.bAwarPromotion);
  EXPECT_TRUE(k.s->i_objPoint->activeSelf());  // the battle itself is a normal one
  // With 0 points there is nothing to count, so the gain shows at once, without a sign, and Next
  // follows after the plain 0.5 s.
  EXPECT_TRUE(k.GetPointShown());
  EXPECT_EQ(k.s->i_labelCurPoint->text(), "100");
  EXPECT_EQ(k.s->i_labelGetPoint->text(), "0");
  EXPECT_NE(k.s->i_labelRemainPoint->text(), "");
  EXPECT_TRUE(k.s->i_objReward[0]->activeSelf());
  EXPECT_EQ(k.s->i_labelReward[0]->text(), "x2");
  EXPECT_TRUE(k.s->i_objReward[1]->activeSelf());
  EXPECT_EQ(k.s->i_labelReward[1]->text(), "x1,500");
  EXPECT_NEAR(k.RunUntil([&] { return k.s->i_objNextPanel->activeSelf(); }), 0.5, 0.05);
  // "up" 1 does not set the flag.
  CUserData::Instance().SetAwarPromotion(false);
  AWar l;
  l.s->Show(R"({"cstatus":-1,"up":1,"isup":1,"history":"x"})");
  EXPECT_FALSE(CUserData::Instance().userInfoData.bAwarPromotion);
  EXPECT_TRUE(l.s->i_objHistory->activeSelf());
}

TEST(AWarResult, UnreadableAnswersAndRewardTextsAreHandled) {
  testsupport::LogCapture log;
  // Three kinds of bad answer: no JSON, JSON that is not an object, and an object whose values
  // have the wrong types. Each one must still end with the Next panel, or the player could not
  // leave the screen.
  for (const char* bad : {"not json", "[1,2]", R"({"point":"many","tpoint":null,"reward":"C100","coin":7})"}) {
    AWar k;
    k.s->Show(bad);
    EXPECT_FALSE(k.s->i_objReward[0]->activeSelf()) << bad;
    // Both unreadable numbers fall back to 0, so the starting total is 0 - 0.
    EXPECT_EQ(k.s->i_labelCurPoint->text(), "0") << bad;
    k.Run(0.6);
    EXPECT_TRUE(k.s->i_objNextPanel->activeSelf()) << bad;
  }
  EXPECT_TRUE(log.Has("a reward text without a count is skipped"));
  AWar k;
  EXPECT_FALSE(AWarResultDetail::SetReward("G", k.s->i_spriteReward[0], k.s->i_labelReward[0]));
  EXPECT_FALSE(AWarResultDetail::SetReward("", k.s->i_spriteReward[0], k.s->i_labelReward[0]));
  // The text is accepted and the slot is used, yet the label stays blank for this code: the 2 is
  // not shown.
  EXPECT_TRUE(AWarResultDetail::SetReward("H1_2", k.s->i_spriteReward[0], k.s->i_labelReward[0]));
  EXPECT_EQ(k.s->i_labelReward[0]->text(), "");
}

TEST(AwarResultPopup, EachPopupClosesTheOthers) {
  Fixture k;
  CGameData& data = CGameManager::Instance().GameData();
  auto row = std::make_shared<ItemPriceInfo>();
  row->nCount = 3;
  // A bonus count of -1 comes out as a dash in the demotion column, while nCount fills the
  // promotion column.
  row->nBonusCount = -1;
  row->strPrice = "G100";
  data.dicItemPriceData.Add("AWAR_SEASON_REWARD_12", row);
  data.dicItemPriceData.Add("AWAR_SEASON_REWARD_5", row);
  auto* p = k.Make<AwarResultPopup>();
  EXPECT_FALSE(p->IsPopupActive());
  p->ShowStartPromoPopup(6);
  EXPECT_TRUE(p->i_objStartPromoPopup->activeSelf());
  EXPECT_EQ(p->i_spriteCurGrade->spriteName(), "annihilation_tessar_6");
  EXPECT_EQ(p->i_spriteNextGrade->spriteName(), "annihilation_tessar_5");
  p->ShowGradeInfoPopup();
  EXPECT_FALSE(p->i_objStartPromoPopup->activeSelf());
  EXPECT_TRUE(p->i_objGradeInfoPopup->activeSelf());
  EXPECT_EQ(p->i_labelPromo[0]->text(), "3");  // row 0 is grade 12
  EXPECT_EQ(p->i_labelDemo[0]->text(), "-");
  // The table holds rows for grades 12 and 5 alone, so the second line stays blank.
  EXPECT_EQ(p->i_labelPromo[1]->text(), "");
  // The first argument picks the layout: 1 shows the season rewards with a second description line
  // at height 770, 0 does without that line at height 700.
  p->ShowRewardPopup(1, 5, 5, 0, 6, 200);
  EXPECT_TRUE(p->i_objRewardPopup->activeSelf());
  EXPECT_FALSE(p->i_objGradeInfoPopup->activeSelf());
  EXPECT_TRUE(p->i_rewardSeason->gameObject().activeSelf());
  EXPECT_FALSE(p->i_rewardCycle->gameObject().activeSelf());
  EXPECT_EQ(p->i_spriteBG->height(), 770);
  EXPECT_NE(p->i_labelRewardDesc2->text(), "");
  p->ShowRewardPopup(0, 5, 5, 0, 6, 200);
  EXPECT_EQ(p->i_spriteBG->height(), 700);
  // The same popup object is reused, so the line written by the season layout has to be emptied
  // again.
  EXPECT_EQ(p->i_labelRewardDesc2->text(), "");
  EXPECT_TRUE(p->IsPopupActive());
  p->OnClickClose();
  EXPECT_FALSE(p->IsPopupActive());
}

}  // namespace
