// The guild lobby's services, on the sample of sandbox/data/guild_services.json (read once at
// start into State::guildServices):
//
// - the own guild's answer carries its VIP tier, points and time ("gvip_level", "gvip_point",
//   "gvip_etime"), the shop list "guild_shop_list" (a product sold out by the sample or once
//   the player has bought its limit), "gvip_connect" 0 when the attendance of a member whose
//   attendance follows the day ("daily_members") is due today, "gvip_reward" 0 while the
//   day's gift is not taken, and "reward_data": a rank reward of "rank_rewards" paid (its rank
//   row's codes in the answer's "user_data") and reported to its player once, "rtype" -1
//   otherwise;
// - "guild.set.connect.php": a member's attendance of the day;
// - "guild.set.dreward.php": the guild VIP's daily gift of the guild's tier ("gdaily_reward"),
//   once a server day; a second one is refused;
// - "guild.buy.item.php?product_id=N&product_key=CODE&product_value=COUNT": a product of the
//   own guild's shop, paid in its price (guild coins, item 14), never the client's word.
//
// Refusals answer result 2 with a reason: no guild ("SERVERERROR_GUILDNO"), the gift taken
// ("GUILD_GIFT_ALREADY_TAKEN"), an unknown product or code ("SERVERERROR_NOT_FOUND_SHOP_ID"), a
// product sold out ("SERVERERROR_SOLD_OUT", with "errorcode" 2, on which the client asks for
// the list again), a bad count ("SERVERERROR_PRODUCT_VALUE"), too few guild coins
// ("SERVERERROR_NOT_ENOUGH_ITEM").
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GuildStore.h"
#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

using namespace guilds;

constexpr const char* kUserKey = "guildServices";  // the player's own marks in "user_data"
constexpr std::int64_t kMultiMax = 99;

std::int64_t Today(const State& s) { return ServerDay(s.clock.Now()); }

// The sample of a guild ({} when it has none).
const json& GuildSample(const State& s, std::int64_t guildId) {
  static const json none = json::object();
  const auto guilds = s.guildServices.find("guilds");
  if (guilds == s.guildServices.end() || !guilds->is_object()) return none;
  const auto it = guilds->find(std::to_string(guildId));
  return it != guilds->end() && it->is_object() ? *it : none;
}

json& Marks(Account& a) {
  json& m = a.userData[kUserKey];
  if (!m.is_object()) m = json::object();
  return m;
}
std::int64_t Mark(const Account& a, const char* key) {
  const auto it = a.userData.find(kUserKey);
  return it != a.userData.end() && it->is_object() ? HeldNumber(*it, key) : 0;
}

bool DailyMember(const State& s, std::int64_t memberno) {
  const json list = s.guildServices.value("daily_members", json::array());
  for (const json& m : list)
    if (m.is_number_integer() && m.get<std::int64_t>() == memberno) return true;
  return false;
}

std::int64_t Bought(const Account& a, std::int64_t productId) {
  const auto it = a.userData.find(kUserKey);
  if (it == a.userData.end() || !it->is_object()) return 0;
  const auto b = it->find("bought");
  return b != it->end() && b->is_object() ? HeldNumber(*b, std::to_string(productId).c_str()) : 0;
}

// Pays a reported rank reward: the codes of its row in the item price table
// ("GUILD_RANK_REWARD_<rank>" for a weekly reward, "GUILD_SEASON_RANK_REWARD_<rank>" otherwise,
// codes joined by "|"), the row the lobby's reward popup shows, each paid by PayRewardCode.
void PayRankReward(const State& s, Account& a, int rtype, std::int64_t rank, json& changed) {
  const auto row = s.prices.find((rtype == 0 ? "GUILD_RANK_REWARD_" : "GUILD_SEASON_RANK_REWARD_") +
                                 std::to_string(rank));
  if (row == s.prices.end()) return;
  for (const std::string& code : SplitText(row->second, '|')) PayRewardCode(a, s, code, 1, s.clock.Now(), changed);
}

State::GuildMember& MemberOrRefuse(CommandContext& c) {
  State::GuildMember* m = MemberOf(c.state, c.account.memberno);
  if (!m) Refuse("SERVERERROR_GUILDNO", "the player has no guild");
  return *m;
}

json Connect(CommandContext& c) {
  MemberOrRefuse(c);
  Marks(c.account)["connectDay"] = Today(c.state);
  return json{{"result", 1}};
}

json DailyReward(CommandContext& c) {
  const State::GuildMember& m = MemberOrRefuse(c);
  const std::int64_t today = Today(c.state);
  if (Mark(c.account, "giftDay") == today) Refuse("GUILD_GIFT_ALREADY_TAKEN", "the day's gift is taken");
  const json& sample = GuildSample(c.state, m.guildId);
  const std::string tier = std::to_string(sample.value("gvip_level", 1));
  const json gifts = c.state.guildServices.value("daily_gifts", json::object()).value(tier, json::array());
  json changed = json::object();
  json given = json::array();
  for (const json& g : gifts) {
    if (!g.is_string() || !PayRewardCode(c.account, c.state, g.get<std::string>(), 1, c.state.clock.Now(), changed))
      continue;
    given.push_back(g);
  }
  Marks(c.account)["giftDay"] = today;
  return json{{"result", 1}, {"gdaily_reward", given}, {"user_data", changed}};
}

json Buy(CommandContext& c) {
  const State::GuildMember& m = MemberOrRefuse(c);
  const auto id = WholeOrNone(c.Require("product_id"));
  const json* product = nullptr;
  const json& sample = GuildSample(c.state, m.guildId);
  if (const auto shop = sample.find("shop"); id && shop != sample.end() && shop->is_array())
    for (const json& p : *shop)
      if (p.is_object() && p.value("PRODUCT_ID", std::int64_t{0}) == *id) product = &p;
  if (!product) Refuse("SERVERERROR_NOT_FOUND_SHOP_ID", "product_id " + c.Require("product_id"));
  const std::string code = product->value("PRODUCT_VALUE", std::string());
  if (c.Require("product_key") != code)
    Refuse("SERVERERROR_NOT_FOUND_SHOP_ID", "product_key " + c.Require("product_key"));
  const auto count = WholeOrNone(c.Require("product_value"));
  const bool multi = product->value("IS_MULTI", 0) != 0;
  if (!count || *count < 1 || *count > (multi ? kMultiMax : 1)) Refuse("SERVERERROR_PRODUCT_VALUE");
  const std::int64_t limit = product->value("LIMIT", std::int64_t{0});
  const std::int64_t done = Bought(c.account, *id);
  if (product->value("PRODUCT_STATUS", 0) != 0 || (limit > 0 && done + *count > limit)) {
    json r = Refusal("SERVERERROR_SOLD_OUT");
    r["errorcode"] = 2;
    return r;
  }
  // The price: guild coins (item 14), "P14_<n>" each.
  const std::string price = product->value("PRODUCT_PRICE", std::string());
  const auto bar = price.find('_');
  const auto each = bar == std::string::npos ? std::nullopt : WholeOrNone(price.substr(bar + 1));
  if (price.size() < 2 || price[0] != 'P' || !each) Refuse("SERVERERROR_NOT_FOUND_SHOP_ID", "price " + price);
  json changed = json::object();
  if (!TakeItem(c.account, price.substr(0, bar), static_cast<int>(*each * *count), changed))
    Refuse("SERVERERROR_NOT_ENOUGH_ITEM");
  if (!PayRewardCode(c.account, c.state, code, *count, c.state.clock.Now(), changed))
    Refuse("SERVERERROR_NOT_FOUND_SHOP_ID", "product " + code);
  json& bought = Marks(c.account)["bought"];
  if (!bought.is_object()) bought = json::object();
  bought[std::to_string(*id)] = done + *count;
  return json{{"result", 1}, {"user_data", changed}};
}

}  // namespace

namespace guilds {

void AddServiceValues(const State& s, const State::Guild& g, Account* viewer, json& answer) {
  const json& sample = GuildSample(s, g.id);
  answer["gvip_level"] = sample.value("gvip_level", 1);
  answer["gvip_point"] = sample.value("gvip_point", 0);
  answer["gvip_etime"] = sample.value("gvip_etime", 0);
  answer["gvip_connect"] = 1;
  answer["gvip_reward"] = 1;
  answer["reward_data"] = {{"rtype", -1}, {"rank", 0}, {"rcnt", 0}};
  if (sample.contains("shop")) {
    json list = json::array();
    for (const json& p : sample["shop"]) {
      if (!p.is_object()) continue;
      json row = p;
      row.erase("LIMIT");
      const std::int64_t limit = p.value("LIMIT", std::int64_t{0});
      if (viewer && limit > 0 && Bought(*viewer, p.value("PRODUCT_ID", std::int64_t{0})) >= limit)
        row["PRODUCT_STATUS"] = 1;
      list.push_back(std::move(row));
    }
    answer["guild_shop_list"] = std::move(list);
  }
  if (!viewer) return;
  const std::int64_t today = Today(s);
  if (DailyMember(s, viewer->memberno) && Mark(*viewer, "connectDay") != today) answer["gvip_connect"] = 0;
  if (Mark(*viewer, "giftDay") != today) answer["gvip_reward"] = 0;
  // A rank reward is paid and reported to its player once: the answer's "user_data" carries
  // what it gave, so the header and the inventory show it with the popup.
  const json rewards = s.guildServices.value("rank_rewards", json::object());
  if (const auto r = rewards.find(std::to_string(viewer->memberno));
      r != rewards.end() && r->is_object() && Mark(*viewer, "rewardReported") == 0) {
    const int rtype = r->value("rtype", 0);
    const std::int64_t rank = r->value("rank", std::int64_t{1});
    answer["reward_data"] = {{"rtype", rtype}, {"rank", rank}, {"rcnt", r->value("rcnt", 0)}};
    json changed = json::object();
    PayRankReward(s, *viewer, rtype, rank, changed);
    if (!changed.empty()) answer["user_data"] = std::move(changed);
    Marks(*viewer)["rewardReported"] = 1;
  }
}

}  // namespace guilds

void ReadGuildServices(const std::filesystem::path& dataDir, State& state, std::vector<std::string>& errors) {
  std::ifstream in(dataDir / "guild_services.json");
  if (!in) return;
  json doc = json::parse(in, nullptr, false);
  if (!doc.is_object()) {
    errors.push_back("sandbox/data/guild_services.json is no JSON object");
    return;
  }
  // A part of the wrong shape is left out (and reported), so no command trips over it.
  const std::pair<const char*, bool> parts[] = {
      {"guilds", true}, {"daily_gifts", true}, {"rank_rewards", true}, {"daily_members", false}};
  for (const auto& [key, object] : parts) {
    const auto it = doc.find(key);
    if (it == doc.end() || (object ? it->is_object() : it->is_array())) continue;
    errors.push_back(std::string("sandbox/data/guild_services.json: \"") + key + "\" is of the wrong kind; left out");
    doc.erase(key);
  }
  if (const auto g = doc.find("guilds"); g != doc.end()) {
    for (auto it = g->begin(); it != g->end();) {
      const bool fine = it->is_object() && (!it->contains("shop") || (*it)["shop"].is_array()) &&
                        (!it->contains("gvip_level") || (*it)["gvip_level"].is_number_integer());
      if (fine) {
        ++it;
        continue;
      }
      errors.push_back("sandbox/data/guild_services.json: guild " + it.key() + " is malformed; left out");
      it = g->erase(it);
    }
  }
  state.guildServices = std::move(doc);
}

void AddGuildServiceCommands(CommandTable& table) {
  table["guild.set.connect.php"] = Connect;
  table["guild.set.dreward.php"] = DailyReward;
  table["guild.buy.item.php"] = Buy;
}

}  // namespace sandbox
