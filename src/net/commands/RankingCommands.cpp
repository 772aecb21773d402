/*
 * Builds the request texts of the ranking and event commands and turns their JSON answers into
 * plain structs. A reader parses the whole text first, gives back an engine::Error when the root
 * or a list it requires has the wrong shape, and fills other fields with defaults. The current and
 * past season lists share ReadAnyList, which joins two arrays by id, while the hunt and level
 * rankings share ReadEventRows, whose rows are complete in themselves. Names from both paths pass
 * through ShownName. Nothing is kept between calls, so the functions can be called in any order.
 */
#include "net/commands/RankingCommands.h"

#include <map>

#include "data/game/OpponentTeamText.h"
#include "data/rules/CUtils.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::ranking {

using namespace net::answer;

namespace {

const char* TypeName(ListType type) {
  switch (type) {
    case ListType::USER: return "user";
    case ListType::GUILD: return "guild";
    case ListType::DEFENSE: return "defense";
    case ListType::ANNH: return "annh";
  }
  // Reached only by a value outside the four enumerators, such as one made by a cast; without it
  // control would run off the end of a function that must return a value.
  return "user";
}

// Ids and scores go through here because their fields are 64 bits wide; an empty result of Int
// becomes 0.
std::int64_t Int64Or(const nlohmann::json& o, const char* key) { return Int(o, key).value_or(0); }

Points ReadPoints(const nlohmann::json* p) {
  Points out;
  // Callers pass the result of Field directly, so a null pointer is a normal input here and gives
  // all zeros.
  if (!p || !p->is_object()) return out;
  out.nStagePoint = IntOr(*p, "stagePoint", 0);
  out.nInfinityPoint = IntOr(*p, "infinityPoint", 0);
  out.nBattlePoint = IntOr(*p, "battlePoint", 0);
  out.nMissionPoint = IntOr(*p, "missionPoint", 0);
  out.nWin = IntOr(*p, "bwin", 0);
  out.nLose = IntOr(*p, "blose", 0);
  out.nDraw = IntOr(*p, "bdraw", 0);
  return out;
}

// Both list answers; `rowColor` takes the colour from the row (past seasons) instead of the
// detail (current lists).
engine::Result<ListAnswer> ReadAnyList(const std::string& text, bool rowColor) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  // The details map and the pointers below refer into this parsed tree, so it has to outlive the
  // joins; the rows copy what they need.
  const nlohmann::json& a = *answer;
  std::string error;
  const nlohmann::json* total = NeedArray(a, "total_ranking", error);
  if (!total) return engine::Error{error};
  // The first detail of an id is its detail; a repeated id is ignored.
  std::map<std::int64_t, const nlohmann::json*> details;
  if (const nlohmann::json* d = Field(a, "detail_ranking"); d && d->is_array())
    for (const auto& e : *d) {
      const nlohmann::json* detail = Field(e, "detail");
      // An entry without a usable id or a detail object never enters the map. If id 7 comes first
      // with a null detail and again with an object, the second one is stored, because emplace
      // finds no 7 yet.
      if (const auto id = Int(e, "id"); id && detail && detail->is_object()) details.emplace(*id, detail);
    }
  ListAnswer out;
  out.rows.reserve(total->size());
  for (const auto& e : *total) {
    // Skipped elements make the result shorter than "total_ranking", so take a row's place from
    // nRank and not from its index.
    if (!e.is_object()) continue;
    Row r;
    r.nRank = IntOr(e, "ranking", 0);
    r.nId = Int64Or(e, "id");
    r.nScore = Int64Or(e, "score");
    r.point = ReadPoints(Field(e, "point"));
    r.nOldRank = IntOr(e, "oldRank", 0);
    r.nWorld = IntOr(e, "world", 0);
    if (const auto it = details.find(r.nId); it != details.end()) {
      // A row without its detail keeps its place, drawn without name, level and hero.
      const nlohmann::json& d = *it->second;
      r.hasDetail = true;
      // The name comes from the detail in both modes; only the source of the colour id changes.
      r.strName = ShownName(TextOr(d, "name"), rowColor ? IntOr(e, "color", 0) : IntOr(d, "color", 0));
      r.nLevel = IntOr(d, "level", 0);
      r.strHeroData = TextOr(d, "heroData");
      r.nSymbol = IntOr(d, "symbol", 0);
      r.nGrade = IntOr(d, "dlevel", 0);
    }
    out.rows.push_back(std::move(r));
  }
  // The player's own entry is optional: without it out.own keeps its defaults and the list is
  // still a success.
  if (const nlohmann::json* u = Field(a, "user_ranking"); u && u->is_object()) {
    out.own.nScore = Int64Or(*u, "myScore");
    out.own.nRank = IntOr(*u, "myRank", 0);
    out.own.nOldRank = IntOr(*u, "oldRank", 0);
    out.own.point = ReadPoints(Field(*u, "myPoint"));
    if (const nlohmann::json* m = Field(*u, "myData"); m && m->is_object()) {
      // Without a "name" key strName stays empty instead of becoming the coloured form of an empty
      // name.
      if (Field(*m, "name")) out.own.strName = ShownName(TextOr(*m, "name"), IntOr(*m, "color", 0));
      out.own.nSymbol = IntOr(*m, "symbol", 0);
      out.own.nGrade = IntOr(*m, "dlevel", 0);
    }
  }
  out.nTotalCount = IntOr(a, "total_count", 0);
  out.nEndTime = IntOr(a, "end_time", 0);
  out.token = TextOr(a, "token");
  return out;
}

// The caller must have checked that list is an array. Name, level and hero sit in the row itself,
// so no join by id is needed.
std::vector<RaidUserRankInfo> ReadEventRows(const nlohmann::json& list) {
  std::vector<RaidUserRankInfo> out;
  for (const auto& e : list) {
    if (!e.is_object()) continue;
    RaidUserRankInfo r;
    r.nRank = IntOr(e, "rank", 0);
    r.nUserId = Int64Or(e, "id");
    r.nScore = Int64Or(e, "score");
    r.nUserLv = IntOr(e, "level", 0);
    r.strUserName = ShownName(TextOr(e, "name"), IntOr(e, "color", 0));
    r.strUserHeroData = TextOr(e, "hero");
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace

std::string ListText(ListType type, bool all) {
  CommandText t("ranking.list.php");
  t.Add("ranking_type", TypeName(type)).Add("index", 0);
  // The all flag has no effect on the other three list types, whose text never carries the key.
  if (type == ListType::DEFENSE) t.Add("all", all ? 1 : 0);
  return t;
}

// For USER the guildId argument is ignored: 55 goes out as index 0 there, but as index 55 for the
// other types.
std::string OldListText(ListType type, std::int64_t guildId) {
  return CommandText("ranking.old.list.php")
      .Add("ranking_type", TypeName(type))
      .Add("index", type == ListType::USER ? std::int64_t{0} : guildId);
}

std::string HuntInfoText() { return CommandText("hunt.info.php"); }
std::string HuntRankText() { return CommandText("hunt.rank.php"); }
std::string LevelRankText() { return CommandText("level.rank.php"); }

std::string ShownName(const std::string& raw, int color) {
  std::string unquoted;
  unquoted.reserve(raw.size());
  for (char ch : raw)
    if (ch != '"') unquoted += ch;
  // Colouring comes last, so the added colour wrapper is not itself run through the quote removal
  // or the unescaping.
  return CUtils::GetColoredName(OpponentTeamText::UnescapeName(unquoted), color);
}

engine::Result<ListAnswer> ReadList(const std::string& answer) { return ReadAnyList(answer, false); }
engine::Result<ListAnswer> ReadOldList(const std::string& answer) { return ReadAnyList(answer, true); }

engine::Result<HuntInfoAnswer> ReadHuntInfo(const std::string& text) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  HuntInfoAnswer out;
  out.nScore = IntOr(*answer, "score", 0);
  out.nRank = IntOr(*answer, "rank", 0);
  // The reward steps are optional here: a missing list gives an empty steps vector, whereas
  // ReadHuntRank fails without its "aranking".
  if (const nlohmann::json* l = Field(*answer, "hreward_list"); l && l->is_array())
    for (const auto& e : *l) {
      if (!e.is_object()) continue;
      // The braces fill HuntStep by position, so this line depends on nCount being declared before
      // strReward.
      out.steps.push_back({IntOr(e, "cnt", 0), TextOr(e, "reward")});
    }
  return out;
}

engine::Result<std::vector<RaidUserRankInfo>> ReadHuntRank(const std::string& text) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  std::string error;
  const nlohmann::json* list = NeedArray(*answer, "aranking", error);
  if (!list) return engine::Error{error};
  return ReadEventRows(*list);
}

engine::Result<LevelRankAnswer> ReadLevelRank(const std::string& text) {
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  std::string error;
  const nlohmann::json* list = NeedArray(*answer, "lranking", error);
  if (!list) return engine::Error{error};
  LevelRankAnswer out;
  // The same key is read twice: a rank that is no number leaves nRank at 0 while strRank keeps its
  // text.
  out.strRank = TextOr(*answer, "rank");
  out.nRank = IntOr(*answer, "rank", 0);
  out.nScore = Int64Or(*answer, "score");
  out.rows = ReadEventRows(*list);
  return out;
}

}  // namespace net::ranking
