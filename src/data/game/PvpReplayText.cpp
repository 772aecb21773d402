/*
 * Turns the stored text of a PvP raid into two player records, three integer lists and an optional
 * version. Parse cuts the text at "#", gives each header with its hero part to ReadSide, then cuts
 * the fifth part at "|" and each list at ",". The first failed check returns an Error, so a caller
 * gets a whole replay or none. A name's escapes are undone only after its header is cut, so an
 * escaped separator stays inside the name.
 */
#include "data/game/PvpReplayText.h"

#include <charconv>
#include <string>

#include "data/game/OpponentTeamText.h"
#include "data/rules/CUtils.h"
#include "engine/ui/ColorMarks.h"

namespace {

constexpr std::size_t kParts = 5;
constexpr std::size_t kHeaderFields = 4;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A header and its hero part into a player record; false when the header is short.
bool ReadSide(std::string_view header, std::string_view heroes, DefenderInfo& side) {
  const std::vector<std::string_view> f = OpponentTeamText::Cut(header, ',');
  if (f.size() < kHeaderFields) return false;
  side.nUserId = CUtils::ParseLong(f[0]);
  side.nLevel = CUtils::ParseInt(f[1]);
  side.strName = PvpReplayText::Name(f[2]);
  side.nMana = CUtils::ParseInt(f[3]);
  side.heroList = std::make_shared<std::vector<HeroInfo>>(OpponentTeamText::ReadHeroEntries(heroes));
  return true;
}

}  // namespace

std::string PvpReplayText::Name(std::string_view field) {
  std::string plain;
  plain.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Both digits must lie inside the field, so a "%" with fewer than two characters after it is
    // copied as it is. "%2C" gives 2 * 16 + 12 = 44, a comma.
    if (field[i] == '%' && i + 2 < field.size()) {
      const int hi = HexDigit(field[i + 1]), lo = HexDigit(field[i + 2]);
      if (hi >= 0 && lo >= 0) {
        plain += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    plain += field[i];
  }
  // The name is a rival's own text: it keeps the colour round it, marks typed inside show as typed.
  return engine::ui::ColorMarks::EscapeName(OpponentTeamText::UnescapeName(plain));
}

std::optional<int> PvpReplayText::Version(std::string_view text) {
  const std::vector<std::string_view> parts = OpponentTeamText::Cut(text, '#');
  // The version sits at index 5, so five parts or fewer have none.
  if (parts.size() <= kParts) return std::nullopt;
  return CUtils::ParseInt(parts[kParts]);
}

engine::Result<PvpReplay> PvpReplayText::Parse(std::string_view text) {
  if (text.empty() || text == "null") return engine::Error{"no replay"};
  const std::vector<std::string_view> parts = OpponentTeamText::Cut(text, '#');
  if (parts.size() < kParts) return engine::Error{"a replay of " + std::to_string(parts.size()) + " parts"};
  PvpReplay r;
  if (!ReadSide(parts[0], parts[1], r.attacker)) return engine::Error{"a short attacker header"};
  if (!ReadSide(parts[2], parts[3], r.defender)) return engine::Error{"a short defender header"};
  const std::vector<std::string_view> lists = OpponentTeamText::Cut(parts[4], '|');
  // Lists past the third are ignored.
  if (lists.size() < r.lists.size()) return engine::Error{"a replay of " + std::to_string(lists.size()) + " lists"};
  for (std::size_t k = 0; k < r.lists.size(); ++k) {
    // Cutting an empty text still yields one empty piece, which would add a number to a list that
    // has none.
    if (lists[k].empty()) continue;
    const std::vector<std::string_view> numbers = OpponentTeamText::Cut(lists[k], ',');
    // Checked before the reserve, so an overlong list allocates no room in the record.
    if (numbers.size() > kMaxListLength) return engine::Error{"a replay list of " + std::to_string(numbers.size())};
    r.lists[k].reserve(numbers.size());
    for (std::string_view n : numbers) r.lists[k].push_back(CUtils::ParseInt(n));
  }
  if (parts.size() > kParts) r.version = CUtils::ParseInt(parts[kParts]);
  return r;
}
