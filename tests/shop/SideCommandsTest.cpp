// The side shops' command text: the price row's server code goes through the command
// builder's escaping, so a code carrying "&", "=" or "?" cannot add parameters.
#include <gtest/gtest.h>

#include "net/commands/ShopCommands.h"
#include "net/commands/StageCommands.h"

namespace {

TEST(SideShopCommands, TheServerCodeIsEscaped) {
  const struct {
    const char* code;
    const char* text;
  } cases[] = {
      {"itemShopCoin_1", "itemshop.buy.item.php?buy_item=itemShopCoin_1"},
      {"a&b=c?d", "itemshop.buy.item.php?buy_item=a%26b%3Dc%3Fd"},
      {"", "itemshop.buy.item.php?buy_item="},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(net::shop::ItemShopBuyText(k.code), k.text) << k.code;
  }
}

}  // namespace
