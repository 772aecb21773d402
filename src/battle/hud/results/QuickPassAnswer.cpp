/*
 * Turns the answer text into plain fields for the popups, with a failed read ending in a log line
 * instead of an error for the caller.
 */
#include "battle/hud/results/QuickPassAnswer.h"

#include "engine/application/Log.h"
#include "net/commands/StageCommands.h"

QuickPassAnswer QuickPassAnswer::Parse(const std::string& text) {
  QuickPassAnswer a;
  const auto answer = net::stage::ReadQuickPass(text);
  if (!answer) {
    engine::log::Warning("results", "the quick-pass answer is unreadable, nothing was gained: " + answer.error());
    // Everything is still zero or empty here, and isObject stays false.
    return a;
  }
  a.isObject = true;
  a.nStageExp = answer->nStageExp;
  a.nStageCoin = answer->nStageCoin;
  a.listRewardFactor = answer->drops;
  a.nSBonus = answer->nSBonus;
  a.nBBonus = answer->nBBonus;
  a.nRankingPoint = answer->nRankingPoint;
  a.nRewardCoin = answer->nRewardCoin;
  a.nFloor = answer->nFloor;
  return a;
}
