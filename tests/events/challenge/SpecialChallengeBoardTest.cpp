// The special challenge board: reading the list (rewards, sort order, bad rows), the tabs'
// locks and marks and their taps, the grade-wide strip, the grade kept between openings with
// its view counts, and every close opening the benefits board again.
#include <gtest/gtest.h>

#include "ChallengeFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "events/challenge/SpecialChallengePackageItemUI.h"
#include "events/challenge/SpecialChallengeSuperTessarUI.h"
#include "net/commands/EventChallengeCommands.h"
#include "shop/gem/GemShopUI.h"
#include "shop/offers/ShopUI2.h"

using namespace challengetest;
using tavrik::SpecialChallengeQuestPackageStates;

namespace {

class ChallengeBoard : public ChallengeTest {};

TEST(ChallengeRewardText, EachRuleReadsItsTexts) {
  struct Case {
    const char* text;
    const char* key;
    std::int64_t num;
  };
  const Case cases[] = {
      {"RGACHA_50", "RGACHA_50", 1},  // a listed draw text, as it stands
      {" GACHA_3 ", " GACHA_3 ", 1},  // listed once trimmed; kept untrimmed
      {"STAMINA_20", "STAMINA", 20},  // stamina and inventory with their count
      {"INVEN_5", "INVEN", 5},
      {"STAMINA_x", "STAMINA", 0},         // a count that does not read is 0
      {"C500", "C", 500},                  // coins and gems by their letter
      {"G9876543210", "G", 9876543210LL},  // a 64-bit count
      {"GACHA_5", "G", 0},                 // a draw text not listed reads as gems, 0
      {"P1001_3", "P1001", 3},             // an item and its count
      {"STAMINA_1_2", "STAMINA", 1},       // three parts: the item rule
  };
  for (const Case& c : cases) {
    const auto read = SpecialChallengeUI::ReadReward(c.text);
    ASSERT_TRUE(read) << c.text;
    EXPECT_EQ(read->first, c.key) << c.text;
    EXPECT_EQ(read->second, c.num) << c.text;
  }
  EXPECT_FALSE(SpecialChallengeUI::ReadReward(""));
  EXPECT_FALSE(SpecialChallengeUI::ReadReward("P1001"));  // no "_" for the item rule
}

TEST(ChallengeListAnswer, UnreadableRowsAreSkippedAndNoJsonIsAnError) {
  const std::string answer = R"({"result":1,"challenge_list":[
      {"GROUP":1,"NO":1,"CHALLENGE_ID":"A","CHALLENGE_TYPE":2,"STATUS":0,"REWARD":"G1"},
      {"GROUP":6,"NO":2,"CHALLENGE_ID":"B","CHALLENGE_TYPE":2,"STATUS":0,"REWARD":"G1"},
      {"GROUP":1,"NO":"x","CHALLENGE_ID":"C","CHALLENGE_TYPE":2,"STATUS":0,"REWARD":"G1"},
      "row", {"GROUP":5,"NO":"7","CHALLENGE_ID":"D","CHALLENGE_TYPE":17,"STATUS":"1","REWARD":"G1","IS_PURCHASE":1}]})";
  const auto list = net::challenge::ReadList(answer);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->rows.size(), 2u);
  EXPECT_EQ(list->skipped, 3);
  EXPECT_EQ(list->rows[1].no, 7);
  EXPECT_EQ(list->rows[1].status, 1);
  EXPECT_TRUE(list->rows[1].isPurchase);
  EXPECT_FALSE(net::challenge::ReadList("<html>busy</html>"));
  EXPECT_EQ(net::challenge::SetStatusText(12), "challenge.set.status.php?challenge_no=12");
  EXPECT_EQ(net::challenge::ListText(), "challenge.list.php?");
}

TEST_F(ChallengeBoard, RowsSortWaitingThenInProgressThenUnownedPackageThenClaimed) {
  CUserData::Instance().userInfoData.nLevel = 80;
  Receive(Answer({
      {1, 1, "A", 2, 5, 5, 2, "G1", 0},  // claimed
      {1, 2, "B", 2, 5, 1, 0, "G1", 0},  // in progress
      {1, 3, "C", 2, 5, 5, 1, "G1", 0},  // waiting
      {1, 4, "A", 2, 5, 5, 1, "G1", 1},  // waiting, package not owned
      {1, 5, "A", 2, 5, 0, 0, "G1", 1},  // in progress, package not owned
      {1, 6, "B", 2, 5, 1, 0, "G1", 0},  // in progress, a higher number
      {2, 7, "M", 2, 5, 5, 1, "G1", 1},  // the only waiting row of MID: package not owned
      Strip(),
  }));
  EXPECT_EQ(Ids(SpecialChallengeGrades::BEGINNER), (std::vector<std::string>{"C", "B", "B", "A", "A", "A"}));
  const auto& rows = SpecialChallengeUI::Models(SpecialChallengeGrades::BEGINNER);
  EXPECT_EQ(rows[1]->no, 2);
  EXPECT_EQ(rows[2]->no, 6);
  EXPECT_EQ(rows[3]->no, 4);  // "5!A_4" before "52A_5"
  EXPECT_EQ(rows[4]->no, 5);
  EXPECT_EQ(rows[3]->packageState, SpecialChallengeQuestPackageStates::NOT_PURCHASED);
  // The shown contents follow the list order.
  EXPECT_EQ(RowIds(), Ids(SpecialChallengeGrades::BEGINNER));
  // A waiting row of a package not owned raises no mark.
  EXPECT_TRUE(Board().tab(SpecialChallengeGrades::BEGINNER)->notifyObject->activeSelf());
  EXPECT_FALSE(Board().tab(SpecialChallengeGrades::MID)->notifyObject->activeSelf());
}

TEST_F(ChallengeBoard, ALockedTabShowsNoMarkAndItsTapToastsTheLevels) {
  Receive(Answer({{1, 1, "A", 2, 5, 1, 0, "G1", 0}, {2, 2, "M", 2, 5, 5, 1, "G1", 0}, Strip()}));
  ASSERT_TRUE(SpecialChallengeUI::IsVisible());
  auto* mid = Board().tab(SpecialChallengeGrades::MID);
  EXPECT_FALSE(Board().tab(SpecialChallengeGrades::BEGINNER)->IsLock());
  EXPECT_TRUE(mid->IsLock());
  EXPECT_FALSE(mid->notifyObject->activeSelf()) << "a locked tab shows no mark";
  ASSERT_TRUE(client_.Tap(mid->gameObject()));
  EXPECT_EQ(Toast(), "Your level is 29. This opens at level 30.");
  EXPECT_EQ(Board().Grade, SpecialChallengeGrades::BEGINNER);
  EXPECT_EQ(RowIds(), std::vector<std::string>{"A"});
  Seconds(4);  // the toast goes

  // At level 30 the tab opens, shows its mark and its tap shows its grade.
  CUserData::Instance().userInfoData.nLevel = 30;
  Receive(Answer({{1, 1, "A", 2, 5, 1, 0, "G1", 0}, {2, 2, "M", 2, 5, 5, 1, "G1", 0}, Strip()}));
  EXPECT_FALSE(mid->IsLock());
  EXPECT_TRUE(mid->notifyObject->activeSelf());
  EXPECT_TRUE(Board().tab(SpecialChallengeGrades::HIGH)->IsLock());
  // Every answer rewires the tabs: still one subscription each.
  for (auto* t : Board().gradeTabs) EXPECT_EQ(t->didClickCount(), 1u);
  ASSERT_TRUE(client_.Tap(mid->gameObject()));
  EXPECT_EQ(Board().Grade, SpecialChallengeGrades::MID);
  EXPECT_EQ(RowIds(), std::vector<std::string>{"M"});
  EXPECT_EQ(mid->button->defaultColor.a, 1.0f);
  EXPECT_EQ(Board().tab(SpecialChallengeGrades::BEGINNER)->button->defaultColor.a, 0.5f);
}

TEST_F(ChallengeBoard, TheLaterGradeWideEntryFillsTheStripAndItsStatusSetsTheButtons) {
  Receive(Answer({Strip(501, 3, 10, 0), Strip(502, 7, 10, 1)}));
  auto* strip = Board().superTessarUi;
  EXPECT_TRUE(strip->gameObject().activeSelf());
  EXPECT_EQ(SpecialChallengeUI::ChallengeQuestModel->no, 502);
  EXPECT_EQ(strip->questProgressLabel->text(), "(7/10)");
  EXPECT_TRUE(strip->heroRewardClaimButton->isEnabled());
  EXPECT_TRUE(strip->notifyObject->activeSelf());
  EXPECT_FALSE(strip->heroIconSprite->grey());

  Receive(Answer({Strip(501, 3, 10, 0)}));
  EXPECT_FALSE(strip->heroRewardClaimButton->isEnabled());
  EXPECT_FALSE(strip->notifyObject->activeSelf());
  EXPECT_TRUE(strip->heroIconSprite->grey());

  Receive(Answer({Strip(501, 10, 10, 2)}));
  EXPECT_FALSE(strip->heroRewardClaimButton->isEnabled());
  EXPECT_TRUE(strip->completeMarkObject->activeSelf());

  // Without a grade-wide entry the strip is hidden and the board still shows.
  Receive(Answer({{1, 1, "A", 2, 5, 1, 0, "G1", 0}}));
  EXPECT_FALSE(strip->gameObject().activeSelf());
  EXPECT_TRUE(SpecialChallengeUI::IsVisible());
  EXPECT_EQ(RowIds(), std::vector<std::string>{"A"});
}

TEST_F(ChallengeBoard, EveryCloseReopensTheBenefitsBoardAndTheGradeAndCountsStay) {
  CUserData::Instance().userInfoData.nLevel = 80;
  const std::string answer = Answer({{3, 1, "H", 2, 5, 1, 0, "G1", 0}, Strip()});
  Receive(answer);
  EXPECT_EQ(ShownCount(SpecialChallengeGrades::BEGINNER), 1);
  ASSERT_TRUE(client_.Tap(Board().tab(SpecialChallengeGrades::HIGH)->gameObject()));
  EXPECT_EQ(ShownCount(SpecialChallengeGrades::HIGH), 1);

  ASSERT_TRUE(client_.Tap(Board().closeButton()->gameObject()));
  EXPECT_FALSE(SpecialChallengeUI::IsVisible());
  EXPECT_TRUE(PopupUI::IsVisible()) << "the benefits board opens again";
  EXPECT_NE(PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::BONUS_BENEFIT), nullptr);
  PopupUI::Instance().Hide();

  // Reopened: the grade shown last, counted again; a reload after a claim counts too.
  Receive(answer);
  EXPECT_EQ(Board().Grade, SpecialChallengeGrades::HIGH);
  EXPECT_EQ(RowIds(), std::vector<std::string>{"H"});
  EXPECT_EQ(ShownCount(SpecialChallengeGrades::HIGH), 2);
  Receive(answer);
  EXPECT_EQ(ShownCount(SpecialChallengeGrades::HIGH), 3);
  EXPECT_EQ(ShownCount(SpecialChallengeGrades::BEGINNER), 1);

  // The back key closes the same way.
  client_.driver().BackKey();
  client_.Frames(30);
  EXPECT_FALSE(SpecialChallengeUI::IsVisible());
  EXPECT_TRUE(PopupUI::IsVisible());
}

TEST_F(ChallengeBoard, BadRowsAreSkippedAndAnUnreadableAnswerKeepsTheLastList) {
  Receive(Answer({
      {1, 1, "A", 2, 5, 1, 0, "G1", 0},
      {1, 2, "B", 2, 5, 1, 0, "", 0},       // no reward text
      {1, 3, "C", 2, 5, 1, 0, "P1001", 0},  // an item without its count
      {5, 4, "S", 17, 5, 1, 0, "G1", 1},    // a package row of the grade-wide challenge
      {1, 5, "D", 2, 5, 1, 0, "G1", 0},
  }));
  EXPECT_EQ(Ids(SpecialChallengeGrades::BEGINNER), (std::vector<std::string>{"A", "D"}));
  EXPECT_EQ(SpecialChallengeUI::ChallengeQuestModel, nullptr);
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"A", "D"}));

  // A reload after a claim clears the contents; an answer that is no JSON, or a refused
  // request, shows the list the board had rather than an empty board.
  for (const char* bad : {"<html>502</html>", ""}) {
    Board().RequestInfoAndShow();
    client_.Frames(2);
    EXPECT_TRUE(RowIds().empty());
    if (*bad) Board().OnRecvList(bad);
    else Board().OnFailedRecvList(R"({"result":2,"reason":"SERVERERROR_BUSY"})");
    client_.Frames(4);
    EXPECT_TRUE(SpecialChallengeUI::IsVisible());
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"A", "D"})) << bad;
  }
}

TEST_F(ChallengeBoard, ThePreviewAndBuyButtonsOpenTheShopPages) {
  Receive(Answer({{2, 1, "M", 2, 5, 1, 0, "G1", 1}, Strip(502, 10, 10, 1)}));
  ASSERT_TRUE(client_.Tap(Board().superTessarUi->heroShowButton->gameObject()));
  EXPECT_TRUE(shop::ShopUI2::IsVisible()) << "the hero choice pack's preview";
  shop::ShopUI2::Instance().Hide();
  client_.Frames(2);
  // The beginner package is not owned: its buy button opens the gem shop on its package page.
  auto* package = Board().contentsUi->packageRow();
  ASSERT_TRUE(package->purchaseButton->isEnabled());
  ASSERT_TRUE(client_.Tap(package->purchaseButton->gameObject()));
  EXPECT_TRUE(shop::GemShopUI::IsVisible());
}

}  // namespace
