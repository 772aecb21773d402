#include "net/commands/StageCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::stage {

std::string StartText(const StartRequest& r) {
  return CommandText("stage.start.php")
      .Add("stage_id", r.stageId)
      .Add("stage_type", r.stageType)
      .Add("stage_mode", r.stageMode)
      .Add("stage_stamina", r.stamina)
      .Add("current_team", r.currentTeam)
      .AddFloat("leader_coin", r.leaderCoin)
      .Add("leader_exp", 1)
      .Add("herolist_id", r.teams);
}

std::string DirectStartText(const DirectStartRequest& r) {
  return CommandText("stage.start.php")
      .Add("stage_id", r.stageId)
      .Add("stage_stamina", r.stamina)
      .Add("item_count", 0)
      .Add("use_coins", 0)
      .Add("use_gems", 0)
      .Add("stage_type", r.stageType)
      .Add("bonus_reward", r.bonusReward)
      .Add("stage_mode", r.stageMode)
      .Add("current_team", 0)
      .Add("leader_coin", 1)
      .Add("leader_exp", 1);
}

engine::Result<StartAnswer> ReadStart(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  std::string error;
  const nlohmann::json* info = NeedObject(*answer, "stage_info", error);
  if (!info) return engine::Error{error};
  StartAnswer out;
  for (auto [key, field] : {std::pair{"stage_id", &out.nStageId}, std::pair{"stage_coin", &out.nCoins},
                            std::pair{"stage_exp", &out.nExp}, std::pair{"luck_point", &out.nLuckPoint}}) {
    auto v = NeedInt(*info, key);
    if (!v) return engine::Error{"stage_info: " + v.error()};
    *field = static_cast<int>(*v);
  }
  auto drops = Texts(*info, "drop_heroes");
  if (!drops) return engine::Error{"stage_info: key \"drop_heroes\" is missing or not a list"};
  out.drops = std::move(*drops);
  return out;
}

std::string HelperText(int stageId) { return CommandText("stage.helper.php").Add("stage_id", stageId); }

}  // namespace net::stage
