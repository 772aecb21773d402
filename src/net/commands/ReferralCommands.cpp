/*
 * Builds the referral request texts and reads the referral state and a code owner's name. Both
 * requests that carry a code pass it through CleanCode, so the name lookup and the entry send the
 * same form of what was typed. The readers return an error for a missing required part, but
 * ReadState drops single malformed steps and keeps the rest.
 */
#include "net/commands/ReferralCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::referral {

std::string ClaimText() { return CommandText("recommend.set.php"); }

// Only "&" is dropped, so "ab&c" becomes "abc"; spaces and letter case stay as typed.
std::string CleanCode(const std::string& typed) {
  std::string out;
  out.reserve(typed.size());
  for (char c : typed)
    if (c != '&') out += c;
  return out;
}

std::string NameText(const std::string& code) { return CommandText("recommend.name.php").Add("code", CleanCode(code)); }
std::string WriteText(const std::string& code) {
  return CommandText("recommend.write.php").Add("code", CleanCode(code));
}

engine::Result<State> ReadState(const std::string& text) {
  using namespace net::answer;
  auto parsed = ParseObject(text);
  if (!parsed) return engine::Error{parsed.error()};
  std::string error;
  const nlohmann::json* r = NeedObject(*parsed, "recommend", error);
  if (!r) return engine::Error{error};
  State s;
  s.code = Int(*r, "code").value_or(0);
  s.mcnt = IntOr(*r, "mcnt", 0);
  s.tcnt = IntOr(*r, "tcnt", 0);
  s.acnt = IntOr(*r, "acnt", 0);
  s.rewardno = IntOr(*r, "rewardno", 0);
  if (const nlohmann::json* steps = Field(*r, "rewards"); steps && steps->is_array()) {
    for (const nlohmann::json& e : *steps) {
      // The key is tested first because IntOr below would turn a missing one into 0, a step that
      // needs no referrals.
      if (!e.is_object() || !Int(e, "key")) continue;
      const nlohmann::json* rewards = Field(e, "reward");
      // The empty test must come before the [0] access, which is undefined on an empty constant
      // array. Only the first reward of a step is kept.
      if (!rewards || !rewards->is_array() || rewards->empty() || !(*rewards)[0].is_object()) continue;
      const nlohmann::json& first = (*rewards)[0];
      Step step;
      step.key = IntOr(e, "key", 0);
      step.rKey = TextOr(first, "rKey");
      step.rVal = TextOr(first, "rVal");
      step.rCnt = IntOr(first, "rCnt", 0);
      s.rewards.push_back(std::move(step));
    }
  }
  return s;
}

engine::Result<std::string> ReadName(const std::string& text) {
  auto parsed = answer::ParseObject(text);
  if (!parsed) return engine::Error{parsed.error()};
  return answer::NeedText(*parsed, "name");
}

}  // namespace net::referral
