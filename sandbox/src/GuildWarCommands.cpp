// The guild war's commands.
//
// The attack's posts: a stair won before the top ("gbattle.set.stair.php") and the attack's
// result ("gbattle.set.status.php"), followed by their posts. The first stair post names where
// the climb began; the result's crowns are held to the stairs that climb could win (4 - its
// start stair), a victory needs the top stair, and the defender's remaining shares are kept as
// "DEF_GAUGE". A stair post past the attack's time (720 s after its first stair) is refused
// with the time-out reason.
//
// The information panel's commands, over the sample wars of sandbox/data/guild_wars.json
// (State::guildWars) and the clock. A guild's war day is the UTC day: applications until
// 20:00, the match until 21:00, the war until midnight. What the members did is kept in their
// own accounts ("GBATTLE_APPLY", "GBATTLE_MATCH": the day they applied or asked for a match;
// "GBATTLE_RESULT_SEEN": the last war whose result they were shown), so a guild's status is
// read from its members:
//   before 20:00: 0, or 2 once a member applied; before 21:00: 3 once applied (4 once a match
//   was asked), else 5; after: 1 when applied and matched, else 5.
// - "gbattle.main.php": the status ("gbattle_status"), the own war object ("gbattle_data"), the
//   sample opponent while matched or fighting ("gmbattle_data"), the join lists, "match_status",
//   "end_time" (to the next Monday 00:00 UTC), a world "token", and the last war's result
//   ("greward_data", with the member's own record and rewards of it beside:
//   "old_guild_battle_data", "user_reward_data") once to each member it is owed to. No guild:
//   "SERVERERROR_GUILDNOTFOUND".
// - "gbattle.set.apply.php": rank 2 or less, status 0 ("SERVERERROR_GUILDRANK", else
//   "SERVERERROR_GUILD_BATTLE_ALREADY_APPLY" or "SERVERERROR_GUILD_BATTLE_TIME_OUT").
// - "gbattle.set.match.php?team_power=N": rank 2 or less, status 3; the guild's power is its
//   own (the members' levels), whatever the client sends.
// - "gbattle.glog.php?&guild_id=N": a guild's war record and past wars.
// - "gbattle.ulog.php?bindex=N": the log of the own guild's last war (empty for another war).
// - "gbattle.ucancel.php": the player leaves the war (status 2 or 3).
// - "gbattle.gcancel.php": a master or senior takes the guild's match request back (status 4).
// - "gbattle.send.push.php?mid=N": a call to join for a guild member ("mname" answered).
// - "gbattle.get.team.php?team_id=N": a member's floors: an own-guild account's saved floors, or
//   a sample opponent's with the floors the player's attacks felled and the gauge they left.
// - "gbattle.set.team.php?team_1..3=&team_power=N": the player joins with three floors (status
//   2 or 3); each record is rebuilt from the owner's inventory by its value 10 (hero, fusion,
//   form, sub stats, cost limit and mana are the server's own), and the power is recounted.
// - "gbattle.camp.php?camp_type=0|1": the own or the enemy camp in the battle phase.
// - "gbattle.start.php?battle_id=N&current_team=T&hero_ids=..": an attack on a sample opponent:
//   3 attacks per war, none on a member whose floors have all fallen; the attack is remembered,
//   and its result post fells the floors it won. Once a member has attacked, stair and result
//   posts are taken only for the attack it started ("SERVERERROR_GUILD_BATTLE_NOT_STARTED").
// Refusals answer result 2 with the reason and change nothing.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "Clock.h"
#include "GuildStore.h"
#include "State.h"
#include "WorldCommands.h"
#include "engine/crypto/Crypto.h"

namespace sandbox {

namespace {

using nlohmann::json;

constexpr std::int64_t kAttackSeconds = 720;

int Number(CommandContext& c, const std::string& key) {
  const std::string& text = c.Require(key);
  try {
    std::size_t used = 0;
    const int n = std::stoi(text, &used);
    if (used == text.size()) return n;
  } catch (const std::logic_error&) {
  }
  throw CommandError{"SERVERERROR_PARAMS", key + " is not a number"};
}

// A member who has attacked in a war posts only for the attack the start command began (the
// carried battle modes of accounts outside any war post freely).
void CheckStartedAttack(const CommandContext& c) {
  const json& d = c.account.userData;
  if (!d.contains("GBATTLE_ENTER")) return;
  const auto attack = d.find("GBATTLE_ATTACK");
  if (attack == d.end() || !attack->is_number_integer() ||
      std::to_string(attack->get<std::int64_t>()) != c.Require("battle_id"))
    Refuse("SERVERERROR_GUILD_BATTLE_NOT_STARTED", "no attack was started on that member");
}

json GuildWarStair(CommandContext& c) {
  const int stair = Number(c, "stair");
  (void)c.Require("battle_id");
  CheckStartedAttack(c);
  if (stair < 1 || stair > 2) throw CommandError{"SERVERERROR_PARAMS", "stair is 1 or 2"};
  json& d = c.account.userData;
  const std::int64_t now = c.state.clock.Now();
  const int last = d.value("GBATTLE_LAST_STAIR", 0);
  if (last == 0) {
    d["GBATTLE_FIRST_STAIR"] = stair;
    d["GBATTLE_STARTED_AT"] = now;
  } else if (stair != last + 1) {
    throw CommandError{"SERVERERROR_PARAMS", "stairs are won one after another"};
  }
  if (now - d.value("GBATTLE_STARTED_AT", now) > kAttackSeconds) Refuse("SERVERERROR_GUILD_BATTLE_USER_TIME_OUT");
  d["GBATTLE_LAST_STAIR"] = stair;
  return {{"result", 1}, {"stair", stair}};
}

json GuildWarStatus(CommandContext& c) {
  const int status = Number(c, "battle_status") != 0 ? 1 : 0;
  (void)c.Require("battle_id");
  CheckStartedAttack(c);
  const int crowns = Number(c, "crown");
  // A result without its gauge (the result screens' stand-in battle) names no stair: its
  // victory is taken as the top stair's.
  const std::string* gaugeParam = c.query.Find("def_gauge");
  const std::string gauge = gaugeParam ? *gaugeParam : std::string(status ? "3#" : "1#");
  const std::size_t hash = gauge.find('#');
  if (hash == std::string::npos) throw CommandError{"SERVERERROR_PARAMS", "def_gauge begins with its stair and #"};
  int stair = 0;
  try {
    stair = std::stoi(gauge.substr(0, hash));
  } catch (const std::logic_error&) {
  }
  if (stair < 1 || stair > 3) throw CommandError{"SERVERERROR_PARAMS", "def_gauge names a stair 1 to 3"};
  json& d = c.account.userData;
  // Without a stair post the attack began on the stair it ended on (a loss may have counted
  // crowns of stairs below it); a result without its gauge is taken at its word.
  const int fallback = gaugeParam ? std::max(1, stair - (status ? 0 : crowns)) : 1;
  const int first = d.value("GBATTLE_FIRST_STAIR", fallback);
  d.erase("GBATTLE_FIRST_STAIR");
  d.erase("GBATTLE_LAST_STAIR");
  d.erase("GBATTLE_STARTED_AT");
  if (crowns < 0 || crowns > 4 - first) throw CommandError{"SERVERERROR_PARAMS", "more crowns than stairs"};
  if (status == 1 && stair != 3) throw CommandError{"SERVERERROR_PARAMS", "a victory takes the top stair"};
  if (gaugeParam) d["DEF_GAUGE"] = gauge;
  const int earned = status ? crowns : 0;
  // The attack the start command began fells the floors its climb took.
  if (const auto target = d.find("GBATTLE_ATTACK"); target != d.end() && target->is_number_integer()) {
    const std::int64_t round = c.state.clock.Now() / 86400;
    json fallen = d.value("GBATTLE_FALLEN", json::object());
    if (!fallen.is_object() || fallen.value("round", std::int64_t{-1}) != round) fallen = {{"round", round}};
    const std::string key = std::to_string(target->get<std::int64_t>());
    // A victory fells every floor; a loss the floors below the stair it ended on.
    fallen[key] = status ? 3 : std::max(fallen.value(key, 0), stair - 1);
    d["GBATTLE_FALLEN"] = std::move(fallen);
    d["GBATTLE_CROWNS"] = d.value("GBATTLE_CROWNS", 0) + earned;
    d.erase("GBATTLE_ATTACK");
  }
  return {{"result", 1}, {"battle_status", status}, {"reward_data", {{"REWARD_CROWN", earned}}}, {"ranking_point", 0}};
}

// --- The information panel ---

constexpr std::int64_t kCloseHour = 20;  // applications close
constexpr std::int64_t kWarHour = 21;    // the match closes and the war begins

std::int64_t Whole(CommandContext& c, const std::string& key) {
  const std::string& text = c.Require(key);
  try {
    std::size_t used = 0;
    const long long n = std::stoll(text, &used);
    if (used == text.size()) return n;
  } catch (const std::logic_error&) {
  }
  throw CommandError{"SERVERERROR_PARAMS", key + " is not a number"};
}

// What the members of a guild did today.
struct WarDay {
  std::int64_t round = 0;  // the UTC day
  std::int64_t secondOfDay = 0;
  std::vector<const Account*> applied, members;
  // The sample's members who join with the guild once it recruits (guild_wars.json "joined"):
  // full member rows, counted with the accounts that joined.
  nlohmann::json sampleJoined = nlohmann::json::array();
  bool matched = false;
  int status = 0;
  std::int64_t phaseLeft = 0;  // seconds to the end of the day's phase
};

const Account* AccountOf(const State& s, std::int64_t memberno) {
  const auto it = s.accounts.find(memberno);
  return it == s.accounts.end() ? nullptr : &it->second;
}

std::int64_t UserLong(const Account& a, const char* key) {
  const auto it = a.userData.find(key);
  return it != a.userData.end() && it->is_number_integer() ? it->get<std::int64_t>() : -1;
}

WarDay ReadDay(const State& s, std::int64_t guildId) {
  WarDay d;
  const std::int64_t now = s.clock.Now();
  d.round = now / kDaySeconds;
  d.secondOfDay = now % kDaySeconds;
  for (const auto* m : guilds::MembersOf(s, guildId)) {
    const Account* a = AccountOf(s, m->memberno);
    if (!a) continue;
    d.members.push_back(a);
    if (UserLong(*a, "GBATTLE_APPLY") == d.round) d.applied.push_back(a);
    if (UserLong(*a, "GBATTLE_MATCH") == d.round) d.matched = true;
  }
  const bool applied = !d.applied.empty();
  if (applied) {
    const auto it = s.guildWars.find(std::to_string(guildId));
    if (it != s.guildWars.end() && it->is_object())
      for (const nlohmann::json& row : it->value("joined", nlohmann::json::array()))
        if (row.is_object()) d.sampleJoined.push_back(row);
  }
  const std::int64_t hour = d.secondOfDay / 3600;
  if (hour < kCloseHour) {
    d.status = applied ? 2 : 0;
    d.phaseLeft = kCloseHour * 3600 - d.secondOfDay;
  } else if (hour < kWarHour) {
    d.status = !applied ? 5 : d.matched ? 4 : 3;
    d.phaseLeft = kWarHour * 3600 - d.secondOfDay;
  } else {
    d.status = applied && d.matched ? 1 : 5;
    d.phaseLeft = kDaySeconds - d.secondOfDay;
  }
  return d;
}

// The war day as the signed-in player sees it. An account carrying "GBATTLE_FIXED_STATUS" (a
// sample that shows one phase of the war whatever the hour) sees that status, joined and, from
// the match on, matched.
WarDay DayFor(const CommandContext& c, std::int64_t guildId) {
  WarDay d = ReadDay(c.state, guildId);
  const auto it = c.account.userData.find("GBATTLE_FIXED_STATUS");
  if (it == c.account.userData.end() || !it->is_number_integer()) return d;
  d.status = it->get<int>();
  if (std::find(d.applied.begin(), d.applied.end(), &c.account) == d.applied.end()) {
    d.applied.erase(std::remove_if(d.applied.begin(), d.applied.end(),
                                   [&c](const Account* a) { return a->memberno == c.account.memberno; }),
                    d.applied.end());
    d.applied.push_back(&c.account);
  }
  if (d.sampleJoined.empty()) {
    const auto war = c.state.guildWars.find(std::to_string(guildId));
    if (war != c.state.guildWars.end() && war->is_object())
      for (const nlohmann::json& row : war->value("joined", nlohmann::json::array()))
        if (row.is_object()) d.sampleJoined.push_back(row);
  }
  d.matched = d.status == 1 || d.status == 4;
  d.phaseLeft = 3 * 3600;
  return d;
}

const json& SampleOf(const State& s, std::int64_t guildId) {
  static const json none = json::object();
  const auto it = s.guildWars.find(std::to_string(guildId));
  return it != s.guildWars.end() && it->is_object() ? *it : none;
}

// The member's guild and rank; refused for a player without a guild.
const State::GuildMember& WarMember(CommandContext& c) {
  const State::GuildMember* m = guilds::MemberOf(c.state, c.account.memberno);
  if (!m || !c.state.guilds.count(m->guildId)) Refuse("SERVERERROR_GUILDNOTFOUND", "the player has no guild");
  return *m;
}

json PlayerRow(const Account& a, int rank) {
  return {{"USER_ID", a.memberno},
          {"NAME", guilds::UserName(a)},
          {"LEVEL", guilds::UserInt(a, "LEVEL", 1)},
          {"RANK", rank}};
}

// A joined member's row: the player row with its floors, power, attacks and join time.
json JoinedRow(const Account& a, int rank, std::int64_t round) {
  json row = PlayerRow(a, rank);
  const json teams = a.userData.value("GBATTLE_TEAMS", json::array());
  for (int f = 0; f < 3; ++f)
    row["TEAM_" + std::to_string(f + 1)] = f < static_cast<int>(teams.size()) && teams[f].is_string() ? teams[f]
                                                                                                      : json("");
  row["TEAM_POWER"] = a.userData.value("GBATTLE_TEAM_POWER", std::int64_t{0});
  const json enter = a.userData.value("GBATTLE_ENTER", json::object());
  row["ENTER_CNT"] = enter.is_object() && enter.value("round", std::int64_t{-1}) == round ? enter.value("count", 0) : 0;
  row["INSDATE"] = std::to_string(a.userData.value("GBATTLE_JOINED_AT", std::int64_t{0}));
  row["COLOR"] = guilds::UserInt(a, "COLOR", 0);
  return row;
}

json WarMain(CommandContext& c) {
  const State::GuildMember& member = WarMember(c);
  const State::Guild& g = c.state.guilds.at(member.guildId);
  const WarDay day = DayFor(c, g.id);
  const json& sample = SampleOf(c.state, g.id);
  const std::int64_t now = c.state.clock.Now();
  json own = {{"REVISION", sample.value("REVISION", 1) + (day.applied.empty() ? 0 : 1) + (day.matched ? 1 : 0)},
              {"BTOTAL", sample.value("BTOTAL", 0)},
              {"BWIN", sample.value("BWIN", 0)},
              {"BLOSE", sample.value("BLOSE", 0)},
              {"BDRAW", sample.value("BDRAW", 0)},
              {"GUILD_ID", g.id},
              {"SYMBOL", g.symbol},
              {"NAME", g.name},
              {"COLOR", g.color},
              {"ACNT", day.applied.size() + day.sampleJoined.size()},
              {"UCNT", guilds::MembersOf(c.state, g.id).size()},
              {"RANK", sample.value("RANK", 0)},
              // The recruiting time while recruiting, the battle time while fighting; once the
              // recruiting is over the match may be asked at once.
              {"ETIME", day.status == 3 || day.status == 4 ? 0 : day.phaseLeft},
              {"WORLD", g.world},
              {"BINDEX", sample.value("BINDEX", std::int64_t{0}) + day.round % 1000}};
  json applyList = json::array(), memberList = json::array();
  for (const Account* a : day.applied) applyList.push_back(JoinedRow(*a, 0, day.round));
  for (const json& row : day.sampleJoined) applyList.push_back(row);
  for (const auto* m : guilds::MembersOf(c.state, g.id))
    if (const Account* a = AccountOf(c.state, m->memberno)) memberList.push_back(PlayerRow(*a, m->rank));
  // The season ends at the next Monday 00:00 UTC (1970-01-01 was a Thursday).
  const std::int64_t weekSecond = (now + 3 * kDaySeconds) % (7 * kDaySeconds);
  json answer = {{"result", 1},
                 {"gbattle_status", day.status},
                 {"gbattle_data", std::move(own)},
                 {"gbattle_apply_list", std::move(applyList)},
                 {"gbattle_member_list", std::move(memberList)},
                 {"match_status", day.matched ? 1 : 0},
                 {"end_time", 7 * kDaySeconds - weekSecond},
                 {"token", engine::crypto::Md5Hex(c.account.loginToken + "#world-token")}};
  if ((day.status == 1 || day.status == 4) && sample.contains("opponent") && sample["opponent"].is_object()) {
    json enemy = sample["opponent"];
    enemy["ETIME"] = day.phaseLeft;
    enemy["BINDEX"] = answer["gbattle_data"]["BINDEX"];
    answer["gmbattle_data"] = std::move(enemy);
  }
  // The last war's result, once to each member who fought it.
  if (const auto r = sample.find("result"); r != sample.end() && r->is_object()) {
    const std::int64_t index = r->value("BINDEX", std::int64_t{0});
    const json owed = r->value("owed", json::array());
    const bool isOwed = std::find(owed.begin(), owed.end(), json(c.account.memberno)) != owed.end();
    if (isOwed && UserLong(c.account, "GBATTLE_RESULT_SEEN") != index) {
      json result = *r;
      result.erase("owed");
      result.erase("log");
      // The member's own record and rewards of that war go beside the result.
      for (const char* part : {"old_guild_battle_data", "user_reward_data"})
        if (const auto p = result.find(part); p != result.end()) {
          answer[part] = *p;
          result.erase(p);
        }
      answer["greward_data"] = std::move(result);
      c.account.userData["GBATTLE_RESULT_SEEN"] = index;
    }
  }
  return answer;
}

json WarApply(CommandContext& c) {
  const State::GuildMember& member = WarMember(c);
  if (member.rank > 2) Refuse("SERVERERROR_GUILDRANK", "only the master and the seniors apply");
  const WarDay day = DayFor(c, member.guildId);
  if (day.status == 2) Refuse("SERVERERROR_GUILD_BATTLE_ALREADY_APPLY", "the guild has applied today");
  if (day.status != 0) Refuse("SERVERERROR_GUILD_BATTLE_TIME_OUT", "applications are closed");
  c.account.userData["GBATTLE_APPLY"] = day.round;
  c.account.userData["GBATTLE_JOINED_AT"] = c.state.clock.Now();
  return {{"result", 1}};
}

json WarMatch(CommandContext& c) {
  if (Whole(c, "team_power") < 0) throw CommandError{"SERVERERROR_PARAMS", "team_power is negative"};
  const State::GuildMember& member = WarMember(c);
  if (member.rank > 2) Refuse("SERVERERROR_GUILDRANK", "only the master and the seniors ask for a match");
  const WarDay day = DayFor(c, member.guildId);
  if (day.status != 3) Refuse("SERVERERROR_GUILD_BATTLE_TIME_OUT", "no match can be asked now");
  // The guild's power is the server's own count of the members who applied, not the client's.
  std::int64_t power = 0;
  for (const Account* a : day.applied) power += 1000 * guilds::UserInt(*a, "LEVEL", 1);
  c.account.userData["GBATTLE_MATCH"] = day.round;
  c.account.userData["GBATTLE_POWER"] = power;
  return {{"result", 1}};
}

json WarRecord(CommandContext& c) {
  const State::Guild& g = guilds::GuildOrRefuse(c.state, Whole(c, "guild_id"));
  const json& sample = SampleOf(c.state, g.id);
  const std::int64_t now = c.state.clock.Now();
  json list = json::array();
  for (const json& row : sample.value("history", json::array())) {
    if (!row.is_object()) continue;
    json r = row;
    r.erase("HOURS_AGO");
    r["ETIME"] = now - 3600 * row.value("HOURS_AGO", std::int64_t{0});
    list.push_back(std::move(r));
  }
  return {{"result", 1},
          {"gbattle_data",
           {{"NAME", g.name},
            {"COLOR", g.color},
            {"SYMBOL", g.symbol},
            {"BWIN", sample.value("BWIN", 0)},
            {"BLOSE", sample.value("BLOSE", 0)},
            {"POINT", sample.value("POINT", 0)},
            {"RANK", sample.value("RANK", 0)},
            {"WORLD", g.world}}},
          {"gbattle_glog_list", std::move(list)}};
}

json WarLog(CommandContext& c) {
  const std::int64_t index = Whole(c, "bindex");
  const State::GuildMember& member = WarMember(c);
  const json& sample = SampleOf(c.state, member.guildId);
  json members = json::array(), battles = json::array();
  if (const auto r = sample.find("result"); r != sample.end() && r->is_object() && r->value("BINDEX", -1) == index) {
    for (const json& m : r->value("log", json::array()))
      if (m.is_object())
        members.push_back({{"USER_ID", m.value("USER_ID", 0)},
                           {"LEVEL", m.value("LEVEL", 1)},
                           {"RANK", m.value("RANK", 0)},
                           {"ENTER_CNT", m.value("ATTACK_COUNT", 0)},
                           {"LEADER", m.value("LEADER", std::string("101_0_0_0_1"))}});
    // Each battle ended that many seconds before now.
    const std::int64_t now = c.state.clock.Now();
    for (const json& b : r->value("battles", json::array())) {
      if (!b.is_object()) continue;
      json entry = b;
      entry.erase("ETIME_AGO");
      entry["ETIME"] = now - b.value("ETIME_AGO", std::int64_t{0});
      battles.push_back(std::move(entry));
    }
  }
  return {{"result", 1},
          {"bindex", index},
          {"revision", battles.empty() ? 0 : 1},
          {"gbattle_ulog_list", std::move(members)},
          {"gbattle_blog_list", std::move(battles)}};
}

// --- The waiting room, the floors, the camps and the attack ---

constexpr int kAttacksPerWar = 3;
constexpr int kRecordValues = 17;

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

int Value(const std::vector<std::string>& f, std::size_t i) {
  if (i >= f.size()) return 0;
  try {
    std::size_t used = 0;
    const int n = std::stoi(f[i], &used);
    return used == f[i].size() ? n : 0;
  } catch (const std::logic_error&) {
    return 0;
  }
}

const json* InventoryHero(const Account& a, int inventoryId) {
  const auto it = a.userData.find("invenList");
  if (it == a.userData.end() || !it->is_array()) return nullptr;
  for (const json& h : *it)
    if (h.is_object() && h.value("INVEN_ID", 0) == inventoryId) return &h;
  return nullptr;
}

// One floor as the server keeps it: five records, each rebuilt from the owner's inventory.
std::string RebuiltFloor(const Account& a, const std::string& sent, std::int64_t& power) {
  std::vector<std::string> records = Split(sent, '|');
  if (records.size() != 5) throw CommandError{"SERVERERROR_PARAMS", "a floor holds five records"};
  const int cost = std::max(guilds::UserInt(a, "COST", 0), 100);
  const int mana = guilds::UserInt(a, "MANA", 0);
  std::string out;
  for (std::size_t s = 0; s < records.size(); ++s) {
    const std::vector<std::string> f = Split(records[s], ',');
    if (f.size() != kRecordValues) throw CommandError{"SERVERERROR_PARAMS", "a record holds 17 values"};
    std::vector<std::string> v(kRecordValues, "0");
    v[15] = "";
    const json* hero = Value(f, 0) > 0 ? InventoryHero(a, Value(f, 10)) : nullptr;
    if (Value(f, 0) > 0 && !hero) Refuse("SERVERERROR_PARAMS", "a floor names a hero the player does not own");
    if (hero) {
      v[0] = std::to_string(hero->value("ITEM_ID", 0));
      v[1] = std::to_string(std::clamp(Value(f, 1), 1, 100));  // the level as the client reckons it
      v[2] = std::to_string(hero->value("FUSION_COUNT", 1));
      v[3] = std::to_string(hero->value("SKIN", 1));
      for (std::size_t k : {4u, 5u, 6u, 7u, 8u, 9u, 13u}) v[k] = std::to_string(std::max(Value(f, k), 0));
      v[10] = std::to_string(hero->value("INVEN_ID", 0));
      v[14] = std::to_string(hero->value("HERO_ETC_1", 0));
      const std::string sub = hero->value("HERO_ETC_2", std::string());
      v[15] = sub.find_first_of(",|#") == std::string::npos ? sub : std::string();
      v[16] = std::to_string(hero->value("HERO_ETC_3", std::int64_t{0}));
      power += 1000 + 50 * std::clamp(Value(f, 1), 1, 100);
    }
    v[11] = std::to_string(cost);
    v[12] = std::to_string(mana);
    if (s) out += '|';
    for (int k = 0; k < kRecordValues; ++k) {
      if (k) out += ',';
      out += v[k];
    }
  }
  return out;
}

bool Joined(const Account& a, const WarDay& day) {
  return std::find(day.applied.begin(), day.applied.end(), &a) != day.applied.end();
}

json& Opponent(State& s, std::int64_t guildId) {
  static json none;
  none = json::object();
  auto it = s.guildWars.find(std::to_string(guildId));
  if (it == s.guildWars.end() || !it->is_object() || !it->contains("opponent") || !(*it)["opponent"].is_object())
    return none;
  return (*it)["opponent"];
}

int Fallen(const Account& a, std::int64_t target, std::int64_t round) {
  const json f = a.userData.value("GBATTLE_FALLEN", json::object());
  if (!f.is_object() || f.value("round", std::int64_t{-1}) != round) return 0;
  return std::clamp(f.value(std::to_string(target), 0), 0, 3);
}

int Attacks(const Account& a, std::int64_t round) {
  const json e = a.userData.value("GBATTLE_ENTER", json::object());
  return e.is_object() && e.value("round", std::int64_t{-1}) == round ? e.value("count", 0) : 0;
}

json WarUserCancel(CommandContext& c) {
  const State::GuildMember& member = WarMember(c);
  const WarDay day = DayFor(c, member.guildId);
  if (day.status != 2 && day.status != 3) Refuse("SERVERERROR_GUILD_BATTLE_TIME_OUT", "joining is closed");
  if (!Joined(c.account, day)) Refuse("SERVERERROR_GUILD_BATTLE_NOT_JOINED", "the player has not joined");
  c.account.userData.erase("GBATTLE_APPLY");
  return {{"result", 1}};
}

json WarGuildCancel(CommandContext& c) {
  const State::GuildMember& member = WarMember(c);
  if (member.rank > 2) Refuse("SERVERERROR_GUILDRANK", "only the master and the seniors cancel a match");
  const WarDay day = DayFor(c, member.guildId);
  if (day.status != 4) Refuse("SERVERERROR_GUILD_BATTLE_TIME_OUT", "no match request to cancel");
  // The request is kept in the account that asked: the asker's own or, for another asker, refused.
  if (UserLong(c.account, "GBATTLE_MATCH") != day.round)
    Refuse("SERVERERROR_GUILDRANK", "the match was asked by another member");
  c.account.userData.erase("GBATTLE_MATCH");
  return {{"result", 1}};
}

json WarPush(CommandContext& c) {
  const std::int64_t mid = Whole(c, "mid");
  const State::GuildMember& member = WarMember(c);
  const State::GuildMember* other = guilds::MemberOf(c.state, mid);
  if (!other || other->guildId != member.guildId) Refuse("SERVERERROR_GUILD_MEMBER", "no such member in the guild");
  const Account* a = AccountOf(c.state, mid);
  return {{"result", 1}, {"mname", a ? guilds::UserName(*a) : std::string()}};
}

json WarTeam(CommandContext& c) {
  const std::int64_t target = Whole(c, "team_id");
  const State::GuildMember& member = WarMember(c);
  const WarDay day = DayFor(c, member.guildId);
  if (const State::GuildMember* m = guilds::MemberOf(c.state, target); m && m->guildId == member.guildId) {
    const Account* a = target == c.account.memberno ? &c.account : AccountOf(c.state, target);
    if (!a) Refuse("SERVERERROR_GUILD_BATTLE_NO_MEMBER", "no such member");
    json data = JoinedRow(*a, m->rank, day.round);
    data["SYMBOL"] = c.state.guilds.at(member.guildId).symbol;
    data["FLOOR"] = 0;
    return {{"result", 1}, {"gbattle_team_data", std::move(data)}};
  }
  for (const json& m : day.sampleJoined) {
    if (m.value("USER_ID", std::int64_t{0}) != target) continue;
    json data = m;
    data["FLOOR"] = m.value("FLOOR", 0);
    return {{"result", 1}, {"gbattle_team_data", std::move(data)}};
  }
  for (const json& m : Opponent(c.state, member.guildId).value("members", json::array())) {
    if (!m.is_object() || m.value("USER_ID", std::int64_t{0}) != target) continue;
    json data = m;
    data["FLOOR"] = Fallen(c.account, target, day.round);
    if (UserLong(c.account, "GBATTLE_ATTACK") == target ||
        c.account.userData.value("GBATTLE_LAST_TARGET", std::int64_t{0}) == target)
      data["DEF_GAUGE"] = c.account.userData.value("DEF_GAUGE", std::string());
    return {{"result", 1}, {"gbattle_team_data", std::move(data)}};
  }
  Refuse("SERVERERROR_GUILD_BATTLE_NO_MEMBER", "no such member in the war");
}

json WarSetTeam(CommandContext& c) {
  const std::string& t1 = c.Require("team_1");
  const std::string& t2 = c.Require("team_2");
  const std::string& t3 = c.Require("team_3");
  if (Whole(c, "team_power") < 0) throw CommandError{"SERVERERROR_PARAMS", "team_power is negative"};
  const State::GuildMember& member = WarMember(c);
  const WarDay day = DayFor(c, member.guildId);
  if (day.status != 2 && day.status != 3) Refuse("SERVERERROR_GUILD_BATTLE_TIME_OUT", "joining is closed");
  std::int64_t power = 0;
  json teams = json::array({RebuiltFloor(c.account, t1, power), RebuiltFloor(c.account, t2, power),
                            RebuiltFloor(c.account, t3, power)});
  for (const json& t : teams)
    if (Value(Split(Split(t.get<std::string>(), '|')[0], ','), 0) <= 0)
      Refuse("SERVERERROR_PARAMS", "every floor needs a hero in its first slot");
  c.account.userData["GBATTLE_TEAMS"] = std::move(teams);
  c.account.userData["GBATTLE_TEAM_POWER"] = power;
  if (UserLong(c.account, "GBATTLE_APPLY") != day.round) {
    c.account.userData["GBATTLE_APPLY"] = day.round;
    c.account.userData["GBATTLE_JOINED_AT"] = c.state.clock.Now();
  }
  return {{"result", 1}};
}

json WarCamp(CommandContext& c) {
  const std::string& type = c.Require("camp_type");
  if (type != "0" && type != "1") throw CommandError{"SERVERERROR_PARAMS", "camp_type is 0 or 1"};
  const State::GuildMember& member = WarMember(c);
  const State::Guild& g = c.state.guilds.at(member.guildId);
  const WarDay day = DayFor(c, g.id);
  if (day.status != 1) Refuse("SERVERERROR_GUILD_BATTLE_TIME_OUT", "the war is not being fought");
  const json& sample = SampleOf(c.state, g.id);
  const json& enemy = Opponent(c.state, g.id);
  int ownCrown = 0;
  for (const Account* a : day.applied) ownCrown += a->userData.value("GBATTLE_CROWNS", 0);
  json camp = {{"GUILD_ID", g.id},
               {"NAME", g.name},
               {"COLOR", g.color},
               {"CROWN", ownCrown},
               {"SYMBOL", g.symbol},
               {"RESET", sample.value("RESET", 1)},
               {"RANK", sample.value("RANK", 0)},
               {"ACNT", day.applied.size() + day.sampleJoined.size()},
               {"UCNT", guilds::MembersOf(c.state, g.id).size()},
               {"WORLD", g.world},
               {"MGUILD_ID", enemy.value("GUILD_ID", 0)},
               {"MNAME", enemy.value("NAME", std::string())},
               {"MCOLOR", enemy.value("COLOR", 0)},
               {"MCROWN", enemy.value("CROWN", 0)},
               {"MSYMBOL", enemy.value("SYMBOL", 1)},
               {"MRESET", enemy.value("RESET", 1)},
               {"MRANK", enemy.value("RANK", 0)},
               {"MACNT", enemy.value("ACNT", 0)},
               {"MUCNT", enemy.value("UCNT", 0)},
               {"MWORLD", enemy.value("WORLD", 1)}};
  json list = json::array();
  if (type == "0") {
    for (const Account* a : day.applied) {
      json row = JoinedRow(*a, 0, day.round);
      row["CROWN_CNT"] = a->userData.value("GBATTLE_CROWNS", 0);
      row["FLOOR"] = 0;
      row["STATUS"] = 0;
      list.push_back(std::move(row));
    }
    for (const json& m : day.sampleJoined) {
      json row = m;
      row["FLOOR"] = m.value("FLOOR", 0);
      row["STATUS"] = 0;
      list.push_back(std::move(row));
    }
  } else {
    for (const json& m : enemy.value("members", json::array())) {
      if (!m.is_object()) continue;
      json row = m;
      row["FLOOR"] = Fallen(c.account, m.value("USER_ID", std::int64_t{0}), day.round);
      row["STATUS"] = 0;
      row["ENTER_CNT"] = m.value("ENTER_CNT", 0);
      list.push_back(std::move(row));
    }
  }
  json answer = {{"result", 1}, {"gcamp_data", std::move(camp)}, {"gcamp_member_list", std::move(list)}};
  if (Joined(c.account, day)) answer["guser_data"] = {{"ENTER_CNT", Attacks(c.account, day.round)}};
  return answer;
}

json WarStart(CommandContext& c) {
  const std::int64_t target = Whole(c, "battle_id");
  (void)Whole(c, "current_team");
  const std::string& heroIds = c.Require("hero_ids");
  const State::GuildMember& member = WarMember(c);
  const WarDay day = DayFor(c, member.guildId);
  if (day.status != 1) Refuse("SERVERERROR_GUILD_BATTLE_TIME_OUT", "the war is not being fought");
  if (!Joined(c.account, day)) Refuse("SERVERERROR_GUILD_BATTLE_NOT_JOINED", "a visitor cannot attack");
  if (Attacks(c.account, day.round) >= kAttacksPerWar)
    Refuse("SERVERERROR_GUILD_BATTLE_MAX_COUNT", "three attacks a war");
  json found;
  for (const json& m : Opponent(c.state, member.guildId).value("members", json::array()))
    if (m.is_object() && m.value("USER_ID", std::int64_t{0}) == target) found = m;
  if (found.is_null()) Refuse("SERVERERROR_GUILD_BATTLE_NO_MEMBER", "no such member in the enemy camp");
  const int fallen = Fallen(c.account, target, day.round);
  if (fallen >= 3) Refuse("SERVERERROR_GUILD_BATTLE_SHIELD_TIME", "every floor has fallen");
  // The teams must be the player's own heroes.
  for (const std::string& team : Split(heroIds, '|')) {
    const std::vector<std::string> ids = Split(team, ',');
    for (std::size_t k = 1; k < ids.size(); ++k)
      if (Value(ids, k) != 0 && !InventoryHero(c.account, Value(ids, k)))
        Refuse("SERVERERROR_PARAMS", "an attack team names a hero the player does not own");
  }
  c.account.userData["GBATTLE_ENTER"] = {{"round", day.round}, {"count", Attacks(c.account, day.round) + 1}};
  c.account.userData["GBATTLE_ATTACK"] = target;
  c.account.userData["GBATTLE_LAST_TARGET"] = target;
  json data = std::move(found);
  data["FLOOR"] = fallen;
  if (fallen == 0) c.account.userData.erase("DEF_GAUGE");
  data["DEF_GAUGE"] = c.account.userData.value("DEF_GAUGE", std::string());
  return {{"result", 1}, {"gbattle_team_data", std::move(data)}};
}

}  // namespace

void ReadGuildWarSample(const std::filesystem::path& dataDir, State& state, std::vector<std::string>& errors) {
  std::ifstream in(dataDir / "guild_wars.json");
  if (!in) return;
  const json doc = json::parse(in, nullptr, false);
  if (!doc.is_object() || !doc.value("guilds", json()).is_object()) {
    errors.push_back("sandbox/data/guild_wars.json holds no \"guilds\" object");
    return;
  }
  state.guildWars = doc["guilds"];
}

void AddGuildWarCommands(CommandTable& table) {
  table["gbattle.set.stair.php"] = GuildWarStair;
  table["gbattle.set.status.php"] = GuildWarStatus;
  table["gbattle.main.php"] = WarMain;
  table["gbattle.set.apply.php"] = WarApply;
  table["gbattle.set.match.php"] = WarMatch;
  table["gbattle.glog.php"] = WarRecord;
  table["gbattle.ulog.php"] = WarLog;
  table["gbattle.ucancel.php"] = WarUserCancel;
  table["gbattle.gcancel.php"] = WarGuildCancel;
  table["gbattle.send.push.php"] = WarPush;
  table["gbattle.get.team.php"] = WarTeam;
  table["gbattle.set.team.php"] = WarSetTeam;
  table["gbattle.camp.php"] = WarCamp;
  table["gbattle.start.php"] = WarStart;
}

}  // namespace sandbox
