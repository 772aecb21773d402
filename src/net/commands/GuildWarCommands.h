// The guild-war commands (answered by the sandbox's GuildWarCommands.cpp): a stair won before
// the top and the attack's status, which the guild-war controller and the result stand-in
// send, and the status answer; the information panel's main state, apply, match, a guild's
// war record and a war's log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/GuildCommands.h"

namespace net::guildwar {

// A stair won below the top of the attack on `battleId`.
std::string StairText(int stair, std::int64_t battleId);

// What a fought attack adds to its status.
struct FoughtAttack {
  std::string heroLog;
  std::string defenderGauge;  // the stair, "#" and the defenders' gauges
  std::int64_t log = 0;       // the damage the player's units took
  std::string teamData;       // the team records and "#" mana
  int teamPower = 0;
};
// The attack's status; the result stand-in fights nothing and sends no `fought`.
struct StatusPost {
  std::int64_t battleId = 0;
  int crowns = 0;
  bool isVictory = false;
  std::optional<FoughtAttack> fought;
};
std::string StatusText(const StatusPost& post);

// The status answer: "battle_status" must be there; the crowns won read 0 without
// "reward_data".
struct StatusAnswer {
  bool isWin = false;  // "battle_status" other than 0
  int nCrown = 0;      // "reward_data"."REWARD_CROWN": floors cleared in this attack
  std::optional<std::int64_t> rankingPoint;
};
engine::Result<StatusAnswer> ReadStatus(const std::string& answer);

// --- The information panel ---

// "gbattle.main.php": the guild war's state for the player's guild.
std::string MainText();
// "gbattle.set.apply.php": the guild applies for the war (its members may then join).
std::string ApplyText();
// "gbattle.set.match.php?team_power=N": asks for an opponent with the guild's team power.
std::string MatchText(std::int64_t teamPower);
// "gbattle.glog.php?&guild_id=ID": a guild's war record (the id as the server gave it, escaped;
// the leading "&" is the command's own, kept as the server expects it). The guild panel's
// record button sends it too.
std::string RecordText(const std::string& guildId);
// "gbattle.ulog.php?bindex=N": one war's log (the battle index as the server gave it).
std::string LogText(const std::string& battleIndex);

// A guild's war object in the main answer ("gbattle_data" own, "gmbattle_data" opponent).
struct WarGuild {
  std::optional<int> revision;  // "REVISION", when there
  int total = 0, win = 0, lose = 0, draw = 0;
  std::string guildId;  // "GUILD_ID" as text
  int symbol = 0;
  std::string name;  // "NAME", uncoloured
  int color = 0;
  int joined = 0;   // "ACNT"
  int members = 0;  // "UCNT"
  int rank = 0;
  std::int64_t secondsLeft = 0;  // "ETIME"
  int world = 0;
  std::int64_t battleIndex = 0;  // "BINDEX"
};
// The record answer: the guild ("gbattle_data") and its past wars ("gbattle_glog_list").
struct RecordGuild {
  std::string name;
  int color = 0;
  int symbol = 0;
  std::string win, lose, point, rank;  // shown as they come
  int world = 0;
};
struct RecordRow {
  int crown = 0, enemyCrown = 0;  // "CROWN", "MCROWN"
  int enemySymbol = 0;            // "MSYMBOL"
  std::string enemyName;          // "MNAME"
  int enemyColor = 0;             // "MCOLOR"
  int world = 0;                  // the opponent's server
  std::int64_t endTime = 0;       // "ETIME", Unix seconds
};
struct RecordAnswer {
  RecordGuild guild;
  std::vector<RecordRow> rows;  // as listed; rows that are no object are skipped
};
engine::Result<RecordAnswer> ReadRecord(const std::string& answer);

// --- The waiting room, its team views, the camps and the attack ---

// "gbattle.ucancel.php": the player leaves the war (drops their defence floors).
std::string UserCancelText();
// "gbattle.gcancel.php": the guild's match request is taken back.
std::string GuildCancelText();
// "gbattle.send.push.php?mid=N": asks a member who has not joined to join.
std::string PushText(std::int64_t memberId);
// "gbattle.get.team.php?team_id=N": a member's three defence floors.
std::string TeamText(std::int64_t userId);
// "gbattle.set.team.php?team_1=..&team_2=..&team_3=..&team_power=N": the player's floors.
std::string SetTeamText(const std::string& team1, const std::string& team2, const std::string& team3,
                        std::int64_t teamPower);
// "gbattle.camp.php?camp_type=0|1": the own (0) or enemy (1) camp.
std::string CampText(bool isMyGuild);
// "gbattle.start.php?battle_id=N&current_team=T&hero_ids=...": an attack on a member's floors.
// `currentTeam` 0 names no team; `heroIds` is "{id},a,b,c,d,e" per team joined by "|".
std::string StartText(std::int64_t battleId, int currentTeam, const std::string& heroIds);

// A joined member of the main answer's "gbattle_apply_list", or a member of a camp's list.
struct JoinedMember {
  std::int64_t userId = 0;  // "USER_ID"
  std::string name;         // "NAME", as sent
  int color = 0;
  int level = 0;
  int rank = 0;
  std::string team[3];  // "TEAM_1" to "TEAM_3": guild-war team texts
  std::int64_t teamPower = 0;
  int enterCount = 0;   // "ENTER_CNT": attacks made
  std::string insDate;  // "INSDATE" as text (the sort key)
  int crownCount = 0;   // "CROWN_CNT" (camps)
  int floor = 0;        // "FLOOR": floors fallen (camps)
  int status = 0;       // "STATUS": 1 while attacked (camps)
};

// A guild member of the main answer's "gbattle_member_list", with "LAST_PUSH" (0: no push
// request sent yet).
struct WarGuildMember {
  net::guild::MemberRow row;
  int lastPush = 0;
};

// "gbattle_team_data" of the team and start answers.
struct TeamData {
  std::int64_t userId = 0;
  std::string name;
  int color = 0;
  int level = 0;
  int symbol = 0;
  int floor = 0;         // floors fallen, 0 to 3
  std::string defGauge;  // "DEF_GAUGE", empty when absent
  std::string team[3];
};
// The answer's team object, or nothing when the answer has none; an answer that is no JSON
// object is an error.
engine::Result<std::optional<TeamData>> ReadTeamData(const std::string& answer);

// One guild's side of "gcamp_data" (the enemy's keys prefixed with "M").
struct CampGuild {
  std::int64_t guildId = 0;
  std::string name;
  int color = 0, crown = 0, symbol = 0, reset = 0, rank = 0, joined = 0, members = 0, world = 0;
};
struct CampAnswer {
  CampGuild own, enemy;
  std::vector<JoinedMember> members;  // "gcamp_member_list"
  std::optional<int> enterCount;      // "guser_data"."ENTER_CNT": only for a participant
};
// An answer without "gcamp_data" or no JSON is an error.
engine::Result<CampAnswer> ReadCamp(const std::string& answer);

// The push answer's "mname", when there.
std::optional<std::string> ReadPushName(const std::string& answer);

}  // namespace net::guildwar

// The war log answer of "gbattle.ulog.php": the guild's members in the war and every battle
// entry of theirs.
namespace net::guildwar {

struct LogMember {
  std::int64_t userId = 0;  // "USER_ID"
  int level = 0;            // "LEVEL"
  int rank = 0;             // "RANK": the guild rank
  int enterCount = 0;       // "ENTER_CNT"
  std::string leader;       // "LEADER": "hero_exp_fusion_skin_type[_potential]"
};
struct LogBattle {
  std::string userId, battleUser, groupId;  // "USER_ID", "BATTLE_USER", "GROUP_ID" as texts
  int status = 0;                           // "STATUS": 1/-1 an attack won or lost, 2/-2 a defence
  int crown = 0;                            // "CROWN"
  std::string name, enemyName;              // "NAME", "MNAME"
  std::int64_t endTime = 0;                 // "ETIME"
};
struct LogAnswer {
  int revision = 0;  // "revision"
  std::vector<LogMember> members;
  std::vector<LogBattle> battles;  // entries that are no object are skipped
};
// An error when the answer is no JSON object; missing lists read empty.
engine::Result<LogAnswer> ReadLog(const std::string& answer);

}  // namespace net::guildwar

// A finished war's result ("greward_data" of the main answer) and a member's war detail
// ("old_guild_battle_data" with "user_reward_data").
namespace net::guildwar {

struct ResultSide {
  std::int64_t guildId = 0;            // "GUILD_ID" / "MGUILD_ID"
  int crown = 0;                       // "GCROWN" / "MCROWN"
  std::string rank, attacks, members;  // "GRANK", "ACNT", "UCNT" (or the "M" ones) as shown
  int symbol = 0;                      // "SYMBOL" / "MSYMBOL"
  std::string name;                    // "NAME" / "MNAME"
  std::string color;                   // "COLOR" / "MCOLOR"
  int world = 0;                       // "WORLD" / "MWORLD"
};

struct RewardValue {
  std::string key;  // "rewardKey"
  std::int64_t value = 0;
  int campType = 0;    // "campType" (camp rewards)
  int campStatus = 0;  // "campStatus": 1 done, -1 failed, 0 not played
};
struct ResultDetail {
  bool hasRecord = false;
  int enterCount = 0, enterWin = 0, enterLose = 0;
  int defenseCount = 0, defenseWin = 0, defenseLose = 0;
  int winStar = 0, loseStar = 0;
  std::optional<std::vector<RewardValue>> guildTotal, success, destroyCamp, defenseCamp;
};
// "old_guild_battle_data" and "user_reward_data" of an answer.
engine::Result<ResultDetail> ReadResultDetail(const std::string& answer);

struct ResultAnswer {
  ResultSide own, enemy;
  std::string guildGems, guildCoins, memberGems, memberCoins;  // "GGEM", "GREWARD", "UGEM", "UREWARD"
  std::string battleIndex;                                     // "BINDEX"
  // The member's own part of the war, carried beside the result ("old_guild_battle_data",
  // "user_reward_data"), when the answer has either.
  std::optional<ResultDetail> detail;
};

}  // namespace net::guildwar

// The information panel's main answer.
namespace net::guildwar {

// The main answer. Absent war objects stay empty; an absent status reads as 6 (nothing shown).
struct MainAnswer {
  std::optional<WarGuild> own, opponent;
  std::string token;                    // the world token (secret: kept in memory, never logged)
  std::optional<ResultAnswer> result;   // "greward_data", when it is an object: a finished war
  std::vector<JoinedMember> applied;    // "gbattle_apply_list" (elements that are no object skipped)
  std::vector<WarGuildMember> members;  // "gbattle_member_list" (the same)
  int matchStatus = 0;
  std::int64_t endTime = 0;  // seconds left in the season
  int status = 6;            // "gbattle_status"
};
// An answer that is no JSON object, or a war object or list of the wrong type, is an error.
engine::Result<MainAnswer> ReadMain(const std::string& answer);

}  // namespace net::guildwar
