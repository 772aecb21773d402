/*
 * Writes the shop menu's command texts and reads two answers, the drawn option cards and the
 * option-card event's counts. Both readers take the whole answer text and give either the value or
 * an error; ReadOptionDraw leaves its parsing to the gacha reader.
 */
#include "net/commands/ShopMenuCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/GachaCommands.h"

namespace net::shopmenu {

std::string ShopDataText() { return CommandText("itemshop.get.php"); }

std::string OptionDrawText(const std::string& serverCode, int count) {
  return CommandText("itemshop.buy.option.php").Add("option_type", serverCode).Add("option_count", count);
}

// The same "gacha_list" form as the summon screen's option-card answers.
engine::Result<std::vector<int>> ReadOptionDraw(const std::string& answer) {
  return net::gacha::ReadOptionCards(answer);
}

std::string OptionInfoText(int nonce) { return CommandText("itemshop.get.option.php").Add("r", nonce); }

engine::Result<OptionInfo> ReadOptionInfo(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  OptionInfo out;
  // An absent "result" reads as 1, not as the 0 a fresh OptionInfo holds.
  out.result = static_cast<int>(answer::IntOr(*doc, "result", 1));
  // The three counts have no defaults: the first one missing ends the read with its own error, so
  // a caller gets no half-filled OptionInfo.
  const auto mcnt = answer::NeedInt(*doc, "mcnt");
  if (!mcnt) return engine::Error{mcnt.error()};
  const auto ocnt = answer::NeedInt(*doc, "ocnt");
  if (!ocnt) return engine::Error{ocnt.error()};
  const auto rtime = answer::NeedInt(*doc, "rtime");
  if (!rtime) return engine::Error{rtime.error()};
  out.mcnt = static_cast<int>(*mcnt);
  out.ocnt = static_cast<int>(*ocnt);
  out.rtime = static_cast<int>(*rtime);
  return out;
}

std::string BonusClaimText(const std::string& pack) {
  return CommandText("bonus.validate.php").Add("bonus_pack", pack);
}

}  // namespace net::shopmenu
