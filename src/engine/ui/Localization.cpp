#include "engine/ui/Localization.h"

#include "engine/application/Log.h"

#include <unordered_set>

namespace engine::ui {
namespace {
struct State {
  Localization::Loader loader;
  std::string locale;
  std::string fallback;  // the locale whose table fills the current one's gaps
  std::map<std::string, std::unordered_map<std::string, std::string>, std::less<>> tables;
  // Keys already reported missing, per locale: each is logged once.
  std::map<std::string, std::unordered_set<std::string>, std::less<>> reported;
};
State& S() {
  static State s;
  return s;
}
// Not part of the state: Clear starts the tables again, and a text kept before it must still
// see a new number.
std::uint64_t g_generation = 0;

std::string Unescape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

void LoadThroughLoader(const std::string& locale) {
  auto& s = S();
  if (!s.loader) return;
  std::optional<std::string> text;
  try {
    text = s.loader(locale);
  } catch (const std::exception& e) {
    log::Error("localisation", "loading '" + locale + "' failed: " + e.what());
    return;
  }
  if (!text) {
    log::Warning("localisation", "no table for locale '" + locale + "'");
    return;
  }
  Localization::LoadCsv(locale, *text);
}
}  // namespace

std::vector<std::vector<std::string>> Localization::ParseCsv(std::string_view csv) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false, fieldStarted = false;
  std::size_t i = 0;
  if (csv.substr(0, 3) == "\xEF\xBB\xBF") i = 3;  // byte-order mark
  auto endField = [&] {
    row.push_back(std::move(field));
    field.clear();
    fieldStarted = false;
  };
  auto endRow = [&] {
    endField();
    if (!(row.size() == 1 && row[0].empty())) rows.push_back(std::move(row));
    row.clear();
  };
  for (; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < csv.size() && csv[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
    } else if (c == '"' && !fieldStarted) {
      quoted = true;
      fieldStarted = true;
    } else if (c == ',') {
      endField();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
      endRow();
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (fieldStarted || !field.empty() || !row.empty()) endRow();
  return rows;
}

void Localization::SetLoader(Loader loader) { S().loader = std::move(loader); }

void Localization::SetLocale(const std::string& locale) {
  auto& s = S();
  if (s.locale != locale) ++g_generation;
  s.locale = locale;
  if (!s.tables.count(locale)) LoadThroughLoader(locale);
}

const std::string& Localization::locale() { return S().locale; }

void Localization::SetFallbackLocale(const std::string& locale) {
  auto& s = S();
  if (s.fallback != locale) ++g_generation;
  s.fallback = locale;
  if (!locale.empty() && !s.tables.count(locale)) LoadThroughLoader(locale);
}

const std::string& Localization::fallbackLocale() { return S().fallback; }

std::size_t Localization::LoadCsv(const std::string& locale, std::string_view csv) {
  std::unordered_map<std::string, std::string> table;
  const auto rows = ParseCsv(csv);
  // A header row "KEY,<locale>,<locale>..." picks the locale's column; otherwise column 2.
  std::size_t column = 1;
  if (!rows.empty() && !rows[0].empty() && rows[0][0] == "KEY")
    for (std::size_t c = 1; c < rows[0].size(); ++c)
      if (rows[0][c] == locale) column = c;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    if (row.empty() || row[0].empty()) continue;
    if (r == 0 && row[0] == "KEY") continue;
    table[row[0]] = row.size() > column ? Unescape(row[column]) : std::string();
  }
  const std::size_t n = table.size();
  S().tables[locale] = std::move(table);
  S().reported.erase(locale);
  ++g_generation;
  return n;
}

void Localization::Reload() {
  std::vector<std::string> locales;
  for (const auto& [name, table] : S().tables) locales.push_back(name);
  if (!S().locale.empty() && !S().tables.count(S().locale)) locales.push_back(S().locale);
  for (const auto& l : locales) LoadThroughLoader(l);
}

void Localization::Clear() {
  S() = State{};
  ++g_generation;
}

std::uint64_t Localization::Generation() { return g_generation; }

namespace {
// The row of a key in a locale's loaded table, or none.
const std::string* Row(const std::string& locale, std::string_view key) {
  auto& s = S();
  auto t = s.tables.find(locale);
  if (t == s.tables.end()) return nullptr;
  auto e = t->second.find(std::string(key));
  return e == t->second.end() ? nullptr : &e->second;
}
}  // namespace

std::string Localization::Get(std::string_view key) {
  auto& s = S();
  if (const std::string* text = Row(s.locale, key)) return *text;
  if (s.tables.count(s.locale)) {
    // A key the loaded table lacks is logged once per key and locale. A text with blanks is a
    // text looked up once more (a formatted stat line), not a key.
    const bool keyLike = !key.empty() && key.find_first_of(" \t\r\n") == std::string_view::npos;
    if (keyLike && s.reported[s.locale].insert(std::string(key)).second)
      log::Warning("text", "no " + s.locale + " row for " + std::string(key));
  }
  // The fallback table's row; a key no table has shows as itself.
  if (!s.fallback.empty() && s.fallback != s.locale)
    if (const std::string* text = Row(s.fallback, key)) return *text;
  return std::string(key);
}

bool Localization::Exists(std::string_view key) {
  auto& s = S();
  return Row(s.locale, key) != nullptr || (!s.fallback.empty() && Row(s.fallback, key) != nullptr);
}

}  // namespace engine::ui
