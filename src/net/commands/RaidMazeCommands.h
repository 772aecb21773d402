// The guild raid's commands (the sandbox answers these three in StageCommands.cpp, the raid's
// result post in RaidMazeCommands.cpp): the raid main list, the guild members' helper list and
// the raid start, with the answers the stage panel reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/game/PlayerInfo.h"
#include "engine/crypto/Result.h"

namespace net::raidmaze {

// --- The raid start, the raid main list and the raid helpers ---

// "annh.main.php": the raid's steps (read by the raid lobby).
std::string RaidMainText();

// "annh.get.helper.php": the guild members who lend a hero.
std::string RaidHelpersText();
// The lenders: each "HELPER" text is "x,hero,exp,fusion,skin,image,active,leader,op1..op4"
// with three sub-stat fields after them when it has fifteen; an entry whose text has fewer
// than twelve fields is skipped (and counted). nHelperLevel is left 0 (the caller reads it from
// the hero's experience), nHelperType is 2 and nRewardType is 2 minus "REWARD_TYPE".
struct RaidHelpersAnswer {
  std::vector<HelperHeroInfo> helpers;
  int skipped = 0;
};
// An error naming the key when "helper_list" is missing or no list.
engine::Result<RaidHelpersAnswer> ReadRaidHelpers(const std::string& answer);

// "annh.start.php": a raid step with the lender (0 or empty: none) and the price type (1 to 3).
std::string RaidStartText(int stepId, std::optional<std::int64_t> memberNo, int priceType);
struct RaidStartAnswer {
  std::optional<int> combo;       // "COMBO" of "annh_step_info", when a number
  std::optional<std::string> hp;  // "DEFENSE_DATA" as text (a list or object as its JSON text)
};
// An error naming the key when "annh_step_info" is missing or no object.
engine::Result<RaidStartAnswer> ReadRaidStart(const std::string& answer);

}  // namespace net::raidmaze
