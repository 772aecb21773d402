// The lobby's arrival commands: the reward calendars of "profile.connect.reward.php", the
// lobby touch event of "profile.set.touch.php" and the access reward (the daily hero gift) of
// "daily.get.status.php" and "daily.set.reward.php". The server decides every state, time and
// reward itself from the account and its clock; the client's word is never taken for them.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kTouchSpacing = 30 * 60;
constexpr int kTouchLimit = 4;
constexpr int kTouchGems = 5;

std::int64_t IntOf(const json& data, const char* key, std::int64_t fallback = 0) {
  const auto it = data.find(key);
  return it != data.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

json& ObjectAt(json& data, const char* key) {
  json& o = data[key];
  if (!o.is_object()) o = json::object();
  return o;
}

// The calendars: connect type -> the calendar's code and its daily reward.
struct Calendar {
  int type;
  int code;
  int gems;
};
constexpr Calendar kCalendars[] = {{3, 102, 20}, {5, 101, 30}, {6, 106, 50}};

// One visit a server day moves a calendar on and pays its day's gems.
json ConnectReward(CommandContext& c) {
  const int type = std::atoi(c.Require("connect_type").c_str());
  const Calendar* cal = nullptr;
  for (const Calendar& k : kCalendars)
    if (k.type == type) cal = &k;
  if (!cal) return {{"result", 1}, {"is_on", false}};
  json& d = c.account.userData;
  json& state = ObjectAt(ObjectAt(d, "CONNECT_REWARD"), std::to_string(type).c_str());
  const std::int64_t today = c.state.clock.Now() / kDay;
  std::int64_t count = IntOf(state, "cnt");
  const bool newDay = IntOf(state, "day", -1) != today;
  if (newDay) {
    ++count;
    state["cnt"] = count;
    state["day"] = today;
    d["GEMS"] = IntOf(d, "GEMS") + cal->gems;
  }
  json answer = {{"result", 1}, {"is_on", newDay}, {"code", cal->code}, {"calender_cnt", count}};
  answer["reward"] = "G" + std::to_string(cal->gems);
  answer["user_data"] = {{"GEMS", d["GEMS"]}};
  return answer;
}

// The touch reward: at most kTouchLimit a day and one each 30 minutes, by the server's clock.
json SetTouch(CommandContext& c) {
  json& d = c.account.userData;
  json& touch = ObjectAt(d, "TOUCH_EVENT");
  const std::int64_t now = c.state.clock.Now();
  if (IntOf(touch, "day", -1) != now / kDay) {
    touch["day"] = now / kDay;
    touch["cnt"] = 0;
  }
  const std::int64_t count = IntOf(touch, "cnt");
  if (count >= kTouchLimit || now - IntOf(touch, "last", -kTouchSpacing) < kTouchSpacing)
    return {{"result", 1}, {"event_data", count}, {"event_reward", ""}};
  touch["cnt"] = count + 1;
  touch["last"] = now;
  d["GEMS"] = IntOf(d, "GEMS") + kTouchGems;
  return {{"result", 1}, {"event_data", count + 1}, {"event_reward", "GEM"}, {"user_data", {{"GEMS", d["GEMS"]}}}};
}

// The access reward row: reward codes, values and waiting times (seconds since the previous).
struct Gift {
  const char* code;
  int value;
  int wait;
};
constexpr Gift kGifts[] = {{"C", 5000, 600}, {"G", 20, 1800}, {"S", 30, 3600}, {"H", 2, 7200}, {"H", 28, 10800}};

// The row's state starts anew each server day; "got" counts collected rewards and "since" is
// when the next one began to count.
json& GiftState(CommandContext& c) {
  json& g = ObjectAt(c.account.userData, "HERO_GIFT");
  const std::int64_t now = c.state.clock.Now();
  if (IntOf(g, "day", -1) != now / kDay) g = {{"day", now / kDay}, {"got", 0}, {"since", now}};
  return g;
}

json GiftAnswer(CommandContext& c, json& g) {
  const std::int64_t now = c.state.clock.Now();
  const std::int64_t got = IntOf(g, "got");
  json list = json::array();
  for (std::size_t i = 0; i < std::size(kGifts); ++i) {
    const Gift& gift = kGifts[i];
    const bool complete = static_cast<std::int64_t>(i) < got;
    const bool next = static_cast<std::int64_t>(i) == got;
    const std::int64_t remain = next ? std::max<std::int64_t>(0, IntOf(g, "since") + gift.wait - now) : gift.wait;
    list.push_back({{"reward", gift.code},
                    {"value", gift.value},
                    {"remain", remain},
                    {"complete", complete},
                    {"next", next},
                    {"wait", gift.wait}});
  }
  return {{"result", 1}, {"gift_list", list}, {"vip_bonus", 1}};
}

json DailyStatus(CommandContext& c) { return GiftAnswer(c, GiftState(c)); }

// A claim is paid only when the server's own clock says the next reward is due.
json DailyReward(CommandContext& c) {
  json& g = GiftState(c);
  const std::int64_t got = IntOf(g, "got");
  if (got >= static_cast<std::int64_t>(std::size(kGifts)))
    Refuse("SERVERERROR_REWARD_TIME", "every reward of the day is collected");
  const Gift& gift = kGifts[got];
  const std::int64_t now = c.state.clock.Now();
  if (IntOf(g, "since") + gift.wait > now) Refuse("SERVERERROR_REWARD_TIME", "the reward is not due");
  json& d = c.account.userData;
  const std::string code = gift.code;
  if (code == "C") d["COINS"] = IntOf(d, "COINS") + gift.value;
  if (code == "G") d["GEMS"] = IntOf(d, "GEMS") + gift.value;
  g["got"] = got + 1;
  g["since"] = now;
  json answer = GiftAnswer(c, g);
  answer["user_data"] = {{"COINS", IntOf(d, "COINS")}, {"GEMS", IntOf(d, "GEMS")}};
  return answer;
}

}  // namespace

void AddDailyCommands(CommandTable& table) {
  table["profile.connect.reward.php"] = ConnectReward;
  table["profile.set.touch.php"] = SetTouch;
  table["daily.get.status.php"] = DailyStatus;
  table["daily.set.reward.php"] = DailyReward;
}

}  // namespace sandbox
