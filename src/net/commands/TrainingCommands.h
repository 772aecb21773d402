// The training room commands (answered by the sandbox's TrainingCommands.cpp): the room list,
// buying, upgrading, finishing and cancelling a room, the starts of a run in each of their
// forms and the collect command of each run kind, sent by the training screens; and the
// collect answers they read. The room list itself comes back in "user_data".
#pragma once

#include <cstdint>
#include <string>

#include "engine/crypto/Result.h"

namespace net::training {

// "training.get.rooms.php": the rooms, with no pairs.
std::string RoomsText();
// "training.buy.room.php": the next room, for the gems the client shows.
std::string BuyRoomText(int gems);
// "training.upgrade.room.php": the next room level, paid in coins or gems.
std::string UpgradeRoomText(int roomNo, int coins, int gems);
// The tutorial's free upgrade: the paying currency comes first ("gems=N&coins=0" or
// "coins=N&gems=0"), then the tutorial code.
std::string TutorialUpgradeRoomText(int roomNo, bool gems, int amount, const std::string& tutorialCode);
// "training.modify.room.php" with "success": finishes a run now, for gems, tickets or an
// advertisement (promotion 1); `tutorialCode` empty outside the tutorial.
std::string FinishRoomText(int roomNo, int gems, int tickets, int promotion, const std::string& tutorialCode = "");
// "training.modify.room.php" with "cancel".
std::string CancelRoomText(int roomNo);

// "training.set.room.php", the starts of a run: the exp, fusion ("enchant") and skill runs.
std::string StartText(int roomNo, const std::string& trainingType, std::int64_t invenId, std::int64_t coins);
// The tutorial's first exp run.
std::string TutorialStartText(int roomNo, std::int64_t invenId, std::int64_t coins);
// The fusion area's limit break: its coins go with no value, the server prices it.
std::string LimitBreakStartText(int roomNo, std::int64_t invenId);
// The buff kinds ("leader", "max_level", "limit_break", "max_enchant").
std::string BuffStartText(int roomNo, const std::string& trainingType, std::int64_t invenId);
// The prism run of `prisms` prisms.
std::string PrismStartText(int roomNo, std::int64_t invenId, int prisms, std::int64_t coins);

// "training.success.<kind>.php": collects a finished run; `kind` is the command's kind name
// ("exp", "fusion", "evolution", "upgrade", "skill", "limit.break", "prism", "max.level",
// "max.enchant").
std::string CollectText(const std::string& kind, int roomNo);
// The bonus of an exp, skill or leader run's collect ("trainingBonus").
engine::Result<int> ReadCollectBonus(const std::string& answer);
// The hero an evolution's collect made ("evolution_invenid").
engine::Result<std::int64_t> ReadEvolvedHero(const std::string& answer);

}  // namespace net::training
