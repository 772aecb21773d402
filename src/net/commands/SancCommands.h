// The Sanc ladder's commands: the main answer of "sanc.main.php", the opponent lists
// ("sanc.get.battle.php", "sanc.set.battle.php?is_refresh=0|1"), the start "sanc.start.php" with
// the edited teams, and the top ranking "sanc.rank.php". Each answer has one reader; the Sanc
// panel and its popups build every text here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/ShopCommands.h"

namespace net::sanc {

// A main answer, read leniently: a missing key takes its default.
struct MainAnswer {
  bool hasUserInfo = false;  // "user_info" present
  int nGrade = 0;            // "user_info"."SANC_LEVEL"
  int nPoint = 0;            // "user_info"."NEW_POINT"
  std::string strBan;        // "season_info"."BAN": "attr_amount_hero_amount"
  int nStamina = 0;          // "user_cnt"."EVENT_SANC_CNT": entries used
  int nStaminaMax = 0;       // "max_cnt"
  bool seasonOpen = false;   // "check_season" 1
  bool setMatch = false;     // "set_match" 1
  // "reward_list": ("rewardKey", "rewardValue") in list order.
  std::vector<std::pair<std::string, std::string>> rewards;
  int nOldGrade = 0;                            // "old_user_info"."SANC_LEVEL", 0 without it
  int nRank = -1;                               // "user_rank"; -1 when absent
  int nEndTime = 0;                             // "end_time"
  std::vector<net::shop::ProductRow> shopList;  // "sanc_shop_list" for the shop page
};
// An error only when the text is no JSON object.
engine::Result<MainAnswer> ReadMain(const std::string& answer);
// The season reward text of a main answer: "key_value" entries joined by "|".
std::string RewardText(const std::vector<std::pair<std::string, std::string>>& rewards);

// One entry of "battle_list", as sent; the heroes are read by the Sanc slot reader.
struct BattleEntry {
  int nStatus = 0;      // "STATUS": the 1-based card that shows it
  std::string strTeam;  // "SANC_DATA": the opponent team text
  int nId = 0;          // "SANC_BATTLE_NO"
  std::string strName;  // "NAME", colour marks stripped and escapes resolved (bounded)
  int nLevel = 0;       // "LEVEL"
  int nColor = 0;       // "COLOR"
  int nPoint = 0;       // "SANC_POINT"
  int nTeamPower = 0;   // "TEAM_POWER"
  int nGainPoint = 0;   // "CLEAR_POINT"
  int nServerId = 0;    // "WORLD"
  bool bClear = false;  // "CLEAR" 1
};
struct BattleListAnswer {
  std::optional<bool> setBattle;     // "set_battle" when present
  int nRefreshCount = 0;             // "sanc_cnt"
  int nRefreshPrice = 0;             // "refresh_expense": gems of the next refresh, 0 free
  std::vector<BattleEntry> entries;  // elements that are no object are skipped
};
// An error when the text is no JSON object or "battle_list" is no list.
engine::Result<BattleListAnswer> ReadBattleList(const std::string& answer);

// "sanc.main.php?".
std::string MainText();
// "sanc.get.battle.php?".
std::string GetBattleText();
// "sanc.set.battle.php?is_refresh=0" (a new list) or "=1" (a paid refresh).
std::string SetBattleText(bool refresh);
// "sanc.start.php?sanc_battle_no=N&current_team=ID&hero_ids=" then the edited teams as the team
// save writes them ("{id},a,b,c,d,e" joined by "|"; empty when none was edited).
std::string StartText(int battleNo, int currentTeamId, const std::string& changedTeams);
// "sanc.rank.php?".
std::string RankText();

// One ranked player of "total_ranking", joined by "id" with its "detail_ranking" entry.
struct RankInfo {
  int nRank = 0;
  std::int64_t nUserId = 0;
  int nScore = 0;
  int nGrade = 0;           // "slevel"
  bool hasDetail = false;   // a matching detail entry was there
  std::string strUserName;  // quotes removed, escapes resolved, coloured; empty without detail
  int nUserLv = 0;          // 0 without detail
  std::string strTeam;      // an opponent team text
};
// The rows in "total_ranking" order; an error when the text is no JSON object.
engine::Result<std::vector<RankInfo>> ReadRank(const std::string& answer);

// A name as a Sanc answer sends it, made fit to show: double quotes removed, escapes resolved
// (bounded), colour marks stripped.
std::string CleanName(const std::string& raw);

}  // namespace net::sanc
