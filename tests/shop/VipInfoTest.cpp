// The VIP information page: the header's VIP button opens it by tap; no VIP data shows level
// 0 and the tab of level 1 with an empty title and the bar towards level 1; the top level the
// red note, the points alone and a full bar; the tabs wrap both ways by tap; 999 reads as
// unlimited; hidden rows keep the stripes of the shown ones; a gift row without gifts is
// empty; closing tells the host, which asks the gem shop for its page on purchase.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "SideShopFixture.h"
#include "data/rules/CVIPManager.h"
#include "engine/ui/Sprite.h"
#include "gameui/widgets/VIPInfo.h"

namespace {

using shop::GemShopUI;
using shop::VIPInfoPopupDetail;
using shoptest::SideShopTest;

class VipInfoTest : public SideShopTest {
 protected:
  static VIPInfoPopupDetail& Page() { return *GemShopUI::Instance().vipInfo(); }
  static void Vip(int level, int points) {
    VIPInfoData& v = CUserData::Instance().userInfoData.vipInfo;
    v.nLevel = level;
    v.nPoint = points;
  }
};

TEST_F(VipInfoTest, NoVipDataOpensLevelOneTowardsTheFirstLevel) {
  Vip(0, 0);
  Lobby();
  ASSERT_TRUE(Tap("VIP"));
  ASSERT_TRUE(GemShopUI::IsVisible());
  VIPInfoPopupDetail& p = Page();
  EXPECT_EQ(p.level(), 1);
  EXPECT_EQ(p.titleLabel()->text(), "");
  EXPECT_EQ(p.vipLabel()->text(), "VIP 0");
  EXPECT_EQ(p.sliderLabel()->text(), "[00fefe]0[-]/10");
  EXPECT_EQ(p.nextLabel()->text(), "10 more points to the next level");
  EXPECT_FLOAT_EQ(p.barValue(), 0.0f);
  EXPECT_EQ(p.tabLabel(1)->text(), "VIP 20");
  EXPECT_EQ(p.tabLabel(3)->text(), "VIP 2");
  EXPECT_EQ(p.tabMileageLabel(2)->text(), "(Points:10)");
}

TEST_F(VipInfoTest, TheTopLevelShowsTheRedNoteAndAFullBar) {
  Vip(20, 260000);
  Lobby();
  GemShopUI::Instance().ShowVIPInfo();
  VIPInfoPopupDetail& p = Page();
  EXPECT_EQ(p.level(), 20);
  EXPECT_EQ(p.nextLabel()->text(), "[ff0000]Highest VIP level[-]");
  EXPECT_EQ(p.sliderLabel()->text(), "260000");
  EXPECT_FLOAT_EQ(p.barValue(), 1.0f);
  EXPECT_EQ(p.titleLabel()->text(), "Everything of VIP 19, and:");
}

// Next from the top level is level 1 and previous from level 1 the top level, by tap.
TEST_F(VipInfoTest, TheTabsWrapBothWays) {
  Vip(20, 260000);
  Lobby();
  GemShopUI::Instance().ShowVIPInfo();
  Frames(2);
  ASSERT_TRUE(Tap(">"));
  EXPECT_EQ(Page().level(), 1);
  ASSERT_TRUE(Tap("<"));
  EXPECT_EQ(Page().level(), 20);
  ASSERT_TRUE(Tap("<"));
  EXPECT_EQ(Page().level(), 19);
}

// Rows shown at a level: 999 is unlimited, a level's seconds are a short time, rows without
// a value are hidden and the stripes count the shown rows alone.
TEST_F(VipInfoTest, RowsReadTheirValuesAndHiddenRowsKeepTheStripes) {
  Vip(3, 160);
  Lobby();
  GemShopUI::Instance().ShowVIPInfo();
  VIPInfoPopupDetail& p = Page();
  ASSERT_EQ(p.level(), 3);
  EXPECT_EQ(p.valueLabel(2)->text(), "Unlimited");
  EXPECT_EQ(p.valueLabel(1)->text(), "Training experience +10%");
  // Row 9 has no value at level 3: hidden, "-", and the stripe goes on from row 8 to row 10.
  EXPECT_FALSE(p.valueLabel(9)->gameObject().transform().parent()->gameObject().activeSelf());
  EXPECT_EQ(p.valueLabel(9)->text(), "-");
  bool even = true;
  for (int r = 1; r <= VIPInfoPopupDetail::kRows; ++r) {
    if (!p.valueLabel(r)->gameObject().transform().parent()->gameObject().activeSelf()) continue;
    EXPECT_EQ(p.rowBackground(r)->enabled(), even) << r;
    even = !even;
  }
}

// A row the table has no values for at all is hidden as a row without a value is.
TEST_F(VipInfoTest, ARowMissingFromTheTableIsHidden) {
  Vip(3, 160);
  CVIPManager& vip = CVIPManager::Instance();
  const auto kept = *vip.m_dicValue.Find(2);
  struct Restore {
    CVIPManager& vip;
    std::array<int, 20> row;
    ~Restore() { vip.m_dicValue.Set(2, row); }
  } restore{vip, kept};
  vip.m_dicValue.Remove(2);
  Lobby();
  GemShopUI::Instance().ShowVIPInfo();
  VIPInfoPopupDetail& p = Page();
  EXPECT_FALSE(p.valueLabel(2)->gameObject().transform().parent()->gameObject().activeSelf());
  EXPECT_EQ(p.valueLabel(2)->text(), "-");
}

// A level whose gift row has a value but no gift list reads empty instead of failing.
TEST_F(VipInfoTest, AGiftRowWithoutGiftsIsEmpty) {
  Vip(3, 160);
  CVIPManager& vip = CVIPManager::Instance();
  const auto kept = *vip.m_dicValue.Find(23);
  struct Restore {
    CVIPManager& vip;
    std::array<int, 20> row;
    ~Restore() { vip.m_dicValue.Set(23, row); }
  } restore{vip, kept};
  auto row = kept;
  row[2] = 1;
  vip.m_dicValue.Set(23, row);
  Lobby();
  GemShopUI::Instance().ShowVIPInfo();
  ASSERT_TRUE(Page().valueLabel(23)->gameObject().transform().parent()->gameObject().activeSelf());
  EXPECT_EQ(Page().valueLabel(23)->text(), "");
}

// The VIP page opened alone: close closes the gem shop; purchase goes on to the gem page,
// whose OK then redraws the lobby's header.
TEST_F(VipInfoTest, CloseEndsThePopupAndPurchaseGoesOnToTheGemPage) {
  Vip(3, 160);
  Lobby();
  GemShopUI& shop = GemShopUI::Instance();
  shop.ShowVIPInfo();
  Frames(2);
  ASSERT_TRUE(Tap("Close"));
  EXPECT_FALSE(GemShopUI::IsVisible());
  shop.ShowVIPInfo();
  Frames(2);
  ASSERT_TRUE(Tap("Buy gems"));
  ASSERT_TRUE(GemShopUI::IsVisible());
  EXPECT_FALSE(shop.vipPage()->activeSelf());
  EXPECT_TRUE(shop.gemPage()->activeSelf());
  EXPECT_EQ(shop.okFunction(), "RefreshPlayerStatPanel");
  EXPECT_EQ(shop.receiver(), &CLobbyUIManager::Find()->gameObject());
}

// A VIP bonus badge whose own widget is a sprite (its label, when it has one, a child): the
// whole badge turns transparent while the bonus is not granted, keeping its place, and shows
// with the bonus text once it is.
TEST_F(VipInfoTest, TheWholeBonusBadgeHidesWhileItsBonusIsNotGranted) {
  for (bool withLabel : {false, true}) {
    VIPInfoData& v = CUserData::Instance().userInfoData.vipInfo;
    v.nFreeBlackMarketRefresh = 0;
    engine::GameObject* badge = engine::GameObject::Create("Badge");
    auto* sprite = badge->AddComponent<engine::ui::Sprite>();
    engine::ui::Label* label = nullptr;
    if (withLabel) label = engine::GameObject::Create("Label", badge)->AddComponent<engine::ui::Label>();
    auto* info = badge->AddComponent<VIPInfo>();
    info->i_VIPBonusType = VIPBonusType::BLACKMARKET_REFRESH;
    info->i_label = label;
    info->Refresh();
    EXPECT_EQ(sprite->alpha(), 0.0f) << withLabel;
    EXPECT_FALSE(info->shown()) << withLabel;
    v.nFreeBlackMarketRefresh = 2;
    info->Refresh();
    EXPECT_EQ(sprite->alpha(), 1.0f) << withLabel;
    EXPECT_TRUE(info->shown()) << withLabel;
    if (label) {
      EXPECT_EQ(label->text(), CVIPManager::Instance().GetBonusByString(VIPBonusType::BLACKMARKET_REFRESH));
    }
    v.nFreeBlackMarketRefresh = 0;
    engine::GameObject::Destroy(badge);
  }
}

}  // namespace
