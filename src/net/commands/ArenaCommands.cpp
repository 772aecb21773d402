/*
 * Builds the arena's request texts through CommandText and reads its answers into plain structs.
 * The main answer is read leniently: once ParseObject accepts the text, a missing field takes a
 * default, so ReadMain itself fails only on text that is no object. The start answer and the video
 * slot text are handed to the mode and promotion modules, which own those formats. Nothing is kept
 * between calls.
 */
#include "net/commands/ArenaCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/PromotionCommands.h"
#include "net/commands/ShopCommands.h"

namespace net::arena {
namespace {

// An entry that can't be read as a number becomes 0 instead of being dropped, so later entries
// keep their positions: [3, {}, 5] gives 3, 0, 5. Both lists read this way are used by position. A
// missing key or a value that is no array gives an empty list.
std::vector<int> Ints(const nlohmann::json& o, const char* key) {
  std::vector<int> out;
  const nlohmann::json* v = net::answer::Field(o, key);
  if (!v || !v->is_array()) return out;
  for (const auto& e : *v) {
    // IntOr looks a value up by key, so a bare array element needs an object around it.
    const nlohmann::json wrap = {{"v", e}};
    out.push_back(net::answer::IntOr(wrap, "v", 0));
  }
  return out;
}

}  // namespace

engine::Result<MainAnswer> ReadMain(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json& a = *answer;
  MainAnswer out;
  out.nFreeMax = IntOr(a, "a_max_cnt", 0);
  out.nFreeRemain = IntOr(a, "a_cnt", 0);
  out.nArenaCost = IntOr(a, "arenaCost", 0);
  out.nEndTime = IntOr(a, "end_time", 0);
  out.nLevelBonus = IntOr(a, "level_bonus", 0);
  out.banList = Ints(a, "ban_list");
  out.strReason = TextOr(a, "reason");
  out.typeList = Ints(a, "type_list");
  if (const nlohmann::json* shop = Field(a, "arena_shop_list")) out.shopList = net::shop::ReadProductList(*shop);
  // Without this object the fields below keep the struct's own defaults, which match the fallbacks
  // used here (level 10, rank -1).
  if (const nlohmann::json* d = Field(a, "arena_data"); d && d->is_object()) {
    out.nArenaType = IntOr(*d, "ARENA_TYPE", 0);
    out.nArenaLevel = IntOr(*d, "ARENA_LEVEL", 10);
    out.nArenaStar = IntOr(*d, "ARENA_STAR", 0);
    // The count is read only along with a rank, so an answer without a rank leaves -1 and 0 even
    // if it carries "ARENA_CNT".
    if (Field(*d, "ARENA_RANK")) {
      out.nArenaRank = IntOr(*d, "ARENA_RANK", -1);
      out.nArenaCount = IntOr(*d, "ARENA_CNT", 0);
    }
    out.nPlayTime = IntOr(*d, "PLAY_TIME", 0);
    out.nDailyPoint = IntOr(*d, "DAILY_POINT", 0);
    out.nMaxPoint = IntOr(*d, "MAX_POINT", 0);
    if (const nlohmann::json* r = Field(*d, "arena_reward"); r && r->is_array())
      for (const auto& e : *r)
        if (e.is_object()) out.rewards.emplace_back(TextOr(e, "rewardKey"), TextOr(e, "rewardVal"));
  }
  // The same key as inside "arena_data", but another shape: there a list of key and value pairs,
  // here one object with the ended season's result.
  if (const nlohmann::json* r = Field(a, "arena_reward"); r && r->is_object()) {
    SeasonReward s;
    s.nLevel = IntOr(*r, "ARENA_LEVEL", 10);
    s.nStar = IntOr(*r, "ARENA_STAR", 0);
    s.nRank = IntOr(*r, "ARENA_RANK", 0);
    s.nRVal = IntOr(*r, "ARENA_RVAL", 0);
    s.nExp = IntOr(*r, "ARENA_EXP", 0);
    s.nPieceCnt = IntOr(*r, "ARENA_PIECE_CNT", 0);
    s.nPieceType = IntOr(*r, "ARENA_PIECE_TYPE", 0);
    s.nType = IntOr(*r, "ARENA_TYPE", 0);
    // Set only when the object was present, so a caller can tell no season result from one whose
    // numbers are all 0.
    out.seasonReward = s;
  }
  return out;
}

std::string SetTypeText(int arenaType) { return CommandText("arena.set.type.php").Add("arena_type", arenaType); }

std::string StartText(int currentTeamId, const std::vector<TeamSlots>& changed) {
  std::string list;
  for (const TeamSlots& t : changed) {
    if (!list.empty()) list += '|';
    list += std::to_string(t.nTeamId);
    // Team 3 with ids 11, 0, 12 adds "3,11,0,12". Empty slots must be passed as 0, since a
    // left-out id would shift the ones after it.
    for (int id : t.ids) list += "," + std::to_string(id);
  }
  // The list is made of digits, "," and "|" only; it goes in as it is.
  return CommandText("arena.start.php").Add("current_team", currentTeamId).AddRaw("hero_ids", list);
}

engine::Result<net::mode::TestTeamAnswer> ReadStart(const std::string& answer) {
  return net::mode::ReadTestTeam(answer);
}

std::string VideoSlotText(int slot) { return net::promotion::SlotText(slot); }

}  // namespace net::arena
