/*
 * Writes the shop's command texts and reads the JSON answers to them. Row reading is layered:
 * ReadProductList turns a JSON list into rows, ReadListedList adds the purchase limits on top, and
 * the readers that take a whole answer find the list in the text first. A fault of the whole
 * answer comes back as engine::Error, while a fault of one product row stays in that row's error
 * and leaves its neighbours usable. The limit readers and ReadErrorCode report no error and fall
 * back to an empty list or 0.
 */
#include "net/commands/ShopCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/GuildCommands.h"

namespace net::shop {

// --- Shop pages and purchases ---

std::string BoosterBuyText(const std::string& serverCode) {
  return CommandText("training.set.booster.php")
      .Add("buy_item", serverCode)
      .Add("message_id", "")
      .Add("message_status", "");
}
std::string BoosterInfoText() { return CommandText("training.get.booster.php"); }

// 0 stands for each failure alike: a text that does not parse, no "user_data" object, or no usable
// "BEGINNER_END".
std::int64_t ReadBeginnerEnd(const std::string& text) {
  const auto j = answer::Parse(text);
  if (!j) return 0;
  const nlohmann::json* user = answer::Field(*j, "user_data");
  return user && user->is_object() ? answer::Int(*user, "BEGINNER_END").value_or(0) : 0;
}

namespace {

// For purchases without a count: "product_value" is left out here, not sent as 1.
std::string CodeBuy(const char* path, int productId, const std::string& code) {
  return CommandText(path).Add("product_id", productId).Add("product_key", code);
}
std::string CountedBuy(const char* path, int productId, const std::string& code, int count) {
  return CommandText(path).Add("product_id", productId).Add("product_key", code).Add("product_value", count);
}

// An empty text fails, which is what refuses a price such as "J105_" with nothing after its
// underscore. Signs, spaces and points fail too.
bool AllDigits(const std::string& t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// A field that, when there, must be a whole number an int holds.
bool NumberOrAbsent(const nlohmann::json& o, const char* key) {
  // Absence passes, so a caller for whom the field is required has to test its presence as well,
  // as ReadProductList does for "PRODUCT_ID".
  const nlohmann::json* v = answer::Field(o, key);
  return !v || answer::WholeAs<int>(*v).has_value();
}

}  // namespace

std::string RandomBuyText(int productId, const std::string& code) {
  return CodeBuy("randomshop.buy.item.php", productId, code);
}
std::string ArenaBuyText(int productId, const std::string& code, int count) {
  return CountedBuy("arena.buy.item.php", productId, code, count);
}
std::string SkyArenaBuyText(int productId, const std::string& code, int count) {
  return CountedBuy("sky.arena.buy.item.php", productId, code, count);
}
std::string GuildBuyText(int productId, const std::string& code, int count) {
  return CountedBuy("guild.buy.item.php", productId, code, count);
}
std::string EventBuyText(int productId, const std::string& code) {
  return CodeBuy("eventshop.buy.item.php", productId, code);
}
std::string MazeBuyText(int productId) { return CommandText("maze.buy.goblin.php").Add("product_id", productId); }
std::string SancBuyText(int productId, const std::string& code, int count) {
  return CountedBuy("sanc.buy.item.php", productId, code, count);
}
std::string StaminaBuyText(int productId, const std::string& code, int count) {
  return CountedBuy("shop.buy.item.php", productId, code, count);
}
std::string MileageBuyText(int productId, int sno, int count) {
  return CommandText("mileage.buy.item.php").Add("product_id", productId).Add("sno", sno).Add("product_value", count);
}
std::string GuildDetailText(long long guildNo) { return net::guild::DetailText(guildNo); }
std::string ArenaMainText() { return CommandText("arena.main.php"); }

// The first character is skipped whatever it is. After J or P a number, an underscore and the
// amount must follow: "J105_30" is cut into "105" and "30" and passes, "J105" fails for want of an
// underscore, and "P7_2_0" fails because "2_0" is not all digits.
bool PriceHasAmount(const std::string& price) {
  // One character leaves no room for an amount, and substr(1) below would throw on an empty price.
  if (price.size() < 2) return false;
  const char letter = price[0];
  std::string rest = price.substr(1);
  if (letter == 'J' || letter == 'P') {
    const auto cut = rest.find('_');
    if (cut == std::string::npos || !AllDigits(rest.substr(0, cut))) return false;
    rest = rest.substr(cut + 1);
  }
  return AllDigits(rest);
}

// Gives one row for each entry, in list order, broken entries included. ReadListedList pairs rows
// with entries by index, so dropping a row here would put limits on the wrong products.
std::vector<ProductRow> ReadProductList(const nlohmann::json& list) {
  std::vector<ProductRow> rows;
  if (!list.is_array()) return rows;
  for (const nlohmann::json& e : list) {
    ProductRow r;
    if (!e.is_object()) {
      r.error = "a product row is no object";
      rows.push_back(r);
      continue;
    }
    // Values are read with defaults first and judged afterwards, so a refused row still carries
    // what could be read. The first fault wins, in the order id, price, then the other numbers.
    r.productId = answer::IntOr(e, "PRODUCT_ID", 0);
    r.productKey = answer::IntOr(e, "PRODUCT_KEY", 0);
    r.productValue = answer::TextOr(e, "PRODUCT_VALUE");
    r.status = answer::IntOr(e, "PRODUCT_STATUS", 0);
    r.price = answer::TextOr(e, "PRODUCT_PRICE");
    r.isMulti = answer::IntOr(e, "IS_MULTI", 0) != 0;
    // An id no int holds (3000000000) is refused as a missing one is, never read as product 0.
    if (!answer::Field(e, "PRODUCT_ID") || !NumberOrAbsent(e, "PRODUCT_ID")) r.error = "\"PRODUCT_ID\" is no number";
    else if (!PriceHasAmount(r.price)) r.error = "the price \"" + r.price + "\" carries no number";
    else if (!NumberOrAbsent(e, "PRODUCT_STATUS") || !NumberOrAbsent(e, "IS_MULTI") ||
             !NumberOrAbsent(e, "PRODUCT_KEY"))
      r.error = "a status, key or multi flag is no number";
    rows.push_back(std::move(r));
  }
  return rows;
}

// A null and an empty key mean the same: the text itself must be the list.
engine::Result<std::vector<ProductRow>> ReadProductRows(const std::string& text, const char* key) {
  // With exceptions off, bad text gives a discarded value, which is neither object nor array, so
  // the type checks below refuse it.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  // Points at j or into it, so j has to live until the rows have been built.
  const nlohmann::json* list = &j;
  std::string error;
  if (key && *key) {
    if (!j.is_object()) return engine::Error{"the answer is no JSON object"};
    list = answer::NeedArray(j, key, error);
    if (!list) return engine::Error{error};
  } else if (!j.is_array()) {
    return engine::Error{"the product list is no list"};
  }
  return ReadProductList(*list);
}

// Unlike ReadProductRows this reports no error: bad text, a missing key and a value that is no
// list all give an empty result.
std::vector<ProductLimit> ReadLimits(const std::string& text, const char* key) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json* list = &j;
  if (key && *key) list = j.is_object() ? answer::Field(j, key) : nullptr;
  return list ? ReadLimitList(*list) : std::vector<ProductLimit>{};
}

std::vector<ProductLimit> ReadLimitList(const nlohmann::json& list) {
  std::vector<ProductLimit> out;
  if (!list.is_array()) return out;
  for (const nlohmann::json& e : list) {
    const nlohmann::json* id = answer::Field(e, "SHOP_ID");
    const auto productId = id ? answer::WholeAs<int>(*id) : std::nullopt;
    // "CNT" is checked before it is read, so a bad count drops the entry and is not taken for 0
    // purchases: {"SHOP_ID":7} gives 7 with 0, {"SHOP_ID":7,"CNT":"x"} gives nothing. Repeated ids
    // stay separate entries.
    if (!productId || !NumberOrAbsent(e, "CNT")) continue;
    out.push_back({*productId, answer::IntOr(e, "CNT", 0)});
  }
  return out;
}

// Only a text that is no JSON object is an error. Each part is optional, and an absent one leaves
// its defaults in BuyAnswer.
engine::Result<BuyAnswer> ReadBuy(const std::string& text) {
  auto j = answer::ParseObject(text);
  if (!j) return engine::Error{j.error()};
  BuyAnswer a;
  if (auto cards = answer::Texts(*j, "gacha_list")) a.gachaList = *cards;
  static const char* const kPieceLists[] = {"j_gacha_list", "r_gacha_list", "e_gacha_list"};
  // The index of the list becomes the piece type, and setting it ends the loop. With
  // "j_gacha_list" empty and "r_gacha_list" filled, the type is 1 and "e_gacha_list" is not looked
  // at. Entries after the first are ignored.
  for (int t = 0; t < 3 && a.pieceType < 0; ++t) {
    const nlohmann::json* list = answer::Field(*j, kPieceLists[t]);
    if (!list || !list->is_array() || list->empty()) continue;
    const nlohmann::json& first = list->front();
    a.pieceType = t;
    a.pieceKey = answer::TextOr(first, "key");
    a.pieceCount = answer::IntOr(first, "value", 0);
  }
  if (const nlohmann::json* box = answer::Field(*j, "box_item"); box && box->is_object()) {
    a.hasBox = true;
    a.boxRewardKey = answer::TextOr(*box, "REWARD_KEY");
    a.boxRewardValue = answer::IntOr(*box, "REWARD_VALUE", 0);
    // The draw is looked up in the whole answer, not inside "box_item", and by the reward key, so
    // boxRewardKey must be set before this call.
    a.boxDraw = net::box::ReadDraw(*j, a.boxRewardKey);
  }
  if (const nlohmann::json* lim = answer::Field(*j, "event_shop_limit")) a.eventShopLimit = ReadLimitList(*lim);
  return a;
}

// 0 also comes back for a text that does not parse, so it does not prove that a purchase went
// through.
int ReadErrorCode(const std::string& text) {
  const auto j = answer::Parse(text);
  return j ? answer::IntOr(*j, "errorcode", 0) : 0;
}

// --- The random shop page ---

std::string RandomListText(bool refresh) {
  return CommandText("randomshop.get.list.php").Add("is_refresh", refresh ? 1 : 0);
}

engine::Result<RandomList> ReadRandomList(const std::string& text) {
  auto j = answer::ParseObject(text);
  if (!j) return engine::Error{j.error()};
  std::string error;
  const nlohmann::json* list = answer::NeedArray(*j, "random_shop_list", error);
  if (!list) return engine::Error{error};
  // The price gets no default, since 0 would read as a free refresh; without a usable one the
  // whole answer is refused, even when its list is good.
  const nlohmann::json* price = answer::Field(*j, "refresh_price");
  const auto gems = price ? answer::WholeAs<int>(*price) : std::nullopt;
  if (!gems) return engine::Error{"the answer has no number \"refresh_price\""};
  return RandomList{ReadProductList(*list), *gems};
}

// --- Coin and mini shops, VIP ---

std::string ItemShopBuyText(const std::string& serverCode) {
  return CommandText("itemshop.buy.item.php").Add("buy_item", serverCode);
}

// --- Server-listed pages: stamina, event, mileage ---

std::string StaminaListText() { return CommandText("shop.get.item.php"); }
std::string MileageListText() { return CommandText("mileage.shop.php"); }

// Runs over the list twice: ReadProductList reads and judges the product fields, then the loop
// adds the limit fields from the same entries.
std::vector<ListedRow> ReadListedList(const nlohmann::json& list) {
  std::vector<ProductRow> rows = ReadProductList(list);
  std::vector<ListedRow> out;
  out.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ListedRow r;
    r.row = std::move(rows[i]);
    // Index i fits both because ReadProductList keeps one row per entry. For a value that is no
    // list there are no rows, so list[i] is not reached.
    const nlohmann::json& e = list[i];
    if (e.is_object()) {
      r.limited = answer::IntOr(e, "PRODUCT_LIMIT", 0) == 1;
      r.buyMax = answer::IntOr(e, "PRODUCT_BUY_MAX", 0);
      r.bought = answer::IntOr(e, "PRODUCT_CNT", 0);
      // An error already set by ReadProductList is kept; a limit fault is noted only on a row that
      // was good so far.
      if (r.row.error.empty() && (!NumberOrAbsent(e, "PRODUCT_LIMIT") || !NumberOrAbsent(e, "PRODUCT_BUY_MAX") ||
                                  !NumberOrAbsent(e, "PRODUCT_CNT")))
        r.row.error = "a limit or purchase count is no number";
    }
    out.push_back(std::move(r));
  }
  return out;
}

// Finds the list by the same steps as ReadProductRows, so a change to how the key or bad text is
// treated concerns both.
engine::Result<std::vector<ListedRow>> ReadListedRows(const std::string& text, const char* key) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json* list = &j;
  std::string error;
  if (key && *key) {
    if (!j.is_object()) return engine::Error{"the answer is no JSON object"};
    list = answer::NeedArray(j, key, error);
    if (!list) return engine::Error{error};
  } else if (!j.is_array()) {
    return engine::Error{"the product list is no list"};
  }
  return ReadListedList(*list);
}

engine::Result<MileageListAnswer> ReadMileageList(const std::string& text) {
  auto j = answer::ParseObject(text);
  if (!j) return engine::Error{j.error()};
  MileageListAnswer a;
  a.eventNo = answer::IntOr(*j, "eno", 0);
  // This parses the text a second time; j serves "eno" and the preview. A missing "shop_list"
  // fails the answer, while a missing preview only leaves next empty.
  auto rows = ReadListedRows(text, "shop_list");
  if (!rows) return engine::Error{rows.error()};
  a.rows = std::move(*rows);
  if (const nlohmann::json* next = answer::Field(*j, "next_shop_list"); next && next->is_array())
    for (const nlohmann::json& e : *next) {
      if (!e.is_object()) continue;
      MileagePreview p;
      p.nextDay = answer::TextOr(e, "NEXT_DAY");
      // A day whose heroes cannot be read is still listed, with no heroes.
      if (auto heroes = answer::Texts(e, "NEXT_HEROES")) p.heroes = *heroes;
      a.next.push_back(std::move(p));
    }
  return a;
}

}  // namespace net::shop
