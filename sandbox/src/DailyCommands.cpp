// The lobby's arrival commands: the reward calendars of "profile.connect.reward.php", the
// lobby touch event of "profile.set.touch.php" and the access reward (the daily hero gift) of
// "daily.get.status.php" and "daily.set.reward.php". The server decides every state, time and
// reward itself from the account and its clock; the client's word is never taken for them.
#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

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

// The calendars: connect type -> the calendar's code, its month number (-1: the count of days
// visited, the monthly calendar's running number), its days and the day rewards, in turn.
struct Calendar {
  int type;
  int code;
  int month;
  int days;
};
constexpr Calendar kCalendars[] = {{0, 101, 0, 7}, {1, 106, 0, 30}, {3, 102, 0, 14}, {5, 101, -1, 30}, {6, 106, 0, 30}};
// A day's reward in the calendar's own codes: coins, gems, stamina, "P<item>_<n>",
// "GACHA_<n>" summons, "J<hero>_<n>" pieces, "H<hero>" a hero, "OP_<kind>" an option card pack,
// each paid by PayRewardCode.
constexpr const char* kDayRewards[] = {"C5000",   "G20",    "S30", "P96_1", "GACHA_1",
                                       "J130_10", "C10000", "G50", "H19",   "OP_1"};

std::string DayReward(int day) { return kDayRewards[static_cast<std::size_t>(day) % std::size(kDayRewards)]; }

// One visit a server day moves a calendar on and pays its day's reward.
json ConnectReward(CommandContext& c) {
  const int type = std::atoi(c.Require("connect_type").c_str());
  const Calendar* cal = nullptr;
  for (const Calendar& k : kCalendars)
    if (k.type == type) cal = &k;
  if (!cal) return {{"result", 1}, {"is_on", false}};
  json& d = c.account.userData;
  json& state = ObjectAt(ObjectAt(d, "CONNECT_REWARD"), std::to_string(type).c_str());
  const std::int64_t today = ServerDay(c.state.clock.Now());
  std::int64_t count = IntOf(state, "cnt");
  const bool newDay = IntOf(state, "day", -1) != today && count < cal->days;
  std::string reward;
  json changed = {{"GEMS", IntOf(d, "GEMS")}, {"COINS", IntOf(d, "COINS")}};
  if (newDay) {
    reward = DayReward(static_cast<int>(count));
    ++count;
    state["cnt"] = count;
    state["day"] = today;
    PayRewardCode(c.account, c.state, reward, 1, c.state.clock.Now(), changed);
  }
  json days = json::array();
  for (int i = 0; i < cal->days; ++i) days.push_back({{"REWARD", DayReward(i)}, {"EDAY", i + 1}});
  json answer = {
      {"result", 1},         {"is_on", newDay},        {"code", cal->code},
      {"reward_cnt", count}, {"connect_reward", days}, {"calender_cnt", cal->month < 0 ? count : cal->month}};
  answer["reward"] = reward;
  answer["user_data"] = changed;
  return answer;
}

// The touch reward: at most kTouchLimit a day and one each 30 minutes, by the server's clock.
json SetTouch(CommandContext& c) {
  json& d = c.account.userData;
  json& touch = ObjectAt(d, "TOUCH_EVENT");
  const std::int64_t now = c.state.clock.Now();
  if (IntOf(touch, "day", -1) != ServerDay(now)) {
    touch["day"] = ServerDay(now);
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

// The daily hero gift: a chain of gifts (kind 1: 20, kind 2: 4), one due each kGiftWait seconds
// after the previous claim (or the day's first look), at most kGiftsADay claims a server day.
// The chain's kind is the account's "HERO_GIFT_TYPE" (1 when unset).
constexpr int kGiftWait = 600;
constexpr int kGiftsADay = 4;
struct ChainGift {
  const char* code;  // the kind letter, or "P" and the item id
  int value;
  int vip;  // the bonus multiplier (kind 2)
};
constexpr ChainGift kChain1[] = {{"C", 5000, 1}, {"G", 20, 1},    {"S", 30, 1},    {"H", 28, 1},    {"C", 10000, 1},
                                 {"G", 30, 1},   {"J", 1, 1},     {"S", 40, 1},    {"C", 15000, 1}, {"P101", 3, 1},
                                 {"G", 40, 1},   {"H", 2, 1},     {"C", 20000, 1}, {"S", 50, 1},    {"R", 1, 1},
                                 {"G", 50, 1},   {"C", 25000, 1}, {"P101", 5, 1},  {"S", 60, 1},    {"H", 28, 1}};
constexpr ChainGift kChain2[] = {{"G", 50, 1}, {"C", 30000, 2}, {"H", 2, 1}, {"G", 100, 3}};

const ChainGift& GiftAt(int type, std::size_t i) { return type == 2 ? kChain2[i] : kChain1[i]; }

// Pays a gift: coins, gems and stamina are counted on the account (the new counts noted in
// `changed`); the draws, pieces and items are shown only.
void PayGift(CommandContext& c, const ChainGift& g, json& changed) {
  if (g.code[0] != '\0' && g.code[1] == '\0')
    PayCounted(c.account, g.code[0], static_cast<std::int64_t>(g.value) * g.vip, c.state.clock.Now(), changed);
}

int GiftType(const json& d) { return IntOf(d, "HERO_GIFT_TYPE", 1) == 2 ? 2 : 1; }
int ChainLength(int type) {
  return type == 2 ? static_cast<int>(std::size(kChain2)) : static_cast<int>(std::size(kChain1));
}

// "max" (the chain position) lasts; "today" (claims) and "since" start anew each server day.
json& GiftState(CommandContext& c) {
  json& g = ObjectAt(c.account.userData, "HERO_GIFT");
  const std::int64_t now = c.state.clock.Now();
  if (IntOf(g, "day", -1) != ServerDay(now)) {
    g["day"] = ServerDay(now);
    g["today"] = 0;
    g["since"] = now;
  }
  return g;
}

json GiftAnswer(CommandContext& c, json& g) {
  const int type = GiftType(c.account.userData);
  const std::int64_t now = c.state.clock.Now();
  const std::int64_t max = IntOf(g, "max");
  const std::int64_t today = IntOf(g, "today");
  const std::int64_t remain = std::max<std::int64_t>(0, IntOf(g, "since") + kGiftWait - now);
  json keys = json::array(), values = json::array(), vips = json::array(), list = json::array();
  for (int i = 0; i < ChainLength(type); ++i) {
    const ChainGift& gift = GiftAt(type, static_cast<std::size_t>(i));
    const std::string code = gift.code;
    const int value = gift.value;
    keys.push_back(code);
    values.push_back(value);
    if (type == 2) vips.push_back(gift.vip);
    const bool next = i == max && today < kGiftsADay;
    list.push_back({{"reward", code},
                    {"value", value},
                    {"remain", next ? remain : kGiftWait},
                    {"complete", i < max},
                    {"next", next},
                    {"wait", kGiftWait}});
  }
  json answer = {{"result", 1},
                 {"daily_type", type},
                 {"current_count", today},
                 {"max_count", max},
                 {"reward_date", kGiftWait},
                 {"remain_time", remain},
                 {"event_key_list", keys},
                 {"event_value_list", values},
                 {"gift_list", list}};
  if (type == 2) answer["vip_count"] = vips;
  return answer;
}

json DailyStatus(CommandContext& c) { return GiftAnswer(c, GiftState(c)); }

// A claim is paid only when the server's own clock says the next gift is due, within the day's
// four and the chain's length.
json DailyReward(CommandContext& c) {
  json& g = GiftState(c);
  json& d = c.account.userData;
  const int type = GiftType(d);
  const std::int64_t max = IntOf(g, "max");
  if (max >= ChainLength(type)) Refuse("SERVERERROR_REWARD_COMPLETE", "the gift chain is done");
  if (IntOf(g, "today") >= kGiftsADay) Refuse("SERVERERROR_REWARD_COUNT", "four gifts are collected today");
  const std::int64_t now = c.state.clock.Now();
  if (IntOf(g, "since") + kGiftWait > now) Refuse("SERVERERROR_REWARD_TIME", "the gift is not due");
  const std::size_t i = static_cast<std::size_t>(max);
  json changed = {{"COINS", IntOf(d, "COINS")}, {"GEMS", IntOf(d, "GEMS")}};
  PayGift(c, GiftAt(type, i), changed);
  g["max"] = max + 1;
  g["today"] = IntOf(g, "today") + 1;
  g["since"] = now;
  json answer = GiftAnswer(c, g);
  answer["user_data"] = changed;
  return answer;
}

}  // namespace

json DueRewardEvents(const Account& account, std::int64_t now) {
  // A running campaign event (its second value the calendar's code) names the first calendar of
  // that code; it is listed while that calendar still owes today's visit.
  json due = json::array();
  const json& d = account.userData;
  const auto list = d.find("eventList");
  if (list == d.end() || !list->is_array()) return due;
  const auto states = d.find("CONNECT_REWARD");
  for (const json& e : *list) {
    if (!e.is_object() || e.value("OPTION_KEY", "") != "EVENT_CONNECT_TYPE2" || !EventRunning(e, now)) continue;
    const std::string code = e.value("OPTION_VALUE2", "");
    const Calendar* cal = nullptr;
    for (const Calendar& k : kCalendars)
      if (!cal && std::to_string(k.code) == code) cal = &k;
    if (!cal) continue;
    const std::string type = std::to_string(cal->type);
    const json none = json::object();
    const json& state = states != d.end() && states->is_object() && states->contains(type) ? (*states)[type] : none;
    const bool owed = IntOf(state, "day", -1) != ServerDay(now) && IntOf(state, "cnt") < cal->days;
    const bool listed = std::any_of(due.begin(), due.end(), [&](const json& v) { return v["val"] == cal->type; });
    if (owed && !listed) due.push_back({{"val", cal->type}});
  }
  return due;
}

void AddDailyCommands(CommandTable& table) {
  table["profile.connect.reward.php"] = ConnectReward;
  table["profile.set.touch.php"] = SetTouch;
  table["daily.get.status.php"] = DailyStatus;
  table["daily.set.reward.php"] = DailyReward;
}

}  // namespace sandbox
