// The PvP result posts: a live battle ("battle.set.status.php", its outcome in
// "battle_status": 1 a win, 0 a loss) and a revenge ("battle.set.revenge.php", answered the
// same way, once for the revenge started, a win paying gems under "gems" in place of coins).
// The sandbox checks that the battle's team ("battle_data": the attacker's header, "#", then
// one record per hero joined by "|", each opening with the hero's id) holds only heroes the
// account owns, moves the account's daily points and coins by its own rule (a win's soul
// stones, item 7, up to the day's limit; the day's points, wins and soul stones start again
// each server day), and keeps the battle as a replay of the account: the battle data, "#", the
// defender's header, "#", the defender's records, "#||" (no recorded inputs). State lives in
// the account's user data ("PVP_DAILY_POINT", "PVP_DAILY_WIN", "PVP_DAILY_ITEM", "COINS",
// "PVP_REPLAYS").
// The pillage panel's commands: "battle.main.php" (tickets charged on the server clock:
// "PVP_TICKET" of "PVP_MAX_TICKET", one each "PVP_COOL_TIME", the next at "PVP_PLAY_TIME"),
// "battle.match.php" (a ticket held; the price "PVP_PLAY_n" in gems, n the search count held
// to 16, or free with "battle_retry=0" only for a match not fought; a pool of computer
// opponents and the other accounts' PvP teams, the previous opponent left out, bonus types 0
// to 4; the match kept in "PVP_MATCH"), "battle.start.php" (only against that match; spends a
// ticket; the match's one "battle.set.status.php" result closes it), "battle.get.revenge.php" and
// "battle.start.revenge.php" (a battle mail of "PVP_REVENGES"); either start ends the attacker's shield unless it is a
// shield plus. A kept replay's headers are the account's and the match's, written here. A started battle against
// another account also leaves a battle mail with its replay in that account's "mailbox" (and a revenge entry for it).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DuelLadders.h"
#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::int64_t kPvpPoints = 10, kPvpCoins = 300, kPvpSoulStones = 2;
// The soul stones a day's battles may loot (the panel's "bonus_max_cnt"), and their item.
constexpr std::int64_t kDailySoulStones = 10;
constexpr const char* kSoulStone = "P7";

// The day's pillage counts (points, wins, soul stones) start again on each server day.
void PvpDay(json& d, std::int64_t now) {
  StartDayCounts(d, now, "PVP_DAY", {"PVP_DAILY_POINT", "PVP_DAILY_WIN", "PVP_DAILY_ITEM"});
}
// The replays an account keeps, the newest last.
constexpr std::size_t kKeptReplays = 10;

// 1 a win, 0 a loss.
bool ReadWin(const CommandContext& c) {
  RefuseOtherOutcomeForm(c, "battle_status");
  const std::string& status = c.Require("battle_status");
  if (status == "1") return true;
  if (status == "0") return false;
  throw CommandError{"SERVERERROR_PARAMS", "battle_status is 1 (win) or 0 (loss)"};
}

std::set<std::int64_t> OwnedHeroIds(const CommandContext& c) {
  std::set<std::int64_t> ids;
  if (const auto it = c.account.userData.find("invenList"); it != c.account.userData.end() && it->is_array())
    for (const json& hero : *it)
      if (hero.is_object()) ids.insert(HeldNumber(hero, "ITEM_ID", -1));
  return ids;
}

// Every record of the battle data names a hero the account owns.
void CheckBattleData(const CommandContext& c, const std::string& data) {
  const std::size_t hash = data.find('#');
  if (hash == std::string::npos) throw CommandError{"SERVERERROR_PARAMS", "battle_data has no team"};
  const std::set<std::int64_t> owned = OwnedHeroIds(c);
  const std::string records = data.substr(hash + 1);
  std::size_t start = 0;
  while (start < records.size()) {
    const std::size_t end = std::min(records.find('|', start), records.size());
    const std::string record = records.substr(start, end - start);
    start = end + 1;
    if (record.empty()) continue;
    const std::string id = record.substr(0, record.find(','));
    std::int64_t hero = -1;
    if (!id.empty() && id.size() < 10 &&
        std::all_of(id.begin(), id.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
      hero = std::stoll(id);
    if (hero < 0) throw CommandError{"SERVERERROR_PARAMS", "battle_data holds a record without a hero id"};
    if (!owned.count(hero)) Refuse("SERVERERROR_HERO_NOT_FOUND", "battle_data names a hero the account lacks");
  }
}

// A name in a replay header: the separators of the text ("," "#" "|") and "%" escaped as
// percent escapes, which the client's replay reader undoes.
std::string EscapeName(const std::string& name) {
  std::string out;
  for (char ch : name) {
    if (ch == ',' || ch == '#' || ch == '|' || ch == '%') {
      static const char* hex = "0123456789ABCDEF";
      out += '%';
      out += hex[(static_cast<unsigned char>(ch) >> 4) & 15];
      out += hex[static_cast<unsigned char>(ch) & 15];
    } else if (static_cast<unsigned char>(ch) >= 0x20) {
      out += ch;
    }
  }
  return out;
}

std::string Header(std::int64_t id, std::int64_t level, const std::string& name, std::int64_t mana) {
  return std::to_string(id) + "," + std::to_string(level) + "," + EscapeName(name) + "," + std::to_string(mana);
}

// A hero object ("ITEM_ID", "EXP", ...) as a fourteen-field entry of the team texts, with "|".
std::string HeroEntry(const json& h) {
  std::string sub2 = HeldText(h, "HERO_ETC_2");
  for (char& ch : sub2)
    if (ch == ',' || ch == '|' || ch == '#') ch = '@';
  const std::int64_t level = std::clamp<std::int64_t>(HeldNumber(h, "LEVEL", 1 + HeldNumber(h, "EXP") / 1000), 1, 99);
  std::string e = std::to_string(HeldNumber(h, "ITEM_ID")) + "," + std::to_string(level) + "," +
                  std::to_string(HeldNumber(h, "FUSION_COUNT")) + "," + std::to_string(HeldNumber(h, "IMAGE", 1)) +
                  "," + std::to_string(HeldNumber(h, "ACTIVE_SKILL", 1)) + "," +
                  std::to_string(HeldNumber(h, "LEADER_SKILL", 1));
  for (const char* op : {"OP_1", "OP_2", "OP_3", "OP_4"}) e += "," + std::to_string(HeldNumber(h, op));
  e += "," + std::to_string(HeldNumber(h, "SKIN")) + "," + std::to_string(HeldNumber(h, "HERO_ETC_1")) + "," + sub2 +
       "," + std::to_string(HeldNumber(h, "HERO_ETC_3"));
  return e + "|";
}

// The records part of the client's battle data (after its own header), already checked.
std::string Records(const std::string& battleData) {
  const std::size_t hash = battleData.find('#');
  return hash == std::string::npos ? std::string() : battleData.substr(hash + 1);
}

// A six-part replay of the account's battle against its match: both headers written here (the
// account's and the match's, never the client's), the attacker's records as given, the match's
// heroes, no recorded inputs, and the replay version. KeepReplay keeps it with the client's
// hero records as the account's own replay.
std::string ReplayText(const CommandContext& c, const std::string& attackerRecords, const json& match) {
  const json& d = c.account.userData;
  std::string opponent;
  if (const auto heroes = match.find("heroes"); heroes != match.end() && heroes->is_array())
    for (const json& h : *heroes) opponent += HeroEntry(h);
  return Header(c.account.memberno, HeldNumber(d, "LEVEL"), HeldText(d, "NAME"), HeldNumber(d, "MANA")) + "#" +
         attackerRecords + "#" +
         Header(HeldNumber(match, "USER_ID"), HeldNumber(match, "LEVEL"), HeldText(match, "NAME"),
                HeldNumber(match, "MANA")) +
         "#" + opponent + "#||#" + std::to_string(c.state.replayVersion);
}

void KeepReplay(CommandContext& c, const std::string& battleData, const json& match) {
  json& replays = c.account.userData["PVP_REPLAYS"];
  if (!replays.is_array()) replays = json::array();
  const std::int64_t id = HeldNumber(c.account.userData, "PVP_REPLAY_NEXT", 1);
  c.account.userData["PVP_REPLAY_NEXT"] = id + 1;
  // A "#" inside the client's records would split the replay's parts: it is kept as "@", as
  // the records written here keep their texts.
  std::string records = Records(battleData);
  std::replace(records.begin(), records.end(), '#', '@');
  replays.push_back({{"replay_id", id}, {"replay_data", ReplayText(c, records, match)}});
  while (replays.size() > kKeptReplays) replays.erase(replays.begin());
}

// The attacker's part of a replay shown to another player: the records of the post's heroes
// (already checked as owned), each written from the account's own hero of that id, so nothing
// the client typed reaches the other box.
std::string OwnRecords(const CommandContext& c, const std::string& battleData) {
  std::vector<const json*> heroes;
  if (const auto it = c.account.userData.find("invenList"); it != c.account.userData.end() && it->is_array())
    for (const json& h : *it)
      if (h.is_object()) heroes.push_back(&h);
  std::string out;
  const std::string records = Records(battleData);
  std::size_t start = 0;
  while (start < records.size()) {
    const std::size_t end = std::min(records.find('|', start), records.size());
    const std::string record = records.substr(start, end - start);
    start = end + 1;
    const auto id = WholeOrNone(record.substr(0, record.find(',')));
    if (!id) continue;
    // Each owned hero stands for one record: two records of one hero id take two heroes.
    const auto hero = std::find_if(heroes.begin(), heroes.end(),
                                   [&](const json* h) { return h && HeldNumber(*h, "ITEM_ID", -1) == *id; });
    if (hero == heroes.end()) continue;
    out += HeroEntry(**hero);
    *hero = nullptr;
  }
  return out;
}

// A live battle against another account leaves a battle mail in that account's box: the
// attacker named and its heroes written from its own account, the mail's id also its replay
// id, the replay kept on the mail (served only to that defender by "battle.replay.php", never
// in the list) and a revenge entry for it. Nothing is taken from the defender: the amount
// beside the gem is 0. Only the match the attacker started leaves one, once; the oldest battle
// mails go past `kKeptReplays`. Called after every check of the post: it changes another
// account.
void LeaveBattleMail(CommandContext& c, json& match, const std::string& battleData, bool attackerWon) {
  if (HeldNumber(match, "TYPE") != 1 || !match.value("started", false) || match.value("reported", false)) return;
  const auto other = c.state.accounts.find(HeldNumber(match, "USER_ID"));
  if (other == c.state.accounts.end() || other->first == c.account.memberno) return;
  match["reported"] = true;
  json& d = other->second.userData;
  const json& a = c.account.userData;
  const std::string replay = ReplayText(c, OwnRecords(c, battleData), match);
  const std::int64_t id = PostMail(c.state, other->second,
                                   {{"MESSAGE_TYPE", 1},
                                    {"REWARD_KEY", "BATTLE"},
                                    {"TITLE", attackerWon ? "Your base was raided" : "Your base held off a raid"},
                                    {"OUTDATE", 604800},
                                    {"FRIEND_ID", c.account.memberno},
                                    {"FRIEND_NAME", HeldText(a, "NAME")},
                                    {"LEVEL", HeldNumber(a, "LEVEL")},
                                    {"INFORMATION", MailHeroText(a)},
                                    {"STATUS", 0},
                                    {"REPLAY_DATA", replay}});
  json& box = d["mailbox"];
  // The mail's id is its replay id.
  box.back()["REWARD_VALUE"] = std::to_string(id) + "|G_0";
  json& revenges = d["PVP_REVENGES"];
  if (!revenges.is_array()) revenges = json::array();
  revenges.push_back(
      {{"message_id", id}, {"USER_ID", c.account.memberno}, {"shield_time", 0}, {"replay_data", replay}});
  // The oldest battle mails (and their revenges) beyond the kept number leave the box.
  std::vector<std::int64_t> battles;
  for (const json& m : box)
    if (m.is_object() && HeldText(m, "REWARD_KEY") == "BATTLE") battles.push_back(HeldNumber(m, "MESSAGE_ID"));
  std::sort(battles.begin(), battles.end());
  if (battles.size() > kKeptReplays) {
    const std::set<std::int64_t> gone(battles.begin(), battles.end() - static_cast<std::ptrdiff_t>(kKeptReplays));
    RemoveMails(c.state, other->second, [&gone](const json& m) {
      return m.is_object() && HeldText(m, "REWARD_KEY") == "BATTLE" && gone.count(HeldNumber(m, "MESSAGE_ID")) > 0;
    });
    revenges.erase(std::remove_if(revenges.begin(), revenges.end(),
                                  [&gone](const json& r) {
                                    return r.is_object() && gone.count(HeldNumber(r, "message_id")) > 0;
                                  }),
                   revenges.end());
  }
  c.state.pending.accounts.insert(other->first);
}

// A won battle (`win`, read by ReadWin) pays its points, soul stones and coins; a revenge (`revengeGems` 0 or more)
// pays the gems its opponent was shown with in place of the coins.
json PvpResult(CommandContext& c, bool win, std::int64_t revengeGems) {
  // A post without battle data keeps no replay.
  if (const std::string* data = c.query.Find("battle_data")) {
    CheckBattleData(c, *data);
    // The opponent of the replay is the account's own match (an unknown one when the battle
    // came from elsewhere), whatever the client names.
    const auto match = c.account.userData.find("PVP_MATCH");
    const bool held = match != c.account.userData.end() && match->is_object();
    KeepReplay(c, *data, held ? *match : json::object());
    if (held) LeaveBattleMail(c, *match, *data, win);
  }
  json& d = c.account.userData;
  PvpDay(d, c.state.clock.Now());
  std::int64_t daily = std::max<std::int64_t>(0, HeldNumber(d, "PVP_DAILY_POINT"));
  std::int64_t wins = std::max<std::int64_t>(0, HeldNumber(d, "PVP_DAILY_WIN"));
  if (!win) return {{"result", 1}, {"battle_status", 0}, {"battle_info", {{"DAILY_POINT", daily}}}};
  daily += kPvpPoints;
  ++wins;
  d["PVP_DAILY_POINT"] = daily;
  d["PVP_DAILY_WIN"] = wins;
  const bool revenge = revengeGems >= 0;
  const char* paid = revenge ? "GEMS" : "COINS";
  d[paid] = HeldNumber(d, paid) + (revenge ? revengeGems : kPvpCoins);
  json changed = {{paid, d[paid]}};
  // The soul stones the result shows join the inventory, up to the day's limit (none beyond
  // it: the client then tells the player the limit is reached).
  const std::int64_t looted = std::max<std::int64_t>(0, HeldNumber(d, "PVP_DAILY_ITEM"));
  const std::int64_t stones = std::clamp<std::int64_t>(kDailySoulStones - looted, 0, kPvpSoulStones);
  if (stones > 0) {
    GiveReward(c.account, kSoulStone, static_cast<int>(stones), changed);
    d["PVP_DAILY_ITEM"] = looted + stones;
  }
  return {
      {"result", 1},
      {"battle_status", 1},
      {"battle_info", {{"DAILY_POINT", daily}, {"DAILY_WIN", wins}, {"BATTLE_POINT", kPvpPoints}}},
      {"battle_reward", {{"coins", revenge ? 0 : kPvpCoins}, {"gems", revenge ? revengeGems : 0}, {"items", stones}}},
      {"user_data", changed}};
}

// --- The pillage panel: tickets, search, start, revenge ---

constexpr std::int64_t kMaxTickets = 5, kCoolTime = 600, kMaxPriceStep = 16;
constexpr std::int64_t kMatchCoins = 300, kMatchPoints = 10, kMatchItems = 2;

// The computer opponents of the search pool (TYPE 2), with heroes of the sample tables.
struct Npc {
  std::int64_t id;
  const char* name;
  std::int64_t level;
  std::vector<int> heroes;
};
const std::vector<Npc>& Npcs() {
  static const std::vector<Npc> npcs = {
      {900001, "Dune Raider", 12, {429, 664, 531}},
      {900002, "Ash Marauder", 18, {671, 905, 19}},
      {900003, "Reef Corsair", 24, {531, 429, 671, 664}},
  };
  return npcs;
}

std::int64_t Whole(const std::string& text, const char* key) {
  if (text.empty() || text.size() > 18 ||
      !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is not a whole number"};
  return std::stoll(text);
}

// Charges the account's tickets on the server clock: one each cool time while below the
// maximum; "PVP_PLAY_TIME" is the next charge (0 when full).
void ChargeTickets(json& d, std::int64_t now) {
  const std::int64_t max = HeldNumber(d, "PVP_MAX_TICKET", kMaxTickets),
                     cool = std::max<std::int64_t>(1, HeldNumber(d, "PVP_COOL_TIME", kCoolTime));
  std::int64_t tickets = std::clamp<std::int64_t>(HeldNumber(d, "PVP_TICKET", max), 0, max);
  std::int64_t next = HeldNumber(d, "PVP_PLAY_TIME");
  if (tickets >= max) next = 0;
  else if (next <= 0) next = now + cool;
  while (tickets < max && next > 0 && now >= next) {
    ++tickets;
    next = tickets < max ? next + cool : 0;
  }
  d["PVP_TICKET"] = tickets;
  d["PVP_MAX_TICKET"] = max;
  d["PVP_COOL_TIME"] = cool;
  d["PVP_PLAY_TIME"] = next;
}

void SpendTicket(json& d, std::int64_t now) {
  ChargeTickets(d, now);
  const std::int64_t tickets = HeldNumber(d, "PVP_TICKET");
  if (tickets < 1) Refuse("SERVERERROR_NOT_ENOUGH_TICKET");
  if (tickets >= HeldNumber(d, "PVP_MAX_TICKET")) d["PVP_PLAY_TIME"] = now + HeldNumber(d, "PVP_COOL_TIME");
  d["PVP_TICKET"] = tickets - 1;
}

json PvpMain(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  ChargeTickets(d, now);
  PvpDay(d, now);
  return {{"result", 1},
          {"battle_info",
           {{"PLAY_TIME", d["PVP_PLAY_TIME"]},
            {"BATTLE_TICKET", d["PVP_TICKET"]},
            {"BATTLE_MAX_TICKET", d["PVP_MAX_TICKET"]},
            {"BATTLE_COOL_TIME", d["PVP_COOL_TIME"]},
            {"NOW", now},
            {"DAILY_POINT", std::max<std::int64_t>(0, HeldNumber(d, "PVP_DAILY_POINT"))},
            {"DAILY_ITEM", std::max<std::int64_t>(0, HeldNumber(d, "PVP_DAILY_ITEM"))}}},
          {"bonus_max_cnt", kDailySoulStones}};
}

json NpcHero(int itemId) {
  return {{"ITEM_ID", itemId}, {"EXP", 0},  {"FUSION_COUNT", 1}, {"SKIN", 0}, {"IMAGE", 1}, {"ACTIVE_SKILL", 1},
          {"LEADER_SKILL", 1}, {"OP_1", 0}, {"OP_2", 0},         {"OP_3", 0}, {"OP_4", 0}};
}

// The heroes of another account's PvP team (its first PvP team that has heroes).
json PlayerHeroes(const json& d) {
  json heroes = json::array();
  const auto teams = d.find("teamList");
  const auto inven = d.find("invenList");
  if (teams == d.end() || !teams->is_array() || inven == d.end() || !inven->is_array()) return heroes;
  for (int id : {9, 10, 11})
    for (const json& t : *teams) {
      if (!t.is_object() || HeldNumber(t, "TEAM_ID") != id || !heroes.empty()) continue;
      for (int k = 1; k <= 5; ++k) {
        const std::int64_t slot = HeldNumber(t, ("INDEX_" + std::to_string(k)).c_str());
        for (const json& h : *inven)
          if (slot != 0 && h.is_object() && HeldNumber(h, "INVEN_ID") == slot) {
            json hero = h;
            hero.erase("INVEN_ID");
            heroes.push_back(hero);
          }
      }
    }
  return heroes;
}

// The search pool: the computer opponents and every other account with a PvP team, the
// previous opponent left out.
std::vector<json> Pool(CommandContext& c, std::int64_t previous) {
  std::vector<json> pool;
  for (const Npc& n : Npcs()) {
    if (n.id == previous) continue;
    json heroes = json::array();
    for (int h : n.heroes) heroes.push_back(NpcHero(h));
    pool.push_back({{"USER_ID", n.id},
                    {"TYPE", 2},
                    {"NAME", n.name},
                    {"COLOR", 0},
                    {"MANA", kStartingMana},
                    {"LEVEL", n.level},
                    {"heroes", heroes}});
  }
  for (const auto& [id, other] : c.state.accounts) {
    if (id == c.account.memberno || id == previous) continue;
    json heroes = PlayerHeroes(other.userData);
    if (heroes.empty()) continue;
    const json& o = other.userData;
    pool.push_back({{"USER_ID", id},
                    {"TYPE", 1},
                    {"NAME", HeldText(o, "NAME")},
                    {"COLOR", HeldNumber(o, "COLOR")},
                    {"MANA", HeldNumber(o, "MANA")},
                    {"LEVEL", HeldNumber(o, "LEVEL")},
                    {"heroes", heroes}});
  }
  return pool;
}

json MatchAnswer(const json& m, const char* second) {
  return {{"result", 1},
          {"battle_match",
           {{"USER_ID", m["USER_ID"]},
            {"TYPE", m["TYPE"]},
            {"NAME", m["NAME"]},
            {"COLOR", m["COLOR"]},
            {"MANA", m["MANA"]},
            {"LEVEL", m["LEVEL"]}}},
          {"battle_reward", {{"items", m["items"]}, {second, m["coins"]}, {"points", m["points"]}}},
          {"battle_bonus", m["bonus"]}};
}

json PvpMatch(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  ChargeTickets(d, now);
  if (HeldNumber(d, "PVP_TICKET") < 1) Refuse("SERVERERROR_NOT_ENOUGH_TICKET");
  const std::int64_t retry = Whole(c.Require("battle_retry"), "battle_retry");
  const std::string& old = c.Require("battle_old");
  const std::int64_t previous = old.empty() ? 0 : Whole(old, "battle_old");
  const auto held = d.find("PVP_MATCH");
  const bool owed = held != d.end() && held->is_object() && !held->value("started", true) &&
                    HeldNumber(*held, "revenge") == 0;
  if (retry == 0) {
    // A free search is owed only for a match that was not fought (a refused start).
    if (!owed) Refuse("SERVERERROR_PVP_RETRY");
  } else {
    const std::string key = "PVP_PLAY_" + std::to_string(std::clamp<std::int64_t>(retry, 1, kMaxPriceStep));
    const auto price = c.state.prices.find(key);
    std::int64_t gems = 0;
    if (price != c.state.prices.end() && price->second.size() > 1 && price->second[0] == 'G')
      gems = std::atoll(price->second.c_str() + 1);
    if (HeldNumber(d, "GEMS") < gems) Refuse("SERVERERROR_NOT_ENOUGH_GEMS");
    d["GEMS"] = HeldNumber(d, "GEMS") - gems;
  }
  std::vector<json> pool = Pool(c, previous);
  if (pool.empty()) Refuse("SERVERERROR_PVP_NO_MATCH");
  std::mt19937 random(static_cast<std::uint32_t>(c.account.memberno * 7919 + HeldNumber(d, "PVP_SEARCHES") * 104729 +
                                                 retry));
  d["PVP_SEARCHES"] = HeldNumber(d, "PVP_SEARCHES") + 1;
  json m = pool[random() % pool.size()];
  m["bonus"] = static_cast<int>(random() % 5);
  m["items"] = kMatchItems;
  m["coins"] = kMatchCoins;
  m["points"] = kMatchPoints;
  m["started"] = false;
  m["revenge"] = 0;
  d["PVP_MATCH"] = m;
  json answer = MatchAnswer(m, "coins");
  answer["battle_inven"] = m["heroes"];
  answer["user_data"] = {{"GEMS", d["GEMS"]}};
  return answer;
}

// An attack ends the attacker's running shield unless it is a shield plus ("SHIELD_TYPE" 3);
// the answer's user data carries the change.
void EndShieldOnAttack(json& d, std::int64_t now, json& changed) {
  if (HeldNumber(d, "SHIELD_END") <= now || HeldNumber(d, "SHIELD_TYPE") == 3) return;
  d["SHIELD_END"] = 0;
  d["SHIELD_TYPE"] = 0;
  changed["SHIELD_END"] = 0;
  changed["SHIELD_TYPE"] = 0;
}

json PvpStart(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t user = Whole(c.Require("battle_user"), "battle_user");
  const auto held = d.find("PVP_MATCH");
  if (held == d.end() || !held->is_object() || held->value("started", true) || HeldNumber(*held, "USER_ID") != user ||
      HeldNumber(*held, "revenge") != 0)
    Refuse("SERVERERROR_PVP_MATCH", "a start only against the account's own match");
  SpendTicket(d, c.state.clock.Now());
  (*held)["started"] = true;
  json changed = {{"PVP_TICKET", d["PVP_TICKET"]}};
  EndShieldOnAttack(d, c.state.clock.Now(), changed);
  return {{"result", 1}, {"user_data", changed}};
}

// A live battle's result closes the match the account searched and started, naming its
// opponent in "battle_user" (the match is then "reported"); a result of no such match (none
// started, one already reported, or another opponent) is refused.
json PvpStatus(CommandContext& c) {
  const bool win = ReadWin(c);
  json& d = c.account.userData;
  const std::int64_t user = Whole(c.Require("battle_user"), "battle_user");
  const auto held = d.find("PVP_MATCH");
  if (held == d.end() || !held->is_object() || !held->value("started", false) || held->value("reported", false) ||
      HeldNumber(*held, "revenge") != 0 || HeldNumber(*held, "USER_ID") != user)
    Refuse("SERVERERROR_PVP_NO_BATTLE", "a result only for the account's started match, once");
  json answer = PvpResult(c, win, -1);
  (*held)["reported"] = true;
  return answer;
}

// The account's battle mail of a message id ("PVP_REVENGES": message id, attacker, shield).
const json* RevengeMail(const json& d, std::int64_t message) {
  const auto mails = d.find("PVP_REVENGES");
  if (mails == d.end() || !mails->is_array()) return nullptr;
  for (const json& m : *mails)
    if (m.is_object() && HeldNumber(m, "message_id") == message) return &m;
  return nullptr;
}

json PvpGetRevenge(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t message = Whole(c.Require("message_id"), "message_id");
  const json* mail = RevengeMail(d, message);
  if (!mail) Refuse("SERVERERROR_PVP_REVENGE", "no such battle mail");
  const std::int64_t attacker = HeldNumber(*mail, "USER_ID");
  json m;
  for (const json& candidate : Pool(c, 0))
    if (HeldNumber(candidate, "USER_ID") == attacker) m = candidate;
  if (m.is_null()) Refuse("SERVERERROR_USER_NOT_FOUND");
  m["bonus"] = 0;
  m["items"] = kMatchItems;
  m["coins"] = kMatchCoins;
  m["points"] = kMatchPoints;
  m["started"] = false;
  m["revenge"] = message;
  d["PVP_MATCH"] = m;
  std::string team = Header(attacker, HeldNumber(m, "LEVEL"), HeldText(m, "NAME"), HeldNumber(m, "MANA")) + "#";
  for (const json& h : m["heroes"]) team += HeroEntry(h);
  json answer = MatchAnswer(m, "gems");
  answer["battle_match"].erase("MANA");
  answer["battle_inven"] = team;
  return answer;
}

json PvpStartRevenge(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t message = Whole(c.Require("message_id"), "message_id");
  const auto held = d.find("PVP_MATCH");
  if (!RevengeMail(d, message) || held == d.end() || !held->is_object() || held->value("started", true) ||
      HeldNumber(*held, "revenge") != message)
    Refuse("SERVERERROR_PVP_MATCH", "a revenge start only after its revenge was loaded");
  (*held)["started"] = true;
  json changed = json::object();
  EndShieldOnAttack(d, c.state.clock.Now(), changed);
  if (changed.empty()) return {{"result", 1}};
  return {{"result", 1}, {"user_data", changed}};
}

// A revenge's result: only for the revenge started, once. A win pays the gems the revenge
// showed; the battle mail's revenge is spent either way.
json PvpRevengeResult(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t message = Whole(c.Require("message_id"), "message_id");
  const auto held = d.find("PVP_MATCH");
  if (held == d.end() || !held->is_object() || !held->value("started", false) ||
      HeldNumber(*held, "revenge") != message)
    Refuse("SERVERERROR_PVP_MATCH", "a revenge result only for the revenge started");
  const std::int64_t gems = std::max<std::int64_t>(0, HeldNumber(*held, "coins"));
  json answer = PvpResult(c, ReadWin(c), gems);
  (*held)["revenge"] = 0;
  (*held)["reported"] = true;
  if (auto revenges = d.find("PVP_REVENGES"); revenges != d.end() && revenges->is_array())
    revenges->erase(std::remove_if(revenges->begin(), revenges->end(),
                                   [message](const json& m) { return HeldNumber(m, "message_id") == message; }),
                    revenges->end());
  return answer;
}

// --- Battle mails: the replay of a battle mail, only to the defender whose box holds it, and
// the defence reward mail's claim ---

// The account's battle mail of that attacker whose replay id is the value's first field.
const json* BattleMail(CommandContext& c, std::int64_t attacker, const std::string& replayId) {
  const std::string first = replayId.substr(0, replayId.find('|'));
  const auto box = c.account.userData.find("mailbox");
  if (box == c.account.userData.end() || !box->is_array()) return nullptr;
  for (const json& m : *box) {
    if (!m.is_object() || HeldText(m, "REWARD_KEY") != "BATTLE" || HeldNumber(m, "FRIEND_ID") != attacker) continue;
    const std::string value = HeldText(m, "REWARD_VALUE");
    if (value.substr(0, value.find('|')) == first) return &m;
  }
  return nullptr;
}

json BattleReplay(CommandContext& c) {
  const auto attacker = WholeOrNone(c.Require("battle_user"));
  if (!attacker) throw CommandError{"SERVERERROR_PARAMS", "battle_user is no number"};
  const json* mail = BattleMail(c, *attacker, c.Require("replay_id"));
  if (!mail) Refuse("ERROR_PVP_REPLAY", "no battle mail of that attacker and replay");
  // The mail's revenge check reads the defender's tickets from the same answer.
  json& d = c.account.userData;
  ChargeTickets(d, c.state.clock.Now());
  return {{"result", 1},
          {"shield_time", 0},
          {"replay_data", HeldText(*mail, "REPLAY_DATA")},
          {"battle_info", {{"BATTLE_TICKET", d["PVP_TICKET"]}}}};
}

json BattleReward(CommandContext& c) {
  const auto id = WholeOrNone(c.Require("message_id"));
  if (!id) throw CommandError{"SERVERERROR_PARAMS", "message_id is no number"};
  json& box = c.account.userData["mailbox"];
  if (!box.is_array()) box = json::array();
  for (json& m : box) {
    if (!m.is_object() || HeldNumber(m, "MESSAGE_ID") != *id || HeldText(m, "REWARD_KEY") != "BATTLE_REWARD") continue;
    if (HeldNumber(m, "STATUS") == 2) Refuse("SERVERERROR_REWARD_TAKEN");
    // The value "replay|P13_2|C_500": the item reward and the coins (or a second item).
    std::vector<std::string> f(1);
    for (char ch : HeldText(m, "REWARD_VALUE")) {
      if (ch == '|') f.emplace_back();
      else f.back() += ch;
    }
    json changed = json::object();
    for (std::size_t i = 1; i < f.size() && i < 3; ++i) {
      if (!f[i].empty()) PayRewardCode(c.account, c.state, f[i], 1, c.state.clock.Now(), changed);
    }
    m["STATUS"] = 2;
    json out = {{"result", 1}};
    if (!changed.empty()) out["user_data"] = changed;
    return out;
  }
  Refuse("SERVERERROR_MESSAGE_NOT_FOUND");
}

}  // namespace

// The representative hero of an account as a mail's hero text "id_exp_fusion_skins_image_potential"
// (its leader, else its first hero; empty without heroes).
std::string MailHeroText(const json& d) {
  const auto heroes = d.find("invenList");
  if (heroes == d.end() || !heroes->is_array()) return {};
  const json* hero = nullptr;
  for (const json& h : *heroes)
    if (h.is_object() && !hero && HeldNumber(h, "INVEN_ID") == HeldNumber(d, "LEADER")) hero = &h;
  for (const json& h : *heroes)
    if (h.is_object() && !hero) hero = &h;
  if (!hero) return {};
  const json& h = *hero;
  return std::to_string(HeldNumber(h, "ITEM_ID")) + "_" + std::to_string(HeldNumber(h, "EXP")) + "_" +
         std::to_string(HeldNumber(h, "FUSION_COUNT")) + "_" + std::to_string(HeldNumber(h, "SKIN")) + "_" +
         std::to_string(std::max<std::int64_t>(1, HeldNumber(h, "IMAGE", 1))) + "_" +
         std::to_string(HeldNumber(h, "POTENTIAL"));
}

void AddPvpCommands(CommandTable& table) {
  table["battle.set.status.php"] = PvpStatus;
  table["battle.main.php"] = PvpMain;
  table["battle.match.php"] = PvpMatch;
  table["battle.start.php"] = PvpStart;
  table["battle.get.revenge.php"] = PvpGetRevenge;
  table["battle.start.revenge.php"] = PvpStartRevenge;
  // A revenge is answered as a PvP result (its reward read from "gems" by the client).
  table["battle.set.revenge.php"] = PvpRevengeResult;
  table["battle.replay.php"] = BattleReplay;
  table["battle.reward.php"] = BattleReward;
}

}  // namespace sandbox
