/*
 * Builds the PvP requests and reads their JSON answers, first for the result of a fought battle,
 * then for the pillage panel. The status and revenge posts add their own leading parameters and
 * hand the text to one helper for the shared rest. Every reader parses the text to an object first
 * and returns an error when that fails. Beyond that a few keys are demanded and the others fall
 * back to a default, so a new field needs a choice between the two.
 */
#include "net/commands/PvpCommands.h"

#include <algorithm>
#include <utility>

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/ProfileHeroReader.h"

namespace net::pvp {

namespace {

// A win sends the opponent's power before the coin multiplier, a loss after it.
std::string BattleText(CommandText text, const BattlePost& b) {
  // The text arrives by value with the command's own parameters already in it, and the shared ones
  // are appended behind them.
  text.Add("battle_user", b.battleUser)
      .Add("battle_status", b.isVictory ? 1 : 0)
      .Add("battle_data", b.battleData)
      .Add("hero_log", b.heroLog)
      .Add("team_power", b.teamPower);
  // Both branches send the same two parameters and differ only in their order, so they can't be
  // merged without changing the text of one result.
  if (b.isVictory) text.Add("battle_power", b.battlePower).AddFloat("leader_coin", b.leaderCoin);
  else text.AddFloat("leader_coin", b.leaderCoin).Add("battle_power", b.battlePower);
  return text.Add("log", b.log).Add("current_team", 0).Add("herolist_id", "");
}

}  // namespace

std::string StatusText(const StatusPost& p) {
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
  // A missing "battle_status" is noted in `read` and reported only at the end. Until then isWin
  // may rest on no real value, which does no harm because the ok() check comes before the return.
  out.isWin = read.Need(*answer, "battle_status") != 0;
  // An inner object that may be absent (its values then read 0) but is an object when there.
  auto inner = [&](const char* key) -> const nlohmann::json& {
    // Static, because the lambda returns a reference that must outlive the call.
    static const nlohmann::json kEmpty = nlohmann::json::object();
    return net::answer::Field(*answer, key) ? read.Object(*answer, key) : kEmpty;
  };
  const nlohmann::json& info = inner("battle_info");
  out.nDailyPoint = read.May(info, "DAILY_POINT", 0, "battle_info: ");
  // After a loss these fields keep their defaults, even if the answer carries values for them.
  if (out.isWin) {
    out.nDailyWin = read.May(info, "DAILY_WIN", 0, "battle_info: ");
    out.nBattlePoint = read.May(info, "BATTLE_POINT", 0, "battle_info: ");
    const nlohmann::json& reward = inner("battle_reward");
    out.nItems = read.May(reward, "items", 0, "battle_reward: ");
    out.nCoins = read.May(reward, "coins", 0, "battle_reward: ");
    out.nGems = read.May(reward, "gems", 0, "battle_reward: ");
    // Left unset when the key is absent, so a caller can tell "no points sent" from a sent 0.
    if (net::answer::Field(*answer, "ranking_point")) out.rankingPoint = read.NeedLong(*answer, "ranking_point");
  }
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

// --- The pillage panel's commands ---

namespace {

using namespace net::answer;

int Int32(const nlohmann::json& o, const char* key) { return IntOr(o, key, 0); }

// Shared by the match and the revenge answer. Only "USER_ID" is demanded; the other numbers fall
// back to 0.
engine::Result<MatchUser> ReadUser(const nlohmann::json& answer) {
  std::string error;
  const nlohmann::json* m = NeedObject(answer, "battle_match", error);
  if (!m) return engine::Error{error};
  auto id = NeedInt(*m, "USER_ID");
  if (!id) return engine::Error{"battle_match: " + id.error()};
  MatchUser u;
  u.userId = *id;
  u.type = Int32(*m, "TYPE");
  u.name = TextOr(*m, "NAME");
  u.color = Int32(*m, "COLOR");
  u.mana = Int32(*m, "MANA");
  u.level = Int32(*m, "LEVEL");
  return u;
}

// The result points either into `answer` or to the static empty object, so the parsed answer must
// live as long as the reference is used. A reward of another type counts as an absent one.
const nlohmann::json& RewardOf(const nlohmann::json& answer) {
  static const nlohmann::json none = nlohmann::json::object();
  const nlohmann::json* r = Field(answer, "battle_reward");
  return r && r->is_object() ? *r : none;
}

}  // namespace

std::string MainText() { return CommandText("battle.main.php"); }

engine::Result<MainAnswer> ReadMain(const std::string& text) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  std::string error;
  const nlohmann::json* info = NeedObject(*answer, "battle_info", error);
  if (!info) return engine::Error{error};
  MainAnswer a;
  for (auto [key, out] : {std::pair{"BATTLE_TICKET", &a.ticket}, std::pair{"BATTLE_MAX_TICKET", &a.maxTicket}}) {
    // The value is clamped while still 64 bits wide, so the cast to int can't overflow: -5 becomes
    // 0 and 5000000 becomes 1000000.
    auto v = NeedInt(*info, key);
    if (!v) return engine::Error{"battle_info: " + v.error()};
    *out = static_cast<int>(std::clamp<std::int64_t>(*v, 0, 1000000));
  }
  auto now = NeedInt(*info, "NOW");
  if (!now) return engine::Error{"battle_info: " + now.error()};
  a.now = *now;
  // Unlike "NOW", a missing "PLAY_TIME" is no error and reads 0.
  a.playTime = Int(*info, "PLAY_TIME").value_or(0);
  // A negative cool time is raised to 0.
  a.coolTime = std::max(0, Int32(*info, "BATTLE_COOL_TIME"));
  a.dailyPoint = Int32(*info, "DAILY_POINT");
  a.dailyItem = Int32(*info, "DAILY_ITEM");
  a.bonusMaxCount = Int32(*answer, "bonus_max_cnt");
  return a;
}

std::string MatchText(std::optional<std::int64_t> previous, int retry) {
  CommandText t("battle.match.php");
  t.Add("battle_user", "");
  // On the first search the parameter is still added, with an empty value.
  if (previous) t.Add("battle_old", *previous);
  else t.Add("battle_old", "");
  return t.Add("battle_retry", retry);
}

engine::Result<MatchAnswer> ReadMatch(const std::string& text) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  auto user = ReadUser(*answer);
  if (!user) return engine::Error{user.error()};
  MatchAnswer a;
  a.user = std::move(*user);
  const nlohmann::json& reward = RewardOf(*answer);
  a.items = Int32(reward, "items");
  a.coins = Int32(reward, "coins");
  a.points = Int32(reward, "points");
  // The heroes are optional: without an array under "battle_inven" the list stays empty and the
  // match is still good.
  if (const nlohmann::json* inven = Field(*answer, "battle_inven"); inven && inven->is_array())
    for (const nlohmann::json& e : *inven)
      if (e.is_object()) a.heroes.push_back(net::team::ProfileHeroOf(e));
  a.bonus = Int32(*answer, "battle_bonus");
  return a;
}

std::string StartText(const StartRequest& r) {
  return CommandText("battle.start.php")
      .Add("battle_user", r.battleUser)
      .Add("isNPC", r.isNPC ? 1 : 0)
      .Add("message_id", r.messageId)
      .Add("current_team", r.currentTeam)
      .Add("hero_ids", r.heroIds);
}

std::string GetRevengeText(std::int64_t messageId) {
  return CommandText("battle.get.revenge.php").Add("message_id", messageId);
}

std::string StartRevengeText(std::int64_t messageId) {
  return CommandText("battle.start.revenge.php").Add("message_id", messageId);
}

engine::Result<RevengeAnswer> ReadRevenge(const std::string& text) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  auto user = ReadUser(*answer);
  if (!user) return engine::Error{user.error()};
  RevengeAnswer a;
  a.user = std::move(*user);
  const nlohmann::json& reward = RewardOf(*answer);
  a.items = Int32(reward, "items");
  // The revenge reads "gems" where the match answer reads "coins".
  a.gems = Int32(reward, "gems");
  a.points = Int32(reward, "points");
  // Here "battle_inven" is one text, not the array of hero objects a match sends, and it is handed
  // on unparsed.
  a.team = TextOr(*answer, "battle_inven");
  a.bonus = Int32(*answer, "battle_bonus");
  return a;
}

}  // namespace net::pvp
