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

// The battle's stage results: the stage clear, fail and retry, the promotion reward, the
// item-shop buy and the tower clear; the quick pass's answer.
namespace net::stage {

std::string ClearText(const ClearRequest& r) {
  return CommandText("stage.clear.php")
      .Add("stage_id", r.stageId)
      .Add("star", r.star)
      .Add("kill_soldier_count", r.soldierKills)
      .Add("kill_hero_count", r.heroKills)
      .Add("leader_skill", r.leaderSkill)
      .Add("helper_user_id", r.helperUserId)
      .Add("helper_type", r.helperType)
      .Add("hero_log", r.heroLog)
      .Add("blitz_count", r.blitzCount)
      .Add("inven_id", r.invenIds)
      .Add("defense_team", r.defenseTeam);
}

engine::Result<ClearAnswer> ReadClear(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  net::answer::Reading read;
  ClearAnswer out;
  out.nSBonus = read.May(*answer, "sbonus", 0);
  out.nBBonus = read.May(*answer, "bbonus", 0);
  if (const nlohmann::json* bosses = net::answer::Field(*answer, "bossList")) {
    if (!bosses->is_array()) return engine::Error{"key \"bossList\" is not a list"};
    for (const auto& id : *bosses)
      if (id.is_number_integer()) out.bosses.push_back(id.get<int>());
  }
  out.drops = read.MayTexts(*answer, "reward_factor");
  if (net::answer::Field(*answer, "ranking_point")) out.rankingPoint = read.NeedLong(*answer, "ranking_point");
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

std::string FailText(const FailRequest& r) {
  return CommandText("stage.fail.php")
      .Add("stage_id", r.stageId)
      .Add("kill_soldier_count", 0)
      .Add("kill_hero_count", 0)
      .Add("skill_count", r.skillCount)
      .Add("helper_user_id", r.helperUserId)
      .Add("helper_type", r.helperType)
      .Add("hero_log", r.heroLog)
      .Add("blitz_count", r.blitzCount);
}

std::string RetryText(int stageId, const std::string& buyItem) {
  return CommandText("stage.retry.php").Add("stage_id", stageId).Add("buy_item", buyItem);
}

std::string PromotionRewardText(int promotionType) {
  return CommandText("promotion.set.reward.php").Add("promotion_type", promotionType);
}

std::string ItemShopBuyText(const std::string& item) { return CommandText("itemshop.buy.item.php").Add("buy_item", item); }

std::string InfinityClearText(const InfinityClearRequest& r) {
  return CommandText("infinitymode.clear.php")
      .Add("infinity_floors", r.floors)
      .Add("infinity_time", 0)
      .Add("infinity_point", r.points)
      .Add("skill_count", r.skillCount)
      .Add("hero_log", r.heroLog);
}

engine::Result<InfinityClearAnswer> ReadInfinityClear(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  net::answer::Reading read;
  InfinityClearAnswer out;
  out.drops = read.MayTexts(*answer, "reward_factor");
  const nlohmann::json& data = read.Object(*answer, "infinitymode_data");
  out.nDailyPoint = read.Need(data, "DAILY_POINT", "infinitymode_data: ");
  out.nInfinityPoint = read.Need(data, "INFINITY_POINT", "infinitymode_data: ");
  out.nRewardCoin = read.Need(*answer, "reward_coin");
  if (net::answer::Field(*answer, "ranking_point")) out.rankingPoint = read.NeedLong(*answer, "ranking_point");
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

engine::Result<QuickPassAnswer> ReadQuickPass(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  QuickPassAnswer out;
  if (const nlohmann::json* info = Field(*answer, "stage_info"); info && info->is_object()) {
    out.nStageExp = IntOr(*info, "stage_exp", 0);
    out.nStageCoin = IntOr(*info, "stage_coin", 0);
  }
  out.drops = Texts(*answer, "reward_factor").value_or(std::vector<std::string>{});
  out.nSBonus = IntOr(*answer, "sbonus", 0);
  out.nBBonus = IntOr(*answer, "bbonus", 0);
  out.nRankingPoint = IntOr(*answer, "ranking_point", 0);
  out.nRewardCoin = IntOr(*answer, "reward_coin", 0);
  out.nFloor = IntOr(*answer, "floor", 0);
  return out;
}

}  // namespace net::stage
