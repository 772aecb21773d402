/*
 * Builds the Sanc ladder's request texts and reads its answers into structs that own their data.
 * The readers differ in strictness: ReadBattleList fails without its list, while ReadMain and
 * ReadRank need only a JSON object and fall back to defaults or an empty result. ReadRank joins
 * each total row with a detail by id, and the names of opponents and ranked players both go
 * through CleanName. No state is shared between calls.
 */
#include "net/commands/SancCommands.h"

#include <map>

#include "data/game/OpponentTeamText.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::sanc {

using namespace net::answer;

std::string CleanName(const std::string& raw) {
  std::string unquoted;
  unquoted.reserve(raw.size());
  for (char ch : raw)
    if (ch != '"') unquoted += ch;
  // Escapes are resolved before the marks are stripped, so a colour mark that appears only after
  // unescaping is removed too.
  return OpponentTeamText::StripColorMarks(OpponentTeamText::UnescapeName(unquoted));
}

engine::Result<MainAnswer> ReadMain(const std::string& text) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json& a = *answer;
  MainAnswer out;
  if (const nlohmann::json* u = Field(a, "user_info"); u && u->is_object()) {
    // Lets the caller tell an answer without user data from a player whose grade and points are
    // really 0.
    out.hasUserInfo = true;
    out.nGrade = IntOr(*u, "SANC_LEVEL", 0);
    out.nPoint = IntOr(*u, "NEW_POINT", 0);
  }
  if (const nlohmann::json* s = Field(a, "season_info"); s && s->is_object()) out.strBan = TextOr(*s, "BAN");
  if (const nlohmann::json* c = Field(a, "user_cnt"); c && c->is_object())
    out.nStamina = IntOr(*c, "EVENT_SANC_CNT", 0);
  out.nStaminaMax = IntOr(a, "max_cnt", 0);
  out.seasonOpen = IntOr(a, "check_season", 0) == 1;
  out.setMatch = IntOr(a, "set_match", 0) == 1;
  if (const nlohmann::json* r = Field(a, "reward_list"); r && r->is_array())
    for (const auto& e : *r)
      if (e.is_object()) out.rewards.emplace_back(TextOr(e, "rewardKey"), TextOr(e, "rewardValue"));
  if (const nlohmann::json* o = Field(a, "old_user_info"); o && o->is_object())
    out.nOldGrade = IntOr(*o, "SANC_LEVEL", 0);
  // The fallback is -1 here and not 0, so a rank that is present but unreadable looks the same as
  // an absent one.
  if (Field(a, "user_rank")) out.nRank = IntOr(a, "user_rank", -1);
  out.nEndTime = IntOr(a, "end_time", 0);
  if (const nlohmann::json* shop = Field(a, "sanc_shop_list")) out.shopList = net::shop::ReadProductList(*shop);
  return out;
}

std::string RewardText(const std::vector<std::pair<std::string, std::string>>& rewards) {
  std::string text;
  for (const auto& [key, value] : rewards) {
    // Testing text works as the "not the first entry" check because each entry adds at least its
    // "_". The pairs (a, 1) and (b, 20) give "a_1|b_20", and an empty list gives an empty text.
    if (!text.empty()) text += '|';
    text += key + "_" + value;
  }
  return text;
}

engine::Result<BattleListAnswer> ReadBattleList(const std::string& text) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json& a = *answer;
  std::string error;
  const nlohmann::json* list = NeedArray(a, "battle_list", error);
  if (!list) return engine::Error{error};
  BattleListAnswer out;
  // The optional stays empty when the key is absent, so callers can tell "not sent" from false; a
  // value that is present but not 1 reads as false.
  if (Field(a, "set_battle")) out.setBattle = IntOr(a, "set_battle", 0) == 1;
  out.nRefreshCount = IntOr(a, "sanc_cnt", 0);
  out.nRefreshPrice = IntOr(a, "refresh_expense", 0);
  for (const auto& e : *list) {
    if (!e.is_object()) continue;
    BattleEntry b;
    b.nStatus = IntOr(e, "STATUS", 0);
    b.strTeam = TextOr(e, "SANC_DATA");
    b.nId = IntOr(e, "SANC_BATTLE_NO", 0);
    // The name is stored without colour, and the colour id goes separately into nColor, so whoever
    // draws the entry has to combine them.
    b.strName = CleanName(TextOr(e, "NAME"));
    b.nLevel = IntOr(e, "LEVEL", 0);
    b.nColor = IntOr(e, "COLOR", 0);
    b.nPoint = IntOr(e, "SANC_POINT", 0);
    b.nTeamPower = IntOr(e, "TEAM_POWER", 0);
    b.nGainPoint = IntOr(e, "CLEAR_POINT", 0);
    b.nServerId = IntOr(e, "WORLD", 0);
    b.bClear = IntOr(e, "CLEAR", 0) == 1;
    out.entries.push_back(std::move(b));
  }
  return out;
}

std::string MainText() { return CommandText("sanc.main.php"); }
std::string GetBattleText() { return CommandText("sanc.get.battle.php"); }
std::string SetBattleText(bool refresh) {
  return CommandText("sanc.set.battle.php").Add("is_refresh", refresh ? 1 : 0);
}

// changedTeams is added raw, so the caller must keep to that alphabet: an "&" in it would end the
// hero_ids value and begin another parameter.
std::string StartText(int battleNo, int currentTeamId, const std::string& changedTeams) {
  // The team list is made of digits, "," and "|" only; it goes in as it is.
  return CommandText("sanc.start.php")
      .Add("sanc_battle_no", battleNo)
      .Add("current_team", currentTeamId)
      .AddRaw("hero_ids", changedTeams);
}

std::string RankText() { return CommandText("sanc.rank.php"); }

engine::Result<std::vector<RankInfo>> ReadRank(const std::string& text) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json& a = *answer;
  std::map<std::int64_t, const nlohmann::json*> details;
  if (const nlohmann::json* d = Field(a, "detail_ranking"); d && d->is_array())
    for (const auto& e : *d) {
      const nlohmann::json* detail = Field(e, "detail");
      // Assignment through [] lets the last detail of a repeated id win: with two entries for id
      // 7, the later one is used. The stored pointers refer into the parsed answer, which lives
      // until the function returns.
      if (const auto id = Int(e, "id"); id && detail && detail->is_object()) details[*id] = detail;
    }
  std::vector<RankInfo> out;
  const nlohmann::json* total = Field(a, "total_ranking");
  // A missing or malformed "total_ranking" counts as an empty ranking, not as an error, so callers
  // cannot tell the two apart.
  if (!total || !total->is_array()) return out;
  for (const auto& e : *total) {
    if (!e.is_object()) continue;
    RankInfo r;
    r.nRank = IntOr(e, "ranking", 0);
    r.nUserId = Int(e, "id").value_or(0);
    r.nScore = IntOr(e, "score", 0);
    r.nGrade = IntOr(e, "slevel", 0);
    // The team comes from the total row and not from the detail, so it is filled even when
    // hasDetail stays false.
    r.strTeam = TextOr(e, "team");
    if (const auto it = details.find(r.nUserId); it != details.end()) {
      // A row without its detail is drawn without name and level; no row is lost.
      r.hasDetail = true;
      // CleanName strips the marks the name arrived with before ColoredPlayerName applies the
      // detail's colour; in the reverse order the new colour would be stripped as well.
      r.strUserName = OpponentTeamText::ColoredPlayerName(CleanName(TextOr(*it->second, "name")),
                                                          IntOr(*it->second, "color", 0));
      r.nUserLv = IntOr(*it->second, "level", 0);
    }
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace net::sanc
