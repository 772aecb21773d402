// The defence war's lobby commands: its main answer, play bonus, tower shop and start.
// State lives in the account's user data: the season's points and grade ("DEFENSE_POINT",
// "D_LEVEL", shared with the result post of DuelResultCommands.cpp), the promotion series
// ("DEFENSE_UP", "DEFENSE_HISTORY"), the tower levels ("DEFENSE_TOWER": t_power,
// t_defense, t_skill, t_fattribute ... t_lattribute, each at least 1) and the bought hero slots
// ("DEFENSE_SLOT"), the play tickets charged on the server clock ("DEFENSE_TICKET" of
// "DEFENSE_MAX_TICKET", one each "DEFENSE_COOL_TIME", the next at "DEFENSE_PLAY_TIME"), the paid
// refills ("DEFENSE_RESET"), the play bonus ("DEFENSE_BONUS", one a battle started), the draws
// ("DEFENSE_GACHAS") and the started battle ("DEFENSE_MATCH", which the result post needs and
// clears). The roster is the account's teams 201, 202 and 203. Prices, tower costs, the gacha
// and the opponent are the sandbox's own rows below, whatever the client sends. The place in the
// grade ("d_rank") is the one the grade's ranking list gives the account. Refusals are
// result 2 with a "reason" and leave the account as it was.
#include <algorithm>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr std::int64_t kMaxTickets = 5, kCoolTime = 1800;
constexpr std::int64_t kMaxResets = 3, kResetPrice = 50;
constexpr std::int64_t kGachaPrice = 50;
constexpr std::int64_t kMaxBonus = 5, kBonusGems = 30;
constexpr int kMaxSlots = 10;
constexpr std::int64_t kDefenceCommandsSeasonSeconds = 7 * 86400;

// The tower's upgrade kinds: the level key, the highest level and the cost item besides coins.
struct UpgradeRow {
  int kind;
  const char* key;
  int maxLevel;
  const char* item;
};
constexpr UpgradeRow kUpgrades[] = {
    {2, "t_power", 5, "P101"},      {3, "t_defense", 5, "P102"},    {4, "t_skill", 5, "P103"},
    {5, "t_fattribute", 5, "P101"}, {6, "t_wattribute", 3, "P102"}, {7, "t_tattribute", 3, "P103"},
    {8, "t_kattribute", 3, "P101"}, {9, "t_lattribute", 3, "P102"},
};
// Raising level L costs (L + 1) x 1000 coins and L + 1 of the kind's item.
std::int64_t CoinCost(int level) { return 1000LL * (level + 1); }
int ItemCost(int level) { return level + 1; }
// The next hero slot n (1-based) costs n x 100 gems.
std::int64_t SlotPrice(int n) { return 100LL * n; }

// The war gacha's rewards (each count paid times the bonus plus one).
const char* const kGachaPool[] = {"C_3000", "G_20", "P101_2", "P102_2", "P103_2", "C_1500", "P101_1"};
constexpr int kGachaDraws = 5;

// The sandbox's opponent: a guard of the defence war with a tower and fifteen heroes.
struct Opponent {
  std::int64_t uid = 17020001;
  const char* name = "Iron Bastion";
  int color = 3, level = 48, point = 640, grade = 6;
  int tower[8] = {3, 2, 2, 1, 1, 1, 1, 1};
  int heroes[15] = {429, 664, 531, 671, 905, 19, 429, 664, 531, 671, 905, 19, 429, 664, 531};
  int mana = 120;
};

json& Tower(json& d) {
  json& t = d["DEFENSE_TOWER"];
  if (!t.is_object()) t = json::object();
  for (const UpgradeRow& r : kUpgrades) t[r.key] = std::clamp<std::int64_t>(HeldNumber(t, r.key, 1), 1, r.maxLevel);
  return t;
}

void ChargeTickets(json& d, std::int64_t now) {
  const std::int64_t max = std::max<std::int64_t>(1, HeldNumber(d, "DEFENSE_MAX_TICKET", kMaxTickets)),
                     cool = std::max<std::int64_t>(1, HeldNumber(d, "DEFENSE_COOL_TIME", kCoolTime));
  std::int64_t tickets = std::clamp<std::int64_t>(HeldNumber(d, "DEFENSE_TICKET", max), 0, max);
  std::int64_t next = HeldNumber(d, "DEFENSE_PLAY_TIME");
  if (tickets >= max) next = 0;
  else if (next <= 0) next = now + cool;
  while (tickets < max && next > 0 && now >= next) {
    ++tickets;
    next = tickets < max ? next + cool : 0;
  }
  d["DEFENSE_TICKET"] = tickets;
  d["DEFENSE_MAX_TICKET"] = max;
  d["DEFENSE_COOL_TIME"] = cool;
  d["DEFENSE_PLAY_TIME"] = next;
}

// The season ends at the next Monday 00:00 UTC of the server clock.
std::int64_t SeasonLeft(std::int64_t now) {
  const std::int64_t epochMonday = 4 * 86400;  // 1970-01-05 was a Monday
  const std::int64_t into = ((now - epochMonday) % kDefenceCommandsSeasonSeconds + kDefenceCommandsSeasonSeconds) %
                            kDefenceCommandsSeasonSeconds;
  return kDefenceCommandsSeasonSeconds - into;
}

std::int64_t Grade(const json& d) {
  const std::int64_t held = HeldNumber(d, "D_LEVEL");
  if (held >= 1 && held <= 12) return held;
  return std::max<std::int64_t>(1, 12 - std::max<std::int64_t>(0, HeldNumber(d, "DEFENSE_POINT")) / 100);
}

json MainAnswer(CommandContext& c) {
  json& d = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  ChargeTickets(d, now);
  const json& t = Tower(d);
  const std::int64_t points = std::max<std::int64_t>(0, HeldNumber(d, "DEFENSE_POINT"));
  json a = {{"result", 1},
            {"d_point", points},
            {"d_level", Grade(d)},
            {"up", HeldNumber(d, "DEFENSE_UP")},
            {"d_rank", DefenceGradeRank(c)},
            {"history", HeldNumber(d, "DEFENSE_HISTORY")},
            {"apoint", 100 - points % 100},
            {"t_slot", std::clamp<std::int64_t>(HeldNumber(d, "DEFENSE_SLOT"), 0, kMaxSlots)},
            {"play_cnt", d["DEFENSE_TICKET"]},
            {"mplay_cnt", d["DEFENSE_MAX_TICKET"]},
            {"re_cnt", std::clamp<std::int64_t>(HeldNumber(d, "DEFENSE_RESET"), 0, kMaxResets)},
            {"mre_cnt", kMaxResets},
            {"re_price", kResetPrice},
            {"end_time", SeasonLeft(now)},
            {"play_time", d["DEFENSE_PLAY_TIME"]},
            {"mplay_cool", d["DEFENSE_COOL_TIME"]},
            {"now", now},
            {"gacha_price", kGachaPrice}};
  for (const UpgradeRow& r : kUpgrades) a[r.key] = t[r.key];
  return a;
}

json DefenseMain(CommandContext& c) { return MainAnswer(c); }

json DefenseBonus(CommandContext& c) {
  json& d = c.account.userData;
  std::int64_t bonus = std::clamp<std::int64_t>(HeldNumber(d, "DEFENSE_BONUS"), 0, kMaxBonus);
  json answer = {{"result", 1}};
  // Only a full gauge pays; the gauge then starts again.
  if (bonus >= kMaxBonus) {
    d["GEMS"] = HeldNumber(d, "GEMS") + kBonusGems;
    bonus = 0;
    answer["user_data"] = {{"GEMS", d["GEMS"]}};
  }
  d["DEFENSE_BONUS"] = bonus;
  answer["bonus"] = bonus;
  answer["mbonus"] = kMaxBonus;
  return answer;
}

void PayGems(json& d, std::int64_t gems) {
  if (HeldNumber(d, "GEMS") < gems) Refuse("SERVERERROR_NOT_ENOUGH_GEMS");
  d["GEMS"] = HeldNumber(d, "GEMS") - gems;
}

json DefenseShop(CommandContext& c) {
  const auto type = WholeOrNone(c.Require("s_type"));
  const auto detail = WholeOrNone(c.Require("s_detail"));
  if (!type || !detail) throw CommandError{"SERVERERROR_PARAMS", "s_type and s_detail are numbers"};
  json& d = c.account.userData;
  json changed = json::object();
  if (*type == 1) {
    if (*detail != 0) throw CommandError{"SERVERERROR_PARAMS", "the war gacha is s_detail 0"};
    PayGems(d, kGachaPrice);
    const int bonus = static_cast<int>(NextDraw(c.account, "DEFENSE_GACHAS") % 3);
    json list = json::array();
    for (int i = 0; i < kGachaDraws; ++i) {
      const std::string code = kGachaPool[NextDraw(c.account, "DEFENSE_GACHAS") % std::size(kGachaPool)];
      const std::size_t cut = code.find('_');
      const int count = std::stoi(code.substr(cut + 1)) * (bonus + 1);
      const std::string kind = code.substr(0, cut);
      if (kind == "C") AddCoins(c.account, count);
      else if (kind == "G") d["GEMS"] = HeldNumber(d, "GEMS") + count;
      else GiveReward(c.account, kind, count, changed);
      list.push_back(kind + "_" + std::to_string(count));
    }
    json a = MainAnswer(c);
    a["gacha_list"] = list;
    a["gacha_bonus"] = bonus;
    changed["GEMS"] = d["GEMS"];
    changed["COINS"] = d["COINS"];
    a["user_data"] = changed;
    return a;
  }
  if (*type != 0) throw CommandError{"SERVERERROR_PARAMS", "s_type is 0 (shop) or 1 (gacha)"};
  const std::int64_t now = c.state.clock.Now();
  if (*detail == 0) {
    ChargeTickets(d, now);
    const std::int64_t used = HeldNumber(d, "DEFENSE_RESET");
    if (used >= kMaxResets) Refuse("SERVERERROR_DEFENSE_RESET_MAX");
    if (HeldNumber(d, "DEFENSE_TICKET") >= HeldNumber(d, "DEFENSE_MAX_TICKET"))
      Refuse("SERVERERROR_DEFENSE_TICKET_FULL");
    PayGems(d, kResetPrice);
    d["DEFENSE_RESET"] = used + 1;
    d["DEFENSE_TICKET"] = d["DEFENSE_MAX_TICKET"];
    d["DEFENSE_PLAY_TIME"] = 0;
  } else if (*detail == 1) {
    const std::int64_t slots = HeldNumber(d, "DEFENSE_SLOT");
    if (slots >= kMaxSlots) Refuse("SERVERERROR_DEFENSE_SLOT_MAX");
    PayGems(d, SlotPrice(static_cast<int>(slots) + 1));
    d["DEFENSE_SLOT"] = slots + 1;
  } else {
    const UpgradeRow* row = nullptr;
    for (const UpgradeRow& r : kUpgrades)
      if (r.kind == *detail) row = &r;
    if (!row) throw CommandError{"SERVERERROR_PARAMS", "s_detail is 0 to 9"};
    json& t = Tower(d);
    const int level = static_cast<int>(HeldNumber(t, row->key, 1));
    if (level >= row->maxLevel) Refuse("SERVERERROR_DEFENSE_MAX_LEVEL");
    if (HeldNumber(d, "COINS") < CoinCost(level)) Refuse("SERVERERROR_NOT_ENOUGH_COINS");
    if (!TakeItem(c.account, row->item, ItemCost(level), changed)) Refuse("AWAR_UPGRADE_COUNT_ERROR");
    AddCoins(c.account, -CoinCost(level));
    t[row->key] = level + 1;
  }
  json a = MainAnswer(c);
  a["s_detail"] = *detail;
  changed["GEMS"] = d["GEMS"];
  changed["COINS"] = d["COINS"];
  a["user_data"] = changed;
  return a;
}

// The roster text "201,a,b,c,d,e,|202,...|203,..." as fifteen ids (0 empty).
std::vector<std::int64_t> ReadRoster(const std::string& text) {
  std::vector<std::int64_t> ids(15, 0);
  const std::vector<std::string> teams = SplitText(text, '|');
  if (teams.size() != 3) throw CommandError{"SERVERERROR_PARAMS", "herolist_id is three teams"};
  for (int t = 0; t < 3; ++t) {
    std::vector<std::string> f = SplitText(teams[static_cast<std::size_t>(t)], ',');
    if (!f.empty() && f.back().empty()) f.pop_back();
    if (f.size() != 6 || WholeOrNone(f[0]) != 201 + t)
      throw CommandError{"SERVERERROR_PARAMS", "a team is its id 201, 202 or 203 and five slots"};
    for (int s = 0; s < 5; ++s) {
      const auto id = WholeOrNone(f[static_cast<std::size_t>(s) + 1]);
      if (!id || *id < 0) throw CommandError{"SERVERERROR_PARAMS", "a slot is not a number"};
      ids[static_cast<std::size_t>(t * 5 + s)] = *id;
    }
  }
  return ids;
}

// The account's roster as kept in its teams 201-203.
std::vector<std::int64_t> KeptRoster(const json& d) {
  std::vector<std::int64_t> ids(15, 0);
  if (const auto it = d.find("teamList"); it != d.end() && it->is_array())
    for (const json& e : *it) {
      const std::int64_t team = HeldNumber(e, "TEAM_ID");
      if (team < 201 || team > 203) continue;
      for (int s = 0; s < 5; ++s)
        ids[static_cast<std::size_t>((team - 201) * 5 + s)] = HeldNumber(e, ("INDEX_" + std::to_string(s + 1)).c_str());
    }
  return ids;
}

void KeepRoster(json& d, const std::vector<std::int64_t>& ids) {
  json& list = d["teamList"];
  if (!list.is_array()) list = json::array();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const json& e) {
                              const std::int64_t t = e.is_object() ? HeldNumber(e, "TEAM_ID") : 0;
                              return t >= 201 && t <= 203;
                            }),
             list.end());
  for (int t = 0; t < 3; ++t) {
    json e = {{"TEAM_ID", 201 + t}};
    for (int s = 0; s < 5; ++s) e["INDEX_" + std::to_string(s + 1)] = ids[static_cast<std::size_t>(t * 5 + s)];
    list.push_back(e);
  }
}

std::string OpponentTeam(const Opponent& o) {
  std::string text;
  for (int i = 0; i < 15; ++i) {
    if (i > 0) text += '|';
    const int level = 30 + i % 5;
    text += std::to_string(o.heroes[i]) + "," + std::to_string(level) + ",2,1,1,0,0,0,0,0,1";
  }
  return text + "#" + std::to_string(o.mana);
}

json DefenseStart(CommandContext& c) {
  json& d = c.account.userData;
  const std::string* sent = c.query.Find("herolist_id");
  std::vector<std::int64_t> roster = sent && !sent->empty() ? ReadRoster(*sent) : KeptRoster(d);
  // Every hero is owned, once, one of each base hero, and only in an open slot.
  const std::map<std::int64_t, std::int64_t> owned = OwnedHeroBases(c.account, c.state);
  const std::int64_t open = 5 + std::clamp<std::int64_t>(HeldNumber(d, "DEFENSE_SLOT"), 0, kMaxSlots);
  std::set<std::int64_t> heroes, bases;
  for (std::size_t s = 0; s < roster.size(); ++s) {
    if (roster[s] == 0) continue;
    if (static_cast<std::int64_t>(s) >= open) Refuse("SERVERERROR_DEFENSE_SLOT_LOCKED");
    const auto base = owned.find(roster[s]);
    if (base == owned.end()) Refuse("SERVERERROR_HERO_NOT_FOUND");
    if (!heroes.insert(roster[s]).second || !bases.insert(base->second).second)
      Refuse("SERVERERROR_TEAM_SAME_BASE_HERO");
  }
  for (int s = 0; s < 5; ++s)
    if (roster[static_cast<std::size_t>(s)] == 0) Refuse("ERROR_AWAR_TEAM_COUNT");
  const std::int64_t now = c.state.clock.Now();
  ChargeTickets(d, now);
  const std::int64_t tickets = HeldNumber(d, "DEFENSE_TICKET");
  if (tickets < 1) Refuse("SERVERERROR_NOT_ENOUGH_TICKET");
  if (tickets >= HeldNumber(d, "DEFENSE_MAX_TICKET")) d["DEFENSE_PLAY_TIME"] = now + HeldNumber(d, "DEFENSE_COOL_TIME");
  d["DEFENSE_TICKET"] = tickets - 1;
  d["DEFENSE_BONUS"] = std::min<std::int64_t>(kMaxBonus, HeldNumber(d, "DEFENSE_BONUS") + 1);
  if (sent && !sent->empty()) KeepRoster(d, roster);
  const Opponent o;
  d["DEFENSE_MATCH"] = o.uid;
  json a = {{"result", 1},       {"muid", o.uid},       {"mname", o.name},     {"mcolor", o.color},
            {"mlevel", o.level}, {"md_point", o.point}, {"md_level", o.grade}, {"md_team", OpponentTeam(o)}};
  for (std::size_t i = 0; i < std::size(kUpgrades); ++i) a[std::string("m") + kUpgrades[i].key] = o.tower[i];
  json changed = {{"DEFENSE_TICKET", d["DEFENSE_TICKET"]}};
  if (sent && !sent->empty()) {
    json teams = json::array();
    for (const json& e : d["teamList"])
      if (HeldNumber(e, "TEAM_ID") >= 201 && HeldNumber(e, "TEAM_ID") <= 203) teams.push_back(e);
    changed["teamList"] = teams;
  }
  a["user_data"] = changed;
  return a;
}

}  // namespace

void AddDefenceCommands(CommandTable& table) {
  table["defense.main.php"] = DefenseMain;
  table["defense.bonus.php"] = DefenseBonus;
  table["defense.shop.php"] = DefenseShop;
  table["defense.start.php"] = DefenseStart;
}

}  // namespace sandbox
