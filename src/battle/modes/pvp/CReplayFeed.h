// The recorded inputs of a PvP replay, fed back at the physics step they were recorded at.
// Three lists, each consumed from its head and only on an exact match of its frame, at most one
// entry of each list a step: hero-skill taps (frame × 10 + slot), skill-gauge stops (frame) and
// auto-skill switches (frame × 10 + 1 for on, 0 for off; other digits change nothing). An entry
// whose frame has passed never plays and holds back the rest of its list; an entry 0 (what an
// empty stored list reads as) never plays, since frames count from 1.
#pragma once

#include <deque>
#include <optional>
#include <vector>

class CReplayFeed {
 public:
  CReplayFeed() = default;
  CReplayFeed(const std::vector<int>& skills, const std::vector<int>& gaugeStops, const std::vector<int>& autoSwitches);

  // What is due at one frame.
  struct Step {
    std::optional<int> skillSlot;   // the own hero slot whose skill is cast
    bool stopGauge = false;         // the skill timing gauge stops
    std::optional<bool> autoSkill;  // the auto-skill switch turns to this
  };
  // Consumes what is due at `nFrame`. A tapped slot at or beyond `nHeroCount` names no own unit:
  // the entry is consumed and left out.
  Step Take(int nFrame, int nHeroCount);

  bool Empty() const { return skills_.empty() && gaugeStops_.empty() && autoSwitches_.empty(); }

 private:
  std::deque<int> skills_, gaugeStops_, autoSwitches_;
};
