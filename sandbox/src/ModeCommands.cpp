// The result posts of the arena-family battles as the client sends them: the league
// ("arena.set.status.php", "arena_status" 1 win, 0 loss, 2 draw), the event arena, the test
// arena ("Rts/rts.set.status.php" and its next stored opponent "Rts/rts.get.team.php"), Sanc
// ("sanc.set.status.php", "status" 1 or 0) and the sky arena ("sky.arena.set.status.php").
// The league and Sanc move the account's own ladder (DuelLadders.h); a league win pays the
// arena coins (item 17) its "get_coin" reports, which the arena shop takes, an event arena win
// event coins (item 33) and a sky win sky arena coins (item 61, the sky shop's), each under its
// day's cap. A post that names its
// outcome in another form (a bare "result") is refused with the key it lacks.
// An account whose user data sets "ARENA_SEASON_CLOSED" or "SKY_ARENA_SEASON_CLOSED" is
// answered with the closed-season reason and a result of 2, so the client's mode error
// handler (not the logout popup of result 0) shows it.
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "DuelLadders.h"
#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::int64_t kArenaCoins = 20;  // arena coins (item 17) a league win pays
constexpr const char* kArenaCoinItem = "P17";
constexpr std::int64_t kEventCoins = 20;  // event coins (item 33) an event arena win pays
constexpr const char* kEventCoinItem = "P33";
constexpr std::int64_t kSkyCoins = 30;  // sky arena coins (item 61) a sky win pays, which the sky shop takes
constexpr const char* kSkyCoinItem = "P61";
// A mission bonus pays more sky coins: this many for each bonus class (1 or 2).
constexpr std::int64_t kSkyBonusCoins = 10;
constexpr int kTestOpponentBase = 7000;
constexpr int kTestOpponentHeroes = 5;

std::int64_t Number(CommandContext& c, const std::string& key) { return WholeNumber(c.Require(key), key); }

// The outcome a post names, checked against the values it may take.
std::int64_t Outcome(CommandContext& c, const std::string& key, std::int64_t highest) {
  RefuseOtherOutcomeForm(c, key);
  const std::int64_t v = Number(c, key);
  if (v < 0 || v > highest) throw CommandError{"SERVERERROR_PARAMS", key + " is out of range"};
  return v;
}

// The parameters every arena-family post carries besides its outcome.
void CheckArenaPost(CommandContext& c) {
  Number(c, "arena_user");
  Number(c, "defense_power");
  Number(c, "log");
  // The battle's largest hit as the client keeps it: the most negative HP change, so never
  // above 0.
  if (Number(c, "a_damage") > 0)
    throw CommandError{"SERVERERROR_PARAMS", "a_damage is an HP change and never positive"};
  for (const char* key : {"a_hit", "a_critical"})
    if (Number(c, key) < 0) throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is negative"};
  c.Require("defense_team");
  c.Require("hero_log");
}

// Gives n of an arena's coin item to the account, noted in the answer's "user_data".
void GiveArenaCoins(CommandContext& c, const char* item, std::int64_t n, json& answer) {
  if (n <= 0) return;
  json changed = json::object();
  GiveReward(c.account, item, static_cast<int>(n), changed);
  answer["user_data"] = changed;
}

json LeagueArena(CommandContext& c) {
  if (Flag(c.account.userData, "ARENA_SEASON_CLOSED")) Refuse("SERVERERROR_ARENA_UNOPENED");
  const std::int64_t status = Outcome(c, "arena_status", 2);
  CheckArenaPost(c);
  json answer = ArenaLadder(c, status == 1 ? DuelOutcome::WIN : status == 0 ? DuelOutcome::LOSE : DuelOutcome::DRAW);
  answer["arena_status"] = status;
  // A win pays its coins up to the day's cap; the coins it reports are the account's: its item
  // entry rises and the answer carries it.
  json& d = c.account.userData;
  const std::int64_t paid = status == 1 ? PayDailyCapped(d, kLeagueArenaPoints,
                                                         HeldNumber(d, "ARENA_MAX_POINT", kLeagueArenaDailyMax),
                                                         kArenaCoins, c.state.clock.Now())
                                        : 0;
  answer["get_coin"] = paid;
  GiveArenaCoins(c, kArenaCoinItem, paid, answer);
  return answer;
}

// The event arena's ladder is its season's own ("EVENT_ARENA": "LEVEL", "STAR", "RANK",
// "STREAK"), moved as the league's is. A win pays event coins (item 33) up to the season's
// daily cap ("MAX_POINT"): the day's "DAILY_POINT" counts them, and a win at the cap pays none
// ("get_coin" 0, which the client tells the player).
json EventArena(CommandContext& c) {
  if (Flag(c.account.userData, "ARENA_SEASON_CLOSED")) Refuse("SERVERERROR_ARENA_UNOPENED");
  const std::int64_t status = Outcome(c, "arena_status", 2);
  CheckArenaPost(c);
  json& season = c.account.userData["EVENT_ARENA"];
  if (!season.is_object()) season = json::object();
  json answer = ArenaLadder(season, {"LEVEL", "STAR", "RANK", "STREAK"},
                            status == 1   ? DuelOutcome::WIN
                            : status == 0 ? DuelOutcome::LOSE
                                          : DuelOutcome::DRAW);
  answer["arena_status"] = status;
  const std::int64_t cap = HeldNumber(season, "MAX_POINT", kEventArenaDailyMax);
  const std::int64_t paid = status == 1
                                ? PayDailyCapped(season, kEventArenaPoints, cap, kEventCoins, c.state.clock.Now())
                                : 0;
  answer["get_coin"] = paid;
  GiveArenaCoins(c, kEventCoinItem, paid, answer);
  return answer;
}

json TestArenaStatus(CommandContext& c) {
  if (Number(c, "idx") < 0) throw CommandError{"SERVERERROR_PARAMS", "idx is negative"};
  Outcome(c, "arena_status", 2);
  CheckArenaPost(c);
  return {{"result", 1}};
}

// The stored test team of an index: the account's own heroes with its own mana pool, which pays
// for their skills as the player's side pays for the same heroes'.
json TestArenaTeam(CommandContext& c) {
  const std::int64_t idx = Number(c, "idx");
  if (idx < 0) throw CommandError{"SERVERERROR_PARAMS", "idx is negative"};
  std::string team;
  int n = 0;
  const auto it = c.account.userData.find("invenList");
  if (it != c.account.userData.end() && it->is_array())
    for (const json& hero : *it) {
      if (n == kTestOpponentHeroes) break;
      if (!hero.is_object() || !hero.contains("ITEM_ID")) continue;
      team += std::to_string(HeldNumber(hero, "ITEM_ID")) + ",10," +
              std::to_string(HeldNumber(hero, "FUSION_COUNT", 1)) + ",1,1,1,0,0,0,0," +
              std::to_string(HeldNumber(hero, "SKIN", 1)) + ",0,,0|";
      ++n;
    }
  return {{"result", 1},
          {"match_data",
           {{"USER_ID", kTestOpponentBase + idx},
            {"NAME", "Test " + std::to_string(idx)},
            {"COLOR", 0},
            {"LEVEL", 10},
            {"ARENA_LEVEL", 10},
            {"ARENA_STAR", 0},
            {"DEFENSE_TEAM", WithAccountMana(team, c.account.userData)}}}};
}

json Sanc(CommandContext& c) {
  const std::int64_t status = Outcome(c, "status", 1);
  Number(c, "sanc_battle_no");
  Number(c, "team_power");
  Number(c, "log");
  c.Require("sanc_data");
  return SancLadder(c, status == 1 ? DuelOutcome::WIN : DuelOutcome::LOSE);
}

// The sky arena's own standing: "SKY_ARENA_LEVEL" (10 down to 0) and the wins and losses
// counted ("SKY_ARENA_WIN", "SKY_ARENA_LOSE"). A grade's marks are the wins and the losses since
// its last step (the counts modulo kSkyArenaMarks): each third win climbs a grade, each third
// loss falls one (not below 10). The answer names the marks before and after the battle, as the
// panel's main answer draws them, and the rank on the top grade.
json SkyArena(CommandContext& c) {
  json& d = c.account.userData;
  if (Flag(d, "SKY_ARENA_SEASON_CLOSED")) Refuse("SERVERERROR_SKY_ARENA_UNOPENED");
  const std::int64_t status = Outcome(c, "status", 1);
  const std::int64_t bonus = Outcome(c, "bonus", 2);
  if (status == 0 && bonus != 0) throw CommandError{"SERVERERROR_PARAMS", "a defeat has no bonus"};
  Number(c, "defense_power");
  Number(c, "log");
  c.Require("teams");
  c.Require("hero_log");
  const std::int64_t oldLevel = std::clamp<std::int64_t>(HeldNumber(d, "SKY_ARENA_LEVEL", 10), 0, 10);
  const std::int64_t oldWin = HeldNumber(d, "SKY_ARENA_WIN"), oldLose = HeldNumber(d, "SKY_ARENA_LOSE");
  std::int64_t level = oldLevel, win = oldWin, lose = oldLose;
  if (status == 1) {
    ++win;
    if (win % kSkyArenaMarks == 0) level = std::max<std::int64_t>(0, level - 1);
  } else {
    ++lose;
    if (lose % kSkyArenaMarks == 0) level = std::min<std::int64_t>(10, level + 1);
  }
  d["SKY_ARENA_LEVEL"] = level;
  d["SKY_ARENA_WIN"] = win;
  d["SKY_ARENA_LOSE"] = lose;
  const std::int64_t bonusCoins = bonus * kSkyBonusCoins;
  json answer = {{"result", 1},
                 {"status", status},
                 {"bonus", bonus},
                 {"bcnt", bonusCoins},
                 {"bitem", kSkyCoinItem},
                 {"is_change", level != oldLevel ? 1 : 0},
                 {"acoin", 0},
                 {"alevel", level},
                 {"old_alevel", oldLevel},
                 {"arank", level == 0 ? HeldNumber(d, "SKY_ARENA_RANK", 1) : 0},
                 {"awin", win % kSkyArenaMarks},
                 {"alose", lose % kSkyArenaMarks},
                 {"old_awin", oldWin % kSkyArenaMarks},
                 {"old_alose", oldLose % kSkyArenaMarks},
                 {"amax_win", kSkyArenaMarks},
                 {"amax_lose", kSkyArenaMarks},
                 {"old_amax_win", kSkyArenaMarks},
                 {"old_amax_lose", kSkyArenaMarks}};
  // A win pays sky coins (item 61) under the day's cap ("acoin" 0 at the cap, which the client
  // tells the player); a mission bonus pays its own coins besides ("bcnt" of "bitem").
  const std::int64_t paid = status == 1
                                ? PayDailyCapped(d, kSkyArenaPoints, kSkyArenaDailyMax, kSkyCoins, c.state.clock.Now())
                                : 0;
  answer["acoin"] = paid;
  GiveArenaCoins(c, kSkyCoinItem, paid + bonusCoins, answer);
  return answer;
}

}  // namespace

void AddModeCommands(CommandTable& table) {
  table["arena.set.status.php"] = LeagueArena;
  table["event.arena.set.status.php"] = EventArena;
  table["Rts/rts.set.status.php"] = TestArenaStatus;
  table["Rts/rts.get.team.php"] = TestArenaTeam;
  table["sanc.set.status.php"] = Sanc;
  table["sky.arena.set.status.php"] = SkyArena;
}

}  // namespace sandbox
