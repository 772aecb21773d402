// A text widget: UTF-8 text in a font size, aligned left, centre or right, with line spacing
// and an overflow rule (shrink to fit, clamp, resize freely, resize height). Colour marks
// "[rrggbb]...[-]" are read when encoding is on; a player's own text is shown with
// SetPlayerText, which switches encoding off so the marks appear as typed. Shrinking stops at
// the legible size; text that still does not fit wraps, grows the box into the room its screen
// gives (SetGrowLimit), or is reported by LabelFit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ColorMarks.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

enum class TextAlign { Left, Center, Right };
enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

class Label : public Widget {
  ENGINE_COMPONENT(Label, Widget)
 public:
  Label() { laysOut_ = true; }
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Sets the text from one written elsewhere (a counting number's buffer) into the text's own
  // room, with no new allocation; the text it holds already is no change at all.
  void AssignText(std::string_view text);
  // AssignText for a text that differs from the label's own at most in its `count` bytes from
  // `at` (a counting number written over the last one's digits): with the layout kept and the
  // places of those digits known, only they are written into the kept runs.
  void AssignDigits(std::string_view text, std::size_t at, std::size_t count);
  // Shows a player's text exactly as typed (marks not read).
  void SetPlayerText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAlign alignment() const { return align_; }
  void SetAlignment(TextAlign a) { align_ = a; }
  int spacingY() const { return spacingY_; }
  void SetSpacingY(int s) {
    spacingY_ = s;
    NoteSettingsChange();
  }
  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow o) {
    overflow_ = o;
    NoteSettingsChange();
  }
  bool supportEncoding() const { return encoding_; }
  void SetSupportEncoding(bool on) {
    encoding_ = on;
    NoteSettingsChange();
  }
  int maxLineCount() const { return maxLines_; }
  void SetMaxLineCount(int n) {
    maxLines_ = n;
    NoteSettingsChange();
  }
  // The text is drawn slanted (a chat sender's own name).
  bool italic() const { return italic_; }
  void SetItalic(bool on) { italic_ = on; }
  // An edge drawn round the glyphs in its own colour, `distance` units out: an outline on every
  // side, or a shadow down and to the right. It keeps a text legible over a picture of any
  // colour (the label's alpha fades it with the text).
  enum class Effect { None, Shadow, Outline };
  Effect effect() const { return effect_; }
  Color effectColor() const { return effectColor_; }
  void SetEffect(Effect effect, Color color = Color{0, 0, 0, 1}, float distance = 1.5f) {
    effect_ = effect;
    effectColor_ = color;
    effectDistance_ = distance;
  }

  // The smallest size shrinking goes to, in design units (a label designed smaller keeps its
  // size and does not shrink).
  static constexpr int kLegibleFontSize = 18;
  // The largest box a shrinking label may grow to when its text does not fit at the legible
  // size (0: that side does not grow). The box grows around its pivot.
  void SetGrowLimit(int maxWidth, int maxHeight) {
    growWidth_ = maxWidth;
    growHeight_ = maxHeight;
    NoteSettingsChange();
  }
  // Whether the laid-out text is wider or taller than its box, or lost lines to it.
  bool overflowsBox() {
    Layout();
    return overflows_;
  }
  // Where the laid-out text is drawn, in screen units.
  render::Rect TextRect();
  // Counts the layouts made: it changes when the text, size or box changed.
  unsigned layoutCount() const { return layoutCount_; }

  // What the fit check (LabelFit) last saw of this label and which faults it reported.
  struct FitState {
    unsigned layouts = ~0u, pass = 0, reported = 0;
    Vec3 position, parentPosition;
    bool pending = false;
    // Where the text was drawn when last looked at: a new text in the same place (a counting
    // number) covers nothing it did not cover before.
    render::Rect textRect;
  };
  FitState fit;
  // The display's layout list that held this label when that list was last made (0: none).
  std::uint64_t layoutList = 0;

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
  bool italic_ = false;
  Effect effect_ = Effect::None;
  Color effectColor_{0, 0, 0, 1};
  float effectDistance_ = 1.5f;
  int maxLines_ = 0;
  std::vector<Line> lines_;
  int printedSize_ = 20;
  int growWidth_ = 0, growHeight_ = 0;
  bool overflows_ = false;
  unsigned layoutCount_ = 0;
  // What the last layout was made from; an unchanged label is not laid out again.
  struct LayoutKey {
    std::string text;
    int fontSize, width, height, spacingY, maxLines, growWidth, growHeight;
    Overflow overflow;
    bool encoding;
    Color color;
    bool operator==(const LayoutKey&) const = default;
  };
  LayoutKey CurrentKey() const {
    return {text_,      fontSize_,   width_,    height_,   spacingY_, maxLines_,
            growWidth_, growHeight_, overflow_, encoding_, color_};
  }
  std::optional<LayoutKey> laidOut_;
  // The kept layout is one ASCII line at the full size in its box as set: a text that differs
  // only in its digits is laid out by changing the runs' characters.
  bool plainLine_ = false;
  std::uint32_t laidOutChanges_ = 0;  // the settings' change count the kept layout holds for
  // For each byte of the kept text (one plain line): where the digit it shows stands in the
  // runs (the run in the high half, the character in the low), or kFixedByte where the byte
  // may not change (no digit, in a mark or between brackets). Made for the layout of
  // digitPlacesFor_ at the first text after it that differs only in digits.
  std::vector<std::uint32_t> digitPlaces_;
  unsigned digitPlacesFor_ = ~0u;
  // Finds digitPlaces_ for the kept layout (one plain line, its text laidOut_->text).
  void FindDigitPlaces();
  // What a text of the kept text's length came to: its digits written into the kept runs, the
  // kept text itself (nothing written), or neither (the runs are then to be laid out anew).
  enum class InPlace { kNotTaken, kTaken, kSame };
  // Writes the new text's changed digits into the kept runs and texts as the walk meets them;
  // a changed byte that may not change ends the walk (kNotTaken: the text is to be laid out,
  // the digits written before it standing in the kept layout).
  InPlace TakeDigitsInPlace(std::string_view now);
  // Lays a counting number out in place (the kept layout one plain line, in a font whose numbers
  // measure by their digits' pattern, and the label's settings unchanged since: it is what the
  // layout would make of the text); kNotTaken, with the text not yet taken, otherwise.
  InPlace TakeNumberInPlace(std::string_view now);
};

}  // namespace engine::ui
