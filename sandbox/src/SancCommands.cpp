// The Sanc ladder: the panel's main answer ("sanc.main.php"), its opponent lists
// ("sanc.get.battle.php", "sanc.set.battle.php" with "is_refresh" 0 for a new list or 1 for a
// paid refresh), the start of a battle ("sanc.start.php") and the top ranking ("sanc.rank.php").
// The team save is TeamCommands.cpp's "inven.change.team.php" (team_type SANC), the result post
// ModeCommands.cpp's "sanc.set.status.php", which moves "SANC_POINT".
//
// State lives in the account's user data: "SANC_SEASON_OPEN" (1 while a season runs), the
// season's buffs "SANC_BAN" ("attr_amount_hero_amount"), the entries used "SANC_CNT" of
// "SANC_MAX_CNT" on the day "SANC_CNT_DAY" (absent: the day the count is first read), the points "SANC_POINT", the
// opponent list "SANC_BATTLE_LIST" (entries as the list answer sends them), the refreshes of the
// day "SANC_REFRESH_CNT", and the season rewards to announce "SANC_REWARD_LIST" (sent once).
//
// The sandbox prices a refresh itself (the client's price is never read), starts only a battle
// number of the current list that is not yet fought (a start closes it), refuses a start past
// the day's entries or out of season, and checks every team a start carries (a Sanc team, five
// slots, heroes the account owns, one of each base hero, a leader in the current team).
// Refusals are result 2.
#include <algorithm>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr int kTeams[] = {16, 17, 18};
constexpr std::size_t kSlots = 5;
constexpr int kMaxCnt = 5;
constexpr std::int64_t kSancCommandsSeasonSeconds = 14 * 86400;
constexpr std::int64_t kRefreshStep = 50;  // gems per refresh already made today, plus one
constexpr std::int64_t kRefreshHighest = 250;
constexpr int kCards = 5;
constexpr int kBattleBase = 5100;
// The grade points as the game-constant table's "SANC_GRADE_POINT_n" rows give them.
constexpr std::int64_t kGradePoints[] = {100, 300, 600, 1000};

std::string StoredText(const json& d, const char* key, const std::string& fallback) {
  const auto it = d.find(key);
  return it != d.end() && it->is_string() ? it->get<std::string>() : fallback;
}

int GradeOf(std::int64_t points) {
  int grade = 0;
  for (std::int64_t p : kGradePoints)
    if (points >= p) ++grade;
  return grade;
}

// The entries used today; a stored count of an earlier day is none. A count with no day (a
// sample's, or one kept before days were recorded) is taken as today's and given today's day,
// so it ends with the day as any other.
std::int64_t UsedToday(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t today = ServerDay(c.state.clock.Now());
  if (!d.contains("SANC_CNT_DAY")) d["SANC_CNT_DAY"] = today;
  if (HeldNumber(d, "SANC_CNT_DAY") != today) return 0;
  return std::max<std::int64_t>(0, HeldNumber(d, "SANC_CNT"));
}

std::int64_t RefreshesToday(const CommandContext& c) {
  const json& d = c.account.userData;
  if (HeldNumber(d, "SANC_REFRESH_DAY", -1) != ServerDay(c.state.clock.Now())) return 0;
  return std::max<std::int64_t>(0, HeldNumber(d, "SANC_REFRESH_CNT"));
}

std::int64_t RefreshPrice(const CommandContext& c) {
  return std::min(kRefreshHighest, kRefreshStep * (RefreshesToday(c) + 1));
}

json& BattleList(json& d) {
  json& list = d["SANC_BATTLE_LIST"];
  if (!list.is_array()) list = json::array();
  return list;
}

// A new list of five opponents of the second world, each fielding five sample heroes; which
// heroes and points follow the list's number, so every refresh draws another list.
json NewList(std::int64_t serial) {
  static constexpr int kHeroes[] = {429, 664, 531, 671, 685, 494, 101, 102, 103, 201, 202, 17, 19, 359, 400};
  static constexpr const char* kNames[] = {"Ardent", "Borealis", "Cinder", "Dawnlight", "Ember"};
  json list = json::array();
  for (int i = 0; i < kCards; ++i) {
    std::string team;
    for (int k = 0; k < 5; ++k) {
      const int hero = kHeroes[(serial * 3 + i * 2 + k * 3) % std::size(kHeroes)];
      team += std::to_string(hero) + "," + std::to_string(20 + i * 5) + ",1,1,1," + (k == 0 ? "1" : "0") + ",0,0,0,0|";
    }
    const std::int64_t points = 800 + 400 * i + (serial % 3) * 100;
    list.push_back({{"STATUS", i + 1},
                    {"SANC_BATTLE_NO", kBattleBase + serial * kCards + i},
                    {"SANC_DATA", team + "#" + std::to_string(100 + 20 * i)},
                    {"NAME", kNames[i]},
                    {"LEVEL", 20 + i * 5},
                    {"COLOR", i % 3},
                    {"SANC_POINT", points},
                    {"TEAM_POWER", 9000 + 1500 * i},
                    {"CLEAR_POINT", 20 + 5 * i},
                    {"WORLD", 2},
                    {"CLEAR", 0}});
  }
  return list;
}

json ListAnswer(CommandContext& c) {
  json& d = c.account.userData;
  return {{"result", 1},
          {"battle_list", BattleList(d)},
          {"set_battle", 0},
          {"sanc_cnt", RefreshesToday(c)},
          {"refresh_expense", RefreshPrice(c)}};
}

void SetNewList(json& d) {
  const std::int64_t serial = HeldNumber(d, "SANC_LIST_SERIAL") + 1;
  d["SANC_LIST_SERIAL"] = serial;
  d["SANC_BATTLE_LIST"] = NewList(serial);
}

void RequireSeason(const json& d) {
  if (!Flag(d, "SANC_SEASON_OPEN")) Refuse("SERVERERROR_SANC_UNOPENED");
}

json Main(CommandContext& c) {
  json& d = c.account.userData;
  const bool open = Flag(d, "SANC_SEASON_OPEN");
  const std::int64_t points = std::max<std::int64_t>(0, HeldNumber(d, "SANC_POINT"));
  json answer = {{"result", 1},
                 {"user_info", {{"SANC_LEVEL", GradeOf(points)}, {"NEW_POINT", points}}},
                 {"season_info", {{"BAN", StoredText(d, "SANC_BAN", "1_10_429_10")}}},
                 {"user_cnt", {{"EVENT_SANC_CNT", UsedToday(c)}}},
                 {"check_season", open ? 1 : 0},
                 {"max_cnt", HeldNumber(d, "SANC_MAX_CNT", kMaxCnt)},
                 {"set_match", BattleList(d).empty() ? 1 : 0},
                 {"reward_list", json::array()},
                 {"end_time", open ? kSancCommandsSeasonSeconds - c.state.clock.Now() % kSancCommandsSeasonSeconds : 0},
                 {"sanc_shop_list", json::array()}};
  if (points > 0) answer["user_rank"] = std::max<std::int64_t>(1, 200 - points / 20);
  // The rewards of a closed season are announced once.
  if (const auto r = d.find("SANC_REWARD_LIST"); r != d.end() && r->is_array() && !r->empty()) {
    answer["reward_list"] = *r;
    answer["old_user_info"] = {{"SANC_LEVEL", HeldNumber(d, "SANC_OLD_LEVEL")}};
    d.erase("SANC_REWARD_LIST");
  }
  return answer;
}

json GetBattle(CommandContext& c) {
  json& d = c.account.userData;
  RequireSeason(d);
  if (BattleList(d).empty()) SetNewList(d);
  return ListAnswer(c);
}

json SetBattle(CommandContext& c) {
  json& d = c.account.userData;
  RequireSeason(d);
  const auto refresh = WholeOrNone(c.Require("is_refresh"));
  if (!refresh || (*refresh != 0 && *refresh != 1)) throw CommandError{"SERVERERROR_PARAMS", "is_refresh is 0 or 1"};
  json answer;
  if (*refresh == 1) {
    const std::int64_t price = RefreshPrice(c);
    const std::int64_t gems = HeldNumber(d, "GEMS");
    if (gems < price) Refuse("SERVERERROR_NOT_ENOUGH_GEMS", "a refresh costs " + std::to_string(price));
    d["GEMS"] = gems - price;
    d["SANC_REFRESH_CNT"] = RefreshesToday(c) + 1;
    d["SANC_REFRESH_DAY"] = ServerDay(c.state.clock.Now());
    SetNewList(d);
    answer = ListAnswer(c);
    answer["user_data"] = {{"GEMS", gems - price}};
    return answer;
  }
  // A new list is set when there is none; one already set stays (no free refresh).
  if (BattleList(d).empty()) SetNewList(d);
  return ListAnswer(c);
}

// The owned heroes: inventory id -> base hero id (the hero table's, the design itself where the
// table names none or a base of 0).
std::map<std::int64_t, int> OwnedBases(const CommandContext& c) {
  std::map<std::int64_t, int> out;
  const json& d = c.account.userData;
  const auto it = d.find("invenList");
  if (it == d.end() || !it->is_array()) return out;
  for (const json& e : *it) {
    if (!e.is_object()) continue;
    const int design = static_cast<int>(HeldNumber(e, "ITEM_ID"));
    const int base = BaseHeroOf(c.state, design);
    out[HeldNumber(e, "INVEN_ID")] = base != 0 ? base : design;
  }
  return out;
}

json* TeamEntry(json& d, std::int64_t id) {
  json& list = d["teamList"];
  if (!list.is_array()) list = json::array();
  for (json& e : list)
    if (e.is_object() && HeldNumber(e, "TEAM_ID") == id) return &e;
  return nullptr;
}

void CheckTeam(const std::map<std::int64_t, int>& owned, const std::vector<std::int64_t>& ids, bool current) {
  std::set<std::int64_t> seen;
  std::set<int> bases;
  for (std::int64_t id : ids) {
    if (id == 0) continue;
    const auto hero = owned.find(id);
    if (hero == owned.end()) Refuse("SERVERERROR_HERO_NOT_FOUND", "hero " + std::to_string(id));
    if (!seen.insert(id).second) throw CommandError{"SERVERERROR_PARAMS", "a hero is named twice"};
    if (!bases.insert(hero->second).second) Refuse("SERVERERROR_TEAM_SAME_BASE_HERO");
  }
  if (current && (ids.empty() || ids[0] == 0)) Refuse("SERVERERROR_SANC_TEAM_EMPTY");
}

json Start(CommandContext& c) {
  json& d = c.account.userData;
  RequireSeason(d);
  const auto battle = WholeOrNone(c.Require("sanc_battle_no"));
  if (!battle) throw CommandError{"SERVERERROR_PARAMS", "sanc_battle_no is not a number"};
  const auto current = WholeOrNone(c.Require("current_team"));
  if (!current || std::find(std::begin(kTeams), std::end(kTeams), *current) == std::end(kTeams))
    throw CommandError{"SERVERERROR_PARAMS", "current_team is not a Sanc team"};
  if (UsedToday(c) >= HeldNumber(d, "SANC_MAX_CNT", kMaxCnt)) Refuse("SERVERERROR_SANC_CNT");
  bool listed = false;
  for (const json& e : BattleList(d))
    if (e.is_object() && HeldNumber(e, "SANC_BATTLE_NO") == *battle && HeldNumber(e, "CLEAR") == 0) listed = true;
  if (!listed) Refuse("SERVERERROR_NOT_MATCH", "battle " + std::to_string(*battle) + " is not on the list");

  // The teams the start carries, checked before any is kept.
  const auto owned = OwnedBases(c);
  const std::string& listText = c.Require("hero_ids");
  const std::vector<json> sent = ReadSentTeams(listText, {std::begin(kTeams), std::end(kTeams)}, kSlots, *current,
                                               "Sanc ladder",
                                               [&](const std::vector<std::int64_t>& ids, bool isCurrent) {
                                                 CheckTeam(owned, ids, isCurrent);
                                               });
  std::set<std::int64_t> named;
  for (const json& e : sent) named.insert(HeldNumber(e, "TEAM_ID"));
  if (!named.count(*current)) {
    std::vector<std::int64_t> ids(kSlots, 0);
    if (const json* t = TeamEntry(d, *current))
      for (std::size_t k = 0; k < kSlots; ++k) ids[k] = HeldNumber(*t, ("INDEX_" + std::to_string(k + 1)).c_str());
    CheckTeam(owned, ids, true);
  }
  for (const json& e : sent) {
    if (json* old = TeamEntry(d, HeldNumber(e, "TEAM_ID"))) *old = e;
    else d["teamList"].push_back(e);
  }
  // The battle is fought once: its entry is closed for later starts.
  for (json& e : BattleList(d))
    if (e.is_object() && HeldNumber(e, "SANC_BATTLE_NO") == *battle) e["CLEAR"] = 1;
  d["SANC_CNT"] = UsedToday(c) + 1;
  d["SANC_CNT_DAY"] = ServerDay(c.state.clock.Now());
  json& currents = d["CURRENT_TEAM_LIST"];
  if (!currents.is_object()) currents = json::object();
  currents["SANC_TEAM"] = *current;
  json changed = {{"CURRENT_TEAM_LIST", currents}};
  if (!sent.empty()) changed["teamList"] = sent;
  return {{"result", 1}, {"user_data", changed}};
}

// The season's top players: a sample list with the account among them when it has points.
json Rank(CommandContext& c) {
  const json& d = c.account.userData;
  struct Sample {
    std::int64_t id;
    const char* name;
    int level, color;
    std::int64_t score;
    const char* team;
  };
  static constexpr Sample kTop[] = {
      {9301, "\"Solace\"", 60, 2, 4520, "429,60,5,1,3,3,0,0,0,0|664,60,5,1,3,3,0,0,0,0|531,60,5,1,3,3,0,0,0,0|#200"},
      {9302, "Vesper \\u2605", 58, 1, 3980, "671,58,5,1,3,3,0,0,0,0|685,58,5,1,3,3,0,0,0,0|#150"},
      {9303, "Quill", 55, 3, 3100, "494,55,4,1,2,2,0,0,0,0|#100"},
      {9304, "Marrow", 52, 0, 2400,
       "101,52,4,1,2,2,0,0,0,0|102,52,4,1,2,2,0,0,0,0|103,52,4,1,2,2,0,0,0,0|201,52,4,1,2,2,0,0,0,0|202,52,4,1,2,2,0,0,"
       "0,0|#120"}};
  json total = json::array(), detail = json::array();
  int rank = 1;
  for (const Sample& s : kTop) {
    total.push_back(
        {{"ranking", rank++}, {"id", s.id}, {"score", s.score}, {"slevel", GradeOf(s.score)}, {"team", s.team}});
    detail.push_back({{"id", s.id}, {"detail", {{"name", s.name}, {"color", s.color}, {"level", s.level}}}});
  }
  (void)d;
  return {{"result", 1}, {"total_ranking", total}, {"detail_ranking", detail}};
}

}  // namespace

void AddSancCommands(CommandTable& table) {
  table["sanc.main.php"] = Main;
  table["sanc.get.battle.php"] = GetBattle;
  table["sanc.set.battle.php"] = SetBattle;
  table["sanc.start.php"] = Start;
  table["sanc.rank.php"] = Rank;
}

}  // namespace sandbox
