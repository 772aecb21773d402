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
