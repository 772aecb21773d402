/*
 * List words and checked texts go through the same decoding into case-folded UTF-16 units, so a
 * match is a plain substring search on units. The loaders fill the buckets of dicBadWordData and
 * have to run before the checks, which pass over a missing bucket silently. The filter rebuilds
 * its result from the original bytes, so unmasked text keeps its case.
 */
#include "data/tables/BadWords.h"

#include <vector>

#include "data/tables/TableCells.h"
#include "data/tables/TableLoaders.h"
#include "engine/application/Log.h"

namespace tables {

namespace {

// A text as UTF-16 code units, each remembering the UTF-8 bytes it came from so that
// unmasked parts are written back byte for byte.
struct Units {
  std::u16string folded;            // case-folded units, for matching
  std::vector<std::size_t> start;   // byte offset of each unit's code point
  std::vector<std::size_t> length;  // its byte length (0 for the second unit of a pair)
};

// Maps one unit to exactly one unit, so positions in the folded text still index start and length.
char16_t Fold(char16_t u) {
  if (u >= u'a' && u <= u'z') return static_cast<char16_t>(u - 0x20);
  if (u < 0x80) return u;
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char16_t>(u - 0x20);
  // The capital lies outside Latin-1; subtracting 0x20 would give 0xDF, a different letter.
  if (u == 0xFF) return 0x178;
  if ((u >= 0x100 && u <= 0x137) || (u >= 0x14A && u <= 0x177)) {
    return static_cast<char16_t>(u & ~1u);
  }
  // Capitals are the odd codes in these ranges, unlike the ranges above: 0x13A folds to 0x139.
  if ((u >= 0x139 && u <= 0x148) || (u >= 0x179 && u <= 0x17E)) {
    return (u & 1u) ? u : static_cast<char16_t>(u - 1);
  }
  // Final sigma has to be caught before the range below, which would turn it into 0x3A2 instead of
  // the capital sigma.
  if (u == 0x3C2) return 0x3A3;
  if (u >= 0x3B1 && u <= 0x3C9) return static_cast<char16_t>(u - 0x20);
  if (u >= 0x430 && u <= 0x44F) return static_cast<char16_t>(u - 0x20);
  if (u >= 0x450 && u <= 0x45F) return static_cast<char16_t>(u - 0x50);
  if (u >= 0xFF41 && u <= 0xFF5A) return static_cast<char16_t>(u - 0x20);
  return u;
}

// Decodes UTF-8; a byte that starts no valid sequence becomes U+FFFD on its own.
Units Decode(std::string_view text) {
  Units out;
  std::size_t i = 0;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  while (i < text.size()) {
    const unsigned char b = byte(i);
    char32_t cp = 0xFFFD;
    std::size_t n = 1;
    auto cont = [&](std::size_t k) { return i + k < text.size() && (byte(i + k) & 0xC0) == 0x80; };
    if (b < 0x80) {
      cp = b;
    } else if (b >= 0xC2 && b <= 0xDF && cont(1)) {
      cp = (char32_t(b & 0x1F) << 6) | (byte(i + 1) & 0x3F);
      n = 2;
    } else if (b >= 0xE0 && b <= 0xEF && cont(1) && cont(2)) {
      cp = (char32_t(b & 0x0F) << 12) | (char32_t(byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
      // Overlong forms and encoded surrogates are refused with n still 1, so the following bytes
      // are decoded again one by one.
      if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) n = 3;
      else cp = 0xFFFD;
    } else if (b >= 0xF0 && b <= 0xF4 && cont(1) && cont(2) && cont(3)) {
      cp = (char32_t(b & 0x07) << 18) | (char32_t(byte(i + 1) & 0x3F) << 12) | (char32_t(byte(i + 2) & 0x3F) << 6) |
           (byte(i + 3) & 0x3F);
      if (cp >= 0x10000 && cp <= 0x10FFFF) n = 4;
      else cp = 0xFFFD;
    }
    // U+1F600 gives v = 0xF600 and the pair 0xD83D, 0xDE00; only the first unit carries the byte
    // length, so the character is copied out once.
    if (cp >= 0x10000) {
      const char32_t v = cp - 0x10000;
      out.folded.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      out.folded.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
      out.start.insert(out.start.end(), {i, i});
      out.length.insert(out.length.end(), {n, 0});
    } else {
      out.folded.push_back(Fold(static_cast<char16_t>(cp)));
      out.start.push_back(i);
      out.length.push_back(n);
    }
    i += n;
  }
  return out;
}

std::int32_t ClassOfLength(std::size_t units) {
  if (units >= 1 && units <= 2) return 0;
  if (units >= 3 && units <= 4) return 1;
  if (units >= 5 && units <= 6) return 2;
  return 3;
}

}  // namespace

std::int32_t BadWordLengthClass(std::string_view text) { return ClassOfLength(Decode(text).folded.size()); }

bool BadWordListLoad(CGameData& data, std::string_view listText) {
  for (std::int32_t b = 0; b <= 3; ++b) data.dicBadWordData.Set(b, {});
  for (std::string_view line : SplitLines(listText)) {
    // The bucket goes by the line as written; the word is stored trimmed.
    data.dicBadWordData[BadWordLengthClass(line)].emplace_back(Trim(line));
  }
  return true;
}

bool BadWordDataLoad(CGameData& data, std::string_view localeCode, const TextAssetLookup& fetch) {
  std::optional<std::string> list;
  if (fetch) {
    list = fetch("BAD_WORD_" + std::string(localeCode));
    if (!list) list = fetch("BAD_WORD_EN_US");
  }
  if (!list) {
    engine::log::Warning("bad-word list",
                         "no BAD_WORD_" + std::string(localeCode) + " and no BAD_WORD_EN_US; no words loaded");
    return false;
  }
  return BadWordListLoad(data, *list);
}

bool BadNickDataLoad(CGameData& data, std::string_view body) {
  // Replaces bucket 4 alone; BadWordListLoad touches only 0 to 3, so the two loads can run in
  // either order.
  auto& bucket = data.dicBadWordData.Set(kBadNickBucket, {});
  for (std::string_view line : SplitLines(body)) bucket.emplace_back(Trim(line));
  return true;
}

bool CheckBadWord(const CGameData& data, std::string_view text, bool nick) {
  const Units units = Decode(text);
  const std::int32_t first = nick ? kBadNickBucket : ClassOfLength(units.folded.size());
  // A text of 4 units has class 1 and is searched against buckets 1 and 0; list lines of 5 units
  // or more are filed higher.
  for (std::int32_t b = first; b >= 0; --b) {
    const auto* words = data.dicBadWordData.Find(b);
    if (!words) continue;
    for (const std::string& word : *words) {
      if (units.folded.find(Decode(word).folded) != std::u16string::npos) return false;
    }
  }
  return true;
}

std::string BadWordFilter(const CGameData& data, std::string_view text) {
  Units units = Decode(text);
  std::vector<bool> masked(units.folded.size(), false);
  const std::int32_t first = ClassOfLength(units.folded.size());
  for (std::int32_t b = first; b >= 0; --b) {
    const auto* words = data.dicBadWordData.Find(b);
    if (!words) continue;
    for (const std::string& word : *words) {
      const std::u16string w = Decode(word).folded;
      if (w.empty()) continue;
      const std::size_t at = units.folded.find(w);
      if (at == std::u16string::npos) continue;
      for (std::size_t k = at; k < at + w.size(); ++k) {
        // Overwriting the folded units hides them from later words. With "abcde" and "cd" listed,
        // "xabcdey" becomes "x*****y" from bucket 2, and "cd" then finds nothing in bucket 0.
        units.folded[k] = u'*';
        masked[k] = true;
      }
    }
  }
  std::string out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < units.folded.size(); ++k) {
    if (masked[k]) {
      // One asterisk per unit, not per byte: a masked two-byte letter gives one, a surrogate pair
      // two.
      out.push_back('*');
    } else {
      out.append(text.substr(units.start[k], units.length[k]));
    }
  }
  return out;
}

bool CheckBadWordIB(const std::optional<std::string_view>& ibBody, std::string_view text) {
  if (!ibBody) return true;
  for (std::string_view line : SplitLines(*ibBody)) {
    if (line == text) return false;
  }
  return true;
}

// The sign is tested before the cast, as a negative n would become a huge size.
std::string GetCleanWord(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), '*') : std::string(); }

}  // namespace tables
