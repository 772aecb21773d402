// The beginner draw, hero rental and gold box events, each answered while its event of the
// account's list runs, from the sample sandbox/data/world/event.boxes.json, with each
// account's own progress kept in its player data:
// - "beginner.main.php" the period's length and the five hero sets; "beginner.set.status.php"
//   draws three heroes of a set (kept aside until "beginner.reward.php" status=1 gives them,
//   status=0 draws again), only in the beginner period ("BEGINNER_STATUS" 1) and until its
//   heroes are kept; "beginner" in the player data.
// - "rental.main.php" the featured hero, whether it was rented or kept and the three missions;
//   "rental.rent.hero.php" gives the hero as a rental once; "rental.set.hero.php" keeps it, only
//   after all three missions; "rental" in the player data ("cslot": the progress).
// - "ebox.main.php" the points, the box contents and the accumulation rewards; "ebox.rank.php"
//   the ranking with the player's own place; "ebox.reward.php" spends one box's points and
//   gives the next of the contents the page shows, named in the answer's "box_item" with the
//   list of what it drew (GoldBox.h); the points are earned by won stages and battles
//   (CountGoldBoxPoints), which pay the accumulation rewards they reach;
//   "goldBox" in the player data ("sum", "point", "opened").
// Refusals (result 2): no running event ("SERVERERROR_HUNT_TIMEOUT"), a rent twice
// ("RENT_EVENT_ALREADY"), a keep before the missions or twice ("RENT_EVENT_NOT_CLEAR"), a box
// beyond the points ("GOLDBOX_NOT_ENOUGH_POINT"), a keep or redraw with nothing drawn
// ("BEGINNER_NOT_DRAWN"), a beginner draw past the period or after its heroes were kept
// ("SERVERERROR_EVENT_TIMEOUT").
#include <algorithm>
#include <nlohmann/json.hpp>

#include "GoldBox.h"
#include "Holdings.h"
#include "PlayProgress.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr const char* kSample = "event.boxes";
constexpr std::int64_t kDefaultBoxPrice = 1000;

const json& Sample(const CommandContext& c, const char* part) {
  static const json kEmpty = json::object();
  const auto it = c.state.cannedAnswers.find(kSample);
  if (it == c.state.cannedAnswers.end() || !it->second.is_object()) return kEmpty;
  const auto p = it->second.find(part);
  return p != it->second.end() && p->is_object() ? *p : kEmpty;
}

bool EventOfListRunning(const CommandContext& c, const char* key) {
  const auto list = c.account.userData.find("eventList");
  if (list != c.account.userData.end() && list->is_array())
    for (const json& e : *list)
      if (e.is_object() && e.value("OPTION_KEY", "") == key && EventRunning(e, c.state.clock.Now())) return true;
  return false;
}

void RequireEvent(const CommandContext& c, const char* key) {
  if (!EventOfListRunning(c, key)) Refuse("SERVERERROR_HUNT_TIMEOUT");
}

// Adds a part of changed player data or drawn lists to an answer's: lists grow, values are set.
void MergeInto(json& into, const json& part) {
  if (!into.is_object()) into = json::object();
  for (const auto& [key, value] : part.items()) {
    json& at = into[key];
    if (value.is_array() && at.is_array())
      for (const json& e : value) at.push_back(e);
    else at = value;
  }
}

json& Progress(CommandContext& c, const char* key) {
  json& p = c.account.userData[key];
  if (!p.is_object()) p = json::object();
  return p;
}

// --- The gold box ---
json BoxMain(CommandContext& c) {
  RequireEvent(c, "EVENT_GOLD_BOX");
  const json& s = Sample(c, "goldbox");
  const json& p = Progress(c, kGoldBoxProgress);
  return {{"result", 1},
          {"sum", HeldNumber(p, "sum")},
          {"point", HeldNumber(p, "point")},
          {"box_point", HeldNumber(s, "box_point")},
          {"box_reward", s.value("box_reward", json::array())},
          {"acmlt_reward", s.value("acmlt_reward", json::array())}};
}

json BoxRank(CommandContext& c) {
  RequireEvent(c, "EVENT_GOLD_BOX");
  const json& s = Sample(c, "goldbox");
  const json& p = Progress(c, kGoldBoxProgress);
  const std::int64_t score = HeldNumber(p, "sum");
  json rows = s.value("eranking", json::array());
  std::int64_t rank = 1;
  for (const json& r : rows)
    if (HeldNumber(r, "score") > score) ++rank;
  return {{"result", 1}, {"rank", rank}, {"score", score}, {"eranking", rows}};
}

json BoxOpen(CommandContext& c) {
  RequireEvent(c, "EVENT_GOLD_BOX");
  const json& s = Sample(c, "goldbox");
  json& p = Progress(c, kGoldBoxProgress);
  const std::int64_t price = HeldNumber(s, "box_point") == 0 ? kDefaultBoxPrice : HeldNumber(s, "box_point");
  const std::int64_t point = HeldNumber(p, "point");
  if (point < price) Refuse("GOLDBOX_NOT_ENOUGH_POINT");
  p["point"] = point - price;
  json changed = json::object();
  json answer = {{"result", 1}};
  // The box holds the next of the contents its page shows, paid at once and named as the box
  // item (with the list of what it drew) so the client shows what came out of the box. Without
  // contents the answer names no box item: the popup stays with the points left.
  const json contents = s.value("box_reward", json::array());
  if (contents.is_array() && !contents.empty() &&
      !OpenGoldBox(c.account, c.state, c.state.clock.Now(), changed, answer))
    Refuse("SERVERERROR_UNKNOWN", "the box's content in turn cannot be paid");
  answer["user_data"] = changed;
  return answer;
}

// --- The hero rental ---
json RentalMain(CommandContext& c) {
  RequireEvent(c, "EVENT_RENTAL");
  const json& s = Sample(c, "rental");
  const json& p = Progress(c, "rental");
  const json goals = s.value("goals", json::array({1, 1, 1}));
  const json progress = p.value("cslot", json::array({0, 0, 0}));
  json answer = {{"result", 1},
                 {"rhero", json::array({HeldNumber(s, "hero")})},
                 {"rent", HeldNumber(p, "rent")},
                 {"reward", HeldNumber(p, "reward")}};
  for (std::size_t k = 0; k < 3; ++k) {
    answer["mslot_" + std::to_string(k + 1)] = k < goals.size() && goals[k].is_number_integer() ? goals[k].get<int>()
                                                                                                : 1;
    answer["cslot_" + std::to_string(k + 1)] = k < progress.size() && progress[k].is_number_integer()
                                                   ? progress[k].get<int>()
                                                   : 0;
  }
  return answer;
}

json Rent(CommandContext& c) {
  RequireEvent(c, "EVENT_RENTAL");
  json& p = Progress(c, "rental");
  if (HeldNumber(p, "rent") != 0) Refuse("RENT_EVENT_ALREADY");
  json changed = json::object();
  // A rental ends with the event window's last hour (yyyyMMddHH of event time).
  std::int64_t end = 0;
  for (const json& e : c.account.userData.value("eventList", json::array()))
    if (e.is_object() && e.value("OPTION_KEY", "") == "EVENT_RENTAL") end = HeldNumber(e, "ETIME");
  const std::int64_t id = GiveHero(c.account, static_cast<int>(HeldNumber(Sample(c, "rental"), "hero")), end, changed);
  p["rent"] = 1;
  p["rinven"] = id;
  return {{"result", 1}, {"rinven", json::array({id})}, {"user_data", changed}};
}

json Keep(CommandContext& c) {
  RequireEvent(c, "EVENT_RENTAL");
  json& p = Progress(c, "rental");
  const json goals = Sample(c, "rental").value("goals", json::array({1, 1, 1}));
  const json progress = p.value("cslot", json::array({0, 0, 0}));
  bool done = HeldNumber(p, "rent") != 0 && HeldNumber(p, "reward") == 0;
  for (std::size_t k = 0; k < 3 && done; ++k) {
    const std::int64_t goal = k < goals.size() && goals[k].is_number_integer() ? goals[k].get<std::int64_t>() : 1;
    const std::int64_t have = k < progress.size() && progress[k].is_number_integer() ? progress[k].get<std::int64_t>()
                                                                                     : 0;
    done = have >= goal;
  }
  if (!done) Refuse("RENT_EVENT_NOT_CLEAR");
  json changed = json::object();
  // The rented hero becomes the player's for good.
  for (json& h : c.account.userData["invenList"])
    if (HeldNumber(h, "INVEN_ID") == HeldNumber(p, "rinven")) {
      h.erase("HERO_ETC_3");
      h["HERO_ETC_3"] = 0;
      changed["invenList"].push_back(h);
    }
  p["reward"] = 1;
  return {{"result", 1}, {"user_data", changed}};
}

// --- The beginner draw ---
json BeginnerMain(CommandContext& c) {
  const json& s = Sample(c, "beginner");
  return {{"result", 1}, {"beginner_time", HeldNumber(s, "time")}, {"beginner_reward", s.value("sets", json::array())}};
}

// The beginner draw is the beginner period's ("BEGINNER_STATUS" 1 in the player data, and for an
// account that keeps its start, before the period's end) and its heroes are kept once: a draw or
// a claim outside it, or after the heroes were kept, is refused.
json& BeginnerProgressOrRefuse(CommandContext& c) {
  json& p = Progress(c, "beginner");
  if (HeldNumber(c.account.userData, "BEGINNER_STATUS") != 1 || p.value("claimed", false) ||
      BeginnerSecondsLeft(c.state, c.account.userData, c.state.clock.Now()) == 0)
    Refuse("SERVERERROR_EVENT_TIMEOUT", "the beginner period is over or its heroes were kept");
  return p;
}

json BeginnerDraw(CommandContext& c) {
  const json sets = Sample(c, "beginner").value("sets", json::array());
  if (sets.empty()) Refuse("SERVERERROR_HUNT_TIMEOUT");
  json& p = BeginnerProgressOrRefuse(c);
  const json& set = sets[NextDraw(c.account, "beginnerDraws") % sets.size()];
  const json heroes = set.value("reward", json::array());
  p["drawn"] = heroes;
  return {{"result", 1}, {"gacha_list", heroes}, {"is_get", heroes.empty() ? json(0) : heroes[0]}};
}

json BeginnerReward(CommandContext& c) {
  const std::string& status = c.Require("status");
  if (status != "0" && status != "1") throw CommandError{"SERVERERROR_PARAMS", "status is 0 or 1"};
  json& p = BeginnerProgressOrRefuse(c);
  const json drawn = p.value("drawn", json::array());
  if (drawn.empty()) Refuse("BEGINNER_NOT_DRAWN");
  json changed = json::object();
  if (status == "1") {
    for (const json& id : drawn)
      if (id.is_number_integer()) GiveHero(c.account, id.get<int>(), 0, changed);
    p["drawn"] = json::array();
    p["claimed"] = true;
    return {{"result", 1}, {"user_data", changed}};
  }
  const json sets = Sample(c, "beginner").value("sets", json::array());
  const json& set = sets[NextDraw(c.account, "beginnerDraws") % sets.size()];
  p["drawn"] = set.value("reward", json::array());
  return {{"result", 1}, {"gacha_list", p["drawn"]}};
}

}  // namespace

void CountGoldBoxPoints(CommandContext& c, const Plays& plays, json& answer) {
  static constexpr Play kEarning[] = {Play::StoryClear, Play::HardClear,   Play::HellClear, Play::SpecialClear,
                                      Play::EventClear, Play::MemoryClear, Play::SideClear, Play::PvpWin,
                                      Play::ArenaWin,   Play::SancWin,     Play::MazeWin};
  std::int64_t won = 0;
  for (const Play p : kEarning)
    if (const auto it = plays.find(p); it != plays.end()) won += it->second;
  if (won == 0 || !EventOfListRunning(c, "EVENT_GOLD_BOX")) return;
  json changed = json::object(), shown = json::object();
  EarnGoldBoxPoints(c.account, c.state, won * kGoldBoxPointsPerWin, c.state.clock.Now(), changed, shown);
  if (!changed.empty()) MergeInto(answer["user_data"], changed);
  MergeInto(answer, shown);
}

std::int64_t BeginnerSecondsLeft(const State& s, const json& userData, std::int64_t now) {
  const auto start = userData.find(kBeginnerStart);
  if (start == userData.end() || !start->is_number_integer()) return -1;
  const auto sample = s.cannedAnswers.find(kSample);
  const json* beginner = sample != s.cannedAnswers.end() && sample->second.is_object() &&
                                 sample->second.contains("beginner")
                             ? &sample->second["beginner"]
                             : nullptr;
  const std::int64_t length = beginner ? HeldNumber(*beginner, "time") : 0;
  return std::max<std::int64_t>(0, start->get<std::int64_t>() + length - now);
}

void AddEventBoxCommands(CommandTable& table) {
  table["ebox.main.php"] = BoxMain;
  table["ebox.rank.php"] = BoxRank;
  table["ebox.reward.php"] = BoxOpen;
  table["rental.main.php"] = RentalMain;
  table["rental.rent.hero.php"] = Rent;
  table["rental.set.hero.php"] = Keep;
  table["beginner.main.php"] = BeginnerMain;
  table["beginner.set.status.php"] = BeginnerDraw;
  table["beginner.reward.php"] = BeginnerReward;
}

}  // namespace sandbox
