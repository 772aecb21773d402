/*
 * Keeps three lists of recorded inputs as queues and hands out the entries due at a given frame,
 * one step at a time.
 */
#include "battle/modes/pvp/CReplayFeed.h"

#include "engine/application/Log.h"

CReplayFeed::CReplayFeed(const std::vector<int>& skills, const std::vector<int>& gaugeStops,
                         const std::vector<int>& autoSwitches)
    : skills_(skills.begin(), skills.end()),
      gaugeStops_(gaugeStops.begin(), gaugeStops.end()),
      autoSwitches_(autoSwitches.begin(), autoSwitches.end()) {}

CReplayFeed::Step CReplayFeed::Take(int nFrame, int nHeroCount) {
  Step step;
  // Entry 1203 is due at frame 120 (1203 / 10) for slot 3 (1203 % 10); with only three heroes it
  // still leaves the queue, but is logged instead of cast.
  if (!skills_.empty() && skills_.front() / 10 == nFrame) {
    const int slot = skills_.front() % 10;
    skills_.pop_front();
    if (slot < nHeroCount) step.skillSlot = slot;
    else engine::log::Warning("replay", "a recorded skill of slot " + std::to_string(slot) + " names no hero; skipped");
  }
  if (!gaugeStops_.empty() && gaugeStops_.front() == nFrame) {
    gaugeStops_.pop_front();
    step.stopGauge = true;
  }
  if (!autoSwitches_.empty() && autoSwitches_.front() / 10 == nFrame) {
    const int value = autoSwitches_.front() % 10;
    autoSwitches_.pop_front();
    if (value == 1) step.autoSkill = true;
    else if (value == 0) step.autoSkill = false;
  }
  return step;
}
