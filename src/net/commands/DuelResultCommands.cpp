/*
 * Builds the command that posts a defence result and reads the grade, points and rewards from its
 * answer. Only an answer that fails to parse as an object is an error; missing fields get
 * defaults.
 */
#include "net/commands/DuelResultCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::duelresult {

std::string DefenceStatusText(const DefencePost& p) {
  return CommandText("defense.set.status.php").Add("d_team", p.team).Add("d_status", p.status);
}

engine::Result<DefenceStatusAnswer> ReadDefenceStatus(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json& a = *answer;
  DefenceStatusAnswer out;
  // Int only tests that a number can be read, so a status or level of 0 stays distinct from one
  // not sent.
  auto optional = [&a](const char* key) -> std::optional<int> {
    if (!Int(a, key)) return std::nullopt;
    return IntOr(a, key, 0);
  };
  out.status = optional("d_status");
  out.level = optional("d_level");
  // The default is -1 here, not 0, so a missing value differs from a sent 0.
  out.nGradeStatus = IntOr(a, "cstatus", -1);
  out.nUp = IntOr(a, "up", 0);
  out.nIsUp = IntOr(a, "isup", 0);
  out.nPoint = IntOr(a, "point", 0);
  out.nTotalPoint = IntOr(a, "tpoint", 0);
  out.nPointsToNext = IntOr(a, "apoint", 0);
  out.strHistory = TextOr(a, "history");
  out.gradeUpRewards = Texts(a, "freward").value_or(std::vector<std::string>{});
  out.strReward = TextOr(a, "reward");
  out.strCoin = TextOr(a, "coin");
  return out;
}

}  // namespace net::duelresult
