// The inventory's commands (answered by the sandbox's InventoryCommands.cpp): the multi-sales
// of the TEAM menu's tabs and the weapon commands of the equip and detail popups.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::inventory {

// --- Multi-sales ---

// The heroes chosen in the multi-sell mode, by inventory id:
// "inven.sell.multi.php?sell_item_ids=a|b".
std::string SellHeroMultiText(const std::vector<int>& inventoryIds);
// Items and hero pieces as (code, count) entries, one per code:
// "inven.sell.item.multi.php?sell_item_ids=P21_2/J201_12".
std::string SellItemMultiText(const std::vector<std::pair<std::string, int>>& entries);
// Option cards by card id (every copy of each card goes): "inven.sell.op.multi.php?sell_item_ids=X|Y".
std::string SellOptionCardMultiText(const std::vector<int>& cardIds);
// Weapons by weapon id: "inven.sell.weapon.php?sell_weapon_ids=a|b" (the detail popup sells
// one).
std::string SellWeaponsText(const std::vector<int>& weaponIds);

// What a multi-sale's answer took out of the player model: the heroes of "user_data"'s
// "deleteList", the option cards of its "deleteOptionList" and the weapons of "del_weapons";
// an answer that cannot be read, a missing list or an element that is no number names none.
struct SoldIds {
  std::vector<int> heroes;
  std::vector<int> cards;
  std::vector<int> weapons;
};
SoldIds ReadSoldIds(const std::string& answer);

// --- Weapons ---
// The weapon commands' answers carry only "user_data", which the request layer puts in the
// player model before the success method runs; the popups read nothing else from them.

// "inven.set.weapon.php": the hero of that inventory id carries the weapon.
std::string SetWeaponText(int weaponId, int heroInvenId);
// "inven.unset.weapon.php": the hero of that inventory id puts its weapon back in the bag.
std::string UnsetWeaponText(int heroInvenId);
// "inven.view.weapon.php": the weapons have been seen; the ids joined by "|".
std::string ViewWeaponsText(const std::vector<int>& weaponIds);

// --- Option-card slots ---
// (equip, release and the recommendation of the slot popup)
// The equip and release answers carry only "user_data" (and a refusal's "reason", read by
// CWWWConnect::ReasonOf); the recommendation answer carries the card kinds.

// The card goes into a hero's slot (1 to 4): "inven.use.option.php?optoin_id=<card>&inven_id=
// <hero inventory id>&position=<slot>&hero_id=<hero id>" (the server spells the key "optoin_id").
std::string UseOptionText(int optionId, int heroInvenId, int position, int heroId);
// The worn card leaves its slot, paid with `price`: the gem amount ("150") or the release item
// ("P48"): "inven.unset.op.php?item_id=<hero inventory id>&op_type=<slot>&price=<price>&hero_id=
// <hero id>&option_id=<card>".
std::string UnsetOptionText(int heroInvenId, int position, const std::string& price, int heroId, int optionId);
// The card kinds recommended for a base hero's slot: "option.rank.php?hero=<base id>&slot=<slot>".
std::string OptionRankText(int baseHeroId, int slot);
struct OptionRankAnswer {
  std::vector<int> kinds;  // "olist", in the server's order
};
// Needs "olist" as a list of whole numbers (an empty list is a valid answer).
engine::Result<OptionRankAnswer> ReadOptionRank(const std::string& answer);

// --- Combine and upgrade ---
// (the combine count, the combine and the upgrade of option cards)

// "inven.get.combine.php?": the combines left today and the most a day.
std::string GetCombineCountText();
struct CombineCountAnswer {
  int combineCount = 0;  // "combine_cnt"
  int maxCount = 0;      // "max_count"
};
engine::Result<CombineCountAnswer> ReadCombineCount(const std::string& answer);

// "inven.combine.op.php?option_list=a|b|c|d|e&combine_cost=<cost>": the five cards in slot
// order (the server charges its own cost).
std::string CombineOptionText(const std::vector<int>& cardIds, int cost);
// "inven.enchant.op.php?option_list=m|m&option_id=<main>&inven_id=<hero>&slot=<position>": the
// materials in slot order; a held main card has hero 0 and slot -1.
std::string EnchantOptionText(const std::vector<int>& materialIds, int mainId, int heroInvenId, int slot);
// The new card of a combine ("combine_option") or an upgrade ("enchant_option"); an answer
// without a positive card id is an error.
struct NewOptionCardAnswer {
  int optionId = 0;
};
engine::Result<NewOptionCardAnswer> ReadCombineOption(const std::string& answer);
engine::Result<NewOptionCardAnswer> ReadEnchantOption(const std::string& answer);

// --- Piece changer ---
// (the hero-piece changer's list and purchase)

// "itemshop.get.piece.php?": the heroes whose pieces the changer offers.
std::string GetPieceListText();
// "itemshop.buy.piece.php?base_no=<id>&item_code=P49": ten pieces of that hero for one ticket.
std::string BuyPieceText(int baseHeroId);
// The offer: "piece_list" the offered hero base ids in order, "user_piece" those already
// bought (absent: none). The purchase answer carries the new "user_piece" (absent: none).
struct PieceListAnswer {
  std::vector<int> pieceList;
  std::vector<int> userPiece;
};
engine::Result<PieceListAnswer> ReadPieceList(const std::string& answer);
engine::Result<std::vector<int>> ReadPieceBuy(const std::string& answer);

}  // namespace net::inventory
