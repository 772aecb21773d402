// The rewards of watched videos ("promotion.set.reward.php"): a table of the kinds the sandbox
// pays, named by "promotion_type" (8: the stage retry, which pays nothing itself) or by "slot"
// (4: the league arena's cool time, ArenaCommands.cpp; 5: the infinity tower's cool-down, a
// few times a day, StageCommands.cpp; 6: the sky arena's, SkyArenaCommands.cpp; 7: the event
// arena's, EventArenaCommands.cpp). Any other kind is refused.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {

json ArenaVideoReward(CommandContext& c);
json InfinityVideoReward(CommandContext& c);
json SkyArenaVideoReward(CommandContext& c);
json EventArenaVideoReward(CommandContext& c);  // slot 7, EventArenaCommands.cpp

namespace {

struct PromotionRow {
  const char* key;  // the parameter naming the kind
  const char* value;
  std::function<json(CommandContext&)> pay;
};

const PromotionRow kPromotions[] = {
    {"promotion_type", "8", [](CommandContext&) -> json { return {{"result", 1}}; }},
    {"slot", "4", ArenaVideoReward},
    {"slot", "5", InfinityVideoReward},
    {"slot", "6", SkyArenaVideoReward},
    {"slot", "7", EventArenaVideoReward},
};

json PromotionReward(CommandContext& c) {
  for (const PromotionRow& row : kPromotions)
    if (const std::string* v = c.query.Find(row.key); v && *v == row.value) return row.pay(c);
  Refuse("PROMOTION_UNKNOWN");
}

}  // namespace

void AddPromotionCommands(CommandTable& table) { table["promotion.set.reward.php"] = PromotionReward; }

}  // namespace sandbox
