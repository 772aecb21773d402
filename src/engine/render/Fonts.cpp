#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/application/Log.h"
#include "engine/objects/FrameCaches.h"

namespace engine::render {
namespace {
// Measured lines of text by text and pixel size (of fonts that opened).
struct Key {
  std::string_view text;
  int size;
};
struct OwnedKey {
  std::string text;
  int size;
};
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(const Key& k) const noexcept {
    return std::hash<std::string_view>{}(k.text) ^ (static_cast<std::size_t>(k.size) * 0x9E3779B97F4A7C15ull);
  }
  std::size_t operator()(const OwnedKey& k) const noexcept { return (*this)(Key{k.text, k.size}); }
};
struct KeyEqual {
  using is_transparent = void;
  static Key View(const Key& k) { return k; }
  static Key View(const OwnedKey& k) { return {k.text, k.size}; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const noexcept {
    const Key x = View(a), y = View(b);
    return x.size == y.size && x.text == y.text;
  }
};
struct Measured {
  int width, height;
  bool ok;
};
constexpr int kMinSize = 4, kMaxSize = 400;
// The last text measured by the pattern of its digits, and its measure: the HUD's numbers at
// one size come one after the other with one pattern ("HP  000 / 0000"), found without a hash.
struct LastPattern {
  int size = 0;
  std::string pattern;
  Measured measured{0, 0, false};
};
// What is known of one open font's numbers: how many texts with digits it measured one by one,
// and (once it has measured a few) whether its digits all measure alike (-1: not asked yet).
struct Numbers {
  int measured = 0;
  signed char alike = -1;
};
struct Cache {
  // By font kind (Latin, Korean) and size in pixels.
  TTF_Font* fonts[2][kMaxSize + 1] = {};
  Numbers numbers[2][kMaxSize + 1] = {};
  bool prepared[kMaxSize + 1] = {};  // the Latin sizes Prepare opened and shaped with
  std::unordered_map<OwnedKey, Measured, KeyHash, KeyEqual> sizes;
  LastPattern last;
  bool initFailed = false;
  bool warned[2] = {false, false};
  // The font files' bytes (Latin, Korean) the open fonts read from; closed fonts first.
  std::vector<unsigned char> files[2];
  bool fileRead[2] = {false, false};
  ~Cache() { Fonts::CloseAll(); }
};
Cache& C() {
  static Cache c;
  return c;
}
std::unordered_map<OwnedKey, Measured, KeyHash, KeyEqual>& Sizes() { return C().sizes; }

constexpr std::size_t kMaxMeasured = 16384;  // emptied when full: a screen's texts come back at once
constexpr int kNumbersBeforeAsking = 3;      // numbers a size measures before its digits are compared

bool EnsureInit() {
  if (TTF_WasInit()) return true;
  if (C().initFailed) return false;
  if (TTF_Init() != 0) {
    C().initFailed = true;
    log::Error(std::string("fonts: TTF_Init failed: ") + TTF_GetError());
    return false;
  }
  return true;
}
// Whether, in this font, a text measures the same whatever its digits are: each digit alone,
// beside another digit and beside the marks that stand next to numbers measures as "0" does.
// Such a font's numbers (HP, counts, timers) share one measure per pattern of their digits.
bool DigitsAlike(TTF_Font* f) {
  auto width = [f](const char* s) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(f, s, &w, &h) == 0 ? w : -1;
  };
  // The widths beside "0" are measured once: every other digit is compared with them.
  static constexpr const char* kSides[] = {"0", "1", " ", "/", ".", ":", "%", "]"};
  constexpr std::size_t kSideCount = std::size(kSides);
  int before0[kSideCount], after0[kSideCount];
  for (std::size_t i = 0; i < kSideCount; ++i) {
    const char b[3] = {kSides[i][0], '0', 0}, a[3] = {'0', kSides[i][0], 0};
    before0[i] = width(b);
    after0[i] = width(a);
  }
  const int zero = width("0");
  bool alike = zero >= 0;
  for (char d = '0'; d <= '9' && alike; ++d) {
    for (std::size_t i = 0; i < kSideCount && alike; ++i) {
      const char b[3] = {kSides[i][0], d, 0}, a[3] = {d, kSides[i][0], 0};
      const int wb = d == '0' ? before0[i] : width(b);
      const int wa = d == '0' ? after0[i] : width(a);
      alike = wb >= 0 && wb == before0[i] && wa == after0[i];
    }
    if (alike && d != '0') {
      const char one[2] = {d, 0};
      alike = width(one) == zero;
    }
  }
  return alike;
}

// A font file read into memory once, each size opened from it: the glyphs a new size loads
// are read from memory, not through a seek and read of the file per glyph. The bytes stay as
// long as the cache (open fonts read from them).
const std::vector<unsigned char>* FileBytes(const char* path, int kind) {
  auto& c = C();
  if (!c.fileRead[kind]) {
    c.fileRead[kind] = true;
    if (std::FILE* in = std::fopen(path, "rb")) {
      // Sized from the file's end, then read in one go; a file that changes meanwhile (or
      // cannot be read whole) is opened by its path instead.
      long size = -1;
      if (std::fseek(in, 0, SEEK_END) == 0) size = std::ftell(in);
      if (size > 0 && size < std::numeric_limits<int>::max() && std::fseek(in, 0, SEEK_SET) == 0) {
        std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
        if (std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size() && std::fgetc(in) == EOF)
          c.files[kind] = std::move(bytes);
      }
      std::fclose(in);
    }
  }
  return c.files[kind].empty() ? nullptr : &c.files[kind];
}
// Opens the font at a size from its bytes in memory, or from the file itself when it could not
// be read whole.
TTF_Font* Open(const char* path, int kind, int pixelSize) {
  if (FrameCachesOn())
    if (const std::vector<unsigned char>* bytes = FileBytes(path, kind))
      if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())))
        if (TTF_Font* f = TTF_OpenFontRW(rw, 1, pixelSize)) return f;
  return TTF_OpenFont(path, pixelSize);
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool HasDigit(std::string_view text) { return std::any_of(text.begin(), text.end(), IsDecimalDigit); }
// Whether a text reads as a number, or a short text around one (a count, a timer, an HP or
// damage text, "Day 1"): digits are at least an eighth of its bytes. Only such texts bring a
// size nearer to the question whether its digits measure alike: a sentence with a number in it
// (a skill's note, and each piece its wrapping tries) does not come back with other digits, and
// the question costs about 170 measures.
bool ReadsAsNumber(std::string_view text) {
  const auto digits = std::count_if(text.begin(), text.end(), IsDecimalDigit);
  return static_cast<std::size_t>(digits) * 8 >= text.size();
}
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The text with every digit as "0": the key of a number measured by the pattern of its digits.
void DigitPattern(std::string_view text, std::string& pattern) {
  pattern.assign(text);
  std::replace_if(pattern.begin(), pattern.end(), IsDecimalDigit, '0');
}

LastPattern& Last() { return C().last; }
}  // namespace

bool Fonts::NeedsKoreanFont(std::string_view text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0xE0 || c >= 0xF0) continue;
    const unsigned cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                        (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
    if ((cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) ||
        (cp >= 0x3000 && cp <= 0x303F))
      return true;
  }
  return false;
}

namespace {
// The open font for this text at a size, with where its numbers' facts are kept.
TTF_Font* FontFor(std::string_view text, int pixelSize, Numbers** numbers) {
  if (!EnsureInit()) return nullptr;
  pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
  int kind = Fonts::NeedsKoreanFont(text) ? 1 : 0;
  auto& c = C();
  for (int attempt = 0; attempt < 2; ++attempt, kind = 1 - kind) {
    TTF_Font*& slot = c.fonts[kind][pixelSize];
    if (!slot) slot = Open(kind ? Fonts::kKoreanPath : Fonts::kLatinPath, kind, pixelSize);
    if (slot) {
      if (numbers) *numbers = &c.numbers[kind][pixelSize];
      return slot;
    }
    if (!c.warned[kind]) {
      c.warned[kind] = true;
      log::Warning(std::string("fonts: cannot open ") + (kind ? Fonts::kKoreanPath : Fonts::kLatinPath) + ": " +
                   TTF_GetError());
    }
  }
  return nullptr;
}
}  // namespace

_TTF_Font* Fonts::For(std::string_view text, int pixelSize) { return FontFor(text, pixelSize, nullptr); }

bool Fonts::Measure(std::string_view text, int pixelSize, int& width, int& height) {
  // Labels measure the same texts frame after frame (and again for each line they try while
  // wrapping or shrinking): each text is measured once per size. The text picks the font, so
  // text and size are the whole key.
  auto& sizes = Sizes();
  const bool cached = FrameCachesOn() && !text.empty();
  // A text with digits is looked up by its pattern alone when its font's digits measure alike
  // (it is kept only under the pattern then); any other text by itself.
  const bool digits = cached && HasDigit(text);
  if (cached && !digits)
    if (auto it = sizes.find(Key{text, pixelSize}); it != sizes.end()) {
      width = it->second.width;
      height = it->second.height;
      return it->second.ok;
    }
  static std::string pattern;  // kept between calls: a new number costs no allocation
  if (digits && IsAscii(text)) {
    // A plain number in a Latin font already open whose digits measure alike: by its pattern,
    // without choosing the font again.
    const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto& c = C();
    if (c.fonts[0][size] && c.numbers[0][size].alike > 0) {
      DigitPattern(text, pattern);
      LastPattern& last = Last();
      const Measured* m = nullptr;
      if (last.size == pixelSize && last.pattern == pattern) {
        m = &last.measured;
      } else if (auto it = sizes.find(Key{pattern, pixelSize}); it != sizes.end()) {
        last.size = pixelSize;
        last.pattern.assign(pattern);
        last.measured = it->second;
        m = &last.measured;
      }
      if (m) {
        width = m->width;
        height = m->height;
        return m->ok;
      }
    }
  }
  width = 0;
  height = pixelSize;
  Numbers* numbers = nullptr;
  TTF_Font* f = FontFor(text, pixelSize, &numbers);
  if (!f) {
    width = static_cast<int>(text.size()) * pixelSize / 2;  // rough, so layouts still work
    return false;
  }
  // A number that counts (an HP text each hit) is measured once per pattern of its digits when
  // the font's digits all measure alike: the text with every digit as "0" is the key. Whether
  // they do is asked of a font once it has measured a few numbers one by one (a size that
  // shows one number, a wave's, or sentences with numbers in them, never pays for the question).
  bool byPattern = false;
  if (digits && numbers->alike < 0) {
    if (auto it = sizes.find(Key{text, pixelSize}); it != sizes.end()) {
      width = it->second.width;
      height = it->second.height;
      return it->second.ok;
    }
    if (ReadsAsNumber(text) && ++numbers->measured >= kNumbersBeforeAsking) numbers->alike = DigitsAlike(f) ? 1 : 0;
  }
  byPattern = digits && numbers->alike > 0;
  if (byPattern) {
    DigitPattern(text, pattern);
    if (auto it = sizes.find(Key{pattern, pixelSize}); it != sizes.end()) {
      width = it->second.width;
      height = it->second.height;
      return it->second.ok;
    }
  } else if (digits && numbers->alike == 0) {
    if (auto it = sizes.find(Key{text, pixelSize}); it != sizes.end()) {
      width = it->second.width;
      height = it->second.height;
      return it->second.ok;
    }
  }
  height = TTF_FontHeight(f);
  if (text.empty()) return true;
  std::string s(text);
  const bool ok = TTF_SizeUTF8(f, s.c_str(), &width, &height) == 0;
  if (cached) {
    if (sizes.size() >= kMaxMeasured) sizes.clear();
    sizes.emplace(OwnedKey{byPattern ? pattern : std::move(s), pixelSize}, Measured{width, height, ok});
  }
  return ok;
}

void Fonts::Prepare(int pixelSize) {
  if (!FrameCachesOn()) return;
  const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
  auto& c = C();
  if (c.prepared[size]) return;
  c.prepared[size] = true;
  // The shaping of a size is made at its first text, whatever that text is: one digit readies
  // it, and loads a glyph every number at the size needs.
  int w = 0, h = 0;
  if (TTF_Font* f = FontFor({}, size, nullptr)) TTF_SizeUTF8(f, "0", &w, &h);
}

bool Fonts::NumbersMeasureByPattern(int pixelSize) {
  if (!FrameCachesOn() || pixelSize < kMinSize || pixelSize > kMaxSize) return false;
  const auto& c = C();
  return c.fonts[0][pixelSize] != nullptr && c.numbers[0][pixelSize].alike > 0;
}

void Fonts::CloseAll() {
  ++closings_;
  auto& c = C();
  for (auto& byKind : c.fonts)
    for (TTF_Font*& f : byKind) {
      if (f && TTF_WasInit()) TTF_CloseFont(f);
      f = nullptr;
    }
  for (auto& byKind : c.numbers)
    for (Numbers& n : byKind) n = {};
  std::fill(std::begin(c.prepared), std::end(c.prepared), false);
  Sizes().clear();
  Last() = {};
}

}  // namespace engine::render
