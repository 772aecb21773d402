// The item shop's commands (answered by the sandbox's ShopCommands.cpp): the product lists and
// purchases of the shop popup's pages, and the coin shop, mini shops and VIP information.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/BoxDraws.h"

namespace net::shop {

// --- Shop pages and purchases ---

// The price-table road: a training booster ("training.set.booster.php", empty message fields)
// and the booster state the booster page's opening asks for (no handlers). The other price
// rows (stamina, inventory slots, shields, coin packs) go through `ItemShopBuyText`.
std::string BoosterBuyText(const std::string& serverCode);
std::string BoosterInfoText();
// The beginner booster event's end ("BEGINNER_END" of "user_data", Unix seconds) in the answer
// of "profile.check.alarm.php"; 0 when there is none.
std::int64_t ReadBeginnerEnd(const std::string& answer);

// The product tiles' purchases: id is the tile's product id, code its product code unchanged,
// count 1 from the buy button or the picked total.
std::string RandomBuyText(int productId, const std::string& code);
std::string ArenaBuyText(int productId, const std::string& code, int count);
std::string SkyArenaBuyText(int productId, const std::string& code, int count);
std::string GuildBuyText(int productId, const std::string& code, int count);
std::string EventBuyText(int productId, const std::string& code);
std::string MazeBuyText(int productId);
std::string SancBuyText(int productId, const std::string& code, int count);
// The stamina page's tiles.
std::string StaminaBuyText(int productId, const std::string& code, int count);
// sno: the mileage page's event number.
std::string MileageBuyText(int productId, int sno, int count);
// The list refreshes of the guild and arena pages (the guild's is net::guild::DetailText).
std::string GuildDetailText(long long guildNo);
std::string ArenaMainText();

// One product row of a page's list. A row whose product id, status, multi flag or limit is no
// number, or whose price code carries no number, reads with its error set: its tile is hidden.
struct ProductRow {
  int productId = 0;
  int productKey = 0;
  std::string productValue;
  int status = 0;
  std::string price;
  bool isMulti = false;
  std::string error;  // empty for a good row
};
// The list of products under key in an answer (or a list text itself when key is empty); an
// error names the key when the answer has no such list.
engine::Result<std::vector<ProductRow>> ReadProductRows(const std::string& answer, const char* key);
// The product rows of a list inside an answer (the readers of the pages' answers use it); a
// value that is no list has none.
std::vector<ProductRow> ReadProductList(const nlohmann::json& list);
// The amount of a price code ("G300" 300, "J105_30" 30, "P7_20" 20); nothing when it carries
// no number.
bool PriceHasAmount(const std::string& price);

// The event page's limits: product id and purchases made, in list order ("SHOP_ID", "CNT" with
// 0 when absent); entries whose id or count is no number are skipped.
struct ProductLimit {
  int productId = 0;
  int count = 0;
};
std::vector<ProductLimit> ReadLimits(const std::string& answer, const char* key);
std::vector<ProductLimit> ReadLimitList(const nlohmann::json& list);

// What a product purchase gave, in the order the popup looks at it.
struct BuyAnswer {
  std::vector<std::string> gachaList;  // option cards "O{id}"
  // The first piece-draw entry: list "j_gacha_list" (type 0), "r_gacha_list" (1), "e_gacha_list"
  // (2); type -1 none.
  int pieceType = -1;
  std::string pieceKey;
  int pieceCount = 0;
  bool hasBox = false;
  std::string boxRewardKey;
  int boxRewardValue = 0;
  // What the box drew (the answer's list of its reward key's kind).
  net::box::BoxDraw boxDraw;
  // "event_shop_limit" (none when absent).
  std::vector<ProductLimit> eventShopLimit;
};
engine::Result<BuyAnswer> ReadBuy(const std::string& answer);
// The "errorcode" of a refused purchase; 0 when it has none.
int ReadErrorCode(const std::string& answer);

// --- The random shop page ---

// The random shop's list: the current one (refresh false) or a new one drawn in its place
// ("is_refresh=1", paid in gems unless the VIP refreshes for free).
std::string RandomListText(bool refresh);
// The random list answer: the product list ("random_shop_list") and the gem price
// of the next paid refresh ("refresh_price"); an error when the list or the price is missing or
// no number.
struct RandomList {
  std::vector<ProductRow> list;
  int refreshPrice = 0;
};
engine::Result<RandomList> ReadRandomList(const std::string& answer);

// --- Coin and mini shops, VIP ---

// A purchase of one price row by its server code ("itemShopCoin_1", "itemShopInventory",
// "itemShopStamina"): the coin packs, the mini shops' slots and stamina. The answer carries
// only "user_data", which the request layer applies.
std::string ItemShopBuyText(const std::string& serverCode);

// --- Server-listed pages: stamina, event, mileage ---

// "shop.get.item.php" and "mileage.shop.php": the stamina and mileage lists (no parameters).
std::string StaminaListText();
std::string MileageListText();
// A product row with its purchase limit: limited ("PRODUCT_LIMIT" 1), the limit
// ("PRODUCT_BUY_MAX") and the purchases made ("PRODUCT_CNT", 0 when absent). A row whose
// limit fields are no number reads with its error set.
struct ListedRow {
  ProductRow row;
  bool limited = false;
  int buyMax = 0;
  int bought = 0;
};
engine::Result<std::vector<ListedRow>> ReadListedRows(const std::string& answer, const char* key);
std::vector<ListedRow> ReadListedList(const nlohmann::json& list);
// One preview entry of "next_shop_list": "NEXT_DAY" as written ("yyyyMMddHH") and the hero
// codes of "NEXT_HEROES".
struct MileagePreview {
  std::string nextDay;
  std::vector<std::string> heroes;
};
// "mileage.shop.php"'s answer: "eno", the products and the preview (empty when absent).
struct MileageListAnswer {
  int eventNo = 0;
  std::vector<ListedRow> rows;
  std::vector<MileagePreview> next;
};
engine::Result<MileageListAnswer> ReadMileageList(const std::string& answer);

}  // namespace net::shop
