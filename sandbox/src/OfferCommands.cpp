// The goblin merchant, the hero choice and the purchase-bonus gifts.
//
// The goblin merchant sells one offer while the account's event list runs a GOBLIN_SHOP_OPEN
// event: the offer is the sandbox's row for that event's value ("OPTION_VALUE2", the number the
// client sends back), priced here whatever the client shows, and sold once ("is_buy"). The hero
// choice offers a fixed list of heroes while a CHOICE_HEROES event runs; one pick of an offered
// choice index adds that hero, once. The purchase-bonus gifts list the steps of the running
// ADD_PURCHASE_BONUS event and the account's points ("PURCHASE_EPOINT"). A refusal answers
// result 2 with its reason and leaves the account as it was.
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr const char* kGoblinClosed = "SERVERERROR_GOBLIN_SHOP_CLOSED";
constexpr const char* kGoblinSold = "SERVERERROR_SOLD_OUT";
constexpr const char* kNoGems = "SERVERERROR_USERGEM";
constexpr const char* kChoiceClosed = "SERVERERROR_EVENT_CLOSED";
constexpr const char* kChoiceUnknown = "SERVERERROR_HCHOICE_IDX";
constexpr const char* kChoiceDone = "SERVERERROR_HCHOICE_DONE";
constexpr const char* kGoblinBought = "goblinBought";
constexpr const char* kChoiceTaken = "heroChoiceTaken";

// One goblin offer: the event's number, what it sells (a hero "H<id>" or an item "P<id>_<n>")
// and its price in gems.
struct GoblinRow {
  const char* no;
  const char* item;
  const char* price;
  std::int64_t gems;
};
constexpr GoblinRow kGoblinRows[] = {
    {"1", "H429", "G300", 300},
    {"2", "P21_10", "G100", 100},
};

// The hero choice's offer: hero id and the choice index sent back.
struct ChoiceRow {
  int hero;
  int idx;
};
constexpr ChoiceRow kChoiceRows[] = {{101, 11}, {671, 12}, {429, 13}};

// The purchase bonus's steps: points needed and rewards.
struct GiftRow {
  int price;
  std::vector<std::pair<const char*, int>> rewards;
};
const std::vector<GiftRow>& GiftRows() {
  static const std::vector<GiftRow> rows = {
      {100, {{"P21", 5}, {"P24", 2}}},
      {300, {{"JGACHA", 1}, {"JGACHA", 1}, {"JGACHA", 1}, {"P44", 1}}},
      {600, {{"O10110", 1}}},
      {1000, {{"HERO", 429}, {"P24", 3}}},
  };
  return rows;
}

// The running event of a kind in the account's list, or null.
const json* RunningEvent(const CommandContext& c, const char* kind) {
  const auto it = c.account.userData.find("eventList");
  if (it == c.account.userData.end() || !it->is_array()) return nullptr;
  for (const json& e : *it)
    if (e.is_object() && e.value("OPTION_KEY", "") == kind && EventRunning(e, c.state.clock.Now())) return &e;
  return nullptr;
}

std::string EventValue(const json& e) {
  const auto it = e.find("OPTION_VALUE2");
  if (it == e.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<std::int64_t>());
  return {};
}

bool Listed(const json& d, const char* key, const json& value) {
  const auto it = d.find(key);
  return it != d.end() && it->is_array() && std::find(it->begin(), it->end(), value) != it->end();
}
void List(json& d, const char* key, const json& value) {
  if (!d.contains(key) || !d[key].is_array()) d[key] = json::array();
  d[key].push_back(value);
}

const GoblinRow* GoblinOffer(const CommandContext& c) {
  const json* e = RunningEvent(c, "GOBLIN_SHOP_OPEN");
  if (!e) return nullptr;
  const std::string no = EventValue(*e);
  for (const GoblinRow& r : kGoblinRows)
    if (no == r.no) return &r;
  return nullptr;
}

json GoblinOpen(CommandContext& c) {
  const GoblinRow* r = GoblinOffer(c);
  if (!r) Refuse(kGoblinClosed);
  return {{"result", 1},
          {"no", r->no},
          {"item", r->item},
          {"price", r->price},
          {"is_buy", Listed(c.account.userData, kGoblinBought, r->no) ? 1 : 0}};
}

json GoblinBuy(CommandContext& c) {
  const std::string& no = c.Require("no");
  const GoblinRow* r = GoblinOffer(c);
  if (!r || no != r->no) Refuse(kGoblinClosed, "no " + no);
  json& d = c.account.userData;
  if (Listed(d, kGoblinBought, r->no)) Refuse(kGoblinSold);
  if (HeldNumber(d, "GEMS") < r->gems) Refuse(kNoGems);
  json changed = json::object();
  d["GEMS"] = HeldNumber(d, "GEMS") - r->gems;
  changed["GEMS"] = d["GEMS"];
  PayRewardCode(c.account, c.state, r->item, 1, c.state.clock.Now(), changed);
  List(d, kGoblinBought, r->no);
  return {{"result", 1}, {"user_data", changed}};
}

json ChoiceList() {
  json list = json::array();
  for (const ChoiceRow& r : kChoiceRows) list.push_back({{"hero", r.hero}, {"idx", r.idx}});
  return list;
}

json HeroChoiceMain(CommandContext& c) {
  if (!RunningEvent(c, "CHOICE_HEROES")) Refuse(kChoiceClosed);
  return {{"result", 1}, {"choice_reward", ChoiceList()}};
}

json HeroChoicePick(CommandContext& c) {
  if (!RunningEvent(c, "CHOICE_HEROES")) Refuse(kChoiceClosed);
  const std::string& idxText = c.Require("idx");
  const ChoiceRow* row = nullptr;
  for (const ChoiceRow& r : kChoiceRows)
    if (idxText == std::to_string(r.idx)) row = &r;
  if (!row) Refuse(kChoiceUnknown, "idx " + idxText);
  json& d = c.account.userData;
  if (HeldNumber(d, kChoiceTaken) != 0) Refuse(kChoiceDone);
  json changed = json::object();
  const std::int64_t id = GiveHero(c.account, row->hero, 0, changed);
  d[kChoiceTaken] = 1;
  return {{"result", 1}, {"b_gacha_list", json::array({id})}, {"user_data", changed}};
}

json PurchaseGifts(CommandContext& c) {
  if (!RunningEvent(c, "ADD_PURCHASE_BONUS")) Refuse(kChoiceClosed);
  json steps = json::array();
  for (const GiftRow& r : GiftRows()) {
    json rewards = json::array();
    for (const auto& [key, value] : r.rewards) rewards.push_back({{"rewardKey", key}, {"rewardVal", value}});
    steps.push_back({{"price", r.price}, {"reward", rewards}});
  }
  return {{"result", 1}, {"epoint", HeldNumber(c.account.userData, "PURCHASE_EPOINT")}, {"qevent_list", steps}};
}

}  // namespace

void AddOfferCommands(CommandTable& table) {
  table["goblin.open.shop.php"] = GoblinOpen;
  table["goblin.buy.item.php"] = GoblinBuy;
  table["hchoice.main.php"] = HeroChoiceMain;
  table["hchoice.set.status.php"] = HeroChoicePick;
  table["event.get.gift.php"] = PurchaseGifts;
}

}  // namespace sandbox
