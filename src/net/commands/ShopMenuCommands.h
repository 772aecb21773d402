// The shop menu's commands (answered by the sandbox's ShopMenuCommands.cpp): the menu's shop
// data, the option-card draws, the option-card event's coin-draw count and the free first
// bonus claim.
#pragma once

#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::shopmenu {

// "itemshop.get.php?": asked each time the menu opens; its answer is read by no key.
std::string ShopDataText();
// One option-card draw: serverCode is the price row's server code ("GACHA_OP_N" and so on).
std::string OptionDrawText(const std::string& serverCode, int count);
// The draw's cards: "gacha_list" of texts, a letter followed by the card id.
engine::Result<std::vector<int>> ReadOptionDraw(const std::string& answer);
// The option-card event's counts; nonce is the random 0..998 the popup adds ("r=", no "&").
std::string OptionInfoText(int nonce);
struct OptionInfo {
  int result = 0;
  int mcnt = 0;   // the day's maximum of coin draws
  int ocnt = 0;   // coin draws left
  int rtime = 0;  // seconds until the count resets
};
engine::Result<OptionInfo> ReadOptionInfo(const std::string& answer);
// The free bonus claim: pack "FIRST_BONUS".
std::string BonusClaimText(const std::string& pack);

}  // namespace net::shopmenu
