// The stage events a stage runs under, read from the account's event list the way the client's
// stage lists mark them, so a start, a clear and a quick pass pay what the player was shown:
// on the story, hard and hell maps one bonus a stage (experience x2, coins x2, drops half
// again or stamina halved), on the special, daily and event chapters their guerrilla drop and
// stamina events. StageCommands.cpp pays by it.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sandbox {

struct StageBonus {
  bool exp = false;          // experience doubled
  bool coin = false;         // the stage's coins doubled
  bool drop = false;         // each drop's amount half again, rounded up
  bool halfStamina = false;  // the cost halved, rounded up
  int pieceRate = 1;         // a map stage's hero-piece drops multiplied (its region's piece-rate event)
};

// The bonus of stage `stageId` under the running events of `data`'s "eventList" at `now`.
// A map stage takes the first running NSTAGE_EVENT kind in the order EXP, STAMINA, COIN, DROP,
// else the first kind in that order of a running NORMAL_STAGE event naming its chapter; its
// cost is halved when a stamina event of either kind runs and no NSTAGE_EVENT for experience,
// coins or drops does. A special, daily or event chapter takes the GUERRILLA_EVENT kinds
// ("DROP...", "STAMINA...") that name it. Other stages run under none. A map stage's piece
// rate is the first value of the last running NSTAGE_DROP_EVENT whose second value names its
// region (the stage id / 1000, less 100 on the hard and 200 on the hell map), the rate its
// stage list's badge shows ("img_dropratex2").

StageBonus StageBonusOf(const nlohmann::json& data, int stageId, std::int64_t now);

// The stamina a stage costing `stamina` takes under `bonus`.
int BonusStamina(const StageBonus& bonus, int stamina);

// A drop code with its amount half again, rounded up ("C200" -> "C300", "P101_1" -> "P101_2"):
// coins, gems, items and hero pieces; any other code stays as it is.
std::string BonusDrop(const std::string& code);

// A stage's drop codes as a clear pays them under `bonus`: when its first drop is a hero piece
// (the drop its stage list's piece-rate badge stands on), each piece drop's amount is
// multiplied by the piece rate; then, under a drop bonus, every drop is half again.
std::vector<std::string> BonusDrops(const StageBonus& bonus, const std::vector<std::string>& drops);

}  // namespace sandbox
