// Fonts for labels: DejaVu Sans for Latin text and Nanum Gothic for Korean, opened through
// SDL2_ttf at each pixel size on first use. Labels measure and the canvas draws through it,
// in headless runs as in the window.
#pragma once

#include <string>
#include <string_view>

struct _TTF_Font;

namespace engine::render {

class Fonts {
 public:
  // The font for this text at a size in pixels; null when no font file can be opened.
  static _TTF_Font* For(std::string_view text, int pixelSize);
  // Width and height in pixels of one line of text at a size.
  static bool Measure(std::string_view text, int pixelSize, int& width, int& height);
  // Opens the Latin font at a size and shapes one character with it, once per size: opening a
  // size and readying its shaping cost about a million instructions, which a label whose size is
  // set while its screen is built (a battle's banners, shown in its frames) pays then, not in
  // the frame that first shows it. No text is measured or kept; every measure stays as it was.
  // Nothing with the frame caches off.
  static void Prepare(int pixelSize);
  // Whether plain Latin numbers at this size are measured by the pattern of their digits (the
  // size's font is open and its digits are known to measure alike): two such texts that differ
  // only in which digits they show measure the same. False while that is not known, and with
  // the frame caches off.
  static bool NumbersMeasureByPattern(int pixelSize);
  // Whether the text needs the Korean font: it holds Hangul, or the CJK brackets and marks
  // (U+3000-U+303F, such as "【" and "】") the Latin font has no glyphs for.
  static bool NeedsKoreanFont(std::string_view text);
  // Closes every open font (at shutdown).
  static void CloseAll();
  // How many times the fonts were closed: a size found to measure its numbers by their pattern
  // stays so until the fonts close (its font open, its digits known to measure alike).
  static unsigned Closings() { return closings_; }

  static constexpr const char* kLatinPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kKoreanPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

 private:
  static inline unsigned closings_ = 0;
};

}  // namespace engine::render
