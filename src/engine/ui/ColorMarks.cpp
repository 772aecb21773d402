#include "engine/ui/ColorMarks.h"

namespace engine::ui {
namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the mark at text[i] ("[rrggbb]" = 8, "[-]" = 3), 0 when none starts there.
std::size_t MarkAt(std::string_view text, std::size_t i, Color* colour, bool* pop) {
  if (text[i] != '[') return 0;
  if (text.substr(i, 3) == "[-]") {
    if (pop) *pop = true;
    return 3;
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
  std::vector<Color> stack;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    TextRun run{current, stack.empty() ? base : stack.back(), !stack.empty()};
    if (!runs.empty() && runs.back().color == run.color && runs.back().marked == run.marked)
      runs.back().text += current;
    else runs.push_back(std::move(run));
    current.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    Color c;
    bool pop = false;
    if (std::size_t n = MarkAt(text, i, &c, &pop)) {
      flush();
      if (pop) {
        if (!stack.empty()) stack.pop_back();
      } else {
        c.a = base.a;
        stack.push_back(c);
      }
      i += n;
      continue;
    }
    current += text[i++];
  }
  flush();
  return runs;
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
    if (MarkAt(text, i, nullptr, nullptr)) out += "\u200B";
  }
  return out;
}

}  // namespace engine::ui
