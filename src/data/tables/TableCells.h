// How the cells of a design table are read: the body splits into lines (LF, CR or CR LF)
// and cells (TAB, empty cells count), and each cell kind has one reader. Numbers always use
// "." whatever the device locale; unreadable numbers read as 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/EnumNames.h"
#include "data/tables/TableEnums.h"

namespace tables {

using Cells = std::vector<std::string_view>;

// Lines of a text: a line ends at LF, CR or CR LF; a final line end adds no empty line.
// Empty lines in the middle are kept. Views point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

// Cells of one line, split at TAB; empty cells count ("a\t\tb" has three cells).
Cells SplitCells(std::string_view line);

// Both at once: one cell list per line.
std::vector<Cells> SplitBody(std::string_view body);

// Lines and cells in one pass: calls line(number, cells) for every line of the body (numbered
// from 1, the same lines as SplitLines, each split as SplitCells). `cells` is reused from line
// to line, so the callback moves or copies what it keeps.
template <class Line>
void ForEachLine(std::string_view body, Line&& line) {
  Cells cells;
  std::size_t number = 0;
  std::size_t start = 0;
  const std::size_t n = body.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = body[i];
    if (c == '\t') {
      cells.push_back(body.substr(start, i - start));
      start = ++i;
    } else if (c == '\n' || c == '\r') {
      cells.push_back(body.substr(start, i - start));
      line(++number, cells);
      cells.clear();
      i += (c == '\r' && i + 1 < n && body[i + 1] == '\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < n || !cells.empty()) {
    cells.push_back(body.substr(start));
    line(++number, cells);
  }
}

// White space (space, TAB, CR, LF, VT, FF) trimmed from both ends.
std::string_view Trim(std::string_view text);

// Integer: optional sign and decimal digits with white space around; anything else
// (including values outside 32 bits) reads as 0.
std::int32_t ReadInt(std::string_view cell);
// The same rule for 64-bit values; nothing when the cell is not such a number.
std::optional<std::int64_t> ParseInt64(std::string_view cell);

// Float: decimal number with "." as the decimal point (white space around allowed), in
// single precision; anything else reads as 0.
float ReadFloat(std::string_view cell);

// Flag by "Y": true when the cell is exactly "Y" or "1".
bool ReadFlagY(std::string_view cell);

// Flag by number: true when the cell reads as the integer `number` (1 unless a table says).
bool ReadFlagNumber(std::string_view cell, std::int32_t number = 1);

// Gender: empty NONE; "Y" or "1" MALE; any other text FEMALE.
GENDER ReadGender(std::string_view cell);

// Enumeration: the exact name of a value, or its number (as an integer cell); nothing when
// the cell names no value.
template <class E>
std::optional<E> ReadEnum(std::string_view cell) {
  if (auto byName = EnumFromName<E>(cell)) return byName;
  if (auto number = ParseInt64(cell)) return EnumFromNumber<E>(*number);
  return std::nullopt;
}

// Text: the cell unchanged.
inline std::string ReadText(std::string_view cell) { return std::string(cell); }

}  // namespace tables
