// The event arena's and the test arena's commands, from the account's user data:
// - "EVENT_ARENA" holds the season: "END" (server time it closes; none or past: closed) or
//   "LENGTH" (seconds it runs from the first look, which then stores its "END"), "COST"
//   (the cost cap), "LEVEL", "STAR", "RANK" and "CNT" (rank and count only at grade 0),
//   "TARGET", "DAILY_POINT" (the event coins, item 33, the day's wins paid; "POINT_DAY" the day
//   they count), "MAX_POINT" (their daily cap), "COOL" (seconds of cool time after each start),
//   "ban_list", "slot" (a rule text per slot) and "rent" (the rented heroes' text).
// - "event.arena.main.php" answers it; "event.arena.start.php" needs an open season and a cool
//   time that is over, records the started match ("EVENT_ARENA_MATCH": its opponent) and
//   answers that opponent; the team stays on the device and is never sent. The result post
//   counts only for the started match, once; its coins are the landed post's win reward.
// - Slot 7 of "promotion.set.reward.php" ends a running cool time, once per cool time.
// - "TEST_ARENA_SETUPS" lists the test arena's opponent setups ({"no", "comm", "team"});
//   "Rts/rts.main.php" lists them, "Rts/rts.schedule.php" records a run of a known setup
//   ("TEST_ARENA_RUNS": run index to setup number; the sent team and comment are kept as sent
//   and never used as an opponent) and answers its "idx"; "Rts/rts.get.team.php" answers a
//   scheduled run's setup as "match_data", its heroes with the account's mana pool (an index it
//   did not schedule keeps the landed sample answer). Test runs grant nothing.
// Refusals are result 2 with a "reason".
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "DuelLadders.h"
#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::int64_t kEventOpponentId = 9101;

const json& Season(const CommandContext& c) {
  static const json none = json::object();
  const auto it = c.account.userData.find("EVENT_ARENA");
  return it != c.account.userData.end() && it->is_object() ? *it : none;
}

// The season's end: "END" as stored; a season given by its "LENGTH" (seconds) ends that long
// after the first look at it, then kept as its "END", as a live season has its end date.
std::int64_t SeasonEnd(CommandContext& c) {
  const auto it = c.account.userData.find("EVENT_ARENA");
  if (it == c.account.userData.end() || !it->is_object()) return 0;
  if (!it->contains("END") && it->contains("LENGTH")) (*it)["END"] = c.state.clock.Now() + HeldNumber(*it, "LENGTH");
  return HeldNumber(*it, "END");
}

bool SeasonOpen(CommandContext& c) { return SeasonEnd(c) > c.state.clock.Now(); }

std::int64_t EventArenaCommandsCoolLeft(const CommandContext& c) {
  return std::max<std::int64_t>(0, HeldNumber(c.account.userData, "EVENT_ARENA_COOL_END") - c.state.clock.Now());
}

json EventMain(CommandContext& c) {
  if (!SeasonOpen(c)) Refuse("SERVERERROR_EVENT_ARENA_UNOPENED", "no open event season");
  // The day's points are the event coins the day's wins paid (ModeCommands.cpp).
  json& s = c.account.userData["EVENT_ARENA"];
  const std::int64_t points = DayPoints(s, kEventArenaPoints, c.state.clock.Now());
  json data = {{"ARENA_LEVEL", HeldNumber(s, "LEVEL", 10)},
               {"ARENA_STAR", HeldNumber(s, "STAR")},
               {"ARENA_TARGET", HeldNumber(s, "TARGET")},
               {"PLAY_TIME", EventArenaCommandsCoolLeft(c)},
               {"DAILY_POINT", points},
               {"MAX_POINT", HeldNumber(s, "MAX_POINT", kEventArenaDailyMax)}};
  if (s.contains("RANK")) {
    data["ARENA_RANK"] = HeldNumber(s, "RANK");
    data["ARENA_CNT"] = HeldNumber(s, "CNT");
  }
  json answer = {{"result", 1},
                 {"arena_data", data},
                 {"arenaCost", HeldNumber(s, "COST", 100)},
                 {"ban_list", s.value("ban_list", json::array({0}))},
                 {"end_time", SeasonEnd(c) - c.state.clock.Now()},
                 {"slot", s.value("slot", json::array())},
                 {"rent", s.value("rent", std::string())}};
  return answer;
}

// The opponent of an event match: a sample player fielding the account's first five heroes of
// distinct base heroes at their own levels, a team a player could field (one of each base hero,
// as every arena team is), so a match for the player's own team (which stays on the device).
// Its mana pool is the account's own ("MANA"), a player's pool, which pays for its heroes'
// skills as the player's side pays for the same heroes'.
json EventOpponent(const CommandContext& c) {
  std::string team;
  int n = 0;
  std::set<std::int64_t> bases;
  if (const auto it = c.account.userData.find("invenList"); it != c.account.userData.end() && it->is_array())
    for (const json& hero : *it) {
      if (n == 5) break;
      if (!hero.is_object() || !hero.contains("ITEM_ID")) continue;
      const std::int64_t id = HeldNumber(hero, "ITEM_ID");
      if (!bases.insert(BaseHeroOf(c.state, static_cast<int>(id))).second) continue;
      team += std::to_string(HeldNumber(hero, "ITEM_ID")) + "," +
              std::to_string(HeroLevelByExp(c.state, HeldNumber(hero, "EXP"))) + "," +
              std::to_string(HeldNumber(hero, "FUSION_COUNT", 1)) + ",1,1,1,0,0,0,0|";
      ++n;
    }
  return {{"USER_ID", kEventOpponentId},
          {"NAME", "Event Rival"},
          {"COLOR", 0},
          {"LEVEL", 20},
          {"ARENA_LEVEL", 10},
          {"ARENA_STAR", 0},
          {"DEFENSE_TEAM", WithAccountMana(team, c.account.userData)}};
}

json EventStart(CommandContext& c) {
  if (!SeasonOpen(c)) Refuse("SERVERERROR_EVENT_ARENA_UNOPENED", "no open event season");
  if (EventArenaCommandsCoolLeft(c) > 0) Refuse("SERVERERROR_EVENT_ARENA_COOL_TIME", "the cool time runs");
  json& d = c.account.userData;
  d["EVENT_ARENA_MATCH"] = kEventOpponentId;
  const std::int64_t cool = HeldNumber(Season(c), "COOL");
  if (cool > 0) d["EVENT_ARENA_COOL_END"] = c.state.clock.Now() + cool;
  return {{"result", 1}, {"match_data", EventOpponent(c)}};
}

// The result post counts only for the match the last start began, and only once.
CommandHandler EventResult(CommandHandler landed) {
  return [landed](CommandContext& c) -> json {
    json& d = c.account.userData;
    // A closed arena season refuses first, as the landed post does.
    if (const auto closed = d.find("ARENA_SEASON_CLOSED");
        closed != d.end() && (closed->is_boolean() ? closed->get<bool>() : closed->is_number() && *closed != 0))
      return landed(c);
    const std::int64_t match = HeldNumber(d, "EVENT_ARENA_MATCH", 0);
    if (match == 0) Refuse("SERVERERROR_EVENT_ARENA_NO_MATCH", "no started event match");
    const std::string* user = c.query.Find("arena_user");
    if (!user || WholeOrNone(*user) != match)
      Refuse("SERVERERROR_EVENT_ARENA_NO_MATCH", "the result names another opponent");
    json answer = landed(c);
    d.erase("EVENT_ARENA_MATCH");
    return answer;
  };
}

const json* Setup(const CommandContext& c, std::int64_t no) {
  const auto it = c.account.userData.find("TEST_ARENA_SETUPS");
  if (it == c.account.userData.end() || !it->is_array()) return nullptr;
  for (const json& s : *it)
    if (s.is_object() && HeldNumber(s, "no", -1) == no) return &s;
  return nullptr;
}

json TestMain(CommandContext& c) {
  json list = json::array();
  if (const auto it = c.account.userData.find("TEST_ARENA_SETUPS"); it != c.account.userData.end() && it->is_array())
    for (const json& s : *it)
      if (s.is_object()) list.push_back({{"no", HeldNumber(s, "no")}, {"comm", s.value("comm", std::string())}});
  return {{"result", 1}, {"rts_list", list}};
}

json TestSchedule(CommandContext& c) {
  const std::int64_t no = WholeNumber(c.Require("no"), "no");
  if (!Setup(c, no)) Refuse("SERVERERROR_TEST_ARENA_NO_SETUP", "no setup " + std::to_string(no));
  const std::string& team = c.Require("team");
  if (team.empty()) Refuse("SERVERERROR_ARENA_TEAM_EMPTY", "the run has no team");
  json& d = c.account.userData;
  const std::int64_t idx = HeldNumber(d, "TEST_ARENA_NEXT_IDX", 1);
  d["TEST_ARENA_NEXT_IDX"] = idx + 1;
  json& runs = d["TEST_ARENA_RUNS"];
  if (!runs.is_object()) runs = json::object();
  const std::string* comm = c.query.Find("comm");
  runs[std::to_string(idx)] = {{"no", no}, {"comm", comm ? *comm : std::string()}, {"team", team}};
  return {{"result", 1}, {"idx", idx}};
}

CommandHandler TestTeam(CommandHandler landed) {
  return [landed](CommandContext& c) -> json {
    const std::string* idx = c.query.Find("idx");
    const json& runs = c.account.userData.value("TEST_ARENA_RUNS", json::object());
    if (!idx || !runs.is_object() || !runs.contains(*idx)) return landed(c);
    const json& run = runs[*idx];
    const json* setup = run.is_object() ? Setup(c, HeldNumber(run, "no", -1)) : nullptr;
    if (!setup) Refuse("SERVERERROR_TEST_ARENA_NO_SETUP", "the run's setup is gone");
    return {{"result", 1},
            {"match_data",
             {{"USER_ID", 7000 + HeldNumber(*setup, "no")},
              {"NAME", setup->value("comm", std::string("Test"))},
              {"COLOR", 0},
              {"LEVEL", 30},
              {"ARENA_LEVEL", 10},
              {"ARENA_STAR", 0},
              // A setup's own pool could pay for none of its heroes' skills, so its rivals never cast.
              {"DEFENSE_TEAM", WithAccountMana(setup->value("team", std::string()), c.account.userData)}}}};
  };
}

}  // namespace

// The event arena's video reward (slot 7): the running cool time ends, once per cool time.
json EventArenaVideoReward(CommandContext& c) {
  if (EventArenaCommandsCoolLeft(c) <= 0) Refuse("SERVERERROR_PROMOTION_NOT_READY", "no event cool time runs");
  c.account.userData["EVENT_ARENA_COOL_END"] = c.state.clock.Now();
  return {{"result", 1}};
}

void AddEventArenaCommands(CommandTable& table) {
  table["event.arena.main.php"] = EventMain;
  table["event.arena.start.php"] = EventStart;
  table["event.arena.set.status.php"] = EventResult(table["event.arena.set.status.php"]);
  table["event.arena.rank.php"] = table["arena.rank.php"];
  table["Rts/rts.main.php"] = TestMain;
  table["Rts/rts.schedule.php"] = TestSchedule;
  table["Rts/rts.get.team.php"] = TestTeam(table["Rts/rts.get.team.php"]);
}

}  // namespace sandbox
