// Localised texts by key, one table per locale, read from the CSV text of a localisation
// asset (loading the asset is the caller's; this class takes its text). Screens call Get with
// a key and put the result through Format for "{0}" placeholders.
//
// CSV: one "KEY,text" row per entry; a field may be quoted ("a, b" with "" for a quote, line
// breaks allowed inside quotes); "\n" in a text becomes a line break. A first row whose key is
// "KEY" is a header and is skipped; when it names locales ("KEY,English,Korean") the column of
// the locale being loaded is read, else the second.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::ui {

class Localization {
 public:
  // Gives the CSV text of a locale's table, or nothing when there is none.
  using Loader = std::function<std::optional<std::string>(const std::string& locale)>;

  static void SetLoader(Loader loader);
  // Makes the locale current and loads its table through the loader (when one is set and the
  // table is not yet loaded).
  static void SetLocale(const std::string& locale);
  static const std::string& locale();
  // The locale whose table gives the text of a key the current locale's table lacks (none by
  // default). Its table is loaded through the loader like any other.
  static void SetFallbackLocale(const std::string& locale);
  static const std::string& fallbackLocale();
  // Replaces a locale's table with this CSV text (and forgets which of its keys were reported
  // missing). Returns the number of entries read.
  static std::size_t LoadCsv(const std::string& locale, std::string_view csv);
  // Reads every loaded locale again through the loader.
  static void Reload();
  // Forgets all tables, the locale and the loader (tests).
  static void Clear();
  // A number that moves with every change that can change what Get gives: a table loaded or
  // replaced, another current or fallback locale, the tables forgotten. A text kept from Get
  // is good while the number it was read at stands.
  static std::uint64_t Generation();

  // The text of the key in the current locale, else in the fallback locale; the key itself when
  // neither has it. A key the current locale's loaded table lacks is logged once per key as
  // "text: no <locale> row for <key>" (a text with blanks, looked up again after formatting, is
  // not logged).
  static std::string Get(std::string_view key);
  // Whether Get finds a text for the key (in the current or the fallback locale).
  static bool Exists(std::string_view key);

  // Splits CSV text into rows of fields.
  static std::vector<std::vector<std::string>> ParseCsv(std::string_view csv);
};

}  // namespace engine::ui
