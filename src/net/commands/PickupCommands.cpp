/*
 * Builds the pickup event's request texts and turns the JSON answers into plain values. Both
 * readers stop at the first fault and return it as an error, so a caller gets a whole answer or
 * none. In the board reader one Reading gathers the faults of several lookups, and its ok() must
 * be asked before the values read through it are passed on.
 */
#include "net/commands/PickupCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::pickup {

std::string MainText() { return CommandText("pickup.main.php"); }

engine::Result<MainAnswer> ReadMain(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  answer::Reading r;
  MainAnswer out;
  out.cost = r.Need(*doc, "cost");
  out.etime = r.Need(*doc, "etime");
  out.rcnt = r.Need(*doc, "rcnt");
  if (!r.ok()) return engine::Error{r.error()};
  std::string error;
  const nlohmann::json* steps = answer::NeedArray(*doc, "step", error);
  if (!steps) return engine::Error{error};
  for (std::size_t i = 0; i < steps->size(); ++i) {
    const nlohmann::json& item = (*steps)[i];
    // The index counts from 0, so a fault in the third entry is reported under "step 2: ".
    const std::string where = "step " + std::to_string(i) + ": ";
    Step s;
    // The one key is read as a number and again as text, and the entry passes only when both
    // readings succeed.
    s.nCount = r.Need(item, "rkey", where);
    s.rkey = r.NeedText(item, "rkey", where);
    s.rval = r.NeedText(item, "rval", where);
    if (!r.ok()) return engine::Error{r.error()};
    out.steps.push_back(std::move(s));
  }
  const nlohmann::json* picks = answer::NeedArray(*doc, "pick", error);
  if (!picks) return engine::Error{error};
  for (std::size_t i = 0; i < picks->size(); ++i) {
    const nlohmann::json& item = (*picks)[i];
    const std::string where = "pick " + std::to_string(i) + ": ";
    Pick p;
    p.nIndex = r.Need(item, "rkey", where);
    // MayText, unlike the NeedText used for a step, lets a covered cell through without its
    // reward.
    p.rval = r.MayText(item, "rval", where);
    if (!r.ok()) return engine::Error{r.error()};
    out.picks.push_back(std::move(p));
  }
  return out;
}

std::string RewardText(int no) { return CommandText("pickup.reward.php").Add("no", no); }

engine::Result<std::string> ReadReward(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  auto reward = answer::NeedText(*doc, "reward");
  if (!reward) return engine::Error{reward.error()};
  return *reward;
}

}  // namespace net::pickup
