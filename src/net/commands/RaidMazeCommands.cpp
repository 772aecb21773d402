#include "net/commands/RaidMazeCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

// The raid status, the raid time and the maze status.
namespace net::raidmaze {

std::string RaidStatusText(const RaidStatusPost& p) {
  return CommandText("annh.set.status.php")
      .Add("point", p.point)
      .Add("annh_step_no", p.stepId)
      .Add("defense_data", p.defenseData)
      .Add("is_clear", p.isClear ? 1 : 0)
      .Add("log", p.log)
      .Add("annh_member_no", p.memberNo)
      .Add("team_data", p.teamData)
      .Add("team_power", p.teamPower)
      .Add("a_damage", p.damage)
      .AddFloat("a_multi", p.multi)
      .Add("a_hit", p.hits)
      .Add("a_critical", p.criticals);
}

std::string RaidTimeText(int stepId) { return CommandText("annh.get.time.php").Add("annh_step_no", stepId); }

engine::Result<RaidTimeAnswer> ReadRaidTime(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  auto time = net::answer::NeedInt(*answer, "step_time");
  if (!time) return engine::Error{time.error()};
  return RaidTimeAnswer{*time};
}

std::string MazeStatusText(const MazeStatusPost& p) {
  return CommandText("maze.set.status.php")
      .Add("battle_status", p.battleStatus)
      .Add("user_pattern", p.userPattern)
      .Add("user_gauge", p.userGauge)
      .Add("def_gauge", p.defenderGauge)
      .Add("skill_count", p.skillCount);
}

engine::Result<MazeStatusAnswer> ReadMazeStatus(const std::string& text, bool isVictory) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  net::answer::Reading read;
  MazeStatusAnswer out;
  out.nPrevPoint = read.Need(*answer, "prev_point");
  if (isVictory) out.nMazePoint = read.Need(*answer, "maze_point");
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

}  // namespace net::raidmaze
