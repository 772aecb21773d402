// The story-stage commands (answered by the sandbox's StageCommands.cpp): the stage start in
// its two forms, the helper list, and their answers. Screens and the battle build the texts
// here and read the answers here.
#pragma once

#include <cstdint>
#include <map>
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
  int currentTeam = 0;    // the team chosen on the panel; 0 when unchanged
  float leaderCoin = 1.0f;
  std::string teams;      // the changed teams' text; empty when none changed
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
