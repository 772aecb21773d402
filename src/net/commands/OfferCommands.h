// The goblin merchant's, the hero choice's and the purchase bonus's commands (answered by the
// sandbox's OfferCommands.cpp): the offer and its purchase, the offered heroes and the pick,
// and the purchase-bonus steps.
#pragma once

#include <string>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/ShopCommands.h"

namespace net::offers {

// --- The goblin merchant ---

// "goblin.open.shop.php?": the running offer.
std::string GoblinOpenText();
// "goblin.buy.item.php?no=<no>": the offer by its number as the offer answer gave it.
std::string GoblinBuyText(const std::string& no);
// The offer: its number, item code and price code as texts, and whether it is sold ("is_buy" 1).
struct GoblinOffer {
  std::string no;
  std::string item;
  std::string price;
  bool isBuy = false;
};
// An error names the first missing key of "no", "item" and "price".
engine::Result<GoblinOffer> ReadGoblinOffer(const std::string& answer);
// The purchase answer reads like an item-shop purchase: "gacha_list" first, then the piece
// lists, then "box_item".
engine::Result<net::shop::BuyAnswer> ReadGoblinBuy(const std::string& answer);

// --- The hero choice ---

// "hchoice.main.php?": the heroes on offer.
std::string HeroChoiceMainText();
// "hchoice.set.status.php?&idx=<idx>": the pick by the choice index the offer gave.
std::string HeroChoicePickText(int idx);
struct HeroChoice {
  int hero = 0;  // hero id
  int idx = 0;   // the choice index the server expects back
};
// "choice_reward"; an error when the list is missing or no list. Entries without a whole
// "hero" or "idx" are skipped.
engine::Result<std::vector<HeroChoice>> ReadHeroChoices(const std::string& answer);
// The pick's answer: the inventory id of the hero received, the first element of
// "b_gacha_list"; 0 when the list is missing, empty or its first element no whole number.
int ReadHeroChoicePick(const std::string& answer);

// --- The purchase bonus ---

// "event.get.gift.php?": the player's points and the reward steps.
std::string PurchaseGiftText();
struct GiftReward {
  std::string key;  // a reward code
  int value = 0;
};
struct GiftStep {
  int price = 0;  // the points the step needs
  std::vector<GiftReward> rewards;
};
struct PurchaseGifts {
  int eventPoint = 0;
  std::vector<GiftStep> steps;
};
// "epoint" and "qevent_list"; an error when either is missing or ill-typed.
engine::Result<PurchaseGifts> ReadPurchaseGifts(const std::string& answer);

}  // namespace net::offers
