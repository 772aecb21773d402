#include <gtest/gtest.h>

#include "gacha/results/GachaPopupUI.h"
#include "support/HeadlessClient.h"

// The result popup is one object, made on first use and found again after; it starts hidden.
TEST(GachaPopupUISetup, InstanceIsMadeOnceAndStartsHidden) {
  testsupport::HeadlessClient client({.platform = false});
  gacha::GachaPopupUI& first = gacha::GachaPopupUI::Instance();
  EXPECT_EQ(&first, &gacha::GachaPopupUI::Instance());
  EXPECT_FALSE(gacha::GachaPopupUI::IsVisible());
}
