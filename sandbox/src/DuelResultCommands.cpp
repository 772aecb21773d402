// The ladders of the duel modes: the arena league and Sanc (their posts are read in
// ModeCommands.cpp), and the defence war's result post; PvP has its own file, PvpCommands.cpp.
// Each post names its outcome in the client's own form; the sandbox moves the account's own
// ladder by its own rule and pays its own loot, whatever else the client sends. State lives in
// the account's user data ("ARENA_LEVEL", "ARENA_STAR", "ARENA_RANK", "ARENA_CONTINUE_WIN",
// "SANC_POINT", "DEFENSE_POINT" and the defence-war grade "D_LEVEL", "COINS").
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "DuelLadders.h"
#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr DuelOutcome WIN = DuelOutcome::WIN, LOSE = DuelOutcome::LOSE, DRAW = DuelOutcome::DRAW;

constexpr int kLowestArenaGrade = 10;
constexpr int kArenaRankStart = 50;
constexpr std::int64_t kSancWin = 25, kSancLoss = 20;
constexpr std::int64_t kDefenseWin = 20, kDefenseLoss = 15, kDefensePointsPerGrade = 100;
constexpr int kDefenseLowestGrade = 12;
constexpr std::int64_t kDefenseCoins = 500;

// The stars of an arena grade: 5 for 1-4, 4 for 5-6, 3 for 7-8, 2 for 9-10, none for 0.
int ArenaStars(int grade) {
  if (grade >= 1 && grade <= 4) return 5;
  if (grade <= 6 && grade >= 5) return 4;
  if (grade <= 8 && grade >= 7) return 3;
  if (grade <= 10 && grade >= 9) return 2;
  return 0;
}

}  // namespace

std::int64_t DayPoints(json& record, const DailyPointKeys& keys, std::int64_t now) {
  StartDayCounts(record, now, keys.day, {keys.points});
  return std::max<std::int64_t>(0, HeldNumber(record, keys.points));
}

std::int64_t PayDailyCapped(json& record, const DailyPointKeys& keys, std::int64_t cap, std::int64_t coins,
                            std::int64_t now) {
  const std::int64_t points = DayPoints(record, keys, now);
  const std::int64_t paid = std::clamp<std::int64_t>(cap - points, 0, std::max<std::int64_t>(0, coins));
  record[keys.points] = points + paid;
  return paid;
}

// A win lights a star (two on the second win in a row); a full grade promotes with the stars
// left over. A loss puts a star out; with none left the grade falls, its stars all but one lit.
json ArenaLadder(json& d, const ArenaLadderKeys& keys, DuelOutcome outcome) {
  const int oldGrade = static_cast<int>(std::clamp<std::int64_t>(HeldNumber(d, keys.level, kLowestArenaGrade), 0,
                                                                 kLowestArenaGrade));
  int grade = oldGrade;
  int stars = static_cast<int>(std::clamp<std::int64_t>(HeldNumber(d, keys.star), 0, ArenaStars(grade)));
  int rank = static_cast<int>(HeldNumber(d, keys.rank, kArenaRankStart));
  int streak = static_cast<int>(HeldNumber(d, keys.streak));
  if (outcome == WIN) {
    streak = std::min(streak + 1, 2);
    if (grade == 0) {
      rank = std::max(1, rank - 1);
    } else {
      stars += streak == 2 ? 2 : 1;
      if (stars > ArenaStars(grade)) {
        stars -= ArenaStars(grade) + 1;
        --grade;
        stars = std::clamp(stars, 0, ArenaStars(grade));
      }
    }
  } else {
    streak = 0;
    if (outcome == LOSE) {
      if (grade == 0) {
        ++rank;
      } else if (stars > 0) {
        --stars;
      } else if (grade < kLowestArenaGrade) {
        ++grade;
        stars = std::max(0, ArenaStars(grade) - 1);
      }
    }
  }
  d[keys.level] = grade;
  d[keys.star] = stars;
  d[keys.rank] = rank;
  d[keys.streak] = streak;
  json arena = {
      {"ARENA_LEVEL", grade}, {"ARENA_STAR", stars}, {"OLD_ARENA_LEVEL", oldGrade}, {"ARENA_CONTINUE_WIN", streak}};
  if (grade == 0) arena["ARENA_RANK"] = rank;
  return {{"result", 1}, {"arena_data", arena}};
}

json ArenaLadder(CommandContext& c, DuelOutcome outcome) {
  return ArenaLadder(c.account.userData, {"ARENA_LEVEL", "ARENA_STAR", "ARENA_RANK", "ARENA_CONTINUE_WIN"}, outcome);
}

json SancLadder(CommandContext& c, DuelOutcome outcome) {
  json& d = c.account.userData;
  std::int64_t points = std::max<std::int64_t>(0, HeldNumber(d, "SANC_POINT"));
  if (outcome == WIN) points += kSancWin;
  if (outcome == LOSE) points = std::max<std::int64_t>(0, points - kSancLoss);
  d["SANC_POINT"] = points;
  return {{"result", 1}, {"status", outcome == WIN ? 1 : 0}, {"sanc_point", points}};
}

void RefuseOtherOutcomeForm(const CommandContext& c, const std::string& key) {
  if (!c.query.Find(key) && c.query.Find("result"))
    Refuse("SERVERERROR_PARAMS", "the outcome is posted as " + key + ", not as result");
}

namespace {

// The client's defence-war post names its outcome "d_status" (1 a win, 0 a loss, 2 a draw)
// and carries its team "d_team": five hero records, ten bench records, then "#" and the mana.
DuelOutcome ReadDefenseOutcome(const CommandContext& c) {
  RefuseOtherOutcomeForm(c, "d_status");
  const std::string& team = c.Require("d_team");
  const std::size_t hash = team.find('#');
  if (hash == std::string::npos ||
      std::count(team.begin(), team.begin() + static_cast<std::ptrdiff_t>(hash), '|') != 15)
    throw CommandError{"SERVERERROR_PARAMS", "d_team is fifteen records and #mana"};
  const std::string& status = c.Require("d_status");
  if (status == "1") return WIN;
  if (status == "0") return LOSE;
  if (status == "2") return DRAW;
  throw CommandError{"SERVERERROR_PARAMS", "d_status is 1 (win), 0 (loss) or 2 (draw)"};
}

std::int64_t DefenseGradeOf(std::int64_t points) {
  return std::max<std::int64_t>(1, kDefenseLowestGrade - points / kDefensePointsPerGrade);
}

// Each hundred war points is a grade, from 12 down to 1; a win pays coins. The account's grade
// is its "D_LEVEL" when it holds one (a sample may name a grade without points): its points
// count from at least that grade's floor, so a victory never answers a lower grade than the
// one the account had. A closed season refuses the post with its reason.
// An account that keeps a tower of the war (DefenceCommands.cpp) posts only the battle its
// last start began ("DEFENSE_MATCH", cleared here); the other sample accounts post without one.
json DefenseStatus(CommandContext& c) {
  const DuelOutcome outcome = ReadDefenseOutcome(c);
  if (c.account.userData.value("DEFENSE_SEASON_CLOSED", false)) Refuse("SERVERERROR_DEFENSEMODE_CLOSE_SEASON");
  json& d = c.account.userData;
  if (d.contains("DEFENSE_TOWER")) {
    if (HeldNumber(d, "DEFENSE_MATCH") == 0) Refuse("SERVERERROR_DEFENSE_NOT_STARTED", "no battle was started");
    d["DEFENSE_MATCH"] = 0;
  }
  std::int64_t before = std::max<std::int64_t>(0, HeldNumber(d, "DEFENSE_POINT"));
  const std::int64_t held = HeldNumber(d, "D_LEVEL");
  const std::int64_t gradeBefore = held >= 1 && held <= kDefenseLowestGrade ? held : DefenseGradeOf(before);
  before = std::max(before, (kDefenseLowestGrade - gradeBefore) * kDefensePointsPerGrade);
  std::int64_t points = before;
  if (outcome == WIN) points += kDefenseWin;
  if (outcome == LOSE) points = std::max<std::int64_t>(0, points - kDefenseLoss);
  std::int64_t grade = DefenseGradeOf(points);
  if (outcome != LOSE) grade = std::min(grade, gradeBefore);
  d["DEFENSE_POINT"] = points;
  d["D_LEVEL"] = grade;
  json answer = {{"result", 1},
                 {"d_status", outcome == WIN    ? 1
                              : outcome == DRAW ? 2
                                                : 3},
                 // The grade change made: 1 a rise, -1 none (a fall shows by the grade itself).
                 {"cstatus", grade < gradeBefore ? 1 : -1},
                 {"up", 0},
                 {"isup", 0},
                 {"point", points - before},
                 {"tpoint", points},
                 {"apoint", kDefensePointsPerGrade - points % kDefensePointsPerGrade},
                 {"d_level", grade},
                 {"history", ""},
                 {"freward", json::array()},
                 {"reward", ""},
                 {"coin", ""}};
  if (outcome == WIN) {
    const std::int64_t coins = HeldNumber(d, "COINS") + kDefenseCoins;
    d["COINS"] = coins;
    answer["coin"] = "C0_" + std::to_string(kDefenseCoins);
    answer["user_data"] = {{"COINS", coins}};
  }
  return answer;
}

}  // namespace

void AddDuelResultCommands(CommandTable& table) { table["defense.set.status.php"] = DefenseStatus; }

}  // namespace sandbox
