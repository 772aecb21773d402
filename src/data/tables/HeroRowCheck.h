// The check number of a "heroData" row, shared by the client's hero table loader and the
// data packer that writes the table. Header-only, with no dependency beyond the standard
// library, so the packer can use it without linking the client.
//
// Formula: FNV-1a, 32 bits (offset basis 2166136261, prime 16777619; for each byte
// h = (h XOR byte) * prime, modulo 2^32) over the UTF-8 bytes of every cell of the row except
// the check cell (column 51), in column order, with one TAB byte between consecutive cells.
// A row of 51 cells (the packer's row before its check is written) gives the same value as
// the full row. Column 51 holds the value as a decimal integer; the row passes when the
// stored number differs from the computed one by at most 1.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <vector>

namespace tables {

inline constexpr std::size_t kHeroCheckColumn = 51;

inline std::uint32_t HeroRowCheck(const std::vector<std::string_view>& cells) {
  constexpr std::uint32_t kOffset = 2166136261u;
  constexpr std::uint32_t kPrime = 16777619u;
  std::uint32_t h = kOffset;
  const auto add = [&h](std::string_view bytes) {
    for (unsigned char c : bytes) {
      h ^= c;
      h *= kPrime;
    }
  };
  bool first = true;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i == kHeroCheckColumn) continue;
    if (!first) add("\t");
    first = false;
    add(cells[i]);
  }
  return h;
}

inline bool HeroRowCheckPasses(const std::vector<std::string_view>& cells) {
  if (cells.size() <= kHeroCheckColumn) return false;
  std::string_view cell = cells[kHeroCheckColumn];
  while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.remove_prefix(1);
  while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) cell.remove_suffix(1);
  std::int64_t stored = 0;
  const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), stored, 10);
  if (cell.empty() || ec != std::errc{} || end != cell.data() + cell.size()) return false;
  const std::int64_t diff = stored - static_cast<std::int64_t>(HeroRowCheck(cells));
  return diff >= -1 && diff <= 1;
}

}  // namespace tables
