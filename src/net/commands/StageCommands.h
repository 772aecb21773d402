// The story-stage commands (answered by the sandbox's StageCommands.cpp): the stage start in
// its two forms, the helper list, and their answers. Screens and the battle build the texts
// here and read the answers here.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/game/PlayerInfo.h"
#include "engine/crypto/Result.h"

namespace net::stage {

// "stage.start.php": a start from the stage information panel or the battle's next run.
struct StartRequest {
  int stageId = 0;
  std::string stageType;  // the stage type's name ("NORMAL")
  int stageMode = 0;      // the stage level
  int stamina = 0;
  int currentTeam = 0;  // the team chosen on the panel; 0 when unchanged
  float leaderCoin = 1.0f;
  std::string teams;  // the changed teams' text; empty when none changed
};
std::string StartText(const StartRequest& r);

// The tutorial's direct start of a stage, with no helper and no items.
struct DirectStartRequest {
  int stageId = 0;
  int stamina = 0;
  std::string stageType;    // the stage type's name
  std::string bonusReward;  // the stage bonus's name
  int stageMode = 0;
};
std::string DirectStartText(const DirectStartRequest& r);

// The "stage_info" of a start answer; an error naming the missing or ill-typed key.
struct StartAnswer {
  int nStageId = 0, nCoins = 0, nExp = 0, nLuckPoint = 0;
  std::vector<std::string> drops;  // "drop_heroes"
};
engine::Result<StartAnswer> ReadStart(const std::string& answer);

// "stage.helper.php": the helper candidates of a stage.
std::string HelperText(int stageId);

// --- The stage lists, the helper list's answer, the quick pass and the lost and trial areas ---

// The helper list's answer: the candidates and the lenders who earned points today.
struct HelpersAnswer {
  // Every entry with a readable "FRIEND_USER_ID" and "HERO_ID", in the answer's order (others are
  // left out); nPoint and nRewardType are left 0 for the caller's own rules. The colour is a
  // colour number or a colour text.
  std::vector<HelperHeroInfo> helpers;
  // "point_history": lender user id -> "date" (1 once the lender earned points today), from
  // entries "<kind>_<user id>"; empty when the answer has none.
  std::map<std::int64_t, int> pointHistory;
};
// An error naming the key when "helper_list" is missing or no list, or "point_history" is there
// and no list.
engine::Result<HelpersAnswer> ReadHelpers(const std::string& answer);

// "stage.auto.php": the quick pass of a stage cleared with three stars (its answer is read by
// the quick-pass result popup).
std::string QuickPassText(int stageId, int tickets, int stamina);

// "stage.get.open.list.php": the special chapters opened with keys.
std::string OpenListText();
// "stage.use.open.key.php": opens a special chapter with `count` keys of the item `openKey`;
// its answer is an open list.
std::string OpenKeyText(int chapterId, const std::string& openKey, int count);
struct OpenChapter {
  int chapterId = 0;
  int secondsLeft = 0;  // "ETIME"; 0 when absent
};
struct OpenListAnswer {
  std::vector<OpenChapter> chapters;  // "special_stage_list"; empty when absent
  int skipped = 0;                    // entries without a whole-number "CHAPTER_ID"
};
// An error only when the answer is no JSON object or the list is no list.
engine::Result<OpenListAnswer> ReadOpenList(const std::string& answer);

// "ordeal.get.status.php" and "forgotten.get.status.php": the trial and lost areas' entries.
std::string TrialStatusText();
std::string LostStatusText();
struct AreaStatusAnswer {
  int maxCount = 0;   // "max_count"
  int usedCount = 0;  // "ordeal_cnt" (trial) or "forgotten_cnt" (lost)
};
engine::Result<AreaStatusAnswer> ReadTrialStatus(const std::string& answer);
engine::Result<AreaStatusAnswer> ReadLostStatus(const std::string& answer);

// "forgotten.get.team.php": the lost team kept for a stage.
std::string LostTeamText(int stageId);
struct LostTeamAnswer {
  int teamId = 0;                // "team_id"
  int heroes[4] = {0, 0, 0, 0};  // "index1" to "index4"
};
engine::Result<LostTeamAnswer> ReadLostTeam(const std::string& answer);

}  // namespace net::stage

// The battle's stage results: the stage clear, fail and retry, the retry paid by a video
// (the promotion reward), the stamina bought for the auto repeat (the item-shop buy) and the
// tower clear; and the quick pass's answer, which the battle's quick-pass popups read.
namespace net::stage {

// The stage clear. The helper's values are empty when no helper fought.
struct ClearRequest {
  int stageId = 0;
  int star = 0;
  int soldierKills = 0;
  int heroKills = 0;
  int leaderSkill = 0;
  std::string helperUserId;  // empty without a helper
  std::string helperType;    // empty without a helper
  std::string heroLog;
  int blitzCount = 0;
  std::string invenIds;
  std::string defenseTeam;
};
std::string ClearText(const ClearRequest& r);

// The clear answer's own keys: the bonuses, the bosses met, the tokens won and the ranking
// points (absent when the stage has no ranking).
struct ClearAnswer {
  int nSBonus = 0, nBBonus = 0;    // "sbonus", "bbonus"
  std::vector<int> bosses;         // "bossList"
  std::vector<std::string> drops;  // "reward_factor"
  std::optional<std::int64_t> rankingPoint;
};
engine::Result<ClearAnswer> ReadClear(const std::string& answer);

// The stage fail: no kills are counted for a lost stage.
struct FailRequest {
  int stageId = 0;
  int skillCount = 0;
  std::string helperUserId;  // empty without a helper
  std::string helperType;    // empty without a helper
  std::string heroLog;
  int blitzCount = 0;
};
std::string FailText(const FailRequest& r);

// The stage retry paid with the price's server code.
std::string RetryText(int stageId, const std::string& buyItem);

// The reward of a watched video; the retry's video is promotion type 8.
inline constexpr int kRetryVideoPromotion = 8;
std::string PromotionRewardText(int promotionType);

// The tower clear: the floors climbed, the points and the team.
struct InfinityClearRequest {
  int floors = 0;
  int points = 0;
  int skillCount = 0;
  std::string heroLog;
};
std::string InfinityClearText(const InfinityClearRequest& r);

// The tower clear's answer: the tokens, the day's and the run's points, the coins won.
struct InfinityClearAnswer {
  std::vector<std::string> drops;  // "reward_factor"
  int nDailyPoint = 0;             // "infinitymode_data"."DAILY_POINT"
  int nInfinityPoint = 0;          // "infinitymode_data"."INFINITY_POINT"
  int nRewardCoin = 0;             // "reward_coin"
  std::optional<std::int64_t> rankingPoint;
};
engine::Result<InfinityClearAnswer> ReadInfinityClear(const std::string& answer);

// The quick pass's answer as the quick-pass popups show it: every key has a default (a missing
// or ill-typed one reads 0 or empty; only the texts of "reward_factor" are kept), so the popup
// shows what came; an error only when the answer is no JSON object.
struct QuickPassAnswer {
  int nStageExp = 0;               // "stage_info"."stage_exp"
  int nStageCoin = 0;              // "stage_info"."stage_coin"
  std::vector<std::string> drops;  // "reward_factor"
  int nSBonus = 0, nBBonus = 0;    // "sbonus", "bbonus"
  int nRankingPoint = 0;
  int nRewardCoin = 0;
  int nFloor = 0;
};
engine::Result<QuickPassAnswer> ReadQuickPass(const std::string& answer);

}  // namespace net::stage
