/*
 * Changes what an account holds, kept as JSON in its userData, and notes each change for the
 * answer. A textual reward code enters at PayRewardCode, which parses it, multiplies its amount
 * and passes it to givers such as GiveReward, GiveHero and OpenCardPacks. The givers write the
 * account first and then put the new total or entry into `changed`. Random picks made here go
 * through NextDraw, whose counters live in the account, so they must be kept with it for the
 * sequence to go on. Pointers into the account's lists hold only until that list grows.
 */
#include "Holdings.h"

#include <algorithm>
#include <ctime>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "GoldBox.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

// What a box can give: a reward code and its count.
const std::pair<const char*, int> kBoxRewards[] = {{"P13", 1}, {"P13", 3}, {"GOLD", 500}, {"GOLD", 2000}, {"GEM", 10}};

}  // namespace

// Never throws for absent or odd data: a value that is not an object, a missing key and a value
// that is not an integer all give the fallback.
std::int64_t HeldNumber(const json& o, const char* key, std::int64_t fallback) {
  if (!o.is_object()) return fallback;
  const auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

// Maps each owned copy's INVEN_ID to its base hero. A design whose baseHero is 0, or a hero
// without a design, counts as its own base. Entries lacking an INVEN_ID share key 0, where the
// last one stays.
std::map<std::int64_t, std::int64_t> OwnedHeroBases(const Account& a, const State& s) {
  std::map<std::int64_t, std::int64_t> owned;
  if (const auto it = a.userData.find("invenList"); it != a.userData.end() && it->is_array())
    for (const json& e : *it) {
      if (!e.is_object()) continue;
      const std::int64_t hero = HeldNumber(e, "ITEM_ID");
      const auto design = s.trainingHeroes.find(static_cast<int>(hero));
      owned[HeldNumber(e, "INVEN_ID")] = design != s.trainingHeroes.end() && design->second.baseHero != 0
                                             ? design->second.baseHero
                                             : hero;
    }
  return owned;
}

// A hero without a row is its own base, so the result can be used as an id without a further
// check.
int BaseHeroOf(const State& s, int hero) {
  const auto base = s.heroBases.find(hero);
  return base == s.heroBases.end() ? hero : base->second;
}

std::string HeldText(const json& o, const char* key) {
  if (!o.is_object()) return {};
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::int64_t AddCoins(Account& a, std::int64_t coins) {
  const std::int64_t now = HeldNumber(a.userData, "COINS") + coins;
  a.userData["COINS"] = now;
  return now;
}

// Pays the kinds that are plain counters. An unknown letter returns false with nothing changed;
// stamina takes its own way because it also needs the time.
bool PayCounted(Account& a, char kind, std::int64_t n, std::int64_t now, json& changed) {
  if (kind == 'S') {
    GiveStamina(a, n, now, changed);
    return true;
  }
  const char* key = kind == 'C' ? "COINS" : kind == 'G' ? "GEMS" : nullptr;
  if (!key) return false;
  a.userData[key] = HeldNumber(a.userData, key) + n;
  changed[key] = a.userData[key];
  return true;
}

// Null means the code is not held; nothing is added for it. The list itself is an array afterwards
// in either case, which GiveReward relies on when it appends the missing entry.
json* ItemEntry(Account& a, const std::string& code) {
  json& list = a.userData["itemList"];
  if (!list.is_array()) list = json::array();
  for (json& e : list)
    if (e.is_object() && e.value("ITEM_ID", "") == code) return &e;
  return nullptr;
}

bool TakeItem(Account& a, const std::string& code, int n, json& changed) {
  json* e = ItemEntry(a, code);
  // The count is checked before the subtraction, so a shortage takes nothing. An item used up
  // stays in the list with count 0.
  if (!e || HeldNumber(*e, "ITEM_CNT") < n) return false;
  (*e)["ITEM_CNT"] = HeldNumber(*e, "ITEM_CNT") - n;
  // Reports the count left, not the number taken.
  changed["itemList"].push_back({{"ITEM_ID", code}, {"ITEM_CNT", (*e)["ITEM_CNT"]}});
  return true;
}

// Entry k of the table is the experience needed for level k + 1, in rising order. With 0, 100, 250
// and 120 experience, 100 is reached and 250 is not, so the level is 2. Counting starts at entry
// 1, which makes level 1 the least, even for an empty table.
std::int64_t HeroLevelByExp(const State& s, std::int64_t exp) {
  std::int64_t level = 1;
  for (std::size_t k = 1; k < s.heroLevelExp.size() && s.heroLevelExp[k] <= exp; ++k)
    level = static_cast<std::int64_t>(k) + 1;
  return level;
}

// Unlike the hero version this also tests entry 0, so experience below the first threshold, or an
// empty table, gives level 0. The cap applies only when the maximum is above 0.
std::int64_t UserLevelByExp(const State& s, std::int64_t exp) {
  std::int64_t level = 0;
  for (std::size_t k = 0; k < s.userLevelExp.size() && s.userLevelExp[k] <= exp; ++k)
    level = static_cast<std::int64_t>(k) + 1;
  return s.maxUserLevel > 0 ? std::min<std::int64_t>(level, s.maxUserLevel) : level;
}

void AddAccountExp(nlohmann::json& data, const State& s, std::int64_t exp, nlohmann::json& changed) {
  data["EXP"] = HeldNumber(data, "EXP") + exp;
  changed["EXP"] = data["EXP"];
  // The level only ever rises: a stored level above what the experience gives is kept, and "LEVEL"
  // is reported only when it changes.
  if (const std::int64_t reached = UserLevelByExp(s, HeldNumber(data, "EXP")); reached > HeldNumber(data, "LEVEL")) {
    data["LEVEL"] = reached;
    changed["LEVEL"] = reached;
  }
}

std::int64_t NextWeaponId(Account& a) {
  // Takes the highest of 1, the stored counter and one above the largest held id. The counter
  // keeps the id of a weapon since removed from being given again: with counter 8 and largest id
  // 5, the new id is 8 and 9 is stored.
  std::int64_t next = std::max<std::int64_t>(1, HeldNumber(a.userData, "NEXT_WEAPON_ID"));
  if (const auto list = a.userData.find("weaponList"); list != a.userData.end() && list->is_array())
    for (const json& w : *list) next = std::max(next, HeldNumber(w, "WEAPON_ID") + 1);
  a.userData["NEXT_WEAPON_ID"] = next + 1;
  return next;
}

namespace {

// "W<hero>@<level>": the hero kind and level of a weapon reward, false for any other code.
bool WeaponCode(const std::string& code, std::int64_t& hero, std::int64_t& level) {
  // The shortest valid code is "W1@1", hence four characters, with the '@' at index 2 or later.
  if (code.size() < 4 || code[0] != 'W') return false;
  const std::size_t at = code.find('@');
  if (at == std::string::npos || at < 2 || at + 1 >= code.size()) return false;
  const std::string heroText = code.substr(1, at - 1);
  std::string levelText = code.substr(at + 1);
  // Drops anything from a second '@' on, so "W429@6@2" reads as hero 429, level 6.
  levelText = levelText.substr(0, levelText.find('@'));
  auto digits = [](const std::string& t) {
    // Limiting the text to nine digits keeps both numbers within an int, so stoll can't throw.
    return !t.empty() && t.size() <= 9 && t.find_first_not_of("0123456789") == std::string::npos;
  };
  if (!digits(heroText) || !digits(levelText)) return false;
  hero = std::stoll(heroText);
  level = std::stoll(levelText);
  // Both outputs are already written when a level outside 1 to 10 makes this false, so callers may
  // use them only on true.
  return level >= 1 && level <= 10;
}

constexpr std::size_t kWeaponsRemembered = 30;

}  // namespace

// Pays `n` of a code without validating it: what is neither a weapon code, "GOLD" nor "GEM"
// becomes an item of that name. PayRewardCode does its checking before it calls this.
void GiveReward(Account& a, const std::string& code, int n, json& changed) {
  if (std::int64_t hero = 0, level = 0; WeaponCode(code, hero, level)) {
    json& list = a.userData["weaponList"];
    if (!list.is_array()) list = json::array();
    json& given = a.userData[kWeaponsGiven];
    if (!given.is_array()) given = json::array();
    for (int k = 0; k < n; ++k) {
      // Writing the id and draw counters adds keys to userData but doesn't move the two lists
      // referenced above, so both stay usable through the loop.
      const std::int64_t id = NextWeaponId(a);
      // Attack, defence, HP or critical chance, by the stat keys the client names them with.
      static constexpr std::int64_t kMainTypes[] = {1, 2, 3, 6};
      const std::int64_t mainType = kMainTypes[NextDraw(a, "WEAPONS_DRAWN") % 4];
      const json weapon = {{"WEAPON_ID", id},         {"HERO", hero},  {"LEVEL", level}, {"MAIN_TYPE", mainType},
                           {"MAIN_VALUE", level * 2}, {"SUB_TYPE", 0}, {"SUB_VALUE", 0}, {"IS_VIEW", 0}};
      list.push_back(weapon);
      changed["weaponList"].push_back(weapon);
      // Only weapons of level 6 and up are remembered in this second list, apart from the weapons
      // themselves.
      if (level >= 6) given.push_back({{"WEAPON_ID", id}, {"HERO", hero}});
    }
    // Entries are appended, so the oldest stand first and are dropped first: of 33, the first 3
    // go.
    if (given.size() > kWeaponsRemembered)
      given.erase(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(given.size() - kWeaponsRemembered));
    return;
  }
  if (code == "GOLD") {
    changed["COINS"] = AddCoins(a, n);
  } else if (code == "GEM") {
    a.userData["GEMS"] = HeldNumber(a.userData, "GEMS") + n;
    changed["GEMS"] = a.userData["GEMS"];
  } else {
    json* e = ItemEntry(a, code);
    if (!e) {
      a.userData["itemList"].push_back({{"ITEM_ID", code}, {"ITEM_CNT", 0}});
      e = &a.userData["itemList"].back();
    }
    (*e)["ITEM_CNT"] = HeldNumber(*e, "ITEM_CNT") + n;
    changed["itemList"].push_back({{"ITEM_ID", code}, {"ITEM_CNT", (*e)["ITEM_CNT"]}});
  }
}

// The book lights the hero's cell and offers its obtain reward ("NEW" 1).
void RecordInCollection(Account& a, int heroId, json& changed) {
  json& book = a.userData["collectionHeroList"];
  if (!book.is_array()) book = json::array();
  // A hero already in the book leaves both the account and `changed` untouched, so a second copy
  // doesn't offer the reward again after CollectionReward has paid it.
  for (const json& e : book)
    if (e.is_object() && HeldNumber(e, "ITEM_ID") == heroId) return;
  const json entry = {{"ITEM_ID", heroId}, {"NEW", 1}, {"FUSION", 0}};
  book.push_back(entry);
  if (!changed.contains("collectionHeroList") || !changed["collectionHeroList"].is_array())
    changed["collectionHeroList"] = json::array();
  changed["collectionHeroList"].push_back(entry);
}

// Returns the new copy's INVEN_ID, one above the highest held. A rentalEnd of 0 means owned for
// good; any other value is stored in "HERO_ETC_3", the mark that SetLeader refuses.
std::int64_t GiveHero(Account& a, int heroId, std::int64_t rentalEnd, json& changed) {
  json& heroes = a.userData["invenList"];
  if (!heroes.is_array()) heroes = json::array();
  std::int64_t next = 0;
  for (const json& h : heroes) next = std::max(next, HeldNumber(h, "INVEN_ID"));
  json hero = {{"INVEN_ID", next + 1}, {"ITEM_ID", heroId}, {"EXP", 0}, {"FUSION_COUNT", 1}, {"SKIN", 1},
               {"ACTIVE_SKILL", 1},    {"LEADER_SKILL", 1}};
  if (rentalEnd != 0) hero["HERO_ETC_3"] = rentalEnd;
  heroes.push_back(hero);
  if (!changed.contains("invenList") || !changed["invenList"].is_array()) changed["invenList"] = json::array();
  // The hero is moved out here, so the copy into the account has to come first.
  changed["invenList"].push_back(std::move(hero));
  if (rentalEnd == 0) RecordInCollection(a, heroId, changed);  // a rented hero is not obtained
  return next + 1;
}

// Turns certain summon codes into one ticket item: "GACHA_5" becomes "P95_1", and kinds not in the
// table pass unchanged. It has to run before payment, since PayRewardCode would read the 5 as five
// free summons.
std::string BoardTicketCode(const std::string& code) {
  static constexpr struct {
    int kind;
    const char* item;
  } kTickets[] = {{5, "P95_1"}, {3, "P95_1"}, {6, "P99_1"}, {27, "P99_1"}, {28, "P96_1"}, {29, "P96_1"}};
  if (code.rfind("GACHA_", 0) != 0) return code;
  const auto kind = WholeOrNone(code.substr(6));
  for (const auto& t : kTickets)
    if (kind && *kind == t.kind) return t.item;
  return code;
}

// Weighted pick in which a chance-up hero counts three times. For a plain, a chance-up and a plain
// hero the total is 5; draw 7 leaves 2, the first hero takes 1 off, and the remaining 1 falls
// within the second's 3. The row must not be empty, or the remainder would be taken by zero.
const State::GachaHero& DrawGachaHero(const std::vector<State::GachaHero>& row, std::uint64_t draw) {
  constexpr std::uint64_t kChanceUpWeight = 3;
  std::uint64_t total = 0;
  for (const auto& h : row) total += h.chanceUp ? kChanceUpWeight : 1;
  std::uint64_t at = draw % total;
  for (const auto& h : row) {
    const std::uint64_t w = h.chanceUp ? kChanceUpWeight : 1;
    if (at < w) return h;
    at -= w;
  }
  return row.back();
}

int DrawRewardHero(Account& a, const State& s, int gacha) {
  auto row = s.gachaHeroes.find(gacha);
  // A missing or empty row falls back to the premium one. If that has no heroes either the result
  // is 0, which callers must treat as failure, and the draw counter does not advance.
  if (row == s.gachaHeroes.end() || row->second.empty()) row = s.gachaHeroes.find(kPremiumGachaRow);
  if (row == s.gachaHeroes.end() || row->second.empty()) return 0;
  return DrawGachaHero(row->second, NextDraw(a, "REWARD_DRAWS")).hero;
}

namespace {

// The weapon grade level a weapon ticket draws: rare, unique, legendary, else normal.
std::int64_t TicketWeaponLevel(std::int64_t ticket) {
  // Ticket 103 gives level 6, the level from which GiveReward also remembers a weapon in its
  // second list.
  return ticket == 101 ? 2 : ticket == 102 ? 3 : ticket == 103 ? 6 : 1;
}

}  // namespace

const RewardDraw* RewardDrawOf(const std::string& head) {
  for (const RewardDraw& d : kRewardDraws)
    if (head == d.word) return &d;
  return nullptr;
}

// Accepts the bare word or the word with a positive number, such as "EBOX3".
bool EventBoxKind(const std::string& head) {
  if (head.rfind("EBOX", 0) != 0) return false;
  const auto n = WholeOrNone(head.substr(4));
  return head.size() == 4 || (n && *n > 0);
}

bool OpenEventBoxes(Account& a, const State& s, std::int64_t n, std::int64_t now, json& changed, json* shown,
                    json* boxItem) {
  // A box is opened `n` over, one by one: a reward gives a few at most.
  constexpr std::int64_t kMostBoxes = 100;
  // Refused before the first box is opened, so a bad count changes nothing.
  if (n < 1 || n > kMostBoxes) return false;
  for (std::int64_t k = 0; k < n; ++k) {
    json opened = json::object();
    if (!OpenGoldBox(a, s, now, changed, opened)) return false;
    // The box item is passed on only when a single box is opened. It is always removed from
    // `opened`, because the loop below treats each remaining value as a list of drawn entries.
    if (const auto item = opened.find("box_item"); item != opened.end()) {
      if (boxItem && n == 1) *boxItem = *item;
      opened.erase(item);
    }
    if (shown)
      for (const auto& [list, drawn] : opened.items())
        for (const json& e : drawn) (*shown)[list].push_back(e);
  }
  return true;
}

// Splits the code at '_' and lets the first part choose the kind: "C5000" with `times` 2 pays
// 10000 coins. Whole words are tested before the single letters of the switch, since "STAMINA" and
// "OP" would otherwise be taken for the kinds S and O.
bool PayRewardCode(Account& a, const State& s, const std::string& code, std::int64_t times, std::int64_t now,
                   json& changed, json* shown) {
  const auto skip = [&code](const char* why) {
    std::cerr << "sandbox: reward code \"" << code << "\" not paid: " << why << "\n";
    return false;
  };
  const std::vector<std::string> parts = SplitText(code, '_');
  // A positive whole number, or none.
  const auto count = [](const std::string& text) -> std::optional<std::int64_t> {
    const auto n = WholeOrNone(text);
    return n && *n > 0 ? n : std::nullopt;
  };
  // An index past the last part gives none, so the branches can ask for a part without checking
  // the length first.
  const auto part = [&](std::size_t i) { return i < parts.size() ? count(parts[i]) : std::nullopt; };
  // The total paid, `times` the code's amount, within the counts the account keeps.
  const auto total = [&](std::optional<std::int64_t> n) -> std::optional<std::int64_t> {
    // Dividing the limit avoids overflowing the product: with `times` 3 the largest amount is
    // 715827882. Testing `times` first also prevents a division by zero. Every total thus fits an
    // int, which the casts further down depend on.
    if (!n || times < 1 || *n > std::numeric_limits<int>::max() / times) return std::nullopt;
    return *n * times;
  };
  const std::string& head = parts[0];
  if (head.empty()) return skip("empty");
  // A draw is made `times` over, one by one: a reward gives a few at most.
  constexpr std::int64_t kMostDraws = 100;
  if (head.rfind("EBOX", 0) == 0) {
    const auto n = total(parts.size() == 1   ? std::optional<std::int64_t>{1}
                         : parts.size() == 2 ? part(1)
                                             : std::nullopt);
    if (!EventBoxKind(head) || !n) return skip("no box count");
    if (!OpenEventBoxes(a, s, *n, now, changed, shown)) return skip("the gold boxes hold nothing the sandbox pays");
    return true;
  }
  const RewardDraw* draw = RewardDrawOf(head);
  if (draw && times > kMostDraws) return skip("more draws than a reward gives");
  // A hero-piece draw: the pieces of one drawn hero, by the kind's summon row.
  if (draw && draw->list) {
    const auto n = parts.size() == 1 ? std::optional<std::int64_t>{1} : parts.size() == 2 ? part(1) : std::nullopt;
    // The total serves only as a range check here. The pieces are paid per draw, so a count of 5
    // with `times` 2 makes two draws of 5 pieces each, possibly for different heroes.
    if (!n || !total(n)) return skip("no piece count");
    for (std::int64_t k = 0; k < times; ++k) {
      const int hero = DrawRewardHero(a, s, draw->row);
      if (hero == 0) return skip("no summon row to draw from");
      const std::string piece = "J" + std::to_string(BaseHeroOf(s, hero));
      GiveReward(a, piece, static_cast<int>(*n), changed);
      if (shown) (*shown)[draw->list].push_back({{"key", piece}, {"value", *n}});
    }
    return true;
  }
  if (draw) {
    // The second part is the ticket number, not a count; the number of weapons comes from `times`
    // alone.
    const auto ticket = parts.size() == 2 ? part(1) : std::nullopt;
    if (!ticket || times < 1) return skip("no weapon ticket");
    for (std::int64_t k = 0; k < times; ++k) {
      const int hero = DrawRewardHero(a, s, draw->row);
      if (hero == 0) return skip("no summon row to draw from");
      // Builds a weapon code such as "W429@6", which GiveReward parses again.
      GiveReward(a, "W" + std::to_string(BaseHeroOf(s, hero)) + "@" + std::to_string(TicketWeaponLevel(*ticket)), 1,
                 changed);
    }
    return true;
  }

  // These summons are only counted in the account; nothing is drawn here and `changed` is not
  // told.
  const auto summons = [&](std::int64_t n) {
    json& d = a.userData;
    d[kFreeSummons] = HeldNumber(d, kFreeSummons) + n;
    return true;
  };
  if (head == "GACHA") {
    if (parts.size() == 2) {
      if (const auto n = total(part(1))) return summons(*n);
    } else if (parts.size() == 3) {
      // In the three-part form the middle is a grade and the last a count. "GACHA_5_2" with
      // `times` 3 gives 6 of "P96", grade 4 gives "P99", and other grades add to the free summons.
      const auto grade = WholeOrNone(parts[1]);
      const auto n = total(part(2));
      if (grade && n) {
        if (*grade == 5 || *grade == 4) {
          GiveReward(a, *grade == 5 ? "P96" : "P99", static_cast<int>(*n), changed);
          return true;
        }
        return summons(*n);
      }
    }
    return skip("no summon count");
  }
  if (head == "OP") {
    // The count is the third part: "OP_1_3" opens three packs, while "OP" and "OP_1" open one.
    const auto n = total(parts.size() <= 2 ? std::optional<std::int64_t>{1} : part(2));
    if (!n || parts.size() > 3 || (parts.size() >= 2 && !WholeOrNone(parts[1]))) return skip("no card pack count");
    OpenCardPacks(a, *n, changed);
    return true;
  }
  // A counted kind: its amount follows the letters ("C5000") or a "_" ("C_5000").
  const auto amount = [&](std::size_t letters) -> std::optional<std::int64_t> {
    // The two forms can't be mixed: "C5000_2" has an amount after the letter and a second part, so
    // it yields none.
    if (head.size() > letters) return parts.size() == 1 ? total(count(head.substr(letters))) : std::nullopt;
    return parts.size() == 2 ? total(part(1)) : std::nullopt;
  };
  if (head == "STAMINA" || head.rfind("EXP", 0) == 0) {
    const bool stamina = head == "STAMINA";
    const auto n = amount(stamina ? 7 : 3);
    if (!n) return skip("no amount");
    if (stamina) GiveStamina(a, *n, now, changed);
    else AddAccountExp(a.userData, s, *n, changed);
    return true;
  }
  // Can't run past the end, as an empty head was refused above.
  const std::string body = head.substr(1);
  switch (head[0]) {
    case 'C':
    case 'G':
    case 'S': {
      const auto n = amount(1);
      if (!n) return skip("no amount");
      return PayCounted(a, head[0], *n, now, changed);
    }
    case 'F': {
      const auto n = amount(1);
      if (!n) return skip("no amount");
      a.userData["FRIENDSHIP_POINT"] = HeldNumber(a.userData, "FRIENDSHIP_POINT") + *n;
      changed["FRIENDSHIP_POINT"] = a.userData["FRIENDSHIP_POINT"];
      return true;
    }
    case 'P':
    case 'J':
    case 'W': {
      std::int64_t hero = 0, grade = 0;
      const bool known = head[0] == 'W' ? WeaponCode(head, hero, grade) : count(body).has_value();
      // These kinds have no default count: "P25_3" pays three, while "P25" alone is refused.
      const auto n = parts.size() == 2 ? total(part(1)) : std::nullopt;
      if (!known || !n) return skip("no id or count");
      GiveReward(a, head, static_cast<int>(*n), changed);
      return true;
    }
    case 'H': {
      const auto id = count(body);
      const auto n = total(parts.size() == 1 ? std::optional<std::int64_t>{1} : part(1));
      // The id must fit an int because it is narrowed below; the count is already limited by the
      // total.
      if (!id || !n || parts.size() > 2 || *id > std::numeric_limits<int>::max()) return skip("no hero id");
      // Each copy is a separate entry with its own INVEN_ID, and the 0 makes it owned rather than
      // rented.
      for (std::int64_t k = 0; k < *n; ++k) GiveHero(a, static_cast<int>(*id), 0, changed);
      return true;
    }
    case 'O': {
      const auto id = count(body);
      const auto n = total(parts.size() == 1 ? std::optional<std::int64_t>{1} : part(1));
      if (!id || !n || parts.size() > 2 || *id > std::numeric_limits<int>::max()) return skip("no card id");
      for (std::int64_t k = 0; k < *n; ++k) GiveOptionCard(a, static_cast<int>(*id), changed);
      return true;
    }
    default: return skip("no such reward");
  }
}

// All J items share one price row, while each P item has its own: "P25" looks up "ITEM_PRICE_25".
// A result of 0 stands for no price: an unknown kind, a missing row or a text too short to hold an
// amount.
std::int64_t ItemSalePrice(const State& state, const std::string& code) {
  std::string row;
  if (code == kOptionCards) row = "ITEM_PRICE_OP";
  else if (code.size() > 1 && code[0] == 'J') row = "ITEM_PRICE_J";
  else if (code.size() > 1 && code[0] == 'P') row = "ITEM_PRICE_" + code.substr(1);
  const auto it = state.prices.find(row);
  if (row.empty() || it == state.prices.end() || it->second.size() < 2) return 0;
  // The row's price text is its currency letter and the amount ("C100").
  return std::max<std::int64_t>(0, WholeOrNone(it->second.substr(1)).value_or(0));
}

// Mixes the member number with the count of earlier draws, so the same account and count always
// give the same value. Counters of different names are separate, yet equal counts yield equal
// values. The unsigned products wrap by definition, and the shifts bring high bits down to where
// callers take a remainder.
std::uint64_t NextDraw(Account& a, const char* counter) {
  const std::int64_t drawn = HeldNumber(a.userData, counter);
  a.userData[counter] = drawn + 1;
  std::uint64_t x = static_cast<std::uint64_t>(a.memberno) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(drawn);
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  return x;
}

namespace {
// The option cards a card pack gives.
constexpr int kPackCards[] = {10101, 10110, 10120};
}  // namespace

void GiveOptionCard(Account& a, int id, json& changed) {
  json& list = a.userData["optionList"];
  if (!list.is_array()) list = json::array();
  json* card = nullptr;
  for (json& e : list)
    if (e.is_object() && HeldNumber(e, "OPTION_ID") == id) card = &e;
  if (!card) {
    list.push_back({{"OPTION_ID", id}, {"OPTION_CNT", 0}});
    card = &list.back();
  }
  (*card)["OPTION_CNT"] = HeldNumber(*card, "OPTION_CNT") + 1;
  // Keeps one line per card in the answer, updated to the latest total, so several packs giving
  // the same card don't list it twice.
  json& noted = changed["optionList"];
  if (!noted.is_array()) noted = json::array();
  for (json& e : noted)
    if (HeldNumber(e, "OPTION_ID") == id) {
      e["OPTION_CNT"] = (*card)["OPTION_CNT"];
      return;
    }
  noted.push_back({{"OPTION_ID", id}, {"OPTION_CNT", (*card)["OPTION_CNT"]}});
}

// Returns the drawn codes in order, one per pack, such as "O10101"; a card drawn twice appears
// twice here, unlike in `changed`.
json OpenCardPacks(Account& a, std::int64_t count, json& changed) {
  json cards = json::array();
  for (std::int64_t k = 0; k < count; ++k) {
    // The packs bought in the shop and those paid by a clear draw on one sequence.
    const int id = kPackCards[NextDraw(a, "SHOP_PACKS_DRAWN") % std::size(kPackCards)];
    GiveOptionCard(a, id, changed);
    cards.push_back("O" + std::to_string(id));
  }
  return cards;
}

bool PayBoxDraw(Account& a, const State& s, std::optional<int> heroRow, const json& boxItem, json& changed,
                json& answer) {
  // A given row means a hero draw, even if the row is 0; without one a card pack is opened. A
  // failed hero draw returns before `answer` is touched.
  if (heroRow) {
    const int hero = DrawRewardHero(a, s, *heroRow);
    if (hero == 0) return false;
    // The list carries the new copy's INVEN_ID, which GiveHero returns, not the hero kind.
    answer["gacha_list"] = json::array({GiveHero(a, hero, 0, changed)});
  } else {
    answer["op_gacha_list"] = OpenCardPacks(a, 1, changed);
  }
  answer["box_item"] = boxItem;
  return true;
}

std::pair<const char*, int> DrawBox(Account& a) {
  return kBoxRewards[NextDraw(a, "BOXES_OPENED") % std::size(kBoxRewards)];
}

bool EventRunning(const json& e, std::int64_t now) {
  // Shifting the time before the UTC conversion yields the server zone's wall clock, independent
  // of the host's own time zone.
  const std::time_t t = static_cast<std::time_t>(now + kServerZoneSeconds);
  std::tm zone{};
  gmtime_r(&t, &zone);
  const std::int64_t stamp = (zone.tm_year + 1900) * 1000000LL + (zone.tm_mon + 1) * 10000LL + zone.tm_mday * 100LL +
                             zone.tm_hour;
  if (stamp < HeldNumber(e, "STIME") || stamp >= HeldNumber(e, "ETIME")) return false;
  const std::int64_t endHour = HeldNumber(e, "OPTION_ETIME");
  // An end hour of 0 leaves the day open to midnight. With hours 18 and 22 the event runs from
  // 18:00 up to, but not including, 22:00.
  if (zone.tm_hour < HeldNumber(e, "OPTION_STIME") || (endHour != 0 && zone.tm_hour >= endHour)) return false;
  // Day 7, also the default when the field is absent, means every day; otherwise 0 is Sunday and 6
  // is Saturday, as in tm_wday.
  const std::int64_t day = e.contains("OPTION_DAY") ? HeldNumber(e, "OPTION_DAY") : 7;
  return day == 7 || day == zone.tm_wday;
}

}  // namespace sandbox
