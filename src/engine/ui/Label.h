// A text widget: UTF-8 text in a font size, aligned left, centre or right, with line spacing
// and an overflow rule (shrink to fit, clamp, resize freely, resize height). Colour marks
// "[rrggbb]...[-]" are read when encoding is on; a player's own text is shown with
// SetPlayerText, which switches encoding off so the marks appear as typed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ColorMarks.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class TextAlign { Left, Center, Right };
enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

class Label : public Widget {
  ENGINE_COMPONENT(Label, Widget)
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Shows a player's text exactly as typed (marks not read).
  void SetPlayerText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAlign alignment() const { return align_; }
  void SetAlignment(TextAlign a) { align_ = a; }
  int spacingY() const { return spacingY_; }
  void SetSpacingY(int s) { spacingY_ = s; }
  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow o) { overflow_ = o; }
  bool supportEncoding() const { return encoding_; }
  void SetSupportEncoding(bool on) { encoding_ = on; }
  int maxLineCount() const { return maxLines_; }
  void SetMaxLineCount(int n) { maxLines_ = n; }

  struct Line {
    std::vector<TextRun> runs;
    float width = 0.0f;
  };
  // Lays the text out now (also done before each draw): lines, the font size used after
  // shrinking, and for the resizing overflows the widget's new size.
  const std::vector<Line>& Layout();
  int printedFontSize() {
    Layout();
    return printedSize_;
  }
  // Size of the laid-out text in units.
  Vec2 printedSize();
  // The text as shown, without marks (what the player reads).
  std::string shownText();

  void Draw(render::Canvas& canvas, float alpha) override;

 private:
  std::vector<Line> Wrap(float size, float maxWidth) const;

  std::string text_;
  int fontSize_ = 20;
  TextAlign align_ = TextAlign::Left;
  int spacingY_ = 0;
  Overflow overflow_ = Overflow::ShrinkContent;
  bool encoding_ = true;
  int maxLines_ = 0;
  std::vector<Line> lines_;
  int printedSize_ = 20;
  // What the last layout was made from; an unchanged label is not laid out again.
  struct LayoutKey {
    std::string text;
    int fontSize, width, height, spacingY, maxLines;
    Overflow overflow;
    bool encoding;
    Color color;
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey CurrentKey() const {
    return {text_, fontSize_, width_, height_, spacingY_, maxLines_, overflow_, encoding_, color_};
  }
  std::optional<LayoutKey> laidOut_;
};

}  // namespace engine::ui
