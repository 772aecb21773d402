#include "net/commands/DailyCommands.h"

#include <cstdlib>

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::daily {

namespace {

using nlohmann::json;

// A whole number, or the number a text starts with; 0 otherwise.
int Number(const json& o, const char* key) {
  const json* v = answer::Field(o, key);
  if (!v) return 0;
  if (v->is_number_integer()) return v->get<int>();
  if (v->is_string()) return std::atoi(v->get_ref<const std::string&>().c_str());
  return 0;
}

}  // namespace

std::string ConnectRewardText(int connectType) {
  return CommandText("profile.connect.reward.php").Add("connect_type", connectType);
}

engine::Result<ConnectRewardAnswer> ReadConnectReward(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  ConnectRewardAnswer out;
  if (const json* on = answer::Field(*a, "is_on"))
    out.isOn = (on->is_boolean() && on->get<bool>()) || (on->is_number() && on->get<int>() != 0);
  out.code = Number(*a, "code");
  out.calendarDays = Number(*a, "calender_cnt");
  return out;
}

engine::Result<CalendarAnswer> ReadCalendar(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  CalendarAnswer out;
  if (const json* on = answer::Field(*a, "is_on"))
    out.isOn = (on->is_boolean() && on->get<bool>()) || (on->is_number() && on->get<int>() != 0);
  out.code = Number(*a, "code");
  out.calendarDays = Number(*a, "calender_cnt");
  out.rewardCount = Number(*a, "reward_cnt");
  if (const json* days = answer::Field(*a, "connect_reward"); days && days->is_array()) {
    for (const json& d : *days) {
      if (!d.is_object()) continue;
      out.days.push_back({answer::TextOr(d, "REWARD"), Number(d, "EDAY")});
    }
  }
  return out;
}

std::string HeroGiftStatusText() { return CommandText("daily.get.status.php"); }
std::string HeroGiftClaimText() { return CommandText("daily.set.reward.php"); }

engine::Result<HeroGiftAnswer> ReadHeroGift(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  HeroGiftAnswer out;
  out.dailyType = Number(*a, "daily_type");
  out.currentCount = Number(*a, "current_count");
  out.maxCount = Number(*a, "max_count");
  out.rewardDate = Number(*a, "reward_date");
  out.remainTime = Number(*a, "remain_time");
  const json* keys = answer::Field(*a, "event_key_list");
  if (!keys || !keys->is_array()) return engine::Error{"the answer has no \"event_key_list\""};
  for (const json& k : *keys) {
    if (!k.is_string()) return engine::Error{"\"event_key_list\" holds a value that is no text"};
    out.keys.push_back(k.get<std::string>());
  }
  auto ints = [&](const char* key, std::vector<int>& into) {
    const json* list = answer::Field(*a, key);
    if (!list || !list->is_array()) return;
    for (const json& v : *list)
      into.push_back(v.is_number_integer() ? v.get<int>()
                     : v.is_string()       ? std::atoi(v.get_ref<const std::string&>().c_str())
                                           : 0);
  };
  ints("event_value_list", out.values);
  ints("vip_count", out.vips);
  return out;
}

std::string ReadReason(const std::string& text) {
  const auto a = answer::Parse(text);
  return a ? answer::TextOr(*a, "reason") : std::string();
}

std::string TouchText() { return CommandText("profile.set.touch.php"); }

engine::Result<TouchAnswer> ReadTouch(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  TouchAnswer out;
  if (const json* v = answer::Field(*a, "event_data"); v && v->is_number_integer()) out.eventData = v->get<int>();
  const json* reward = answer::Field(*a, "event_reward");
  out.gemReward = reward && reward->is_string() && *reward == "GEM";
  return out;
}

}  // namespace net::daily
