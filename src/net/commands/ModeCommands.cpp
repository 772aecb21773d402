/*
 * Writes the result posts of the arena-family modes and reads what the server answers. The league,
 * event and test arena share one body of pairs and differ in the script name, with the test arena
 * adding its team index. Each reader parses the object first, then collects its fields through one
 * Reading, whose failure state is looked at after a run of reads and not after each one. A failed
 * Reading gives an error in place of the whole answer, so a caller never gets a half-filled
 * struct.
 */
#include "net/commands/ModeCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::mode {

namespace {

// The command comes in by value with its script already chosen, so a caller may add pairs of its
// own before the shared ones.
std::string ArenaPostText(CommandText text, const ArenaPost& p) {
  return text.Add("arena_user", p.arenaUser)
      .Add("arena_status", p.status)
      .Add("defense_team", p.defenseTeam)
      .Add("defense_power", p.defensePower)
      .Add("hero_log", p.heroLog)
      .Add("log", p.log)
      .Add("a_damage", p.damage)
      .AddFloat("a_multi", p.multi)
      .Add("a_hit", p.hits)
      .Add("a_critical", p.criticals);
}

}  // namespace

std::string ArenaStatusText(const ArenaPost& post) { return ArenaPostText(CommandText("arena.set.status.php"), post); }

std::string EventArenaStatusText(const ArenaPost& post) {
  return ArenaPostText(CommandText("event.arena.set.status.php"), post);
}

std::string TestArenaStatusText(int idx, const ArenaPost& post) {
  CommandText text("Rts/rts.set.status.php");
  // Added before the shared body, so "idx" stands ahead of "arena_user" in the text.
  text.Add("idx", idx);
  return ArenaPostText(std::move(text), post);
}

engine::Result<ArenaStatusAnswer> ReadArenaStatus(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  net::answer::Reading read;
  ArenaStatusAnswer out;
  // The key is tested first because Need alone would turn its absence into a failure. An absent
  // status stays empty, while one that is there must read as a number.
  if (net::answer::Field(*answer, "arena_status")) out.status = read.Need(*answer, "arena_status");
  out.nGetCoin = read.May(*answer, "get_coin", -1);
  const nlohmann::json& data = read.Object(*answer, "arena_data");
  const std::string where = "arena_data: ";
  // The fields of "arena_data" are read only when nothing has failed so far, since data is of use
  // only if Object found it. The check after this block then reports failures from before it and
  // from inside it alike.
  if (read.ok()) {
    out.nLevel = read.Need(data, "ARENA_LEVEL", where);
    out.nStar = read.Need(data, "ARENA_STAR", where);
    out.nOldLevel = read.Need(data, "OLD_ARENA_LEVEL", where);
    out.nContinueWin = read.May(data, "ARENA_CONTINUE_WIN", 0, where);
    // -1 keeps a missing rank apart from a rank of 0 that the server really sent.
    out.nRank = read.May(data, "ARENA_RANK", -1, where);
    out.nType = read.May(data, "ARENA_TYPE", 0, where);
  }
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

std::string TestTeamText(int idx) { return CommandText("Rts/rts.get.team.php").Add("idx", idx); }

engine::Result<TestTeamAnswer> ReadTestTeam(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  net::answer::Reading read;
  const nlohmann::json& m = read.Object(*answer, "match_data");
  // This first check stops before m is used when "match_data" could not be read. The second one,
  // at the end, covers the fields inside it.
  if (!read.ok()) return engine::Error{read.error()};
  const std::string where = "match_data: ";
  TestTeamAnswer out;
  out.nUserId = read.NeedLong(m, "USER_ID", where);
  out.strName = read.NeedText(m, "NAME", where);
  out.nColor = read.May(m, "COLOR", 0, where);
  out.nLevel = read.Need(m, "LEVEL", where);
  out.nArenaLevel = read.Need(m, "ARENA_LEVEL", where);
  out.nArenaStar = read.Need(m, "ARENA_STAR", where);
  out.nArenaRank = read.May(m, "ARENA_RANK", -1, where);
  out.strTeam = read.NeedText(m, "DEFENSE_TEAM", where);
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

// The outcome is a bool here, so a win is sent as 1 and everything else as 0. Unlike the arena
// posts there is no value 2 for a draw.
std::string SancStatusText(const SancPost& p) {
  return CommandText("sanc.set.status.php")
      .Add("sanc_battle_no", p.battleNo)
      .Add("status", p.isVictory ? 1 : 0)
      .Add("sanc_data", p.team)
      .Add("team_power", p.teamPower)
      .Add("log", p.log);
}

engine::Result<SancStatusAnswer> ReadSancStatus(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  net::answer::Reading read;
  SancStatusAnswer out;
  // Both fields are needed, so an answer with a status but no points is an error too.
  out.nStatus = read.Need(*answer, "status");
  out.nPoint = read.Need(*answer, "sanc_point");
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

std::string SkyArenaStatusText(const SkyArenaPost& p) {
  return CommandText("sky.arena.set.status.php")
      .Add("bonus", p.bonus)
      .Add("status", p.isVictory ? 1 : 0)
      .Add("teams", p.teams)
      .Add("defense_power", p.defensePower)
      .Add("hero_log", p.heroLog)
      .Add("log", p.log);
}

engine::Result<SkyArenaStatusAnswer> ReadSkyArenaStatus(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json& a = *answer;
  net::answer::Reading read;
  SkyArenaStatusAnswer out;
  out.nStatus = read.Need(a, "status");
  out.nBonus = read.May(a, "bonus", 0);
  out.nBonusCount = read.May(a, "bcnt", 0);
  out.strBonusItem = read.MayText(a, "bitem");
  // Must be read before "alevel", because its value decides whether that key is needed. Any value
  // but 0 counts as a change: with "is_change" 2 a missing "alevel" fails the whole answer, with 0
  // it reads as 0.
  out.nIsChange = read.May(a, "is_change", 0);
  // The default is -1 and not 0, so that a balance of 0 can be told from an answer that carries
  // none.
  out.nCoin = read.May(a, "acoin", -1);
  // A changed grade names the new one.
  out.nLevel = out.nIsChange != 0 ? read.Need(a, "alevel") : read.May(a, "alevel", 0);
  out.nOldLevel = read.May(a, "old_alevel", 0);
  out.nRank = read.May(a, "arank", 0);
  out.nWin = read.May(a, "awin", 0);
  out.nLose = read.May(a, "alose", 0);
  out.nOldWin = read.May(a, "old_awin", 0);
  out.nOldLose = read.May(a, "old_alose", 0);
  out.nMaxWin = read.May(a, "amax_win", 0);
  out.nMaxLose = read.May(a, "amax_lose", 0);
  out.nOldMaxWin = read.May(a, "old_amax_win", 0);
  out.nOldMaxLose = read.May(a, "old_amax_lose", 0);
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

}  // namespace net::mode
