// The mission rules both mission screens draw by: the command texts and the list reader (bad
// rows skipped, an answer that is no JSON an error), the daily row names, the mission list's
// sort texts and order, the bar of a goal of 0 or less, and the reward icon tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/quests/MissionInfo.h"
#include "net/commands/MissionCommands.h"

namespace {

// Builds a mission from the fields these rules read, in the order id, type, kind, count, goal,
// status. Four of the six ints are easy to swap unnoticed, so keep id (the row) apart from kind
// (the series number that the sort text ends in).
MissionInfo Mission(int id, int type, int kind, int count, int goal, int status, const std::string& name = "") {
  MissionInfo m;
  m.nId = id;
  m.nType = type;
  m.nMissionType = kind;
  m.nCurrentCount = count;
  m.nGoalCount = goal;
  m.nStatus = status;
  m.strMissionName = name;
  return m;
}

TEST(MissionCommands, TextsAndTheReaderSkipRowsOfNoKnownKind) {
  EXPECT_EQ(net::mission::ListText("daily"), "mission.list.php?mission_description=daily");
  EXPECT_EQ(net::mission::DailyStatusText(7, 105), "mission.set.daily.status.php?mission_id=7&mission_type=105");
  EXPECT_EQ(net::mission::SubStatusText(301, 301), "mission.set.sub.status.php?mission_id=301&mission_type=301");
  // Text that is no JSON gives no value at all, which callers can tell apart from a valid answer
  // with an empty list.
  EXPECT_FALSE(net::mission::ReadList("<html>busy</html>"));
  // Of the six entries, four are skipped: TYPE 7, a missing MISSION_ID, a MISSION_TYPE of "x", and
  // a bare string. The last row is kept although it has no name or goal, and numbers sent as
  // strings ("5", "12") are read as numbers.
  const auto a = net::mission::ReadList(
      R"({"result":1,"mission_clear":"12","mission_list":[
        {"MISSION_ID":1,"TYPE":2,"MISSION_TYPE":102,"MISSION_STATUS":1,"MISSION_NAME":"K","MISSION_GOAL":"5"},
        {"MISSION_ID":2,"TYPE":7,"MISSION_TYPE":102,"MISSION_STATUS":1},
        {"TYPE":1,"MISSION_TYPE":201,"MISSION_STATUS":1},
        {"MISSION_ID":3,"TYPE":1,"MISSION_TYPE":"x","MISSION_STATUS":1},
        "row", {"MISSION_ID":4,"TYPE":1,"MISSION_TYPE":201,"MISSION_STATUS":2}]})");
  ASSERT_TRUE(a);
  ASSERT_EQ(a->rows.size(), 2u);
  EXPECT_EQ(a->skipped, 4);
  EXPECT_EQ(a->rows[0].goal, 5);
  EXPECT_EQ(a->rows[1].id, 4);
  EXPECT_EQ(a->cleared, 12);
  // An answer without a list or a clear count is still valid: the rows are empty and the count
  // stays unset rather than becoming 0.
  const auto none = net::mission::ReadList(R"({"result":1})");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->rows.empty());
  EXPECT_FALSE(none->cleared);
}

TEST(MissionRules, DailyRowsAreNamedSoTheGridOrdersThemByStatusThenTitle) {
  // The first digit ranks the status (2 gives 0, 1 gives 1, 3 gives 2) and the second the type (2
  // gives 1, 1 gives 2), so a plain text sort yields the row order.
  EXPECT_EQ(missions::DailyRowName(Mission(1, 2, 102, 5, 5, 2, "MISSION_DAILY_102")), "Mission_0_1_MISSION_DAILY_102");
  EXPECT_EQ(missions::DailyRowName(Mission(1, 2, 103, 0, 5, 1, "MISSION_DAILY_103")), "Mission_1_1_MISSION_DAILY_103");
  EXPECT_EQ(missions::DailyRowName(Mission(1, 2, 104, 5, 5, 3, "MISSION_DAILY_104")), "Mission_2_1_MISSION_DAILY_104");
  EXPECT_EQ(missions::DailyRowName(Mission(1, 1, 201, 5, 5, 2, "T")), "Mission_0_2_T");
  // "Event" sorts before every mission row.
  EXPECT_LT(std::string("Event"), missions::DailyRowName(Mission(1, 2, 102, 5, 5, 2, "A")));
}

TEST(MissionRules, SortTextsPutClaimableThenSpecialSeriesThenNearestFirst) {
  // The parts of the text are type, status, special series, remaining share and kind. For 190 of
  // 200 the share left is 1 - 0.95, written 0.05000; kind 205 is padded to 00205.
  struct Case {
    MissionInfo m;
    const char* text;
  } cases[] = {
      {Mission(1, 1, 205, 190, 200, 1), "2_1_1_0.05000_00205"},
      {Mission(2, 1, 10001, 0, 1, 1), "2_1_0_1.00000_10001"},
      {Mission(3, 1, 301, 15, 10, 2), "2_0_1_-0.50000_00301"},  // past its goal: negative
      {Mission(4, 2, 102, 0, 5, 1), "1_1_1_1.00000_00102"},
  };
  for (const Case& c : cases) EXPECT_EQ(missions::SortValue(c.m), c.text);

  std::vector<MissionInfo> list{Mission(10, 1, 205, 190, 200, 1), Mission(11, 1, 10001, 0, 1, 1),
                                Mission(12, 1, 501, 9, 10, 1), Mission(13, 1, 1203, 0, 10, 2),
                                Mission(14, 1, 301, 15, 10, 2)};
  missions::SortMissions(list);
  std::vector<int> ids;
  for (const MissionInfo& m : list) ids.push_back(m.nId);
  // Claimable first (even at 0 %), then the 10000s before 205 whatever their progress, then
  // the nearer of two in progress (205 at 95 % before 501 at 90 %).
  EXPECT_EQ(ids, (std::vector<int>{14, 13, 11, 10, 12}));
}

TEST(MissionRules, TheBarOfAGoalOfZeroOrLessIsFullOnceProgressWasMade) {
  // The bar is clamped to 0..1 but the remaining share is not: 15 of 10 gives a full bar and -0.5,
  // -3 of 10 an empty bar and 1.3. With a goal of 0 or less only the sign of the count decides, so
  // nothing is divided by zero.
  struct Case {
    int count, goal;
    float bar, remaining;
  } cases[] = {
      {0, 0, 0.0f, 1.0f},  {3, 0, 1.0f, 0.0f},    {2, -4, 1.0f, 0.0f},  {-1, 0, 0.0f, 1.0f},
      {5, 10, 0.5f, 0.5f}, {15, 10, 1.0f, -0.5f}, {-3, 10, 0.0f, 1.3f},
  };
  for (const Case& c : cases) {
    const MissionInfo m = Mission(1, 1, 201, c.count, c.goal, 1);
    EXPECT_FLOAT_EQ(m.BarValue(), c.bar) << c.count << "/" << c.goal;
    EXPECT_FLOAT_EQ(m.Remaining(), c.remaining) << c.count << "/" << c.goal;
  }
  // The same rule keeps the sort text a finite number: 3 of 0 leaves 0.00000.
  EXPECT_EQ(missions::SortValue(Mission(1, 1, 201, 3, 0, 2)), "2_0_1_0.00000_00201");
}

TEST(MissionRules, RewardIconTables) {
  using K = missions::RewardIcon::Kind;
  // An Item or Option is given by its id, a Misc icon by its sprite name; the field not used stays
  // 0 or empty, and every case checks both.
  struct Case {
    const char* code;
    K kind;
    const char* misc;
    int id;
    const char* label;
  } bonus[] = {
      {"GACHA_5", K::Item, "", 95, ""},
      {"GACHA_35", K::Misc, "u2", 0, ""},
      {"GACHA_130", K::Misc, "00_col_gg", 0, ""},
      {"GACHA_77", K::Misc, "00_hero_icon", 0, ""},
      {"OP_103", K::Misc, "item_cardpack_p56", 0, ""},
      {"OP_1", K::Misc, "item_cardpack", 0, ""},
      {"JGACHA_50", K::Misc, "item_piece_50", 0, ""},
      {"EGACHA_3", K::Misc, "item_piece_event", 0, ""},
      {"G_50", K::Misc, "gem", 0, "x50"},
      {"C_900", K::Misc, "coin", 0, "x900"},
      {"P13_2", K::Item, "", 13, "x2"},
      {"O1204_1", K::Option, "", 1204, ""},
      {"H429_1", K::None, "", 0, ""},
  };
  for (const Case& c : bonus) {
    const missions::RewardIcon r = missions::BonusSlotIcon(c.code);
    EXPECT_EQ(r.kind, c.kind) << c.code;
    EXPECT_EQ(r.misc, c.misc) << c.code;
    EXPECT_EQ(r.id, c.id) << c.code;
    EXPECT_EQ(r.label, c.label) << c.code;
  }
  EXPECT_EQ(missions::DailyRewardIcon("STAMINA").misc, "00_stam_icon");
  EXPECT_EQ(missions::DailyRewardIcon("FPOINTS").misc, "heart");
  EXPECT_EQ(missions::DailyRewardIcon("P13").id, 13);
  // Here the amount comes as a separate argument and the label has a space, "x 50", unlike the
  // bonus slot's "x50". GACHA shows "x 1" even for an amount of 7.
  EXPECT_EQ(missions::SubRewardIcon("GEMS", 50).label, "x 50");
  EXPECT_EQ(missions::SubRewardIcon("GACHA", 7).label, "x 1");
  EXPECT_EQ(missions::SubRewardIcon("P13", 3).id, 13);
}

}  // namespace
