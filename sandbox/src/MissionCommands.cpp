// The daily and sub missions: the list and the claims. The missions themselves are the
// sample's rows (sandbox/data/missions.json); each account keeps its progress and its claims
// in its player data ("missionBoard"), seeded from the sample's entry for the account. A
// mission is claimable once its progress reaches its goal; a claim pays the sample row's own
// reward (and, for a daily mission, its experience), never what the client names. The sub
// list shows each series (a kind's hundreds) by its first tier not yet claimed; claiming a
// tier answers the next one. The daily all-clear mission (kind 101) counts the day's claims.
// The daily missions begin again when the server day turns, at midnight UTC+9 (TurnDay).
// Play raises progress: the plays of every accepted command (PlayProgress.h) count for their
// daily kinds and sub series (CountMissions); the series of heroes owned and friends follow
// what the account holds.
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "PlayProgress.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {

namespace {

constexpr const char* kBoard = "missionBoard";
constexpr int kAllClear = 101;

const json& Rows(const State& s, const char* kind) {
  static const json none = json::array();
  const auto it = s.missionSample.find(kind);
  return it != s.missionSample.end() && it->is_array() ? *it : none;
}

// The daily missions begin again each server day: at the first look of a later day their
// progress is 0 and their claims are gone; the sub missions keep theirs. The board remembers
// the day it was last looked at. True when the day turned.
bool TurnDay(const State& s, json& board) {
  const std::int64_t today = ServerDay(s.clock.Now());
  const auto day = board.find("day");
  const bool turned = day != board.end() && day->is_number_integer() && day->get<std::int64_t>() != today;
  board["day"] = today;
  if (!turned) return false;
  for (const json& r : Rows(s, "daily")) {
    const std::int64_t id = HeldNumber(r, "MISSION_ID");
    board["progress"][std::to_string(id)] = 0;
    if (json& claimed = board["claimed"]; claimed.is_array())
      claimed.erase(std::remove(claimed.begin(), claimed.end(), json(id)), claimed.end());
  }
  return true;
}

// The account's progress and claims, seeded from the sample's entry for it on first use.
json& Board(CommandContext& c) {
  json& d = c.account.userData;
  if (const auto it = d.find(kBoard); it != d.end() && it->is_object()) {
    TurnDay(c.state, *it);
    return *it;
  }
  json board = {{"progress", json::object()}, {"claimed", json::array()}};
  const auto accounts = c.state.missionSample.find("accounts");
  if (accounts != c.state.missionSample.end() && accounts->is_object()) {
    const auto mine = accounts->find(std::to_string(c.account.memberno));
    if (mine != accounts->end() && mine->is_object()) {
      if (const auto p = mine->find("progress"); p != mine->end() && p->is_object()) board["progress"] = *p;
      if (const auto k = mine->find("claimed"); k != mine->end() && k->is_array()) board["claimed"] = *k;
    }
  }
  TurnDay(c.state, board);
  d[kBoard] = std::move(board);
  return d[kBoard];
}

bool Claimed(const json& board, std::int64_t id) {
  for (const json& v : board["claimed"])
    if (v.is_number_integer() && v.get<std::int64_t>() == id) return true;
  return false;
}

std::int64_t ClaimedDaily(const State& s, const json& board) {
  std::int64_t n = 0;
  for (const json& r : Rows(s, "daily"))
    if (HeldNumber(r, "MISSION_TYPE") != kAllClear && Claimed(board, HeldNumber(r, "MISSION_ID"))) ++n;
  return n;
}

// The sub series (a kind's hundreds) that play counts, and those that follow a holding.
constexpr std::int64_t kStageSeries = 2;      // adventure stages cleared
constexpr std::int64_t kHeroSeries = 3;       // heroes owned
constexpr std::int64_t kFriendSeries = 5;     // friends made
constexpr std::int64_t kArenaWinSeries = 12;  // arena battles won
constexpr std::int64_t kArrivalSeries = 100;  // arrivals in the lobby

// The progress of a row: the account's own, else the sample row's; the all-clear mission
// counts the claimed daily missions.
std::int64_t Progress(const State& s, const json& board, const json& row) {
  if (HeldNumber(row, "TYPE") == 2 && HeldNumber(row, "MISSION_TYPE") == kAllClear) return ClaimedDaily(s, board);
  const auto it = board["progress"].find(std::to_string(HeldNumber(row, "MISSION_ID")));
  if (it != board["progress"].end() && it->is_number_integer()) return it->get<std::int64_t>();
  return HeldNumber(row, "MISSION_COUNT");
}

// A series of holdings is at least what the account holds now: its tiers not yet claimed are
// raised to it (never lowered). Whether one was raised.
bool FollowHoldings(CommandContext& c, json& board) {
  bool raised = false;
  const Holdings held = HoldingsOf(c.account.userData);
  for (const json& r : Rows(c.state, "sub")) {
    const std::int64_t series = HeldNumber(r, "MISSION_TYPE") / 100;
    const std::int64_t have = series == kHeroSeries ? held.heroes : series == kFriendSeries ? held.friends : -1;
    if (have < 0 || Claimed(board, HeldNumber(r, "MISSION_ID")) || Progress(c.state, board, r) >= have) continue;
    board["progress"][std::to_string(HeldNumber(r, "MISSION_ID"))] = have;
    raised = true;
  }
  return raised;
}

bool Complete(std::int64_t progress, std::int64_t goal) { return goal > 0 ? progress >= goal : progress > 0; }

int StatusOf(const State& s, const json& board, const json& row) {
  if (Claimed(board, HeldNumber(row, "MISSION_ID"))) return 3;
  return Complete(Progress(s, board, row), HeldNumber(row, "MISSION_GOAL")) ? 2 : 1;
}

json Listed(const State& s, const json& board, const json& row) {
  json out = row;
  out.erase("_comment");
  out["MISSION_COUNT"] = Progress(s, board, row);
  out["MISSION_STATUS"] = StatusOf(s, board, row);
  return out;
}

// The sub tiers shown: of each series the lowest kind not claimed.
json SubList(const State& s, const json& board) {
  std::map<std::int64_t, const json*> first;  // series -> row
  for (const json& r : Rows(s, "sub")) {
    if (Claimed(board, HeldNumber(r, "MISSION_ID"))) continue;
    const std::int64_t kind = HeldNumber(r, "MISSION_TYPE");
    const json*& at = first[kind / 100];
    if (!at || HeldNumber(*at, "MISSION_TYPE") > kind) at = &r;
  }
  json list = json::array();
  for (const auto& [series, row] : first) list.push_back(Listed(s, board, *row));
  return list;
}

// The alarm's counts: the daily claims and claimables, and the claimable sub missions shown.
void Recount(CommandContext& c, const json& board) {
  std::int64_t claimable = 0;
  for (const json& r : Rows(c.state, "daily"))
    if (StatusOf(c.state, board, r) == 2) ++claimable;
  c.account.userData["DAILY_MISSION"] = json::array({ClaimedDaily(c.state, board), claimable});
  std::int64_t subs = 0;
  for (const json& r : SubList(c.state, board))
    if (r["MISSION_STATUS"] == 2) ++subs;
  c.account.userData["MISSION_COUNT"] = subs;
}

json MissionCommandsList(CommandContext& c) {
  const std::string& description = c.Require("mission_description");
  if (description != "daily" && description != "sub")
    throw CommandError{"SERVERERROR_PARAMS", "mission_description is neither daily nor sub"};
  json& board = Board(c);
  FollowHoldings(c, board);
  json list = json::array();
  if (description == "sub") list = SubList(c.state, board);
  else
    for (const json& r : Rows(c.state, "daily")) list.push_back(Listed(c.state, board, r));
  Recount(c, board);
  return {{"result", 1}, {"mission_list", list}};
}

// Pays a row's reward into the player data by its reward code; the changed keys go into
// `changes`. A summon reward is one free premium summon, whatever its count (the mission shows
// "x 1"), drawn on the summon screen.
void Pay(CommandContext& c, const json& row, json& changes) {
  json& d = c.account.userData;
  const std::string type = row.value("MISSION_REWARD_NAME", std::string());
  const std::string n = std::to_string(HeldNumber(row, "MISSION_REWARD"));
  const std::string code = type == "COINS"     ? "C" + n
                           : type == "GEMS"    ? "G" + n
                           : type == "FPOINTS" ? "F" + n
                           : type == "STAMINA" ? "STAMINA_" + n
                           : type == "GACHA"   ? std::string("GACHA_1")
                           : type.empty()      ? std::string()
                                               : type + "_" + n;
  if (!code.empty()) PayRewardCode(c.account, c.state, code, 1, c.state.clock.Now(), changes);
  if (const std::int64_t exp = HeldNumber(row, "MISSION_EXP"); exp > 0 && HeldNumber(row, "TYPE") == 2) {
    AddAccountExp(d, c.state, exp, changes);
  }
}

json Claim(CommandContext& c, int type) {
  const std::int64_t id = WholeNumber(c.Require("mission_id"), "mission_id");
  const std::int64_t kind = WholeNumber(c.Require("mission_type"), "mission_type");
  json& board = Board(c);
  FollowHoldings(c, board);
  const json* row = nullptr;
  for (const json& r : Rows(c.state, type == 2 ? "daily" : "sub"))
    if (HeldNumber(r, "MISSION_ID") == id) row = &r;
  if (!row || HeldNumber(*row, "MISSION_TYPE") != kind) Refuse("SERVERERROR_MISSION_UNKNOWN", "no such mission");
  if (Claimed(board, id)) Refuse("SERVERERROR_MISSION_ALREADY_CLEAR", "claimed already");
  // A sub tier is claimed only while it is the one its series shows.
  if (type == 1) {
    bool shown = false;
    for (const json& r : SubList(c.state, board))
      if (HeldNumber(r, "MISSION_ID") == id) shown = true;
    if (!shown) Refuse("SERVERERROR_MISSION_NOT_CLEAR", "an earlier tier is not claimed");
  }
  if (StatusOf(c.state, board, *row) != 2) Refuse("SERVERERROR_MISSION_NOT_CLEAR", "the goal is not reached");
  json changes = json::object();
  Pay(c, *row, changes);
  board["claimed"].push_back(id);
  Recount(c, board);
  json answer = {{"result", 1}, {"mission_clear", id}, {"user_data", changes}};
  if (type == 1) {
    json next = json::array();
    for (const json& r : SubList(c.state, board))
      if (HeldNumber(r, "MISSION_TYPE") / 100 == kind / 100) next.push_back(r);
    answer["mission_list"] = next;
  }
  return answer;
}

}  // namespace

// Play raises the missions (PlayProgress.h): each daily kind counts its plays, each sub series
// (a kind's hundreds) its plays on every tier not yet claimed; the series of holdings (heroes
// owned, friends) follow what the account holds (Progress). The mission marks' counts go with
// the answer when they changed or a mission moved.
void CountMissions(CommandContext& c, const Plays& plays, json& answer) {
  const auto count = [&plays](std::initializer_list<Play> kinds) {
    std::int64_t n = 0;
    for (const Play p : kinds)
      if (const auto it = plays.find(p); it != plays.end()) n += it->second;
    return n;
  };
  const std::int64_t stages = count({Play::StoryClear, Play::HardClear, Play::HellClear});
  const std::map<std::int64_t, std::int64_t> daily = {
      {102, stages},
      {103, count({Play::TowerClear})},
      {104, count({Play::PvpPlay})},
      {105, count({Play::ArenaPlay})},
      {106, count({Play::MazePlay})},
      {107, count({Play::SancPlay})},
      {108, count({Play::DefencePlay})},
      {109, count({Play::StaminaBought})},
      {110, count({Play::HeroLiked})},
      {111, count({Play::TrainingStarted})},
      {112, count({Play::MemoryClear})},
      {113, count({Play::SkyPlay})},
  };
  const std::map<std::int64_t, std::int64_t> sub = {{kStageSeries, stages},
                                                    {kArenaWinSeries, count({Play::ArenaWin})},
                                                    {kArrivalSeries, count({Play::LobbyArrival})}};
  const json marks = {c.account.userData.value("DAILY_MISSION", json()),
                      c.account.userData.value("MISSION_COUNT", json())};
  json& board = Board(c);
  // The statuses before the play: a mission it finishes is announced once.
  std::map<std::int64_t, int> was;
  for (const json& r : Rows(c.state, "daily")) was[HeldNumber(r, "MISSION_ID")] = StatusOf(c.state, board, r);
  for (const json& r : SubList(c.state, board)) was[HeldNumber(r, "MISSION_ID")] = HeldNumber(r, "MISSION_STATUS");
  bool moved = FollowHoldings(c, board);
  const auto raise = [&](const json& row, std::int64_t n) {
    if (n <= 0 || Claimed(board, HeldNumber(row, "MISSION_ID"))) return;
    board["progress"][std::to_string(HeldNumber(row, "MISSION_ID"))] = Progress(c.state, board, row) + n;
    moved = true;
  };
  for (const json& r : Rows(c.state, "daily"))
    if (const auto it = daily.find(HeldNumber(r, "MISSION_TYPE")); it != daily.end()) raise(r, it->second);
  for (const json& r : Rows(c.state, "sub"))
    if (const auto it = sub.find(HeldNumber(r, "MISSION_TYPE") / 100); it != sub.end()) raise(r, it->second);
  Recount(c, board);
  const json now = {c.account.userData["DAILY_MISSION"], c.account.userData["MISSION_COUNT"]};
  if (!moved && now == marks) return;
  if (!answer.contains("user_data") || !answer["user_data"].is_object()) answer["user_data"] = json::object();
  json& changes = answer["user_data"];
  changes["DAILY_MISSION"] = now[0];
  changes["MISSION_COUNT"] = now[1];
  // The player is told of each mission the play finished, as the live server tells it: a
  // daily one by its own text and goal, a sub tier by its kind. The client shows the banner
  // and asks for the lobby's marks again.
  const auto finished = [&was](const json& row, int status) {
    const auto it = was.find(HeldNumber(row, "MISSION_ID"));
    return status == 2 && it != was.end() && it->second == 1;
  };
  json alerts = json::array();
  for (const json& r : Rows(c.state, "daily"))
    if (HeldNumber(r, "MISSION_TYPE") != kAllClear && finished(r, StatusOf(c.state, board, r)))
      alerts.push_back({{"type", "DAILY_MISSION_" + std::to_string(HeldNumber(r, "MISSION_TYPE"))},
                        {"val", HeldNumber(r, "MISSION_GOAL")}});
  for (const json& r : SubList(c.state, board))
    if (finished(r, static_cast<int>(HeldNumber(r, "MISSION_STATUS"))))
      alerts.push_back({{"type", "SUB_MISSION"}, {"val", HeldNumber(r, "MISSION_TYPE")}});
  if (alerts.empty()) return;
  json& list = changes["alertList"];
  if (!list.is_array()) list = json::array();
  for (json& a : alerts) list.push_back(std::move(a));
}

void AddMissionCommands(CommandTable& table) {
  // The lobby's alarm shows the day's mission counts: a board looked at last on an earlier day
  // turns first.
  if (const auto alarm = table.find("profile.check.alarm.php"); alarm != table.end())
    alarm->second = [inner = alarm->second](CommandContext& c) {
      const auto board = c.account.userData.find(kBoard);
      if (board != c.account.userData.end() && board->is_object() && TurnDay(c.state, *board)) Recount(c, *board);
      return inner(c);
    };
  table["mission.list.php"] = MissionCommandsList;
  table["mission.set.daily.status.php"] = [](CommandContext& c) { return Claim(c, 2); };
  table["mission.set.sub.status.php"] = [](CommandContext& c) { return Claim(c, 1); };
}

}  // namespace sandbox
