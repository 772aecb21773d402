// The sky arena: the panel's main answer ("sky.arena.main.php"), the league choice
// ("sky.arena.set.type.php"), the drawn opponents ("sky.arena.match.php") and their re-roll
// ("sky.arena.rematch.php"), the battle start ("sky.arena.start.php"), the top ranking
// ("sky.arena.rank.php") and the video reward of the cool time (slot 6, PromotionCommands.cpp).
//
// State lives in the account's user data: "SKY_ARENA_TYPE" (1 gold, 2 silver; absent: no league
// this season), the standing the result post keeps ("SKY_ARENA_LEVEL", "_WIN", "_LOSE",
// ModeCommands.cpp) with "SKY_ARENA_RANK" and "SKY_ARENA_CNT" at the master grade, the cool
// time's end "SKY_ARENA_COOL_END" and the free re-roll's "SKY_ARENA_REMATCH_END" (Unix
// seconds), the drawn list "SKY_ARENA_MATCH" (each opponent's "mid", name, level, colour, grade,
// rank, "status" and "team"), the battle under way "SKY_ARENA_FIGHT" (its "mid" and the wins
// before it, so the next list marks it won or lost), the leagues open to a player without one
// "SKY_ARENA_ENTER" ({"gold", "silver"}), a granted start grade "SKY_ARENA_LEVEL_BONUS" and the
// ended season's result "SKY_ARENA_SEASON" ("reward_list", "old_alevel", "old_arank",
// "old_atype"). "SKY_ARENA_SEASON_CLOSED" ends the season (no time left, starts refused). The
// ended season's gems and experience are paid with its first announcement ("paid" marks it).
//
// A start is refused while the cool time runs, for a "mid" not in the drawn list or fought
// already, and for a line-up that is not nine owned heroes of nine base heroes within the
// league's cost cap. A re-roll is free when its own clock says so, else it costs 50 gems,
// whatever "is_cash" says. A line-up the account has never kept is drawn from its first heroes.
#include <algorithm>
#include <cstdint>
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

constexpr int kSkyArenaCommandsTeams[] = {19, 20, 21};
constexpr int kSkyArenaCommandsSlots = 3;
constexpr std::int64_t kCoolSeconds = 300;
constexpr std::int64_t kRematchSeconds = 3600;
constexpr std::int64_t kRematchPrice = 50;
constexpr std::int64_t kSkyArenaCommandsSeasonSeconds = 7 * 86400;
constexpr int kOpponents = 3;
constexpr int kOpponentMana = 120;
constexpr int kMasterCount = 60;

bool HasLeague(const json& d) {
  const std::int64_t t = HeldNumber(d, "SKY_ARENA_TYPE");
  return t == 1 || t == 2;
}
int CostCap(std::int64_t type) { return type == 1 ? 200 : 150; }

std::int64_t CoolLeft(const CommandContext& c) {
  return std::max<std::int64_t>(0, HeldNumber(c.account.userData, "SKY_ARENA_COOL_END") - c.state.clock.Now());
}
std::int64_t RematchLeft(const CommandContext& c) {
  return std::max<std::int64_t>(0, HeldNumber(c.account.userData, "SKY_ARENA_REMATCH_END") - c.state.clock.Now());
}

// Owned heroes in inventory order: inventory id and design id.
std::vector<std::pair<std::int64_t, int>> Owned(const json& d) {
  std::vector<std::pair<std::int64_t, int>> out;
  const auto it = d.find("invenList");
  if (it != d.end() && it->is_array())
    for (const json& e : *it)
      if (e.is_object()) out.emplace_back(HeldNumber(e, "INVEN_ID"), static_cast<int>(HeldNumber(e, "ITEM_ID")));
  return out;
}

json* SkyArenaCommandsTeamEntry(json& d, std::int64_t id) {
  json& list = d["teamList"];
  if (!list.is_array()) list = json::array();
  for (json& e : list)
    if (e.is_object() && HeldNumber(e, "TEAM_ID") == id) return &e;
  return nullptr;
}

// The stored line-up's nine slots (0 where a team or slot is missing).
std::vector<std::int64_t> StoredLineUp(json& d) {
  std::vector<std::int64_t> ids(9, 0);
  for (int t = 0; t < 3; ++t)
    if (const json* e = SkyArenaCommandsTeamEntry(d, kSkyArenaCommandsTeams[t]))
      for (int s = 0; s < kSkyArenaCommandsSlots; ++s)
        ids[t * kSkyArenaCommandsSlots + s] = HeldNumber(*e, ("INDEX_" + std::to_string(s + 1)).c_str());
  return ids;
}

std::vector<json> TeamEntries(const std::vector<std::int64_t>& ids) {
  std::vector<json> out;
  for (int t = 0; t < 3; ++t) {
    json e = {{"TEAM_ID", kSkyArenaCommandsTeams[t]}};
    for (int s = 0; s < kSkyArenaCommandsSlots; ++s)
      e["INDEX_" + std::to_string(s + 1)] = ids[t * kSkyArenaCommandsSlots + s];
    out.push_back(std::move(e));
  }
  return out;
}

// Refuses a line-up that is not nine owned heroes of nine base heroes within the cost cap.
void CheckLineUp(CommandContext& c, const std::vector<std::int64_t>& ids) {
  const json& d = c.account.userData;
  const auto owned = Owned(d);
  std::set<std::int64_t> seen;
  std::set<int> bases;
  int cost = 0;
  for (std::int64_t id : ids) {
    if (id == 0) Refuse("SERVERERROR_SKY_ARENA_TEAM_EMPTY");
    const auto hero = std::find_if(owned.begin(), owned.end(), [id](const auto& o) { return o.first == id; });
    if (hero == owned.end()) Refuse("SERVERERROR_HERO_NOT_FOUND", "hero " + std::to_string(id));
    if (!seen.insert(id).second) throw CommandError{"SERVERERROR_PARAMS", "a hero is named twice"};
    if (!bases.insert(BaseHeroOf(c.state, hero->second)).second) Refuse("SERVERERROR_TEAM_SAME_BASE_HERO");
    if (const auto row = c.state.arenaHeroes.find(hero->second); row != c.state.arenaHeroes.end())
      cost += row->second.cost;
  }
  if (cost > CostCap(HeldNumber(d, "SKY_ARENA_TYPE"))) Refuse("SERVERERROR_ARENA_TEAM_COST");
}

// A line-up for an account that never kept one: its first heroes of distinct base heroes.
json DefaultLineUp(CommandContext& c) {
  json& d = c.account.userData;
  if (SkyArenaCommandsTeamEntry(d, kSkyArenaCommandsTeams[0])) return nullptr;
  std::vector<std::int64_t> ids;
  std::set<int> bases;
  for (const auto& [inven, design] : Owned(d))
    if (ids.size() < 9 && bases.insert(BaseHeroOf(c.state, design)).second) ids.push_back(inven);
  ids.resize(9, 0);
  const std::vector<json> entries = TeamEntries(ids);
  for (const json& e : entries) d["teamList"].push_back(e);
  return entries;
}

// Draws a new list of opponents fielding the account's own designs at their grade.
void Draw(CommandContext& c) {
  json& d = c.account.userData;
  static const char* kNames[] = {"Skyrunner", "Windcaller", "Cloudbreaker", "Stormrider", "Dawnseeker", "Galeheart"};
  std::vector<int> designs;
  for (const auto& [inven, design] : Owned(d)) designs.push_back(design);
  if (designs.empty()) designs.push_back(1);
  const std::int64_t draw = HeldNumber(d, "SKY_ARENA_MCNT") + 1;
  d["SKY_ARENA_MCNT"] = draw;
  const std::int64_t grade = HeldNumber(d, "SKY_ARENA_LEVEL", 10);
  json list = json::array();
  for (int i = 0; i < kOpponents; ++i) {
    std::string team;
    for (int h = 0; h < 9; ++h)
      team += std::to_string(designs[static_cast<std::size_t>(h + i + draw) % designs.size()]) +
              ",10,1,1,1,0,0,0,0,0,1,0,,0|";
    list.push_back({{"mid", 7000 + draw * 10 + i},
                    {"name", kNames[static_cast<std::size_t>(draw + i) % 6]},
                    {"level", 20 + 5 * i},
                    {"color", i},
                    {"alevel", grade},
                    {"arank", grade == 0 ? 10 + i : 0},
                    {"status", 0},
                    {"team", team + "#" + std::to_string(kOpponentMana)}});
  }
  d["SKY_ARENA_MATCH"] = list;
  d.erase("SKY_ARENA_FIGHT");
}

// The battle under way is won or lost by now: the result post has counted it or not.
void SettleFight(json& d) {
  const auto f = d.find("SKY_ARENA_FIGHT");
  if (f == d.end() || !f->is_object()) return;
  const std::int64_t mid = HeldNumber(*f, "mid");
  const bool won = HeldNumber(d, "SKY_ARENA_WIN") > HeldNumber(*f, "win");
  json& list = d["SKY_ARENA_MATCH"];
  if (list.is_array())
    for (json& e : list)
      if (HeldNumber(e, "mid") == mid) e["status"] = won ? 1 : 2;
  d.erase("SKY_ARENA_FIGHT");
}

json MainKeys(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  const std::int64_t grade = std::clamp<std::int64_t>(HeldNumber(d, "SKY_ARENA_LEVEL", 10), 0, 10);
  const std::int64_t type = HeldNumber(d, "SKY_ARENA_TYPE");
  json a = {
      {"result", 1},
      {"cost", CostCap(type)},
      {"atype", HasLeague(d) ? type : 0},
      {"actime", CoolLeft(c)},
      {"alevel", grade},
      {"awin", HeldNumber(d, "SKY_ARENA_WIN") % kSkyArenaMarks},
      {"alose", HeldNumber(d, "SKY_ARENA_LOSE") % kSkyArenaMarks},
      {"amax_win", kSkyArenaMarks},
      {"amax_lose", kSkyArenaMarks},
      {"arank", grade == 0 ? HeldNumber(d, "SKY_ARENA_RANK", 1) : 0},
      {"atotal", grade == 0 ? HeldNumber(d, "SKY_ARENA_CNT", kMasterCount) : 0},
      {"buff", 1 + ServerDay(now) % 11},
      {"nerf", 1 + (ServerDay(now) + 5) % 11},
      {"etime",
       Flag(d, "SKY_ARENA_SEASON_CLOSED") ? 0 : kSkyArenaCommandsSeasonSeconds - now % kSkyArenaCommandsSeasonSeconds},
      {"dpoint", DayPoints(d, kSkyArenaPoints, now)},
      {"dmax_point", kSkyArenaDailyMax},
      {"shop_list", SkyShopList(c.account)}};
  return a;
}

// The ended season's result is paid once, with its first announcement: its gems ("GEM") and its
// experience ("EXP", the level rising by the level table) go to the account, so the result popup
// counts the experience up to the total the player then holds. Its card pack is shown only (the
// sandbox keeps no packs). The changed values go into `changed`.
void PaySeason(CommandContext& c, json& season, json& changed) {
  if (Flag(season, "paid")) return;
  season["paid"] = 1;
  const auto rewards = season.find("reward_list");
  if (rewards == season.end() || !rewards->is_array()) return;
  std::int64_t gems = 0, exp = 0;
  for (const json& r : *rewards) {
    const std::string key = r.is_object() ? r.value("rkey", std::string()) : std::string();
    // As the popup reads the list: of each kind the last one counts.
    if (key == "GEM") gems = std::max<std::int64_t>(0, HeldNumber(r, "rval"));
    if (key == "EXP") exp = std::max<std::int64_t>(0, HeldNumber(r, "rval"));
  }
  json& d = c.account.userData;
  if (gems > 0) changed["GEMS"] = d["GEMS"] = HeldNumber(d, "GEMS") + gems;
  if (exp > 0) AddAccountExp(d, c.state, exp, changed);
}

json SkyArenaCommandsMain(CommandContext& c) {
  json& d = c.account.userData;
  json answer = MainKeys(c);
  if (const json lineUp = DefaultLineUp(c); !lineUp.is_null()) answer["user_data"] = {{"teamList", lineUp}};
  if (!HasLeague(d)) {
    answer["result"] = kRefusedResult;
    answer["reason"] = "SERVERERROR_SKY_ARENA_SET_TYPE";
    const auto enter = d.find("SKY_ARENA_ENTER");
    const json open = enter != d.end() && enter->is_object() ? *enter : json{{"gold", 0}, {"silver", 1}};
    answer["enter_gold"] = HeldNumber(open, "gold");
    answer["enter_silver"] = HeldNumber(open, "silver");
    answer["reward_list"] = json::array();
    if (const auto s = d.find("SKY_ARENA_SEASON"); s != d.end() && s->is_object()) {
      for (const char* key : {"reward_list", "old_alevel", "old_arank", "old_atype"})
        if (const auto v = s->find(key); v != s->end()) answer[key] = *v;
      json paid = json::object();
      PaySeason(c, *s, paid);
      if (!paid.empty()) {
        if (!answer.contains("user_data")) answer["user_data"] = json::object();
        answer["user_data"].update(paid);
      }
    }
  }
  return answer;
}

json SetType(CommandContext& c) {
  const auto type = WholeOrNone(c.Require("atype"));
  if (!type || (*type != 1 && *type != 2)) throw CommandError{"SERVERERROR_PARAMS", "atype is 1 or 2"};
  json& d = c.account.userData;
  if (HasLeague(d)) Refuse("SERVERERROR_SKY_ARENA_TYPE_SET");
  const auto enter = d.find("SKY_ARENA_ENTER");
  const json open = enter != d.end() && enter->is_object() ? *enter : json{{"gold", 0}, {"silver", 1}};
  if (HeldNumber(open, *type == 1 ? "gold" : "silver") != 1) Refuse("SERVERERROR_SKY_ARENA_SET_TYPE_CLOSED");
  const std::int64_t bonus = HeldNumber(d, "SKY_ARENA_LEVEL_BONUS");
  d["SKY_ARENA_TYPE"] = *type;
  d["SKY_ARENA_LEVEL"] = bonus > 0 ? std::min<std::int64_t>(bonus, 10) : 10;
  d["SKY_ARENA_WIN"] = 0;
  d["SKY_ARENA_LOSE"] = 0;
  d.erase("SKY_ARENA_LEVEL_BONUS");
  d.erase("SKY_ARENA_SEASON");
  d.erase("SKY_ARENA_MATCH");
  return {{"result", 1}, {"level_bonus", bonus}};
}

json Match(CommandContext& c) {
  json& d = c.account.userData;
  if (!HasLeague(d)) Refuse("SERVERERROR_SKY_ARENA_SET_TYPE");
  SettleFight(d);
  const auto list = d.find("SKY_ARENA_MATCH");
  if (list == d.end() || !list->is_array() || list->empty()) Draw(c);
  return {{"result", 1}, {"retime", RematchLeft(c)}, {"match_data", d["SKY_ARENA_MATCH"]}};
}

json Rematch(CommandContext& c) {
  json& d = c.account.userData;
  if (!HasLeague(d)) Refuse("SERVERERROR_SKY_ARENA_SET_TYPE");
  if (HeldNumber(d, "SKY_ARENA_LEVEL", 10) == 0) Refuse("SERVERERROR_SKY_ARENA_MASTER_REMATCH");
  const std::string* cash = c.query.Find("is_cash");
  if (cash && *cash != "0" && *cash != "1") throw CommandError{"SERVERERROR_PARAMS", "is_cash is 0 or 1"};
  // The sandbox's own clock decides: before the free time a re-roll costs its price.
  json answer = {{"result", 1}};
  if (RematchLeft(c) > 0) {
    const std::int64_t gems = HeldNumber(d, "GEMS");
    if (gems < kRematchPrice) Refuse("SERVERERROR_NOT_ENOUGH_GEM");
    d["GEMS"] = gems - kRematchPrice;
    answer["user_data"] = {{"GEMS", gems - kRematchPrice}};
  } else {
    d["SKY_ARENA_REMATCH_END"] = c.state.clock.Now() + kRematchSeconds;
  }
  Draw(c);
  answer["mcnt"] = HeldNumber(d, "SKY_ARENA_MCNT");
  return answer;
}

json SkyArenaCommandsStart(CommandContext& c) {
  json& d = c.account.userData;
  if (!HasLeague(d)) Refuse("SERVERERROR_SKY_ARENA_SET_TYPE");
  if (Flag(d, "SKY_ARENA_SEASON_CLOSED")) Refuse("SERVERERROR_SKY_ARENA_UNOPENED");
  const auto mid = WholeOrNone(c.Require("mid"));
  if (!mid) throw CommandError{"SERVERERROR_PARAMS", "mid is not a number"};
  c.Require("current_team");
  SettleFight(d);
  json* opponent = nullptr;
  if (json& list = d["SKY_ARENA_MATCH"]; list.is_array())
    for (json& e : list)
      if (HeldNumber(e, "mid") == *mid) opponent = &e;
  if (!opponent) Refuse("SERVERERROR_SKY_ARENA_NOT_FOUND_MATCH");
  if (HeldNumber(*opponent, "status") != 0) Refuse("SERVERERROR_SKY_ARENA_FOUGHT");
  if (CoolLeft(c) > 0) Refuse("SERVERERROR_SKY_ARENA_COOL_TIME");

  std::vector<std::int64_t> ids = StoredLineUp(d);
  const std::string* listText = c.query.Find("hero_ids");
  const bool sent = listText && !listText->empty();
  if (sent) {
    const std::vector<std::string> teams = SplitText(*listText, '|');
    if (teams.size() != 3) throw CommandError{"SERVERERROR_PARAMS", "a line-up has three teams"};
    for (int t = 0; t < 3; ++t) {
      const std::vector<std::string> f = SplitText(teams[t], ',');
      const auto id = WholeOrNone(f[0]);
      if (!id || *id != kSkyArenaCommandsTeams[t] || f.size() != kSkyArenaCommandsSlots + 1)
        throw CommandError{"SERVERERROR_PARAMS",
                           "team " + f[0] + " is not sky team " + std::to_string(kSkyArenaCommandsTeams[t])};
      for (int s = 0; s < kSkyArenaCommandsSlots; ++s) {
        const auto hero = WholeOrNone(f[s + 1]);
        if (!hero || *hero < 0) throw CommandError{"SERVERERROR_PARAMS", "a slot is not a number"};
        ids[t * kSkyArenaCommandsSlots + s] = *hero;
      }
    }
  }
  CheckLineUp(c, ids);
  json answer = {{"result", 1}};
  if (sent) {
    const std::vector<json> entries = TeamEntries(ids);
    for (const json& e : entries) {
      if (json* old = SkyArenaCommandsTeamEntry(d, HeldNumber(e, "TEAM_ID"))) *old = e;
      else d["teamList"].push_back(e);
    }
    answer["user_data"] = {{"teamList", entries}};
  }
  d["SKY_ARENA_FIGHT"] = {{"mid", *mid}, {"win", HeldNumber(d, "SKY_ARENA_WIN")}};
  d["SKY_ARENA_COOL_END"] = c.state.clock.Now() + kCoolSeconds;
  return answer;
}

json SkyArenaCommandsRank(CommandContext& c) {
  const auto type = WholeOrNone(c.Require("atype"));
  if (!type) throw CommandError{"SERVERERROR_PARAMS", "atype is not a number"};
  json list = json::array();
  if (*type == 1 || *type == 2) {
    static const char* kNames[] = {"Aeris", "\"Borea\"", "Cirrus", "Zephyr"};
    std::vector<int> designs;
    for (const auto& [inven, design] : Owned(c.account.userData)) designs.push_back(design);
    if (designs.empty()) designs.push_back(1);
    for (int i = 0; i < 4; ++i) {
      std::string team;
      for (int h = 0; h < 9; ++h)
        team += std::to_string(designs[static_cast<std::size_t>(h + i) % designs.size()]) + ",30,2,1,1,0,0,0,0,0|";
      list.push_back({{"ranking", i + 1},
                      {"id", 8100 + i},
                      {"name", kNames[i]},
                      {"color", i % 3},
                      {"level", 70 - i * 3},
                      {"team", team + "#100"}});
    }
  }
  return {{"result", 1}, {"aranking", list}};
}

}  // namespace

// The sky arena's video reward (slot 6): the running cool time ends, once per cool time.
json SkyArenaVideoReward(CommandContext& c) {
  json& d = c.account.userData;
  if (HeldNumber(d, "SKY_ARENA_COOL_END") <= c.state.clock.Now()) Refuse("SERVERERROR_PROMOTION_NOT_READY");
  d["SKY_ARENA_COOL_END"] = c.state.clock.Now();
  return {{"result", 1}};
}

void AddSkyArenaCommands(CommandTable& table) {
  table["sky.arena.main.php"] = SkyArenaCommandsMain;
  table["sky.arena.set.type.php"] = SetType;
  table["sky.arena.match.php"] = Match;
  table["sky.arena.rematch.php"] = Rematch;
  table["sky.arena.start.php"] = SkyArenaCommandsStart;
  table["sky.arena.rank.php"] = SkyArenaCommandsRank;
}

}  // namespace sandbox
