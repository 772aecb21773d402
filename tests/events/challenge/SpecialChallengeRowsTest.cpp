// The special challenge board's rows: the package row owned and not, the looks of ordinary,
// owned-package and unowned-package rows, the shortcut table's gates and the hard and hell
// rules, and claims against the sandbox (a claim reloads the board and pays; a refusal toasts
// its reason and pays nothing).
#include <gtest/gtest.h>

#include "ChallengeFixture.h"
#include "Server.h"
#include "WorldCommands.h"
#include "data/game/CGameManager.h"
#include "data/tables/StageInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "events/challenge/SpecialChallengeGradeObject.h"
#include "events/challenge/SpecialChallengePackageItemUI.h"
#include "events/challenge/SpecialChallengeSuperTessarUI.h"

using namespace challengetest;
using tavrik::SpecialChallengePackageItemUI;
using tavrik::SpecialChallengeQuestItemUI;

namespace {

// Registers the one stage that rows with a stage goal can resolve, before any list is received.
// Rows and package are looked up in the contents on show, so a test must tap a grade's tab before
// asking for that grade's rows.
class ChallengeRows : public ChallengeTest {
 protected:
  ChallengeRows() {
    // Stage 1013 of chapter 101 ("the Old Road"), the goal of the stage rows.
    auto stage = std::make_shared<StageInfo>();
    stage->nId = 1013;
    stage->nChapterId = 101;
    CGameManager::Instance().GameData().dicStageData.Set(1013, stage);
    CGameManager::Instance().GameData().dicZLSetting.Set("WORLD_OPEN", 10);
  }
  // Searches only the rows shown now and returns the first with this id, or null when there is
  // none.
  SpecialChallengeQuestItemUI* RowOf(const std::string& id) {
    for (auto* r : Board().contentsUi->questRows())
      if (r->Model()->questId == id) return r;
    return nullptr;
  }
  SpecialChallengePackageItemUI* Package() { return Board().contentsUi->packageRow(); }
};

TEST_F(ChallengeRows, AGradeWithoutRowsShowsItsPackageRowOwnedOrNot) {
  // Only the beginner package is owned, so one answer gives both cases: BEGINNER shows it as
  // bought, MASTER still offers it.
  Own("CHALLENGE_1");
  CUserData::Instance().userInfoData.nLevel = 80;
  Receive(Answer({{1, 1, "A", 2, 5, 1, 0, "G1", 0}, Strip()}));
  auto* owned = Package();
  ASSERT_NE(owned, nullptr);
  EXPECT_TRUE(owned->IsPurchased);
  EXPECT_TRUE(owned->alreadyPurchaseLabel->gameObject().activeSelf());
  EXPECT_FALSE(owned->purchaseButton->isEnabled());
  EXPECT_EQ(owned->descLabel->text(), engine::ui::Localization::Get("SP_CHALLENGE_PACK_COMPLETE"));
  EXPECT_EQ(owned->mileageLabel->text(), "[30 Points]");

  ASSERT_TRUE(client_.Tap(Board().tab(SpecialChallengeGrades::MASTER)->gameObject()));
  // The answer has no row of grade 4, yet the package row below must still be there: it does not
  // depend on the grade having quests.
  EXPECT_TRUE(Board().contentsUi->questRows().empty());
  auto* master = Package();
  ASSERT_NE(master, nullptr);
  EXPECT_FALSE(master->IsPurchased);
  EXPECT_TRUE(master->purchaseButton->isEnabled());
  EXPECT_FALSE(master->alreadyPurchaseLabel->gameObject().activeSelf());
  EXPECT_EQ(master->descLabel->text(), engine::ui::Localization::Get("SP_CHALLENGE_PACK_DESC"));
  EXPECT_EQ(master->mileageLabel->text(), "[300 Points]");
  EXPECT_EQ(master->iconSprite->spriteName(), "packagequest_icon_master");
  for (auto* art : master->gradeObjects)
    EXPECT_EQ(art->gameObject().activeSelf(), art->grade == SpecialChallengeGrades::MASTER);
}

// A row reads as grade, number, id, type, goal, progress, status, reward, package flag. So {1, 1,
// "B02", 2, 5, 2, 1, "C1", 0} is beginner row 1 at 2 of 5, waiting to be claimed, paying one coin,
// outside the package.
TEST_F(ChallengeRows, EachKindOfRowHasItsLook) {
  Own("CHALLENGE_1");
  CUserData::Instance().userInfoData.nLevel = 30;
  Receive(Answer({
      {1, 1, "B02", 2, 5, 2, 1, "C1", 0},      // ordinary, waiting, coins x1
      {1, 2, "TUT", 1, 1, 0, 0, "G5", 0},      // the tutorial: no shortcut
      {1, 3, "OWN", 8, 10, 10, 1, "G100", 1},  // a row of the owned package
      {1, 4, "DONE", 2, 5, 5, 2, "G5", 0},     // claimed
      {2, 5, "NOT", 2, 5, 5, 1, "G200", 1},    // a row of the middle package, not owned
      Strip(),
  }));
  auto* ord = RowOf("B02");
  ASSERT_NE(ord, nullptr);
  EXPECT_FALSE(ord->IsPackageQuest);
  EXPECT_TRUE(ord->descMiddleLabel->gameObject().activeSelf());
  EXPECT_FALSE(ord->descLabel->gameObject().activeSelf());
  EXPECT_EQ(ord->descMiddleLabel->text(), "Level up your heroes 2/5");
  // The button follows the status and not the count: this row stands at 2/5, but its status 1
  // makes it claimable.
  EXPECT_TRUE(ord->rewardNormalButton->isEnabled());
  EXPECT_TRUE(ord->VisibleNotify());
  EXPECT_FALSE(ord->rewardCountLabel->gameObject().activeSelf()) << "a count of 1 is hidden";
  EXPECT_EQ(ord->rewardIconSprite->spriteName(), "00_coin_icon");
  EXPECT_TRUE(ord->linkButton->gameObject().activeSelf());

  EXPECT_FALSE(RowOf("TUT")->linkButton->gameObject().activeSelf());

  auto* own = RowOf("OWN");
  EXPECT_TRUE(own->IsPackageQuest);
  EXPECT_TRUE(own->packageIconObject->activeSelf());
  EXPECT_TRUE(own->descLabel->gameObject().activeSelf());
  EXPECT_FALSE(own->descMiddleLabel->gameObject().activeSelf());
  EXPECT_TRUE(own->rewardPackageButton->gameObject().activeSelf());
  EXPECT_FALSE(own->rewardNormalButton->gameObject().activeSelf());
  EXPECT_EQ(own->rewardPackageLabel->text(), "Claim");
  EXPECT_TRUE(own->rewardPackageButton->isEnabled());
  EXPECT_EQ(own->rewardCountLabel->text(), "x100");

  auto* done = RowOf("DONE");
  EXPECT_TRUE(done->IsComplete());
  // Status 2 turns off the claim and the shortcut alike and greys the reward.
  EXPECT_FALSE(done->rewardNormalButton->isEnabled());
  EXPECT_FALSE(done->linkButton->isEnabled());
  EXPECT_TRUE(done->rewardIconSprite->grey());

  // Level 30 is just enough to open MID. Its row is in the same answer but is shown only once this
  // tab is tapped.
  ASSERT_TRUE(client_.Tap(Board().tab(SpecialChallengeGrades::MID)->gameObject()));
  auto* notOwned = RowOf("NOT");
  ASSERT_NE(notOwned, nullptr);
  EXPECT_TRUE(notOwned->packageIconObject->activeSelf());
  EXPECT_EQ(notOwned->linkButtonLabel->text(), "Buy package");
  EXPECT_GT(notOwned->linkButtonLabel->color().r, notOwned->linkButtonLabel->color().g) << "in red";
  EXPECT_FALSE(notOwned->linkButton->isEnabled());
  // The row is at 5/5 with status 1, which would be claimable in an owned package. Ownership comes
  // first: no claim, no shortcut and no mark.
  EXPECT_FALSE(notOwned->rewardPackageButton->isEnabled());
  EXPECT_EQ(notOwned->rewardPackageLabel->text(), "Buy package");
  EXPECT_FALSE(notOwned->VisibleNotify());
}

TEST_F(ChallengeRows, AStageGoalTheTableLacksLeavesOnlyThatRowOut) {
  Receive(Answer({{1, 1, "A", 7, 99999, 0, 0, "G1", 0},
                  {1, 2, "B03", 7, 1013, 0, 0, "G1", 0},
                  {1, 3, "C", 2, 5, 1, 7, "G1", 0},  // a status of no known value
                  {1, 4, "D", 2, 5, 1, 0, "G1", 0}}));
  // Row A goes for its stage 99999 and C for its status 7. B03 stays because the fixture
  // registered stage 1013, whose chapter 101 gives the name in the text below.
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"B03", "D"}));
  EXPECT_EQ(Board().contentsUi->questRows()[0]->descMiddleLabel->text(), "Clear a stage of the Old Road");
}

TEST_F(ChallengeRows, ShortcutsCloseTheBoardBehindTheirGates) {
  struct Case {
    int type;
    int level;
    int normalStage, hardStage;
    int hellOpen;  // -1: no constant
    const char* toast;
  };
  const Case cases[] = {
      {10, 5, 3001, 0, -1, "QUEST_IMPOSSIBLE"},       // pillage below level 6: the level toast, then this
      {18, 30, 1013, 0, -1, "NO_HARD_MODE"},          // hard while still in region 1
      {19, 30, 9001, 105001, -1, "ERROR_NOT_READY"},  // hell without its constant
      {19, 30, 9001, 105001, 0, "ERROR_NOT_READY"},   // hell switched off
      {19, 30, 9001, 105001, 40, "NO_HELL_MODE"},     // hell before hard region 6
  };
  for (const Case& c : cases) {
    CUserData::Instance().userInfoData.nLevel = c.level;
    CGameManager& gm = CGameManager::Instance();
    gm.SetCurrentNormalStageId(c.normalStage);
    gm.SetCurrentHardStageId(c.hardStage);
    // A negative value leaves the constant as it is and does not remove it. Once a case sets it,
    // later cases see it too, so the cases without a constant must stay ahead of those with 0 and
    // 40.
    if (c.hellOpen >= 0) gm.GameData().dicZLSetting.Set("HELL_OPEN", c.hellOpen);
    // The last case's shortcut closed the board; receiving a list opens it again, with a single
    // row of the type under test.
    Receive(Answer({{1, 1, "B03", c.type, 1013, 0, 0, "G1", 0}, Strip()}));
    ASSERT_TRUE(SpecialChallengeUI::IsVisible());
    ASSERT_EQ(RowIds().size(), 1u) << c.type;
    ASSERT_TRUE(client_.Tap(Board().contentsUi->questRows()[0]->linkButton->gameObject()));
    EXPECT_FALSE(SpecialChallengeUI::IsVisible()) << c.type;
    EXPECT_FALSE(PopupUI::IsVisible()) << "a shortcut does not open the benefits board";
    EXPECT_EQ(Toast(), engine::ui::Localization::Get(c.toast)) << c.type << " " << c.toast;
    // Lets the toast go before the next case. Two cases in a row expect ERROR_NOT_READY, so a
    // toast left over from the first could pass for the second's.
    Seconds(4);
  }
  // A tutorial or grade-wide row's shortcut does nothing: the board stays.
  Receive(Answer({{1, 1, "A", 17, 5, 0, 0, "G1", 0}, Strip()}));
  // Calls the handler directly, so the check does not depend on the link button being shown or
  // enabled for this type.
  Board().contentsUi->questRows()[0]->OnClickLink();
  EXPECT_TRUE(SpecialChallengeUI::IsVisible());
}

TEST_F(ChallengeRows, ARefreshPutsTheListBackAtItsTop) {
  std::vector<Row> rows;
  for (int i = 1; i <= 9; ++i) rows.push_back({1, i, "B02", 2, 5, 1, 0, "G1", 0});
  Receive(Answer(rows));
  auto* contents = Board().contentsUi;
  engine::ui::ScrollView* view = contents->scrollView;
  // A copy taken before the move, so it still holds the starting position when the refresh is
  // checked.
  const engine::Vec3 top = view->transform().localPosition();
  view->MoveRelative({0, 300});
  // Guards the test itself: if the view had not moved, the check after the refresh would pass
  // without proving anything.
  ASSERT_NE(view->transform().localPosition().y, top.y);
  contents->SetScrollBarValue(1.0f);
  EXPECT_EQ(contents->verticalScrollBar->value(), 1.0f);
  contents->Refresh();
  client_.Frames(4);
  // The 2 units allow for small settling differences and are far below the 300 the view was moved.
  EXPECT_NEAR(view->transform().localPosition().y, top.y, 2.0f) << "back at the top, not 300 units down";
  EXPECT_EQ(contents->verticalScrollBar->value(), 0.0f);
  EXPECT_EQ(contents->questRows().size(), 9u);
}

// Signs in an account that owns the beginner package, for claims answered by the sandbox server.
class ChallengeClaims : public ChallengeTest {
 protected:
  ChallengeClaims() : ChallengeTest(true) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = 2102;
    u.strLoginToken = "sandbox-token-2102";
    u.nWorldId = 1;
    Own("CHALLENGE_1");
  }
  // Finds a shown row by its server number, or null. Callers ask again after a reload instead of
  // keeping the pointer, as the reload clears the contents.
  SpecialChallengeQuestItemUI* RowNo(int no) {
    for (auto* r : Board().contentsUi->questRows())
      if (r->Model()->no == no) return r;
    return nullptr;
  }
  // Waits for at least one quest row. The grade-wide strip is not a quest row, so a list holding
  // only the strip would never satisfy it.
  bool Listed() {
    return RunUntil([this] { return SpecialChallengeUI::IsVisible() && !Board().contentsUi->questRows().empty(); });
  }
};

TEST_F(ChallengeClaims, AClaimReloadsTheBoardAndARefusalToastsItsReason) {
  Enter();
  events::ShowSpecialChallenge();
  ASSERT_TRUE(Listed());
  auto* row = RowNo(102);
  ASSERT_NE(row, nullptr);
  // The sample account holds 800 gems; the row pays 50.
  const int gems = 800;
  ASSERT_TRUE(client_.Tap(row->rewardNormalButton->gameObject()));
  // The row is missing while the list is being reloaded, so the lookup is tested for null before
  // its state is read.
  ASSERT_TRUE(RunUntil([this] { return RowNo(102) && RowNo(102)->IsComplete(); }));
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, gems + 50);
  EXPECT_TRUE(SpecialChallengeUI::IsVisible());

  // A claim the server refuses (a row still in progress, sent as a stale row would):
  // its reason shows, nothing is paid, the board stays as it was.
  RowNo(104)->OnClickNormalReward();
  ASSERT_TRUE(RunUntil([] { return !Toast().empty(); }));
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("SERVERERROR_CHALLENGE_NOT_CLEAR"));
  // Still 800 + 50 = 850: the first claim's pay stays and the refused one adds nothing.
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, gems + 50);
  EXPECT_NE(RowNo(104), nullptr);
}

TEST_F(ChallengeClaims, TheStripsClaimIsCheckedByTheServer) {
  // A list that shows the grade-wide challenge finished, which the server does not agree with.
  world_->server().AddCommand("challenge.list.php", [](sandbox::CommandContext&) {
    // The ordinary row 102 is needed beside the strip because Listed() waits for a quest row.
    return nlohmann::json::parse(Answer({{1, 102, "B02", 2, 5, 5, 1, "G50", 0}, Strip(501, 20, 20, 1)}));
  });
  Enter();
  events::ShowSpecialChallenge();
  ASSERT_TRUE(Listed());
  auto* claim = Board().superTessarUi->heroRewardClaimButton;
  // Shows that the made-up status 1 reached the strip, so the refusal below comes from the server
  // and not from a disabled button.
  ASSERT_TRUE(claim->isEnabled());
  ASSERT_TRUE(client_.Tap(claim->gameObject()));
  ASSERT_TRUE(RunUntil([] { return !Toast().empty(); }));
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("SERVERERROR_CHALLENGE_NOT_CLEAR"));
  EXPECT_TRUE(SpecialChallengeUI::IsVisible());
}

}  // namespace
