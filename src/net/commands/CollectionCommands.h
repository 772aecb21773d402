// The collection book's commands: a set's reward ("collection.set.reward.php") and what its
// answer pays, as lists of heroes, option cards or a hero-piece count. A group's reward is the
// group form of "collection.success.quest.php" (HeroCommands.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::collection {

// "collection.set.reward.php": the reward of a set whose heroes are all obtained.
std::string SetRewardText(int setId);

// A piece paid by a set: its id (the key without its first letter), its count and its kind
// (0 "j_gacha_list", 1 "r_gacha_list", 2 "e_gacha_list").
struct SetRewardPiece {
  int id = 0;
  int count = 0;
  int type = 0;
};
// What a set reward paid, the first kind that holds an entry: owned heroes' inventory ids
// ("gacha_list"), option-card ids ("op_gacha_list", each without its first letter), or a piece.
// All empty when the answer pays none of them.
struct SetRewardAnswer {
  std::vector<int> heroes;
  std::vector<int> cards;
  std::optional<SetRewardPiece> piece;
};
// Lists that are missing count as empty; a list or entry of the wrong kind is an error.
engine::Result<SetRewardAnswer> ReadSetReward(const std::string& answer);

}  // namespace net::collection
