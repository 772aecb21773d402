// The colour marks of shown texts: "[rrggbb]" starts a colour ("[rrggbbaa]" one with its own
// alpha, over the label's), "[-]" goes back to the one before. Labels parse them; a player's
// own text (names, chat) is shown with marks disabled so that what the player typed appears
// exactly as typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Math.h"

namespace engine::ui {

struct TextRun {
  std::string text;
  Color color;          // the base colour where no mark applies
  bool marked = false;  // coloured by a mark
  bool operator==(const TextRun&) const = default;
};

class ColorMarks {
 public:
  // Splits text into runs of one colour. Unbalanced "[-]" keeps the base colour; a bracket
  // that is not a mark stays as text.
  static std::vector<TextRun> Parse(std::string_view text, Color base = Color::White());
  // The same runs written into `runs`, reusing the room of the runs it held (a counting number
  // coloured by a mark is parsed again each time it changes).
  static void ParseInto(std::string_view text, Color base, std::vector<TextRun>& runs);
  // For each byte of text, its place in the text as shown (the runs' characters one after the
  // other), or kHidden for the bytes of a mark.
  static constexpr std::uint32_t kHidden = ~std::uint32_t{0};
  static void ShownPlaces(std::string_view text, std::vector<std::uint32_t>& at);
  // The text without its marks.
  static std::string Strip(std::string_view text);
  // Makes a player's text safe for a label that parses marks: every "[" that would start a
  // mark is followed by a zero-width space so it is shown literally.
  static std::string Escape(std::string_view text);
  // A name as a server or another client wrote it: one colour mark around the whole name
  // ("[rrggbb]...[-]") is kept, and anything inside it, or in a name without one, that would
  // read as a mark is escaped.
  static std::string EscapeName(std::string_view text);
  // Reads "rrggbb" (6 hex digits) into a colour.
  static bool ParseHex(std::string_view six, Color& out);
};

}  // namespace engine::ui
