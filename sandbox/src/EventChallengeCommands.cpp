// The special challenge board: its list and claims. The challenges are the sample's rows below
// (the same for every account: four grades, package rows of each grade, a grade without rows
// and one grade-wide challenge); a row whose progress reached its goal waits for its claim. An
// account keeps the numbers it claimed in its player data ("challengeClaimed"; the rows the
// sample marks claimed count as claimed from the start). A claim is refused (result 2, nothing
// paid) for an unknown challenge, one claimed already, one not finished, and a package row
// whose grade package the account does not own ("epurchasedList"); it pays the sample row's
// own reward, never what the client names.
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {

namespace {

constexpr const char* kClaimed = "challengeClaimed";

// One sample challenge: grade (5 the grade-wide one), number, id, type, goal, progress, whether
// the sample counts it claimed, reward text and whether it is a package row.
struct SampleChallenge {
  int group;
  int no;
  const char* id;
  int type;
  int goal;
  int count;
  bool claimed;
  const char* reward;
  bool package;
};
constexpr SampleChallenge kChallenges[] = {
    {1, 101, "B01", 1, 1, 1, true, "C1000", false},          // the tutorial, claimed
    {1, 102, "B02", 2, 5, 5, false, "G50", false},           // hero level-ups, waiting
    {1, 103, "B03", 7, 1013, 0, false, "P13_2", false},      // a stage clear, in progress
    {1, 104, "B04", 10, 10, 3, false, "STAMINA_20", false},  // pillage battles
    {1, 105, "B05", 13, 3, 1, false, "INVEN_5", false},      // an arena grade
    {1, 106, "B06", 8, 10, 10, false, "G100", true},         // package: a player level, waiting
    {1, 107, "B07", 6, 10, 2, false, "RGACHA_50", true},     // package: blitz battles
    {2, 201, "M01", 9, 5, 5, false, "C5000", false},         // infinity tower plays, waiting
    {2, 202, "M02", 18, 1013, 0, false, "G150", false},      // a hard stage
    {2, 203, "M03", 16, 2, 2, false, "G200", true},          // package not owned, waiting
    {3, 301, "H01", 15, 4, 0, false, "G300", false},         // a sky arena grade
    {3, 302, "H02", 14, 3, 0, false, "P95_1", true},         // package: an awakening war grade
    {5, 501, "S01", 17, 20, 12, false, "GACHA_28", false},   // the grade-wide challenge
};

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
  if (c.claimed) return true;
  const auto it = a.userData.find(kClaimed);
  if (it == a.userData.end() || !it->is_array()) return false;
  for (const json& v : *it)
    if (v.is_number_integer() && v.get<std::int64_t>() == c.no) return true;
  return false;
}

int StatusOf(const Account& a, const SampleChallenge& c) {
  if (Claimed(a, c)) return 2;
  return c.count >= c.goal ? 1 : 0;
}

json List(CommandContext& ctx) {
  json list = json::array();
  for (const SampleChallenge& c : kChallenges)
    list.push_back({{"GROUP", c.group},
                    {"NO", c.no},
                    {"CHALLENGE_ID", c.id},
                    {"CHALLENGE_TYPE", c.type},
                    {"CHALLENGE_GOAL", c.goal},
                    {"CHALLENGE_COUNT", c.count},
                    {"STATUS", StatusOf(ctx.account, c)},
                    {"REWARD", c.reward},
                    {"IS_PURCHASE", c.package ? 1 : 0}});
  return {{"result", 1}, {"challenge_list", list}};
}

// Pays the row's reward; the changed keys go into `changes`. A reward the sandbox has no rule
// for is refused before anything is paid.
void Pay(CommandContext& ctx, const SampleChallenge& c, json& changes) {
  json& d = ctx.account.userData;
  const std::string reward = c.reward;
  const auto add = [&](const char* key, std::int64_t n) {
    d[key] = HeldNumber(d, key) + n;
    changes[key] = d[key];
  };
  const auto sep = reward.find('_');
  const auto countAfter = [&] { return WholeNumber(reward.substr(sep + 1), "REWARD"); };
  if (reward.rfind("STAMINA_", 0) == 0) add("CURRENT_STAMINA", countAfter());
  else if (reward.rfind("INVEN_", 0) == 0) add("MAX_INVEN", countAfter());
  else if (reward[0] == 'C') add("COINS", WholeNumber(reward.substr(1), "REWARD"));
  else if (reward[0] == 'G' && reward.rfind("GACHA", 0) != 0) add("GEMS", WholeNumber(reward.substr(1), "REWARD"));
  else if (reward[0] == 'P' && sep != std::string::npos)
    GiveReward(ctx.account, reward.substr(0, sep), static_cast<int>(countAfter()), changes);
  else Refuse("SERVERERROR_CHALLENGE_REWARD", "the sandbox pays no " + reward);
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
  return {{"result", 1}, {"user_data", changes}};
}

}  // namespace

void AddEventChallengeCommands(CommandTable& table) {
  table["challenge.list.php"] = List;
  table["challenge.set.status.php"] = SetStatus;
}

}  // namespace sandbox
