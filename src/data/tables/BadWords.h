// Banned words: loading the word lists into their length buckets, and the checks run on
// names that players choose (refused when they hold a banned word) and on texts they send
// (banned words masked with "*"). Lengths count UTF-16 code units, as the lists were
// measured; matching ignores letter case (ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic
// and full-width Latin letters).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/CGameData.h"

namespace tables {

// Bucket numbers of CGameData::dicBadWordData.
inline constexpr std::int32_t kBadNickBucket = 4;

// A plain text asset by name (nothing when missing).
using TextAssetLookup = std::function<std::optional<std::string>(std::string_view name)>;

// Length class of a text (and bucket of a list line): 1-2 units 0, 3-4 units 1, 5-6 units 2,
// anything else (0, or 7 and more) 3.
std::int32_t BadWordLengthClass(std::string_view text);

// The locale's word list "BAD_WORD_<localeCode>", or "BAD_WORD_EN_US" when that is missing,
// into buckets 0 to 3. False (and no buckets) when neither list exists.
bool BadWordDataLoad(CGameData& data, std::string_view localeCode, const TextAssetLookup& fetch);

// True when the text holds no banned word. With the nick flag the banned nicknames
// (bucket 4) are searched too, and every word bucket; otherwise buckets from the text's
// length class down to 0.
bool CheckBadWord(const CGameData& data, std::string_view text, bool nick);

// The text with the first occurrence of every banned word (buckets from the text's length
// class down to 0) replaced by as many "*" as the word has characters.
std::string BadWordFilter(const CGameData& data, std::string_view text);

// True when the text is not exactly (case-sensitive) one of the lines of the exact-name
// list body "bad_ib"; true when there is no list.
bool CheckBadWordIB(const std::optional<std::string_view>& ibBody, std::string_view text);

// n asterisks; empty for n of 0 or less.
std::string GetCleanWord(int n);

}  // namespace tables
