// The referral popup: the referral state, the owner's name of a code, entries and the ladder's
// rewards.
//
// A player's code is its member number. Each account keeps its own side in "referral":
// "entered" (the codes it entered, three at most) and "rewardno" (the required count of the
// last step it claimed); the referrals it counts are the accounts that entered its code, plus
// the sample counts "referralSample" ("tcnt" for the ladder, "acnt" in all) a seeded account
// may keep. An account flagged "GUEST" cannot enter codes.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::size_t kMaxEntries = 3;

struct Step {
  int key;
  const char* rKey;
  const char* rVal;
  int rCnt;
  const char* pay;  // the reward code paid ("" when the step pays nothing the sandbox keeps)
};
// The ladder, in order: its required counts name the popup's rows.
const Step kLadder[] = {{1, "GEM", "50", 50, "G50"},
                        {3, "COIN", "10000", 10000, "C10000"},
                        {5, "OP", "102", 1, ""},
                        {10, "GACHA", "5", 1, ""},
                        {20, "HERO", "429", 1, ""}};

json& Side(Account& a) {
  json& r = a.userData["referral"];
  if (!r.is_object()) r = json::object();
  if (!r.contains("entered") || !r["entered"].is_array()) r["entered"] = json::array();
  return r;
}

bool Entered(const json& data, std::int64_t code) {
  const auto r = data.find("referral");
  if (r == data.end() || !r->is_object()) return false;
  const auto e = r->find("entered");
  if (e == r->end() || !e->is_array()) return false;
  return std::any_of(e->begin(), e->end(), [code](const json& v) { return v.is_number_integer() && v == code; });
}

// The referrals of an account: the accounts that entered its code, plus its sample counts.
std::pair<std::int64_t, std::int64_t> Counts(const State& s, const Account& a) {
  std::int64_t referred = 0;
  for (const auto& [id, other] : s.accounts)
    if (id != a.memberno && Entered(other.userData, a.memberno)) ++referred;
  const json sample = a.userData.value("referralSample", json::object());
  return {HeldNumber(sample, "tcnt") + referred, HeldNumber(sample, "acnt") + referred};
}

json RecommendGet(CommandContext& c) {
  json& side = Side(c.account);
  const auto [tcnt, acnt] = Counts(c.state, c.account);
  json rewards = json::array();
  for (const Step& s : kLadder)
    rewards.push_back({{"key", s.key},
                       {"reward", json::array({{{"rKey", s.rKey}, {"rVal", s.rVal}, {"rCnt", s.rCnt}}})}});
  return {{"result", 1},
          {"recommend",
           {{"code", c.account.memberno},
            {"mcnt", side["entered"].size()},
            {"tcnt", tcnt},
            {"acnt", acnt},
            {"rewardno", HeldNumber(side, "rewardno")},
            {"rewards", rewards}}}};
}

// "recommend.set.php": claims the step after the last one claimed, once it is reached.
json RecommendSet(CommandContext& c) {
  json& side = Side(c.account);
  const std::int64_t claimed = HeldNumber(side, "rewardno");
  const auto due = std::find_if(std::begin(kLadder), std::end(kLadder),
                                [claimed](const Step& s) { return s.key > claimed; });
  if (due == std::end(kLadder)) Refuse("SERVERERROR_RECOMMEND_COMPLETE", "every step is claimed");
  if (Counts(c.state, c.account).first < due->key) Refuse("SERVERERROR_RECOMMEND_NOT_YET", "the step is not reached");
  side["rewardno"] = due->key;
  json changes = json::object();
  if (*due->pay) PayRewardCode(c.account, c.state, due->pay, 1, c.state.clock.Now(), changes);
  json answer = {{"result", 1}};
  if (!changes.empty()) answer["user_data"] = changes;
  return answer;
}

const Account& CodeOwner(CommandContext& c) {
  const std::optional<std::int64_t> code = WholeOrNone(c.Require("code"));
  if (!code) Refuse("SERVERERROR_RECOMMEND_NOT_FOUND", "the code is no number");
  if (*code == c.account.memberno) Refuse("SERVERERROR_RECOMMEND_MYSELF", "one's own code");
  const auto it = c.state.accounts.find(*code);
  if (it == c.state.accounts.end()) Refuse("SERVERERROR_RECOMMEND_NOT_FOUND", "no player has the code");
  return it->second;
}

json RecommendName(CommandContext& c) { return {{"result", 1}, {"name", CodeOwner(c).userData.value("NAME", "")}}; }

// "recommend.write.php": three entries, never one's own code, each code once, not for guests.
json RecommendWrite(CommandContext& c) {
  if (Flag(c.account.userData, "GUEST")) Refuse("SERVERERROR_RECOMMEND_GUEST");
  json& side = Side(c.account);
  if (side["entered"].size() >= kMaxEntries) Refuse("SERVERERROR_RECOMMEND_DAILY_END", "three codes entered");
  const Account& owner = CodeOwner(c);
  if (Entered(c.account.userData, owner.memberno)) Refuse("SERVERERROR_RECOMMEND_ALREADY", "the code was entered");
  side["entered"].push_back(owner.memberno);
  return {{"result", 1}};
}

}  // namespace

void AddReferralCommands(CommandTable& table) {
  table["recommend.get.php"] = RecommendGet;
  table["recommend.set.php"] = RecommendSet;
  table["recommend.name.php"] = RecommendName;
  table["recommend.write.php"] = RecommendWrite;
}

}  // namespace sandbox
