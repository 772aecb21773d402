#include "battle/hud/results/QuickPassAnswer.h"

#include "net/commands/AnswerFields.h"
#include "engine/application/Log.h"

QuickPassAnswer QuickPassAnswer::Parse(const std::string& text) {
  using namespace net::answer;
  QuickPassAnswer a;
  const auto answer = net::answer::Parse(text);
  if (!answer) {
    engine::log::Warning("results", "the quick-pass answer is no object; nothing was gained");
    return a;
  }
  a.isObject = true;
  if (const nlohmann::json* info = Field(*answer, "stage_info"); info && info->is_object()) {
    a.nStageExp = IntOr(*info, "stage_exp", 0);
    a.nStageCoin = IntOr(*info, "stage_coin", 0);
  }
  a.listRewardFactor = Texts(*answer, "reward_factor").value_or(std::vector<std::string>{});
  a.nSBonus = IntOr(*answer, "sbonus", 0);
  a.nBBonus = IntOr(*answer, "bbonus", 0);
  a.nRankingPoint = IntOr(*answer, "ranking_point", 0);
  a.nRewardCoin = IntOr(*answer, "reward_coin", 0);
  a.nFloor = IntOr(*answer, "floor", 0);
  return a;
}
