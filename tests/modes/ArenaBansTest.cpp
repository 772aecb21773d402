// The season's ban rules on heroes and teams, their names, and the master grade's target rank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <array>

#include "data/game/HeroInfo.h"
#include "engine/ui/Localization.h"
#include "modes/arena/ArenaBans.h"
#include "modes/arena/ArenaInfoPanel.h"
#include "support/SampleTexts.h"

namespace {

// Checks the arena's ban and target-rank functions by calling them directly with plain values,
// with no scene or sandbox server running. The helper fills in the five hero fields the cases
// vary, and its defaults (type A, rarity 3, male, no sub type) let a row spell out just what its
// rule looks at. Changing a default therefore changes the meaning of every row that leaves that
// argument out. Single heroes, whole teams, names and ranks each have a test of their own, and the
// tests share no state.
HeroInfo Hero(Properties p, UnitType u = UnitType::A, int rarity = 3, GENDER g = GENDER::MALE,
              UnitSType s = UnitSType::NONE) {
  HeroInfo h;
  h.nProperty = p;
  h.nUnitType = u;
  h.nRarity = rarity;
  h.nGender = g;
  h.nUnitSType = s;
  return h;
}

// Most rules are pinned from both sides: code 12 bans rarity 5 but not 4, while code 11 takes that
// rarity 4. Codes 0, 79 and -3 match no hero rule and must answer false rather than fail.
TEST(ArenaBans, HeroRulesByCode) {
  struct Case {
    int code;
    HeroInfo hero;
    bool banned;
  } cases[] = {
      {12, Hero(Properties::F, UnitType::A, 5), true},
      {12, Hero(Properties::F, UnitType::A, 4), false},
      {11, Hero(Properties::F, UnitType::A, 4), true},
      {1, Hero(Properties::W), true},
      {3, Hero(Properties::W), false},
      {26, Hero(Properties::F, static_cast<UnitType>(9)), true},  // a special unit is neither A, B nor P
      {26, Hero(Properties::F, UnitType::P), false},
      {25, Hero(Properties::F, UnitType::BT), true},
      {37, Hero(Properties::Z), true},
      {36, Hero(Properties::L), false},
      {13, Hero(Properties::F, UnitType::A, 3, GENDER::FEMALE), true},
      {14, Hero(Properties::F, UnitType::A, 3, GENDER::FEMALE), false},
      {69, Hero(Properties::F, UnitType::E), true},
      {70, Hero(Properties::F, UnitType::A, 3, GENDER::MALE, UnitSType::NONE), true},
      {71, Hero(Properties::F, UnitType::A, 3, GENDER::MALE, UnitSType::BEASTKIN), true},
      {73, Hero(Properties::F, UnitType::A, 1), false},
      {73, Hero(Properties::F, UnitType::A, 2), true},
      {78, Hero(Properties::F, UnitType::A, 6), false},
      {5, Hero(Properties::F), false},  // a team rule bans no single hero
      {0, Hero(Properties::F), false},
      {79, Hero(Properties::F), false},
      {-3, Hero(Properties::F), false},
  };
  for (const Case& c : cases) EXPECT_EQ(modes::IsBanHero(c.code, c.hero), c.banned) << "code " << c.code;
}

TEST(ArenaBans, TheEventArenasUpperCodeLeavesTheSubTypeAndRarityRulesOut) {
  const HeroInfo beast = Hero(Properties::F, UnitType::E, 2, GENDER::MALE, UnitSType::BEASTKIN);
  EXPECT_TRUE(modes::IsBanHero(69, beast, 69));
  // Without the limit of 69, code 70 would ban the first hero for having no sub type, and 71 and
  // 73 would ban the beast for its sub type and its rarity of 2. Two heroes are needed so that a
  // false here comes from the limit and not from a mismatch.
  for (int code = 70; code <= 78; ++code) {
    EXPECT_FALSE(modes::IsBanHero(code, Hero(Properties::F, UnitType::A, 1, GENDER::MALE, UnitSType::NONE), 69))
        << code;
    EXPECT_FALSE(modes::IsBanHero(code, beast, 69)) << code;
  }
}

// Slot 0 is the leader and null is an empty slot, which is skipped: code 5 bans F, empty, F but
// not a leader alone. The row with w in the sixth slot fails if the scan stops early.
TEST(ArenaBans, TeamRulesCompareWithTheLeaderAndCountEverySlot) {
  const HeroInfo f = Hero(Properties::F, UnitType::A), f2 = Hero(Properties::F, UnitType::B);
  const HeroInfo w = Hero(Properties::W, UnitType::C, 3, GENDER::FEMALE);
  // Two heroes of type BT with different properties, so the code 41 row can show that a repeated
  // BT is no duplicate. In the banned row the same A hero fills two slots, and each slot counts.
  const HeroInfo bt = Hero(Properties::T, UnitType::BT), bt2 = Hero(Properties::K, UnitType::BT);
  struct Case {
    int code;
    std::array<const HeroInfo*, 6> team;
    bool banned;
  } cases[] = {
      {5, {&f, nullptr, nullptr, nullptr, nullptr, nullptr}, false},  // the leader alone
      {5, {&f, nullptr, &f2, nullptr, nullptr, nullptr}, true},
      {5, {&f, &f2, &w, nullptr, nullptr, nullptr}, false},
      {21, {&f, nullptr, &f2, nullptr, nullptr, nullptr}, false},
      {21, {&f, nullptr, nullptr, nullptr, nullptr, &w}, true},
      {38, {&f, &w, nullptr, nullptr, nullptr, nullptr}, true},
      {33, {&f, &w, &f2, nullptr, nullptr, nullptr}, true},  // the leader's F and another F
      {33, {&f, &w, &bt, nullptr, nullptr, nullptr}, false},
      {41, {&bt, &bt2, nullptr, nullptr, nullptr, nullptr}, false},  // BT is not counted
      {41, {&f, &bt, &w, &f, nullptr, nullptr}, true},
      {12, {&f, &f2, &w, nullptr, nullptr, nullptr}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(modes::IsBanTeam(c.code, c.team), c.banned) << "code " << c.code;
}

TEST(ArenaBans, NamesJoinTheChampionRulesInTheChampionLeagueOnly) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  EXPECT_EQ(modes::GetBanName(12, 1, 0, 0), engine::ui::Localization::Get("BAN_NAME_12"));
  // A negative code gives an empty name even with the champion rules 2 and 5 passed along.
  EXPECT_EQ(modes::GetBanName(-1, 3, 2, 5), "");
  const std::string champion = modes::GetBanName(3, 3, 2, 5);
  // Searching backwards from position 0 can match only at the start, so this tests that the season
  // rule's name and a comma come first.
  EXPECT_EQ(champion.rfind(engine::ui::Localization::Get("BAN_NAME_3") + ", ", 0), 0u) << champion;
  EXPECT_NE(champion.find(engine::ui::Localization::Get("CHAMPION_ARENA_BAN_2")), std::string::npos) << champion;
  EXPECT_NE(champion.find(engine::ui::Localization::Get("CHAMPION_ARENA_BAN_5")), std::string::npos) << champion;
}

// Ranks 3, 5 and 10 aim at 1. Further down the target is a share of the count: rank 50 of 200 aims
// at 20, which is 10%, and rank 150 at 140, which is 70%. A count of 0 must still give a target.
TEST(ArenaBans, MasterTargetRankBySharesOfTheGrade) {
  struct Case {
    int rank, count, target;
  } cases[] = {{5, 200, 1},  {10, 200, 1}, {15, 200, 10}, {50, 200, 20}, {150, 200, 140},
               {15, 40, 12}, {13, 40, 12}, {11, 20, 10},  {15, 0, 10},   {3, 0, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(modes::ArenaInfoPanel::MasterTargetRank(c.rank, c.count), c.target) << c.rank << " of " << c.count;
}

}  // namespace
