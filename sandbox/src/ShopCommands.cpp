// The item shop: the product lists of the shop popup's pages and every purchase they send.
// Every price is the sandbox's own row, whatever the client believes: a purchase names only a
// product id (and its product code, checked against the row) and a count, never a price.
//
// Lists: the random shop, one list per account and refresh period (the day's refresh hours,
// UTC, as the game's BLACK_MARKET settings give them), replaced at once for "refresh_price"
// gems unless the account's VIP refreshes for free; the stamina page, the event pages (by event
// id, with their purchase limits), the mileage page ("eno" and the hero preview
// "next_shop_list", whose "NEXT_DAY" is written in the game's time zone, UTC+9), and the arena
// lists the arena's and the sky arena's main answers carry (ArenaShopList, SkyShopList). The
// Sanc and maze rows are priced here; their lists come with those modes.
//
// Purchases: the product must be on the account's list (a random list of an earlier period or
// refresh is stale), its count 1 or, for a multi-buy row, at most kMultiMax, not sold out and
// within its limit, and paid in the row's currency: gems, coins, friend points, items or hero
// pieces. The grants go into "user_data"; an option card also answers "gacha_list" ["O<id>"],
// hero pieces "j_gacha_list", and a card pack opens at once as "box_item" with the cards in
// "op_gacha_list" (and "gacha_list", which the client reads first). The price-table purchases
// ("itemshop.buy.item.php", "training.set.booster.php") name a row's server code: stamina,
// inventory slots, shields, coin packs and training boosters. A refusal answers result 2 with
// its reason and leaves the account as it was.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr const char* kNotFound = "SERVERERROR_NOT_FOUND_SHOP_ID";
constexpr const char* kNoGems = "SERVERERROR_USERGEM";
constexpr const char* kNoCoins = "SERVERERROR_USERCOIN";
constexpr const char* kNoPoints = "SERVERERROR_USERPOINT";
constexpr const char* kSoldOut = "SERVERERROR_SOLD_OUT";
constexpr const char* kLimit = "SERVERERROR_BUY_LIMIT";
constexpr const char* kBadCount = "SERVERERROR_PRODUCT_VALUE";
constexpr const char* kStoreBroken = "SERVERERROR_REDIS_CONNECT";

// The most a multi-buy row sells in one purchase.
constexpr std::int64_t kMultiMax = 99;
// The random shop's refresh hours of the day in UTC: tables/ZLInfoData.tsv's
// BLACK_MARKET1_TIME .. BLACK_MARKET4_TIME, which the client shows.
constexpr std::array<int, 4> kRefreshHours = {3, 9, 15, 21};
constexpr std::size_t kRandomListSize = 6;

// One product of a fixed list.
struct Row {
  int id;
  const char* code;   // what the player gets
  const char* price;  // what one costs
  int limit;          // purchases allowed, 0 for no limit
  bool multi;         // may be bought several at once
};

// The stamina page ("shop.get.item.php", "shop.buy.item.php").
constexpr Row kStaminaRows[] = {
    {101, "STAMINA_1", "G30", 1, false},
    {102, "P24_5", "G40", 10, true},
    {103, "STAMINA_2", "G55", 0, false},
};
// The event pages by event id: an id up to 1000 is also the item that pays there.
struct EventList {
  int eventId;
  std::vector<Row> rows;
};
const std::vector<EventList>& EventLists() {
  static const std::vector<EventList> lists = {
      {63,
       {{631, "P21_10", "P63_5", 3, false},
        {632, "J671_5", "P63_10", 0, false},
        {633, "O10110", "P63_30", 1, false},
        {634, "P44_1", "P63_3", 0, true},
        {635, "C5000", "P63_2", 0, false}}},
      {1001, {{10011, "P24_3", "G30", 2, false}, {10012, "OP_19", "G150", 1, false}}},
      // The event arena's coin shop, paid with the coins its wins pay (item 33): four products,
      // the short page.
      {33,
       {{331, "P24_2", "P33_10", 3, false},
        {332, "J671_5", "P33_30", 0, false},
        {333, "P44_1", "P33_60", 1, false},
        {334, "C5000", "P33_5", 0, false}}},
  };
  return lists;
}
// The mileage page, paid in mileage coins (item 62), and its event number.
constexpr int kMileageEvent = 7;
constexpr Row kMileageRows[] = {
    {701, "J671_10", "P62_100", 0, true},
    {702, "O10120", "P62_300", 1, false},
    {703, "P44_2", "P62_50", 5, false},
};
// The ladders' coin shops: arena (item 17), sky arena (61), Sanc (53); the maze goblin's rows
// (the guild shop is sold by GuildServiceCommands.cpp, from its own guild's sample).
constexpr Row kArenaRows[] = {
    {1701, "P21_5", "P17_20", 0, false},  {1702, "J671_5", "P17_50", 0, false}, {1703, "O10101", "P17_80", 0, false},
    {1704, "P44_1", "P17_30", 0, true},   {1705, "C10000", "P17_10", 0, true},  {1706, "P50_2", "P17_15", 0, false},
    {1707, "OP_19", "P17_100", 0, false},
};
constexpr Row kSkyRows[] = {
    {6101, "P21_5", "P61_20", 0, false},
    {6102, "P44_1", "P61_30", 0, true},
    {6103, "J671_5", "P61_60", 0, false},
};
constexpr Row kSancRows[] = {
    {5301, "P21_5", "P53_20", 0, false},
    {5302, "P44_1", "P53_30", 0, true},
    {5303, "O10101", "P53_90", 0, false},
};
constexpr Row kMazeRows[] = {
    {9001, "P21_5", "G20", 1, false},
    {9002, "OP_19", "C30000", 1, false},
};
// The random shop's pool: a list draws kRandomListSize of them.
struct PoolRow {
  const char* code;
  const char* price;
};
constexpr PoolRow kRandomPool[] = {
    {"P21_5", "C5000"}, {"P44_1", "G30"},     {"J101_10", "C20000"}, {"O10101", "C30000"},
    {"C10000", "G20"},  {"STAMINA_1", "G25"}, {"P50_3", "C6000"},    {"OP_19", "G200"},
    {"P13_2", "C4000"}, {"J671_5", "G50"},    {"P24_2", "C3000"},    {"P20_1", "C8000"},
};

std::int64_t ShopCommandsHeld(const json& d, const char* key) { return HeldNumber(d, key); }

// The number after the first "_" of a code ("P21_5" -> 5), 1 without one, -1 when malformed.
std::int64_t CodeCount(const std::string& code) {
  const auto bar = code.find('_');
  if (bar == std::string::npos) return 1;
  return WholeOrNone(code.substr(bar + 1)).value_or(-1);
}
std::string CodeHead(const std::string& code) { return code.substr(0, code.find('_')); }

// Takes `count` times a price code from the account; the reason of a shortage or of a price
// the sandbox cannot take, else empty.
std::string Pay(Account& a, const std::string& price, std::int64_t count, json& changed) {
  if (price.size() < 2) return kNotFound;
  json& d = a.userData;
  const auto take = [&](const char* key, const char* reason) -> std::string {
    const auto each = WholeOrNone(price.substr(1));
    if (!each || *each < 0) return kNotFound;
    const std::int64_t total = *each * count;
    if (ShopCommandsHeld(d, key) < total) return reason;
    d[key] = ShopCommandsHeld(d, key) - total;
    changed[key] = d[key];
    return {};
  };
  switch (price[0]) {
    case 'G': return take("GEMS", kNoGems);
    case 'C': return take("COINS", kNoCoins);
    case 'F': return take("FRIENDSHIP_POINT", kNoPoints);
    case 'P':
    case 'J': {
      const std::int64_t each = CodeCount(price);
      if (price.find('_') == std::string::npos || each < 0) return kNotFound;
      const std::int64_t total = each * count;
      if (total > 1'000'000'000) return kNoPoints;
      if (!TakeItem(a, CodeHead(price), static_cast<int>(total), changed)) return kNoPoints;
      return {};
    }
    default: return kNotFound;
  }
}

// Gives `count` of a product code; the draw lists it answers go into `answer`.
void Grant(Account& a, const std::string& code, std::int64_t count, json& changed, json& answer) {
  json& d = a.userData;
  if (code.rfind("OP_", 0) == 0) {
    const json cards = OpenCardPacks(a, count, changed);
    answer["gacha_list"] = cards;
    answer["op_gacha_list"] = cards;
    answer["box_item"] = {{"REWARD_KEY", code}, {"REWARD_VALUE", count}};
  } else if (code[0] == 'O') {
    const int id = static_cast<int>(WholeOrNone(code.substr(1)).value_or(0));
    json cards = json::array();
    for (std::int64_t k = 0; k < count; ++k) {
      GiveOptionCard(a, id, changed);
      cards.push_back(code);
    }
    answer["gacha_list"] = cards;
  } else if (code[0] == 'J') {
    const std::int64_t n = CodeCount(code) * count;
    GiveReward(a, CodeHead(code), static_cast<int>(n), changed);
    answer["j_gacha_list"] = json::array({{{"key", CodeHead(code)}, {"value", n}}});
  } else if (code[0] == 'P') {
    GiveReward(a, CodeHead(code), static_cast<int>(CodeCount(code) * count), changed);
  } else if (code[0] == 'C') {
    changed["COINS"] = AddCoins(a, WholeOrNone(code.substr(1)).value_or(0) * count);
  } else if (code.rfind("STAMINA_", 0) == 0) {
    const std::int64_t stamina = ShopCommandsHeld(d, "CURRENT_STAMINA") +
                                 CodeCount(code) * count * ShopCommandsHeld(d, "MAX_STAMINA");
    d["CURRENT_STAMINA"] = stamina;
    changed["CURRENT_STAMINA"] = stamina;
  }
}

// The purchases made of a list's products: "shopBuys"."<list>"."<id>".
json& Buys(Account& a, const std::string& list) {
  json& all = a.userData["shopBuys"];
  if (!all.is_object()) all = json::object();
  json& mine = all[list];
  if (!mine.is_object()) mine = json::object();
  return mine;
}
std::int64_t Bought(Account& a, const std::string& list, int id) {
  return ShopCommandsHeld(Buys(a, list), std::to_string(id).c_str());
}

// A product row as a list answer writes it.
json ListEntry(Account& a, const std::string& list, const Row& r) {
  const std::int64_t done = Bought(a, list, r.id);
  return {{"PRODUCT_ID", r.id},         {"PRODUCT_KEY", r.id},
          {"PRODUCT_VALUE", r.code},    {"PRODUCT_STATUS", r.limit > 0 && done >= r.limit ? 1 : 0},
          {"PRODUCT_PRICE", r.price},   {"PRODUCT_LIMIT", r.limit > 0 ? 1 : 0},
          {"PRODUCT_BUY_MAX", r.limit}, {"PRODUCT_CNT", done},
          {"IS_MULTI", r.multi ? 1 : 0}};
}
template <std::size_t N>
json ListOf(Account& a, const std::string& list, const Row (&rows)[N]) {
  json out = json::array();
  for (const Row& r : rows) out.push_back(ListEntry(a, list, r));
  return out;
}

// The count a purchase names: "product_value", 1 when the command has none; 1 for a row that
// is not multi-buy, 1 to kMultiMax for one that is.
std::int64_t CountOf(const CommandContext& c, bool multi, bool takesCount) {
  if (!takesCount) return 1;
  const auto n = WholeOrNone(c.Require("product_value"));
  if (!n || *n < 1 || *n > (multi ? kMultiMax : 1)) Refuse(kBadCount, "product_value " + c.Require("product_value"));
  return *n;
}

// Sells `count` of a row: the product code the client names must be the row's, the row within
// its limit, the price paid. Notes the purchase under `list`.
json Sell(CommandContext& c, const std::string& list, const Row& r, std::int64_t count, const std::string* code) {
  if (code && *code != r.code) Refuse(kNotFound, "product_key " + *code);
  const std::int64_t done = Bought(c.account, list, r.id);
  if (r.limit > 0 && done >= r.limit) Refuse(kSoldOut);
  if (r.limit > 0 && done + count > r.limit) Refuse(kLimit);
  json changed = json::object();
  if (const std::string why = Pay(c.account, r.price, count, changed); !why.empty()) Refuse(why);
  json answer = {{"result", 1}};
  Grant(c.account, r.code, count, changed, answer);
  Buys(c.account, list)[std::to_string(r.id)] = done + count;
  answer["user_data"] = changed;
  return answer;
}

template <std::size_t N>
const Row& FindRow(const CommandContext& c, const Row (&rows)[N]) {
  const auto id = WholeOrNone(c.Require("product_id"));
  for (const Row& r : rows)
    if (id && r.id == *id) return r;
  Refuse(kNotFound, "product_id " + c.Require("product_id"));
}

// A ladder, guild or stamina purchase: product id, code and count.
template <std::size_t N>
CommandHandler ListBuy(const char* list, const Row (&rows)[N]) {
  return [list, &rows](CommandContext& c) {
    const Row& r = FindRow(c, rows);
    return Sell(c, list, r, CountOf(c, r.multi, true), &c.Require("product_key"));
  };
}

// --- The random shop ---

// The start of the refresh period `now` lies in (Unix seconds).
std::int64_t PeriodStart(std::int64_t now) {
  const std::int64_t day = now / 86400 * 86400;
  const int hour = static_cast<int>(now % 86400 / 3600);
  for (auto it = kRefreshHours.rbegin(); it != kRefreshHours.rend(); ++it)
    if (*it <= hour) return day + *it * 3600;
  return day - 86400 + kRefreshHours.back() * 3600;
}

// A new random list for the account: product ids of this drawing alone.
json DrawRandomList(Account& a, std::int64_t drawing) {
  std::vector<std::size_t> order(std::size(kRandomPool));
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  json list = json::array();
  for (std::size_t k = 0; k < kRandomListSize; ++k) {
    const std::size_t pick = k + NextDraw(a, "RANDOM_SHOP_DRAWN") % (order.size() - k);
    std::swap(order[k], order[pick]);
    const PoolRow& p = kRandomPool[order[k]];
    list.push_back({{"PRODUCT_ID", drawing * 10 + static_cast<std::int64_t>(k) + 1},
                    {"PRODUCT_KEY", static_cast<std::int64_t>(order[k]) + 1},
                    {"PRODUCT_VALUE", p.code},
                    {"PRODUCT_STATUS", 0},
                    {"PRODUCT_PRICE", p.price}});
  }
  return list;
}

// The account's random shop: {"period", "drawing", "list"}, drawn anew when the period turned.
json& RandomShop(CommandContext& c) {
  json& shop = c.account.userData["randomShop"];
  if (!shop.is_null() && (!shop.is_object() || !shop.contains("list") || !shop["list"].is_array()))
    Refuse(kStoreBroken, "the stored random shop is unreadable");
  const std::int64_t period = PeriodStart(c.state.clock.Now());
  if (shop.is_null() || ShopCommandsHeld(shop, "period") != period) {
    const std::int64_t drawing = ShopCommandsHeld(shop.is_object() ? shop : json::object(), "drawing") + 1;
    shop = {{"period", period}, {"drawing", drawing}, {"list", DrawRandomList(c.account, drawing)}};
  }
  return shop;
}

std::int64_t RefreshPrice(const State& s) {
  const auto it = s.prices.find("BLACK_MARKET_REFRESH");
  if (it == s.prices.end() || it->second.size() < 2 || it->second[0] != 'G') return 20;
  return WholeOrNone(it->second.substr(1)).value_or(20);
}

bool VipFlag(const Account& a, const char* key) {
  const auto v = a.userData.find("vipData");
  return v != a.userData.end() && v->is_object() && ShopCommandsHeld(*v, key) > 0;
}

json RandomList(CommandContext& c) {
  const std::string& refresh = c.Require("is_refresh");
  if (refresh != "0" && refresh != "1") throw CommandError{"SERVERERROR_PARAMS", "is_refresh " + refresh};
  json& shop = RandomShop(c);
  json changed = json::object();
  if (refresh == "1") {
    if (!VipFlag(c.account, "SH_CNT") && Pay(c.account, "G" + std::to_string(RefreshPrice(c.state)), 1, changed) != "")
      Refuse(kNoGems);
    const std::int64_t drawing = ShopCommandsHeld(shop, "drawing") + 1;
    shop["drawing"] = drawing;
    shop["list"] = DrawRandomList(c.account, drawing);
  }
  return {{"result", 1},
          {"random_shop_list", shop["list"]},
          {"refresh_price", RefreshPrice(c.state)},
          {"user_data", changed}};
}

json RandomBuy(CommandContext& c) {
  json& shop = RandomShop(c);
  const auto id = WholeOrNone(c.Require("product_id"));
  json* entry = nullptr;
  for (json& e : shop["list"])
    if (id && ShopCommandsHeld(e, "PRODUCT_ID") == *id) entry = &e;
  if (!entry) Refuse(kNotFound, "product_id " + c.Require("product_id"));
  const std::string code = entry->value("PRODUCT_VALUE", "");
  if (c.Require("product_key") != code) Refuse(kNotFound, "product_key " + c.Require("product_key"));
  if (ShopCommandsHeld(*entry, "PRODUCT_STATUS") != 0) Refuse(kSoldOut);
  json changed = json::object();
  if (const std::string why = Pay(c.account, entry->value("PRODUCT_PRICE", ""), 1, changed); !why.empty()) Refuse(why);
  json answer = {{"result", 1}};
  Grant(c.account, code, 1, changed, answer);
  (*entry)["PRODUCT_STATUS"] = 1;
  answer["user_data"] = changed;
  return answer;
}

// --- Server-listed pages ---

json StaminaList(CommandContext& c) {
  return {{"result", 1}, {"shop_list", ListOf(c.account, "STAMINA", kStaminaRows)}};
}

// The event shop is open while the account's event list holds an EVENT_SHOP event of its id.
void RequireOpenEventShop(const CommandContext& c, const std::string& id) {
  if (const auto it = c.account.userData.find("eventList"); it != c.account.userData.end() && it->is_array())
    for (const json& e : *it)
      if (e.is_object() && e.value("OPTION_KEY", "") == "EVENT_SHOP" && e.value("OPTION_VALUE2", "") == id) return;
  Refuse("SERVERERROR_EVENTSHOP_UNOPENED", "no event shop " + id);
}

const EventList& FindEvent(const CommandContext& c) {
  RequireOpenEventShop(c, c.Require("event_id"));
  const auto id = WholeOrNone(c.Require("event_id"));
  for (const EventList& e : EventLists())
    if (id && e.eventId == *id) return e;
  Refuse(kNotFound, "event_id " + c.Require("event_id"));
}
std::string EventKey(const EventList& e) { return "EVENT_" + std::to_string(e.eventId); }

json EventLimits(Account& a, const EventList& e) {
  json out = json::array();
  for (const Row& r : e.rows)
    if (r.limit > 0) out.push_back({{"SHOP_ID", r.id}, {"CNT", Bought(a, EventKey(e), r.id)}});
  return out;
}

json EventList_(CommandContext& c) {
  const EventList& e = FindEvent(c);
  json list = json::array();
  for (const Row& r : e.rows) list.push_back(ListEntry(c.account, EventKey(e), r));
  return {{"result", 1}, {"event_shop_list", list}, {"event_shop_limit", EventLimits(c.account, e)}};
}

// An event product names its id and code; the event is the one whose rows hold the id.
json EventBuy(CommandContext& c) {
  const auto id = WholeOrNone(c.Require("product_id"));
  for (const EventList& e : EventLists())
    for (const Row& r : e.rows)
      if (id && r.id == *id) {
        RequireOpenEventShop(c, std::to_string(e.eventId));
        json answer = Sell(c, EventKey(e), r, 1, &c.Require("product_key"));
        answer["event_shop_limit"] = EventLimits(c.account, e);
        return answer;
      }
  Refuse(kNotFound, "product_id " + c.Require("product_id"));
}

// "yyyyMMddHH" of a Unix time in the game's time zone.
std::string ServerDayText(std::int64_t unix) {
  const std::time_t t = static_cast<std::time_t>(unix + kServerZoneSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[48];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour);
  return text;
}

json MileageList(CommandContext& c) {
  // The preview: the lists of the next two days, each starting at midnight in the game's zone.
  const std::int64_t nextMidnight = ServerDayStart(ServerDay(c.state.clock.Now()) + 1);
  json next = json::array();
  next.push_back({{"NEXT_DAY", ServerDayText(nextMidnight)}, {"NEXT_HEROES", {"H101", "H671"}}});
  next.push_back({{"NEXT_DAY", ServerDayText(nextMidnight + kDaySeconds)}, {"NEXT_HEROES", {"H429"}}});
  return {{"result", 1},
          {"eno", kMileageEvent},
          {"shop_list", ListOf(c.account, "MILEAGE", kMileageRows)},
          {"next_shop_list", next}};
}

json MileageBuy(CommandContext& c) {
  const auto sno = WholeOrNone(c.Require("sno"));
  if (!sno || *sno != kMileageEvent) Refuse(kNotFound, "sno " + c.Require("sno"));
  const Row& r = FindRow(c, kMileageRows);
  return Sell(c, "MILEAGE", r, CountOf(c, r.multi, true), nullptr);
}

json MazeBuy(CommandContext& c) {
  const Row& r = FindRow(c, kMazeRows);
  return Sell(c, "MAZE", r, 1, nullptr);
}

// --- Price-table purchases ---

// The price row whose server code a command names.
std::string RowOfCode(const State& s, const std::string& code) {
  for (const auto& [row, server] : s.priceServerCodes)
    if (server == code && !code.empty()) return row;
  return {};
}
std::int64_t RowCount(const State& s, const std::string& row) {
  const auto it = s.priceCounts.find(row);
  return it == s.priceCounts.end() ? 0 : it->second;
}
std::int64_t RowBonus(const State& s, const std::string& row) {
  const auto it = s.priceBonuses.find(row);
  return it == s.priceBonuses.end() ? 0 : it->second;
}
std::string RowPrice(const State& s, const std::string& row) {
  const auto it = s.prices.find(row);
  return it == s.prices.end() ? std::string() : it->second;
}

// The trial and lost lobbies' entry resets: "resetOrdeal_{n}" and "resetForgotten_{n}" for the
// n-th reset of the day (the resets used plus one, at most the three a day), priced by the price
// row "RESET_LOST_{n}" in gems. A bought reset clears the entries used; a refusal changes
// nothing.
constexpr std::int64_t kAreaResetsADay = 3;
std::optional<json> AreaResetBuy(CommandContext& c) {
  const std::string item = c.Require("buy_item");
  struct Lobby {
    const char* prefix;
    const char* entries;
    const char* resets;
  };
  static constexpr Lobby kLobbies[] = {{"resetOrdeal_", "ORDEAL_CNT", "ORDEAL_RESET_CNT"},
                                       {"resetForgotten_", "FORGOTTEN_CNT", "FORGOTTEN_RESET_CNT"}};
  for (const Lobby& l : kLobbies) {
    const std::string prefix = l.prefix;
    if (item.rfind(prefix, 0) != 0) continue;
    const std::optional<std::int64_t> n = WholeOrNone(item.substr(prefix.size()));
    json& d = c.account.userData;
    AreaEntryDay(d, c.state.clock.Now());
    const std::int64_t used = HeldNumber(d, l.resets);
    if (!n || *n < 1) Refuse("SHOP_UNKNOWN_ITEM", item);
    if (used >= kAreaResetsADay) Refuse("LOST_RESET_MAX_ALERT");
    if (*n != used + 1) Refuse("SHOP_UNKNOWN_ITEM", item + " is not the next reset");
    const std::string price = RowPrice(c.state, "RESET_LOST_" + std::to_string(*n));
    if (price.empty() || price[0] != 'G') Refuse("LOST_RESET_MAX_ALERT");
    json changed = json::object();
    if (const std::string why = Pay(c.account, price, 1, changed); !why.empty()) Refuse(why);
    d[l.resets] = *n;
    d[l.entries] = 0;
    return json{{"result", 1}, {"user_data", changed}};
  }
  return std::nullopt;
}

json PriceTableBuy(CommandContext& c) {
  if (std::optional<json> reset = AreaResetBuy(c)) return *reset;
  const std::string row = RowOfCode(c.state, c.Require("buy_item"));
  const bool stamina = row == "STAMINA", inventory = row == "INVENTORY";
  const bool coins = row.rfind("COIN_", 0) == 0 && WholeOrNone(row.substr(5)).has_value();
  const bool shield = row.rfind("SHIELD_", 0) == 0;
  if (!stamina && !inventory && !coins && !shield) Refuse("SHOP_UNKNOWN_ITEM", c.Require("buy_item"));
  json changed = json::object();
  const std::string price = RowPrice(c.state, row);
  if (price.empty() || price[0] != 'G') Refuse("SHOP_UNKNOWN_ITEM", row + " has no gem price");
  if (const std::string why = Pay(c.account, price, 1, changed); !why.empty()) Refuse(why);
  json& d = c.account.userData;
  if (stamina) {
    const std::int64_t now = ShopCommandsHeld(d, "CURRENT_STAMINA") + ShopCommandsHeld(d, "MAX_STAMINA");
    d["CURRENT_STAMINA"] = now;
    changed["CURRENT_STAMINA"] = now;
  } else if (inventory) {
    d["MAX_INVEN"] = ShopCommandsHeld(d, "MAX_INVEN") + RowCount(c.state, row);
    changed["MAX_INVEN"] = d["MAX_INVEN"];
  } else if (coins) {
    changed["COINS"] = AddCoins(c.account, RowCount(c.state, row) + RowBonus(c.state, row));
  } else {
    // A shield takes the place of the running one (as the client's question says): its row's
    // hours from now, and its kind ("SHIELD_TYPE": 1 a shield, 3 a shield plus, rows above 3).
    const std::int64_t now = c.state.clock.Now();
    d["SHIELD_END"] = now + RowCount(c.state, row) * 3600;
    d["SHIELD_TYPE"] = WholeOrNone(row.substr(7)).value_or(0) > 3 ? 3 : 1;
    changed["SHIELD_END"] = d["SHIELD_END"];
    changed["SHIELD_TYPE"] = d["SHIELD_TYPE"];
  }
  return {{"result", 1}, {"user_data", changed}};
}

// A training booster: the row "BOOSTER_n" multiplies training by its type for its count of
// hours; free while the account's VIP grants that booster.
json BoosterBuy(CommandContext& c) {
  static constexpr struct {
    const char* row;
    int type;
    const char* vip;
  } kBoosters[] = {
      {"BOOSTER_1", 2, "BX_2"}, {"BOOSTER_2", 3, "BX_3"}, {"BOOSTER_3", 5, "BX_5"}, {"BOOSTER_4", 10, "BX_10"}};
  const std::string row = RowOfCode(c.state, c.Require("buy_item"));
  for (const auto& b : kBoosters) {
    if (row != b.row) continue;
    json changed = json::object();
    if (!VipFlag(c.account, b.vip))
      if (const std::string why = Pay(c.account, RowPrice(c.state, row), 1, changed); !why.empty()) Refuse(why);
    const std::int64_t now = c.state.clock.Now();
    const json booster = {{"BOOSTER_TYPE", b.type}, {"STIME", now}, {"ETIME", now + RowCount(c.state, row) * 3600}};
    c.account.userData["trainingBooster"] = booster;
    changed["trainingBooster"] = booster;
    return {{"result", 1}, {"user_data", changed}};
  }
  Refuse("SHOP_UNKNOWN_ITEM", c.Require("buy_item"));
}

}  // namespace

namespace {

template <std::size_t N>
json LadderShopList(Account& account, const char* list, const Row (&rows)[N]) {
  json out = json::array();
  for (const Row& r : rows) out.push_back(ListEntry(account, list, r));
  return out;
}

}  // namespace

json ArenaShopList(Account& account) { return LadderShopList(account, "ARENA", kArenaRows); }
json SkyShopList(Account& account) { return LadderShopList(account, "SKY_ARENA", kSkyRows); }

void ReadShopTables(const std::filesystem::path& dataDir, State& state) {
  if (std::ifstream in(dataDir / "tables" / "itemPriceData.tsv"); in)
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> cells = TsvCells(line);
      if (cells.size() < 4) continue;
      if (const auto bonus = WholeOrNone(cells[3])) state.priceBonuses[cells[0]] = *bonus;
    }
}

void AddShopCommands(CommandTable& table) {
  table["randomshop.get.list.php"] = RandomList;
  table["randomshop.buy.item.php"] = RandomBuy;
  table["shop.get.item.php"] = StaminaList;
  table["shop.buy.item.php"] = ListBuy("STAMINA", kStaminaRows);
  table["eventshop.get.list.php"] = EventList_;
  table["eventshop.buy.item.php"] = EventBuy;
  table["mileage.shop.php"] = MileageList;
  table["mileage.buy.item.php"] = MileageBuy;
  table["arena.buy.item.php"] = ListBuy("ARENA", kArenaRows);
  table["sky.arena.buy.item.php"] = ListBuy("SKY_ARENA", kSkyRows);
  table["sanc.buy.item.php"] = ListBuy("SANC", kSancRows);
  table["maze.buy.goblin.php"] = MazeBuy;
  table["itemshop.buy.item.php"] = PriceTableBuy;
  table["training.set.booster.php"] = BoosterBuy;
}

}  // namespace sandbox
