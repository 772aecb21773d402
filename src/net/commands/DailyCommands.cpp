/*
 * Writes the texts of the lobby's daily commands and reads their answers into plain structs. Each
 * struct reader parses the text first and passes a parse error straight on. Most fields then go
 * through one lenient number reader that turns missing or unreadable values into 0, so a reader
 * fails only where it checks for something itself.
 */
#include "net/commands/DailyCommands.h"

#include <cctype>
#include <charconv>

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::daily {

namespace {

using nlohmann::json;

// The number a text starts with (after spaces and a sign); 0 when it has none or no int holds it.
int LeadingNumber(const std::string& t) {
  std::size_t i = 0;
  while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
  // from_chars takes a minus but no plus, so the plus is skipped by hand. In "+-5" it is left in
  // place, which makes the text read as 0 and not as -5.
  if (i < t.size() && t[i] == '+' && !(i + 1 < t.size() && t[i + 1] == '-')) ++i;
  int n = 0;
  const auto [end, ec] = std::from_chars(t.data() + i, t.data() + t.size(), n);
  // Reading stops at the first character that is no digit, so "12abc" gives 12; a number too large
  // for an int gives 0.
  return ec == std::errc{} ? n : 0;
}

// A whole number an int holds, or the number a text starts with; 0 otherwise.
int Number(const json& v) {
  // JSON numbers with a fraction part are not integers here, so 3.0 falls through to the last line
  // and reads as 0.
  if (v.is_number_integer()) return answer::WholeAs<int>(v).value_or(0);
  if (v.is_string()) return LeadingNumber(v.get_ref<const std::string&>());
  return 0;
}
int Number(const json& o, const char* key) {
  const json* v = answer::Field(o, key);
  return v ? Number(*v) : 0;
}

// A switch: true, or a number other than 0.
bool IsOn(const json& v) { return (v.is_boolean() && v.get<bool>()) || (v.is_number() && v.get<double>() != 0); }

}  // namespace

std::string ConnectRewardText(int connectType) {
  return CommandText("profile.connect.reward.php").Add("connect_type", connectType);
}

engine::Result<ConnectRewardAnswer> ReadConnectReward(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  ConnectRewardAnswer out;
  if (const json* on = answer::Field(*a, "is_on")) out.isOn = IsOn(*on);
  out.code = Number(*a, "code");
  out.calendarDays = Number(*a, "calender_cnt");
  return out;
}

// Reads the same answer as ReadConnectReward, but also keeps the claimed count and the list of
// days.
engine::Result<CalendarAnswer> ReadCalendar(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  CalendarAnswer out;
  if (const json* on = answer::Field(*a, "is_on")) out.isOn = IsOn(*on);
  out.code = Number(*a, "code");
  out.calendarDays = Number(*a, "calender_cnt");
  out.rewardCount = Number(*a, "reward_cnt");
  if (const json* days = answer::Field(*a, "connect_reward"); days && days->is_array()) {
    for (const json& d : *days) {
      if (!d.is_object()) continue;
      // An object without "EDAY" is still added, with day 0, so a listed day need not have a
      // usable number.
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
  // The keys are the one required list: without them, or with an entry that is no text, the whole
  // answer is refused.
  if (!keys || !keys->is_array()) return engine::Error{"the answer has no \"event_key_list\""};
  for (const json& k : *keys) {
    if (!k.is_string()) return engine::Error{"\"event_key_list\" holds a value that is no text"};
    out.keys.push_back(k.get<std::string>());
  }
  // A missing list leaves the vector empty, and an unreadable entry becomes 0 instead of being
  // dropped, so later entries keep their index. Nothing here makes these lists as long as `keys`;
  // check each size before sharing an index.
  auto ints = [&](const char* key, std::vector<int>& into) {
    const json* list = answer::Field(*a, key);
    if (!list || !list->is_array()) return;
    for (const json& v : *list) into.push_back(Number(v));
  };
  ints("event_value_list", out.values);
  ints("vip_count", out.vips);
  return out;
}

std::string ReadReason(const std::string& text) {
  const auto a = answer::Parse(text);
  // A text that cannot be parsed gives the same empty result as an answer without a reason, so
  // callers cannot tell the two apart.
  return a ? answer::TextOr(*a, "reason") : std::string();
}

std::string TouchText() { return CommandText("profile.set.touch.php"); }

engine::Result<TouchAnswer> ReadTouch(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  TouchAnswer out;
  // Stricter than Number: a text such as "5" leaves the count unset. An integer that no int holds
  // sets it to 0.
  if (const json* v = answer::Field(*a, "event_data"); v && v->is_number_integer())
    out.eventData = answer::WholeAs<int>(*v).value_or(0);
  const json* reward = answer::Field(*a, "event_reward");
  out.gemReward = reward && reward->is_string() && *reward == "GEM";
  return out;
}

}  // namespace net::daily
