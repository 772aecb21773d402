// One access reward cell: the count-down text and bar, the due button, the VIP bonus text, the
// hero gift's title and the count that goes on while the cell is disabled.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "lobby/AccessRewardButton.h"

namespace {

// Counts the claims made by cells. A cell is given only the game object, so the method is bound
// under its name for the claim to reach it.
class Receiver : public engine::Component {
  ENGINE_COMPONENT(Receiver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<Receiver>& b) { b.Method("AchieveHeroGift", &Receiver::AchieveHeroGift); }
  void AchieveHeroGift() { ++claims; }
  int claims = 0;
};

class AccessRewardTest : public lobbytest::LobbyTest {
 protected:
  // Builds a cell from a copy of the info, replacing its receiver and start time. The count
  // therefore starts when the cell is made, whatever the caller set in those two fields.
  AccessRewardButton& Cell(const AccessRewardButton::Info& info) {
    AccessRewardButton* cell = AccessRewardButton::Make(*engine::GameObject::Create("Row"), {0, 0, 0});
    AccessRewardButton::Info i = info;
    i.receiver = &receiver_->gameObject();
    i.startUpTime = engine::Time::realtimeSinceStartup();
    cell->SetInfo(i);
    return *cell;
  }
  static AccessRewardButton::Info Next(int remain, int wait) {
    AccessRewardButton::Info i;
    i.title = "Day 3";
    i.rewardCode = "G";
    i.rewardValue = 30;
    i.remainSeconds = remain;
    i.waitSeconds = wait;
    i.isNextReward = true;
    return i;
  }
  // Cells made in one test share this receiver, so claims adds up over all of them.
  Receiver* receiver_ = engine::GameObject::Create("Gift")->AddComponent<Receiver>();
};

TEST_F(AccessRewardTest, TheNextRewardCountsDownAndGoesLiveAtZero) {
  AccessRewardButton& a = Cell(Next(3725, 7200));
  // 3725 seconds are 1 × 3600 + 2 × 60 + 5. The bar shows the part already waited, 3475 of 7200,
  // or about 0.48.
  EXPECT_EQ(a.timeLabel()->text(), "01:02:05");
  EXPECT_FLOAT_EQ(a.bar()->value(), (7200.0f - 3725.0f) / 7200.0f);
  EXPECT_FLOAT_EQ(a.button()->color().a, 0.5f);
  a.OnClickButton();
  EXPECT_EQ(receiver_->claims, 0);  // not due yet

  AccessRewardButton& due = Cell(Next(0, 7200));
  EXPECT_EQ(due.timeLabel()->text(), "00:00:00");
  EXPECT_FLOAT_EQ(due.bar()->value(), 1.0f);
  EXPECT_FLOAT_EQ(due.button()->color().a, 1.0f);
  due.OnClickButton();
  EXPECT_EQ(receiver_->claims, 1);
}

TEST_F(AccessRewardTest, ARewardWithNoWaitingTimeHasAFullBar) {
  AccessRewardButton& a = Cell(Next(0, 0));
  EXPECT_FLOAT_EQ(a.bar()->value(), 1.0f);
  // With only the second flag set, a wait of 0 gives a full bar instead of a division by zero. The
  // first flag alone fills the bar, and with neither set it stays empty.
  EXPECT_EQ(AccessRewardButton::BarFill(false, true, 5, 0), 1.0f);
  EXPECT_EQ(AccessRewardButton::BarFill(true, false, 5, 100), 1.0f);
  EXPECT_EQ(AccessRewardButton::BarFill(false, false, 5, 100), 0.0f);
}

TEST_F(AccessRewardTest, CollectedAndLaterCellsAreNotLive) {
  AccessRewardButton::Info done = Next(0, 600);
  // Nothing remains to wait, yet the completed state keeps the click from claiming again.
  done.isComplete = true;
  AccessRewardButton& c = Cell(done);
  EXPECT_EQ(c.timeLabel()->text(), "00:00:00");
  c.OnClickButton();
  // A later cell shows its whole wait, 5400 seconds as 01:30:00, and not the 0 in remainSeconds.
  AccessRewardButton::Info later = Next(0, 5400);
  later.isNextReward = false;
  AccessRewardButton& l = Cell(later);
  EXPECT_EQ(l.timeLabel()->text(), "01:30:00");
  EXPECT_FLOAT_EQ(l.bar()->value(), 0.0f);
  l.OnClickButton();
  // Covers the clicks on both cells, as they report to the same receiver.
  EXPECT_EQ(receiver_->claims, 0);
}

TEST_F(AccessRewardTest, TheVipBonusShowsOnlyAboveOne) {
  AccessRewardButton::Info i = Next(10, 60);
  EXPECT_FALSE(Cell(i).vipInfo()->gameObject().activeSelf());
  i.vipMultiplier = 2;
  AccessRewardButton& a = Cell(i);
  EXPECT_TRUE(a.vipInfo()->gameObject().activeSelf());
  EXPECT_EQ(a.vipInfo()->text(), engine::ui::Localization::Get("BASIC_VIP") + " x2");
}

TEST_F(AccessRewardTest, RewardIconsAndTitlesByCode) {
  AccessRewardButton::Info i = Next(10, 60);
  i.rewardCode = "H";
  i.rewardValue = 28;
  AccessRewardButton& h = Cell(i);
  EXPECT_EQ(h.rewardSprite()->spriteName(), "item_thumbnail_96");
  // A hero reward adds a coloured second line to the title, while the "C" reward puts its amount,
  // with a thousands comma, in the reward label.
  EXPECT_EQ(h.titleLabel()->text(),
            "Day 3\n[ffff00]" + engine::ui::Localization::Get("HERO_GIFT_PREMIUM_5STAR") + "[-]");
  i.rewardCode = "C";
  i.rewardValue = 12000;
  AccessRewardButton& c = Cell(i);
  EXPECT_EQ(c.rewardSprite()->spriteName(), "00_coin_icon");
  EXPECT_EQ(c.rewardLabel()->text(), "x12,000");
}

TEST_F(AccessRewardTest, TheCountGoesOnWhileTheCellIsDisabled) {
  AccessRewardButton& a = Cell(Next(100, 600));
  a.gameObject().SetActive(false);
  Seconds(30.0);
  a.gameObject().SetActive(true);
  Seconds(0.1);
  // 100 - 30 leaves 70, and the extra 0.1 seconds may cross into 69. A count that stopped while
  // disabled would still be near 100.
  EXPECT_LE(a.remainTime(), 70);
  EXPECT_GE(a.remainTime(), 69);
}

}  // namespace
