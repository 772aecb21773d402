// The lobby shell's commands: the stage clear list the stage panels wait for, the red-dot
// alarm state of the header, the four push switches of the options screen, and the server
// clock with the stamina it has charged since the last look.
#include <algorithm>
#include <nlohmann/json.hpp>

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
  const json& d = c.account.userData;
  json daily = json::array({0, 0});
  if (const auto it = d.find("DAILY_MISSION"); it != d.end() && it->is_array() && it->size() == 2) daily = *it;
  return {{"result", 1},
          {"new_message", IntOf(d, "NEW_MESSAGE", 0)},
          {"sub_mission", IntOf(d, "MISSION_COUNT", 0)},
          {"daily_mission", daily},
          {"quest_is_on", IntOf(d, "GUILD_QUEST_ID", 0)}};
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

// The goods of a running event shop: the event id must name an EVENT_SHOP event of the account.
json EventShopList(CommandContext& c) {
  const std::string& id = c.Require("event_id");
  bool known = false;
  if (const auto it = c.account.userData.find("eventList"); it != c.account.userData.end() && it->is_array())
    for (const json& e : *it)
      if (e.is_object() && e.value("OPTION_KEY", "") == "EVENT_SHOP" && e.value("OPTION_VALUE2", "") == id)
        known = true;
  if (!known) throw CommandError{"SERVERERROR_EVENTSHOP_UNOPENED", "no event shop " + id};
  const json& d = c.account.userData;
  const auto limits = d.find("EVENT_SHOP_LIMIT");
  return {{"result", 1},
          {"event_shop_limit", limits != d.end() && limits->is_array() ? *limits : json::array()},
          {"event_shop_list", json::array()}};
}

}  // namespace

void AddLobbyCommands(CommandTable& table) {
  table["profile.get.stage.php"] = StageClearList;
  table["profile.check.alarm.php"] = Alarms;
  table["profile.set.push.php"] = SetPush;
  table["profile.get.time.php"] = ServerTime;
  table["profile.main.php"] = MainInfo;
  table["profile.set.points.php"] = SetPoints;
  table["eventshop.get.list.php"] = EventShopList;
}

}  // namespace sandbox
