// The memory stage lobby's and the trial and lost lobbies' own commands (answered by the
// sandbox's StageCommands.cpp and ShopCommands.cpp): the memory lobby's clear-reward counts
// and booster time, and the area lobbies' status with their entry resets. The stage start,
// the quick pass and the status texts are net::stage's; the reset purchase is net::shop's
// ItemShopBuyText.
#pragma once

#include <string>

#include "engine/crypto/Result.h"

namespace net::memory {

// "story.main.php": the memory lobby's counts.
std::string StoryMainText();
struct StoryMainAnswer {
  int count = 0;        // "scnt": clears that already earned the clear reward
  int maxCount = 0;     // "mscnt": clears that earn it
  int boosterTime = 0;  // "bbtime": seconds left on the story booster; below 0: its shop is closed
};
// An error naming the missing or ill-typed key.
engine::Result<StoryMainAnswer> ReadStoryMain(const std::string& answer);

// The trial ("ordeal.get.status.php") and lost ("forgotten.get.status.php") lobbies' status:
// entries allowed and used, resets allowed and used. The texts are net::stage's
// TrialStatusText and LostStatusText.
struct AreaLobbyStatus {
  int maxCount = 0;       // "max_count"
  int enterCount = 0;     // "ordeal_cnt" / "forgotten_cnt"
  int resetMaxCount = 0;  // "reset_max_count"
  int resetCount = 0;     // "reset_ordeal_cnt" / "reset_forgotten_cnt"
};
// The keys of the entries and resets used differ by lobby ("ordeal_cnt", "reset_ordeal_cnt");
// the reset keys may be absent (no resets). An error names a missing or ill-typed key.
engine::Result<AreaLobbyStatus> ReadAreaLobbyStatus(const std::string& answer, const char* enterKey,
                                                    const char* resetKey);

}  // namespace net::memory
