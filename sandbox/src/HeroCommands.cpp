// The hero commands: choosing the representative hero (owned, not a rental, not of element
// Z), the like lock, the collection rewards, potential steps, skins and the temple summon (the
// forum list with its rating is one of the forum commands). Every price and reward is the
// world's own: from its tables (the potential and skin tables the client reads too), the
// account's temple list and its discount events; a client's price that differs is refused
// with a "reason".
#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

// Reads the world's own JSON leniently: a missing key, and a value that is not an integer, such as
// the text "5", both come back as 0. Callers therefore can't tell an absent field from a stored
// zero, and several checks below lean on that.
std::int64_t IntOf(const json& data, const char* key) {
  const auto it = data.find(key);
  return it != data.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// The strict counterpart of IntOf, for what the client sends. Both failures of stoll, no digits
// and out of range, derive from logic_error and end in the same refusal. A minus sign is accepted,
// so a caller that needs a range must check it.
std::int64_t Number(CommandContext& c, const char* key) {
  const std::string& text = c.Require(key);
  try {
    std::size_t used = 0;
    const std::int64_t n = std::stoll(text, &used);
    // stoll stops at the first character it can't use, so "12x" would pass as 12 without comparing
    // the consumed length to the whole text.
    if (used == text.size()) return n;
  } catch (const std::logic_error&) {
  }
  throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is not a number"};
}

// Even a mere lookup through this writes to the account: a missing key becomes an empty list, and
// a value of another type is replaced by one.
json& ListOf(Account& a, const char* key) {
  json& list = a.userData[key];
  if (!list.is_array()) list = json::array();
  return list;
}

// The pointer leads into invenList itself, so handlers change the hero by writing through it.
// Adding to or erasing from that list can invalidate it.
json* OwnedHero(Account& a, std::int64_t id) {
  for (json& e : ListOf(a, "invenList"))
    if (e.is_object() && IntOf(e, "INVEN_ID") == id) return &e;
  return nullptr;
}

json* OwnedHero(CommandContext& c) { return OwnedHero(c.account, Number(c, "inven_id")); }

// The account's item entry of a code ("P25", "J671"); made with count 0 when missing.
json& HeroCommandsItemEntry(Account& a, const std::string& code) {
  json& items = ListOf(a, "itemList");
  for (json& e : items)
    if (e.is_object() && e.value("ITEM_ID", "") == code) return e;
  // Growing the array may move its entries, so a reference returned for one code must not be kept
  // across a call that may add another.
  items.push_back({{"ITEM_ID", code}, {"ITEM_CNT", 0}});
  return items.back();
}

// A cost code with its amount ("J671_10"): the item code and the count; false when malformed.
bool SplitCost(const std::string& text, std::string& code, std::int64_t& count) {
  const auto cut = text.find('_');
  // At least two characters must stand before the underscore: "J671_10" cuts at 4 and gives "J671"
  // and 10, while "P_5" cuts at 1 and is malformed.
  if (cut == std::string::npos || cut < 2) return false;
  code = text.substr(0, cut);
  try {
    std::size_t used = 0;
    count = std::stoll(text.substr(cut + 1), &used);
    // The whole rest must be the number, so "J671_1_0" fails: stoll reads one character of three.
    // With nothing after the underscore stoll throws, which also ends as false.
    return used == text.size() - cut - 1 && count >= 0;
  } catch (const std::logic_error&) {
    return false;
  }
}

// Whether an event entry of the account runs now ("STIME"/"ETIME" as yyyymmddhh, UTC).
bool EventRuns(const json& e, std::int64_t now) {
  const std::time_t t = static_cast<std::time_t>(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  // Packs the date into one comparable number: 5 March 2024, 14 h gives 2024030514. The start hour
  // is included and the end hour is not; an entry without "ETIME" reads as 0 there and never runs.
  const std::int64_t stamp = (tm.tm_year + 1900) * 1000000LL + (tm.tm_mon + 1) * 10000LL + tm.tm_mday * 100LL +
                             tm.tm_hour;
  return IntOf(e, "STIME") <= stamp && stamp < IntOf(e, "ETIME");
}

// The world's price of a skin after its discount: the first running all-skins or this-skin
// event of the account's list gives the percent, rounded up against the player.
std::int64_t SkinPrice(const Account& a, std::int64_t base, int heroId, int skin, std::int64_t now) {
  int percent = 0;
  if (const auto it = a.userData.find("eventList"); it != a.userData.end() && it->is_array())
    for (const json& e : *it) {
      if (!e.is_object() || !EventRuns(e, now)) continue;
      const std::string kind = HeldText(e, "OPTION_KEY");
      const bool all = kind == "EVENT_IMAGE_ALL_DISCOUNT";
      // A discount for one skin names it in the same form as the price table's key, so skin 2 of
      // hero 429 is "429_2".
      const bool mine = kind == "EVENT_IMAGE_HERO_DISCOUNT" &&
                        HeldText(e, "OPTION_VALUE1") == std::to_string(heroId) + "_" + std::to_string(skin);
      if (!all && !mine) continue;
      try {
        percent = std::stoi(HeldText(e, "OPTION_VALUE2"));
      } catch (const std::logic_error&) {
        // An unreadable percent counts as no discount, and the search still ends at this event; a
        // later running one is not tried.
        percent = 0;
      }
      break;
    }
  if (percent <= 0) return base;
  // The cut is rounded up to a whole gem: 15 percent of 990 is 148.5, the cut becomes 149 and the
  // price 841. BuySkin demands an exact match, so any change to this arithmetic or its rounding
  // changes which offers are accepted.
  const float cut = static_cast<float>(percent) * static_cast<float>(base) * 0.01f;
  return base - static_cast<std::int64_t>(std::ceil(cut));
}

// The world's collection rewards in gems, by kind.
constexpr std::int64_t kNewHeroGems = 50;
constexpr std::int64_t kFusionGems = 100;

json LockHero(CommandContext& c) {
  json* hero = OwnedHero(c);
  if (!hero) Refuse("SERVERERROR_HERO_NOT_FOUND");
  const std::int64_t lock = Number(c, "lock_type");
  if (lock != 0 && lock != 1) throw CommandError{"SERVERERROR_PARAMS", "lock_type is 0 or 1"};
  (*hero)["ITEM_LOCK"] = lock;
  return {{"result", 1}, {"user_data", {{"invenList", json::array({*hero})}}}};
}

// The collection book's groups: each group of the sandbox's own table pays its gems once,
// only to an account that owns every hero of the group ("ITEM_ID" of its hero list).
struct CollectionGroup {
  std::int64_t id;
  std::vector<std::int64_t> heroes;
  std::int64_t gems;
};
const std::vector<CollectionGroup>& CollectionGroups() {
  // Built once, on the first call, and handed out by reference; the separate begin() and end()
  // calls in the search below are valid together only because they refer to this same vector.
  static const std::vector<CollectionGroup> groups = {
      {101, {429, 664, 671}, 100},
      {102, {429, 905, 240}, 50},
  };
  return groups;
}
// The account's list of group ids already paid; it is what makes a group pay only once.
constexpr const char* kGroupsTaken = "collectionGroupsTaken";

// All refusals come before the first write, so a refused group leaves neither gems nor a taken
// mark. The code relies on Refuse not returning, since the iterator is dereferenced right after
// the check for an unknown id.
json CollectionGroupReward(CommandContext& c, std::int64_t id) {
  const auto it = std::find_if(CollectionGroups().begin(), CollectionGroups().end(),
                               [id](const CollectionGroup& g) { return g.id == id; });
  if (it == CollectionGroups().end()) Refuse("SERVERERROR_COLLECTION_STATE", "no group " + std::to_string(id));
  json& taken = ListOf(c.account, kGroupsTaken);
  for (const json& t : taken)
    if (t.is_number_integer() && t.get<std::int64_t>() == id) Refuse("SERVERERROR_COLLECTION_STATE", "group taken");
  for (std::int64_t hero : it->heroes) {
    const json& heroes = ListOf(c.account, "invenList");
    const bool owned = std::any_of(heroes.begin(), heroes.end(),
                                   [hero](const json& h) { return h.is_object() && IntOf(h, "ITEM_ID") == hero; });
    if (!owned) Refuse("HERO_SET_NOT_COLLECT_ALL", "hero " + std::to_string(hero));
  }
  // The reference is still good although the loop may have added "invenList" to the account:
  // adding a key to a JSON object doesn't move its other values.
  taken.push_back(id);
  const std::int64_t gems = IntOf(c.account.userData, "GEMS") + it->gems;
  c.account.userData["GEMS"] = gems;
  return {{"result", 1}, {"user_data", {{"GEMS", gems}}}};
}

// The meaning of collection_id depends on the kind: a group's id for "group", otherwise a hero's
// ITEM_ID in the collection book. For a hero, the field moves from 1 (offered, as
// RecordInCollection sets "NEW") to 2 (paid).
json CollectionReward(CommandContext& c) {
  const std::int64_t id = Number(c, "collection_id");
  const std::string& kind = c.Require("collection_type");
  if (kind == "group") return CollectionGroupReward(c, id);
  const char* field = kind == "newHero" ? "NEW" : kind == "fusion" ? "FUSION" : nullptr;
  if (!field) throw CommandError{"SERVERERROR_PARAMS", "collection_type is newHero or fusion"};
  for (json& e : ListOf(c.account, "collectionHeroList")) {
    if (!e.is_object() || IntOf(e, "ITEM_ID") != id) continue;
    // Both 0, not offered, and 2, already paid, are refused here, so a repeated request earns
    // nothing.
    if (IntOf(e, field) != 1) Refuse("SERVERERROR_COLLECTION_STATE");
    e[field] = 2;
    const std::int64_t gems = IntOf(c.account.userData, "GEMS") + (kind == "newHero" ? kNewHeroGems : kFusionGems);
    c.account.userData["GEMS"] = gems;
    return {{"result", 1}, {"user_data", {{"GEMS", gems}, {"collectionHeroList", json::array({e})}}}};
  }
  // Reached when the book has no entry for the hero.
  Refuse("SERVERERROR_COLLECTION_STATE");
}

// Raises a hero by one potential step. "HERO_ETC_1" holds the step reached and reads as 0 when
// absent, so a fresh hero can only ask for step 1 and no step can be skipped or repeated.
json Potential(CommandContext& c) {
  json* hero = OwnedHero(c);
  if (!hero) Refuse("SERVERERROR_HERO_NOT_FOUND");
  const std::int64_t step = Number(c, "potential");
  if (step != IntOf(*hero, "HERO_ETC_1") + 1) Refuse("SERVERERROR_POTENTIAL_STEP");
  // Costs are kept per base hero, not per owned form, under keys such as "429_2" for step 2 of
  // base hero 429.
  const int baseId = BaseHeroOf(c.state, static_cast<int>(IntOf(*hero, "ITEM_ID")));
  const auto row = c.state.potentialCosts.find(std::to_string(baseId) + "_" + std::to_string(step));
  if (row == c.state.potentialCosts.end()) Refuse("SERVERERROR_POTENTIAL_STEP");
  std::vector<std::pair<std::string, std::int64_t>> costs;
  for (const std::string& text : row->second) {
    std::string code;
    std::int64_t count = 0;
    // Every cost is parsed before anything is taken, so one malformed text in the row refuses the
    // step with all counts unchanged.
    if (!SplitCost(text, code, count)) Refuse("SERVERERROR_POTENTIAL_COST");
    costs.emplace_back(code, count);
  }
  // Checking all costs in a pass of its own keeps a shortage of the last item from leaving the
  // first ones already spent. A code the account lacks gains an entry with count 0 here.
  for (const auto& [code, count] : costs)
    if (IntOf(HeroCommandsItemEntry(c.account, code), "ITEM_CNT") < count) Refuse("ERROR_ITEM");
  json changed = json::array();
  for (const auto& [code, count] : costs) {
    // Looked up again rather than remembered from the check. The hero pointer stays valid
    // meanwhile, because these lookups can grow only the item list.
    json& e = HeroCommandsItemEntry(c.account, code);
    e["ITEM_CNT"] = IntOf(e, "ITEM_CNT") - count;
    changed.push_back(e);
  }
  (*hero)["HERO_ETC_1"] = step;
  if (!hero->contains("HERO_ETC_2")) (*hero)["HERO_ETC_2"] = "";
  // Filled only when absent: a nonzero value here marks a rental, which SetLeader refuses, and
  // must survive the step.
  if (!hero->contains("HERO_ETC_3")) (*hero)["HERO_ETC_3"] = 0;
  return {{"result", 1}, {"user_data", {{"invenList", json::array({*hero})}, {"itemList", changed}}}};
}

// Skins belong to the hero kind (ITEM_ID), not to one copy, so a skin bought through one copy can
// be worn by every copy of that kind.
bool OwnsSkin(Account& a, std::int64_t heroId, std::int64_t skin) {
  for (const json& e : ListOf(a, "imageList"))
    if (e.is_object() && IntOf(e, "HERO") == heroId && IntOf(e, "IMAGE") == skin) return true;
  return false;
}

json BuySkin(CommandContext& c) {
  json* hero = OwnedHero(c);
  if (!hero) Refuse("SERVERERROR_HERO_NOT_FOUND");
  const std::int64_t skin = Number(c, "image"), offered = Number(c, "price");
  const int heroId = static_cast<int>(IntOf(*hero, "ITEM_ID"));
  const auto row = c.state.skinPrices.find(std::to_string(heroId) + "_" + std::to_string(skin));
  // Buying starts at skin 2, since ChangeSkin lets any hero wear skin 1 without owning it.
  if (skin < 2 || row == c.state.skinPrices.end()) Refuse("SERVERERROR_SKIN_NOT_FOUND");
  if (OwnsSkin(c.account, heroId, skin)) Refuse("SERVERERROR_SKIN_OWNED");
  // The discount is judged at the moment of purchase, so an offer made while an event ran is
  // refused once the event's end changes the price.
  const std::int64_t price = SkinPrice(c.account, row->second, heroId, static_cast<int>(skin), c.state.clock.Now());
  if (offered != price) Refuse("SERVERERROR_PRODUCT_PRICE");
  const std::int64_t gems = IntOf(c.account.userData, "GEMS");
  if (gems < price) Refuse("SERVERERROR_NOT_ENOUGH_GEMS");
  c.account.userData["GEMS"] = gems - price;
  ListOf(c.account, "imageList").push_back({{"HERO", heroId}, {"IMAGE", skin}});
  (*hero)["IMAGE"] = skin;
  return {
      {"result", 1},
      {"user_data",
       {{"GEMS", gems - price}, {"imageList", c.account.userData["imageList"]}, {"invenList", json::array({*hero})}}}};
}

json ChangeSkin(CommandContext& c) {
  json* hero = OwnedHero(c);
  if (!hero) Refuse("SERVERERROR_HERO_NOT_FOUND");
  const std::int64_t skin = Number(c, "image");
  if (skin != 1 && !OwnsSkin(c.account, IntOf(*hero, "ITEM_ID"), skin)) Refuse("SERVERERROR_SKIN_NOT_OWNED");
  (*hero)["IMAGE"] = skin;
  return {{"result", 1}, {"user_data", {{"invenList", json::array({*hero})}}}};
}

json TempleSummon(CommandContext& c) {
  const std::int64_t product = Number(c, "product_id"), heroNo = Number(c, "hero_no");
  const json* entry = nullptr;
  for (const json& e : ListOf(c.account, "mileage_hero"))
    if (e.is_object() && IntOf(e, "hero_no") == heroNo && IntOf(e, "product_id") == product) entry = &e;
  // A missing or zero price reads as 0 and is refused, so an entry without a price can't give a
  // free hero.
  if (!entry || IntOf(*entry, "blessing_powder") < 1) Refuse("SERVERERROR_PRODUCT_NOT_FOUND");
  const std::int64_t price = IntOf(*entry, "blessing_powder");
  // This reference is used until the answer is built. That holds because nothing below adds to the
  // item list; new entries go to the hero list and the collection book.
  json& powder = HeroCommandsItemEntry(c.account, "P25");
  if (IntOf(powder, "ITEM_CNT") < price) Refuse("SERVERERROR_PRODUCT_PRICE");
  const auto cap = c.account.userData.find("MAX_INVEN");
  json& list = ListOf(c.account, "invenList");
  // Without an integer "MAX_INVEN" there is no limit. With a limit of 100, the 100th hero still
  // fits and the 101st is refused, before any powder is spent.
  if (cap != c.account.userData.end() && cap->is_number_integer() &&
      static_cast<std::int64_t>(list.size()) >= cap->get<std::int64_t>())
    Refuse("SERVERERROR_INVEN_FULL");
  powder["ITEM_CNT"] = IntOf(powder, "ITEM_CNT") - price;
  std::int64_t next = 0;
  // The new id is one above the highest held: ids 3 and 7 give 8, and an empty list gives 1.
  for (const json& h : list) next = std::max(next, IntOf(h, "INVEN_ID"));
  json hero = {{"INVEN_ID", next + 1}, {"ITEM_ID", heroNo}, {"EXP", 0}, {"FUSION_COUNT", 0}, {"SKIN", 0},
               {"ACTIVE_SKILL", 1},    {"LEADER_SKILL", 1}};
  list.push_back(hero);
  json changed = {{"invenList", json::array({hero})}, {"itemList", json::array({powder})}};
  // Adds the book entry to the answer only when this hero kind is new to the book.
  RecordInCollection(c.account, static_cast<int>(heroNo), changed);
  return {{"result", 1}, {"user_data", changed}};
}

json SetLeader(CommandContext& c) {
  const json* hero = OwnedHero(c);
  if (!hero) Refuse("SERVERERROR_HERO_NOT_FOUND");
  if (IntOf(*hero, "HERO_ETC_3") != 0) Refuse("SERVERERROR_HERO_RENTED");
  const auto element = c.state.heroElements.find(static_cast<int>(IntOf(*hero, "ITEM_ID")));
  // A hero without a row in the element table is accepted; only a known "Z" is refused.
  if (element != c.state.heroElements.end() && element->second == "Z") Refuse("SERVERERROR_HERO_PROPERTY");
  // The leader is stored as the owned copy's INVEN_ID, not as the hero kind.
  const std::int64_t id = IntOf(*hero, "INVEN_ID");
  c.account.userData["LEADER"] = id;
  return {{"result", 1}, {"user_data", {{"LEADER", id}}}};
}

}  // namespace

// Fills the price tables that Potential and BuySkin look up. A file that can't be opened yields no
// lines, so its table gains nothing and no error is raised; those commands then refuse for want of
// a row.
void ReadHeroTables(const std::filesystem::path& dataDir, State& state) {
  const auto rows = [](const std::filesystem::path& file, std::size_t columns, auto&& each) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> cells = TsvCells(line);
      if (cells.size() < columns) continue;
      try {
        each(cells);
      } catch (const std::logic_error&) {
        continue;  // a heading or a malformed row
      }
    }
  };
  rows(dataDir / "tables" / "heroPotentialData.tsv", 5, [&](const std::vector<std::string>& c) {
    // Passing the ids through stoi and back normalises them, so "0429" and "429" make the same
    // key, the form the handlers build. A later row with the same ids replaces the earlier one.
    // The three cost texts stay unparsed until Potential splits them.
    state.potentialCosts[std::to_string(std::stoi(c[0])) + "_" + std::to_string(std::stoi(c[1]))] = {c[2], c[3], c[4]};
  });
  rows(dataDir / "tables" / "heroSkinData.tsv", 3, [&](const std::vector<std::string>& c) {
    std::size_t used = 0;
    const std::int64_t price = std::stoll(c[2], &used);
    if (used != c[2].size()) return;  // a price that is no number sells nothing
    state.skinPrices[std::to_string(std::stoi(c[0])) + "_" + std::to_string(std::stoi(c[1]))] = price;
  });
}

// Registers each handler under its request name; assigning to a name already in the table replaces
// its handler.
void AddHeroCommands(CommandTable& table) {
  table["profile.set.leader.php"] = SetLeader;
  table["inven.lock.hero.php"] = LockHero;
  table["collection.success.quest.php"] = CollectionReward;
  table["story.potential.php"] = Potential;
  table["inven.buy.image.php"] = BuySkin;
  table["inven.change.image.php"] = ChangeSkin;
  table["mileageshop.buy.item.php"] = TempleSummon;
}

}  // namespace sandbox
