// The sub-quest chains' commands: the lecture chain's list, "event.get.squest.php" (answered by
// the sandbox's SubQuestCommands.cpp), and what a step's claim answers. The claim itself is the
// quest save of QuestCommands.h, answered by the sandbox's LobbyCommands.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::subquest {

// "event.get.squest.php?" with no parameters.
std::string ListText();
// The list answer: the chain is drawn from the player model (its "user_data" is applied by the
// request queue), so only whether the answer is a JSON object is read; an error otherwise.
engine::Result<bool> ReadList(const std::string& answer);

// What a claim's answer presents, by the first list that applies.
struct ClaimResult {
  enum class Kind {
    NONE,     // no draw list: nothing to present
    HEROES,   // "gacha_list" (possibly empty) or a non-empty "b_gacha_list": owned heroes
    OPTIONS,  // "op_gacha_list": option cards
    PIECES,   // "j_gacha_list" (type 0), a non-empty "r_gacha_list" (1) or "e_gacha_list" (2)
  } kind = Kind::NONE;
  std::vector<int> heroInventoryIds;  // HEROES
  bool special = false;               // HEROES from "b_gacha_list": the first hero is special
  std::vector<int> optionIds;         // OPTIONS: the numbers after each code's first letter
  int pieceType = 0;                  // PIECES
  int pieceHeroId = 0;                // PIECES: the number after the first letter of "key"
  int pieceCount = 0;                 // PIECES: "value"
};
// An error when the answer is no JSON object. Entries that do not read (a non-number id, an
// option code without a number, a piece entry without "key") are skipped.
engine::Result<ClaimResult> ReadClaim(const std::string& answer);

}  // namespace net::subquest
