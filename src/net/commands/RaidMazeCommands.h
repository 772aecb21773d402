// The guild raid's and the maze's commands: the raid main list, the guild members' helper list
// and the raid start, with the answers the stage panel reads (the sandbox answers these three in
// StageCommands.cpp); the raid's and the maze's battle posts and the raid time, answered by the
// sandbox's RaidMazeCommands.cpp.
#pragma once

#include <array>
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

// The raid status, the raid time and the maze status, and their answers.
namespace net::raidmaze {

// The raid attempt's status: the boss damage, the bosses' state and the team.
struct RaidStatusPost {
  std::int64_t point = 0;  // the boss health taken
  int stepId = 0;
  std::string defenseData;  // the current boss's health "_" the bosses down
  bool isClear = false;
  std::int64_t log = 0;
  std::string memberNo;  // the helper's user id; empty without a helper
  std::string teamData;
  int teamPower = 0;
  std::int64_t damage = 0;  // the largest hit
  float multi = 0.0f;       // the largest multiplier
  int hits = 0;
  int criticals = 0;
};
std::string RaidStatusText(const RaidStatusPost& post);

// The time the server gives the raid step.
std::string RaidTimeText(int stepId);
struct RaidTimeAnswer {
  std::int64_t nStepTime = 0;  // "step_time": the step's seconds left
};
engine::Result<RaidTimeAnswer> ReadRaidTime(const std::string& answer);

// The maze battle's status ("battle_status" 1 a win, 2 a loss) with the maze pattern and both
// sides' gauges.
struct MazeStatusPost {
  int battleStatus = 0;
  std::string userPattern;
  std::string userGauge;
  std::string defenderGauge;
  int skillCount = 0;
};
std::string MazeStatusText(const MazeStatusPost& post);
// The points before the battle; a win adds the points it earned ("maze_point", which a won
// battle's answer must carry).
struct MazeStatusAnswer {
  int nPrevPoint = 0;  // "prev_point"
  int nMazePoint = 0;  // "maze_point"
};
engine::Result<MazeStatusAnswer> ReadMazeStatus(const std::string& answer, bool isVictory);

}  // namespace net::raidmaze

// The guild raid panel's own commands: the raid state, the finished season, the helpers' save,
// the battle log and the member ranking.
namespace net::raidmaze {

// One boss step of "defense_list".
struct RaidDefense {
  int step = 0;       // "STEP": the slot, 0 the main boss
  int stepNo = 0;     // "ANNH_STEP_NO"
  int defenseNo = 0;  // "DEFENSE_NO": the first unit's enemy id
  int isLock = 0;     // "IS_LOCK"
  int clear = 0;      // "CLEAR"
  int combo = 0;      // "COMBO", unreduced
  int status = 0;     // "STATUS": 1 while a member fights it
  int attr1 = 0, attr2 = 0;
  std::string defenseData;      // "DEFENSE_DATA": "{HP}_{unit index}" or empty
  std::int64_t insDate = 0;     // "INSDATE": when the boss appeared
  std::int64_t regDate = 0;     // "REG_DATE": when the running attack started
  std::int64_t lastUserId = 0;  // "LAST_USER_ID": the last combo hit's member
};

// The member attacking the main boss ("ing_user_info").
struct RaidAttacker {
  std::int64_t userId = 0;
  int level = 0;
  std::string name;    // as sent
  std::string color;   // "color" as text
  std::string leader;  // "hero_exp_fusion_skin_type"
};

// "annh.main.php": the raid state.
// The raid lends three heroes, one per slot ("ANNH_TYPE" 0 to 2).
inline constexpr int kLentSlots = 3;
// One lent hero of "helper_list": its slot and its "HELPER" record (the inventory id first).
// Entries that are no object, carry no "HELPER" text or name no slot in range are left out.
struct RaidLentHero {
  int slot = 0;
  std::string helper;
};
struct RaidMainAnswer {
  bool setTeam = false;               // "set_team" 1: the helpers are not lent yet
  bool seasonOver = false;            // "set_reward" or "set_endtime" 1
  int level = 0;                      // "annh_info"."ANNH_LEVEL"
  std::string guildName;              // "annh_info"."NAME"
  std::int64_t endTime = 0;           // "end_time"
  int usedCount = 0;                  // "guild_info"."ANNH_CNT"
  int maxCount = 0;                   // "annh_max_cnt"
  std::int64_t memberInsDate = 0;     // "guild_info"."INSDATE"
  int gemReward = 0, coinReward = 0;  // "help_reward_list"
  std::vector<RaidDefense> steps;     // in list order
  std::optional<RaidAttacker> attacker;
  std::vector<RaidLentHero> lentHeroes;      // "helper_list"
  std::array<int, kLentSlots> helpCounts{};  // "help_cnt_list"."ANNH_TYPE{n}_CNT", 0 when absent
  int skipped = 0;                           // entries of "defense_list" that were no object
};
// An error when the text is no JSON object; "set_team" and the season end read without the rest.
engine::Result<RaidMainAnswer> ReadRaidMain(const std::string& answer);

// "annh.get.end.php?level=N": the finished season (level 0 the whole week).
std::string RaidEndText(int level);
struct RaidEndAnswer {
  int gem = 0, coin = 0;       // "help_reward_list"
  std::int64_t score = 0;      // "guild_ranking"."myScore"
  int rank = 0;                // "guild_ranking"."myRank"
  int clearLevel = 0;          // "clear_log"."DEFENSE_LEVEL"
  int clearDefenseNo = 0;      // "clear_log"."DEFENSE_NO"
  std::int64_t startTime = 0;  // "start_time"
};
engine::Result<RaidEndAnswer> ReadRaidEnd(const std::string& answer);

// "annh.set.helper.php?helper_list=...": the three lent heroes' snapshot (records joined by "|").
std::string RaidSetHelperText(const std::string& snapshot);

}  // namespace net::raidmaze

// The raid log popup's commands: the running season's battle log, a level's (0 the week's)
// member ranking, and their shared answer parts.
namespace net::raidmaze {

std::string RaidLogText();
std::string RaidContText(int level);

struct RaidLogHelper {
  std::string heroText;  // "HELPER": the 15-value lent-hero record
  std::int64_t userId = 0;
  int level = 0;
  std::string name;  // "H_USER_NAME"
};
struct RaidLogEntry {
  std::int64_t helpNo = 0;  // "ANNH_HELP_NO"; 0 or unknown: no helper
  std::string userName;     // "USER_NAME"
  int defenseNo = 0;
  std::int64_t point = 0;    // "ANNH_POINT"
  std::int64_t regDate = 0;  // "REG_DATE"
};
struct RaidRankRow {
  int rank = 0;
  std::int64_t id = 0;
  std::int64_t point = 0;
  bool hasDetail = false;
  std::string name, color, hero;
  int level = 0;
};
struct RaidLogAnswer {
  std::string guildName, guildColor;  // "annh_info"
  int guildSymbol = 0;
  std::int64_t score = 0;  // "guild_ranking"."myScore"
  int rank = 0;
  std::vector<std::pair<std::int64_t, RaidLogHelper>> helpers;  // by "ANNH_HELP_NO", first kept
  std::vector<RaidLogEntry> logs;
  std::vector<RaidRankRow> ranking;  // "total_ranking" joined with "detail_ranking"
};
engine::Result<RaidLogAnswer> ReadRaidLog(const std::string& answer);

}  // namespace net::raidmaze
