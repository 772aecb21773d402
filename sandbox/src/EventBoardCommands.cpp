// The benefits board and the level-up event rewards: the board's banners of
// "epopup.main.php" (every offer key the client draws, one it does not know, marks, open ends
// and end dates by the server's clock), the level-up event's rows of "event.get.lquest.php"
// and their claims by "profile.event.quest.php": only the first unclaimed row, only once the
// account's level reaches it, only while the account's level-up event runs. The claimed row's
// key joins the account's quest list.
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>

#include "Clock.h"
#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

// One banner: its key, its notify mark and its end in days from now (-1: no end).
struct BannerRow {
  const char* ekey;
  bool mark;
  int days;
};
constexpr BannerRow kGroup1[] = {
    {"BEGINNER", false, -1},     {"MASTER", false, -1},   {"GOLDEN", false, 5},        {"GREEN_LEAF", false, 4},
    {"MOON_BLESSING", false, 3}, {"NY", false, 2},        {"SPRING_PICNIC", false, 6}, {"PRE_CHRISTMAS", false, 7},
    {"CHRISTMAS", false, 9},     {"FIRST", false, 12},    {"BLUE_SKY", false, -1},     {"DAILY", false, -1},
    {"MASTER_2", false, -1},     {"MASTER_3", false, -1},
};
constexpr BannerRow kGroup2[] = {
    {"OPEN_PICKUP", true, 6},      {"ADD_PURCHASE_BONUS", false, 2}, {"EVENT_SUB_QUEST", false, 4},
    {"EVENT_CALENDER", false, 10}, {"HALLOWEEN_BOX", false, 3},
};
constexpr BannerRow kGroup3[] = {
    {"SP_CHALLENGE", true, -1},         {"HERO_GIFT", false, -1},      {"EVENT_CONNECT_TYPE1", false, -1},
    {"EVENT_CONNECT_TYPE2", false, -1}, {"BEGINNER_QUEST", false, -1}, {"MIDRANGE_QUEST", false, -1},
};

// The yyyyMMddHH stamp of a Unix time, in UTC.
std::int64_t StampOf(std::int64_t unix) {
  const std::time_t t = static_cast<std::time_t>(unix);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return (((static_cast<std::int64_t>(tm.tm_year) + 1900) * 100 + tm.tm_mon + 1) * 100 + tm.tm_mday) * 100 + tm.tm_hour;
}

template <std::size_t N>
json Group(const BannerRow (&rows)[N], std::int64_t now) {
  json list = json::array();
  for (const BannerRow& r : rows)
    // Half a day past the whole days, so the days left read the same at any hour.
    list.push_back({{"ekey", r.ekey},
                    {"mark", r.mark ? 1 : 0},
                    {"retime", r.days == -1 ? -1 : StampOf(now + r.days * kDaySeconds + kDaySeconds / 2)}});
  return list;
}

json BoardMain(CommandContext& c) {
  const std::int64_t now = c.state.clock.Now();
  return {{"result", 1},
          {"popuplist", {{"1", Group(kGroup1, now)}, {"2", Group(kGroup2, now)}, {"3", Group(kGroup3, now)}}}};
}

// The level-up event's rows: a level and its reward.
struct LevelRow {
  const char* rkey;
  int level;
  const char* rval;
};
constexpr LevelRow kLevelRows[] = {
    {"L5", 5, "G50"}, {"L10", 10, "P33_2"}, {"L15", 15, "C5000"}, {"L20", 20, "F10"}, {"L30", 30, "G200"},
};

bool HasQuest(const json& d, const std::string& id) {
  const auto list = d.find("questList");
  if (list == d.end() || !list->is_array()) return false;
  for (const json& q : *list)
    if (q.is_object() && q.value("QUEST_ID", "") == id) return true;
  return false;
}

bool LevelEventRuns(const json& d, std::int64_t now) {
  const auto list = d.find("eventList");
  if (list == d.end() || !list->is_array()) return false;
  for (const json& e : *list)
    if (e.is_object() && e.value("OPTION_KEY", "") == "EVENT_QUEST" && EventRunning(e, now)) return true;
  return false;
}

json LevelQuestList(CommandContext& c) {
  if (!LevelEventRuns(c.account.userData, c.state.clock.Now())) Refuse("EVENT_END_ERROR", "no level-up event runs");
  json rows = json::array();
  for (const LevelRow& r : kLevelRows) rows.push_back({{"rkey", r.rkey}, {"rval", r.rval}});
  return {{"result", 1}, {"epoint", HeldNumber(c.account.userData, "LEVEL")}, {"qevent_list", rows}};
}

json LevelQuestClaim(CommandContext& c) {
  const std::string key = c.Require("quest_data");
  json& d = c.account.userData;
  if (!LevelEventRuns(d, c.state.clock.Now())) Refuse("EVENT_END_ERROR", "no level-up event runs");
  const LevelRow* target = nullptr;
  for (const LevelRow& r : kLevelRows)
    if (!HasQuest(d, r.rkey)) {
      target = &r;
      break;
    }
  if (!target || key != target->rkey) Refuse("FESTIVAL_EVENT_NOT_TARGET", "only the first unclaimed row is claimed");
  if (HeldNumber(d, "LEVEL") < target->level) Refuse("FESTIVAL_EVENT_LEVEL_LOW", "the level is below the row's");
  json changed = json::object();
  PayRewardCode(c.account, c.state, target->rval, 1, c.state.clock.Now(), changed);
  if (!d["questList"].is_array()) d["questList"] = json::array();
  d["questList"].push_back({{"QUEST_ID", target->rkey}, {"QUEST_DATA", 1}});
  changed["questList"] = d["questList"];
  return {{"result", 1}, {"user_data", changed}};
}

}  // namespace

void AddEventBoardCommands(CommandTable& table) {
  table["epopup.main.php"] = BoardMain;
  table["event.get.lquest.php"] = LevelQuestList;
  table["profile.event.quest.php"] = LevelQuestClaim;
}

}  // namespace sandbox
