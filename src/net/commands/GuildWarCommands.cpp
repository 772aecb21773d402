/*
 * Builds the guild war's request texts and turns the JSON answers into plain structs, keeping no
 * state between calls. The readers parse the text first and then check the parts they need. In
 * most of them a missing or mistyped outer part decides between an error and an empty result,
 * while single fields inside fall back to defaults. The main answer is put together from the small
 * helpers for war objects, lists, results and details, some of which also serve the camp and
 * detail readers.
 */
#include "net/commands/GuildWarCommands.h"

#include <algorithm>

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::guildwar {

std::string StairText(int stair, std::int64_t battleId) {
  return CommandText("gbattle.set.stair.php").Add("stair", stair).Add("battle_id", battleId);
}

// The fields go out in a fixed order, with battle_status between the two groups that only a fought
// attack has. That is why `fought` is tested twice. Without it the request holds just battle_id,
// crown and battle_status.
std::string StatusText(const StatusPost& p) {
  CommandText text("gbattle.set.status.php");
  text.Add("battle_id", p.battleId).Add("crown", p.crowns);
  if (p.fought)
    text.Add("hero_log", p.fought->heroLog).Add("def_gauge", p.fought->defenderGauge).Add("log", p.fought->log);
  text.Add("battle_status", p.isVictory ? 1 : 0);
  if (p.fought) text.Add("team_data", p.fought->teamData).Add("team_power", p.fought->teamPower);
  return text;
}

engine::Result<StatusAnswer> ReadStatus(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  // The reading gathers failures instead of returning at each one, so the values in `out` count
  // only once ok() has been checked at the end.
  net::answer::Reading read;
  StatusAnswer out;
  out.isWin = read.Need(*answer, "battle_status") != 0;
  if (net::answer::Field(*answer, "reward_data")) {
    const nlohmann::json& reward = read.Object(*answer, "reward_data");
    // Read only while nothing has failed so far, as `reward` is of no use otherwise. Without
    // REWARD_CROWN the crowns are 0, and the prefix tells in an error text which object the key
    // belongs to.
    if (read.ok()) out.nCrown = read.May(reward, "REWARD_CROWN", 0, "reward_data: ");
  }
  // An absent key leaves the field empty, which differs from a ranking point of 0.
  if (net::answer::Field(*answer, "ranking_point")) out.rankingPoint = read.NeedLong(*answer, "ranking_point");
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

// --- The information panel ---

std::string MainText() { return CommandText("gbattle.main.php"); }
std::string ApplyText() { return CommandText("gbattle.set.apply.php"); }
std::string MatchText(std::int64_t teamPower) {
  return CommandText("gbattle.set.match.php").Add("team_power", teamPower);
}
std::string RecordText(const std::string& guildId) { return CommandText("gbattle.glog.php").Add("&guild_id", guildId); }
std::string LogText(const std::string& battleIndex) {
  return CommandText("gbattle.ulog.php").Add("bindex", battleIndex);
}

namespace {

using net::answer::Field;
using net::answer::Int;
using net::answer::IntOr;
using net::answer::TextOr;
using nlohmann::json;

// Takes any object and never fails: numbers fall back to 0 one by one. Only `revision` stays empty
// when it is missing or does not fit an int, so that it can be told from a real 0.
WarGuild ReadWarGuild(const json& o) {
  WarGuild g;
  if (const json* r = Field(o, "REVISION")) g.revision = net::answer::WholeAs<int>(*r);
  g.total = IntOr(o, "BTOTAL", 0);
  g.win = IntOr(o, "BWIN", 0);
  g.lose = IntOr(o, "BLOSE", 0);
  g.draw = IntOr(o, "BDRAW", 0);
  g.guildId = TextOr(o, "GUILD_ID");
  g.symbol = IntOr(o, "SYMBOL", 0);
  g.name = TextOr(o, "NAME");
  g.color = IntOr(o, "COLOR", 0);
  g.joined = IntOr(o, "ACNT", 0);
  g.members = IntOr(o, "UCNT", 0);
  g.rank = IntOr(o, "RANK", 0);
  g.secondsLeft = Int(o, "ETIME").value_or(0);
  g.world = IntOr(o, "WORLD", 0);
  g.battleIndex = Int(o, "BINDEX").value_or(0);
  return g;
}

// A war object when it is there: an object, or an error for any other type.
engine::Result<std::optional<WarGuild>> MaybeWarGuild(const json& a, const char* key) {
  const json* v = Field(a, key);
  // Absent and null both give a success holding an empty optional. Callers therefore have two
  // things to test: the result for an error, then the optional for a guild.
  if (!v || v->is_null()) return std::optional<WarGuild>{};
  if (!v->is_object()) return engine::Error{std::string("key \"") + key + "\" is no object"};
  return std::optional<WarGuild>{ReadWarGuild(*v)};
}

// A list when it is there: the list (an empty one when absent or null), or an error for any
// other type.
engine::Result<const json*> MaybeList(const json& a, const char* key) {
  // Static, so that the returned pointer stays valid after the call. In the other case the pointer
  // leads into `a`, which must outlive its use.
  static const json kEmpty = json::array();
  const json* v = Field(a, key);
  if (!v || v->is_null()) return &kEmpty;
  if (!v->is_array()) return engine::Error{std::string("key \"") + key + "\" is no list"};
  return v;
}

}  // namespace

engine::Result<RecordAnswer> ReadRecord(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  RecordAnswer out;
  const json* guild = Field(*answer, "gbattle_data");
  // The guild is required here, unlike in the main answer, where a missing war object is no error.
  if (!guild || !guild->is_object()) return engine::Error{"key \"gbattle_data\" is no object"};
  out.guild.name = TextOr(*guild, "NAME");
  out.guild.color = IntOr(*guild, "COLOR", 0);
  out.guild.symbol = IntOr(*guild, "SYMBOL", 0);
  // These four are kept as text because they are displayed and not calculated with, while the
  // numbers around them are read as ints.
  out.guild.win = TextOr(*guild, "BWIN");
  out.guild.lose = TextOr(*guild, "BLOSE");
  out.guild.point = TextOr(*guild, "POINT");
  out.guild.rank = TextOr(*guild, "RANK");
  out.guild.world = IntOr(*guild, "WORLD", 0);
  const json* list = Field(*answer, "gbattle_glog_list");
  // Absent or null means no past wars and leaves the rows empty; any other type that is no list
  // fails the whole answer.
  if (list && !list->is_null() && !list->is_array()) return engine::Error{"key \"gbattle_glog_list\" is no list"};
  if (list && list->is_array()) {
    for (const json& r : *list) {
      if (!r.is_object()) continue;
      RecordRow row;
      row.crown = IntOr(r, "CROWN", 0);
      row.enemyCrown = IntOr(r, "MCROWN", 0);
      row.enemySymbol = IntOr(r, "MSYMBOL", 0);
      row.enemyName = TextOr(r, "MNAME");
      row.enemyColor = IntOr(r, "MCOLOR", 0);
      row.world = IntOr(r, "WORLD", 0);
      row.endTime = Int(r, "ETIME").value_or(0);
      out.rows.push_back(std::move(row));
    }
  }
  return out;
}

// --- The waiting room, its team views, the camps and the attack ---

std::string UserCancelText() { return CommandText("gbattle.ucancel.php"); }
std::string GuildCancelText() { return CommandText("gbattle.gcancel.php"); }
std::string PushText(std::int64_t memberId) { return CommandText("gbattle.send.push.php").Add("mid", memberId); }
std::string TeamText(std::int64_t userId) { return CommandText("gbattle.get.team.php").Add("team_id", userId); }
std::string SetTeamText(const std::string& team1, const std::string& team2, const std::string& team3,
                        std::int64_t teamPower) {
  return CommandText("gbattle.set.team.php")
      .Add("team_1", team1)
      .Add("team_2", team2)
      .Add("team_3", team3)
      .Add("team_power", teamPower);
}
// The flag is turned round on the wire: true sends "0" and false sends "1".
std::string CampText(bool isMyGuild) { return CommandText("gbattle.camp.php").Add("camp_type", isMyGuild ? "0" : "1"); }
std::string StartText(std::int64_t battleId, int currentTeam, const std::string& heroIds) {
  return CommandText("gbattle.start.php")
      .Add("battle_id", battleId)
      .Add("current_team", currentTeam)
      .Add("hero_ids", heroIds);
}

namespace {

// Serves both the main answer's applicants and a camp's members. Keys that only one of the two
// carries read 0 or the text default in the other, so a 0 in floor or status does not prove that
// the server sent it.
JoinedMember ReadJoined(const json& o) {
  JoinedMember m;
  m.userId = Int(o, "USER_ID").value_or(0);
  m.name = TextOr(o, "NAME");
  m.color = IntOr(o, "COLOR", 0);
  m.level = IntOr(o, "LEVEL", 0);
  m.rank = IntOr(o, "RANK", 0);
  m.team[0] = TextOr(o, "TEAM_1");
  m.team[1] = TextOr(o, "TEAM_2");
  m.team[2] = TextOr(o, "TEAM_3");
  m.teamPower = Int(o, "TEAM_POWER").value_or(0);
  m.enterCount = IntOr(o, "ENTER_CNT", 0);
  m.insDate = TextOr(o, "INSDATE");
  m.crownCount = IntOr(o, "CROWN_CNT", 0);
  m.floor = IntOr(o, "FLOOR", 0);
  m.status = IntOr(o, "STATUS", 0);
  return m;
}

std::vector<JoinedMember> ReadJoinedList(const json& list) {
  std::vector<JoinedMember> out;
  // The camp reader hands over whatever stands under its key, so anything but a list gives no
  // members instead of an error. The main reader has already checked the type.
  if (!list.is_array()) return out;
  for (const json& o : list)
    if (o.is_object()) out.push_back(ReadJoined(o));
  return out;
}

CampGuild ReadCampGuild(const json& o, const std::string& p) {
  // Puts the side's prefix before the key: "M" and "NAME" give "MNAME", while the empty prefix
  // leaves "NAME". The joined string is a temporary that lives until the end of the statement, so
  // its c_str() may be passed on directly but not stored.
  auto key = [&p](const char* k) { return p + k; };
  CampGuild g;
  g.guildId = Int(o, key("GUILD_ID").c_str()).value_or(0);
  g.name = TextOr(o, key("NAME").c_str());
  g.color = IntOr(o, key("COLOR").c_str(), 0);
  g.crown = IntOr(o, key("CROWN").c_str(), 0);
  g.symbol = IntOr(o, key("SYMBOL").c_str(), 0);
  g.reset = IntOr(o, key("RESET").c_str(), 0);
  g.rank = IntOr(o, key("RANK").c_str(), 0);
  g.joined = IntOr(o, key("ACNT").c_str(), 0);
  g.members = IntOr(o, key("UCNT").c_str(), 0);
  g.world = IntOr(o, key("WORLD").c_str(), 0);
  return g;
}

}  // namespace

namespace {

// Does no type check of its own and relies on the caller passing an array, as the main reader does
// through MaybeList.
std::vector<WarGuildMember> ReadWarGuildList(const json& list) {
  std::vector<WarGuildMember> out;
  for (const json& o : list)
    if (o.is_object()) out.push_back({net::guild::ReadMember(o), IntOr(o, "LAST_PUSH", 0)});
  return out;
}

}  // namespace

engine::Result<std::optional<TeamData>> ReadTeamData(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const json* o = Field(*answer, "gbattle_team_data");
  // No team is a valid answer and not an error, so callers must check the optional as well as the
  // result.
  if (!o || !o->is_object()) return std::optional<TeamData>{};
  TeamData t;
  t.userId = Int(*o, "USER_ID").value_or(0);
  t.name = TextOr(*o, "NAME");
  t.color = IntOr(*o, "COLOR", 0);
  t.level = IntOr(*o, "LEVEL", 0);
  t.symbol = IntOr(*o, "SYMBOL", 0);
  // Keeps the count within the three floors of `team`: 5 becomes 3 and -1 becomes 0.
  t.floor = std::clamp(IntOr(*o, "FLOOR", 0), 0, 3);
  t.defGauge = TextOr(*o, "DEF_GAUGE");
  t.team[0] = TextOr(*o, "TEAM_1");
  t.team[1] = TextOr(*o, "TEAM_2");
  t.team[2] = TextOr(*o, "TEAM_3");
  return std::optional<TeamData>{std::move(t)};
}

engine::Result<CampAnswer> ReadCamp(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const json* camp = Field(*answer, "gcamp_data");
  // This is the one required part; the member list and the user data below may be missing.
  if (!camp || !camp->is_object()) return engine::Error{"key \"gcamp_data\" is no object"};
  CampAnswer out;
  // Both sides lie in the same object and differ only by the key prefix, for example "CROWN" and
  // "MCROWN".
  out.own = ReadCampGuild(*camp, "");
  out.enemy = ReadCampGuild(*camp, "M");
  if (const json* list = Field(*answer, "gcamp_member_list")) out.members = ReadJoinedList(*list);
  // The presence of the user object marks a participant. With it, a missing ENTER_CNT reads 0;
  // without it, enterCount stays empty.
  if (const json* user = Field(*answer, "guser_data"); user && user->is_object())
    out.enterCount = IntOr(*user, "ENTER_CNT", 0);
  return out;
}

std::optional<std::string> ReadPushName(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  // Unlike the other readers this one reports no error: a text that does not parse looks the same
  // to the caller as an answer without a name.
  if (!answer) return std::nullopt;
  const json* name = Field(*answer, "mname");
  if (!name || name->is_null()) return std::nullopt;
  return TextOr(*answer, "mname");
}

}  // namespace net::guildwar

namespace net::guildwar {

namespace {
// The log's and result's numbers: a whole number, a float cut toward zero or a text holding one;
// 0 when absent or out of range (of 64 bits for ids and times, of an int for the rest).
std::int64_t LogWhole(const nlohmann::json& o, const char* key) {
  return net::answer::WholeOr<std::int64_t>(o, key, 0, net::answer::Fraction::Cut);
}
// The narrower range matters: 3000000000 does not fit an int and reads 0 here, whereas LogWhole
// returns it unchanged.
int LogSmall(const nlohmann::json& o, const char* key) {
  return net::answer::WholeOr<int>(o, key, 0, net::answer::Fraction::Cut);
}
}  // namespace

engine::Result<LogAnswer> ReadLog(const std::string& text) {
  auto a = net::answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  LogAnswer out;
  out.revision = LogSmall(*a, "revision");
  // The two lists are read independently, and one that is missing or of the wrong type is left
  // empty without failing the answer.
  if (const nlohmann::json* list = net::answer::Field(*a, "gbattle_ulog_list"); list && list->is_array())
    for (const nlohmann::json& e : *list) {
      if (!e.is_object()) continue;
      LogMember m;
      m.userId = LogWhole(e, "USER_ID");
      m.level = LogSmall(e, "LEVEL");
      m.rank = LogSmall(e, "RANK");
      m.enterCount = LogSmall(e, "ENTER_CNT");
      m.leader = net::answer::TextOr(e, "LEADER");
      out.members.push_back(std::move(m));
    }
  if (const nlohmann::json* list = net::answer::Field(*a, "gbattle_blog_list"); list && list->is_array())
    for (const nlohmann::json& e : *list) {
      if (!e.is_object()) continue;
      LogBattle b;
      // The id is text here but a number in LogMember, so matching a battle to its member needs a
      // conversion.
      b.userId = net::answer::TextOr(e, "USER_ID");
      b.battleUser = net::answer::TextOr(e, "BATTLE_USER");
      b.groupId = net::answer::TextOr(e, "GROUP_ID");
      b.status = LogSmall(e, "STATUS");
      b.crown = LogSmall(e, "CROWN");
      b.name = net::answer::TextOr(e, "NAME");
      b.enemyName = net::answer::TextOr(e, "MNAME");
      b.endTime = LogWhole(e, "ETIME");
      out.battles.push_back(std::move(b));
    }
  return out;
}

}  // namespace net::guildwar

namespace net::guildwar {

namespace {
// Reads one side of the result from the object that holds both. The fields read through `k` just
// gain an "M" for the enemy, as in "ACNT" and "MACNT".
ResultSide SideOf(const nlohmann::json& r, bool own) {
  const auto k = [own](const char* key) { return own ? std::string(key) : "M" + std::string(key); };
  ResultSide s;
  s.guildId = LogWhole(r, own ? "GUILD_ID" : "MGUILD_ID");
  // Written out because the crown key breaks the pattern: the "M" replaces the "G", and `k` would
  // have produced "MGCROWN".
  s.crown = LogSmall(r, own ? "GCROWN" : "MCROWN");
  s.rank = net::answer::TextOr(r, own ? "GRANK" : "MGRANK");
  s.attacks = net::answer::TextOr(r, k("ACNT").c_str());
  s.members = net::answer::TextOr(r, k("UCNT").c_str());
  s.symbol = LogSmall(r, k("SYMBOL").c_str());
  s.name = net::answer::TextOr(r, k("NAME").c_str());
  s.color = net::answer::TextOr(r, k("COLOR").c_str());
  s.world = LogSmall(r, k("WORLD").c_str());
  return s;
}

std::optional<std::vector<RewardValue>> Rewards(const nlohmann::json& o, const char* key) {
  const nlohmann::json* list = net::answer::Field(o, key);
  // Nothing means the list was not sent; a list without usable elements gives an empty vector
  // instead. Callers can tell the two apart.
  if (!list || !list->is_array()) return std::nullopt;
  std::vector<RewardValue> out;
  for (const nlohmann::json& e : *list) {
    if (!e.is_object()) continue;
    RewardValue v;
    v.key = net::answer::TextOr(e, "rewardKey");
    v.value = LogWhole(e, "rewardVal");
    v.campType = LogSmall(e, "campType");
    v.campStatus = LogSmall(e, "campStatus");
    out.push_back(std::move(v));
  }
  return out;
}

// Each list is looked up separately, so some may be empty optionals while others are filled.
void ReadRewards(const nlohmann::json& r, ResultDetail& d) {
  d.guildTotal = Rewards(r, "battle_guild_total_reward");
  d.success = Rewards(r, "battle_success_reward");
  d.destroyCamp = Rewards(r, "battle_destroy_camp_reward");
  d.defenseCamp = Rewards(r, "battle_defense_camp_reward");
}
}  // namespace

namespace {
// Fills everything but `detail`, whose data lies beside this object in the answer and is added by
// ReadMain.
ResultAnswer ReadResult(const nlohmann::json& r) {
  ResultAnswer out;
  out.own = SideOf(r, true);
  out.enemy = SideOf(r, false);
  // The amounts stay text, and a missing one reads "0" so that there is still a number to show.
  out.guildGems = net::answer::TextOr(r, "GGEM", "0");
  out.guildCoins = net::answer::TextOr(r, "GREWARD", "0");
  out.memberGems = net::answer::TextOr(r, "UGEM", "0");
  out.memberCoins = net::answer::TextOr(r, "UREWARD", "0");
  out.battleIndex = net::answer::TextOr(r, "BINDEX");
  return out;
}
}  // namespace

namespace {
// The war detail of an answer object; nothing when it carries neither part.
std::optional<ResultDetail> DetailOf(const nlohmann::json& a) {
  const nlohmann::json* o = net::answer::Field(a, "old_guild_battle_data");
  const nlohmann::json* r = net::answer::Field(a, "user_reward_data");
  // Either part alone is enough for a detail. With only the rewards, hasRecord stays false and the
  // counts stay 0, which then means unknown and not that no attack was made.
  const bool record = o && o->is_object(), rewards = r && r->is_object();
  if (!record && !rewards) return std::nullopt;
  ResultDetail d;
  if (record) {
    d.hasRecord = true;
    d.enterCount = LogSmall(*o, "ENTER_COUNT");
    d.enterWin = LogSmall(*o, "ENTER_WIN");
    d.enterLose = LogSmall(*o, "ENTER_LOSE");
    d.defenseCount = LogSmall(*o, "DEFENSE_COUNT");
    d.defenseWin = LogSmall(*o, "DEFENSE_WIN");
    d.defenseLose = LogSmall(*o, "DEFENSE_LOSE");
    d.winStar = LogSmall(*o, "WIN_STAR");
    d.loseStar = LogSmall(*o, "LOSE_STAR");
  }
  if (rewards) ReadRewards(*r, d);
  return d;
}
}  // namespace

engine::Result<ResultDetail> ReadResultDetail(const std::string& text) {
  auto a = net::answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  // An answer with neither part still succeeds and gives a blank detail, so callers must look at
  // hasRecord and the reward lists to see whether anything came.
  return DetailOf(*a).value_or(ResultDetail{});
}

}  // namespace net::guildwar

namespace net::guildwar {

using net::answer::Field;
using net::answer::Int;
using net::answer::IntOr;
using net::answer::TextOr;
using nlohmann::json;

// Checks both war objects and both lists before using the lists, and the first one of the wrong
// type fails the whole answer. `answer` must stay alive throughout, since the list pointers may
// lead into it.
engine::Result<MainAnswer> ReadMain(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  MainAnswer out;
  auto own = MaybeWarGuild(*answer, "gbattle_data");
  if (!own) return engine::Error{own.error()};
  auto opponent = MaybeWarGuild(*answer, "gmbattle_data");
  if (!opponent) return engine::Error{opponent.error()};
  // Moves the inner optional, so an absent guild arrives as an empty field.
  out.own = std::move(*own);
  out.opponent = std::move(*opponent);
  auto apply = MaybeList(*answer, "gbattle_apply_list");
  if (!apply) return engine::Error{apply.error()};
  auto members = MaybeList(*answer, "gbattle_member_list");
  if (!members) return engine::Error{members.error()};
  // The first star opens the result and the second follows the pointer to the list.
  out.applied = ReadJoinedList(**apply);
  out.members = ReadWarGuildList(**members);
  out.token = TextOr(*answer, "token");
  if (const json* reward = Field(*answer, "greward_data"); reward && reward->is_object()) {
    out.result = ReadResult(*reward);
    // Takes the whole answer, not `reward`, because the detail's keys are siblings of
    // greward_data. Without that object the detail is not read at all, even if its keys are there.
    out.result->detail = DetailOf(*answer);
  }
  out.matchStatus = IntOr(*answer, "match_status", 0);
  out.endTime = Int(*answer, "end_time").value_or(0);
  out.status = IntOr(*answer, "gbattle_status", 6);
  return out;
}

}  // namespace net::guildwar
