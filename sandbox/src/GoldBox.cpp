/*
 * Keeps an account's gold box progress in its user data and pays what a box holds. Opening a box
 * picks the next content of the sample in turn and hands its code to the payer, which sorts it by
 * head into a gacha draw, a card pack or a plain reward code. Earning points raises the stored
 * totals, then pays the accumulation rewards just crossed.
 */
#include "GoldBox.h"

#include <cstddef>
#include <iostream>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "Holdings.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr const char* kGoldBoxSample = "event.boxes";

json& GoldBoxProgressOf(Account& a) {
  json& p = a.userData[kGoldBoxProgress];
  if (!p.is_object()) p = json::object();
  return p;
}

// The box item a content code is named by: its head and its number ("P13_10" is "P13" 10); a
// counted kind written without "_" ("C50000") by its letters and amount; any other code by
// itself, one of it.
std::pair<std::string, std::int64_t> GoldBoxItemOf(const std::string& code) {
  // A second part that is no whole number counts as 1, and parts after it are ignored.
  const std::vector<std::string> parts = SplitText(code, '_');
  if (parts.size() >= 2) return {parts[0], WholeOrNone(parts[1]).value_or(1)};
  // A word matches only when all the rest is a number, so "GACHA" is not taken for "G".
  for (const char* letters : {"STAMINA", "EXP", "C", "G", "F", "S"}) {
    const std::string word = letters;
    if (code.size() > word.size() && code.rfind(word, 0) == 0)
      if (const auto n = WholeOrNone(code.substr(word.size()))) return {word, *n};
  }
  return {code, 1};
}

bool GoldBoxUnpaid(const std::string& code, const char* why) {
  std::cerr << "sandbox: box content \"" << code << "\" not paid: " << why << "\n";
  return false;
}

}  // namespace

const json& GoldBoxSample(const State& s) {
  // Static because callers keep iterators into the returned object and compare them with the end
  // from a second call.
  static const json kEmpty = json::object();
  const auto it = s.cannedAnswers.find(kGoldBoxSample);
  if (it == s.cannedAnswers.end() || !it->second.is_object()) return kEmpty;
  const auto box = it->second.find("goldbox");
  return box != it->second.end() && box->is_object() ? *box : kEmpty;
}

bool PayBoxReward(Account& a, const State& s, const std::string& code, std::int64_t now, json& changed, json& answer) {
  const std::vector<std::string> parts = SplitText(code, '_');
  const std::string& head = parts.front();
  if (head.rfind("EBOX", 0) == 0) return GoldBoxUnpaid(code, "a box holds no box");
  const auto [key, value] = GoldBoxItemOf(code);
  const json boxItem = {{"REWARD_KEY", key}, {"REWARD_VALUE", value}};
  if (head == "GACHA" && parts.size() == 2) {
    // A summon ticket in a box is one draw of its gacha.
    const auto gacha = WholeOrNone(parts[1]);
    // The range is checked before the id is narrowed to int.
    if (!gacha || *gacha <= 0 || *gacha > std::numeric_limits<int>::max()) return GoldBoxUnpaid(code, "no gacha id");
    if (!PayBoxDraw(a, s, static_cast<int>(*gacha), boxItem, changed, answer))
      return GoldBoxUnpaid(code, "no summon row to draw from");
    return true;
  }
  if (head == "OP" && parts.size() <= 2) {
    // Checked here because GoldBoxItemOf would quietly turn an unreadable kind into 1.
    if (parts.size() == 2 && !WholeOrNone(parts[1])) return GoldBoxUnpaid(code, "no card pack kind");
    return PayBoxDraw(a, s, std::nullopt, boxItem, changed, answer);
  }
  // Draws are gathered apart, so a refused code leaves the answer untouched.
  json drawn = json::object();
  if (!PayRewardCode(a, s, code, 1, now, changed, &drawn)) return false;
  answer["box_item"] = boxItem;
  answer.update(drawn);
  return true;
}

bool OpenGoldBox(Account& a, const State& s, std::int64_t now, json& changed, json& answer) {
  const auto contents = GoldBoxSample(s).find("box_reward");
  // An empty list must stop here, as its size is the divisor below.
  if (contents == GoldBoxSample(s).end() || !contents->is_array() || contents->empty()) return false;
  const std::int64_t opened = std::max<std::int64_t>(0, HeldNumber(GoldBoxProgressOf(a), "opened"));
  // With 3 contents and 4 boxes opened, 4 % 3 = 1 picks the second content.
  const json& content = (*contents)[static_cast<std::size_t>(opened) % contents->size()];
  if (!PayBoxReward(a, s, HeldText(content, "reward"), now, changed, answer)) return false;
  // Counted only after the payment succeeded, so a refused content stays next in turn.
  GoldBoxProgressOf(a)["opened"] = opened + 1;
  return true;
}

void EarnGoldBoxPoints(Account& a, const State& s, std::int64_t points, std::int64_t now, json& changed, json& shown) {
  if (points <= 0) return;
  json& p = GoldBoxProgressOf(a);
  const std::int64_t was = HeldNumber(p, "sum");
  const std::int64_t total = was + points;
  p["sum"] = total;
  p["point"] = HeldNumber(p, "point") + points;
  const auto rewards = GoldBoxSample(s).find("acmlt_reward");
  if (rewards == GoldBoxSample(s).end() || !rewards->is_array()) return;
  // From 90 with 30 points the total is 120: thresholds 100 and 120 pay now, 90 does not.
  for (const json& r : *rewards)
    if (const std::int64_t at = HeldNumber(r, "point"); at > was && at <= total)
      PayRewardCode(a, s, BoardTicketCode(HeldText(r, "reward")), 1, now, changed, &shown);
}

}  // namespace sandbox
