/*
 * Writes the sky arena's command texts and reads its main, match, rematch and ranking answers. The
 * readers share one first step, refusing a text that is no JSON object, and differ in strictness
 * after it. ReadMain and ReadRematch fill gaps with defaults, whereas ReadMatch and ReadRank need
 * their list and pass over entries they cannot use. LineUpText works the other way round, from
 * hero slots to text.
 */
#include "net/commands/SkyArenaCommands.h"

#include "data/game/OpponentTeamText.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/PromotionCommands.h"
#include "net/commands/ShopCommands.h"

using nlohmann::json;

namespace net::sky {

engine::Result<MainAnswer> ReadMain(const std::string& text) {
  using namespace net::answer;
  auto parsed = ParseObject(text);
  if (!parsed) return engine::Error{parsed.error()};
  const json& a = *parsed;
  MainAnswer out;
  out.nCost = IntOr(a, "cost", 0);
  out.nArenaType = IntOr(a, "atype", 0);
  out.nCoolTime = IntOr(a, "actime", 0);
  // A missing level reads as 10, not 0. The old level further down has the same default, so an
  // answer with neither shows no change of level.
  out.nLevel = IntOr(a, "alevel", 10);
  out.nWin = IntOr(a, "awin", 0);
  out.nLose = IntOr(a, "alose", 0);
  out.nMaxWin = IntOr(a, "amax_win", 0);
  out.nMaxLose = IntOr(a, "amax_lose", 0);
  out.nRank = IntOr(a, "arank", 0);
  out.nTotal = IntOr(a, "atotal", 0);
  out.nBuff = IntOr(a, "buff", 0);
  out.nDeBuff = IntOr(a, "nerf", 0);
  out.nEndTime = IntOr(a, "etime", 0);
  out.nDailyPoint = IntOr(a, "dpoint", 0);
  out.nMaxDailyPoint = IntOr(a, "dmax_point", 0);
  out.nLevelBonus = IntOr(a, "level_bonus", 0);
  // Bad shop rows do not fail the main answer; each carries its own error from ReadProductList.
  if (const json* shop = Field(a, "shop_list")) out.shopList = net::shop::ReadProductList(*shop);
  out.strReason = TextOr(a, "reason");
  out.isEnterGold = IntOr(a, "enter_gold", 0) == 1;
  out.isEnterSilver = IntOr(a, "enter_silver", 0) == 1;
  // Entries that are no object are dropped, but one without "rkey" or "rval" stays, with an empty
  // key or 0.
  if (const json* list = Field(a, "reward_list"); list && list->is_array())
    for (const json& e : *list)
      if (e.is_object()) out.rewardList.emplace_back(TextOr(e, "rkey"), IntOr(e, "rval", 0));
  out.nOldLevel = IntOr(a, "old_alevel", 10);
  out.nOldRank = IntOr(a, "old_arank", 0);
  out.nOldType = IntOr(a, "old_atype", 0);
  return out;
}

std::string MainText() { return CommandText("sky.arena.main.php"); }
std::string SetTypeText(int arenaType) { return CommandText("sky.arena.set.type.php").Add("atype", arenaType); }
std::string MatchText() { return CommandText("sky.arena.match.php"); }
std::string RematchText(bool isCash) { return CommandText("sky.arena.rematch.php").Add("is_cash", isCash ? 1 : 0); }

std::string StartText(std::int64_t mid, const std::string& lineUp) {
  // The line-up is made of digits, "," and "|" only; it goes in as it is.
  return CommandText("sky.arena.start.php").Add("mid", mid).Add("current_team", "").AddRaw("hero_ids", lineUp);
}

std::string RankText(int arenaType) { return CommandText("sky.arena.rank.php").Add("atype", arenaType); }
std::string VideoText() { return net::promotion::SlotText(kVideoSlot); }

// Always writes three teams of three, whatever the length of the input. Slot t * 3 + s is place s
// of team t, so slot 5 is the last place of the second team. Slots {11, 12, 13, 14} give 11, 12,
// 13, then 14, 0, 0, then 0, 0, 0; values past the ninth are ignored.
std::string LineUpText(const std::vector<int>& nineSlots) {
  std::vector<TeamListEntry> teams;
  for (int t = 0; t < 3; ++t) {
    TeamListEntry e{kTeamIds[t], {}};
    for (int s = 0; s < 3; ++s) {
      const std::size_t i = static_cast<std::size_t>(t * 3 + s);
      e.ids.push_back(i < nineSlots.size() ? nineSlots[i] : 0);
    }
    teams.push_back(std::move(e));
  }
  return OpponentTeamText::WriteTeamLists(teams);
}

engine::Result<MatchAnswer> ReadMatch(const std::string& text) {
  using namespace net::answer;
  auto parsed = ParseObject(text);
  if (!parsed) return engine::Error{parsed.error()};
  std::string error;
  const json* list = NeedArray(*parsed, "match_data", error);
  if (!list) return engine::Error{error};
  MatchAnswer out;
  out.nRefreshTime = IntOr(*parsed, "retime", 0);
  int index = 0;
  for (const json& e : *list) {
    // The index advances for skipped entries too, so "entry 2" names the third element of
    // "match_data", not a place in out.entries.
    const std::string at = "entry " + std::to_string(index++);
    if (!e.is_object()) {
      out.skipped.push_back(at + " is no object");
      continue;
    }
    const auto mid = Int(e, "mid");
    const auto level = Int(e, "level");
    const auto alevel = Int(e, "alevel");
    const auto status = Int(e, "status");
    const json* team = Field(e, "team");
    // These five are required, and the dereferences below rely on this test. Name, color and
    // "arank" are optional and fall back to defaults. A refused entry leaves a line in skipped and
    // the rest are still read.
    if (!mid || !level || !alevel || !status || !team || !team->is_string()) {
      out.skipped.push_back(at + " lacks a number or its team");
      continue;
    }
    MatchEntry m;
    m.nMid = *mid;
    m.strName = TextOr(e, "name");
    m.nLevel = static_cast<int>(*level);
    m.nColor = IntOr(e, "color", 0);
    m.nALevel = static_cast<int>(*alevel);
    m.nARank = IntOr(e, "arank", 0);
    m.nStatus = static_cast<int>(*status);
    // The team text is copied out because team points into parsed, which ends with this function.
    m.strTeam = team->get<std::string>();
    out.entries.push_back(std::move(m));
  }
  return out;
}

// An absent "mcnt" gives 0 and no error.
engine::Result<int> ReadRematch(const std::string& text) {
  auto parsed = net::answer::ParseObject(text);
  if (!parsed) return engine::Error{parsed.error()};
  return net::answer::IntOr(*parsed, "mcnt", 0);
}

engine::Result<std::vector<RankRow>> ReadRank(const std::string& text) {
  using namespace net::answer;
  auto parsed = ParseObject(text);
  if (!parsed) return engine::Error{parsed.error()};
  std::string error;
  const json* list = NeedArray(*parsed, "aranking", error);
  if (!list) return engine::Error{error};
  std::vector<RankRow> out;
  for (const json& e : *list) {
    // Such rows vanish without a note, unlike in ReadMatch, so the result can be shorter than
    // "aranking".
    if (!e.is_object()) continue;
    RankRow r;
    r.nRank = IntOr(e, "ranking", 0);
    r.nUserId = Int(e, "id").value_or(0);
    std::string name;
    // Double quotes are removed from the name as sent, before UnescapeName sees it. The colour is
    // applied last, so what ColoredPlayerName returns is not unescaped again.
    for (char c : TextOr(e, "name"))
      if (c != '"') name += c;
    r.strUserName = OpponentTeamText::ColoredPlayerName(OpponentTeamText::UnescapeName(name), IntOr(e, "color", 0));
    r.nUserLv = IntOr(e, "level", 0);
    r.strTeam = TextOr(e, "team");
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace net::sky
