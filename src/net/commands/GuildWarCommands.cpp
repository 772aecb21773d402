#include "net/commands/GuildWarCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::guildwar {

std::string StairText(int stair, std::int64_t battleId) {
  return CommandText("gbattle.set.stair.php").Add("stair", stair).Add("battle_id", battleId);
}

std::string StatusText(const StatusPost& p) {
  CommandText text("gbattle.set.status.php");
  text.Add("battle_id", p.battleId).Add("crown", p.crowns);
  if (p.fought) text.Add("hero_log", p.fought->heroLog).Add("def_gauge", p.fought->defenderGauge).Add("log", p.fought->log);
  text.Add("battle_status", p.isVictory ? 1 : 0);
  if (p.fought) text.Add("team_data", p.fought->teamData).Add("team_power", p.fought->teamPower);
  return text;
}

engine::Result<StatusAnswer> ReadStatus(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  net::answer::Reading read;
  StatusAnswer out;
  out.isWin = read.Need(*answer, "battle_status") != 0;
  if (net::answer::Field(*answer, "reward_data")) {
    const nlohmann::json& reward = read.Object(*answer, "reward_data");
    if (read.ok()) out.nCrown = read.May(reward, "REWARD_CROWN", 0, "reward_data: ");
  }
  if (net::answer::Field(*answer, "ranking_point")) out.rankingPoint = read.NeedLong(*answer, "ranking_point");
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

}  // namespace net::guildwar
