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
//   ("greward_data") once to each member it is owed to. No guild: "SERVERERROR_GUILDNOTFOUND".
// - "gbattle.set.apply.php": rank 2 or less, status 0 ("SERVERERROR_GUILDRANK", else
//   "SERVERERROR_GUILD_BATTLE_ALREADY_APPLY" or "SERVERERROR_GUILD_BATTLE_TIME_OUT").
// - "gbattle.set.match.php?team_power=N": rank 2 or less, status 3; the guild's power is its
//   own (the members' levels), whatever the client sends.
// - "gbattle.glog.php?guild_id=N": a guild's war record and past wars.
// - "gbattle.ulog.php?bindex=N": the log of the own guild's last war (empty for another war).
// Refusals answer result 2 with the reason and change nothing.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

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

json GuildWarStair(CommandContext& c) {
  const int stair = Number(c, "stair");
  (void)c.Require("battle_id");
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
  return {{"result", 1}, {"battle_status", status}, {"reward_data", {{"REWARD_CROWN", earned}}}, {"ranking_point", 0}};
}

// --- The information panel ---

constexpr std::int64_t kDay = 86400;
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
  d.round = now / kDay;
  d.secondOfDay = now % kDay;
  for (const auto* m : guilds::MembersOf(s, guildId)) {
    const Account* a = AccountOf(s, m->memberno);
    if (!a) continue;
    d.members.push_back(a);
    if (UserLong(*a, "GBATTLE_APPLY") == d.round) d.applied.push_back(a);
    if (UserLong(*a, "GBATTLE_MATCH") == d.round) d.matched = true;
  }
  const bool applied = !d.applied.empty();
  const std::int64_t hour = d.secondOfDay / 3600;
  if (hour < kCloseHour) {
    d.status = applied ? 2 : 0;
    d.phaseLeft = kCloseHour * 3600 - d.secondOfDay;
  } else if (hour < kWarHour) {
    d.status = !applied ? 5 : d.matched ? 4 : 3;
    d.phaseLeft = kWarHour * 3600 - d.secondOfDay;
  } else {
    d.status = applied && d.matched ? 1 : 5;
    d.phaseLeft = kDay - d.secondOfDay;
  }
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

json WarMain(CommandContext& c) {
  const State::GuildMember& member = WarMember(c);
  const State::Guild& g = c.state.guilds.at(member.guildId);
  const WarDay day = ReadDay(c.state, g.id);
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
              {"ACNT", day.applied.size()},
              {"UCNT", day.members.size()},
              {"RANK", sample.value("RANK", 0)},
              {"ETIME", day.phaseLeft},
              {"WORLD", g.world},
              {"BINDEX", sample.value("BINDEX", std::int64_t{0}) + day.round % 1000}};
  json applyList = json::array(), memberList = json::array();
  for (const Account* a : day.applied) applyList.push_back(PlayerRow(*a, 0));
  for (const auto* m : guilds::MembersOf(c.state, g.id))
    if (const Account* a = AccountOf(c.state, m->memberno)) memberList.push_back(PlayerRow(*a, m->rank));
  // The season ends at the next Monday 00:00 UTC (1970-01-01 was a Thursday).
  const std::int64_t weekSecond = (now + 3 * kDay) % (7 * kDay);
  json answer = {{"result", 1},
                 {"gbattle_status", day.status},
                 {"gbattle_data", std::move(own)},
                 {"gbattle_apply_list", std::move(applyList)},
                 {"gbattle_member_list", std::move(memberList)},
                 {"match_status", day.matched ? 1 : 0},
                 {"end_time", 7 * kDay - weekSecond},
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
      answer["greward_data"] = std::move(result);
      c.account.userData["GBATTLE_RESULT_SEEN"] = index;
    }
  }
  return answer;
}

json WarApply(CommandContext& c) {
  const State::GuildMember& member = WarMember(c);
  if (member.rank > 2) Refuse("SERVERERROR_GUILDRANK", "only the master and the seniors apply");
  const WarDay day = ReadDay(c.state, member.guildId);
  if (day.status == 2) Refuse("SERVERERROR_GUILD_BATTLE_ALREADY_APPLY", "the guild has applied today");
  if (day.status != 0) Refuse("SERVERERROR_GUILD_BATTLE_TIME_OUT", "applications are closed");
  c.account.userData["GBATTLE_APPLY"] = day.round;
  return {{"result", 1}};
}

json WarMatch(CommandContext& c) {
  if (Whole(c, "team_power") < 0) throw CommandError{"SERVERERROR_PARAMS", "team_power is negative"};
  const State::GuildMember& member = WarMember(c);
  if (member.rank > 2) Refuse("SERVERERROR_GUILDRANK", "only the master and the seniors ask for a match");
  const WarDay day = ReadDay(c.state, member.guildId);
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
}

}  // namespace sandbox
