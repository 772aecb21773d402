/*
 * Covers three separate offers: the goblin merchant, the hero choice and the purchase bonus, each
 * with its command texts and the readers of their answers. Values from one answer feed the next
 * command, as the goblin offer's number goes into the purchase and a choice's index into the pick.
 * The readers differ in strictness: some return an error, the hero list drops bad entries, and the
 * pick falls back to 0.
 */
#include "net/commands/OfferCommands.h"

#include "net/CWWWConnect.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::offers {

std::string GoblinOpenText() { return CommandText("goblin.open.shop.php"); }

std::string GoblinBuyText(const std::string& no) { return CommandText("goblin.buy.item.php").Add("no", no); }

engine::Result<GoblinOffer> ReadGoblinOffer(const std::string& text) {
  auto j = answer::ParseObject(text);
  if (!j) return engine::Error{j.error()};
  answer::Reading r;
  GoblinOffer o;
  o.no = r.NeedText(*j, "no");
  o.item = r.NeedText(*j, "item");
  o.price = r.NeedText(*j, "price");
  // Read outside the Reading, so a missing flag is no error and means not sold. Only 1 counts as
  // sold; a 2 would read as false.
  o.isBuy = answer::IntOr(*j, "is_buy", 0) == 1;
  if (!r.ok()) return engine::Error{r.error()};
  return o;
}

engine::Result<net::shop::BuyAnswer> ReadGoblinBuy(const std::string& text) { return net::shop::ReadBuy(text); }

std::string HeroChoiceMainText() { return CommandText("hchoice.main.php"); }

std::string HeroChoicePickText(int idx) {
  // The pick's text starts its pairs with "&", as the choice page has always sent it.
  return CommandText("hchoice.set.status.php").Text() + "&idx=" + CWWWConnect::Escape(std::to_string(idx));
}

engine::Result<std::vector<HeroChoice>> ReadHeroChoices(const std::string& text) {
  auto j = answer::ParseObject(text);
  if (!j) return engine::Error{j.error()};
  std::string error;
  const nlohmann::json* list = answer::NeedArray(*j, "choice_reward", error);
  if (!list) return engine::Error{error};
  std::vector<HeroChoice> out;
  for (const nlohmann::json& e : *list) {
    const nlohmann::json* hero = answer::Field(e, "hero");
    const nlohmann::json* idx = answer::Field(e, "idx");
    const auto heroId = hero ? answer::WholeAs<int>(*hero) : std::nullopt;
    const auto index = idx ? answer::WholeAs<int>(*idx) : std::nullopt;
    // An entry needs both numbers, since the pick is sent by its index. A dropped entry leaves no
    // trace in the result.
    if (!heroId || !index) continue;
    out.push_back({*heroId, *index});
  }
  return out;
}

// Has no error channel: text that does not parse, a missing list and an empty one all give 0, so
// callers must take 0 as no hero.
int ReadHeroChoicePick(const std::string& text) {
  const auto j = answer::Parse(text);
  if (!j) return 0;
  const nlohmann::json* list = answer::Field(*j, "b_gacha_list");
  if (!list || !list->is_array() || list->empty()) return 0;
  // IntOr looks a value up by key, so the bare first element is wrapped in a small object to reuse
  // its conversion and default. A list of 41 and 7 gives 41.
  const nlohmann::json wrapped = {{"id", list->front()}};
  return answer::IntOr(wrapped, "id", 0);
}

std::string PurchaseGiftText() { return CommandText("event.get.gift.php"); }

engine::Result<PurchaseGifts> ReadPurchaseGifts(const std::string& text) {
  auto j = answer::ParseObject(text);
  if (!j) return engine::Error{j.error()};
  answer::Reading r;
  PurchaseGifts g;
  g.eventPoint = r.Need(*j, "epoint");
  std::string error;
  const nlohmann::json* list = answer::NeedArray(*j, "qevent_list", error);
  // Passing the list's error into the Reading lets the next line report either failure, and it
  // also ensures that list is not null when the loop starts.
  if (!list) r.Fail("", error);
  if (!r.ok()) return engine::Error{r.error()};
  for (const nlohmann::json& e : *list) {
    GiftStep step;
    step.price = answer::IntOr(e, "price", 0);
    if (const nlohmann::json* rewards = answer::Field(e, "reward"); rewards && rewards->is_array())
      for (const nlohmann::json& w : *rewards)
        step.rewards.push_back({answer::TextOr(w, "rewardKey"), answer::IntOr(w, "rewardVal", 0)});
    g.steps.push_back(std::move(step));
  }
  return g;
}

}  // namespace net::offers
