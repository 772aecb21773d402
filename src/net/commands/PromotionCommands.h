// The watch-ad reward board (answered by the sandbox's PromotionCommands.cpp): the videos left,
// the slots dealt after a watched video, and the pick of one slot.
#pragma once

#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::promotion {

// "promotion.get.info.php": the count of videos that may still be watched.
std::string InfoText();
struct InfoAnswer {
  int p_current_cnt = 0;
};
// An error when "p_current_cnt" is missing or no whole number.
engine::Result<InfoAnswer> ReadInfo(const std::string& answer);

// "promotion.reset.reward.php": a new deal of slots after a watched video.
std::string ResetText();
struct ResetAnswer {
  std::vector<std::string> slot_data;  // one reward code per slot, in slot order
};
// An error when "slot_data" is missing or no array of texts.
engine::Result<ResetAnswer> ReadReset(const std::string& answer);

// "promotion.set.reward.php", the one builder of the path: "?slot=NAME", the pick of the slot
// named NAME ("1" to "n", or a mode's video slot), or "?promotion_type=N", a video's reward by
// its promotion type.
std::string SlotText(const std::string& slotName);
std::string SlotText(int slot);
std::string TypeText(int promotionType);

}  // namespace net::promotion
