/*
 * Builds the sub-quest list request and sorts a step's claim answer into heroes, option cards,
 * hero pieces or nothing. ReadClaim tests the possible draw lists in a fixed order and returns at
 * the first that applies, so that order is part of the result. Entries that do not read are
 * skipped, and only a text that is no JSON object gives an error.
 */
#include "net/commands/SubQuestCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::subquest {

namespace {

// The number after a text's first character; nothing when the rest is no whole number.
std::optional<int> NumberAfterFirst(const std::string& text) {
  // At most nine digits follow the first character, so the value stays within 999999999 and
  // std::stoi cannot overflow. "h12" gives 12, and "h" alone gives nothing.
  if (text.size() < 2 || text.size() > 10) return std::nullopt;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  return std::stoi(text.substr(1));
}

// The whole numbers of an array (other elements skipped).
std::vector<int> Ints(const nlohmann::json& list) {
  std::vector<int> out;
  for (const nlohmann::json& e : list) {
    // answer::Int looks a value up by key, so each bare element is wrapped in a small object
    // first.
    const nlohmann::json wrapped = {{"v", e}};
    if (const auto v = answer::Int(wrapped, "v"); v && *v >= INT32_MIN && *v <= INT32_MAX)
      out.push_back(static_cast<int>(*v));
  }
  return out;
}

bool NonEmptyArray(const nlohmann::json* v) { return v && v->is_array() && !v->empty(); }

}  // namespace

std::string ListText() { return CommandText("event.get.squest.php"); }

engine::Result<bool> ReadList(const std::string& text) {
  auto j = answer::ParseObject(text);
  if (!j) return engine::Error{j.error()};
  // The value carries no information; callers only need to tell success from an error.
  return true;
}

engine::Result<ClaimResult> ReadClaim(const std::string& text) {
  auto parsed = answer::ParseObject(text);
  if (!parsed) return engine::Error{parsed.error()};
  const nlohmann::json& j = *parsed;
  ClaimResult r;
  if (const nlohmann::json* list = answer::Field(j, "gacha_list")) {
    r.kind = ClaimResult::Kind::HEROES;
    if (list->is_array()) r.heroInventoryIds = Ints(*list);
    return r;
  }
  // An empty list does not count here, so the search goes on to the option and piece lists,
  // whereas an empty "gacha_list" above already ends it.
  if (const nlohmann::json* list = answer::Field(j, "b_gacha_list"); NonEmptyArray(list)) {
    r.kind = ClaimResult::Kind::HEROES;
    r.special = true;
    r.heroInventoryIds = Ints(*list);
    return r;
  }
  if (const nlohmann::json* list = answer::Field(j, "op_gacha_list")) {
    r.kind = ClaimResult::Kind::OPTIONS;
    if (const auto codes = answer::Texts(j, "op_gacha_list"))
      for (const std::string& code : *codes)
        if (const auto id = NumberAfterFirst(code)) r.optionIds.push_back(*id);
    (void)list;
    return r;
  }
  const nlohmann::json* pieces = nullptr;
  // A present "j_gacha_list" ends the search even when it is empty, and the claim then stays NONE;
  // the other two must be non-empty to be chosen.
  if ((pieces = answer::Field(j, "j_gacha_list"))) r.pieceType = 0;
  else if ((pieces = answer::Field(j, "r_gacha_list")) && NonEmptyArray(pieces)) r.pieceType = 1;
  else if ((pieces = answer::Field(j, "e_gacha_list")) && NonEmptyArray(pieces)) r.pieceType = 2;
  else return r;
  if (!NonEmptyArray(pieces) || !pieces->front().is_object()) return r;
  // Only the first piece entry is presented. Kind is set after its key has been read, so pieceType
  // means something only when kind is PIECES.
  const nlohmann::json& first = pieces->front();
  const auto hero = NumberAfterFirst(answer::TextOr(first, "key"));
  if (!hero) return r;
  r.kind = ClaimResult::Kind::PIECES;
  r.pieceHeroId = *hero;
  r.pieceCount = answer::IntOr(first, "value", 0);
  return r;
}

}  // namespace net::subquest
