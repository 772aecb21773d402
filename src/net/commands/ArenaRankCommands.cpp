/*
 * Asks for one league's ranking and turns the answer into rows ready to show. ReadRankList is
 * strict about the list itself but lenient inside a row, where a missing number reads as 0. Each
 * name goes through ShownName, which cleans it in a fixed order before colouring it.
 */
#include "net/commands/ArenaRankCommands.h"

#include "data/game/OpponentTeamText.h"
#include "data/rules/CUtils.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

using nlohmann::json;

namespace net::arenarank {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The size test comes first and covers both brackets, so the indexing after it stays in range. For
// 6 digits the mark takes 8 characters, for 8 digits 10.
bool IsHexMark(const std::string& t, std::size_t i, std::size_t digits) {
  if (i + digits + 2 > t.size() || t[i] != '[' || t[i + digits + 1] != ']') return false;
  for (std::size_t k = i + 1; k <= i + digits; ++k)
    if (HexDigit(t[k]) < 0) return false;
  return true;
}

}  // namespace

std::string RankText(int league) {
  return CommandText(league == kEventLeague ? "event.arena.rank.php" : "arena.rank.php").Add("arena_type", league);
}

std::string UnescapeName(const std::string& text) { return OpponentTeamText::UnescapeName(text); }

std::string StripColourMarks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // The loop head has no increment because each branch moves i itself, by the length of the mark
  // or by one character. "[ff0000]Al[-]" gives "Al", while "[abc]" matches no form and stays.
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 3, "[-]") == 0) {
      i += 3;
    } else if (IsHexMark(text, i, 6)) {
      i += 8;
    } else if (IsHexMark(text, i, 8)) {
      i += 10;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string ShownName(const std::string& raw, const std::string& hexColor) {
  std::string unquoted;
  unquoted.reserve(raw.size());
  for (char c : raw)
    if (c != '"') unquoted += c;
  // The order matters: escapes are resolved before stripping, so a mark spelled with escaped
  // brackets is also removed, and our own colour goes on last, or stripping would take it off
  // again.
  return CUtils::GetColoredName(StripColourMarks(UnescapeName(unquoted)), hexColor);
}

engine::Result<std::vector<ArenaRankInfo>> ReadRankList(const std::string& answer) {
  auto a = net::answer::ParseObject(answer);
  if (!a) return engine::Error{a.error()};
  std::string error;
  const json* list = net::answer::NeedArray(*a, "aranking", error);
  if (!list) return engine::Error{error};
  std::vector<ArenaRankInfo> out;
  for (const json& e : *list) {
    if (!e.is_object()) continue;
    ArenaRankInfo r;
    r.nRank = net::answer::IntOr(e, "ranking", 0);
    // User ids are 64-bit, so this goes through Int and not through IntOr as the other numbers do.
    r.nUserId = net::answer::Int(e, "id").value_or(0);
    r.nScore = net::answer::IntOr(e, "score", 0);
    const json* color = net::answer::Field(e, "color");
    // A text colour is used as the hex value directly; anything else is read as a colour id and
    // looked up, with id 0 when the key is missing.
    const std::string hex = color && color->is_string()
                                ? color->get<std::string>()
                                : CUtils::GetHexColorByColorId(net::answer::IntOr(e, "color", 0));
    r.strUserName = ShownName(net::answer::TextOr(e, "name"), hex);
    r.nUserLv = net::answer::IntOr(e, "level", 0);
    r.strTeam = net::answer::TextOr(e, "team");
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace net::arenarank
