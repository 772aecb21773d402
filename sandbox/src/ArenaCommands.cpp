// The league arena: the panel's main answer ("arena.main.php"), the league choice
// ("arena.set.type.php") and the start of a battle ("arena.start.php").
//
// State lives in the account's user data: "ARENA_TYPE" (1 GOLD, 2 SILVER, 3 CHAMPION, 4 NEWBIE;
// absent: no league this season), the ladder's "ARENA_LEVEL", "ARENA_STAR" and "ARENA_RANK"
// (the duel results move them), "ARENA_CNT" (players in the master grade), the free entries
// "ARENA_FREE_MAX" and "ARENA_FREE_CNT", the cool time's end "ARENA_COOL_END" (Unix seconds),
// the season's "ban_list", the leagues offered to a player without one "ARENA_TYPE_LIST" and
// the ended season's result "ARENA_SEASON_REWARD". "ARENA_SEASON_CLOSED" (as the result posts
// read it) answers a season that has ended: no time left. The first main answer of a server
// day pays a player in a league the day's 30 arena coins (item 17; "ARENA_DAILY_PAID_DAY").
// Its "DAILY_POINT" are the arena coins the day's wins paid ("ARENA_DAILY_POINT", the day they
// count "ARENA_POINT_DAY"), up to "MAX_POINT" ("ARENA_MAX_POINT"; ModeCommands.cpp).
//
// A start is refused while the cool time runs; a free entry is used when one is left, else the
// start begins a cool time. Every team the start carries ("hero_ids", the team save's
// "herolist_id" form) and the current team are checked: a team of the arena, six slots, heroes
// the account owns, at most one of each base hero, the league's cost cap and the season's
// hero ban. The answer's opponent is a sample player fielding the account's first heroes.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "DuelLadders.h"
#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr int kTeams[] = {6, 12, 13};
constexpr int kSlots = 6;
constexpr int kFreeMax = 5;
constexpr std::int64_t kCoolSeconds = 600;
constexpr std::int64_t kSeasonSeconds = 7 * 86400;
constexpr int kMasterCount = 200;
constexpr std::int64_t kOpponentId = 9101;
// The day's arena reward the main answer names ("arena_reward"): arena coins (item 17).
constexpr const char* kDailyRewardItem = "P17";
constexpr int kDailyRewardCoins = 30;

// The team cost cap of a league.
int CostCap(std::int64_t type) {
  switch (type) {
    case 4: return 60;
    case 2: return 75;
    case 1: return 90;
    case 3: return 100;
    default: return 60;
  }
}

std::vector<int> BanList(const json& d) {
  std::vector<int> out;
  const auto it = d.find("ban_list");
  if (it != d.end() && it->is_array())
    for (const json& e : *it)
      if (e.is_number_integer()) out.push_back(e.get<int>());
  return out;
}

// The season's hero rule as the client applies it; newcomers play without one.
bool Banned(int code, const State::ArenaHero& h) {
  const std::string& e = h.element;
  const std::string& u = h.unit;
  auto in = [](const std::string& v, std::initializer_list<const char*> list) {
    for (const char* x : list)
      if (v == x) return true;
    return false;
  };
  switch (code) {
    case 1: return e == "W";
    case 2: return e == "T";
    case 3: return e == "F";
    case 4: return e == "K";
    case 6: return u == "A";
    case 7: return u == "B";
    case 8: return u == "C";
    case 9: return u == "D";
    case 10: return u == "E";
    case 11: return h.rarity > 3;
    case 12: return h.rarity > 4;
    case 13: return h.gender == "F";
    case 14: return h.gender == "M";
    case 18: return e != "F";
    case 19: return e != "W";
    case 20: return e != "T";
    case 22: return e != "K";
    case 23: return e != "L";
    case 24: return e == "L";
    case 25: return !in(u, {"C", "D", "E"});
    case 26: return !in(u, {"A", "B", "P"});
    case 36: return !in(e, {"K", "L"});
    case 37: return !in(e, {"F", "W", "T"});
    case 64: return in(u, {"A", "B"});
    case 65: return in(u, {"A", "P"});
    case 66: return in(u, {"B", "P"});
    case 67: return in(u, {"C", "E"});
    case 68: return in(u, {"C", "D"});
    case 69: return in(u, {"D", "E"});
    case 70: return h.sub.empty();
    case 71: return h.sub == "S";
    case 72: return h.sub == "D";
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
    case 78: return h.rarity != code - 72;
    default: return false;
  }
}

json* TeamEntry(json& d, std::int64_t id) {
  json& list = d["teamList"];
  if (!list.is_array()) list = json::array();
  for (json& e : list)
    if (e.is_object() && HeldNumber(e, "TEAM_ID") == id) return &e;
  return nullptr;
}

// The owned heroes: inventory id -> design id.
std::map<std::int64_t, int> Owned(const json& d) {
  std::map<std::int64_t, int> out;
  const auto it = d.find("invenList");
  if (it != d.end() && it->is_array())
    for (const json& e : *it)
      if (e.is_object()) out[HeldNumber(e, "INVEN_ID")] = static_cast<int>(HeldNumber(e, "ITEM_ID"));
  return out;
}

// Refuses a team that breaks the arena's rules; ids are its six slots.
void CheckTeam(CommandContext& c, const std::vector<std::int64_t>& ids, bool current) {
  const json& d = c.account.userData;
  const auto owned = Owned(d);
  const std::int64_t type = HeldNumber(d, "ARENA_TYPE");
  const std::vector<int> bans = BanList(d);
  const int ban = type == 4 || bans.empty() ? 0 : bans[0];
  std::set<std::int64_t> seen;
  std::set<int> bases;
  int cost = 0;
  for (std::int64_t id : ids) {
    if (id == 0) continue;
    const auto hero = owned.find(id);
    if (hero == owned.end()) Refuse("SERVERERROR_HERO_NOT_FOUND", "hero " + std::to_string(id));
    if (!seen.insert(id).second) throw CommandError{"SERVERERROR_PARAMS", "a hero is named twice"};
    if (!bases.insert(BaseHeroOf(c.state, hero->second)).second) Refuse("SERVERERROR_TEAM_SAME_BASE_HERO");
    const auto row = c.state.arenaHeroes.find(hero->second);
    if (row == c.state.arenaHeroes.end()) continue;
    cost += row->second.cost;
    if (Banned(ban, row->second)) Refuse("SERVERERROR_ARENA_BAN_HERO", "hero " + std::to_string(id));
  }
  if (cost > CostCap(type)) Refuse("SERVERERROR_ARENA_TEAM_COST");
  if (current && (ids.empty() || ids[0] == 0)) Refuse("SERVERERROR_ARENA_TEAM_EMPTY");
}

std::int64_t CoolLeft(const CommandContext& c) {
  return std::max<std::int64_t>(0, HeldNumber(c.account.userData, "ARENA_COOL_END") - c.state.clock.Now());
}

json ArenaData(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t grade = HeldNumber(d, "ARENA_LEVEL", 10);
  json data = {{"ARENA_TYPE", HeldNumber(d, "ARENA_TYPE")},
               {"ARENA_LEVEL", grade},
               {"ARENA_STAR", HeldNumber(d, "ARENA_STAR")},
               {"PLAY_TIME", CoolLeft(c)},
               {"DAILY_POINT", DayPoints(d, kLeagueArenaPoints, c.state.clock.Now())},
               {"MAX_POINT", HeldNumber(d, "ARENA_MAX_POINT", kLeagueArenaDailyMax)},
               {"arena_reward",
                json::array({{{"rewardKey", kDailyRewardItem}, {"rewardVal", std::to_string(kDailyRewardCoins)}}})}};
  if (grade == 0) {
    data["ARENA_RANK"] = HeldNumber(d, "ARENA_RANK", 1);
    data["ARENA_CNT"] = HeldNumber(d, "ARENA_CNT", kMasterCount);
  }
  return data;
}

json ArenaMain(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  const std::int64_t end = Flag(d, "ARENA_SEASON_CLOSED") ? 0 : kSeasonSeconds - now % kSeasonSeconds;
  json answer = {{"result", 1},
                 {"a_max_cnt", HeldNumber(d, "ARENA_FREE_MAX", kFreeMax)},
                 {"a_cnt", HeldNumber(d, "ARENA_FREE_CNT", kFreeMax)},
                 {"arenaCost", CostCap(HeldNumber(d, "ARENA_TYPE"))},
                 {"end_time", end},
                 {"ban_list", BanList(d)},
                 {"arena_shop_list", ArenaShopList(c.account)},
                 {"arena_data", ArenaData(c)}};
  const std::int64_t type = HeldNumber(d, "ARENA_TYPE");
  // A player in a league is paid the day's arena reward by the first main answer of each server
  // day, noted in the answer's "user_data".
  if (type >= 1 && type <= 4 && !Flag(d, "ARENA_SEASON_CLOSED") &&
      HeldNumber(d, "ARENA_DAILY_PAID_DAY", -1) != ServerDay(now)) {
    json changed = json::object();
    GiveReward(c.account, kDailyRewardItem, kDailyRewardCoins, changed);
    d["ARENA_DAILY_PAID_DAY"] = ServerDay(now);
    answer["user_data"] = changed;
  }
  if (type < 1 || type > 4) {
    // No league this season: the choice and the ended season's result with every main key.
    answer["result"] = kRefusedResult;
    answer["reason"] = "SERVERERROR_ARENA_SET_TYPE";
    const auto list = d.find("ARENA_TYPE_LIST");
    answer["type_list"] = list != d.end() && list->is_array() ? *list : json::array({1, 1, 0, -1});
    if (const auto r = d.find("ARENA_SEASON_REWARD"); r != d.end() && r->is_object()) answer["arena_reward"] = *r;
  }
  return answer;
}

json SetType(CommandContext& c) {
  const auto type = WholeOrNone(c.Require("arena_type"));
  if (!type || *type < 1 || *type > 4) throw CommandError{"SERVERERROR_PARAMS", "arena_type is 1 to 4"};
  json& d = c.account.userData;
  if (const std::int64_t now = HeldNumber(d, "ARENA_TYPE"); now >= 1 && now <= 4) Refuse("SERVERERROR_ARENA_TYPE_SET");
  // The statuses run NEWBIE, SILVER, GOLD, CHAMPION; only an enterable league (status 1) is taken.
  static constexpr int kOrder[] = {4, 2, 1, 3};
  const auto list = d.find("ARENA_TYPE_LIST");
  const json offered = list != d.end() && list->is_array() ? *list : json::array({1, 1, 0, -1});
  bool ok = false;
  for (std::size_t i = 0; i < 4 && i < offered.size(); ++i)
    if (kOrder[i] == *type && offered[i].is_number_integer() && offered[i] == 1) ok = true;
  if (!ok) Refuse("SERVERERROR_ARENA_TYPE_NOT_OFFERED");
  d["ARENA_TYPE"] = *type;
  d["ARENA_LEVEL"] = 10;
  d["ARENA_STAR"] = 0;
  return {{"result", 1}, {"user_data", {{"ARENA_TYPE", *type}}}};
}

json Start(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t type = HeldNumber(d, "ARENA_TYPE");
  if (type < 1 || type > 4) Refuse("SERVERERROR_ARENA_SET_TYPE");
  if (Flag(d, "ARENA_SEASON_CLOSED")) Refuse("SERVERERROR_ARENA_UNOPENED");
  const auto current = WholeOrNone(c.Require("current_team"));
  if (!current || std::find(std::begin(kTeams), std::end(kTeams), *current) == std::end(kTeams))
    throw CommandError{"SERVERERROR_PARAMS", "current_team is not an arena team"};
  if (CoolLeft(c) > 0) Refuse("SERVERERROR_ARENA_COOL_TIME");

  // The teams the start carries, checked before any is kept.
  const std::string* listText = c.query.Find("hero_ids");
  if (!listText) listText = c.query.Find("herolist_id");
  const std::vector<json> sent = ReadSentTeams(listText ? *listText : std::string(),
                                               {std::begin(kTeams), std::end(kTeams)}, kSlots, *current, "arena",
                                               [&](const std::vector<std::int64_t>& ids, bool isCurrent) {
                                                 CheckTeam(c, ids, isCurrent);
                                               });
  std::set<std::int64_t> named;
  for (const json& e : sent) named.insert(HeldNumber(e, "TEAM_ID"));
  for (const json& e : sent) {
    const std::int64_t id = HeldNumber(e, "TEAM_ID");
    if (json* old = TeamEntry(d, id)) *old = e;
    else d["teamList"].push_back(e);
  }
  if (!named.count(*current)) {
    std::vector<std::int64_t> ids(kSlots, 0);
    if (const json* t = TeamEntry(d, *current))
      for (int k = 0; k < kSlots; ++k) ids[k] = HeldNumber(*t, ("INDEX_" + std::to_string(k + 1)).c_str());
    CheckTeam(c, ids, true);
  }

  // A free entry when one is left, else a cool time begins.
  const std::int64_t free = HeldNumber(d, "ARENA_FREE_CNT", kFreeMax);
  if (free > 0) d["ARENA_FREE_CNT"] = free - 1;
  else d["ARENA_COOL_END"] = c.state.clock.Now() + kCoolSeconds;
  json& currents = d["CURRENT_TEAM_LIST"];
  if (!currents.is_object()) currents = json::object();
  currents["ARENA_TEAM"] = *current;

  // The sample opponent: the account's first five heroes at level 10, with the account's own mana
  // pool ("MANA", a player's), which pays for those heroes' skills as the player's side pays.
  std::string team;
  int n = 0;
  for (const auto& [inven, design] : Owned(d)) {
    if (n == 5) break;
    team += std::to_string(design) + ",10,1,1,1,1,0,0,0,0,1,0,,0|";
    ++n;
  }
  json changed = {{"CURRENT_TEAM_LIST", currents}};
  if (!sent.empty()) changed["teamList"] = sent;
  json match = {{"USER_ID", kOpponentId},
                {"NAME", "Rival"},
                {"COLOR", 0},
                {"LEVEL", HeldNumber(d, "LEVEL", 1)},
                {"ARENA_LEVEL", HeldNumber(d, "ARENA_LEVEL", 10)},
                {"ARENA_STAR", HeldNumber(d, "ARENA_STAR")},
                {"DEFENSE_TEAM", WithAccountMana(team, d)}};
  // An opponent of the master grade is a ranked player too: the one just above the player.
  if (match["ARENA_LEVEL"] == 0) match["ARENA_RANK"] = std::max<std::int64_t>(1, HeldNumber(d, "ARENA_RANK", 1) - 1);
  return {{"result", 1}, {"match_data", match}, {"user_data", changed}};
}

}  // namespace

void ReadArenaTables(const std::filesystem::path& dataDir, State& state) {
  std::ifstream in(dataDir / "tables" / "heroData.tsv");
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> cells = TsvCells(line);
    if (cells.size() < 45) continue;
    const auto id = WholeOrNone(cells[0]);
    const auto rarity = WholeOrNone(cells[4]);
    const auto cost = WholeOrNone(cells[7]);
    if (!id || !rarity || !cost) continue;
    const std::string& g = cells[43];
    state.arenaHeroes[static_cast<int>(*id)] = {static_cast<int>(*cost),
                                                static_cast<int>(*rarity),
                                                cells[8],
                                                cells[9],
                                                g.empty()                ? ""
                                                : (g == "Y" || g == "1") ? "M"
                                                                         : "F",
                                                cells[44]};
  }
}

void AddArenaCommands(CommandTable& table) {
  table["arena.main.php"] = ArenaMain;
  table["arena.set.type.php"] = SetType;
  table["arena.start.php"] = Start;
}

// The league arena's video reward (slot 4): the running cool time ends, once per cool time.
json ArenaVideoReward(CommandContext& c) {
  json& d = c.account.userData;
  if (HeldNumber(d, "ARENA_COOL_END") <= c.state.clock.Now()) Refuse("SERVERERROR_PROMOTION_NOT_READY");
  d["ARENA_COOL_END"] = c.state.clock.Now();
  return {{"result", 1}};
}

}  // namespace sandbox
