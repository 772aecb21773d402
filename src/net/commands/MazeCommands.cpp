/*
 * Builds the maze run's command texts and reads their answers. The floor pattern goes round
 * between them: ReadMain hands it out, and the status, pattern and reward commands send it back as
 * text. GiveUpText and SkipText both pass through SetStatusText, which keeps the names and order
 * of its fields in one place. The team save is built by net::team instead. Builders that return a
 * CommandText rely on its conversion to std::string.
 */
#include "net/commands/MazeCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/TeamCommands.h"

namespace net::maze {

std::string MainText(bool reset) { return CommandText("maze.main.php").Add("reset_maze", reset ? 1 : 0); }

engine::Result<MainAnswer> ReadMain(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json& a = *answer;
  MainAnswer out;
  // Read first because it decides whether the floor keys are needed at all.
  auto setTeam = NeedInt(a, "set_team");
  if (!setTeam) return engine::Error{setTeam.error()};
  out.bSetTeam = *setTeam == 1;
  out.nBattlePoint = IntOr(a, "battle_point", 0);
  out.bResetMaze = IntOr(a, "reset_maze", 0) == 1;
  out.strUserHeroes = TextOr(a, "user_heroes");
  out.strUserGauge = TextOr(a, "user_gauge");
  out.nMazePoint = IntOr(a, "maze_point", 0);
  out.nMaxPoint = IntOr(a, "max_point", 0);
  out.nStoreEtime = IntOr(a, "store_etime", 0);
  out.bSetPoint = IntOr(a, "set_point", 0) == 1;
  if (const nlohmann::json* list = Field(a, "goblin_store_list")) out.goblinStore = net::shop::ReadProductList(*list);
  // Without a squad the floor keys are not checked, and the floor fields keep their defaults, such
  // as stair 1 and pattern 0. Points and the store are read above this return so that they are
  // filled in both cases.
  if (out.bSetTeam) return out;
  // This pass only checks, so the error names the first bad key in this order; the values are read
  // once all of them have passed.
  for (const char* key : {"current_stair", "max_stair", "stair_pattern"})
    if (auto v = NeedInt(a, key); !v) return engine::Error{v.error()};
  auto pattern = NeedText(a, "user_pattern");
  if (!pattern) return engine::Error{pattern.error()};
  out.bStairStatus = IntOr(a, "stair_status", 0) == 1;
  out.nCurrentStair = IntOr(a, "current_stair", 1);
  out.nMaxStair = IntOr(a, "max_stair", 1);
  out.nStairPattern = IntOr(a, "stair_pattern", 0);
  out.strUserPattern = *pattern;
  return out;
}

std::string SetTeamText(const std::string& heroes, const std::string& gauges) {
  return CommandText("maze.set.team.php").Add("user_heroes", heroes).Add("user_gauge", gauges);
}

std::string GetStatusText(const std::string& pattern, int status) {
  return CommandText("maze.get.status.php").Add("user_pattern", pattern).Add("maze_status", status);
}

engine::Result<StatusAnswer> ReadStatus(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json& a = *answer;
  auto reward = NeedAs<int>(a, "reward");
  if (!reward) return engine::Error{reward.error()};
  StatusAnswer out;
  out.nReward = *reward;
  out.strDefTeam = TextOr(a, "def_team");
  out.strDefGauge = TextOr(a, "def_gauge", "0");
  // The keys count from 1 and the array from 0: s = 0 reads "index1" and s = 4 reads "index5". The
  // temporary key text lives until the call ends, so its c_str() stays valid.
  for (int s = 0; s < 5; ++s) out.index[s] = IntOr(a, ("index" + std::to_string(s + 1)).c_str(), 0);
  return out;
}

std::string SetStairText(int floor) { return CommandText("maze.set.stair.php").Add("user_stair", floor); }

std::string SetPatternText(const std::string& pattern) {
  return CommandText("maze.set.pattern.php").Add("user_pattern", pattern);
}

std::string SetRewardText(const std::string& pattern) {
  return CommandText("maze.set.reward.php").Add("user_pattern", pattern);
}

std::string PointRewardText() { return CommandText("maze.point.reward.php"); }

engine::Result<RewardAnswer> ReadReward(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  auto list = Texts(*answer, "reward_value_list");
  if (!list) return engine::Error{"reward_value_list is missing or no list of texts"};
  RewardAnswer out;
  out.rewards = std::move(*list);
  out.nMazePoint = IntOr(*answer, "maze_point", 0);
  return out;
}

std::string GiveUpText(const std::string& pattern, int squadSlots) {
  std::string gauges;
  // Each slot brings its own closing bar, so 3 slots give "0.000|0.000|0.000|", and a count of 0
  // or less gives an empty text.
  for (int i = 0; i < squadSlots; ++i) gauges += "0.000|";
  return SetStatusText(2, pattern, gauges, "1|1|1|1|1|", std::nullopt);
}

std::string SkipText(bool win, const std::string& pattern, const std::string& gauges) {
  // A win sends the five enemy gauges as 0 and a loss sends them as 1, whole. The squad's gauges
  // go out as given, and nullopt marks that no battle was fought.
  return SetStatusText(win ? 1 : 2, pattern, gauges, win ? "0|0|0|0|0|" : "1|1|1|1|1|", std::nullopt);
}

std::string SetStatusText(int battleStatus, const std::string& pattern, const std::string& userGauge,
                          const std::string& defenderGauge, std::optional<int> skillCount) {
  CommandText t("maze.set.status.php");
  t.Add("battle_status", battleStatus).Add("user_pattern", pattern).Add("user_gauge", userGauge);
  t.Add("def_gauge", defenderGauge);
  // Without a fought battle the field is left out altogether, not sent as 0.
  if (skillCount) t.Add("skill_count", *skillCount);
  return t;
}

std::string ReasonOf(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  return answer ? net::answer::TextOr(*answer, "reason") : std::string();
}

std::string TeamSaveText(const std::vector<int>& five) {
  std::string team = std::to_string(kTeamId);
  // Five slots are written whatever the input's size: {7, 9} gives "100,7,9,0,0,0", and ids past
  // the fifth are dropped.
  for (std::size_t i = 0; i < 5; ++i) team += "," + std::to_string(i < five.size() ? five[i] : 0);
  return net::team::SaveText({.currentTeam = 0, .teams = team});
}

}  // namespace net::maze
