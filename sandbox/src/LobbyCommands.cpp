// The lobby shell's commands: the stage clear list the stage panels wait for, the red-dot
// alarm state of the header, the four push switches of the options screen, the server
// clock with the stamina it has charged since the last look, the quest save with its rewards
// and the end of the main tutorial.
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

std::int64_t IntOf(const json& data, const char* key, std::int64_t fallback) {
  const auto it = data.find(key);
  return it != data.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

json StageClearList(CommandContext& c) {
  const auto it = c.account.userData.find("clearList");
  const json list = it != c.account.userData.end() && it->is_array() ? *it : json::array();
  return {{"result", 1}, {"user_data", {{"clearList", list}}}};
}

json Alarms(CommandContext& c) {
  // The new-mail count leaves out the mails that expired unseen.
  DropExpiredMails(c.state, c.account);
  const json& d = c.account.userData;
  json daily = json::array({0, 0});
  if (const auto it = d.find("DAILY_MISSION"); it != d.end() && it->is_array() && it->size() == 2) daily = *it;
  return {{"result", 1},
          {"new_message", IntOf(d, "NEW_MESSAGE", 0)},
          {"sub_mission", IntOf(d, "MISSION_COUNT", 0)},
          {"daily_mission", daily},
          {"quest_is_on", RunningGuildQuestId(c.state, c.account)}};
}

// "True" or "False", as the options screen writes a switch; anything else is refused.
bool Flag(CommandContext& c, const char* key) {
  const std::string& v = c.Require(key);
  if (v == "True") return true;
  if (v == "False") return false;
  throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is neither True nor False"};
}

json SetPush(CommandContext& c) {
  const bool guild = Flag(c, "guild_push"), event = Flag(c, "event_push"), pvp = Flag(c, "pvp_push"),
             friends = Flag(c, "friend_push");
  // The player data's own encoding: 1 on for the first three, 2 on for friends.
  c.account.userData["pushInfo"] = {{"GUILD_PUSH", guild ? 1 : 0},
                                    {"EVENT_PUSH", event ? 1 : 0},
                                    {"PVP_PUSH", pvp ? 1 : 0},
                                    {"FRIEND_PUSH", friends ? 2 : 0}};
  return {{"result", 1}};
}

// One count that refills by one every cool seconds up to its maximum, with the moment of its
// next point: the points due by now are added and the moment moved past now; a full count
// keeps no moment to wait for (full is true then).
struct Refill {
  std::int64_t current, next;
  bool full;
};
Refill RefillBy(std::int64_t current, std::int64_t max, std::int64_t cool, std::int64_t next, std::int64_t now) {
  cool = std::max<std::int64_t>(1, cool);
  if (current >= max) return {current, next, true};
  if (now >= next) {
    const std::int64_t points = (now - next) / cool + 1;
    current = std::min(max, current + points);
    next += points * cool;
  }
  return {current, next, current >= max};
}

}  // namespace

json ChargeStamina(Account& account, std::int64_t now) {
  json& d = account.userData;
  const std::int64_t max = IntOf(d, "MAX_STAMINA", 0);
  const std::int64_t cool = std::max<std::int64_t>(1, IntOf(d, "COOL_TIME", kStaminaCoolTime));
  const Refill r = RefillBy(IntOf(d, "CURRENT_STAMINA", max), max, cool, IntOf(d, "STAMINA_SETTIME", now + cool), now);
  const std::int64_t current = r.current;
  const std::int64_t next = r.full ? now : r.next;
  d["CURRENT_STAMINA"] = current;
  d["STAMINA_SETTIME"] = next;
  return {{"REFRESH_STAMINA", 1}, {"CURRENT_STAMINA", current}, {"STAMINA_SETTIME", next},
          {"COOL_TIME", cool},    {"MAX_STAMINA", max},         {"NOW", now}};
}

void GiveStamina(Account& account, std::int64_t n, std::int64_t now, json& changed) {
  ChargeStamina(account, now);
  json& d = account.userData;
  d["CURRENT_STAMINA"] = IntOf(d, "CURRENT_STAMINA", 0) + n;
  // The block is held while it is walked (a loop over a part of a temporary reads it after
  // its end).
  const json block = ChargeStamina(account, now);
  for (const auto& [k, v] : block.items()) changed[k] = v;
}

json TakeStamina(Account& account, std::int64_t n, std::int64_t now) {
  ChargeStamina(account, now);
  json& d = account.userData;
  const std::int64_t current = IntOf(d, "CURRENT_STAMINA", 0);
  // A full count keeps no moment of its next point; once below the maximum the moment is a
  // whole cool time away, not the moment it filled up.
  if (current >= IntOf(d, "MAX_STAMINA", 0))
    d["STAMINA_SETTIME"] = now + std::max<std::int64_t>(1, IntOf(d, "COOL_TIME", kStaminaCoolTime));
  d["CURRENT_STAMINA"] = current - n;
  return ChargeStamina(account, now);
}

namespace {

json ServerTime(CommandContext& c) {
  const std::int64_t now = c.state.clock.Now();
  return {{"result", 1}, {"now", now}, {"user_data", ChargeStamina(c.account, now)}};
}

// The PvP tickets ("b_") and the defence-war charges ("d_") refill on the server clock: the
// points due since the stored moment of the next one are added and the moment moved on; a
// count below its maximum without a moment starts waiting one cool time now; a full count
// keeps none (0). The result is stored back, so the account keeps its counts.
void RefillCharges(json& info, std::int64_t now) {
  for (const char* family : {"b", "d"}) {
    const std::string f(family);
    const std::int64_t max = IntOf(info, (f + "_max_cnt").c_str(), 0);
    const std::int64_t cool = IntOf(info, (f + "_cool_time").c_str(), 0);
    if (max <= 0 || cool <= 0) continue;
    std::int64_t current = IntOf(info, (f + "_current_cnt").c_str(), 0);
    std::int64_t next = IntOf(info, (f + "_time").c_str(), 0);
    if (current < max && next <= 0) next = now + cool;
    const Refill r = RefillBy(current, max, cool, next, now);
    info[f + "_current_cnt"] = r.current;
    info[f + "_time"] = r.full ? 0 : r.next;
  }
}

// The main-info answer of the main screen: the mode counts, their charge moments and the
// server clock, from the account's "MAIN_INFO" object (absent keys are left out), with the
// charges refilled up to now.
json MainInfo(CommandContext& c) {
  const std::int64_t now = c.state.clock.Now();
  json answer = {{"result", 1}, {"now", now}};
  const auto it = c.account.userData.find("MAIN_INFO");
  if (it != c.account.userData.end() && it->is_object()) {
    RefillCharges(*it, now);
    for (const auto& [key, value] : it->items())
      if (key != "result" && key != "now") answer[key] = value;
  }
  if (json due = DueRewardEvents(c.account, now); !due.empty()) answer["main_event"] = std::move(due);
  return answer;
}

// The helper points friends earned with the player's heroes go to the friendship points.
json SetPoints(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t points = std::max<std::int64_t>(0, IntOf(d, "HELPER_POINTS", 0));
  d["FRIENDSHIP_POINT"] = IntOf(d, "FRIENDSHIP_POINT", 0) + points;
  d["HELPER_POINTS"] = 0;
  d["HELPER_COUNT"] = 0;
  return {{"result", 1}, {"user_data", {{"FRIENDSHIP_POINT", d["FRIENDSHIP_POINT"]}}}};
}

// --- Quests and the tutorial ---

// A quest's progress: an optional minus and at most 9 digits (-1 new, -2 pending).
int ReadProgress(const std::string& text) {
  const std::string digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
    throw CommandError{"SERVERERROR_PARAMS", "quest_data is malformed"};
  const int n = std::stoi(digits);
  return text[0] == '-' ? -n : n;
}

// The progress of one stored quest, or nothing.
std::optional<std::int64_t> StoredProgress(const json& data, const std::string& id) {
  const auto list = data.find("questList");
  if (list == data.end() || !list->is_array()) return std::nullopt;
  for (const json& q : *list)
    if (q.is_object() && q.value("QUEST_ID", "") == id) return IntOf(q, "QUEST_DATA", 0);
  return std::nullopt;
}

// --- Sub-quest chains: the order of their steps ---

// The number of a sub-quest id ("S13" gives 13); 0 for any other id.
int SubQuestNumber(const std::string& id) {
  if (id.size() < 2 || id[0] != 'S' || id.size() > 4 || id.find_first_not_of("0123456789", 1) != std::string::npos)
    return 0;
  return std::stoi(id.substr(1));
}

// The chain of a sub-quest number: 1 the beginner lessons (1-9), 2 the lecture (11-20), 3 the
// intermediate lessons (21-29 and their closing mark 30); 0 none.
int SubQuestChain(int n) {
  if (n >= 1 && n <= 9) return 1;
  if (n >= 11 && n <= 20) return 2;
  if (n >= 21 && n <= 30) return 3;
  return 0;
}

// The step a claimed sub-quest hands on to: a chain's last step ("END_QUEST") hands the
// beginner lessons on to the intermediate ones and those to their closing mark; other steps
// to the next number. Empty when there is none in the tables.
std::string SubQuestSuccessor(const State& state, const std::string& id) {
  const auto rule = state.questRules.find(id);
  if (rule == state.questRules.end()) return {};
  std::string next;
  if (rule->second.kind == "END_QUEST") next = id == "S9" ? "S21" : id == "S29" ? "S30" : "";
  else if (const int n = SubQuestNumber(id)) next = "S" + std::to_string(n + 1);
  return state.questRules.contains(next) ? next : std::string();
}

// The claim of a sub-quest step may add a step the account does not hold only as the claimed
// step's successor, or as the first step of a chain the account has no step of.
void CheckSubQuestOrder(const State& state, const json& held, const std::string& complete, const json& list) {
  if (SubQuestNumber(complete) == 0) return;
  std::vector<int> chainsHeld;
  if (held.is_array())
    for (const json& q : held)
      if (q.is_object()) chainsHeld.push_back(SubQuestChain(SubQuestNumber(q.value("QUEST_ID", ""))));
  const std::string successor = SubQuestSuccessor(state, complete);
  for (const json& q : list) {
    const std::string id = q.value("QUEST_ID", "");
    const int n = SubQuestNumber(id);
    if (n == 0 || StoredProgress(json{{"questList", held}}, id)) continue;
    if (id == successor) continue;
    const bool first = n == 1 || n == 11 || n == 21;
    if (first && std::find(chainsHeld.begin(), chainsHeld.end(), SubQuestChain(n)) == chainsHeld.end()) continue;
    Refuse("SERVERERROR_QUEST_ORDER", "quest_data adds " + id + " out of its chain's order");
  }
}

}  // namespace

namespace {

// The whole quest list ("M1_2,S1_0") is stored as the player data reads it back (without the
// quests the sandbox's tables lack), and only when every counted progress stays within its
// quest's goal and does not fall: a list that breaks this, or names a completed quest of no
// table, is refused (result 2 with its reason) and stores nothing; only a malformed list is a
// parameter error. A completed
// quest named with it is paid from the sandbox's own quest table, once, and only when the
// progress stored before this save reaches the quest's goal: the client's word is not enough.
// A piece draw it pays is answered in its piece list, the list the lesson board's claim shows.
json UpdateQuest(CommandContext& c) {
  const std::string& data = c.Require("quest_data");
  const std::string& complete = c.Require("quest_complete");
  json list = json::array();
  std::size_t start = 0;
  while (!data.empty() && start <= data.size()) {
    const std::size_t end = std::min(data.find(',', start), data.size());
    const std::string pair = data.substr(start, end - start);
    const std::size_t at = pair.rfind('_');
    if (at == std::string::npos || at == 0) throw CommandError{"SERVERERROR_PARAMS", "quest_data is malformed"};
    const std::string id = pair.substr(0, at);
    const int progress = ReadProgress(pair.substr(at + 1));
    // A main or sub quest the sandbox's tables lack is not kept: the player data could not be
    // read back with it.
    if ((id[0] == 'M' || id[0] == 'S') && !c.state.questRules.contains(id)) {
      start = end + 1;
      continue;
    }
    // A quest of no table (a "T" or "L" mark: a claimed level-up reward) is held by the client
    // as a bare row without a goal, so it comes back as 0: the account keeps the value it holds.
    if (!c.state.questRules.contains(id)) {
      if (const auto held = StoredProgress(c.account.userData, id)) {
        list.push_back({{"QUEST_ID", id}, {"QUEST_DATA", *held}});
        start = end + 1;
        continue;
      }
    }
    // A counted progress never passes the quest's goal and never falls below the progress the
    // account holds; the state marks (-1 new, -2 done) are not counts. The tutorial quest's
    // progress is the step shown, not a count: a battle's steps take it below the lobby's.
    if (progress >= 0) {
      const auto rule = c.state.questRules.find(id);
      if (rule != c.state.questRules.end() && progress > rule->second.goal)
        Refuse("SERVERERROR_QUEST_PROGRESS", "quest_data passes " + id + "'s goal");
      const bool stepShown = rule != c.state.questRules.end() && rule->second.kind == "TUTORIAL";
      if (const auto held = StoredProgress(c.account.userData, id); held && progress < *held && !stepShown)
        Refuse("SERVERERROR_QUEST_PROGRESS", "quest_data lowers " + id + "'s progress");
    }
    list.push_back({{"QUEST_ID", id}, {"QUEST_DATA", progress}});
    start = end + 1;
  }
  json& d = c.account.userData;
  json changes = json::object();
  json shown = json::object();
  CheckSubQuestOrder(c.state, d.contains("questList") ? d["questList"] : json::array(), complete, list);
  if (!complete.empty()) {
    const auto rule = c.state.questRules.find(complete);
    if (rule == c.state.questRules.end()) Refuse("SERVERERROR_QUEST_NOT_FOUND", "no quest " + complete);
    json& paid = d["paidQuests"];
    if (!paid.is_array()) paid = json::array();
    if (std::find(paid.begin(), paid.end(), complete) != paid.end()) Refuse("SERVERERROR_QUEST_REWARDED");
    const auto stored = StoredProgress(d, complete);
    if (!stored || *stored < rule->second.goal) Refuse("SERVERERROR_QUEST_NOT_COMPLETE");
    PayRewardCode(c.account, c.state, rule->second.reward, 1, c.state.clock.Now(), changes, &shown);
    paid.push_back(complete);
  }
  d["questList"] = list;
  changes["questList"] = list;
  json answer = {{"result", 1}, {"user_data", changes}};
  // A piece draw's pieces, which the lesson board's claim shows as the draw's result.
  answer.update(shown);
  return answer;
}

bool TutorialEnded(const json& data) { return IntOf(data, "TUTORIAL_SUCCESS", 0) != 0; }

// "0" or "1"; anything else is a parameter error.
bool Bit(CommandContext& c, const char* key) {
  const std::string& v = c.Require(key);
  if (v != "0" && v != "1") throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is not 0 or 1"};
  return v == "1";
}

// The heroes of the tutorial battle, which a new player keeps when the tutorial ends, so the
// first story stage can be played. Team 1 fields the first three: a story team's fourth place
// opens at player level 5, and a hero standing there would fight unseen behind its lock.
constexpr int kFirstTeamHeroes[] = {429, 664, 531, 671};
constexpr int kFirstTeamPlaces = 3;
constexpr int kFirstTeamCost = 60;

// An account without heroes gets the first team: the heroes, team 1 of them, its leader and the
// cost they need. The other four story teams each get one of them as their leader, as every
// account's story teams have one: the client saves a change of its story teams only while all
// five have a leader. An account that holds heroes keeps what it has.
constexpr int kStoryTeams = 5;

}  // namespace

void GiveFirstTeam(json& d, json& changes) {
  if (auto heroes = d.find("invenList"); heroes != d.end() && heroes->is_array() && !heroes->empty()) return;
  json heroes = json::array();
  json team = {{"TEAM_ID", 1}};
  int slot = 0;
  for (int hero : kFirstTeamHeroes) {
    ++slot;
    heroes.push_back({{"INVEN_ID", slot}, {"ITEM_ID", hero}, {"EXP", 0}, {"FUSION_COUNT", 1}, {"SKIN", 1}});
    team["INDEX_" + std::to_string(slot)] = slot <= kFirstTeamPlaces ? slot : 0;
  }
  json teams = json::array({team});
  for (int id = 2; id <= kStoryTeams; ++id) teams.push_back({{"TEAM_ID", id}, {"INDEX_1", (id - 1) % slot + 1}});
  const json values = {{"invenList", heroes},
                       {"teamList", teams},
                       {"LEADER", 1},
                       {"CURRENT_TEAM", 1},
                       {"COST", std::max<std::int64_t>(IntOf(d, "COST", 0), kFirstTeamCost)}};
  for (auto& [key, value] : values.items()) d[key] = changes[key] = value;
}

namespace {

// The end of the main tutorial, finished or skipped: once per account. The account leaves the
// tutorial state (its first quest "M0" becomes "M1", new), so the next login does not resume it.
// An account made before guests got their first team at sign-up gets it here.
json SuccessTutorial(CommandContext& c) {
  (void)Bit(c, "palmor_connection");
  (void)Bit(c, "is_skip");
  (void)Bit(c, "is_new");
  json& d = c.account.userData;
  if (TutorialEnded(d)) Refuse("SERVERERROR_TUTORIAL_DONE");
  d["TUTORIAL_SUCCESS"] = 1;
  d["STATUS"] = 1;
  json changes = {{"STATUS", 1}};
  GiveFirstTeam(d, changes);
  // The end of the tutorial gives one free premium summon (GachaCommands.cpp keeps the count),
  // so a new player's first draw needs nothing it does not have.
  if (!d.contains(kFreeSummons)) d[kFreeSummons] = 1;
  if (auto list = d.find("questList"); list != d.end() && list->is_array() && !list->empty() &&
                                       (*list)[0].is_object() && (*list)[0].value("QUEST_ID", "") == "M0") {
    (*list)[0] = {{"QUEST_ID", "M1"}, {"QUEST_DATA", -1}};
    changes["questList"] = *list;
  }
  return {{"result", 1}, {"user_data", changes}};
}

}  // namespace

void ReadQuestTables(const std::filesystem::path& dataDir, State& state) {
  for (const char* name : {"mainQuestData.tsv", "subQuestData.tsv"}) {
    std::ifstream in(dataDir / "tables" / name);
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> cells = TsvCells(line);
      if (cells.size() < 6 || cells[0].empty()) continue;
      try {
        state.questRules[cells[0]] = {std::stoi(cells[4]), cells[5], cells[1]};
      } catch (const std::logic_error&) {
        continue;  // a heading or a malformed row
      }
    }
  }
}

bool TutorialBattleStart(const CommandContext& c, int stageId) {
  const std::string* team = c.query.Find("current_team");
  return (stageId == 1011 || stageId == 1012) && team && *team == "0" && !c.query.Find("herolist_id") &&
         !TutorialEnded(c.account.userData);
}

void AddLobbyCommands(CommandTable& table) {
  table["profile.get.stage.php"] = StageClearList;
  table["profile.check.alarm.php"] = Alarms;
  table["profile.set.push.php"] = SetPush;
  table["profile.get.time.php"] = ServerTime;
  table["profile.main.php"] = MainInfo;
  table["profile.set.points.php"] = SetPoints;
  table["profile.update.quest.php"] = UpdateQuest;
  table["profile.success.tutorial.php"] = SuccessTutorial;
}

}  // namespace sandbox
