// The gem shop's claims: the VIP event's gift through the price-table purchase
// ("itemshop.buy.item.php?buy_item=bonusVip"), 300 gems once per account; a second claim is
// refused with result 2 and "SERVERERROR_VIP_EVENT_CLAIMED". Every other product goes on to
// the shop's own price-table purchase.
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr const char* kVipEventCode = "bonusVip";
constexpr int kVipEventGems = 300;
// The account's mark of its claimed VIP event gift (sandbox state).
constexpr const char* kVipEventClaimed = "vipEventClaimed";

}  // namespace

void AddGemShopCommands(CommandTable& table) {
  CommandHandler priceTable = table["itemshop.buy.item.php"];
  table["itemshop.buy.item.php"] = [priceTable](CommandContext& c) -> json {
    if (c.Require("buy_item") != kVipEventCode) {
      if (!priceTable) Refuse("SHOP_UNKNOWN_ITEM", c.Require("buy_item"));
      return priceTable(c);
    }
    json& d = c.account.userData;
    if (d.value(kVipEventClaimed, 0) == 1) Refuse("SERVERERROR_VIP_EVENT_CLAIMED");
    json changed = json::object();
    GiveReward(c.account, "GEM", kVipEventGems, changed);
    d[kVipEventClaimed] = 1;
    return {{"result", 1}, {"user_data", changed}};
  };
}

}  // namespace sandbox
