/*
 * Builds the promotion requests and reads the two answers that carry data, the count of videos and
 * the dealt slots. Both readers refuse an answer that is no JSON object or lacks its key, so a
 * returned struct was filled from the answer.
 */
#include "net/commands/PromotionCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::promotion {

std::string InfoText() { return CommandText("promotion.get.info.php"); }

engine::Result<InfoAnswer> ReadInfo(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  answer::Reading r;
  InfoAnswer out;
  out.p_current_cnt = r.Need(*doc, "p_current_cnt");
  if (!r.ok()) return engine::Error{r.error()};
  return out;
}

std::string ResetText() { return CommandText("promotion.reset.reward.php"); }

engine::Result<ResetAnswer> ReadReset(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  const nlohmann::json* slots = answer::Field(*doc, "slot_data");
  if (!slots || !slots->is_array()) return engine::Error{"key \"slot_data\" is no array"};
  ResetAnswer out;
  for (const nlohmann::json& s : *slots) {
    // One wrong element refuses the whole list. Skipping it would move the later codes down a
    // place, and a code's position is its slot.
    if (!s.is_string()) return engine::Error{"an element of \"slot_data\" is no text"};
    out.slot_data.push_back(s.get<std::string>());
  }
  return out;
}

namespace {
constexpr const char* kSetReward = "promotion.set.reward.php";
}

std::string SlotText(const std::string& slotName) { return CommandText(kSetReward).Add("slot", slotName); }
// Overload for a slot held as a number: SlotText(3) asks for the same slot as SlotText("3").
std::string SlotText(int slot) { return CommandText(kSetReward).Add("slot", slot); }
std::string TypeText(int promotionType) { return CommandText(kSetReward).Add("promotion_type", promotionType); }

}  // namespace net::promotion
