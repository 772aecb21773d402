// What an account holds and is given, shared by the command files that sell, open, buy or
// draw: its item entries ("itemList", counts in "ITEM_CNT"), taking and giving items, coins
// and gems with the changed entries noted for the answer's "user_data", the account's own
// sequences of draws, and whether an event of its list is running.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "State.h"

namespace sandbox {

// The whole number at `key` of an object, `fallback` when it is absent or no whole number.
std::int64_t HeldNumber(const nlohmann::json& o, const char* key, std::int64_t fallback = 0);

// The account's owned heroes ("invenList") by inventory id, each with its base hero: the hero
// table's base hero of its design, or the design itself where the table names none.
std::map<std::int64_t, std::int64_t> OwnedHeroBases(const Account& a, const State& s);

// The base hero of a hero design by the hero table, the design itself where the table names none.
int BaseHeroOf(const State& s, int hero);

// The text at `key` of an object, empty when it is absent or no text.
std::string HeldText(const nlohmann::json& o, const char* key);

// A hero's level by its experience on the hero level table (1 below the table's second row).
std::int64_t HeroLevelByExp(const State& s, std::int64_t exp);

// The player level of an experience total: the last level whose start it reached, at most the
// highest level; 0 without a level table.
std::int64_t UserLevelByExp(const State& s, std::int64_t exp);

// Adds `exp` to the account's "EXP" and raises its "LEVEL" to the level the new total reaches
// (a level never falls: samples may sit above their total), noting both in `changed`.
void AddAccountExp(nlohmann::json& data, const State& s, std::int64_t exp, nlohmann::json& changed);

// Adds coins to "COINS" and returns the new total.
std::int64_t AddCoins(Account& a, std::int64_t coins);

// Pays a counted reward by the kind letter of its code: n coins ('C'), gems ('G') or stamina
// ('S', GiveStamina at the server's time `now`), noting the new counts in `changed` for the
// answer's "user_data". False, nothing paid, for any other kind.
bool PayCounted(Account& a, char kind, std::int64_t n, std::int64_t now, nlohmann::json& changed);

// The account's entry of an item ("P13", "J101"), or null.
nlohmann::json* ItemEntry(Account& a, const std::string& code);

// Takes n of an item and notes its entry in `changed["itemList"]`; false (nothing taken) when
// the account holds fewer.
bool TakeItem(Account& a, const std::string& code, int n, nlohmann::json& changed);

// The count of the account's free premium summons in its player data: the summon screen's free
// draw takes one; the end of the tutorial and a mission's summon reward give one.
inline constexpr const char* kFreeSummons = "GACHA_FREE_CNT";

// Gives n of a reward: "GOLD" coins, "GEM" gems, "W<hero>@<level>" n new weapons of that hero
// kind and level (unseen; a legendary one, level 6 or more, is remembered in "weaponsGiven" for
// its world broadcast), any other code n of that item; the changed values are noted in
// `changed` ("COINS", "GEMS", the weapons in "weaponList", the item's entry in "itemList").
void GiveReward(Account& a, const std::string& code, int n, nlohmann::json& changed);

// Adds a new hero of `heroId` to the account's "invenList" and notes it in
// `changed["invenList"]`; a rental hero carries its end (Unix seconds) in "HERO_ETC_3", 0 for a
// hero the account keeps. Returns its inventory id.
std::int64_t GiveHero(Account& a, int heroId, std::int64_t rentalEnd, nlohmann::json& changed);
// Enters a hero obtained for the first time in the collection book ("collectionHeroList") with
// its obtain reward ready, told in `changed`; a hero already there is left as it is.
void RecordInCollection(Account& a, int heroId, nlohmann::json& changed);

// The summons' gacha rows the reward draws take: the premium and the friendship summon's.
constexpr int kPremiumGachaRow = 2;
constexpr int kFriendshipGachaRow = 4;

// The draws a reward code names by its head: the hero-piece draws, each from its summon row and
// answered in its list of pieces, and the weapon ticket, whose weapon is answered in the changed
// "weaponList" (no list of its own). Every payer reads them here.
struct RewardDraw {
  const char* word;  // "JGACHA", "RGACHA", "EGACHA", "WGACHA"
  int row;           // the summon row its hero is drawn from
  const char* list;  // the answer's list of its pieces; null for the weapon ticket
};
inline constexpr RewardDraw kRewardDraws[] = {{"JGACHA", kFriendshipGachaRow, "j_gacha_list"},
                                              {"RGACHA", kPremiumGachaRow, "r_gacha_list"},
                                              {"EGACHA", kPremiumGachaRow, "e_gacha_list"},
                                              {"WGACHA", kPremiumGachaRow, nullptr}};

// The draw a code's head names ("RGACHA"), or null for any other head.
const RewardDraw* RewardDrawOf(const std::string& head);

// Pays `times` of one reward code into the account at the server's time `now`, noting the
// changed values in `changed`. The prefixes are read longest first ("JGACHA" before "J", "OP"
// before "O", "EXP" before "E"); an amount may follow its letter or a "_":
// - "C" coins, "G" gems, "F" friend points, "EXP" account experience, "STAMINA_" or "S" stamina;
// - "P<item>_<n>" items, "J<hero>_<n>" hero pieces, "W<hero>@<grade>_<n>" weapons;
// - "H<hero>" or "H<hero>_<n>" heroes, "O<card>" or "O<card>_<n>" option cards;
// - "OP", "OP_<kind>" one option card pack, "OP_<kind>_<n>" n packs, opened into cards;
// - "GACHA_<n>" n free premium summons; "GACHA_<grade>_<n>" n premium hero gifts of five
//   (item 96) or four stars (item 99) for grades 5 and 4, else n free premium summons;
// - "JGACHA", "RGACHA", "EGACHA" (or with "_<n>") a hero-piece draw: n pieces (1 without a
//   number) of one hero drawn by DrawRewardHero, the normal draw from the friendship summon's
//   row, the rare and event draws from the premium summon's; each draw is noted in `shown`,
//   when given, under its answer list ("j_gacha_list", "r_gacha_list", "e_gacha_list") as
//   {"key": "J<base hero>", "value": n}, the entry the client's piece result reads;
// - "WGACHA_<n>" a weapon draw: one weapon of a hero drawn from the premium summon's row, of
//   the grade its ticket names (101 rare, level 2; 102 unique, level 3; 103 legendary, level 6;
//   any other n normal, level 1).
// False, nothing paid, for a code of no such form and for the reward boxes ("EBOX"), which the
// sandbox has no table for; such a code is written to the sandbox's log as skipped.
// An event box kind: "EBOX", or "EBOX" and a positive number ("EBOX2" to "EBOX5").
bool EventBoxKind(const std::string& head);

// Opens `n` event boxes (1 to 100), each as one gold box (OpenGoldBox) in turn: their draw lists
// are added to `shown`, when given, and a single box's "box_item" is named in `boxItem`, when
// given. False when n is out of range or a box holds nothing the sandbox pays (the boxes
// before it stay paid).
bool OpenEventBoxes(Account& a, const State& s, std::int64_t n, std::int64_t now, nlohmann::json& changed,
                    nlohmann::json* shown = nullptr, nlohmann::json* boxItem = nullptr);

bool PayRewardCode(Account& a, const State& s, const std::string& code, std::int64_t times, std::int64_t now,
                   nlohmann::json& changed, nlohmann::json* shown = nullptr);

// A board's "GACHA_<kind>" slot (the stamp board's days, the challenge board's rows) names a
// summon ticket by its kind, the item its slot shows: 28 and 29 the five-star premium hero gift
// (item 96), 6 and 27 the four-star one (item 99), 5 and 3 item 95; the slot pays one of that
// item ("P96_1"). Any other code is returned as it is, paid as every reward code is.
std::string BoardTicketCode(const std::string& code);

// One hero of a gacha's row (tables/gachaHeroData.tsv) by the draw number `draw`: a chance-up
// hero weighs three. The row must hold a hero.
const State::GachaHero& DrawGachaHero(const std::vector<State::GachaHero>& row, std::uint64_t draw);

// The hero a reward's draw gives from gacha `gacha`'s row, or from the premium summon's row
// when the sample has no row of that id, on the account's own sequence of reward draws; 0 when
// neither row holds a hero.
int DrawRewardHero(Account& a, const State& s, int gacha);

// The coins one unit sells for by the item price table (tables/itemPriceData.tsv): an item
// "P<id>" by its row "ITEM_PRICE_<id>", hero pieces "J<hero>" by "ITEM_PRICE_J", option cards
// (kOptionCards) by "ITEM_PRICE_OP". 0 when the row is missing or prices no sale: 0, or a
// negative amount, which marks a box that is opened rather than sold.
constexpr const char* kOptionCards = "OP";
std::int64_t ItemSalePrice(const State& state, const std::string& code);

// The reward code a sale answer's "sell_items" lists its coins under: the client reads the list
// as reward codes and draws "C" as coins ("GOLD", the giving code, would read as gems).
constexpr const char* kSaleCoinsCode = "C";

// The account's key of the weapons given and not yet announced (the last 30).
constexpr const char* kWeaponsGiven = "weaponsGiven";

// A new weapon inventory id of the account, never one it used before.
std::int64_t NextWeaponId(Account& a);

// The next number of one of the account's own sequences of draws: seeded by the member number
// and the count kept in its "user_data" key `counter`, which it advances. The same account
// draws the same sequence in every world.
std::uint64_t NextDraw(Account& a, const char* counter);

// Adds one option card of `id` to the account's "optionList" and notes its entry in
// `changed["optionList"]`.
void GiveOptionCard(Account& a, int id, nlohmann::json& changed);

// Opens `count` option card packs at once: one card a pack, on the account's own sequence of
// packs, given as GiveOptionCard gives them. Returns the cards' codes ("O<id>"), in order.
nlohmann::json OpenCardPacks(Account& a, std::int64_t count, nlohmann::json& changed);

// What a box draws when opened: one hero of summon row `heroRow` (as DrawRewardHero draws it),
// answered by its new inventory id in "gacha_list", or, with no row, one option card pack,
// answered by its card in "op_gacha_list". `answer["box_item"]` is set to `boxItem`, the box's
// reward key and value as the box shows them. False, with nothing paid, when no summon row
// holds a hero.
bool PayBoxDraw(Account& a, const State& s, std::optional<int> heroRow, const nlohmann::json& boxItem,
                nlohmann::json& changed, nlohmann::json& answer);

// One item box's reward (a reward code and its count), on the account's sequence of boxes.
std::pair<const char*, int> DrawBox(Account& a);

// The event of an account's "eventList" is running at `now` (Unix seconds) in the game's
// event time: inside its yyyyMMddHH window STIME..ETIME, inside its daily hours
// OPTION_STIME..OPTION_ETIME (an end hour of 0 sets no limit) and on its weekday OPTION_DAY (7
// every day, else Sunday 0 .. Saturday 6), the client's rule for the same lists.
bool EventRunning(const nlohmann::json& e, std::int64_t now);

}  // namespace sandbox
