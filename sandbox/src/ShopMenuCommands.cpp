// The lobby's shop menu: its shop data, the option-card draws and their day's count of coin
// draws, and the free first bonus claim.
//
// A draw names a price row's server code ("option_type") and a count of 1; the sandbox prices
// it by its own row of the price table (coins for the normal draw, gems for premium and prism)
// and picks the card on the account's own sequence of draws. Coin draws are limited to
// kCoinDrawsADay a day of the game's time zone (UTC+9); "itemshop.get.option.php" tells how
// many are left ("ocnt" of "mcnt") and the seconds until the count resets ("rtime"). The first
// bonus pays once, to a player above level 39. Refusals answer result 2 with a "reason" and
// leave the account as it was.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::int64_t kCoinDrawsADay = 10;
constexpr std::int64_t kFirstBonusGems = 100;
constexpr int kFirstBonusLevel = 40;
// The account's keys: the server day and count of its coin draws; the first
// bonus taken.
constexpr const char* kCoinDay = "optionCoinDay";
constexpr const char* kCoinDraws = "optionCoinDraws";
constexpr const char* kFirstBonus = "firstBonusTaken";

// The three draws: price row, the cards one may give, the account's sequence.
struct Draw {
  const char* row;
  int cards[2];
  const char* counter;
};
constexpr Draw kDraws[] = {
    {"GACHA_OP_N", {10101, 10110}, "OPTION_DRAWS_N"},
    {"GACHA_OP_P", {10110, 10120}, "OPTION_DRAWS_P"},
    {"GACHA_OP_PS", {10120, 10119}, "OPTION_DRAWS_PS"},
};

// Coin draws taken today.
std::int64_t CoinDrawsToday(const Account& a, std::int64_t now) {
  return HeldNumber(a.userData, kCoinDay) == ServerDay(now) ? HeldNumber(a.userData, kCoinDraws) : 0;
}

const Draw* DrawOfCode(const State& s, const std::string& code) {
  for (const Draw& d : kDraws) {
    const auto it = s.priceServerCodes.find(d.row);
    if (it != s.priceServerCodes.end() && !code.empty() && it->second == code) return &d;
  }
  return nullptr;
}

// Takes a "G<n>" or "C<n>" price; the reason of a shortage, else empty.
std::string PayPrice(Account& a, const std::string& price, json& changed) {
  const char* key = price.size() >= 2 && price[0] == 'G'   ? "GEMS"
                    : price.size() >= 2 && price[0] == 'C' ? "COINS"
                                                           : nullptr;
  if (!key) return "SHOP_UNKNOWN_ITEM";
  std::int64_t each = 0;
  for (std::size_t i = 1; i < price.size(); ++i) {
    if (price[i] < '0' || price[i] > '9' || each > 1'000'000'000) return "SHOP_UNKNOWN_ITEM";
    each = each * 10 + (price[i] - '0');
  }
  json& d = a.userData;
  if (HeldNumber(d, key) < each) return key[0] == 'G' ? "SERVERERROR_USERGEM" : "SERVERERROR_USERCOIN";
  d[key] = HeldNumber(d, key) - each;
  changed[key] = d[key];
  return {};
}

json ShopData(CommandContext&) { return {{"result", 1}}; }

json OptionDraw(CommandContext& c) {
  const Draw* draw = DrawOfCode(c.state, c.Require("option_type"));
  if (!draw) Refuse("SHOP_UNKNOWN_ITEM", "option_type " + c.Require("option_type"));
  if (c.Require("option_count") != "1")
    Refuse("SERVERERROR_PRODUCT_VALUE", "option_count " + c.Require("option_count"));
  const auto price = c.state.prices.find(draw->row);
  if (price == c.state.prices.end()) Refuse("SHOP_UNKNOWN_ITEM", std::string(draw->row) + " has no price");
  const std::int64_t now = c.state.clock.Now();
  const bool coins = price->second.rfind('C', 0) == 0;
  const std::int64_t today = CoinDrawsToday(c.account, now);
  if (coins && today >= kCoinDrawsADay) Refuse("OPTION_GACHA_LIMIT", "no coin draws left today");
  json changed = json::object();
  if (const std::string why = PayPrice(c.account, price->second, changed); !why.empty()) Refuse(why);
  if (coins) {
    c.account.userData[kCoinDay] = ServerDay(now);
    c.account.userData[kCoinDraws] = today + 1;
  }
  const int card = draw->cards[NextDraw(c.account, draw->counter) % 2];
  GiveOptionCard(c.account, card, changed);
  return {{"result", 1}, {"gacha_list", json::array({"O" + std::to_string(card)})}, {"user_data", changed}};
}

json OptionInfo(CommandContext& c) {
  const std::int64_t now = c.state.clock.Now();
  return {{"result", 1},
          {"mcnt", kCoinDrawsADay},
          {"ocnt", kCoinDrawsADay - CoinDrawsToday(c.account, now)},
          {"rtime", SecondsToNextServerDay(now)}};
}

json BonusClaim(CommandContext& c) {
  const std::string& pack = c.Require("bonus_pack");
  if (pack != "FIRST_BONUS") Refuse("SHOP_UNKNOWN_ITEM", "bonus_pack " + pack);
  if (HeldNumber(c.account.userData, "LEVEL") < kFirstBonusLevel) Refuse("FIRST_BONUS_LIMIT_LEVEL");
  if (HeldNumber(c.account.userData, kFirstBonus) != 0) Refuse("FIRST_BONUS_ALREADY_RECEIVED");
  c.account.userData[kFirstBonus] = 1;
  json changed = json::object();
  c.account.userData["GEMS"] = HeldNumber(c.account.userData, "GEMS") + kFirstBonusGems;
  changed["GEMS"] = c.account.userData["GEMS"];
  return {{"result", 1}, {"user_data", changed}};
}

}  // namespace

void AddShopMenuCommands(CommandTable& table) {
  table["itemshop.get.php"] = ShopData;
  table["itemshop.buy.option.php"] = OptionDraw;
  table["itemshop.get.option.php"] = OptionInfo;
  table["bonus.validate.php"] = BonusClaim;
}

}  // namespace sandbox
