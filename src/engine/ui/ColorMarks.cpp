/*
 * Finds colour marks in text and splits, strips, maps or escapes it accordingly. MarkAt alone
 * decides what counts as a mark, so parsing, place mapping and escaping agree on every bracket.
 * ParseInto walks the text once with a stack of open colours, and Parse and Strip are built on it.
 * UnescapeMarks undoes what Escape inserts, using the same test.
 */
#include "engine/ui/ColorMarks.h"

#include "engine/ui/UnescapeMarks.h"

namespace engine::ui {
namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the mark at text[i] ("[rrggbb]" = 8, "[rrggbbaa]" = 10, "[-]" = 3), 0 when none
// starts there. The colour's alpha is the mark's own (1 for six digits).
std::size_t MarkAt(std::string_view text, std::size_t i, Color* colour, bool* pop) {
  if (text[i] != '[') return 0;
  if (text.substr(i, 3) == "[-]") {
    if (pop) *pop = true;
    return 3;
  }
  // The alpha digits must be hex too: "[ff0000]a]" also has a bracket as its tenth byte, but its
  // eighth is no digit, so it falls through to the six-digit form.
  if (i + 10 <= text.size() && text[i + 9] == ']') {
    Color c;
    const int high = Hex(text[i + 7]), low = Hex(text[i + 8]);
    if (high >= 0 && low >= 0 && ColorMarks::ParseHex(text.substr(i + 1, 6), c)) {
      c.a = static_cast<float>(high * 16 + low) / 255.0f;
      if (colour) *colour = c;
      if (pop) *pop = false;
      return 10;
    }
  }
  if (i + 8 <= text.size() && text[i + 7] == ']') {
    Color c;
    if (ColorMarks::ParseHex(text.substr(i + 1, 6), c)) {
      if (colour) *colour = c;
      if (pop) *pop = false;
      return 8;
    }
  }
  return 0;
}
}  // namespace

// On failure out is left untouched. "ff8000" gives the bytes 255, 128, 0.
bool ColorMarks::ParseHex(std::string_view six, Color& out) {
  if (six.size() != 6) return false;
  int v[6];
  for (int k = 0; k < 6; ++k)
    if ((v[k] = Hex(six[static_cast<std::size_t>(k)])) < 0) return false;
  out = Color::FromBytes(static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
                         static_cast<std::uint8_t>(v[4] * 16 + v[5]));
  return true;
}

std::vector<TextRun> ColorMarks::Parse(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  ParseInto(text, base, runs);
  return runs;
}

// text must not point into a string held by runs: those are overwritten while text is still being
// read.
void ColorMarks::ParseInto(std::string_view text, Color base, std::vector<TextRun>& runs) {
  // The colours opened and not yet closed; the first few without an allocation.
  constexpr std::size_t kKept = 8;
  Color kept[kKept];
  std::vector<Color> deeper;
  std::size_t depth = 0;
  // Needs depth above 0. The first eight colours are in kept and the rest in deeper, so at depth 9
  // deeper holds one; pushes and pops below keep to that split.
  auto top = [&]() -> const Color& { return depth > kKept ? deeper.back() : kept[depth - 1]; };
  std::size_t used = 0;  // runs written so far; the rest of `runs` is room kept from before
  // Adds text[from, to) in the current colour: to the run before when it has the same colour.
  auto flush = [&](std::size_t from, std::size_t to) {
    if (from == to) return;
    const std::string_view piece = text.substr(from, to - from);
    const Color color = depth == 0 ? base : top();
    const bool marked = depth > 0;
    // Text around a stray "[-]" joins into one run this way. A mark in the very colour of the base
    // still gets its own run, because marked differs.
    if (used > 0 && runs[used - 1].color == color && runs[used - 1].marked == marked) {
      runs[used - 1].text += piece;
      return;
    }
    if (used == runs.size()) runs.emplace_back();
    TextRun& run = runs[used++];
    run.text.assign(piece);
    run.color = color;
    run.marked = marked;
  };
  std::size_t start = 0;  // where the text since the last mark begins
  for (std::size_t i = 0; i < text.size();) {
    Color c;
    bool pop = false;
    if (std::size_t n = MarkAt(text, i, &c, &pop)) {
      // Written out before the stack changes, so the text ahead of a mark keeps the colour it
      // stood in.
      flush(start, i);
      if (pop) {
        if (depth > 0) {
          if (depth > kKept) deeper.pop_back();
          --depth;
        }
      } else {
        // Only the base alpha is multiplied in, not that of an enclosing mark: "80" (128/255) over
        // a base of 0.5 gives about 0.25.
        c.a *= base.a;
        if (depth < kKept) kept[depth] = c;
        else deeper.push_back(c);
        ++depth;
      }
      i += n;
      start = i;
      continue;
    }
    ++i;
  }
  flush(start, text.size());
  // Drops runs left over from an earlier, longer text.
  runs.resize(used);
}

// Places count bytes, not characters: in "[ff0000]ab[-]" a gets 0, b gets 1 and the other eleven
// bytes kHidden.
void ColorMarks::ShownPlaces(std::string_view text, std::vector<std::uint32_t>& at) {
  at.assign(text.size(), kHidden);
  std::uint32_t shown = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t n = MarkAt(text, i, nullptr, nullptr)) {
      i += n;
      continue;
    }
    at[i++] = shown++;
  }
}

std::string ColorMarks::Strip(std::string_view text) {
  std::string out;
  for (const TextRun& r : Parse(text)) out += r.text;
  return out;
}

std::string ColorMarks::Escape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    // The test reads the source text, not out, so what was inserted before can't affect it: "[-]"
    // becomes a bracket, the space, then "-]".
    if (MarkAt(text, i, nullptr, nullptr)) out += "\u200B";
  }
  return out;
}

std::string ColorMarks::EscapeName(std::string_view text) {
  Color c;
  // 11 is an opening mark of 8 bytes plus a closing one of 3, so the name between may be empty. In
  // "[ff0000]A[-]B[-]" the outer pair stays and the inner "[-]" is escaped.
  const bool wrapped = text.size() >= 11 && text[0] == '[' && text[7] == ']' && ParseHex(text.substr(1, 6), c) &&
                       text.substr(text.size() - 3) == "[-]";
  if (!wrapped) return Escape(text);
  std::string out(text.substr(0, 8));
  out += Escape(text.substr(8, text.size() - 11));
  out += "[-]";
  return out;
}

std::string UnescapeMarks(std::string_view text) {
  constexpr std::string_view kZeroWidthSpace = "\u200B";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '[' && text.substr(i + 1, kZeroWidthSpace.size()) == kZeroWidthSpace) {
      const std::string_view rest = text.substr(i + 1 + kZeroWidthSpace.size());
      // Rebuilds the bracket without the space, up to the 10 bytes of the longest mark. The space
      // is dropped only if that reads as a mark; after any other bracket it stays.
      const std::string probe = "[" + std::string(rest.substr(0, 9));
      if (MarkAt(probe, 0, nullptr, nullptr)) i += kZeroWidthSpace.size();
    }
  }
  return out;
}

}  // namespace engine::ui
