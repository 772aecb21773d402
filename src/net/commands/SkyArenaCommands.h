// The sky arena's commands: the panel's main answer ("sky.arena.main.php", also the refused
// answer of a player without a league), the league choice, the drawn opponent list and its
// re-roll, the battle start with the edited line-up, the top ranking and the video reward of
// the cool time. Each answer has one reader here.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/crypto/Result.h"
#include "net/commands/ShopCommands.h"

namespace net::sky {

constexpr int kVideoSlot = 6;      // the video reward that ends the cool time
constexpr int kRematchPrice = 50;  // gems of a re-roll before its free time
constexpr int kTeamIds[3] = {19, 20, 21};

// A main answer, read leniently (a missing key takes its default), so the refusal that asks
// for the league choice, which carries the main keys too, reads with the same reader.
struct MainAnswer {
  int nCost = 0;                                       // "cost": the line-up's cost cap
  int nArenaType = 0;                                  // "atype": 1 gold, 2 silver, else none chosen
  int nCoolTime = 0;                                   // "actime": seconds before the next battle may start
  int nLevel = 10;                                     // "alevel": the grade, 0 the master grade
  int nWin = 0, nLose = 0, nMaxWin = 0, nMaxLose = 0;  // "awin", "alose", "amax_win", "amax_lose"
  int nRank = 0, nTotal = 0;                           // "arank", "atotal"
  int nBuff = 0, nDeBuff = 0;                          // "buff", "nerf"
  int nEndTime = 0;                                    // "etime": seconds to the season's end
  int nDailyPoint = 0, nMaxDailyPoint = 0;             // "dpoint", "dmax_point"
  int nLevelBonus = 0;                                 // "level_bonus": a start grade granted
  std::vector<net::shop::ProductRow> shopList;         // "shop_list" for the shop page
  // The refusal's league choice.
  std::string strReason;
  bool isEnterGold = false, isEnterSilver = false;      // "enter_gold", "enter_silver" equal to 1
  std::vector<std::pair<std::string, int>> rewardList;  // "reward_list": "rkey", "rval"
  int nOldLevel = 10, nOldRank = 0, nOldType = 0;       // "old_alevel", "old_arank", "old_atype"
};
// An error only when the text is no JSON object.
engine::Result<MainAnswer> ReadMain(const std::string& answer);

std::string MainText();                  // "sky.arena.main.php"
std::string SetTypeText(int arenaType);  // "sky.arena.set.type.php?atype=N"
std::string MatchText();                 // "sky.arena.match.php"
std::string RematchText(bool isCash);    // "sky.arena.rematch.php?is_cash=0/1"
// "sky.arena.start.php?mid=M&current_team=&hero_ids=" with the line-up text when it changed.
std::string StartText(std::int64_t mid, const std::string& lineUp);
std::string RankText(int arenaType);  // "sky.arena.rank.php?atype=N"
std::string VideoText();              // "promotion.set.reward.php?slot=6"

// The line-up as the save and the start write it: "19,a,b,c|20,d,e,f|21,g,h,i" from the nine
// slots (missing slots write 0).
std::string LineUpText(const std::vector<int>& nineSlots);

// One drawn opponent as sent; its team text is read by the sky line-up reader.
struct MatchEntry {
  std::int64_t nMid = 0;
  std::string strName;
  int nLevel = 0, nColor = 0, nALevel = 0, nARank = 0, nStatus = 0;
  std::string strTeam;
};
// The opponent list: "retime" and "match_data". An entry without a numeric "mid", "level",
// "alevel" or "status", or without a "team" text, is left out and named in `skipped`.
struct MatchAnswer {
  int nRefreshTime = 0;
  std::vector<MatchEntry> entries;
  std::vector<std::string> skipped;  // why an entry was left out, one line each
};
engine::Result<MatchAnswer> ReadMatch(const std::string& answer);
// The re-roll's count of draws ("mcnt", 0 when absent).
engine::Result<int> ReadRematch(const std::string& answer);

// One ranked player of "aranking"; the name unquoted, unescaped (bounded) and without its own
// colour marks, then wrapped in its colour.
struct RankRow {
  int nRank = 0;
  std::int64_t nUserId = 0;
  std::string strUserName;
  int nUserLv = 0;
  std::string strTeam;
};
engine::Result<std::vector<RankRow>> ReadRank(const std::string& answer);

}  // namespace net::sky
