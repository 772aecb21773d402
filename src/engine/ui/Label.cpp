#include "engine/ui/Label.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/objects/FrameCaches.h"
#include "engine/render/Fonts.h"
#include "engine/render/VirtualScreen.h"

namespace engine::ui {
namespace {
const render::VirtualScreen& Design() {
  static const render::VirtualScreen design = render::VirtualScreen::For(720, 1280);
  return design;
}
// Measures in units at the design scale (1 pixel per unit), independent of the display.
float Measure(std::string_view s, float size) { return render::Canvas::MeasureText(s, size, Design()).x; }
// The pixel size a text is measured at (as MeasureText takes it).
int DesignPixels(float size) { return std::max(1, static_cast<int>(std::lround(size * Design().scale()))); }
// The same for a label's whole font size, worked out once for each size: a counting number asks
// at each new text.
int DesignPixels(int size) {
  constexpr int kSizes = 256;
  static const std::array<int, kSizes + 1> table = [] {
    std::array<int, kSizes + 1> t{};
    for (int i = 0; i <= kSizes; ++i) t[static_cast<std::size_t>(i)] = DesignPixels(static_cast<float>(i));
    return t;
  }();
  return size >= 0 && size <= kSizes ? table[static_cast<std::size_t>(size)] : DesignPixels(static_cast<float>(size));
}
// Whether a label's font size measures plain numbers by their digits' pattern, asked at each
// counting number: a size found so is kept as such (with the fonts' closings it was found in)
// until the fonts close, the one thing that takes it back. The kept answer is read inline; the
// fonts are asked out of line.
constexpr int kPatternSizes = 256;
std::array<unsigned, kPatternSizes + 1> numbersByPatternIn{};  // the closings count + 1 it was found in
[[gnu::noinline]] bool AskNumbersByPatternAt(int size) {
  if (!render::Fonts::NumbersMeasureByPattern(DesignPixels(size))) return false;
  if (size >= 0 && size <= kPatternSizes)
    numbersByPatternIn[static_cast<std::size_t>(size)] = render::Fonts::Closings() + 1;
  return true;
}
bool NumbersByPatternAt(int size) {
  if (size >= 0 && size <= kPatternSizes &&
      numbersByPatternIn[static_cast<std::size_t>(size)] == render::Fonts::Closings() + 1)
    return true;
  return AskNumbersByPatternAt(size);
}
bool IsOneAsciiLine(std::string_view s) {
  for (char ch : s)
    if (ch == '\n' || static_cast<unsigned char>(ch) >= 0x80) return false;
  return true;
}

std::size_t NextCodepoint(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}
}  // namespace

void Label::SetText(std::string text) {
  text_ = std::move(text);
  NoteSettingsChange();
}

void Label::AssignText(std::string_view text) {
  // A counting number keeps its length most of the time: its bytes are written over the old.
  if (text.size() == text_.size()) {
    // Laid out and unchanged since, its new digits go into the kept layout now, and the layout
    // pass has nothing left to do for it. Its text is then the kept one: the digits' walk is
    // the comparison as well.
    if (laidOut_ && laidOutChanges_ == settingsChanges_ && TakeNumberInPlace(text) != InPlace::kNotTaken) return;
    if (text == text_) return;
    std::memcpy(text_.data(), text.data(), text.size());
  } else {
    text_.assign(text);
  }
  NoteSettingsChange();
}

void Label::SetPlayerText(std::string text) {
  encoding_ = false;
  text_ = std::move(text);
  NoteSettingsChange();
}

void Label::SetFontSize(int size) {
  fontSize_ = std::max(1, size);
  // The size's font is opened as the label is set up (most labels get their size as their
  // screen is built), so the frame that first shows a text at a new size pays only its glyphs.
  render::Fonts::Prepare(DesignPixels(fontSize_));
  NoteSettingsChange();
}

namespace {
// Whether a text that fits its width as one line needs no wrapping walk: plain ASCII on one
// line, where the font places each glyph of a prefix as in the whole text and every advance
// moves on, so no prefix the walk would try is wider than the whole.
bool OneLineMeasurable(const std::vector<TextRun>& runs) {
  for (const TextRun& r : runs)
    for (char ch : r.text)
      if (ch == '\n' || static_cast<unsigned char>(ch) >= 0x80) return false;
  return true;
}

// The label's text in runs of one colour. A text with no mark opening ("[") is one run of the
// label's colour, as the marks' reader gives it, without a walk through its characters.
std::vector<TextRun> RunsOf(const std::string& text, Color color, bool encoding) {
  if (!encoding) return {{text, color, false}};
  if (text.find('[') == std::string::npos) {
    if (text.empty()) return {};
    return {{text, color, false}};
  }
  return ColorMarks::Parse(text, color);
}

// A piece of a text as the wrap takes it, within one run: a word and the space after it if one
// follows, one character of a text without spaces (likewise), or a line break.
struct WrapPiece {
  std::size_t run = 0;
  std::string_view text;
  bool newline = false;
};

std::vector<WrapPiece> PiecesOf(const std::vector<TextRun>& runs) {
  std::vector<WrapPiece> pieces;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    std::string_view t = runs[r].text;
    std::size_t i = 0;
    while (i < t.size()) {
      if (t[i] == '\n') {
        pieces.push_back({r, {}, true});
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < t.size() && t[j] != ' ' && t[j] != '\n' && static_cast<unsigned char>(t[j]) < 0x80) ++j;
      if (j == i) j = NextCodepoint(t, i);
      if (j < t.size() && t[j] == ' ') ++j;
      pieces.push_back({r, t.substr(i, j - i), false});
      i = j;
    }
  }
  return pieces;
}

// Where each line of a wrapped text ends, found with a few measures instead of one a word.
// The pieces a line starting at a piece takes are the first piece and every next one while the
// line with it fits: the walk word by word stops at the first that does not. A line's width
// grows as pieces are added (each glyph moves the pen on; kerning takes back less than one
// advance), so the lines that fit are the shorter ones and a search finds the same end: the
// longest run of pieces that fits, whose next piece does not. The first guess comes from the
// width a byte of the text took in the last measure, then its neighbour, then halving.
class LineBreaks {
 public:
  LineBreaks(const std::vector<WrapPiece>& pieces, float size, float limit, float wholeWidth)
      : pieces_(pieces), size_(size), limit_(limit) {
    ends_.reserve(pieces.size());
    for (const WrapPiece& p : pieces) {
      shown_ += p.text;
      ends_.push_back(shown_.size());
    }
    if (wholeWidth > 0 && !shown_.empty()) perByte_ = wholeWidth / static_cast<float>(shown_.size());
  }

  // How many pieces the line starting at this (non-break) piece takes: at least one.
  std::size_t PiecesOnLine(std::size_t first) {
    std::size_t last = first;  // one past the pieces up to the next line break
    while (last < pieces_.size() && !pieces_[last].newline) ++last;
    const std::size_t begin = first == 0 ? 0 : ends_[first - 1];
    // The counts known to fit (lo) and known not to (hi; one more than all is beyond reach).
    std::size_t lo = 1, hi = last - first + 1;
    auto probe = [&](std::size_t count) {
      const std::size_t bytes = ends_[first + count - 1] - begin;
      const float width = Measure(std::string_view(shown_).substr(begin, bytes), size_);
      if (width > 0 && bytes > 0) perByte_ = width / static_cast<float>(bytes);
      if (width > limit_) hi = count;
      else lo = count;
    };
    if (hi - lo <= 1) return lo;
    std::size_t guess = hi - 1;  // without a width a byte yet: the rest of the text
    if (perByte_ > 0) {
      guess = lo;
      while (guess + 1 < hi && static_cast<float>(ends_[first + guess] - begin) * perByte_ <= limit_) ++guess;
    }
    if (guess > lo) probe(guess);
    if (lo == guess && guess + 1 < hi) probe(guess + 1);
    else if (hi == guess && guess - 1 > lo) probe(guess - 1);
    while (hi - lo > 1) probe(lo + (hi - lo) / 2);
    return lo;
  }

 private:
  const std::vector<WrapPiece>& pieces_;
  float size_, limit_;
  std::string shown_;              // the pieces' texts one after the other, line breaks left out
  std::vector<std::size_t> ends_;  // where each piece ends in it
  float perByte_ = 0.0f;
};
}  // namespace

std::vector<Label::Line> Label::Wrap(float size, float maxWidth) const {
  std::vector<TextRun> runs = RunsOf(text_, color_, encoding_);
  std::vector<Line> lines(1);
  float wholeWidth = -1.0f;  // the whole text's width when it was measured
  if (maxWidth > 0 && FrameCachesOn() && OneLineMeasurable(runs)) {
    // A text that fits whole is the one line the walk below would make: measured once, not
    // once per word (HP and damage numbers change their text every hit).
    float width = 0.0f;
    if (runs.size() == 1) {
      width = Measure(runs.front().text, size);
    } else {
      std::string whole;
      for (const TextRun& r : runs) whole += r.text;
      width = Measure(whole, size);
    }
    wholeWidth = width;
    if (width <= maxWidth + 0.5f) {
      Line& l = lines.back();
      for (TextRun& r : runs) {
        if (r.text.empty()) continue;
        if (!l.runs.empty() && l.runs.back().color == r.color && l.runs.back().marked == r.marked)
          l.runs.back().text += r.text;
        else l.runs.push_back(std::move(r));
      }
      l.width = width;
      return lines;
    }
  }
  const std::vector<WrapPiece> pieces = PiecesOf(runs);
  auto addPiece = [&](const WrapPiece& piece) {
    const TextRun& from = runs[piece.run];
    Line& l = lines.back();
    if (!l.runs.empty() && l.runs.back().color == from.color && l.runs.back().marked == from.marked)
      l.runs.back().text += piece.text;
    else l.runs.push_back({std::string(piece.text), from.color, from.marked});
  };
  // Drops the trailing space of the full line, then starts a new one.
  auto breakLine = [&] {
    Line& l = lines.back();
    if (!l.runs.empty() && !l.runs.back().text.empty() && l.runs.back().text.back() == ' ')
      l.runs.back().text.pop_back();
    lines.push_back({});
  };
  if (maxWidth > 0 && FrameCachesOn()) {
    // Each line's break found by a search over the words that fit, as the walk below finds it.
    LineBreaks breaks(pieces, size, maxWidth + 0.5f, wholeWidth);
    std::size_t p = 0;
    while (p < pieces.size()) {
      if (pieces[p].newline) {
        lines.push_back({});
        ++p;
        continue;
      }
      const std::size_t taken = breaks.PiecesOnLine(p);
      for (std::size_t i = p; i < p + taken; ++i) addPiece(pieces[i]);
      p += taken;
      if (p < pieces.size() && !pieces[p].newline) {
        breakLine();
        if (pieces[p].text == " ") ++p;
      }
    }
  } else {
    // Word by word: each word that does not fit on the line with it starts a new line.
    std::string current;
    for (const WrapPiece& piece : pieces) {
      if (piece.newline) {
        lines.push_back({});
        continue;
      }
      if (maxWidth > 0) {
        current.clear();
        for (auto& r : lines.back().runs) current += r.text;
        if (!current.empty() && Measure(current.append(piece.text), size) > maxWidth + 0.5f) {
          breakLine();
          if (piece.text == " ") continue;
        }
      }
      addPiece(piece);
    }
  }
  for (Line& l : lines) {
    std::string s;
    for (auto& r : l.runs) s += r.text;
    l.width = Measure(s, size);
  }
  return lines;
}

namespace {
// Lays a one-line text (ASCII, no line break, in runs of the label's colour and its marks')
// that fits its width, or with no width to fit, out into the kept lines as Wrap would, reusing
// their room: a counting number's new text costs no allocation. False when the text is not
// such a text (Wrap lays it out then, over whatever was left in the lines).
bool LayOutPlainLineInPlace(std::vector<Label::Line>& lines, const std::string& text, Color color, bool encoding,
                            float size, float maxWidth) {
  if (!FrameCachesOn() || text.empty()) return false;
  bool marks = false;
  for (char ch : text) {
    if (ch == '\n' || static_cast<unsigned char>(ch) >= 0x80) return false;
    marks = marks || (encoding && ch == '[');
  }
  lines.resize(1);
  Label::Line& l = lines.front();
  float width = 0.0f;
  if (!marks) {
    width = Measure(text, size);
    if (maxWidth > 0 && width > maxWidth + 0.5f) return false;
    l.runs.resize(1);
    l.runs.front().text.assign(text);
    l.runs.front().color = color;
    l.runs.front().marked = false;
  } else {
    ColorMarks::ParseInto(text, color, l.runs);
    if (l.runs.size() == 1) {
      width = Measure(l.runs.front().text, size);
    } else {
      static std::string whole;  // kept between calls, as the runs are
      whole.clear();
      for (const TextRun& r : l.runs) whole += r.text;
      width = Measure(whole, size);
    }
    if (maxWidth > 0 && width > maxWidth + 0.5f) return false;
  }
  l.width = width;
  return true;
}

float WidestLine(const std::vector<Label::Line>& lines) {
  float w = 0;
  for (auto& l : lines) w = std::max(w, l.width);
  return w;
}
}  // namespace

namespace {
constexpr std::uint32_t kFixedByte = ~std::uint32_t{0};
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void Label::FindDigitPlaces() {
  // Where each digit of the kept text is shown: outside the marks, the runs hold the text's
  // characters in order. A digit between brackets stays fixed (a mark's, or one a changed
  // digit could make a mark of); marks are not read from a player's text. A text without a
  // bracket (an HP text) shows each byte where it stands, with no walk for its marks.
  const std::string& kept = laidOut_->text;
  const std::vector<TextRun>& runs = lines_.front().runs;
  const bool marks = encoding_ && kept.find('[') != std::string::npos;
  static std::vector<std::uint32_t> shown;  // kept between calls
  std::size_t shownLength = kept.size();
  if (marks) {
    ColorMarks::ShownPlaces(kept, shown);
    shownLength = 0;
    for (std::uint32_t at : shown) shownLength += at != ColorMarks::kHidden;
  }
  digitPlaces_.assign(kept.size(), kFixedByte);
  std::size_t runsLength = 0;
  for (const TextRun& r : runs) runsLength += r.text.size();
  if (shownLength == runsLength && runs.size() <= 0xFFFF) {
    bool inBrackets = false;
    std::size_t run = 0, runStart = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      const char c = kept[i];
      if (marks && c == '[') inBrackets = true;
      const std::size_t place = marks ? shown[i] : i;
      if (!inBrackets && IsDigit(c) && place != ColorMarks::kHidden) {
        while (place >= runStart + runs[run].text.size()) runStart += runs[run++].text.size();
        const std::size_t at = place - runStart;
        if (at <= 0xFFFF) digitPlaces_[i] = static_cast<std::uint32_t>(run << 16 | at);
      }
      if (marks && c == ']') inBrackets = false;
    }
  }
  digitPlacesFor_ = layoutCount_;
}

Label::InPlace Label::TakeDigitsInPlace(std::string_view now) {
  const std::string& kept = laidOut_->text;
  if (kept.size() != now.size() || lines_.size() != 1) return InPlace::kNotTaken;
  std::vector<TextRun>& runs = lines_.front().runs;
  if (digitPlacesFor_ != layoutCount_) FindDigitPlaces();
  // The texts are gone through eight bytes at a time: a counting number changes a digit or two
  // of a text that is otherwise the kept one. Each changed digit is written into the runs and
  // both kept texts as it is met.
  const std::size_t n = kept.size();
  const char* is = now.data();
  char* was = laidOut_->text.data();
  char* own = text_.data();
  bool differs = false;
  for (std::size_t i = 0; i < n; ++i) {
    if constexpr (std::endian::native == std::endian::little) {
      if (n - i >= 8) {
        std::uint64_t a = 0, b = 0;
        std::memcpy(&a, is + i, 8);
        std::memcpy(&b, was + i, 8);
        if (a == b) {
          i += 7;
          continue;
        }
        i += static_cast<std::size_t>(std::countr_zero(a ^ b)) / 8;  // the first byte that differs
      }
    }
    const char c = is[i];
    if (c == was[i]) continue;
    const std::uint32_t place = digitPlaces_[i];
    // A byte that may not change leaves the text to be laid out; the digits written before it
    // stand, as a number differing only in them would have written them (the kept layout and
    // its places hold them). The layout count is left as it is: the runs and kept texts now
    // hold part of the new text, which is sound only because every caller given kNotTaken goes
    // on to a full layout (Layout at once, AssignText through its settings change), and that
    // layout raises the count.
    if (place == kFixedByte || !IsDigit(c)) return InPlace::kNotTaken;
    runs[place >> 16].text[place & 0xFFFF] = c;
    own[i] = was[i] = c;
    differs = true;
  }
  return differs ? InPlace::kTaken : InPlace::kSame;
}

void Label::AssignDigits(std::string_view text, std::size_t at, std::size_t count) {
  // The walk of the whole text is left out: the bytes outside the range are the label's own.
  // Each changed byte must be a digit where the kept text shows a digit, as the whole walk
  // asks; otherwise the text goes the whole way. Laid out and unchanged since, the label's
  // text is the laid-out one, whose digits' places are found here when not yet known; a text
  // waiting for its layout goes the whole way, as its places are not the laid-out text's.
  if (laidOut_ && laidOutChanges_ == settingsChanges_ && plainLine_ && lines_.size() == 1 &&
      text.size() == text_.size() && at + count <= text.size() && FrameCachesOn() && NumbersByPatternAt(fontSize_)) {
    if (digitPlacesFor_ != layoutCount_) FindDigitPlaces();
    // One walk over the range writes each changed digit into the runs and the two kept texts.
    // A byte that may not change sends the text the whole way; the digits written before it
    // stand, as a narrower range would have written them (the kept layout holds them).
    const std::size_t end = at + count;
    const char* is = text.data();
    char* own = text_.data();
    char* kept = laidOut_->text.data();
    const std::uint32_t* places = digitPlaces_.data();
    std::vector<TextRun>& runs = lines_.front().runs;
    bool differs = false;
    for (std::size_t i = at; i < end; ++i) {
      const char c = is[i];
      if (c == own[i]) continue;
      const std::uint32_t place = places[i];
      if (place == kFixedByte || !IsDigit(c)) return AssignText(text);
      runs[place >> 16].text[place & 0xFFFF] = c;
      own[i] = kept[i] = c;
      differs = true;
    }
    if (!differs) return;
    ++layoutCount_;
    digitPlacesFor_ = layoutCount_;  // the places hold for the new text: its marks are the same
    return;
  }
  AssignText(text);
}

Label::InPlace Label::TakeNumberInPlace(std::string_view now) {
  // A counting number (an HP or mana text each hit): one line at the full size, laid out the
  // same way in a font whose numbers measure by the pattern of their digits, measures as the
  // last text did; only the characters of its runs change.
  // Its digits are written into the kept runs, where the marks' parse would put them.
  if (!plainLine_ || !FrameCachesOn() || laidOut_->text.size() != now.size() || !NumbersByPatternAt(fontSize_))
    return InPlace::kNotTaken;
  const InPlace taken = TakeDigitsInPlace(now);
  if (taken != InPlace::kTaken) return taken;  // the kept text again leaves everything as it is
  ++layoutCount_;
  digitPlacesFor_ = layoutCount_;  // the places hold for the new text: its marks are the same
  return InPlace::kTaken;
}

const std::vector<Label::Line>& Label::Layout() {
  // Compared field by field: every frame lays every label out, and a copy of the text to
  // compare would cost an allocation each time.
  if (laidOut_) {
    // No setting touched since the last layout (most labels, most frames): nothing to compare.
    if (laidOutChanges_ == settingsChanges_ && FrameCachesOn()) return lines_;
    LayoutKey& k = *laidOut_;
    const bool sameBox = k.fontSize == fontSize_ && k.width == width_ && k.height == height_ &&
                         k.spacingY == spacingY_ && k.maxLines == maxLines_ && k.growWidth == growWidth_ &&
                         k.growHeight == growHeight_ && k.overflow == overflow_ && k.encoding == encoding_ &&
                         k.color == color_;
    if (sameBox && k.text == text_) {
      laidOutChanges_ = settingsChanges_;
      return lines_;
    }
    if (sameBox && TakeNumberInPlace(text_) != InPlace::kNotTaken) {
      laidOutChanges_ = settingsChanges_;
      return lines_;
    }
  }
  ++layoutCount_;
  float size = static_cast<float>(fontSize_);
  auto wrap = [&](float s, float maxWidth) {
    if (!LayOutPlainLineInPlace(lines_, text_, color_, encoding_, s, maxWidth)) lines_ = Wrap(s, maxWidth);
  };
  auto heightOf = [&](std::size_t lines, float s) { return lines * (s + spacingY_) - spacingY_; };
  bool linesLost = false;
  bool grew = false;  // the box grew into the room its screen gives
  const int widthBefore = width_, heightBefore = height_;
  switch (overflow_) {
    case Overflow::ResizeFreely: {
      wrap(size, 0.0f);
      width_ = static_cast<int>(std::ceil(WidestLine(lines_)));
      height_ = static_cast<int>(std::ceil(heightOf(lines_.size(), size)));
      break;
    }
    case Overflow::ResizeHeight:
      wrap(size, static_cast<float>(width_));
      height_ = static_cast<int>(std::ceil(heightOf(lines_.size(), size)));
      break;
    case Overflow::ClampContent:
      wrap(size, static_cast<float>(width_));
      while (lines_.size() > 1 && heightOf(lines_.size(), size) > height_ + 0.5f) {
        lines_.pop_back();
        linesLost = true;
      }
      break;
    case Overflow::ShrinkContent: {
      // Smaller and smaller until the wrapped text fits, but never below the legible size.
      const float smallest = static_cast<float>(std::min(fontSize_, kLegibleFontSize));
      auto fits = [&] {
        return heightOf(lines_.size(), size) <= height_ + 0.5f && WidestLine(lines_) <= width_ + 0.5f &&
               (maxLines_ <= 0 || static_cast<int>(lines_.size()) <= maxLines_);
      };
      for (;;) {
        wrap(size, static_cast<float>(width_));
        if (fits() || size <= smallest) break;
        size -= 1.0f;
      }
      if (!fits()) {
        // The box grows into the room its screen allows: wider first (one line needs no
        // height), then taller for the wrapped lines.
        grew = growWidth_ > width_ || growHeight_ > height_;
        if (growWidth_ > width_) {
          const float oneLine = WidestLine(Wrap(size, 0.0f));
          width_ = std::min(growWidth_, std::max(width_, static_cast<int>(std::ceil(oneLine))));
          wrap(size, static_cast<float>(width_));
        }
        std::size_t shown = lines_.size();
        if (maxLines_ > 0) shown = std::min(shown, static_cast<std::size_t>(maxLines_));
        if (growHeight_ > height_)
          height_ = std::min(growHeight_, std::max(height_, static_cast<int>(std::ceil(heightOf(shown, size)))));
      }
      break;
    }
  }
  if (width_ != widthBefore || height_ != heightBefore) NoteResize();
  if (maxLines_ > 0 && static_cast<int>(lines_.size()) > maxLines_) {
    lines_.resize(static_cast<std::size_t>(maxLines_));
    linesLost = true;
  }
  printedSize_ = static_cast<int>(size);
  overflows_ = linesLost || WidestLine(lines_) > width_ + 0.5f || heightOf(lines_.size(), size) > height_ + 0.5f;
  // One ASCII line at the full size, its box as it was: what a text of the same digit shape
  // lays out to as well (see above).
  plainLine_ = lines_.size() == 1 && printedSize_ == fontSize_ && !overflows_ && !linesLost && !grew &&
               IsOneAsciiLine(text_);
  if (laidOut_) {
    // Stored in place: the kept text's room is reused for the next number.
    LayoutKey& k = *laidOut_;
    k.text.assign(text_);
    k.fontSize = fontSize_;
    k.width = width_;
    k.height = height_;
    k.spacingY = spacingY_;
    k.maxLines = maxLines_;
    k.growWidth = growWidth_;
    k.growHeight = growHeight_;
    k.overflow = overflow_;
    k.encoding = encoding_;
    k.color = color_;
  } else {
    laidOut_ = CurrentKey();
  }
  laidOutChanges_ = settingsChanges_;
  return lines_;
}

render::Rect Label::TextRect() {
  Layout();
  const render::Rect r = WorldRect();
  const Vec3 scale = transform().lossyScale();
  const float lineH = (static_cast<float>(printedSize_) + spacingY_) * std::fabs(scale.y);
  const float total = lines_.size() * lineH - spacingY_ * std::fabs(scale.y);
  const float w = WidestLine(lines_) * std::fabs(scale.x);
  const Vec2 po = PivotOffset(pivot_);
  float top = r.top();
  if (po.y == 0.5f) top = r.y + r.h * 0.5f + total * 0.5f;
  else if (po.y == 0.0f) top = r.y + total;
  float x = r.x;
  if (align_ == TextAlign::Center) x = r.x + (r.w - w) * 0.5f;
  else if (align_ == TextAlign::Right) x = r.right() - w;
  return {x, top - total, w, total};
}

Vec2 Label::printedSize() {
  Layout();
  float w = 0;
  for (auto& l : lines_) w = std::max(w, l.width);
  const float s = static_cast<float>(printedSize_);
  return {w, lines_.size() * (s + spacingY_) - spacingY_};
}

std::string Label::shownText() {
  Layout();
  std::string s;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i) s += '\n';
    for (auto& r : lines_[i].runs) s += r.text;
  }
  return s;
}

void Label::Draw(render::Canvas& canvas, float alpha) {
  Layout();
  const render::Rect r = WorldRect();
  const Vec3 scale = transform().lossyScale();
  const float size = static_cast<float>(printedSize_) * std::fabs(scale.y);
  const float lineH = (static_cast<float>(printedSize_) + spacingY_) * std::fabs(scale.y);
  const float total = lines_.size() * lineH - spacingY_ * std::fabs(scale.y);
  const Vec2 po = PivotOffset(pivot_);
  // Vertical placement follows the pivot: top pivots start at the top edge.
  float top = r.top();
  if (po.y == 0.5f) top = r.y + r.h * 0.5f + total * 0.5f;
  else if (po.y == 0.0f) top = r.y + total;
  // `alpha` is the label's own alpha times what the widgets and panels above fade; a marked run's
  // colour holds the label's alpha times its mark's ("[rrggbbaa]"), so the mark's share is drawn
  // over what fades the label.
  const float above = color_.a > 0.0f ? alpha / color_.a : 0.0f;
  // The effect's offsets: four sides for an outline, one for a shadow.
  const float d = effectDistance_ * std::fabs(scale.y);
  const Vec2 outline[] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}};
  const Vec2 shadow[] = {{d, -d}};
  const std::span<const Vec2> offsets = effect_ == Effect::Outline  ? std::span<const Vec2>(outline)
                                        : effect_ == Effect::Shadow ? std::span<const Vec2>(shadow)
                                                                    : std::span<const Vec2>();
  Color edge = effectColor_;
  edge.a *= alpha;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    const float w = l.width * std::fabs(scale.x);
    float left = r.x;
    if (align_ == TextAlign::Center) left = r.x + (r.w - w) * 0.5f;
    else if (align_ == TextAlign::Right) left = r.right() - w;
    // The font's line box is a little taller than the size; centre the size box in it.
    const float bottom = top - static_cast<float>(i) * lineH - size * 1.08f;
    // The line's edge first, so that no glyph's edge covers its neighbour's face.
    if (!offsets.empty()) {
      float x = left;
      for (const TextRun& run : l.runs) {
        float advance = 0.0f;
        for (const Vec2& o : offsets) advance = canvas.DrawText(run.text, {x + o.x, bottom + o.y}, size, edge, italic_);
        x += advance;
      }
    }
    float x = left;
    for (const TextRun& run : l.runs) {
      Color c = run.color;
      c.a = run.marked ? run.color.a * above : alpha;
      x += canvas.DrawText(run.text, {x, bottom}, size, c, italic_);
    }
  }
}

}  // namespace engine::ui
