/*
 * Records popup calls as text and holds the one StageHooks instance through which the popups are
 * reached.
 */
#include "stage/StageHooks.h"

#include "data/tables/StageInfo.h"

namespace stage {

void RecordingQuickResult::ShowQuickResult(const std::string& answer, const StageInfo& stage,
                                           const UserRankUpInfo& before, const QuickPassRetry& retry, int stamina) {
  calls.push_back("ShowQuickResult " + std::to_string(stage.nId) + " " + std::to_string(stamina));
  lastAnswer = answer;
  lastBefore = before;
  lastRetry = retry;
  retrying = true;
}

void RecordingDropInfo::SetInfo(const StageInfo& stage) { calls.push_back("SetInfo " + std::to_string(stage.nId)); }

StageHooks& StageHooks::Current() {
  static StageHooks hooks;
  return hooks;
}

void StageHooks::Reset() { Current() = StageHooks{}; }

}  // namespace stage
