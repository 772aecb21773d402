#include "net/commands/PvpCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::pvp {

namespace {

// A win sends the opponent's power before the coin multiplier, a loss after it.
std::string BattleText(CommandText text, const BattlePost& b) {
  text.Add("battle_user", b.battleUser)
      .Add("battle_status", b.isVictory ? 1 : 0)
      .Add("battle_data", b.battleData)
      .Add("hero_log", b.heroLog)
      .Add("team_power", b.teamPower);
  if (b.isVictory) text.Add("battle_power", b.battlePower).AddFloat("leader_coin", b.leaderCoin);
  else text.AddFloat("leader_coin", b.leaderCoin).Add("battle_power", b.battlePower);
  return text.Add("log", b.log).Add("current_team", 0).Add("herolist_id", "");
}

}  // namespace

std::string StatusText(const std::variant<StatusPost, StandInOutcome>& post) {
  if (const auto* standIn = std::get_if<StandInOutcome>(&post))
    return CommandText("battle.set.status.php").Add("result", standIn->result);
  const StatusPost& p = std::get<StatusPost>(post);
  CommandText text("battle.set.status.php");
  text.Add("isNPC", p.isNPC ? 1 : 0);
  return BattleText(std::move(text), p.battle);
}

std::string RevengeText(int messageId, const BattlePost& battle) {
  CommandText text("battle.set.revenge.php");
  text.Add("message_id", messageId);
  return BattleText(std::move(text), battle);
}

engine::Result<StatusAnswer> ReadStatus(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  net::answer::Reading read;
  StatusAnswer out;
  out.isWin = read.Need(*answer, "battle_status") != 0;
  // An inner object that may be absent (its values then read 0) but is an object when there.
  auto inner = [&](const char* key) -> const nlohmann::json& {
    static const nlohmann::json kEmpty = nlohmann::json::object();
    return net::answer::Field(*answer, key) ? read.Object(*answer, key) : kEmpty;
  };
  const nlohmann::json& info = inner("battle_info");
  out.nDailyPoint = read.May(info, "DAILY_POINT", 0, "battle_info: ");
  if (out.isWin) {
    out.nDailyWin = read.May(info, "DAILY_WIN", 0, "battle_info: ");
    out.nBattlePoint = read.May(info, "BATTLE_POINT", 0, "battle_info: ");
    const nlohmann::json& reward = inner("battle_reward");
    out.nItems = read.May(reward, "items", 0, "battle_reward: ");
    out.nCoins = read.May(reward, "coins", 0, "battle_reward: ");
    out.nGems = read.May(reward, "gems", 0, "battle_reward: ");
    if (net::answer::Field(*answer, "ranking_point")) out.rankingPoint = read.NeedLong(*answer, "ranking_point");
  }
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

}  // namespace net::pvp
