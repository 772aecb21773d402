// The training rooms: the room list (with the booster), the running booster alone, buying the
// next room, upgrading a room, finishing or cancelling a run, and collecting a finished run.
// Every time is the sandbox clock's; every price is the sandbox's own, whatever the client sends.
//
// A sample account may hold "trainingSeed" (rooms whose times are given relative to the first
// look: "STARTED_AGO" and "LENGTH" seconds) and "trainingBoosterSeed" ("BOOSTER_TYPE",
// "LEFT" seconds); the first room list turns them into the real keys on the clock.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr int kSpecialRoom = 100;
constexpr int kMaxNumberedRoom = 8;
// The gem price of buying room n (n from 2 to 8): the world's own "TRAINING_UNLOCK_n".
constexpr int kUnlockGems[] = {0, 0, 100, 200, 300, 400, 500, 600, 700};
// The price of upgrading to level n (2 to 5), the world's own "TRAINING_UPGRADE_n": gems when
// the flag is set, else coins, and the run's seconds.
struct UpgradeRow {
  bool gems;
  int amount;
  int seconds;
};
constexpr UpgradeRow kUpgrade[] = {
    {}, {}, {false, 10000, 600}, {false, 30000, 1800}, {true, 50, 3600}, {true, 100, 7200}};
constexpr int kMaxUpgradeLevel = 5;
constexpr int kTicketItem = 13;
constexpr std::int64_t kPromotionSeconds = 3600;
// The user level needed to buy room n.
constexpr int kUnlockLevel = 1;

std::int64_t Int(const json& o, const char* key, std::int64_t fallback = 0) {
  const auto it = o.find(key);
  return it != o.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

json& Rooms(Account& a) {
  json& list = a.userData["trainingList"];
  if (!list.is_array()) list = json::array();
  return list;
}

void MaterialiseSeeds(Account& a, std::int64_t now) {
  json& d = a.userData;
  if (const auto it = d.find("trainingSeed"); it != d.end() && it->is_array()) {
    json list = json::array();
    for (const json& s : *it) {
      if (!s.is_object()) continue;
      // The special room takes no upgrade: it stands at the top level, so that every rarity fits
      // its kinds, whatever level a seed gives it.
      const std::int64_t no = Int(s, "ROOM_NO");
      const std::int64_t lv = no == kSpecialRoom ? kMaxUpgradeLevel : Int(s, "ROOM_LV", 1);
      json room = {{"ROOM_NO", no}, {"ROOM_LV", lv}, {"BOOSTER_END", 0}};
      const std::int64_t status = Int(s, "TRAINING_STATUS");
      room["TRAINING_STATUS"] = status;
      if (status != 0) {
        const std::int64_t start = now - Int(s, "STARTED_AGO");
        room["TRAINING_STIME"] = start;
        room["TRAINING_ETIME"] = start + Int(s, "LENGTH");
        room["INVEN_ID"] = Int(s, "INVEN_ID");
        room["TRAINING_TYPE"] = s.value("TRAINING_TYPE", std::string("exp_1"));
      } else {
        room["TRAINING_STIME"] = now;
        room["TRAINING_ETIME"] = now;
      }
      list.push_back(std::move(room));
    }
    d["trainingList"] = std::move(list);
    d.erase("trainingSeed");
  }
  if (const auto it = d.find("trainingBoosterSeed"); it != d.end() && it->is_object()) {
    d["trainingBooster"] = {
        {"BOOSTER_TYPE", Int(*it, "BOOSTER_TYPE", 1)}, {"STIME", now}, {"ETIME", now + Int(*it, "LEFT")}};
    d.erase("trainingBoosterSeed");
  }
}

// A prism run names its count after its kind ("prism_2"); one stored without it (a sample's
// "PRISM") counts 0 and is answered so, as the client reads a prism kind only with a count.
bool IsBarePrism(const json& room) {
  std::string kind = room.value("TRAINING_TYPE", std::string());
  std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char ch) { return std::tolower(ch); });
  return kind == "prism";
}

json Answer(Account& a, json extra = json::object()) {
  for (json& room : Rooms(a))
    if (room.is_object() && IsBarePrism(room)) room["TRAINING_TYPE"] = "prism_0";
  json user = {{"trainingList", Rooms(a)}, {"GEMS", Int(a.userData, "GEMS")}, {"COINS", Int(a.userData, "COINS")}};
  if (const auto it = a.userData.find("trainingBooster"); it != a.userData.end()) user["trainingBooster"] = *it;
  for (const char* key : {"invenList", "itemList"})
    if (const auto it = a.userData.find(key); it != a.userData.end()) user[key] = *it;
  extra["result"] = 1;
  extra["user_data"] = std::move(user);
  return extra;
}

json& RoomOf(CommandContext& c) {
  const std::string& text = c.Require("room_no");
  int id = 0;
  try {
    id = std::stoi(text);
  } catch (...) {
    throw CommandError{"SERVERERROR_PARAMS", "room_no is not a number"};
  }
  for (json& r : Rooms(c.account))
    if (Int(r, "ROOM_NO") == id) return r;
  Refuse("SERVERERROR_TRAINING_ROOM", "no room " + text);
}

// Seconds left of a run on the server clock, booster credit included.
std::int64_t SecondsLeft(const Account& a, const json& room, std::int64_t now) {
  const std::int64_t start = Int(room, "TRAINING_STIME"), end = Int(room, "TRAINING_ETIME");
  std::int64_t left = end - now - Int(room, "BOOSTER_END");
  if (const auto it = a.userData.find("trainingBooster"); it != a.userData.end() && it->is_object()) {
    const std::int64_t bs = Int(*it, "STIME"), be = Int(*it, "ETIME"), type = Int(*it, "BOOSTER_TYPE", 1);
    if (be > start && bs < end) {
      const std::int64_t from = std::max(start, bs), to = std::min({end, be, now});
      if (to > from) left -= (to - from) * (type - 1);
    }
  }
  return std::max<std::int64_t>(0, left);
}

void Free(json& room, std::int64_t now) {
  room["TRAINING_STATUS"] = 0;
  room["TRAINING_TYPE"] = "";
  room["INVEN_ID"] = 0;
  room["BOOSTER_END"] = 0;
  room["TRAINING_STIME"] = now;
  room["TRAINING_ETIME"] = now;
  room.erase("PROMOTED");
}

void Spend(Account& a, const char* key, std::int64_t amount) {
  const std::int64_t have = Int(a.userData, key);
  if (have < amount) Refuse(std::string("SERVERERROR_NOT_ENOUGH_") + key);
  a.userData[key] = have - amount;
}

// Gems to finish a run now: the world's rule, on its own clock.
int TimerGems(std::int64_t left, std::int64_t duration) {
  const std::int64_t threshold = duration < 3600 ? 60 : 300;
  if (left <= threshold) return 0;
  float points;
  if (left <= 3600) points = 1.0f + 0.0025423728f * static_cast<float>(left - 60);
  else if (left <= 86400) points = 10.0f + 0.0014492754f * static_cast<float>(left - 3600);
  else points = 130.0f + 0.00025077161f * static_cast<float>(left - 86400);
  return static_cast<int>(std::ceil(std::nearbyint(points) * 0.5f));
}
int QuickItems(int gems) { return static_cast<int>(std::ceil(static_cast<float>(gems) * 0.2f)); }

json& Tickets(Account& a) {
  json& items = a.userData["itemList"];
  if (!items.is_array()) items = json::array();
  for (json& e : items)
    if (e.is_object() && e.value("ITEM_ID", std::string()) == "P" + std::to_string(kTicketItem)) return e;
  items.push_back({{"ITEM_ID", "P" + std::to_string(kTicketItem)}, {"ITEM_CNT", 0}});
  return items.back();
}

// A tutorial step's command ("tutorial_code=T2") is free, once per account and code; without a
// code the command pays as usual. Answers whether the code was taken now.
bool TakeTutorialCode(CommandContext& c) {
  const std::string* code = c.query.Find("tutorial_code");
  if (!code) return false;
  json& used = c.account.userData["usedTutorialCodes"];
  if (!used.is_array()) used = json::array();
  for (const json& u : used)
    if (u.is_string() && u.get<std::string>() == *code)
      Refuse("SERVERERROR_TUTORIAL_USED", "tutorial code " + *code + " was used");
  static const char* kCodes[] = {"T1", "T2", "T3", "T6", "T7"};
  if (std::find(std::begin(kCodes), std::end(kCodes), *code) == std::end(kCodes))
    throw CommandError{"SERVERERROR_PARAMS", "no tutorial code " + *code};
  used.push_back(*code);
  return true;
}

json GetRooms(CommandContext& c) {
  MaterialiseSeeds(c.account, c.state.clock.Now());
  return Answer(c.account);
}

// The booster page's opening: the player data of the running booster, when one was ever set
// (the client reads its end time); nothing is bought or changed.
json GetBooster(CommandContext& c) {
  MaterialiseSeeds(c.account, c.state.clock.Now());
  json user = json::object();
  if (const auto it = c.account.userData.find("trainingBooster"); it != c.account.userData.end() && it->is_object())
    user["trainingBooster"] = *it;
  return {{"result", 1}, {"user_data", user}};
}

json BuyRoom(CommandContext& c) {
  MaterialiseSeeds(c.account, c.state.clock.Now());
  json& list = Rooms(c.account);
  int owned = 0;
  for (const json& r : list)
    if (Int(r, "ROOM_NO") != kSpecialRoom) ++owned;
  const int next = owned + 1;
  if (next > kMaxNumberedRoom) Refuse("SERVERERROR_TRAINING_ROOM_FULL");
  if (Int(c.account.userData, "LEVEL") < kUnlockLevel) Refuse("ERROR_LEVEL");
  // The price is the world's own; the client's "gems=" is not read.
  Spend(c.account, "GEMS", kUnlockGems[next]);
  const std::int64_t now = c.state.clock.Now();
  json room = {{"ROOM_NO", next}, {"ROOM_LV", 1}};
  Free(room, now);
  // The numbered rooms stay in order before the special room.
  auto at = std::find_if(list.begin(), list.end(), [](const json& r) { return Int(r, "ROOM_NO") == kSpecialRoom; });
  list.insert(at, std::move(room));
  return Answer(c.account);
}

// The collect command of each run kind ("training.success." + it + ".php").
const char* CollectCommandOf(const std::string& kind) {
  static const std::pair<const char*, const char*> kCommands[] = {
      {"exp_1", "exp"},     {"exp_2", "exp"},           {"exp_3", "exp"},
      {"fusion", "fusion"}, {"evolution", "evolution"}, {"upgrade", "upgrade"},
      {"skill", "skill"},   {"leader", "skill"},        {"limit_break", "limit.break"},
      {"prism", "prism"},   {"max_exp", "max.level"},   {"max_fusion", "max.enchant"}};
  for (const auto& [k, command] : kCommands)
    if (kind == k) return command;
  return nullptr;
}

// Experience a run of an exp tier gives in a room of that level, before its bonus.
std::int64_t ExpGain(const std::string& kind, std::int64_t roomLv) {
  const std::int64_t base = kind == "exp_3" ? 5400 : kind == "exp_2" ? 1800 : 600;
  return base * (10 + std::max<std::int64_t>(0, roomLv - 1)) / 10;
}
constexpr int kMaxSkillLevel = 20;

// The experience total of the highest level a hero reaches: its design row's level, held to
// the rows of the level table (0 without a table).
std::int64_t HighestLevelExp(const State& s, const State::HeroRule* rule) {
  const auto& t = s.heroLevelExp;
  const int level = std::min(rule ? rule->maxLevel : 1, static_cast<int>(t.size()));
  return level >= 1 ? t[static_cast<std::size_t>(level - 1)] : 0;
}

json* HeroOf(Account& a, std::int64_t inventoryId) {
  json& list = a.userData["invenList"];
  if (!list.is_array()) return nullptr;
  for (json& h : list)
    if (h.is_object() && Int(h, "INVEN_ID") == inventoryId) return &h;
  return nullptr;
}

// Applies a finished run to its hero; the bonus (0 none, 1 great, 2 perfect) adds to the exp
// and skill kinds. Answers the evolved hero's inventory id for an evolution, else 0.
std::int64_t ApplyRun(CommandContext& c, const std::string& kind, std::int64_t roomLv, json& hero, int bonus,
                      std::int64_t prisms) {
  const State::HeroRule* rule = nullptr;
  if (const auto it = c.state.heroRules.find(static_cast<int>(Int(hero, "ITEM_ID"))); it != c.state.heroRules.end())
    rule = &it->second;
  const std::int64_t rarity = rule ? rule->rarity : 6;
  if (kind.starts_with("exp_")) {
    hero["EXP"] = Int(hero, "EXP") + ExpGain(kind, roomLv) * (2 + bonus) / 2;
  } else if (kind == "max_exp") {
    hero["EXP"] = std::max(Int(hero, "EXP"), HighestLevelExp(c.state, rule));
  } else if (kind == "fusion") {
    hero["FUSION_COUNT"] = std::min(rarity, Int(hero, "FUSION_COUNT") + 1);
  } else if (kind == "max_fusion") {
    hero["FUSION_COUNT"] = std::max(Int(hero, "FUSION_COUNT"), rarity);
  } else if (kind == "skill" || kind == "leader") {
    const char* key = kind == "skill" ? "ACTIVE_SKILL" : "LEADER_SKILL";
    hero[key] = std::min<std::int64_t>(kMaxSkillLevel, std::max<std::int64_t>(1, Int(hero, key)) + 1 + bonus);
  } else if (kind == "limit_break") {
    hero["SKIN"] = std::min(rarity, Int(hero, "SKIN") + 1);
  } else if (kind == "prism") {
    hero["SKIN"] = std::min<std::int64_t>(c.state.maxPrizm, Int(hero, "SKIN") + prisms);
  } else if (kind == "evolution") {
    // The evolved hero is a new record of the target hero, fused from nothing; the old one goes.
    std::int64_t next = 0;
    json& list = c.account.userData["invenList"];
    for (const json& h : list) next = std::max(next, Int(h, "INVEN_ID"));
    ++next;
    const std::int64_t oldId = Int(hero, "INVEN_ID");
    const std::int64_t target = rule && rule->evolutionTarget != 0 ? rule->evolutionTarget : Int(hero, "ITEM_ID");
    json evolved = {{"INVEN_ID", next},          {"ITEM_ID", target}, {"EXP", 0},         {"FUSION_COUNT", 0},
                    {"SKIN", Int(hero, "SKIN")}, {"ACTIVE_SKILL", 1}, {"LEADER_SKILL", 1}};
    for (auto it = list.begin(); it != list.end(); ++it)
      if (Int(*it, "INVEN_ID") == oldId) {
        list.erase(it);
        break;
      }
    list.push_back(std::move(evolved));
    json& deleted = c.account.userData["deleteList"];
    if (!deleted.is_array()) deleted = json::array();
    deleted.push_back(oldId);
    return next;
  }
  return 0;
}

json Collect(CommandContext& c, const std::string& command) {
  json& room = RoomOf(c);
  const std::int64_t now = c.state.clock.Now();
  if (Int(room, "TRAINING_STATUS") == 0) Refuse("SERVERERROR_TRAINING_IDLE");
  if (SecondsLeft(c.account, room, now) > 0) Refuse("SERVERERROR_TRAINING_NOT_DONE");
  std::string kind = room.value("TRAINING_TYPE", std::string());
  std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char ch) { return std::tolower(ch); });
  // A prism run carries its count ("prism_2"), a missing or unreadable one counting 0; the
  // other kinds are their names alone.
  std::int64_t prisms = 0;
  if (kind == "prism" || kind.starts_with("prism_")) {
    try {
      prisms = kind.size() > 6 ? std::max<std::int64_t>(0, std::stoll(kind.substr(6))) : 0;
    } catch (const std::logic_error&) {
      prisms = 0;
    }
    kind = "prism";
  }
  const char* expected = CollectCommandOf(kind);
  if (!expected || command != expected)
    Refuse("SERVERERROR_TRAINING_KIND", "the room runs " + kind + ", not " + command);
  json extra = json::object();
  int bonus = 0;
  if (kind.starts_with("exp_") || kind == "skill" || kind == "leader") {
    // The verdict on the run, from the run itself: the same run always gives the same bonus.
    const std::uint64_t seed = static_cast<std::uint64_t>(c.account.memberno) * 1000003u +
                               static_cast<std::uint64_t>(Int(room, "TRAINING_STIME")) * 7919u +
                               static_cast<std::uint64_t>(Int(room, "ROOM_NO"));
    bonus = static_cast<int>((seed ^ (seed >> 13)) % 3);
  }
  extra["trainingBonus"] = bonus;
  if (kind == "upgrade") {
    room["ROOM_LV"] = Int(room, "ROOM_LV") + 1;
  } else if (json* hero = HeroOf(c.account, Int(room, "INVEN_ID"))) {
    const std::int64_t evolved = ApplyRun(c, kind, Int(room, "ROOM_LV"), *hero, bonus, prisms);
    if (kind == "evolution") extra["evolution_invenid"] = evolved;
  } else {
    Refuse("SERVERERROR_TRAINING_HERO", "the room's hero is not owned");
  }
  Free(room, now);
  json answer = Answer(c.account, std::move(extra));
  if (const auto it = c.account.userData.find("deleteList"); it != c.account.userData.end()) {
    answer["user_data"]["deleteList"] = *it;
    c.account.userData.erase(it);
  }
  return answer;
}

json UpgradeRoom(CommandContext& c) {
  json& room = RoomOf(c);
  const std::int64_t lv = Int(room, "ROOM_LV");
  if (Int(room, "ROOM_NO") == kSpecialRoom || lv >= kMaxUpgradeLevel)
    Refuse("TRAINING_LV_ERROR", "no upgrade above level 5");
  if (Int(room, "TRAINING_STATUS") != 0) Refuse("SERVERERROR_TRAINING_BUSY");
  // The price is the world's own row; the client's "coins=" and "gems=" are not read.
  const UpgradeRow& row = kUpgrade[lv + 1];
  if (!TakeTutorialCode(c)) Spend(c.account, row.gems ? "GEMS" : "COINS", row.amount);
  const std::int64_t now = c.state.clock.Now();
  room["TRAINING_STATUS"] = 1;
  room["TRAINING_TYPE"] = "upgrade";
  room["INVEN_ID"] = 0;
  room["BOOSTER_END"] = 0;
  room["TRAINING_STIME"] = now;
  room["TRAINING_ETIME"] = now + row.seconds;
  room.erase("PROMOTED");
  return Answer(c.account);
}

json ModifyRoom(CommandContext& c) {
  json& room = RoomOf(c);
  if (Int(room, "TRAINING_STATUS") == 0) Refuse("SERVERERROR_TRAINING_IDLE");
  const std::int64_t now = c.state.clock.Now();
  const std::string& type = c.Require("modify_type");
  if (type == "cancel") {
    Free(room, now);
    return Answer(c.account);
  }
  if (type != "success") throw CommandError{"SERVERERROR_PARAMS", "modify_type is neither success nor cancel"};
  const std::int64_t left = SecondsLeft(c.account, room, now);
  const std::int64_t length = Int(room, "TRAINING_ETIME") - Int(room, "TRAINING_STIME");
  const std::string* promotion = c.query.Find("is_promotion");
  const std::string* ticket = c.query.Find("ticket");
  // What the finish costs is the world's price at its own now; the client's numbers only say
  // which way the player pays.
  if (TakeTutorialCode(c)) {
    // The tutorial's finish costs nothing.
  } else if (promotion && *promotion == "1") {
    if (left > kPromotionSeconds) Refuse("SERVERERROR_TRAINING_PROMOTION", "more than an hour left");
    if (room.value("PROMOTED", false)) Refuse("SERVERERROR_TRAINING_PROMOTION", "already used");
    room["PROMOTED"] = true;
  } else if (ticket && *ticket != "0") {
    json& t = Tickets(c.account);
    const std::int64_t need = QuickItems(TimerGems(left, length)), have = Int(t, "ITEM_CNT");
    if (have < need) Refuse("SERVERERROR_NOT_ENOUGH_ITEM");
    t["ITEM_CNT"] = have - need;
  } else {
    Spend(c.account, "GEMS", TimerGems(left, length));
  }
  // The run is finished now: it ends at this moment and is collected next.
  room["TRAINING_ETIME"] = now;
  room["BOOSTER_END"] = 0;
  room["TRAINING_STIME"] = std::min<std::int64_t>(Int(room, "TRAINING_STIME"), now);
  return Answer(c.account);
}

// --- Starting a run ("training.set.room.php") ---

// The player level each start needs, by the training type the client sends: the exp tiers' and
// the room information's kind gates (the two special kinds have none there, only their room).
int StartLevelOf(const std::string& type) {
  static const std::pair<const char*, int> kLevels[] = {
      {"exp_1", 3},   {"exp_2", 9},  {"exp_3", 16},    {"enchant", 4},     {"skill", 11},
      {"leader", 13}, {"prism", 60}, {"max_level", 0}, {"max_enchant", 0}, {"limit_break", 70}};
  for (const auto& [t, level] : kLevels)
    if (type == t) return level;
  return -1;
}

// Pieces of the active skill at levels 0 to 19, and of the limit break at counts 0 to 5, with
// its minutes: the world's own tables.
constexpr int kSkillPieceTable[20] = {0, 1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36};
constexpr int kLimitPieceTable[6] = {50, 100, 150, 200, 250, 300};
constexpr int kLimitMinuteTable[6] = {60, 120, 240, 480, 720, 960};
constexpr int kSkillCoins = 5000;
constexpr int kEvolutionLevel = 14;

json& TrainingCommandsItemEntry(Account& a, const std::string& key) {
  json& items = a.userData["itemList"];
  if (!items.is_array()) items = json::array();
  for (json& e : items)
    if (e.is_object() && e.value("ITEM_ID", std::string()) == key) return e;
  items.push_back({{"ITEM_ID", key}, {"ITEM_CNT", 0}});
  return items.back();
}

std::int64_t PriceAmountOf(const State& s, const std::string& id) {
  const auto it = s.prices.find(id);
  if (it == s.prices.end() || it->second.size() < 2) return -1;
  try {
    return std::stoll(it->second.substr(1));
  } catch (const std::logic_error&) {
    return -1;
  }
}

// What one start costs: coins, materials by item key ("P7", "J429") and the run's seconds.
struct StartCost {
  std::int64_t coins = 0;
  std::vector<std::pair<std::string, std::int64_t>> items;
  std::int64_t seconds = 0;
  std::string kind;  // the room's run kind as the room list names it
};

StartCost CostOf(CommandContext& c, const std::string& type, const json& hero, std::int64_t roomLv, int prisms) {
  const State& s = c.state;
  const int heroId = static_cast<int>(Int(hero, "ITEM_ID"));
  const auto rule = s.heroRules.find(heroId);
  const auto th = s.trainingHeroes.find(heroId);
  if (rule == s.heroRules.end() || th == s.trainingHeroes.end())
    Refuse("SERVERERROR_TRAINING_HERO", "no design row for hero " + std::to_string(heroId));
  const int rarity = rule->second.rarity;
  const int base = th->second.baseHero;
  const std::string piece = "J" + std::to_string(base);
  const auto element = s.heroElements.find(heroId);
  const std::int64_t fusion = Int(hero, "FUSION_COUNT"), skin = Int(hero, "SKIN");
  // The hero's level by its experience on the level table; at its highest level no exp run starts.
  auto atMaxLevel = [&] {
    const auto& t = s.heroLevelExp;
    const std::int64_t exp = Int(hero, "EXP");
    int level = 1;
    for (std::size_t k = 1; k < t.size(); ++k)
      if (exp >= t[k]) level = static_cast<int>(k) + 1;
    return level >= rule->second.maxLevel;
  };
  StartCost cost;
  if (type.starts_with("exp_")) {
    if (atMaxLevel()) Refuse("EXP_LEVEL_ERROR");
    const std::string id = "TRAINING_EXP_" + std::to_string(roomLv) + "_" + type.substr(4);
    const std::int64_t coins = PriceAmountOf(s, id);
    const auto seconds = s.priceCounts.find(id);
    if (coins < 0 || seconds == s.priceCounts.end()) Refuse("SERVERERROR_TRAINING_PRICE", "no " + id);
    cost.coins = coins;
    cost.seconds = seconds->second;
    cost.kind = type;
  } else if (type == "enchant") {
    // One command for both: a hero short of its fusions fuses, a fully fused one evolves.
    const bool evolve = fusion >= rarity;
    if (evolve && rule->second.evolutionTarget == 0) Refuse("TRAINING_FUSION_MAX_ERROR");
    const std::string key = std::to_string(rarity) + std::to_string(evolve ? 6 : fusion + 1) +
                            (element != s.heroElements.end() ? element->second : "") + th->second.unit;
    const auto row = s.trainingCosts.find(key);
    if (row == s.trainingCosts.end()) Refuse("SERVERERROR_TRAINING_PRICE", "no cost row " + key);
    cost.coins = row->second.coins;
    cost.seconds = row->second.seconds;
    const std::string& sub = th->second.subKind;
    const int substitute = sub == "S" ? 60 : sub == "D" ? 65 : 0;
    for (auto [item, need] : row->second.items) {
      if (item == 0) {
        cost.items.emplace_back("P" + std::to_string(base), need);
        continue;
      }
      if (substitute != 0 && item == 2) continue;
      if (substitute != 0 && item == 7) item = substitute;
      cost.items.emplace_back("P" + std::to_string(item), need);
      if (item == 52 && substitute != 0) cost.items.emplace_back("P" + std::to_string(substitute), need);
    }
    if (evolve && th->second.evolutionPieces > 0) cost.items.emplace_back(piece, th->second.evolutionPieces);
    cost.kind = evolve ? "evolution" : "fusion";
  } else if (type == "skill") {
    const std::int64_t l = Int(hero, "ACTIVE_SKILL");
    if (l < 0 || l >= 20) Refuse("TRAINING_SKILL_MAX_ERROR");
    cost.coins = kSkillCoins;
    cost.items.emplace_back(piece, kSkillPieceTable[l]);
    cost.seconds = l * 300 + 1500;
    cost.kind = "skill";
  } else if (type == "leader") {
    const std::int64_t l = Int(hero, "LEADER_SKILL");
    if (l < 0 || l >= 20) Refuse("TRAINING_BUFF_MAX_ERROR");
    cost.items.emplace_back("P7", l * 20 + 60);
    cost.seconds = l * 600 + 3000;
    cost.kind = "leader";
  } else if (type == "limit_break") {
    if (skin >= rarity || skin < 0 || skin >= 6) Refuse("TRAINING_LIMITBREAK_MAX_ERROR");
    cost.items.emplace_back(piece, kLimitPieceTable[skin]);
    cost.seconds = kLimitMinuteTable[skin] * 60;
    cost.kind = "limit_break";
  } else if (type == "prism") {
    if (prisms < 1) Refuse("TRAINING_PRIZM_ITEM_ERROR", "no prism count");
    if (skin + prisms > s.maxPrizm) Refuse("TRAINING_PRIZM_MAX_ERROR");
    const std::int64_t each = PriceAmountOf(s, "TRAINING_PRIZM");
    const auto seconds = s.priceCounts.find("TRAINING_PRIZM");
    if (each < 0 || seconds == s.priceCounts.end()) Refuse("SERVERERROR_TRAINING_PRICE", "no prism row");
    cost.coins = each * prisms;
    cost.items.emplace_back("P47", prisms);
    cost.seconds = seconds->second * prisms;
    cost.kind = "prism_" + std::to_string(prisms);
  } else if (type == "max_level") {
    if (atMaxLevel() || Int(hero, "EXP") >= HighestLevelExp(s, &rule->second)) Refuse("EXP_LEVEL_ERROR");
    cost.items.emplace_back("P58", 1);
    cost.seconds = 1800;
    cost.kind = "max_exp";
  } else if (type == "max_enchant") {
    if (fusion >= rarity) Refuse("TRAINING_FUSION_MAX_ERROR");
    cost.items.emplace_back("P57", 1);
    cost.seconds = 1800;
    cost.kind = "max_fusion";
  } else {
    throw CommandError{"SERVERERROR_PARAMS", "no training type " + type};
  }
  return cost;
}

json StartRoom(CommandContext& c) {
  MaterialiseSeeds(c.account, c.state.clock.Now());
  json& room = RoomOf(c);
  const std::string& type = c.Require("training_type");
  const int level = StartLevelOf(type);
  if (level < 0) throw CommandError{"SERVERERROR_PARAMS", "no training type " + type};
  if (Int(c.account.userData, "LEVEL") < level) Refuse("ERROR_LEVEL");
  if (Int(room, "TRAINING_STATUS") != 0) Refuse("SERVERERROR_TRAINING_BUSY");
  const std::int64_t roomNo = Int(room, "ROOM_NO"), roomLv = Int(room, "ROOM_LV");
  const bool special = type == "limit_break" || type == "max_level" || type == "max_enchant";
  if (special && roomNo != kSpecialRoom && roomLv <= 5) Refuse("TRAINING_ROOM_LV_ERROR", "special kind");
  std::int64_t inventoryId = 0;
  int prisms = 0;
  try {
    inventoryId = std::stoll(c.Require("inven_id"));
    if (const std::string* n = c.query.Find("prism_cnt"); n && !n->empty()) prisms = std::stoi(*n);
  } catch (const std::logic_error&) {
    throw CommandError{"SERVERERROR_PARAMS", "inven_id or prism_cnt is not a number"};
  }
  json* hero = HeroOf(c.account, inventoryId);
  if (!hero) Refuse("SERVERERROR_TRAINING_HERO", "the hero is not owned");
  if (Int(*hero, "HERO_ETC_3") != 0) Refuse("SERVERERROR_TRAINING_HERO", "a rented hero");
  for (const json& r : Rooms(c.account))
    if (Int(r, "TRAINING_STATUS") != 0 && Int(r, "INVEN_ID") == inventoryId) Refuse("TRAINING_ALREADY_ERROR");
  const int heroId = static_cast<int>(Int(*hero, "ITEM_ID"));
  if (const auto e = c.state.heroElements.find(heroId); e != c.state.heroElements.end() && e->second == "Z")
    Refuse("SPECIAL_HERO_USE_ERROR");
  const auto rule = c.state.heroRules.find(heroId);
  if (rule == c.state.heroRules.end() || rule->second.rarity > roomLv + 1) Refuse("TRAINING_ROOM_LV_ERROR");
  // The price is the world's own; the client's "coins=" is not read.
  StartCost cost = CostOf(c, type, *hero, roomLv, prisms);
  // "enchant" evolves a fully fused hero, which opens later than fusion.
  if (cost.kind == "evolution" && Int(c.account.userData, "LEVEL") < kEvolutionLevel)
    Refuse("ERROR_LEVEL", "evolution");
  const bool tutorial = c.query.Find("tutorial_code") != nullptr;
  if (tutorial) {
    const std::string& code = *c.query.Find("tutorial_code");
    if (code != "T1" || type != "exp_1") throw CommandError{"SERVERERROR_PARAMS", "no tutorial code " + code};
    TakeTutorialCode(c);
    cost.coins = 0;
  }
  Spend(c.account, "COINS", cost.coins);
  for (const auto& [key, need] : cost.items) {
    json& entry = TrainingCommandsItemEntry(c.account, key);
    const std::int64_t have = Int(entry, "ITEM_CNT");
    if (have < need) Refuse("SERVERERROR_NOT_ENOUGH_ITEM", key);
    entry["ITEM_CNT"] = have - need;
  }
  const std::int64_t now = c.state.clock.Now();
  room["TRAINING_STATUS"] = 1;
  room["TRAINING_TYPE"] = cost.kind;
  room["INVEN_ID"] = inventoryId;
  room["BOOSTER_END"] = 0;
  room["TRAINING_STIME"] = now;
  room["TRAINING_ETIME"] = now + cost.seconds;
  room.erase("PROMOTED");
  return Answer(c.account);
}
}  // namespace

std::int64_t HeroHighestLevelExp(const State& state, int itemId) {
  const auto it = state.heroRules.find(itemId);
  return HighestLevelExp(state, it == state.heroRules.end() ? nullptr : &it->second);
}

void ReadTrainingTables(const std::filesystem::path& dataDir, State& state) {
  if (std::ifstream in(dataDir / "tables" / "heroData.tsv"); in) {
    for (std::string line; std::getline(in, line);) {
      const auto cells = TsvCells(line);
      if (cells.size() < 45) continue;
      try {
        state.trainingHeroes[std::stoi(cells[0])] = {std::stoi(cells[1]), cells[8], cells[44],
                                                     cells[33].empty() ? 0 : std::stoi(cells[33])};
      } catch (const std::logic_error&) {
        continue;  // a heading or a malformed row
      }
    }
  }
  // Columns 6-17 are items 1-12, 18-19 items 15-16, 20 the hero's own base (0 here), 21 item 52.
  if (std::ifstream in(dataDir / "tables" / "fusionTrainingData.tsv"); in) {
    for (std::string line; std::getline(in, line);) {
      const auto cells = TsvCells(line);
      if (cells.size() < 22) continue;
      try {
        State::TrainingCost row{std::stoll(cells[4]), std::stoll(cells[5]), {}};
        for (std::size_t col = 6; col < 22; ++col) {
          const int need = cells[col].empty() ? 0 : std::stoi(cells[col]);
          if (need == 0) continue;
          const int item = col <= 17   ? static_cast<int>(col) - 5
                           : col <= 19 ? static_cast<int>(col) - 3
                           : col == 20 ? 0
                                       : 52;
          row.items.emplace_back(item, need);
        }
        state.trainingCosts[cells[0] + cells[1] + cells[2] + cells[3]] = std::move(row);
      } catch (const std::logic_error&) {
        continue;
      }
    }
  }
  if (std::ifstream in(dataDir / "tables" / "itemPriceData.tsv"); in) {
    for (std::string line; std::getline(in, line);) {
      const auto cells = TsvCells(line);
      if (cells.size() < 3) continue;
      try {
        state.priceCounts[cells[0]] = std::stoll(cells[2]);
      } catch (const std::logic_error&) {
        continue;
      }
    }
  }
}

void AddTrainingCommands(CommandTable& table) {
  table["training.set.room.php"] = StartRoom;
  table["training.get.rooms.php"] = GetRooms;
  table["training.buy.room.php"] = BuyRoom;
  table["training.get.booster.php"] = GetBooster;
  table["training.upgrade.room.php"] = UpgradeRoom;
  table["training.modify.room.php"] = ModifyRoom;
  for (const char* kind :
       {"exp", "fusion", "evolution", "upgrade", "skill", "limit.break", "prism", "max.level", "max.enchant"}) {
    const std::string command = kind;
    table["training.success." + command + ".php"] = [command](CommandContext& c) { return Collect(c, command); };
  }
}

}  // namespace sandbox
