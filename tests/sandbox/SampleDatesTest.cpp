// The sample accounts' events and offers dated from the world's clock: the far ends the sample
// files give ("ETIME" 2099-01-01 as yyyymmddhh, or Unix seconds in 2099) become weeks away,
// while events that end soon or have ended keep their dates, and a seeded world's events run
// and count their days from its clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "Server.h"
#include "State.h"

using nlohmann::json;

namespace {

constexpr std::int64_t kNow = 1798632000;  // 2026-12-30 12:00 UTC
constexpr std::int64_t kDay = 86400;

TEST(SampleDates, FarEndsBecomeWeeksAwayAndTheRestStays) {
  json user = {{"eventList",
                {{{"NO", 1}, {"STIME", 2020010100}, {"ETIME", 2099010100}},
                 {{"NO", 2}, {"STIME", 2020010100}, {"ETIME", 2099070100}},
                 {{"NO", 3}, {"STIME", 2020010100}, {"ETIME", 2030010100}},
                 {{"NO", 4}, {"STIME", 2020010100}, {"ETIME", 2020010200}},
                 {{"NO", 5}, {"ETIME", "2099010100"}}}},
               {"epurchasedList", {{{"PURCHASE_KEY", "BONUS_GEM_300"}, {"ETIME", 4070908800}}, {{"ETIME", 0}}}}};
  sandbox::DateSampleEvents(user, kNow);
  const json& e = user["eventList"];
  // Event 1: 28 + 7 x (1 % 5) = 35 days on, 2027-02-03 at hour 0; event 2: 42 days on.
  EXPECT_EQ(e[0]["ETIME"], 2027020300);
  EXPECT_EQ(e[1]["ETIME"], 2027021000);
  EXPECT_EQ(e[0]["STIME"], 2020010100);
  // Nearer, past and unreadable ends stay as the sample gives them.
  EXPECT_EQ(e[2]["ETIME"], 2030010100);
  EXPECT_EQ(e[3]["ETIME"], 2020010200);
  EXPECT_EQ(e[4]["ETIME"], "2099010100");
  // The offer's end in Unix seconds: the first entry's number 1 gives 35 days.
  EXPECT_EQ(user["epurchasedList"][0]["ETIME"], kNow + 35 * kDay);
  EXPECT_EQ(user["epurchasedList"][1]["ETIME"], 0);
  // Every end falls four to eight weeks on, never decades.
  for (const json& row : e)
    if (row["ETIME"].is_number() && row["ETIME"].get<std::int64_t>() > 2026000000) {
      EXPECT_GE(row["ETIME"].get<std::int64_t>(), 2027012700);
      EXPECT_LE(row["ETIME"].get<std::int64_t>(), 2030010100);
    }
}

// A sample's rented hero ends with the account's rental event, as a rental the event gives
// does, or four weeks on without one; an ended rental and an owned hero keep theirs.
TEST(SampleDates, ARentedHeroEndsWithTheRentalEventOrFourWeeksOn) {
  const json heroes = {{{"INVEN_ID", 1}, {"HERO_ETC_3", 2099010100}},
                       {{"INVEN_ID", 2}, {"HERO_ETC_3", 2020010100}},
                       {{"INVEN_ID", 3}, {"HERO_ETC_3", 0}},
                       {{"INVEN_ID", 4}}};
  const struct {
    const char* name;
    json events;
    std::int64_t end;
  } cases[] = {
      // Event 3 runs 28 + 7 x 3 = 49 days, to 2027-02-17.
      {"rental event", {{{"NO", 3}, {"OPTION_KEY", "EVENT_RENTAL"}, {"ETIME", 2099010100}}}, 2027021700},
      {"no rental event", {{{"NO", 3}, {"OPTION_KEY", "EVENT_PICKUP"}, {"ETIME", 2099010100}}}, 2027012700},
      {"no event list", nullptr, 2027012700},
  };
  for (const auto& k : cases) {
    json user = {{"invenList", heroes}};
    if (!k.events.is_null()) user["eventList"] = k.events;
    sandbox::DateSampleEvents(user, kNow);
    const json& h = user["invenList"];
    EXPECT_EQ(h[0]["HERO_ETC_3"], k.end) << k.name;
    EXPECT_EQ(h[1]["HERO_ETC_3"], 2020010100) << k.name;
    EXPECT_EQ(h[2]["HERO_ETC_3"], 0) << k.name;
    EXPECT_FALSE(h[3].contains("HERO_ETC_3")) << k.name;
  }
}

TEST(SampleDates, ListsThatAreNotListsAreLeftAlone) {
  json user = {{"eventList", "none"}, {"epurchasedList", {1, "x"}}};
  const json before = user;
  sandbox::DateSampleEvents(user, kNow);
  EXPECT_EQ(user, before);
  json notAnObject = json::array();
  sandbox::DateSampleEvents(notAnObject, kNow);
  EXPECT_TRUE(notAnObject.empty());
}

// Each sample player's experience lies inside its level's range of the level table, so the
// header's bar reads a part of the step to the next level (a total below the level's start drew
// "-35450/4350"), and no player stands above the game's maximum level, past which the server
// never raises one (the mentor sample stood at 85 of 80).
TEST(SampleLevels, EveryPlayersExperienceLiesInItsLevel) {
  sandbox::State state;
  std::vector<std::string> errors;
  state.Open(sandbox::DefaultDataDir(), {}, false, errors);
  EXPECT_TRUE(errors.empty()) << errors.front();
  const std::vector<std::int64_t>& starts = state.userLevelExp;
  ASSERT_GT(starts.size(), 90u);
  ASSERT_GT(state.maxUserLevel, 0);
  ASSERT_FALSE(state.accounts.empty());
  for (const auto& [memberno, a] : state.accounts) {
    const json& u = a.userData;
    if (!u.contains("LEVEL") || !u.contains("EXP")) continue;
    const auto level = u["LEVEL"].get<std::size_t>();
    const auto exp = u["EXP"].get<std::int64_t>();
    ASSERT_GE(level, 1u) << memberno;
    ASSERT_LT(level, starts.size()) << memberno;
    EXPECT_LE(level, static_cast<std::size_t>(state.maxUserLevel)) << "account " << memberno;
    EXPECT_GE(exp, starts[level - 1]) << "account " << memberno << " at level " << level;
    EXPECT_LT(exp, starts[level]) << "account " << memberno << " at level " << level;
  }
}

// Each sample player holds the battle mana every account starts with ("MANA" of the new guest's
// template): the chapter 2 road's new player, left "as the first hour leaves one", held 0, so
// its battles started with no mana for a skill and its story play fought weaker than a player.
TEST(SampleLevels, EveryPlayerHoldsTheStartingMana) {
  sandbox::State state;
  std::vector<std::string> errors;
  state.Open(sandbox::DefaultDataDir(), {}, false, errors);
  ASSERT_FALSE(state.accounts.empty());
  for (const auto& [memberno, a] : state.accounts)
    EXPECT_GE(a.userData.value("MANA", std::int64_t{0}), sandbox::kStartingMana) << "account " << memberno;
}

// The lecture's steps open a day apart from its event's start: a sample account meets its first
// day on the day the world is seeded, and one already on day n of it started it n - 1 days ago
// (kNow is 21:00 on the event clock, UTC + 9 h, of 2026-12-30).
TEST(SampleDates, TheLectureStartsOnTheAccountsFirstDay) {
  struct Case {
    const char* step;  // the lecture step the account holds, "" for none
    std::int64_t start;
  };
  const Case cases[] = {{"", 2026123000}, {"S11", 2026123000}, {"S13", 2026122800}, {"S20", 2026122100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    json user = {{"eventList",
                  {{{"NO", 23}, {"OPTION_KEY", "PURCHASE_BONUS"}, {"STIME", 2020010100}, {"ETIME", 2099010100}},
                   {{"NO", 24}, {"OPTION_KEY", "EVENT_SUB_QUEST"}, {"STIME", 2020010100}, {"ETIME", 2099010100}}}},
                 {"questList", json::array({{{"QUEST_ID", "M3"}, {"QUEST_DATA", 0}}})}};
    if (*c.step) user["questList"].push_back({{"QUEST_ID", c.step}, {"QUEST_DATA", 0}});
    sandbox::DateSampleEvents(user, kNow);
    EXPECT_EQ(user["eventList"][1]["STIME"], c.start);
    EXPECT_EQ(user["eventList"][0]["STIME"], 2020010100);  // other events keep their starts
  }
  // A lecture that starts later than that keeps its own start.
  json later = {{"eventList", {{{"OPTION_KEY", "EVENT_SUB_QUEST"}, {"STIME", 2027010500}, {"ETIME", 2099010100}}}}};
  sandbox::DateSampleEvents(later, kNow);
  EXPECT_EQ(later["eventList"][0]["STIME"], 2027010500);
}

}  // namespace
