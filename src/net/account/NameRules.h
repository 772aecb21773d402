// The rules a player-chosen name must pass: the naming scene's new account name and the
// name-edit page. The allowed characters depend on the world's language (a Korean world takes
// whole Hangul syllables, a Chinese world Han characters, a Japanese world kana and Han, every
// other world all of these with Thai and Latin letters); every world also takes the digits,
// the basic Latin letters and the space. Wide (East Asian) characters count twice toward
// the length limit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace account {

// Decodes UTF-8 into code points; nothing for malformed text (a cut sequence, an overlong
// form, a surrogate or a value above U+10FFFF).
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text);

// East Asian characters (Hangul, kana, Han and their compatibility blocks).
bool IsWide(char32_t c);
// Whether the character may stand in a finished name on a world of that language.
bool IsAllowedInName(char32_t c, std::string_view language);
// Whether the character may be typed into a name field (Hangul jamo are taken while typing,
// since syllables are composed from them).
bool IsAllowedWhileTyping(char32_t c, std::string_view language);

// The typed text with every character the language does not take while typing removed (and
// any malformed byte): the name fields' filter as the player types.
std::string FilterTyped(std::string_view text, std::string_view language);

// Length of a name for its limit: characters, with wide ones counted twice.
int WeightedLength(const std::vector<char32_t>& codePoints);

struct NameLimits {
  int minLength = 2;  // characters
  int maxWeighted = 16;
};

// The localisation key of the first rule the name breaks, or an empty text when it passes.
// The name is checked as given (callers trim it first). In order: empty ("NICKNAME_EMPTY"),
// banned word ("NO_USE_WORD": the banned-word lists with the name flag, and on a "KO_KR" world
// also the exact banned names), characters outside the world's set or malformed text
// ("NICKNAME_INVALID_CHARACTER"), length ("NICKNAME_LENGTH").
std::string CheckName(std::string_view name, std::string_view language, NameLimits limits = {});

// White space cut from both ends (ASCII white space only).
std::string TrimName(std::string_view text);

}  // namespace account
