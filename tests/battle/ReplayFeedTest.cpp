// The replay feed: exact-frame matching from each list's head, a passed entry blocking its
// list, entries 0 never playing, auto switches by their last digit, and a tapped slot that
// names no hero skipped.
#include <gtest/gtest.h>

#include "battle/modes/pvp/CReplayFeed.h"

namespace {

struct Played {
  std::vector<std::pair<int, int>> skills;  // frame, slot
  std::vector<int> stops;
  std::vector<std::pair<int, bool>> autos;
};

Played Feed(CReplayFeed feed, int frames, int heroes = 5) {
  Played p;
  for (int frame = 1; frame <= frames; ++frame) {
    const CReplayFeed::Step s = feed.Take(frame, heroes);
    if (s.skillSlot) p.skills.emplace_back(frame, *s.skillSlot);
    if (s.stopGauge) p.stops.push_back(frame);
    if (s.autoSkill) p.autos.emplace_back(frame, *s.autoSkill);
  }
  return p;
}

TEST(ReplayFeed, ASkillPlaysAtItsFrameAndAPassedOneBlocksTheRest) {
  const Played p = Feed(CReplayFeed({1000, 995, 2503}, {}, {}), 400);
  EXPECT_EQ(p.skills, (std::vector<std::pair<int, int>>{{100, 0}}));
}

TEST(ReplayFeed, AutoSwitchesFollowTheirLastDigit) {
  const Played p = Feed(CReplayFeed({}, {}, {501, 1200, 1507, 1601}), 200);
  EXPECT_EQ(p.autos, (std::vector<std::pair<int, bool>>{{50, true}, {120, false}, {160, true}}));
}

TEST(ReplayFeed, AGaugeStopPlaysOnceAndEmptyListsNever) {
  EXPECT_EQ(Feed(CReplayFeed({}, {75}, {}), 200).stops, std::vector<int>{75});
  const Played none = Feed(CReplayFeed({0}, {0}, {0}), 200);
  EXPECT_TRUE(none.skills.empty() && none.stops.empty() && none.autos.empty());
}

TEST(ReplayFeed, ASlotWithNoHeroIsSkippedAndTheListGoesOn) {
  const Played p = Feed(CReplayFeed({1209, 1304}, {}, {}), 200, 5);
  EXPECT_EQ(p.skills, (std::vector<std::pair<int, int>>{{130, 4}}));
}

}  // namespace
