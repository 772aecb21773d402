// The special challenge board: its list and claims. The challenges are the sample's rows below
// (the same for every account: four grades, package rows of each grade, a grade without rows
// and one grade-wide challenge); each account keeps its own progress ("challengeProgress", by
// number, counted from its play: PlayProgress.h) and the numbers it claimed
// ("challengeClaimed"). A stage challenge (its goal a stage id) is done once the account
// cleared that stage, a level challenge follows the player's level, and the grade-wide
// challenge counts the account's claims. A row whose progress reached its goal waits for its
// claim. A claim is refused (result 2, nothing paid) for an unknown challenge, one claimed
// already, one not finished, and a package row whose grade package the account does not own
// ("epurchasedList"); it pays the sample row's own reward, never what the client names.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Holdings.h"
#include "PlayProgress.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {

namespace {

constexpr const char* kClaimed = "challengeClaimed";
constexpr const char* kProgress = "challengeProgress";

// The challenge kinds the board shows (their numbers are the client's).
enum Kind {
  TUTORIAL = 1,
  HERO_LEVELUP = 2,
  HERO_SKILLUP = 4,
  HERO_EVOLUTION = 5,
  BLITZ = 6,
  STAGE_CLEAR_NORMAL = 7,
  LEVEL_REACH = 8,
  INFINITE_MODE_PLAY = 9,
  LOOT_MODE_PLAY = 10,
  ARENA_MODE_PLAY = 12,
  CHALLENGE_COMPLETE = 17,
  STAGE_CLEAR_HARD = 18,
  STAGE_CLEAR_HELL = 19,
  BATTLE_SANCTUM_MODE_PLAY = 20,
  SP_DUNGEON_MODE_PLAY = 21,
};

// One sample challenge: grade (5 the grade-wide one), number, id, kind, goal, reward text and
// whether it is a package row.
struct SampleChallenge {
  int group;
  int no;
  const char* id;
  int type;
  int goal;
  const char* reward;
  bool package;
};
constexpr SampleChallenge kChallenges[] = {
    {1, 101, "B01", TUTORIAL, 1, "C1000", false},                // the tutorial
    {1, 102, "B02", HERO_LEVELUP, 5, "G50", false},              // hero level-ups
    {1, 103, "B03", STAGE_CLEAR_NORMAL, 1025, "P13_2", false},   // a story stage
    {1, 104, "B04", LOOT_MODE_PLAY, 10, "STAMINA_20", false},    // pillage battles
    {1, 105, "B05", 13, 3, "INVEN_5", false},                    // an arena grade
    {1, 106, "B06", LEVEL_REACH, 10, "G100", true},              // package: a player level
    {1, 107, "B07", BLITZ, 10, "RGACHA_50", true},               // package: blitz finishers
    {2, 201, "M01", INFINITE_MODE_PLAY, 5, "C5000", false},      // infinity tower plays
    {2, 202, "M02", STAGE_CLEAR_HARD, 101013, "G150", false},    // a hard stage
    {2, 203, "M03", 16, 2, "G200", true},                        // package: a Sanc grade
    {3, 301, "H01", 15, 4, "G300", false},                       // a sky arena grade
    {3, 302, "H02", 14, 3, "P95_1", true},                       // package: an awakening war grade
    {5, 501, "S01", CHALLENGE_COMPLETE, 20, "GACHA_28", false},  // the grade-wide challenge
};

// What a kind counts of the account's play; none for the kinds that follow a state.
std::vector<Play> PlaysOfKind(int type) {
  switch (type) {
    case HERO_LEVELUP: return {Play::HeroLevelled};
    case HERO_SKILLUP: return {Play::SkillTrained};
    case HERO_EVOLUTION: return {Play::HeroEvolved};
    case BLITZ: return {Play::Blitz};
    case INFINITE_MODE_PLAY: return {Play::TowerStart};
    case LOOT_MODE_PLAY: return {Play::PvpPlay};
    case ARENA_MODE_PLAY: return {Play::ArenaPlay};
    case BATTLE_SANCTUM_MODE_PLAY: return {Play::SancPlay};
    case SP_DUNGEON_MODE_PLAY: return {Play::SpecialClear};
    default: return {};
  }
}

bool ClearedStage(const json& d, std::int64_t stage) {
  if (const auto it = d.find("CLEAR_STAGES"); it != d.end() && it->is_array())
    for (const json& s : *it)
      if (s.is_number_integer() && s.get<std::int64_t>() == stage) return true;
  // The story's progress: every story stage up to it is cleared.
  return stage < 100000 && stage <= HeldNumber(d, "NORMAL_STAGE");
}

std::int64_t EventChallengeCommandsStored(const Account& a, const SampleChallenge& c) {
  const auto it = a.userData.find(kProgress);
  if (it == a.userData.end() || !it->is_object()) return 0;
  const auto v = it->find(std::to_string(c.no));
  return v != it->end() && v->is_number_integer() ? v->get<std::int64_t>() : 0;
}

std::int64_t ProgressOf(const Account& a, const SampleChallenge& c) {
  const json& d = a.userData;
  switch (c.type) {
    case TUTORIAL: return HeldNumber(d, "TUTORIAL_SUCCESS") != 0 || HeldNumber(d, "STATUS") != 0 ? c.goal : 0;
    case LEVEL_REACH: return std::min<std::int64_t>(HeldNumber(d, "LEVEL"), c.goal);
    case STAGE_CLEAR_NORMAL:
    case STAGE_CLEAR_HARD:
    case STAGE_CLEAR_HELL: return ClearedStage(d, c.goal) ? c.goal : 0;
    default: return std::min<std::int64_t>(EventChallengeCommandsStored(a, c), c.goal);
  }
}

void AddProgress(Account& a, const SampleChallenge& c, std::int64_t n) {
  json& p = a.userData[kProgress];
  if (!p.is_object()) p = json::object();
  p[std::to_string(c.no)] = std::min<std::int64_t>(EventChallengeCommandsStored(a, c) + n, c.goal);
}

// The package key of a grade with tabs.
std::string PackageKey(int group) { return "CHALLENGE_" + std::to_string(group); }

bool Owns(const Account& a, const std::string& key) {
  const auto it = a.userData.find("epurchasedList");
  if (it == a.userData.end() || !it->is_array()) return false;
  for (const json& e : *it)
    if (e.is_object() && e.value("PURCHASE_KEY", std::string()) == key) return true;
  return false;
}

bool Claimed(const Account& a, const SampleChallenge& c) {
  const auto it = a.userData.find(kClaimed);
  if (it == a.userData.end() || !it->is_array()) return false;
  for (const json& v : *it)
    if (v.is_number_integer() && v.get<std::int64_t>() == c.no) return true;
  return false;
}

int StatusOf(const Account& a, const SampleChallenge& c) {
  if (Claimed(a, c)) return 2;
  return ProgressOf(a, c) >= c.goal ? 1 : 0;
}

json List(CommandContext& ctx) {
  json list = json::array();
  for (const SampleChallenge& c : kChallenges)
    list.push_back({{"GROUP", c.group},
                    {"NO", c.no},
                    {"CHALLENGE_ID", c.id},
                    {"CHALLENGE_TYPE", c.type},
                    {"CHALLENGE_GOAL", c.goal},
                    {"CHALLENGE_COUNT", ProgressOf(ctx.account, c)},
                    {"STATUS", StatusOf(ctx.account, c)},
                    {"REWARD", c.reward},
                    {"IS_PURCHASE", c.package ? 1 : 0}});
  return {{"result", 1}, {"challenge_list", list}};
}

// Pays the row's reward; the changed keys go into `changes`. Inventory slots ("INVEN_<n>") are
// the board's own; every other code goes through the one reward payer, a summon ticket as the
// item its row shows (the grade-wide challenge's "GACHA_28", one five-star hero gift), the blitz
// finishers' piece draw "RGACHA_50" as its 50 pieces. A reward the sandbox cannot pay is refused
// before anything is paid.
void Pay(CommandContext& ctx, const SampleChallenge& c, json& changes) {
  json& d = ctx.account.userData;
  const std::string reward = c.reward;
  if (reward.rfind("INVEN_", 0) == 0) {
    d["MAX_INVEN"] = HeldNumber(d, "MAX_INVEN") + WholeNumber(reward.substr(6), "REWARD");
    changes["MAX_INVEN"] = d["MAX_INVEN"];
    return;
  }
  json paid = json::object();
  if (!PayRewardCode(ctx.account, ctx.state, BoardTicketCode(reward), 1, ctx.state.clock.Now(), paid))
    Refuse("SERVERERROR_CHALLENGE_REWARD", "the sandbox pays no " + reward);
  changes.update(paid);
}

json SetStatus(CommandContext& ctx) {
  const std::int64_t no = WholeNumber(ctx.Require("challenge_no"), "challenge_no");
  const SampleChallenge* row = nullptr;
  for (const SampleChallenge& c : kChallenges)
    if (c.no == no) row = &c;
  if (!row) Refuse("SERVERERROR_CHALLENGE_UNKNOWN", "no such challenge");
  if (Claimed(ctx.account, *row)) Refuse("SERVERERROR_CHALLENGE_ALREADY_CLEAR", "claimed already");
  if (StatusOf(ctx.account, *row) != 1) Refuse("SERVERERROR_CHALLENGE_NOT_CLEAR", "the goal is not reached");
  if (row->package && !Owns(ctx.account, PackageKey(row->group)))
    Refuse("SERVERERROR_CHALLENGE_NO_PACKAGE", "the grade's package is not owned");
  json changes = json::object();
  Pay(ctx, *row, changes);
  json& claimed = ctx.account.userData[kClaimed];
  if (!claimed.is_array()) claimed = json::array();
  claimed.push_back(no);
  // A grade's challenge claimed counts for the grade-wide one.
  if (row->group != 5)
    for (const SampleChallenge& c : kChallenges)
      if (c.type == CHALLENGE_COMPLETE && !Claimed(ctx.account, c)) AddProgress(ctx.account, c, 1);
  return {{"result", 1}, {"user_data", changes}};
}

}  // namespace

// The account's play counts for the challenges of its kinds, up to their goals.
void CountChallenges(CommandContext& ctx, const Plays& plays) {
  for (const SampleChallenge& c : kChallenges) {
    if (Claimed(ctx.account, c)) continue;
    std::int64_t n = 0;
    for (const Play p : PlaysOfKind(c.type))
      if (const auto it = plays.find(p); it != plays.end()) n += it->second;
    if (n > 0 && EventChallengeCommandsStored(ctx.account, c) < c.goal) AddProgress(ctx.account, c, n);
  }
}

void AddEventChallengeCommands(CommandTable& table) {
  table["challenge.list.php"] = List;
  table["challenge.set.status.php"] = SetStatus;
}

}  // namespace sandbox
