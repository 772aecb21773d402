/*
 * Cuts the text of a table into lines and cells and turns single cells into numbers, flags and
 * genders. The cells are views into the text passed in, so that text has to outlive them. Number
 * readers trim a cell and demand that all of it is a number, with 0 as the fallback; the flag and
 * gender texts are compared exactly as they stand.
 */
#include "data/tables/TableCells.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace tables {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

// Ends a line at LF, CR or CR LF. Blank lines are kept, but a line end at the very end adds no
// extra line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      lines.push_back(text.substr(start, i - start));
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Gives one cell more than there are tabs, so an empty line has one empty cell and a closing tab
// adds an empty last one.
Cells SplitCells(std::string_view line) {
  Cells cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      cells.push_back(line.substr(start));
      return cells;
    }
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

std::vector<Cells> SplitBody(std::string_view body) {
  std::vector<Cells> rows;
  ForEachLine(body, [&rows](std::size_t, Cells& cells) { rows.push_back(cells); });
  return rows;
}

std::string_view Trim(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsSpace(text[b])) ++b;
  while (e > b && IsSpace(text[e - 1])) --e;
  return text.substr(b, e - b);
}

std::optional<std::int64_t> ParseInt64(std::string_view cell) {
  std::string_view t = Trim(cell);
  if (t.empty()) return std::nullopt;
  // from_chars takes "-" but not "+": skip a leading plus by hand.
  if (t.front() == '+') {
    t.remove_prefix(1);
    // Refuses a second sign; otherwise "+-3" would read as -3.
    if (t.empty() || t.front() == '-' || t.front() == '+') return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, 10);
  // The end test refuses leftovers: "12a" stops at the a and gives no value.
  if (ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
  return value;
}

// The range is tested before narrowing, so 3000000000 gives 0 and not a wrapped number.
std::int32_t ReadInt(std::string_view cell) {
  const auto value = ParseInt64(cell);
  if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
      *value > std::numeric_limits<std::int32_t>::max()) {
    return 0;
  }
  return static_cast<std::int32_t>(*value);
}

float ReadFloat(std::string_view cell) {
  std::string_view t = Trim(cell);
  if (t.empty()) return 0;
  if (t.front() == '+') {
    t.remove_prefix(1);
    if (t.empty() || t.front() == '-' || t.front() == '+') return 0;
  }
  // Only plain decimal numbers (digits, one ".", an exponent): no "inf", "nan" or hex.
  for (char c : t) {
    const bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    if (!ok) return 0;
  }
  float value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  // A number too large for a float also ends here as 0.
  if (ec != std::errc{} || end != t.data() + t.size()) return 0;
  return value;
}

bool ReadFlagY(std::string_view cell) { return cell == "Y" || cell == "1"; }

bool ReadFlagNumber(std::string_view cell, std::int32_t number) {
  const auto value = ParseInt64(cell);
  // An unreadable cell matches no number, not even 0.
  return value && *value == number;
}

GENDER ReadGender(std::string_view cell) {
  // Only a truly empty cell is NONE; a single space already gives FEMALE.
  if (cell.empty()) return GENDER::NONE;
  if (cell == "Y" || cell == "1") return GENDER::MALE;
  return GENDER::FEMALE;
}

}  // namespace tables
