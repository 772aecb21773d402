// The challenge board's package row against the sandbox: each grade's "Buy" opens the gem
// shop's package page on that grade's own package (its tile and title), and the back key closes
// the shop and leaves the board open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "events/challenge/SpecialChallengePackageItemUI.h"
#include "shop/gem/GemShopUI.h"
#include "shop/packages/PackageShopDetail.h"
#include "shop/packages/ShopPackageItem.h"

using namespace challengetest;

namespace {

// Signs a level 80 account in through the user data before the test calls Enter(), so no grade's
// tab is locked and each package row still offers its purchase.
class ChallengePackagePage : public ChallengeTest {
 protected:
  ChallengePackagePage() : ChallengeTest(true) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = 2102;
    u.strLoginToken = "sandbox-token-2102";
    u.nWorldId = 1;
    // Every grade open, none of their packages bought.
    u.nLevel = 80;
  }
  // Steps frames until the shop's package page is active and holds tiles. The wait's own result is
  // dropped: on a page that never fills the caller gets an empty list, so it must check the size
  // before it indexes.
  std::vector<shop::ShopPackageItem*> PageTiles() {
    std::vector<shop::ShopPackageItem*> tiles;
    RunUntil([&] {
      if (!shop::GemShopUI::HasInstance() || !shop::GemShopUI::IsVisible()) return false;
      shop::PackageShopDetail* page = shop::GemShopUI::Instance().packageDetail();
      if (!page || !page->gameObject().activeInHierarchy()) return false;
      tiles = page->Tiles();
      return !tiles.empty();
    });
    return tiles;
  }
};

TEST_F(ChallengePackagePage, EachGradesBuyOpensItsOwnPackageAndTheBackKeyReturnsToTheBoard) {
  struct Case {
    SpecialChallengeGrades grade;
    const char* pkey;
    const char* title;
  };
  const Case cases[] = {
      {SpecialChallengeGrades::BEGINNER, "GEM_103", "Beginner Challenge Package"},
      {SpecialChallengeGrades::MID, "GEM_104", "Intermediate Challenge Package"},
      {SpecialChallengeGrades::HIGH, "GEM_105", "Advanced Challenge Package"},
      {SpecialChallengeGrades::MASTER, "GEM_106", "Master Challenge Package"},
  };
  Enter();
  events::ShowSpecialChallenge();
  ASSERT_TRUE(RunUntil([] { return SpecialChallengeUI::IsVisible() && Board().contentsUi->packageRow(); }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pkey);
    ASSERT_TRUE(client_.Tap(Board().tab(c.grade)->gameObject()));
    // The row is fetched only after the tap and a few frames, and again for each grade. The Grade
    // check below then proves it belongs to the tab just tapped.
    client_.Frames(3);
    tavrik::SpecialChallengePackageItemUI* row = Board().contentsUi->packageRow();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Grade, c.grade);
    ASSERT_TRUE(row->purchaseButton->isEnabled());
    ASSERT_TRUE(client_.Tap(row->purchaseButton->gameObject()));
    const auto tiles = PageTiles();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0]->gameObject().name(), c.pkey);
    // rfind from position 0 can match only at the start, so this is a prefix test: the description
    // may go on after the title.
    EXPECT_EQ(tiles[0]->i_labelDesc->text().rfind(c.title, 0), 0u) << tiles[0]->i_labelDesc->text();
    EXPECT_TRUE(tiles[0]->i_buttonBuy->isEnabled());
    EXPECT_NE(Toast(), engine::ui::Localization::Get("ERROR_NOT_READY"));
    client_.driver().BackKey();
    // The next pass taps a tab of the same board, so the shop has to be gone first.
    ASSERT_TRUE(RunUntil([] { return !shop::GemShopUI::IsVisible(); }));
    EXPECT_TRUE(SpecialChallengeUI::IsVisible());
  }
}

}  // namespace
