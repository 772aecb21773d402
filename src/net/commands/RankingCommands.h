// The ranking commands: the current lists of "ranking.list.php" (world, guild war, defence war
// by grade or in total, guild raid), the past seasons of "ranking.old.list.php", and the hunt
// ("hunt.info.php", "hunt.rank.php") and level-ranking ("level.rank.php") events. Each answer
// has one reader; the ranking panel and the two event popups build every text here. Names come
// out ready to show: quotes removed, escapes resolved, their own marks disabled inside the
// colour mark of their colour id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/game/RaidUserRankInfo.h"
#include "engine/crypto/Result.h"

namespace net::ranking {

// The lists of "ranking_type": "user", "guild", "defense", "annh".
enum class ListType { USER, GUILD, DEFENSE, ANNH };

// "ranking.list.php?ranking_type=T&index=0", the defence-war list with "&all=0" (the player's
// grade) or "&all=1" (every grade).
std::string ListText(ListType type, bool all = false);
// "ranking.old.list.php?ranking_type=T&index=N": the world list with index 0, the guild and
// raid lists with the guild id.
std::string OldListText(ListType type, std::int64_t guildId);
// "hunt.info.php?", "hunt.rank.php?", "level.rank.php?".
std::string HuntInfoText();
std::string HuntRankText();
std::string LevelRankText();

// A name as the ranking answers send it, made fit to show in a label that reads marks: double
// quotes removed, backslash escapes resolved (an unknown or malformed one stays as typed), the
// marks it carries disabled so they show as typed, then wrapped in the colour of its colour id.
std::string ShownName(const std::string& raw, int color);

// The keys of a row's "point" (world and guild rows) and the own entry's "myPoint".
struct Points {
  int nStagePoint = 0, nInfinityPoint = 0, nBattlePoint = 0, nMissionPoint = 0;
  int nWin = 0, nLose = 0, nDraw = 0;  // "bwin", "blose", "bdraw"
};

// One row of "total_ranking", joined by "id" with its "detail_ranking" entry.
struct Row {
  int nRank = 0;            // "ranking"
  std::int64_t nId = 0;     // user or guild id
  std::int64_t nScore = 0;  // "score"
  Points point;
  int nOldRank = 0;         // "oldRank": 0 new
  int nWorld = 0;           // "world"
  bool hasDetail = false;   // a detail entry was found
  std::string strName;      // shown name (see ShownName); empty without detail
  int nLevel = 0;           // detail "level"
  std::string strHeroData;  // detail "heroData": a ranking hero text
  int nSymbol = 0;          // detail "symbol": guild ribbon
  int nGrade = 0;           // detail "dlevel": defence-war grade
};

// "user_ranking".
struct Own {
  std::int64_t nScore = 0;  // "myScore"
  int nRank = 0;            // "myRank": 0 unranked
  int nOldRank = 0;         // "oldRank"
  Points point;             // "myPoint"
  std::string strName;      // "myData" name, shown
  int nSymbol = 0;          // "myData" "symbol"
  int nGrade = 0;           // "myData" "dlevel"
};

struct ListAnswer {
  std::vector<Row> rows;  // in answer order; elements that are no object are skipped
  Own own;
  int nTotalCount = 0;  // "total_count"
  int nEndTime = 0;     // "end_time": seconds left in the season
  std::string token;    // "token": the world token; secret, never logged
};
// The current lists (the detail gives each row its colour). An error when the answer is no
// JSON object or its "total_ranking" is no list.
engine::Result<ListAnswer> ReadList(const std::string& answer);
// The past seasons: as ReadList, but the colour is the row's own "color".
engine::Result<ListAnswer> ReadOldList(const std::string& answer);

// "hunt.info.php": the player's score and rank and the reward steps ("hreward_list").
struct HuntStep {
  int nCount = 0;         // "cnt": the score goal
  std::string strReward;  // "reward": a reward code
};
struct HuntInfoAnswer {
  int nScore = 0;
  int nRank = 0;
  std::vector<HuntStep> steps;
};
engine::Result<HuntInfoAnswer> ReadHuntInfo(const std::string& answer);

// The event rankings' rows ("aranking" of the hunt, "lranking" of the level ranking): rank,
// id, score, level, the shown name and the ranking hero text "hero".
engine::Result<std::vector<RaidUserRankInfo>> ReadHuntRank(const std::string& answer);

struct LevelRankAnswer {
  int nRank = 0;            // "rank" as a number (0 when it is none)
  std::string strRank;      // "rank" as sent
  std::int64_t nScore = 0;  // "score"
  std::vector<RaidUserRankInfo> rows;
};
engine::Result<LevelRankAnswer> ReadLevelRank(const std::string& answer);

}  // namespace net::ranking
