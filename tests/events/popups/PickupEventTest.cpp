// The pickup event popup: the total bar and the reached steps from the board's answer, covered
// and uncovered cells, a pick tapped on a covered cell against the sandbox (the price taken,
// the cell revealed after its effect, the board not rebuilt, taps while a request is pending
// ignored), a shortage sending nothing, a pick number that is no position revealing the cell
// holding it, the reset label kept, and the sandbox's refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EventPopupFixture.h"
#include "core/ui/BonusBenefitOpenState.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "events/popups/PickupEventPopupUI.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"

using events::PickupEventPopupUI;
using nlohmann::json;

namespace {

template <bool withServer>
class PickupBase : public eventpopuptest::EventPopupTest {
 protected:
  PickupBase() : EventPopupTest(withServer) {}
  PickupEventPopupUI& Popup() { return PickupEventPopupUI::Instance(); }
  static std::string Board(int rcnt, json picks = json::array(), int etime = 7200) {
    json steps = json::array({{{"rkey", 10}, {"rval", "C50000"}}, {{"rkey", 40}, {"rval", "EXP_500"}}});
    return json{{"result", 1}, {"cost", 10}, {"etime", etime}, {"rcnt", rcnt}, {"step", steps}, {"pick", picks}}.dump();
  }
  void Answer(const std::string& board, bool refresh = true) {
    Popup().GetPickupInfo(refresh);
    Popup().ShowPickupInfo(board);
    this->client_.Frames(3);
  }
  engine::Color StepIcon(int i) {
    return Popup()
        .stepCell(i)
        .transform()
        .Find("BG")
        ->Find("Icon")
        ->gameObject()
        .template GetComponent<engine::ui::Sprite>()
        ->color();
  }
  // Opens the popup from the sandbox's board and waits for it.
  void OpenFromSandbox() {
    this->Enter();
    const std::size_t before = this->Count("pickup.main.php");
    LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::PickupEvent, nullptr, "");
    this->Await("pickup.main.php", before);
    ASSERT_TRUE(Popup().isTouch());
  }
};
// Answers delivered by hand.
class PickupBoardTest : public PickupBase<false> {};
// Against the sandbox.
class PickupEventTest : public PickupBase<true> {};

TEST_F(PickupBoardTest, TheBarFillsTowardsSixtyAndAStepAtTheCountIsReached) {
  Enter();
  const engine::Color grey = engine::Color::FromBytes(0x80, 0x80, 0x80);
  const struct {
    int rcnt;
    float bar;
    bool firstGrey, secondGrey;
  } cases[] = {{0, 0.0f, false, false},         {10, 10.0f / 60.0f, true, false}, {39, 39.0f / 60.0f, true, false},
               {40, 40.0f / 60.0f, true, true}, {60, 1.0f, true, true},           {75, 1.0f, true, true}};
  for (const auto& c : cases) {
    Answer(Board(c.rcnt));
    EXPECT_FLOAT_EQ(Popup().totalBar()->value(), c.bar) << c.rcnt;
    EXPECT_EQ(StepIcon(0), c.firstGrey ? grey : engine::Color::White()) << c.rcnt;
    EXPECT_EQ(StepIcon(1), c.secondGrey ? grey : engine::Color::White()) << c.rcnt;
  }
  // Four step cells in a row from the left; with two steps the others are hidden; the EXP step
  // reads its number.
  for (int i = 0; i < PickupEventPopupUI::kStepCells; ++i)
    EXPECT_FLOAT_EQ(Popup().stepCell(i).transform().localPosition().x, -225.0f + 150.0f * static_cast<float>(i)) << i;
  EXPECT_FALSE(Popup().stepCell(2).activeSelf());
  EXPECT_EQ(
      Popup().stepCell(1).transform().Find("BG")->Find("Label")->gameObject().GetComponent<engine::ui::Label>()->text(),
      "+500");
  EXPECT_TRUE(PickupEventPopupUI::IsVisible());
}

TEST_F(PickupBoardTest, CoveredCellsArePickableAndUncoveredOnesShowTheirReward) {
  Enter();
  Answer(Board(3, json::array({{{"rkey", 0}, {"rval", ""}}, {{"rkey", 1}, {"rval", "P44_1"}}})));
  EXPECT_TRUE(Popup().cell(0).isCovered());
  EXPECT_TRUE(Popup().cell(0).isTouch());
  EXPECT_TRUE(Popup().cell(0).pressScale());
  EXPECT_FALSE(Popup().cell(1).isCovered());
  EXPECT_FALSE(Popup().cell(1).isTouch());
  EXPECT_FALSE(Popup().cell(1).pressScale());
  // Two entries: the rest of the board is hidden.
  EXPECT_FALSE(Popup().cell(2).gameObject().activeSelf());
  // A board that does not read keeps the page and takes no pick.
  Popup().GetPickupInfo(false);
  Popup().ShowPickupInfo("not json");
  EXPECT_FALSE(Popup().isTouch());
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("SERVERERROR_UNKNOWN"));
}

TEST_F(PickupBoardTest, TheBackButtonShowsOnlyOverTheBenefitsBoardAndClosesThePopup) {
  Enter();
  Answer(Board(0));
  EXPECT_FALSE(Popup().backButton()->activeSelf());
  tavrik::BonusBenefitOpenState::State(tavrik::PopupOpenStates::OPENED);
  Answer(Board(0));
  EXPECT_TRUE(Popup().backButton()->activeSelf());
  ASSERT_TRUE(client_.Tap(*Popup().backButton()));
  EXPECT_FALSE(PickupEventPopupUI::IsVisible());
  tavrik::BonusBenefitOpenState::Exit();
}

TEST_F(PickupBoardTest, TheResetLabelIsSetOncePerAnswer) {
  Enter();
  Answer(Board(0, json::array(), 7200));
  const std::string shown = Popup().resetLabel()->text();
  EXPECT_FALSE(shown.empty());
  Seconds(3.0);
  EXPECT_EQ(Popup().resetLabel()->text(), shown);
}

TEST_F(PickupEventTest, ATappedCellIsPaidRevealedAfterItsEffectAndTheBoardIsNotRebuilt) {
  CUserData::Instance().userInfoData.itemList.Set("P33", 60);
  OpenFromSandbox();
  events::PickupItem& cell = Popup().cell(0);
  ASSERT_TRUE(cell.isCovered());
  const std::size_t picks = Count("pickup.reward.php"), boards = Count("pickup.main.php");
  ASSERT_TRUE(client_.Tap(cell.gameObject().transform().Find("Cover")->gameObject()));
  ASSERT_TRUE(RunUntil([&] { return Count("pickup.main.php") > boards; }));
  EXPECT_EQ(Queries("pickup.reward.php").size(), picks + 1);
  EXPECT_EQ(Queries("pickup.reward.php").back(), "no=0");
  // The effect shows at once, the reward a second later.
  EXPECT_TRUE(cell.effectShown());
  EXPECT_TRUE(cell.isCovered());
  Idle(1.3);
  EXPECT_FALSE(cell.isCovered());
  EXPECT_FALSE(cell.reward().empty());
  EXPECT_TRUE(cell.effectShown());  // the refresh after the pick did not rebuild the board
  EXPECT_EQ(Held("P33"), 50);
  EXPECT_NE(Popup().totalLabel()->text().find("31"), std::string::npos);
}

TEST_F(PickupEventTest, AShortageSendsNothing) {
  CUserData::Instance().userInfoData.itemList.Set("P33", 5);
  OpenFromSandbox();
  const std::size_t picks = Count("pickup.reward.php");
  ASSERT_TRUE(client_.Tap(Popup().cell(0).gameObject().transform().Find("Cover")->gameObject()));
  Idle();
  EXPECT_EQ(Count("pickup.reward.php"), picks);
  EXPECT_TRUE(Popup().cell(0).isCovered());
}

TEST_F(PickupBoardTest, APickRevealsTheCellHoldingItsNumberAndPendingTapsAreNoPick) {
  Enter();
  // Board numbers that are not positions: number 12 is the third cell.
  Answer(Board(
      0, json::array({{{"rkey", 10}, {"rval", ""}}, {{"rkey", 11}, {"rval", ""}}, {{"rkey", 12}, {"rval", ""}}})));
  CUserData::Instance().userInfoData.itemList.Set("P33", 60);
  Popup().OnClickPickup(12);
  Popup().SuccessPickup(json{{"result", 1}, {"reward", "G_100"}}.dump());
  Idle(1.2);
  EXPECT_TRUE(Popup().cell(0).isCovered());
  EXPECT_FALSE(Popup().cell(2).isCovered());
  EXPECT_EQ(Popup().cell(2).reward(), "G_100");
  // A tap while the board's request is pending is no pick.
  Popup().GetPickupInfo(false);
  Popup().cell(0).OnClick();
  Popup().SuccessPickup(json{{"result", 1}, {"reward", "C50000"}}.dump());
  Idle(1.2);
  EXPECT_TRUE(Popup().cell(0).isCovered());
  // A number no cell holds reveals nothing.
  Answer(Board(0, json::array({{{"rkey", 10}, {"rval", ""}}})));
  Popup().OnClickPickup(99);
  Popup().SuccessPickup(json{{"result", 1}, {"reward", "G_100"}}.dump());
  Idle(1.2);
  EXPECT_TRUE(Popup().cell(0).isCovered());
}

TEST_F(PickupEventTest, ARefusedPickIsToastedPaysNothingAndTheBoardTakesPicksAgain) {
  CUserData::Instance().userInfoData.itemList.Set("P33", 60);
  OpenFromSandbox();
  // The sample board's cell 1 is uncovered already: the refusal is toasted, nothing is paid and
  // the popup takes picks again once the board is drawn anew.
  const std::size_t before = Count("pickup.reward.php"), boards = Count("pickup.main.php");
  Popup().OnClickPickup(1);
  ASSERT_TRUE(AwaitToast());
  EXPECT_EQ(Count("pickup.reward.php"), before + 1);
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("PICKUP_ALREADY_OPEN"));
  Await("pickup.main.php", boards);
  EXPECT_TRUE(Popup().isTouch());
  EXPECT_EQ(Held("P33"), 60);
}

}  // namespace
