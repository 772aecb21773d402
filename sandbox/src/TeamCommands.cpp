// The team commands of the TEAM menu and the pre-battle screens: saving teams, and the sales
// and box openings of the TEAM menu's inventory. A save names
// the teams of one game mode ("herolist_id=id,a,b,c|id,...", 0 for an empty position); every
// team must be one the mode keeps, 3 to 6 positions wide, and name only heroes the account
// owns, each once and at most one of each base hero (two forms of one hero never share a
// team). The account's team list and current team of the mode are replaced (a current team
// of 0 or an empty value keeps the stored one), and the answer's "user_data" carries them back.
#include <algorithm>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

std::int64_t IntOf(const json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// The teams a mode keeps, and where its current team is stored.
struct ModeRow {
  const char* type;  // "" when the save names none
  std::vector<int> teams;
  const char* currentKey;  // key of "CURRENT_TEAM_LIST", or "" for "CURRENT_TEAM"
};
const ModeRow kModes[] = {
    // The normal teams, the tower's team 8, the maze run's battle team 100 and the defence war's
    // roster teams 201-203.
    {"", {1, 2, 3, 4, 5, 8, 100, 201, 202, 203}, ""},
    {"BATTLE", {9, 10, 11}, "BATTLE_TEAM"},
    {"SANC", {16, 17, 18}, "SANC_TEAM"},
    {"ARENA", {6, 12, 13}, "ARENA_TEAM"},
    {"SKY_ARENA", {19, 20, 21}, "SKY_ARENA_TEAM"},
};

json ChangeTeam(CommandContext& c) {
  const std::string* typeText = c.query.Find("team_type");
  const std::string type = typeText ? *typeText : "";
  const ModeRow* mode = nullptr;
  for (const ModeRow& m : kModes)
    if (type == m.type) mode = &m;
  if (!mode) throw CommandError{"SERVERERROR_PARAMS", "unknown team_type"};
  if (const std::string* power = c.query.Find("team_power"); power && !power->empty() && !WholeOrNone(*power))
    throw CommandError{"SERVERERROR_PARAMS", "team_power is not a number"};
  // An empty current team (the sky arena's save) keeps the stored one, as 0 does.
  const std::string& currentText = c.Require("current_team");
  const auto current = currentText.empty() ? std::optional<std::int64_t>(0) : WholeOrNone(currentText);
  if (!current) throw CommandError{"SERVERERROR_PARAMS", "current_team is not a number"};
  if (*current != 0 && std::find(mode->teams.begin(), mode->teams.end(), *current) == mode->teams.end())
    throw CommandError{"SERVERERROR_PARAMS", "current_team is not a team of the mode"};
  if (mode->type[0] == '\0' && *current == 8) throw CommandError{"SERVERERROR_PARAMS", "team 8 is never current"};

  // Each owned hero with its base hero (its own design id when the table names none).
  const std::map<std::int64_t, std::int64_t> owned = OwnedHeroBases(c.account, c.state);

  json sent = json::array();
  std::set<std::int64_t> teamsSent;
  // An empty list sends no team: a save that only switches the current team.
  const std::string& lists = c.Require("herolist_id");
  for (const std::string& teamText : lists.empty() ? std::vector<std::string>{} : SplitText(lists, '|')) {
    std::vector<std::string> fields = SplitText(teamText, ',');
    const auto id = WholeOrNone(fields[0]);
    // The defence war's roster text ends its first two teams with a comma.
    if (id && *id >= 201 && *id <= 203 && fields.size() == 7 && fields.back().empty()) fields.pop_back();
    if (!id || std::find(mode->teams.begin(), mode->teams.end(), *id) == mode->teams.end())
      throw CommandError{"SERVERERROR_PARAMS", "team " + fields[0] + " is not a team of the mode"};
    if (!teamsSent.insert(*id).second) throw CommandError{"SERVERERROR_PARAMS", "a team is named twice"};
    const std::size_t width = fields.size() - 1;
    if (width < 3 || width > 6) throw CommandError{"SERVERERROR_PARAMS", "a team is 3 to 6 positions wide"};
    json entry = {{"TEAM_ID", *id}};
    std::set<std::int64_t> inTeam, basesInTeam;
    for (std::size_t k = 1; k < fields.size(); ++k) {
      const auto hero = WholeOrNone(fields[k]);
      if (!hero) throw CommandError{"SERVERERROR_PARAMS", "a position is not a number"};
      if (*hero == 0) {
        entry["INDEX_" + std::to_string(k)] = 0;
        continue;
      }
      const auto base = owned.find(*hero);
      if (base == owned.end()) Refuse("SERVERERROR_HERO_NOT_FOUND");
      if (!inTeam.insert(*hero).second) throw CommandError{"SERVERERROR_PARAMS", "a hero is named twice"};
      if (!basesInTeam.insert(base->second).second) Refuse("SERVERERROR_TEAM_SAME_BASE_HERO");
      entry["INDEX_" + std::to_string(k)] = *hero;
    }
    sent.push_back(std::move(entry));
  }

  json& list = c.account.userData["teamList"];
  if (!list.is_array()) list = json::array();
  for (const json& e : sent) {
    const std::int64_t id = IntOf(e, "TEAM_ID");
    list.erase(std::remove_if(list.begin(), list.end(),
                              [id](const json& old) { return old.is_object() && IntOf(old, "TEAM_ID") == id; }),
               list.end());
    list.push_back(e);
  }
  json changed = {{"teamList", sent}};
  if (*current != 0) {
    if (mode->currentKey[0] == '\0') {
      c.account.userData["CURRENT_TEAM"] = *current;
      changed["CURRENT_TEAM"] = *current;
    } else {
      json& currents = c.account.userData["CURRENT_TEAM_LIST"];
      if (!currents.is_object()) currents = json::object();
      currents[mode->currentKey] = *current;
      changed["CURRENT_TEAM_LIST"] = currents;
    }
  }
  return {{"result", 1}, {"user_data", changed}};
}

// --- Sales and openings ---
//
// Every price and reward is the sandbox's own, whatever the client sends: a hero sells for its
// design row's base price plus its per-level part times its level (by its experience, as its
// card shows it) and its mileage; an item, a pack, hero pieces or a card at its row of the item
// price table a piece (ItemSalePrice), and one the table prices at nothing is not for sale; the
// random box draws from the sandbox's own reward list on a random source seeded by the account
// and its count of boxes opened, the item boxes what each one names (OpenItemBox). A hero's sale also pays its mileage
// (PayHeroSale); the tutorial's sale of its stand-in hero (hero 201, Kael, which no inventory
// holds) pays what that hero would at level 1, the coins and mileage its sale page shows.

constexpr int kTutorialHero = 201;
constexpr int kPackCap = 100;
constexpr int kRandomBoxCap = 10;
constexpr const char* kPacks[] = {"P21", "P22", "P23"};
constexpr const char* kItemBoxes[] = {"P44", "P45", "P46", "P59"};

template <std::size_t N>
bool OneOf(const std::string& code, const char* const (&list)[N]) {
  return std::find(std::begin(list), std::end(list), code) != std::end(list);
}

int Count(const CommandContext& c, const char* key) {
  const auto n = WholeOrNone(c.Require(key));
  if (!n || *n < 1 || *n > 1000000) throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is not a count"};
  return static_cast<int>(*n);
}

// The unit price of a sale by the item price table; refused when the table sells it for nothing.
std::int64_t SalePrice(const CommandContext& c, const std::string& code, const std::string& named) {
  const std::int64_t price = ItemSalePrice(c.state, code);
  if (price < 1) Refuse("SERVERERROR_ITEM_NOT_SELLABLE", named);
  return price;
}

json SellHero(CommandContext& c) {
  const auto id = WholeOrNone(c.Require("sell_item_id"));
  if (!id) throw CommandError{"SERVERERROR_PARAMS", "sell_item_id is not a number"};
  json changed = json::object();
  if (const std::string* code = c.query.Find("tutorial_code"); code && !code->empty()) {
    // The tutorial sale of its sample hero, once per account.
    if (*code != "T4" || *id != -1) throw CommandError{"SERVERERROR_PARAMS", "no such tutorial sale"};
    json& done = c.account.userData["tutorialSales"];
    if (!done.is_array()) done = json::array();
    if (std::find(done.begin(), done.end(), *code) != done.end()) Refuse("SERVERERROR_TUTORIAL_DONE");
    done.push_back(*code);
    return PayHeroSale(c, {{"ITEM_ID", kTutorialHero}, {"EXP", 0}, {"FUSION_COUNT", 1}}, changed);
  }
  json& heroes = c.account.userData["invenList"];
  if (!heroes.is_array()) heroes = json::array();
  auto hero = std::find_if(heroes.begin(), heroes.end(),
                           [&](const json& e) { return e.is_object() && IntOf(e, "INVEN_ID") == *id; });
  if (hero == heroes.end()) Refuse("SERVERERROR_HERO_NOT_FOUND");
  if (IntOf(*hero, "ITEM_LOCK") != 0) Refuse("SERVERERROR_HERO_LOCK");
  if (IntOf(*hero, "HERO_ETC_3") != 0) Refuse("SERVERERROR_HERO_RENTED");
  // A hero in a running training room (the rooms as listed, or still as seeded) stays.
  for (const char* key : {"trainingList", "trainingSeed"})
    if (const auto rooms = c.account.userData.find(key); rooms != c.account.userData.end() && rooms->is_array())
      for (const json& r : *rooms)
        if (r.is_object() && IntOf(r, "INVEN_ID") == *id && IntOf(r, "TRAINING_STATUS") != 0)
          Refuse("SERVERERROR_HERO_TRAINING");
  const json sold = *hero;
  heroes.erase(hero);
  // The hero leaves every team it stood in.
  if (auto teams = c.account.userData.find("teamList"); teams != c.account.userData.end() && teams->is_array())
    for (json& t : *teams)
      if (t.is_object())
        for (auto& [key, value] : t.items())
          if (key.rfind("INDEX_", 0) == 0 && value.is_number_integer() && value.get<std::int64_t>() == *id) value = 0;
  changed["deleteList"] = json::array({*id});
  return PayHeroSale(c, sold, changed);
}

// Takes `n` of the item `code` and pays their price in coins: the sale's answer. A player
// holding fewer is refused.
json PayItemSale(CommandContext& c, const std::string& code, int n) {
  const std::int64_t price = SalePrice(c, code, code);
  json changed = {{"itemList", json::array()}};
  if (!TakeItem(c.account, code, n, changed)) Refuse("SERVERERROR_ITEM_COUNT");
  const std::int64_t coins = price * n;
  changed["COINS"] = AddCoins(c.account, coins);
  return {{"result", 1},
          {"sell_coins", coins},
          {"sell_items", json::array({{{"itemKey", kSaleCoinsCode}, {"itemVal", coins}}})},
          {"user_data", changed}};
}

json SellItem(CommandContext& c) {
  const std::string& code = c.Require("sell_item_id");
  const int n = Count(c, "sell_item_count");
  return PayItemSale(c, code, n);
}

json SellPack(CommandContext& c) {
  const std::string& code = c.Require("sell_item_id");
  if (!OneOf(code, kPacks)) throw CommandError{"SERVERERROR_PARAMS", "not a pack"};
  const int n = Count(c, "sell_item_cnt");
  if (n > kPackCap) throw CommandError{"SERVERERROR_PARAMS", "at most 100 packs at once"};
  return PayItemSale(c, code, n);
}

json SellOption(CommandContext& c) {
  const auto id = WholeOrNone(c.Require("sell_item_id"));
  if (!id) throw CommandError{"SERVERERROR_PARAMS", "sell_item_id is not a number"};
  const int n = Count(c, "sell_item_count");
  const std::int64_t price = SalePrice(c, kOptionCards, "card " + std::to_string(*id));
  json& cards = c.account.userData["optionList"];
  if (!cards.is_array()) cards = json::array();
  json* card = nullptr;
  for (json& e : cards)
    if (e.is_object() && IntOf(e, "OPTION_ID") == *id) card = &e;
  if (!card || IntOf(*card, "OPTION_CNT") < n) Refuse("SERVERERROR_ITEM_COUNT");
  (*card)["OPTION_CNT"] = IntOf(*card, "OPTION_CNT") - n;
  const std::int64_t coins = price * n;
  json changed = {{"COINS", AddCoins(c.account, coins)}};
  if (IntOf(*card, "OPTION_CNT") == 0) changed["deleteOptionList"] = json::array({*id});
  else changed["optionList"] = json::array({{{"OPTION_ID", *id}, {"OPTION_CNT", (*card)["OPTION_CNT"]}}});
  return {{"result", 1},
          {"sell_coins", coins},
          {"sell_items", json::array({{{"itemKey", kSaleCoinsCode}, {"itemVal", coins}}})},
          {"user_data", changed}};
}

// The account holds as many heroes as its hero slots ("MAX_INVEN"; no limit without one).
bool HeroSlotsFull(const Account& a) {
  const std::int64_t cap = HeldNumber(a.userData, "MAX_INVEN", -1);
  const auto heroes = a.userData.find("invenList");
  return cap >= 0 && heroes != a.userData.end() && heroes->is_array() &&
         static_cast<std::int64_t>(heroes->size()) >= cap;
}

// Each item box holds what its description promises, and answers it under the reward key and
// list the client's box result reads: the hero box one hero of the friendship summon's row, the
// rare hero box one of the premium summon's (three stars or more), both in "gacha_list" by
// their new inventory ids; the option card box one card of the sandbox's card packs in
// "op_gacha_list"; the hero piece box ten pieces of one hero in "j_gacha_list".
constexpr int kBoxPieces = 10;

json OpenItemBox(CommandContext& c) {
  const std::string& code = c.Require("item_code");
  if (!OneOf(code, kItemBoxes)) throw CommandError{"SERVERERROR_PARAMS", "not an item box"};
  const bool heroBox = code == "P44" || code == "P45";
  if (heroBox && HeroSlotsFull(c.account)) Refuse("SERVERERROR_INVEN_FULL");
  json changed = {{"itemList", json::array()}};
  if (!TakeItem(c.account, code, 1, changed)) Refuse("SERVERERROR_ITEM_COUNT");
  json answer = {{"result", 1}};
  if (heroBox || code == "P46") {
    const std::optional<int> row = heroBox ? std::optional<int>{code == "P44" ? kFriendshipGachaRow : kPremiumGachaRow}
                                           : std::nullopt;
    const json boxItem = {{"REWARD_KEY", heroBox ? "GACHA" : "OP"}, {"REWARD_VALUE", 1}};
    if (!PayBoxDraw(c.account, c.state, row, boxItem, changed, answer))
      Refuse("SERVERERROR_GACHA_CLOSED", "no summon row to draw from");
  } else {
    json shown = json::object();
    if (!PayRewardCode(c.account, c.state, "JGACHA_" + std::to_string(kBoxPieces), 1, 0, changed, &shown))
      Refuse("SERVERERROR_GACHA_CLOSED", "no summon row to draw from");
    answer["box_item"] = {{"REWARD_KEY", "JGACHA"}, {"REWARD_VALUE", kBoxPieces}};
    answer["j_gacha_list"] = shown["j_gacha_list"];
  }
  answer["user_data"] = changed;
  return answer;
}

json OpenRandomBox(CommandContext& c) {
  const std::string& code = c.Require("item_code");
  if (code != "P50") throw CommandError{"SERVERERROR_PARAMS", "not a random box"};
  const int n = Count(c, "item_cnt");
  if (n > kRandomBoxCap) throw CommandError{"SERVERERROR_PARAMS", "at most 10 boxes at once"};
  json changed = {{"itemList", json::array()}};
  if (!TakeItem(c.account, code, n, changed)) Refuse("SERVERERROR_ITEM_COUNT");
  json rewards = json::array();
  for (int k = 0; k < n; ++k) {
    const auto [reward, count] = DrawBox(c.account);
    GiveReward(c.account, reward, count, changed);
    rewards.push_back({{"REWARD_KEY", reward}, {"REWARD_VALUE", count}});
  }
  return {{"result", 1}, {"box_item", rewards}, {"user_data", changed}};
}

// --- Other players' profiles and the friend actions ---
//
// A profile is read from the sandbox's own accounts: the name, level and guild, the heroes of
// its current normal team, and its defence-war team text ("defenseTeam", with "D_LEVEL").
// Friendship is the asking account's "friendList" (1) and "friendRequests" (2).

const Account* Other(CommandContext& c) {
  const auto id = WholeOrNone(c.Require("fmemberno"));
  if (!id) throw CommandError{"SERVERERROR_PARAMS", "fmemberno is not a number"};
  const auto it = c.state.accounts.find(*id);
  return it == c.state.accounts.end() ? nullptr : &it->second;
}

bool Lists(const json& data, const char* key, std::int64_t id) {
  const auto it = data.find(key);
  if (it == data.end() || !it->is_array()) return false;
  return std::any_of(it->begin(), it->end(), [id](const json& e) { return e.is_number_integer() && e == id; });
}

json UserOf(const Account& a) {
  const json& d = a.userData;
  json user = {{"USER_ID", a.memberno},
               {"NAME", d.value("NAME", "")},
               {"COLOR", IntOf(d, "COLOR")},
               {"LEVEL", IntOf(d, "LEVEL")}};
  if (const auto g = d.find("guildData"); g != d.end() && g->is_object()) user["guildData"] = *g;
  return user;
}

json ProfileInven(CommandContext& c) {
  const Account* other = Other(c);
  if (!other) Refuse("SERVERERROR_USER_NOT_FOUND");
  const json& d = other->userData;
  json user = UserOf(*other);
  const std::int64_t current = std::max<std::int64_t>(1, IntOf(d, "CURRENT_TEAM"));
  json team = json::array();
  if (const auto teams = d.find("teamList"); teams != d.end() && teams->is_array())
    for (const json& t : *teams) {
      if (!t.is_object() || IntOf(t, "TEAM_ID") != current) continue;
      for (int k = 1; k <= 5; ++k) {
        const std::int64_t id = IntOf(t, ("INDEX_" + std::to_string(k)).c_str());
        if (id == 0) continue;
        if (const auto heroes = d.find("invenList"); heroes != d.end() && heroes->is_array())
          for (const json& h : *heroes)
            if (h.is_object() && IntOf(h, "INVEN_ID") == id) team.push_back(h);
      }
    }
  user["finvenList"] = team;
  const int isFriend = Lists(c.account.userData, "friendList", other->memberno)       ? 1
                       : Lists(c.account.userData, "friendRequests", other->memberno) ? 2
                                                                                      : 0;
  return {{"result", 1}, {"fuser_data", user}, {"is_friend", isFriend}};
}

json DefenseTeam(CommandContext& c) {
  const Account* other = Other(c);
  if (!other) Refuse("SERVERERROR_USER_NOT_FOUND");
  json user = UserOf(*other);
  user["finvenList"] = other->userData.value("defenseTeam", "");
  return {{"result", 1}, {"fuser_data", user}, {"d_level", IntOf(other->userData, "D_LEVEL")}};
}

std::int64_t FriendId(CommandContext& c) {
  const auto id = WholeOrNone(c.Require("friend_user_id"));
  if (!id) throw CommandError{"SERVERERROR_PARAMS", "friend_user_id is not a number"};
  if (!c.state.accounts.contains(*id) && !IsStoryLender(*id)) Refuse("SERVERERROR_USER_NOT_FOUND");
  if (*id == c.account.memberno) throw CommandError{"SERVERERROR_PARAMS", "a player is not its own friend"};
  return *id;
}

json FriendRequest(CommandContext& c) {
  const std::int64_t id = FriendId(c);
  if (Lists(c.account.userData, "friendList", id)) Refuse("SERVERERROR_ALREADY_FRIEND");
  if (Lists(c.account.userData, "friendRequests", id)) Refuse("ALREADY_FRIEND_REQUEST");
  // A full friend list takes no more requests ("FRIEND_COUNT" is the limit).
  if (FriendCount(c.account) >= FriendLimit(c.account)) Refuse("SERVERERROR_FRIEND_LIMIT");
  const auto other = c.state.accounts.find(id);
  // A sample player (an account that never played in this world) answers at once, as a
  // live world's player would at its next visit, and so does a player who asked the asker
  // already: both become friends while the other's list has room. A player who plays here
  // finds the request in its mailbox, a "FRIEND" mail it accepts or refuses there; a story
  // lender keeps it pending.
  if (other != c.state.accounts.end() &&
      (HeldNumber(other->second.userData, kLastPlay) == 0 ||
       Lists(other->second.userData, "friendRequests", c.account.memberno)) &&
      FriendCount(other->second) < FriendLimit(other->second)) {
    MakeFriends(c.state, c.account, other->second);
    return {{"result", 1}, {"user_data", {{"CURRENT_FRIENDS_COUNT", FriendCount(c.account)}}}};
  }
  json& requests = c.account.userData["friendRequests"];
  if (!requests.is_array()) requests = json::array();
  requests.push_back(id);
  if (other != c.state.accounts.end()) {
    const json& u = c.account.userData;
    PostMail(c.state, other->second,
             {{"MESSAGE_TYPE", 1},
              {"REWARD_KEY", "FRIEND"},
              {"TITLE", "Friend request"},
              {"REWARD_VALUE", ""},
              {"OUTDATE", 604800},
              {"FRIEND_ID", c.account.memberno},
              {"FRIEND_NAME", HeldText(u, "NAME")},
              {"LEVEL", HeldNumber(u, "LEVEL")},
              {"INFORMATION", MailHeroText(u)},
              {"STATUS", 0}});
  }
  return {{"result", 1}};
}

// Takes `id` off the account's friend list; the friends left are counted ("FRIEND_COUNT", the
// limit, stays).
std::size_t DropFriend(State& s, Account& a, std::int64_t id) {
  json& friends = a.userData["friendList"];
  if (!friends.is_array()) friends = json::array();
  friends.erase(std::remove(friends.begin(), friends.end(), json(id)), friends.end());
  a.userData["CURRENT_FRIENDS_COUNT"] = friends.size();
  s.pending.accounts.insert(a.memberno);
  return friends.size();
}

json FriendDelete(CommandContext& c) {
  const std::int64_t id = FriendId(c);
  if (!Lists(c.account.userData, "friendList", id)) Refuse("SERVERERROR_NOT_FRIEND");
  const std::size_t left = DropFriend(c.state, c.account, id);
  // The friendship ends on both sides: the other no longer lists the player either.
  if (const auto other = c.state.accounts.find(id);
      other != c.state.accounts.end() && Lists(other->second.userData, "friendList", c.account.memberno))
    DropFriend(c.state, other->second, c.account.memberno);
  return {{"result", 1}, {"user_data", {{"CURRENT_FRIENDS_COUNT", left}}}};
}

json MessageCheck(CommandContext& c) {
  const Account* other = Other(c);
  if (!other || other->memberno == c.account.memberno) Refuse("SERVERERROR_SEND_MESSAGE");
  return {{"result", 1}};
}

// The leader-skill change of the compare panel: two owned heroes whose leader skill is the
// same non-zero one trade their leader-skill levels.
json ChangeSkill(CommandContext& c) {
  const auto targetId = WholeOrNone(c.Require("target_hero"));
  const auto baseId = WholeOrNone(c.Require("base_hero"));
  if (!targetId || !baseId || *targetId == *baseId) throw CommandError{"SERVERERROR_PARAMS", "two heroes are needed"};
  json* target = nullptr;
  json* base = nullptr;
  json& heroes = c.account.userData["invenList"];
  if (!heroes.is_array()) heroes = json::array();
  for (json& h : heroes) {
    if (!h.is_object()) continue;
    if (IntOf(h, "INVEN_ID") == *targetId) target = &h;
    if (IntOf(h, "INVEN_ID") == *baseId) base = &h;
  }
  if (!target || !base) Refuse("SERVERERROR_HERO_NOT_FOUND");
  auto skill = [&](const json& h) {
    const auto it = c.state.heroLeaderSkills.find(static_cast<int>(IntOf(h, "ITEM_ID")));
    return it == c.state.heroLeaderSkills.end() ? 0 : it->second;
  };
  if (skill(*base) == 0 || skill(*base) != skill(*target)) Refuse("SERVERERROR_SKILL_NOT_SAME");
  const std::int64_t baseLevel = IntOf(*base, "LEADER_SKILL"), targetLevel = IntOf(*target, "LEADER_SKILL");
  (*base)["LEADER_SKILL"] = targetLevel;
  (*target)["LEADER_SKILL"] = baseLevel;
  return {{"result", 1}, {"user_data", {{"invenList", json::array({*base, *target})}}}};
}

}  // namespace

std::int64_t FriendCount(const Account& a) {
  const auto friends = a.userData.find("friendList");
  return friends != a.userData.end() && friends->is_array() ? static_cast<std::int64_t>(friends->size()) : 0;
}

bool HasFriend(const Account& a, std::int64_t id) { return Lists(a.userData, "friendList", id); }

// An account that keeps no "FRIEND_COUNT" has the client's start value, 20.
std::int64_t FriendLimit(const Account& a) { return HeldNumber(a.userData, "FRIEND_COUNT", 20); }

void MakeFriends(State& s, Account& a, Account& b) {
  for (auto [self, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    json& d = self->userData;
    json& friends = d["friendList"];
    if (!friends.is_array()) friends = json::array();
    if (!Lists(d, "friendList", other->memberno)) friends.push_back(other->memberno);
    if (const auto requests = d.find("friendRequests"); requests != d.end() && requests->is_array())
      requests->erase(std::remove(requests->begin(), requests->end(), json(other->memberno)), requests->end());
    // The other's request mails are answered.
    RemoveMails(s, *self, [other](const json& m) {
      return m.is_object() && HeldText(m, "REWARD_KEY") == "FRIEND" && HeldNumber(m, "FRIEND_ID") == other->memberno;
    });
    d["CURRENT_FRIENDS_COUNT"] = friends.size();
    s.pending.accounts.insert(self->memberno);
  }
}

void AddTeamCommands(CommandTable& table) {
  table["inven.change.team.php"] = ChangeTeam;
  table["inven.change.skill.php"] = ChangeSkill;
  table["inven.sell.hero.php"] = SellHero;
  table["inven.sell.item.php"] = SellItem;
  table["inven.sell.pack.multi.php"] = SellPack;
  table["inven.sell.option.php"] = SellOption;
  table["inven.use.itembox.php"] = OpenItemBox;
  table["inven.use.ranbox.php"] = OpenRandomBox;
  table["profile.get.inven.php"] = ProfileInven;
  table["profile.defense.team.php"] = DefenseTeam;
  // Another world's profiles: the sandbox's accounts all live on its one world.
  table["global.get.inven.php"] = ProfileInven;
  table["global.defense.team.php"] = DefenseTeam;
  table["friend.request.php"] = FriendRequest;
  table["friend.del.php"] = FriendDelete;
  table["message.check.php"] = MessageCheck;
}

}  // namespace sandbox
