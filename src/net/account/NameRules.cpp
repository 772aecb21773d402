/*
 * Decides which characters a player name may hold and how long it may be, by the world's language.
 * FilterTyped cleans text during input with the looser typing rule, and CheckName judges the
 * finished name with the strict one. Both rely on DecodeUtf8, which refuses malformed text, and on
 * the range tables below.
 */
#include "net/account/NameRules.h"

#include "data/rules/CUtils.h"

namespace account {
namespace {

// Both ends are inclusive.
struct Range {
  char32_t first, last;
};

template <std::size_t N>
bool In(char32_t c, const Range (&ranges)[N]) {
  for (const Range& r : ranges)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

// The union of kHangulTyping, kKana and kHan: a range added to one of those must be added here too
// if its characters are to count double.
constexpr Range kWide[] = {{0x1100, 0x11FF}, {0x3130, 0x318E}, {0xAC00, 0xD7AF}, {0x3040, 0x309F},
                           {0x30A0, 0x30FF}, {0x31F0, 0x31FF}, {0x2E80, 0x2EFF}, {0x31C0, 0x31EF},
                           {0x3200, 0x32FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FBF}, {0xF900, 0xFAFF}};
// Single jamo are accepted during typing because a syllable is composed from them. A finished name
// may hold whole syllables only, so a jamo left over passes FilterTyped but fails CheckName.
constexpr Range kHangulTyping[] = {{0x1100, 0x11FF}, {0x3130, 0x318E}, {0xAC00, 0xD7AF}};
constexpr Range kHangulSyllables[] = {{0xAC00, 0xD7A3}};
// The gaps at 0x00D7 and 0x00F7 leave out the multiplication and division signs, which lie among
// the accented letters.
constexpr Range kThaiLatin[] = {{0x0E00, 0x0E7F}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6},
                                {0x00F8, 0x02A8}, {0x1E00, 0x1E9A}, {0x1EA0, 0x1EF9}};
constexpr Range kKana[] = {{0x3040, 0x309F}, {0x30A0, 0x30FF}, {0x31F0, 0x31FF}};
constexpr Range kHan[] = {{0x2E80, 0x2EFF}, {0x31C0, 0x31EF}, {0x3200, 0x32FF},
                          {0x3400, 0x4DBF}, {0x4E00, 0x9FBF}, {0xF900, 0xFAFF}};

// Digits, basic Latin letters and the space: allowed on every world. (Other white space, line
// breaks and tabs included, has no place in a name shown to other players.)
bool IsBasic(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U' ';
}

bool Allowed(char32_t c, std::string_view language, bool typing) {
  if (IsBasic(c)) return true;
  const bool hangul = typing ? In(c, kHangulTyping) : In(c, kHangulSyllables);
  if (language == "KO_KR") return hangul;
  if (language == "ZH_TW") return In(c, kHan);
  if (language == "JA_JP") return In(c, kKana) || In(c, kHan);
  // Any other language code, an empty one included, gets the union of all the scripts.
  return hangul || In(c, kThaiLatin) || In(c, kKana) || In(c, kHan);
}

}  // namespace

// The lead byte gives the number of continuation bytes, and each of those adds six bits: E2 82 AC
// becomes 0x2, 0x82, then 0x20AC. One bad sequence refuses the whole text; an empty text gives an
// empty list.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
      c = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      extra = 1;
      c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2;
      c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3;
      c = b0 & 0x07;
    } else {
      return std::nullopt;
    }
    // The lead byte counts among those left: with 2 bytes left and extra 2, the third is missing
    // and 2 <= 2 refuses it. This keeps the loop below inside the text.
    if (text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;  // cut sequence
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((b & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms (C0 80 decodes to 0, below the minimum 0x80), values past the end of
    // Unicode, and surrogates.
    if (c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

bool IsWide(char32_t c) { return In(c, kWide); }

bool IsAllowedInName(char32_t c, std::string_view language) { return Allowed(c, language, false); }

bool IsAllowedWhileTyping(char32_t c, std::string_view language) { return Allowed(c, language, true); }

std::string FilterTyped(std::string_view text, std::string_view language) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // One sequence at a time, so a malformed byte costs only itself.
    const auto b0 = static_cast<unsigned char>(text[i]);
    const std::size_t len = b0 < 0x80             ? 1
                            : (b0 & 0xE0) == 0xC0 ? 2
                            : (b0 & 0xF0) == 0xE0 ? 3
                            : (b0 & 0xF8) == 0xF0 ? 4
                                                  : 1;
    // substr stops at the end of the text, so a cut sequence comes out short and fails to decode.
    const std::string_view one = text.substr(i, len);
    const auto decoded = DecodeUtf8(one);
    if (decoded && decoded->size() == 1 && IsAllowedWhileTyping(decoded->front(), language)) out += one;
    // A valid but forbidden character is skipped whole; after a failed decode the scan moves on by
    // one byte and tries again there.
    i += decoded ? len : 1;
  }
  return out;
}

// A Hangul syllable followed by "A" weighs 2 + 1 = 3.
int WeightedLength(const std::vector<char32_t>& codePoints) {
  int n = 0;
  for (char32_t c : codePoints) n += IsWide(c) ? 2 : 1;
  return n;
}

std::string TrimName(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  std::size_t b = 0, e = text.size();
  while (b < e && space(text[b])) ++b;
  while (e > b && space(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

// Returns the key of the first rule broken, or an empty string when the name passes. The name is
// not trimmed here, so spaces at its ends count towards the length.
std::string CheckName(std::string_view name, std::string_view language, NameLimits limits) {
  if (name.empty()) return "NICKNAME_EMPTY";
  if (!CUtils::CheckBadWord(name, true)) return "NO_USE_WORD";
  if (language == "KO_KR" && !CUtils::CheckBadWordIB(name)) return "NO_USE_WORD";
  const auto codePoints = DecodeUtf8(name);
  if (!codePoints) return "NICKNAME_INVALID_CHARACTER";
  for (char32_t c : *codePoints)
    if (!IsAllowedInName(c, language)) return "NICKNAME_INVALID_CHARACTER";
  // The minimum counts characters, the maximum counts weight. With limits 2 and 12, one Hangul
  // syllable is too short although it weighs 2, six weigh 12 and pass, and seven weigh 14 and
  // fail.
  if (static_cast<int>(codePoints->size()) < limits.minLength || WeightedLength(*codePoints) > limits.maxWeighted)
    return "NICKNAME_LENGTH";
  return {};
}

}  // namespace account
