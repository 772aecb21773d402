// The commands the sandbox's TeamCommands.cpp answers: the team save "inven.change.team.php"
// (the TEAM menu and the pre-battle screens; its answer carries only "user_data"), the friend
// actions on another player, the TEAM menu's sales and box openings, another player's profile
// team and defence team, the message check and the compare panel's skill change; and the
// answers those screens read.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/BoxDraws.h"

namespace net::team {

struct SaveRequest {
  std::optional<int> currentTeam = 0;  // empty: sent as an empty value (the sky arena's one line-up)
  std::string teamType;                // the mode's team kind; empty for the normal teams
  std::optional<int> teamPower;        // empty: sent as an empty value
  std::string teams;                   // the teams' text ("id,hero,hero,...|...")
};
// The TEAM menu's order: current_team, team_type (when given), team_power, inven_guide, herolist_id.
std::string SaveText(const SaveRequest& r);
// The mode panels' order: team_power, inven_guide, current_team, team_type (when given),
// herolist_id.
std::string ModeSaveText(const SaveRequest& r);
// The pre-battle screens' order: team_power, inven_guide, current_team, herolist_id.
std::string StageSaveText(int currentTeam, const std::string& teams);

// "friend.request.php": asks another player for friendship.
std::string FriendRequestText(std::int64_t friendUserId);
// "friend.del.php": ends a friendship (status 3).
std::string FriendDeleteText(std::int64_t friendUserId, int friendStatus = 3);

// "inven.sell.hero.php": sells an owned hero for the coins the screen shows.
std::string SellHeroText(std::int64_t invenId, int sellCoins);
// The hero-sale tutorial's sale of its sample hero (no hero: id -1, no coins).
std::string TutorialSellHeroText(const std::string& tutorialCode);
// "inven.sell.item.php": sells `count` of an item.
std::string SellItemText(const std::string& itemCode, int count);
// "inven.sell.option.php": sells `count` of an option card (its id, without the count part).
std::string SellOptionText(const std::string& optionId, int count);
// "inven.sell.pack.multi.php": sells `count` packs of one kind.
std::string SellPackText(const std::string& packCode, int count);
// "inven.use.itembox.php": opens one item box.
std::string OpenItemBoxText(const std::string& boxCode);
// "inven.use.ranbox.php": opens `count` random boxes.
std::string OpenRandomBoxText(const std::string& boxCode, int count);

// What a sale or an opening of several boxes gave: the coins ("sell_coins", 0 when the answer
// names none) and the rewards, each a code and a count, of the answer's reward list.
struct SaleAnswer {
  int sellCoins = 0;
  std::vector<std::string> codes;
  std::vector<int> counts;
};
// A sale's answer: "sell_coins" and the "sell_items" list of "itemKey" and "itemVal".
engine::Result<SaleAnswer> ReadSale(const std::string& answer);
// A random-box opening's answer: the "box_item" list of "REWARD_KEY" and "REWARD_VALUE".
engine::Result<SaleAnswer> ReadRandomBox(const std::string& answer);

// An item box's answer: its reward ("box_item": "REWARD_KEY", "REWARD_VALUE") and what it drew
// (the answer's list of the key's kind), which the box's result screen hands back to the TEAM
// menu.
struct ItemBoxAnswer {
  std::string rewardKey;
  int rewardValue = 0;
  net::box::BoxDraw draw;
};
engine::Result<ItemBoxAnswer> ReadItemBox(const std::string& answer);

// Another player's profile team: "profile.get.inven.php" on the player's own world,
// "global.get.inven.php" on another world.
std::string ProfileTeamText(std::int64_t userId, bool otherWorld);
// The defence-war team: "profile.defense.team.php" or "global.defense.team.php".
std::string DefenceTeamText(std::int64_t userId, bool otherWorld);

// What both profile answers show of "fuser_data".
struct ProfileUser {
  std::int64_t userId = 0;
  std::string name;  // as sent, colour marks included
  int color = 0;
  int level = 0;
  int mana = 0;           // "MANA"; 0 when absent
  bool hasGuild = false;  // "guildData" is there
  std::string guildName;
  int guildColor = 0;
  int guildSymbol = 0;
  std::int64_t guildId = 0;
};
// A hero of the profile team ("finvenList" entries); numbers sent as texts are read too.
struct ProfileHero {
  int itemId = 0, exp = 0, fusionCount = 0, skin = 0, image = 0, activeSkill = 0, leaderSkill = 0;
  int op1 = 0, op2 = 0, op3 = 0, op4 = 0;
  bool hasEtc = false;  // "HERO_ETC_1" is there
  int etc1 = 0;
  std::string etc2;
  int etc3 = 0;
};
struct ProfileTeamAnswer {
  ProfileUser user;
  std::vector<std::optional<ProfileHero>> heroes;  // empty where an entry is no object
  int isFriend = 0;                                // "is_friend": 0, 1 friend, 2 asked
};
engine::Result<ProfileTeamAnswer> ReadProfileTeam(const std::string& answer);
struct DefenceTeamAnswer {
  ProfileUser user;
  std::string team;  // "finvenList": the heroes' texts joined by "|", then "#..."
  int dLevel = 0;    // "d_level"
};
engine::Result<DefenceTeamAnswer> ReadDefenceTeam(const std::string& answer);

// "message.check.php": whether a message may be sent to the player.
std::string MessageCheckText(std::int64_t userId);

// "inven.change.skill.php": the compare panel's leader-skill change between two heroes.
std::string SkillChangeText(std::int64_t targetHero, std::int64_t baseHero);

}  // namespace net::team
