// The one reader of a hero object as another player's teams send it ("ITEM_ID", "EXP",
// "FUSION_COUNT", "SKIN", "IMAGE", "ACTIVE_SKILL", "LEADER_SKILL", "OP_1".."OP_4", and
// "HERO_ETC_1".."HERO_ETC_3" when the first is there): the profile team and the PvP opponent.
// Included by the command layer's sources only.
#pragma once

#include <nlohmann/json.hpp>

#include "net/commands/TeamCommands.h"

namespace net::team {

ProfileHero ProfileHeroOf(const nlohmann::json& entry);

}  // namespace net::team
