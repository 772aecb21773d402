// The guild menu's and guild lobby's commands (answered by the sandbox's GuildCommands.cpp):
// the own guild, another guild of this or another world, the guild list and search, the join
// request, leaving, the guild notice and the attendance mark, and the war history of a guild.
// The guild answer and the list answer have one reader each; the guild screens turn the rows
// into their records (src/guild/).
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/ShopCommands.h"

namespace net::guild {

// "guild.main.php?": the player's own guild.
std::string MainText();
// "guild.get.detail.php?guildno=N": a guild of this world.
std::string DetailText(std::int64_t guildId);
// "global.get.gdetail.php?guildno=N": a guild of another world (sent to that world).
std::string GlobalDetailText(std::int64_t guildId);
// "guild.find.php?guild_name=B": B the Base64 of the name's UTF-8 bytes (empty: the proposed list).
std::string FindText(const std::string& name);
// "guild.send.regist.php?guildno=N": join, or ask to join.
std::string RegistText(std::int64_t guildId);
// "guild.out.php?": leave the own guild.
std::string OutText();
// "guild.get.notice.php?guildno=N" and "guild.set.notice.php?notice=B" (B Base64 of the text).
std::string GetNoticeText(std::int64_t guildId);
std::string SetNoticeText(const std::string& notice);
// "guild.set.connect.php?": the daily attendance.
std::string ConnectText();
// The guild-war history of a guild: net::guildwar::RecordText of its number.
std::string WarLogText(std::int64_t guildId);

// One guild object ("guild_data", or an element of "guildList"), as sent: names and titles
// still raw (the guild screens clean them).
struct GuildRow {
  std::int64_t nGuildId = 0;    // "GUILD_ID"
  int nMember = 0;              // "MEMBER"
  int nMaxMember = 0;           // "MAX_MEMBER"
  int nSymbol = 0;              // "SYMBOL"
  int nStatus = 0;              // "STATUS"
  std::string strName;          // "NAME"
  int nColor = 0;               // "COLOR"
  std::string strTitle;         // "TITLE"
  int nWorldId = 0;             // "WORLD_ID"
  std::optional<int> nFree;     // "FREE"
  std::optional<int> nQuestId;  // "QUEST_ID"
};

// One member object of "guildMemberList", raw as GuildRow.
struct MemberRow {
  std::int64_t nUserId = 0, nGuildId = 0;
  int nRank = 0, nPoint = 0;
  std::string strName;
  int nColor = 0, nLevel = 0, nItemId = 0, nExp = 0, nPlayTime = 0;
  int nBattleCnt = 0, nQuestCnt = 0, nCrownCnt = 0, nPayCnt = 0, nArenaCnt = 0, nGBattlePower = 0;
  int nActiveSkill = 0, nLeaderSkill = 0, nImage = 0, nFusion = 0, nSkin = 0;
  int nOption[4] = {0, 0, 0, 0};
  bool hasEtc = false;  // "HERO_ETC_1" present: the three sub-stats below were read
  int nEtc1 = 0;
  std::string strEtc2;
  int nEtc3 = 0;
};

// One member object (of "guild_data" or of the guild war's member list).
MemberRow ReadMember(const nlohmann::json& member);

// "gbattle_main": the guild-war summary.
struct WarSummary {
  int nReward = 0, nCrown = 0, nMCrown = 0, nMSymbol = 0, nWin = 0, nLose = 0, nDraw = 0, nRank = 0, nPoint = 0;
};

// "reward_data": a guild rank reward to show.
struct RewardData {
  int nType = -1;  // "rtype": -1 none, 0 weekly, other season
  int nRank = 0, nCount = 0;
};

// A quest object ("guild_quest", "guild_selected_quest"): the running quest as sent, with the
// three counts the client adds before it is shown (own points, members, members with points).
struct QuestObject {
  std::optional<int> nQuestId;         // "QUEST_ID": 0 or absent, none runs
  int nType = 0;                       // "QUEST_TYPE"
  std::optional<std::string> strName;  // "QUEST_NAME": the kind's enumerator name
  int nGoal = 0;                       // "QUEST_GOAL"
  int nCount = 0;                      // "QUEST_COUNT": the guild's points so far
  std::string strRewardNormal;         // "QUEST_REWARD_NORMAL"
  std::string strRewardPlay;           // "QUEST_REWARD_PLAY"
  int nRewardTop = 0;                  // "QUEST_REWARD_TOP"
  int nMyPoint = 0;                    // "MY_POINT", written by the client
  int nMemberCount = 0;                // "MEMBER_COUNT", written by the client
  int nJoinCount = 0;                  // "JOIN_COUNT", written by the client
};
// One quest object.
QuestObject ReadQuestObject(const nlohmann::json& quest);

// The guild answer of the three guild requests.
struct GuildAnswer {
  GuildRow guild;
  std::vector<MemberRow> members;
  WarSummary war;
  std::optional<int> warStatus;  // "gbattle_status"
  std::optional<int> vipLevel, vipPoint, vipLeftTime;
  std::optional<int> vipConnect;                               // "gvip_connect": 0 the attendance is due
  std::optional<int> vipReward;                                // "gvip_reward": 0 the daily gift shows
  std::optional<std::vector<net::shop::ProductRow>> shopList;  // "guild_shop_list", when it is a list
  std::optional<QuestObject> quest;                            // "guild_quest", when it is an object
  std::optional<RewardData> reward;
};
// An error when the text is no JSON object or has no "guild_data" object; a member that is no
// object is skipped.
engine::Result<GuildAnswer> ReadGuild(const std::string& answer);
// The same from an answer already read as a document.
engine::Result<GuildAnswer> ReadGuildDocument(const nlohmann::json& answer);

// The list answer: "guild_data"."guildList".
engine::Result<std::vector<GuildRow>> ReadGuildList(const std::string& answer);

// The notice answer: "guild_data"."NOTICE" (quotes dropped, backslash escapes read) and "SYMBOL".
struct NoticeAnswer {
  std::string strNotice;
  int nSymbol = 0;
};
engine::Result<NoticeAnswer> ReadNotice(const std::string& answer);

// The war history answer: the number of wars in "glog_list" (absent: none).
engine::Result<int> ReadWarLogCount(const std::string& answer);

}  // namespace net::guild
