/*
 * Builds the tower panel's request texts and reads its main answer into a MainAnswer. The video
 * reward and the team save are passed on to the promotion and team commands, and TeamText makes
 * the string that StartText sends as the edited team.
 */
#include "net/commands/InfinityCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/PromotionCommands.h"
#include "net/commands/TeamCommands.h"

namespace net::infinity {

engine::Result<MainAnswer> ReadMain(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json& a = *answer;
  MainAnswer out;
  out.nQPass = IntOr(a, "qpass", 0);
  // The two nested objects are optional independently: if one is missing or no object, its members
  // keep their zeros and the rest is still read.
  if (const nlohmann::json* d = Field(a, "infinitymode_data"); d && d->is_object()) {
    out.nInfinityFloors = IntOr(*d, "INFINITY_FLOORS", 0);
    out.nLastFloor = IntOr(*d, "LAST_FLOOR", 0);
    out.nInfinityTime = IntOr(*d, "INFINITY_TIME", 0);
    out.nInfinityCount = IntOr(*d, "INFINITY_COUNT", 0);
    out.nInfinityLimit = IntOr(*d, "INFINITY_LIMIT", 0);
    out.nDailyPoint = IntOr(*d, "DAILY_POINT", 0);
  }
  // Keys count from 1 and the array from 0, so "index1" fills team[0] and "index5" fills team[4].
  if (const nlohmann::json* t = Field(a, "team_info"); t && t->is_object())
    for (int s = 0; s < 5; ++s) out.team[s] = IntOr(*t, ("index" + std::to_string(s + 1)).c_str(), 0);
  return out;
}

std::string MainText() { return CommandText("infinitymode.main.php"); }

std::string TeamText(const std::vector<int>& slots) {
  // Without this return, no team would become "8", a team id with no slots.
  if (slots.empty()) return {};
  std::string text = std::to_string(kTeamId);
  for (int id : slots) text += "," + std::to_string(id);
  return text;
}

std::string StartText(int stamina, int floor, const std::string& team) {
  return CommandText("infinitymode.start.php")
      .Add("stage_stamina", stamina)
      .Add("infinity_floors", floor)
      .Add("current_team", 0)
      .Add("herolist_id", team);
}

std::string QuickPassText(int floor) { return CommandText("infinitymode.auto.php").Add("infinity_floors", floor); }

std::string VideoRewardText() { return net::promotion::SlotText(kVideoSlot); }

std::string SaveText(int currentTeam, const std::string& team) { return net::team::StageSaveText(currentTeam, team); }

}  // namespace net::infinity
