#include "engine/render/Art.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "engine/application/Log.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/SameBits.h"
#include "engine/render/Fonts.h"
#include "engine/render/PixelRuns.h"
#include "engine/render/PixelWrites.h"

#ifndef TESSAR_SOURCE_ASSETS_DIR
#define TESSAR_SOURCE_ASSETS_DIR "assets"
#endif

namespace engine::render {
namespace {

constexpr const char* kArea = "art";
constexpr std::size_t kMaxPictures = 1024;
constexpr int kMaxSide = 2048;  // pixels; larger rectangles stretch a picture of this size
constexpr int kPlainSide = 32;  // pixels: the longer side of a larger cover of one colour
// Tokens are painted at sides in steps of this many pixels, the asked side rounded up, and
// shrunk from that painting to the asked size: a unit that grows or shrinks by a pixel as it
// moves reuses the painting, and a painting is only ever shrunk, never blown up, so the token's
// edge stays sharp.
constexpr int kTokenStep = 8;
constexpr std::size_t kMaxTokenPaintings = 64;

enum class Kind { Icon, Frame, Bar, Floor, Token, Portrait, Scenery, Tint, Figure };
enum class Backing { None, Circle, Round, Diamond, Square };

struct Recipe {
  Kind kind = Kind::Frame;
  // Icons.
  std::uint32_t glyph = 0;
  bool numberGlyph = false;  // a family's number drawn as its digits in the label font
  Backing backing = Backing::None;
  Color color = Color::White(), back{0.1f, 0.1f, 0.1f, 1.0f}, edge{0, 0, 0, 0};
  float glyphScale = 0.72f;
  // Frames, bars and floors.
  Color fill{0.3f, 0.3f, 0.35f, 1.0f};
  float corner = 0.0f;     // units
  float edgeWidth = 3.0f;  // units
  float shade = 0.25f;     // darkening toward the bottom
  float gloss = 0.12f;     // lightening of the top part
  bool spectrum = false;   // frames: the edge runs through the hues around the frame
  // Floors: palettes of (top, bottom, pattern) and patterns, picked by region and map code.
  std::vector<std::array<Color, 3>> palettes;
  std::vector<std::string> patterns;
  int regionSize = 1000;
  // Tokens: id ranges that are enemies and bosses.
  std::vector<std::pair<long, long>> enemies, bosses;
};

// A family of names: a prefix and a suffix around a number ("{n}", digits) or any text ("{s}").
struct Family {
  std::string prefix, suffix;
  bool anyText = false;
  int recipe = -1;
};

struct Table {
  bool loaded = false;
  std::vector<Recipe> recipes;
  std::map<std::string, int, std::less<>> exact;
  std::vector<Family> families;
  std::map<std::string, std::uint32_t, std::less<>> classGlyphs;
  std::vector<std::string> fontFiles;
  std::string fontPath;
  bool fontLooked = false;
  // Name -> (recipe, number from the family) resolved once.
  std::map<std::string, std::pair<int, long>, std::less<>> resolved;
};

Table& T() {
  static Table t;
  return t;
}

struct Recording {
  bool on = false;
  std::map<std::string, bool, std::less<>> names;
};
Recording& Rec() {
  static Recording r;
  return r;
}

struct CachedPicture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  // The opaque middle (pixels, from the top left; empty when there is none): copied without
  // blending, which the software renderer does several times faster.
  SDL_Rect solid{0, 0, 0, 0};
  // Whether the edges between the corners (the strips around the middle, short of the four
  // corner squares) are opaque too: only the corners are then blended.
  bool edgesOpaque = false;
  // The part holding any visible pixel (the whole picture unless found smaller): nothing
  // outside it is copied.
  SDL_Rect box{0, 0, 0, 0};
  // The opaque middle as rows of one colour (frames shaded top to bottom): filled, not copied.
  struct Band {
    int y, h;
    std::uint32_t argb;
  };
  std::vector<Band> bands;
  // For a canvas that draws into the screen's own pixels (headless): the picture's pixels and,
  // row by row, its visible runs, each opaque (copied as it is) or see-through (blended);
  // clear pixels are skipped. `rowRuns[y]` to `rowRuns[y + 1]` index the runs of row y.
  struct Run {
    std::uint16_t x0, x1;
    bool opaque;
  };
  std::vector<std::uint32_t> pixels;
  std::vector<Run> runs;
  std::vector<std::uint32_t> rowRuns;
  // Whether every kept pixel is the one opaque colour `plainArgb` (a cover): faded, it is
  // blended as a translucent fill of that colour, which gives the same bytes.
  bool plain = false;
  std::uint32_t plainArgb = 0;
};
// A kept picture stretched over a box that runs past the screen (a background larger than the
// screen, a picture larger than the largest one made): what the renderer's copy leaves on a
// screen of that size, as a picture of the screen's size, kept for the picture, its cut and
// the box, so that drawing it again writes those pixels in place of stretching the picture
// anew. The renderer stretches such a copy into a picture of the whole box first, then blends
// that over the screen, so the kept pixels (the stretched picture's, before the blend) give its
// pixels over any screen. Made on the second draw of the same box in a row: a picture sliding
// past the edge is left to the renderer.
struct StretchedPicture {
  const CachedPicture* from = nullptr;
  SDL_Rect src{0, 0, 0, 0};
  SDL_FRect dst{0, 0, 0, 0};
  int screenW = 0, screenH = 0;
  bool made = false;  // false: seen once, not made yet
  CachedPicture shown;
};
constexpr std::size_t kMaxStretched = 4;  // each as large as the screen
std::vector<StretchedPicture>& Stretched() {
  static std::vector<StretchedPicture> kept;
  return kept;
}

std::unordered_map<std::string, CachedPicture>& Pictures() {
  static std::unordered_map<std::string, CachedPicture> m;
  return m;
}
std::map<SDL_Renderer*, std::vector<std::string>>& KeysByRenderer() {
  static std::map<SDL_Renderer*, std::vector<std::string>> m;
  return m;
}

// Painted pictures before any tint, by name, size and grey state, with the margin inside which
// they may be opaque; tinted textures are made from them without painting again.
struct Painted {
  SDL_Surface* surface = nullptr;
  int margin = -1;
};
std::unordered_map<std::string, Painted>& Bases() {
  static std::unordered_map<std::string, Painted> m;
  return m;
}

void DropBases() {
  for (auto& [k, b] : Bases())
    if (b.surface) SDL_FreeSurface(b.surface);
  Bases().clear();
}

void DropPictures() {
  Stretched().clear();
  for (auto& [k, p] : Pictures())
    if (p.texture) SDL_DestroyTexture(p.texture);
  Pictures().clear();
  KeysByRenderer().clear();
  DropBases();
}

// Icon fonts by pixel size.
std::map<int, TTF_Font*>& IconFonts() {
  static std::map<int, TTF_Font*> m;
  return m;
}
void CloseIconFonts() {
  if (TTF_WasInit())
    for (auto& [px, f] : IconFonts())
      if (f) TTF_CloseFont(f);
  IconFonts().clear();
}

std::uint32_t Hash(std::string_view s, std::uint32_t seed = 2166136261u) {
  std::uint32_t h = seed;
  for (unsigned char ch : s) h = (h ^ ch) * 16777619u;
  return h;
}
std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

bool ParseColor(const nlohmann::json& j, Color& out) {
  if (!j.is_string()) return false;
  const std::string s = j.get<std::string>();
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  char* end = nullptr;
  const unsigned long v = std::strtoul(s.c_str() + 1, &end, 16);
  if (!end || *end) return false;
  if (s.size() == 7) {
    out = Color::FromBytes(static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                           static_cast<std::uint8_t>(v));
  } else {
    out = Color::FromBytes(static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v));
  }
  return true;
}

void ReadColor(const nlohmann::json& o, const char* key, Color& out) {
  if (auto it = o.find(key); it != o.end()) ParseColor(*it, out);
}
void ReadFloat(const nlohmann::json& o, const char* key, float& out) {
  if (auto it = o.find(key); it != o.end() && it->is_number()) out = it->get<float>();
}

bool ParseCodepoint(const nlohmann::json& j, std::uint32_t& out) {
  if (!j.is_string()) return false;
  const std::string s = j.get<std::string>();
  if (s.empty() || s.size() > 6) return false;
  char* end = nullptr;
  const unsigned long v = std::strtoul(s.c_str(), &end, 16);
  if (!end || *end || v == 0 || v > 0x10FFFF) return false;
  out = static_cast<std::uint32_t>(v);
  return true;
}

void ReadRanges(const nlohmann::json& o, const char* key, std::vector<std::pair<long, long>>& out) {
  auto it = o.find(key);
  if (it == o.end() || !it->is_array()) return;
  for (const auto& r : *it)
    if (r.is_array() && r.size() == 2 && r[0].is_number_integer() && r[1].is_number_integer())
      out.emplace_back(r[0].get<long>(), r[1].get<long>());
}

// One recipe from its object; an error text when it cannot be used.
bool ParseRecipe(const nlohmann::json& o, const std::map<std::string, std::uint32_t, std::less<>>& glyphs, Recipe& r,
                 std::string& error) {
  if (!o.is_object()) {
    error = "a recipe is not an object";
    return false;
  }
  const auto kind = o.find("kind");
  if (kind == o.end() || !kind->is_string()) {
    error = "a recipe has no kind";
    return false;
  }
  const std::string k = kind->get<std::string>();
  if (k == "icon") {
    r.kind = Kind::Icon;
    const auto g = o.find("glyph");
    if (g == o.end() || !g->is_string()) {
      error = "an icon has no glyph";
      return false;
    }
    const auto named = glyphs.find(g->get<std::string>());
    if (g->get<std::string>() == "{n}") {
      r.numberGlyph = true;
    } else if (named != glyphs.end()) {
      r.glyph = named->second;
    } else if (!ParseCodepoint(*g, r.glyph)) {
      error = "unknown glyph '" + g->get<std::string>() + "'";
      return false;
    }
    const std::string b = o.value("backing", std::string("none"));
    r.backing = b == "circle"    ? Backing::Circle
                : b == "round"   ? Backing::Round
                : b == "diamond" ? Backing::Diamond
                : b == "square"  ? Backing::Square
                                 : Backing::None;
    ReadColor(o, "color", r.color);
    ReadColor(o, "back", r.back);
    ReadColor(o, "edge", r.edge);
    ReadFloat(o, "scale", r.glyphScale);
    r.glyphScale = std::clamp(r.glyphScale, 0.2f, 1.2f);
  } else if (k == "tint") {
    r.kind = Kind::Tint;
  } else if (k == "frame" || k == "bar" || k == "floor" || k == "token" || k == "portrait" || k == "scenery" ||
             k == "figure") {
    r.kind = k == "frame"     ? Kind::Frame
             : k == "bar"     ? Kind::Bar
             : k == "floor"   ? Kind::Floor
             : k == "token"   ? Kind::Token
             : k == "scenery" ? Kind::Scenery
             : k == "figure"  ? Kind::Figure
                              : Kind::Portrait;
    ReadColor(o, "fill", r.fill);
    ReadColor(o, "edge", r.edge);
    ReadFloat(o, "corner", r.corner);
    ReadFloat(o, "edgeWidth", r.edgeWidth);
    ReadFloat(o, "shade", r.shade);
    ReadFloat(o, "gloss", r.gloss);
    if (auto sp = o.find("spectrum"); sp != o.end() && sp->is_boolean()) r.spectrum = sp->get<bool>();
    if (auto p = o.find("palettes"); p != o.end() && p->is_array()) {
      for (const auto& e : *p) {
        std::array<Color, 3> c{Color::Black(), Color::Black(), Color::White()};
        if (!e.is_array() || e.size() != 3 || !ParseColor(e[0], c[0]) || !ParseColor(e[1], c[1]) ||
            !ParseColor(e[2], c[2])) {
          error = "a palette is not three colours";
          return false;
        }
        r.palettes.push_back(c);
      }
    }
    if (auto p = o.find("patterns"); p != o.end() && p->is_array())
      for (const auto& e : *p)
        if (e.is_string()) r.patterns.push_back(e.get<std::string>());
    if (auto p = o.find("regionSize"); p != o.end() && p->is_number_integer())
      r.regionSize = std::max(1, p->get<int>());
    ReadRanges(o, "enemies", r.enemies);
    ReadRanges(o, "bosses", r.bosses);
    if (r.kind == Kind::Floor && r.palettes.empty()) {
      error = "a floor has no palette";
      return false;
    }
    if (r.kind == Kind::Scenery && r.palettes.size() != 2) {
      error = "a scenery has not two palettes (sky, land)";
      return false;
    }
  } else {
    error = "unknown kind '" + k + "'";
    return false;
  }
  return true;
}

bool ParseTable(std::string_view text, Table& t, std::string& error) {
  const nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  if (auto f = j.find("iconFont"); f != j.end() && f->is_object()) {
    if (auto files = f->find("files"); files != f->end() && files->is_array())
      for (const auto& p : *files)
        if (p.is_string()) t.fontFiles.push_back(p.get<std::string>());
    if (auto g = f->find("glyphs"); g != f->end() && g->is_object())
      for (const auto& [name, cp] : g->items()) {
        std::uint32_t v = 0;
        if (!ParseCodepoint(cp, v)) {
          error = "glyph '" + name + "' has no code point";
          return false;
        }
        t.classGlyphs[name] = v;
      }
  }
  const auto sprites = j.find("sprites");
  const auto families = j.find("families");
  if ((sprites == j.end() || !sprites->is_object()) && (families == j.end() || !families->is_array())) {
    error = "no sprites and no families";
    return false;
  }
  if (sprites != j.end() && sprites->is_object()) {
    for (const auto& [name, o] : sprites->items()) {
      Recipe r;
      if (!ParseRecipe(o, t.classGlyphs, r, error)) {
        error = "sprite '" + name + "': " + error;
        return false;
      }
      t.exact[name] = static_cast<int>(t.recipes.size());
      t.recipes.push_back(std::move(r));
    }
  }
  if (families != j.end() && families->is_array()) {
    for (const auto& o : *families) {
      const std::string pattern = o.is_object() ? o.value("pattern", std::string()) : std::string();
      auto at = pattern.find("{n}");
      const bool anyText = at == std::string::npos;
      if (anyText) at = pattern.find("{s}");
      if (at == std::string::npos) {
        error = "a family has no pattern with {n} or {s}";
        return false;
      }
      // A family has one number or text: a second placeholder would be read as literal text,
      // so the family could never match a name.
      const std::string rest = pattern.substr(at + 3);
      if (rest.find("{n}") != std::string::npos || rest.find("{s}") != std::string::npos) {
        error = "family '" + pattern + "' has more than one {n} or {s}";
        return false;
      }
      Recipe r;
      if (!ParseRecipe(o, t.classGlyphs, r, error)) {
        error = "family '" + pattern + "': " + error;
        return false;
      }
      t.families.push_back({pattern.substr(0, at), pattern.substr(at + 3), anyText,
                            static_cast<int>(t.recipes.size())});
      t.recipes.push_back(std::move(r));
    }
  }
  t.loaded = true;
  return true;
}

// The recipe of a name and the number its family took from it; -1 when there is none.
std::pair<int, long> Resolve(std::string_view name) {
  Table& t = T();
  if (!t.loaded || name.empty()) return {-1, 0};
  if (auto it = t.resolved.find(name); it != t.resolved.end()) return it->second;
  std::pair<int, long> found{-1, 0};
  if (auto e = t.exact.find(name); e != t.exact.end()) {
    found = {e->second, static_cast<long>(Hash(name) & 0x7fffffff)};
  } else {
    for (const Family& f : t.families) {
      if (name.size() <= f.prefix.size() + f.suffix.size()) continue;
      if (name.substr(0, f.prefix.size()) != f.prefix) continue;
      if (name.substr(name.size() - f.suffix.size()) != f.suffix) continue;
      const std::string_view digits = name.substr(f.prefix.size(), name.size() - f.prefix.size() - f.suffix.size());
      if (f.anyText) {
        // Any text: its leading number (a region) and a hash of the rest (a map code).
        long lead = 0;
        std::size_t i = 0;
        for (; i < digits.size() && i < 6 && digits[i] >= '0' && digits[i] <= '9'; ++i)
          lead = lead * 10 + (digits[i] - '0');
        const Recipe& r = t.recipes[static_cast<std::size_t>(f.recipe)];
        const long size = r.kind == Kind::Floor ? r.regionSize : 1000;
        found = {f.recipe, (i ? lead * size : 0) + static_cast<long>(Hash(digits) % static_cast<std::uint32_t>(size))};
        break;
      }
      if (digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        continue;
      found = {f.recipe, std::strtol(std::string(digits).c_str(), nullptr, 10)};
      break;
    }
  }
  if (t.resolved.size() > 4096) t.resolved.clear();
  t.resolved.emplace(std::string(name), found);
  return found;
}

TTF_Font* IconFont(int px) {
  const std::string& path = Art::IconFontPath();
  if (path.empty()) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  px = std::clamp(px, 4, 512);
  auto& fonts = IconFonts();
  if (auto it = fonts.find(px); it != fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path.c_str(), px);
  if (!f) log::Warning(kArea, "cannot open the icon font " + path + ": " + TTF_GetError());
  fonts[px] = f;
  return f;
}

bool GlyphAvailable(std::uint32_t glyph) {
  TTF_Font* f = IconFont(32);
  return f && TTF_GlyphIsProvided32(f, glyph);
}

// ---- Painting into a pixel buffer (straight alpha, ARGB) ----

struct Painter {
  int w, h;
  std::vector<float> px;  // r, g, b, a per pixel
  // A painter may hold a part of a larger picture (the part of a floor a screen shows): its
  // pixels are those of the whole picture's box from (ox, oy), fullW x fullH pixels in all.
  // Shapes are given in the whole picture's pixels; a floor paints into a part, and a frame
  // into the parts by its sides (PaintSlicedFrame).
  int ox = 0, oy = 0, fullW = 0, fullH = 0;
  Painter(int width, int height)
      : w(width), h(height), px(static_cast<std::size_t>(width * height * 4), 0.0f), fullW(width), fullH(height) {}

  void Blend(int x, int y, Color c, float cover) {
    x -= ox;
    y -= oy;
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const float a = std::clamp(c.a * cover, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    float* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
    const float outA = a + p[3] * (1.0f - a);
    if (outA <= 0.0f) return;
    for (int i = 0; i < 3; ++i) {
      const float src = i == 0 ? c.r : i == 1 ? c.g : c.b;
      p[i] = (src * a + p[i] * p[3] * (1.0f - a)) / outA;
    }
    p[3] = outA;
  }

  // Fills where a signed distance (pixels, negative inside) is below zero, smoothed over one
  // pixel. The colour may vary with the pixel.
  template <typename Dist, typename Col>
  void Shape(float x0, float y0, float x1, float y1, Dist dist, Col col) {
    const int ix0 = std::max(ox, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(oy, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(ox + w - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(oy + h - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
      for (int x = ix0; x <= ix1; ++x) {
        const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
        const float cover = std::clamp(0.5f - dist(fx, fy), 0.0f, 1.0f);
        if (cover > 0.0f) Blend(x, y, col(fx, fy), cover);
      }
  }
  template <typename Dist>
  void Shape(float x0, float y0, float x1, float y1, Dist dist, Color c) {
    Shape(x0, y0, x1, y1, dist, [c](float, float) { return c; });
  }

  void Circle(float cx, float cy, float r, Color c) {
    Shape(
        cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; }, c);
  }
  void Ring(float cx, float cy, float r, float t, Color c) {
    Shape(
        cx - r, cy - r, cx + r, cy + r,
        [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - (r - t * 0.5f)) - t * 0.5f; }, c);
  }
  static float RoundBox(float x, float y, float cx, float cy, float hw, float hh, float rad) {
    const float qx = std::fabs(x - cx) - hw + rad, qy = std::fabs(y - cy) - hh + rad;
    // Beside a side or inside, one of the two is zero and the distance is the other (as hypot
    // gives it, exactly): only the corners' pixels need the root.
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    const float outside = ox == 0.0f ? oy : oy == 0.0f ? ox : std::hypot(ox, oy);
    return outside + std::min(std::max(qx, qy), 0.0f) - rad;
  }
  template <typename Col>
  void Box(float x0, float y0, float x1, float y1, float rad, Col col) {
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
    rad = std::clamp(rad, 0.0f, std::min(hw, hh));
    Shape(
        x0, y0, x1, y1, [=](float x, float y) { return RoundBox(x, y, cx, cy, hw, hh, rad); }, col);
  }
  void Box(float x0, float y0, float x1, float y1, float rad, Color c) {
    Box(x0, y0, x1, y1, rad, [c](float, float) { return c; });
  }
  void Diamond(float cx, float cy, float rx, float ry, Color c) {
    Shape(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [=](float x, float y) {
          return (std::fabs(x - cx) / rx + std::fabs(y - cy) / ry - 1.0f) * std::min(rx, ry) * 0.7071f;
        },
        c);
  }
  // A polygon by its points, covered by 4 x 4 samples per pixel.
  void Polygon(const std::vector<Vec2>& pts, Color c) {
    if (pts.size() < 3) return;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vec2& p : pts) {
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // A sample is inside when an odd number of edges crosses its row to its right: the edges
    // crossing a row of samples, and where, are the same for every sample of the row, so they
    // are found once a row and sorted, and each sample counts those right of it as the row is
    // walked from the left (the same crossings and comparisons as asking each sample alone).
    const int ix0 = std::max(0, static_cast<int>(x0)), ix1 = std::min(w - 1, static_cast<int>(x1));
    std::vector<float> crossings[4];
    std::vector<int> counts(static_cast<std::size_t>(std::max(0, ix1 - ix0 + 1)));
    for (int y = std::max(0, static_cast<int>(y0)); y <= std::min(h - 1, static_cast<int>(y1)); ++y) {
      std::fill(counts.begin(), counts.end(), 0);
      for (int sy = 0; sy < 4; ++sy) {
        const float fy = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f;
        std::vector<float>& at = crossings[sy];
        at.clear();
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
          const Vec2 a = pts[i], b = pts[j];
          if ((a.y > fy) != (b.y > fy)) {
            // A crossing that is not a number is right of no sample (a comparison with it fails).
            const float xc = (b.x - a.x) * (fy - a.y) / (b.y - a.y) + a.x;
            if (!std::isnan(xc)) at.push_back(xc);
          }
        }
        std::sort(at.begin(), at.end());
        std::size_t left = 0;  // crossings at or left of the sample
        for (int x = ix0; x <= ix1; ++x)
          for (int sx = 0; sx < 4; ++sx) {
            const float fx = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f;
            while (left < at.size() && !(fx < at[left])) ++left;
            counts[static_cast<std::size_t>(x - ix0)] += static_cast<int>((at.size() - left) & 1u);
          }
      }
      for (int x = ix0; x <= ix1; ++x)
        if (const int n = counts[static_cast<std::size_t>(x - ix0)]) Blend(x, y, c, static_cast<float>(n) / 16.0f);
    }
  }
  void Star(float cx, float cy, float r, Color c) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
      const float a = 3.14159265f * static_cast<float>(i) / 5.0f;
      const float rr = i % 2 ? r * 0.45f : r;
      pts.push_back({cx + std::sin(a) * rr, cy - std::cos(a) * rr});
    }
    Polygon(pts, c);
  }
  void Glyph(TTF_Font* font, std::uint32_t glyph, float cx, float cy, Color c) {
    if (!font) return;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, glyph, SDL_Color{255, 255, 255, 255});
    if (!s) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return;
    const int ox = static_cast<int>(std::lround(cx - static_cast<float>(argb->w) * 0.5f));
    const int oy = static_cast<int>(std::lround(cy - static_cast<float>(argb->h) * 0.5f));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                               static_cast<std::ptrdiff_t>(y) * argb->pitch);
      for (int x = 0; x < argb->w; ++x) {
        const float a = static_cast<float>(row[x] >> 24) / 255.0f;
        if (a > 0.0f) Blend(ox + x, oy + y, c, a);
      }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
  }

  SDL_Surface* ToSurface(bool grey) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                   static_cast<std::ptrdiff_t>(y) * s->pitch);
      for (int x = 0; x < w; ++x) {
        const float* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
        float r = p[0], g = p[1], b = p[2];
        if (grey) r = g = b = 0.299f * r + 0.587f * g + 0.114f * b;
        auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        row[x] = (byte(p[3]) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
      }
    }
    SDL_UnlockSurface(s);
    return s;
  }
};

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Alpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

void PaintIcon(Painter& p, const Recipe& r, float unit, long number) {
  const float W = static_cast<float>(p.w), H = static_cast<float>(p.h);
  const float s = std::min(W, H), cx = W * 0.5f, cy = H * 0.5f;
  const float edge = r.edge.a > 0.0f ? std::max(1.0f, s * 0.07f) : 0.0f;
  switch (r.backing) {
    case Backing::Circle:
      if (edge > 0) p.Circle(cx, cy, s * 0.5f, r.edge);
      p.Circle(cx, cy, s * 0.5f - edge, r.back);
      break;
    case Backing::Round:
    case Backing::Square: {
      const float rad = r.backing == Backing::Round ? s * 0.22f : 0.0f;
      if (edge > 0) p.Box(0, 0, W, H, rad, r.edge);
      p.Box(edge, edge, W - edge, H - edge, std::max(0.0f, rad - edge),
            [&](float, float y) { return Lerp(Scaled(r.back, 1.15f), Scaled(r.back, 0.8f), y / H); });
      break;
    }
    case Backing::Diamond:
      if (edge > 0) p.Diamond(cx, cy, W * 0.5f, H * 0.5f, r.edge);
      p.Diamond(cx, cy, W * 0.5f - edge * 1.4f, H * 0.5f - edge * 1.4f, r.back);
      break;
    case Backing::None: break;
  }
  (void)unit;
  const float scale = r.backing == Backing::None ? std::min(1.0f, r.glyphScale + 0.2f) : r.glyphScale;
  if (r.numberGlyph) {
    // The number's digits side by side in the label font, each with its shadow.
    const std::string digits = std::to_string(std::max(0L, number));
    const float size = std::min(s * scale, W * 0.9f / (0.62f * static_cast<float>(digits.size())));
    TTF_Font* text = Fonts::For(digits, static_cast<int>(std::lround(size)));
    const float advance = size * 0.62f;
    float x = cx - advance * static_cast<float>(digits.size() - 1) * 0.5f;
    for (char d : digits) {
      p.Glyph(text, static_cast<std::uint32_t>(d), x + size * 0.03f, cy + size * 0.04f, {0, 0, 0, 0.45f});
      p.Glyph(text, static_cast<std::uint32_t>(d), x, cy, r.color);
      x += advance;
    }
    return;
  }
  TTF_Font* font = IconFont(static_cast<int>(std::lround(s * scale)));
  // A soft shadow, then the glyph.
  p.Glyph(font, r.glyph, cx + s * 0.03f, cy + s * 0.04f, {0, 0, 0, 0.45f});
  p.Glyph(font, r.glyph, cx, cy, r.color);
}

// A sliced frame: rounded body with a vertical shade and a top gloss, an edge in its own colour.
// Corners and edge are in units, so every size keeps the same border.
// A painter may hold a part of the frame (see PaintSlicedFrame): the shapes are given in the
// whole frame's pixels.
void PaintFrame(Painter& p, const Recipe& r, float unit) {
  const float W = static_cast<float>(p.fullW), H = static_cast<float>(p.fullH);
  const float rad = r.corner * unit;
  const float e = r.edge.a > 0.0f ? std::max(1.0f, r.edgeWidth * unit) : 0.0f;
  // The edge's colour at a pixel: its own, or for a spectrum the hue of the pixel's angle about
  // the middle (red at the top, then gold, green, blue and violet going round).
  const auto edgeAt = [&](float x, float y) {
    if (!r.spectrum) return r.edge;
    const float turn = std::atan2(x - W * 0.5f, H * 0.5f - y) / 6.2831853f + 1.0f;
    const float h = std::fmod(turn, 1.0f) * 6.0f;
    const auto part = [h](float k) {
      const float t = std::fmod(k + h, 6.0f);
      return 1.0f - 0.7f * std::clamp(std::min(t, 4.0f - t), 0.0f, 1.0f);
    };
    return Color{part(5.0f), part(3.0f), part(1.0f), r.edge.a};
  };
  if (r.fill.a <= 0.0f) {
    // A clear middle: only the edge band, so what lies under the frame shows through it.
    if (e > 0)
      p.Shape(
          0, 0, W, H,
          [&](float x, float y) {
            const float d = Painter::RoundBox(x, y, W * 0.5f, H * 0.5f, W * 0.5f, H * 0.5f,
                                              std::min(rad, std::min(W, H) * 0.5f));
            return std::fabs(d + e * 0.5f) - e * 0.5f;
          },
          edgeAt);
    return;
  }
  if (e > 0) p.Box(0, 0, W, H, rad, edgeAt);
  const Color top = Scaled(r.fill, 1.0f + r.gloss), bottom = Scaled(r.fill, 1.0f - r.shade);
  p.Box(e, e, W - e, H - e, std::max(0.0f, rad - e), [&](float, float y) { return Lerp(top, bottom, y / H); });
  // A thin light line inside the top edge.
  if (H > 6 * e + 6)
    p.Box(e + rad * 0.5f, e, W - e - rad * 0.5f, e + std::max(1.0f, unit), 0.0f, Color{1, 1, 1, 0.18f});
}

// How far from the left and right sides a frame's columns can differ: past this many pixels
// every column of a row is painted the same, as nothing but the row decides its pixels there
// (the corners' curves, the edge, the inner body's corners and the light line's ends all lie
// nearer the sides, with room for the one-pixel smoothing and the rounding of the distances);
// 0 when columns differ anywhere (a spectrum edge's hue follows the angle about the middle).
int FrameColumnsAlike(const Recipe& r, float unit) {
  if (r.spectrum) return 0;
  const float rad = std::max(0.0f, r.corner * unit);
  const float e = std::max(1.0f, r.edgeWidth * unit);
  return static_cast<int>(std::ceil(std::max(rad, e + rad * 0.5f) + e + std::max(1.0f, unit))) + 3;
}

std::size_t& SlicedFrameCount() {
  static std::size_t n = 0;
  return n;
}

// A frame's picture painted from its sides: the columns next to the left and right sides
// painted as the whole painting paints them (two parts of the frame's box, each the same pixels
// as that part of the whole), and the one column past them repeated across the middle, where
// every column is that column. A wide frame that grows (a toast zooming in) so costs its sides
// at each size, not its whole box; the pixels are the whole painting's, to the bit. Null for a
// frame too narrow for its middle to matter, one whose columns all differ, and every frame with
// the frame caches off: those are painted whole.
SDL_Surface* PaintSlicedFrame(const Recipe& r, float unit, int w, int h, bool grey) {
  const int side = FrameColumnsAlike(r, unit);
  if (!FrameCachesOn() || side <= 0 || w < 4 * (side + 1) || h <= 0) return nullptr;
  Painter left(side + 1, h), right(side, h);
  left.fullW = right.fullW = w;
  left.fullH = right.fullH = h;
  right.ox = w - side;
  PaintFrame(left, r, unit);
  PaintFrame(right, r, unit);
  SDL_Surface* l = left.ToSurface(grey);
  SDL_Surface* rt = right.ToSurface(grey);
  SDL_Surface* s = l && rt ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  if (s) {
    const auto row = [](SDL_Surface* of, int y) {
      return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(of->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * of->pitch);
    };
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
      std::uint32_t* to = row(s, y);
      const std::uint32_t* fromLeft = row(l, y);
      std::copy_n(fromLeft, side + 1, to);
      std::fill(to + side + 1, to + (w - side), fromLeft[side]);
      std::copy_n(row(rt, y), side, to + (w - side));
    }
    SDL_UnlockSurface(s);
    ++SlicedFrameCount();
  }
  if (l) SDL_FreeSurface(l);
  if (rt) SDL_FreeSurface(rt);
  return s;
}

void PaintBar(Painter& p, const Recipe& r, float unit) {
  const float W = static_cast<float>(p.w), H = static_cast<float>(p.h);
  const float rad = std::min(H * 0.5f, r.corner * unit);
  const Color top = Scaled(r.fill, 1.25f), mid = r.fill, bottom = Scaled(r.fill, 0.7f);
  p.Box(0, 0, W, H, rad, [&](float, float y) {
    const float t = y / H;
    return t < 0.4f ? Lerp(top, mid, t / 0.4f) : Lerp(mid, bottom, (t - 0.4f) / 0.6f);
  });
  if (r.edge.a > 0.0f && H > 4) {
    const float e = std::max(1.0f, r.edgeWidth * unit);
    p.Shape(
        0, 0, W, H,
        [&](float x, float y) {
          const float d = Painter::RoundBox(x, y, W * 0.5f, H * 0.5f, W * 0.5f, H * 0.5f, rad);
          return std::fabs(d + e * 0.5f) - e * 0.5f;
        },
        r.edge);
  }
}

// A stage floor: a vertical gradient in the region's palette with a pattern picked by the map
// code, lighter toward the middle where the fight stands.
void PaintFloor(Painter& p, const Recipe& r, long n, float unit) {
  const float W = static_cast<float>(p.fullW), H = static_cast<float>(p.fullH);
  const std::size_t region = static_cast<std::size_t>((n / r.regionSize) % static_cast<long>(r.palettes.size()));
  const auto& pal = r.palettes[region];
  const std::uint32_t hv = Mix(static_cast<std::uint32_t>(n));
  const std::string pattern = r.patterns.empty() ? "tiles" : r.patterns[hv % r.patterns.size()];
  p.Box(0, 0, W, H, 0, [&](float, float y) { return Lerp(pal[0], pal[1], y / H); });
  const Color ink = Alpha(pal[2], 0.22f);
  const float cell = std::max(6.0f, (24.0f + static_cast<float>((hv >> 8) % 24)) * unit);
  if (pattern == "stripes") {
    p.Shape(
        0, 0, W, H,
        [&](float x, float y) {
          const float v = std::fmod(x + y + 1e4f * cell, cell);
          return std::fabs(v - cell * 0.5f) - cell * 0.18f;
        },
        ink);
  } else if (pattern == "dots") {
    p.Shape(
        0, 0, W, H,
        [&](float x, float y) {
          const float gx = std::fmod(x, cell) - cell * 0.5f, gy = std::fmod(y, cell) - cell * 0.5f;
          return std::hypot(gx, gy) - cell * 0.16f;
        },
        ink);
  } else if (pattern == "waves") {
    p.Shape(
        0, 0, W, H,
        [&](float x, float y) {
          const float v = std::fmod(y + std::sin(x / cell * 3.14159f) * cell * 0.25f + 1e4f * cell, cell);
          return std::fabs(v - cell * 0.5f) - std::max(1.0f, cell * 0.06f);
        },
        ink);
  } else {  // tiles: a stone grid with shifted rows
    p.Shape(
        0, 0, W, H,
        [&](float x, float y) {
          const int row = static_cast<int>(y / cell);
          const float sx = row % 2 ? cell * 0.5f : 0.0f;
          const float gx = std::fmod(x + sx, cell), gy = std::fmod(y, cell);
          const float d = std::min(std::min(gx, cell - gx), std::min(gy, cell - gy));
          return d - std::max(1.0f, cell * 0.04f);
        },
        ink);
  }
  // Light in the middle, dark at the sides.
  p.Shape(
      0, 0, W, H,
      [&](float x, float) {
        const float t = std::fabs(x / W - 0.5f) * 2.0f;
        return t > 0.55f ? -1.0f : 1.0f;
      },
      [&](float x, float) {
        const float t = (std::fabs(x / W - 0.5f) * 2.0f - 0.55f) / 0.45f;
        return Color{0, 0, 0, std::clamp(t, 0.0f, 1.0f) * 0.35f};
      });
}

// A night landscape: the sky lit toward its horizon, a moon in its glow, stars, two ridges of
// hills, the far one lit by the moon's side, and a castle on the near hill. palettes[0] is the
// sky (top, horizon, moon), palettes[1] the land (far hills, near hills, lit windows).
void PaintScenery(Painter& p, const Recipe& r, long n) {
  const float W = static_cast<float>(p.w), H = static_cast<float>(p.h);
  const auto& sky = r.palettes[0];
  const auto& land = r.palettes[1];
  const std::uint32_t hv = Mix(static_cast<std::uint32_t>(n));
  const float horizon = H * 0.72f;
  // The sky turns a little warmer away from the moon's side.
  p.Box(0, 0, W, H, 0, [&](float x, float y) {
    const Color c = Lerp(sky[0], sky[1], std::clamp(y / horizon, 0.0f, 1.0f));
    return Lerp(c, Color{c.r * 1.25f + 0.03f, c.g * 0.85f, c.b, 1.0f}, (1.0f - x / W) * 0.5f);
  });
  // The moon's glow, then its disc.
  const float mx = W * 0.72f, my = H * 0.2f, mr = std::min(W, H) * 0.07f;
  p.Shape(
      0, 0, W, H, [](float, float) { return -1.0f; },
      [&](float x, float y) {
        const float d = std::hypot(x - mx, y - my) / (mr * 7.0f);
        return Alpha(sky[2], std::clamp(1.0f - d, 0.0f, 1.0f) * std::clamp(1.0f - d, 0.0f, 1.0f) * 0.45f);
      });
  const int stars = 160;
  for (int i = 0; i < stars; ++i) {
    const std::uint32_t a = Mix(hv + static_cast<std::uint32_t>(i) * 2654435761u);
    const float sx = static_cast<float>(a % 10000) / 10000.0f * W;
    const float sy = static_cast<float>((a >> 14) % 10000) / 10000.0f * horizon * 0.8f;
    const float sr = std::max(0.6f, std::min(W, H) * (0.0015f + static_cast<float>((a >> 7) % 3) * 0.0012f));
    p.Circle(sx, sy, sr, Alpha(Color::White(), 0.45f + static_cast<float>((a >> 3) % 5) * 0.1f));
  }
  p.Circle(mx, my, mr, Lerp(sky[2], Color::White(), 0.35f));
  p.Circle(mx - mr * 0.3f, my - mr * 0.2f, mr * 0.22f, Alpha(sky[1], 0.18f));
  p.Circle(mx + mr * 0.35f, my + mr * 0.3f, mr * 0.15f, Alpha(sky[1], 0.15f));
  // Ridges: heights from a few waves, shaded downwards and lit on the moon's side.
  const auto ridge = [&](float base, float amp, float period, std::uint32_t seed) {
    return [=](float x) {
      const float ph = static_cast<float>(seed % 628) / 100.0f;
      return base + amp * std::sin(x / period + ph) + amp * 0.4f * std::sin(x / (period * 0.37f) + ph * 2.0f);
    };
  };
  const auto far = ridge(H * 0.66f, H * 0.04f, W * 0.16f, hv);
  const auto nearRidge = ridge(H * 0.8f, H * 0.025f, W * 0.22f, hv >> 9);
  p.Shape(
      0, 0, W, H, [&](float x, float y) { return far(x) - y; },
      [&](float x, float y) {
        const float lit = std::clamp(1.0f - std::fabs(x - mx) / W, 0.0f, 1.0f) * 0.35f;
        return Lerp(Lerp(land[0], sky[2], lit * 0.5f), land[1], std::clamp((y - far(x)) / (H * 0.25f), 0.0f, 1.0f));
      });
  // The castle on the near hill: a wall with crenels, two towers and a keep with a spire.
  const float cx = W * 0.3f, base = nearRidge(cx) + H * 0.01f, u = std::min(W, H) / 100.0f;
  const Color stone = Lerp(land[1], Color::Black(), 0.35f);
  p.Box(cx - 18 * u, base - 10 * u, cx + 18 * u, base + 2 * u, 0, stone);
  for (int i = -4; i <= 4; ++i)
    p.Box(cx + static_cast<float>(i) * 4 * u - 1.2f * u, base - 12 * u, cx + static_cast<float>(i) * 4 * u + 1.2f * u,
          base - 9 * u, 0, stone);
  for (float tx : {cx - 16 * u, cx + 16 * u}) {
    p.Box(tx - 3.5f * u, base - 20 * u, tx + 3.5f * u, base, 0, stone);
    p.Shape(
        tx - 5 * u, base - 28 * u, tx + 5 * u, base - 19 * u,
        [=](float x, float y) {
          return std::max(y - (base - 20 * u), std::fabs(x - tx) * 1.6f - (y - (base - 28 * u)));
        },
        stone);
  }
  p.Box(cx - 5 * u, base - 30 * u, cx + 5 * u, base, 0, stone);
  p.Shape(
      cx - 7 * u, base - 42 * u, cx + 7 * u, base - 29 * u,
      [=](float x, float y) { return std::max(y - (base - 30 * u), std::fabs(x - cx) * 1.9f - (y - (base - 42 * u))); },
      stone);
  for (const auto& [wx, wy] : {std::pair{cx - 1.5f * u, base - 24 * u}, std::pair{cx + 1.5f * u, base - 24 * u},
                               std::pair{cx - 16 * u, base - 15 * u}, std::pair{cx + 16 * u, base - 15 * u},
                               std::pair{cx - 8 * u, base - 6 * u}, std::pair{cx + 8 * u, base - 6 * u}}) {
    p.Shape(
        0, 0, W, H, [](float, float) { return -1.0f; },
        [&, wx, wy](float x, float y) {
          const float d = std::hypot(x - wx, y - wy) / (6 * u);
          return Alpha(land[2], std::clamp(1.0f - d, 0.0f, 1.0f) * 0.35f);
        });
    p.Box(wx - 0.7f * u, wy - 1.4f * u, wx + 0.7f * u, wy + 1.0f * u, 0.4f * u, land[2]);
  }
  p.Shape(
      0, 0, W, H, [&](float x, float y) { return nearRidge(x) - y; },
      [&](float x, float y) {
        return Lerp(land[1], Lerp(land[1], Color::Black(), 0.6f),
                    std::clamp((y - nearRidge(x)) / (H * 0.2f), 0.0f, 1.0f));
      });
  // Mist along the foot of the far hills.
  p.Shape(
      0, 0, W, H, [](float, float) { return -1.0f; },
      [&](float, float y) {
        const float d = std::fabs(y - H * 0.74f) / (H * 0.05f);
        return Alpha(Lerp(sky[1], Color::White(), 0.3f), std::clamp(1.0f - d, 0.0f, 1.0f) * 0.22f);
      });
}

enum class Foe { Hero, Enemy, Boss };

Foe FoeOf(const Recipe& r, long n) {
  for (const auto& [a, b] : r.bosses)
    if (n >= a && n <= b) return Foe::Boss;
  for (const auto& [a, b] : r.enemies)
    if (n >= a && n <= b) return Foe::Enemy;
  return Foe::Hero;
}

// A face from a number: skin, hair, eyes and mouth picked from its bits. Enemies get slanted
// eyes, horns and a darker skin; bosses a crown besides.
void PaintFace(Painter& p, long n, Foe foe, float cx, float cy, float s) {
  const std::uint32_t h = Mix(static_cast<std::uint32_t>(n) * 2654435761u + 17u);
  static const Color kSkins[] = {{0.98f, 0.85f, 0.72f, 1},
                                 {0.90f, 0.72f, 0.56f, 1},
                                 {0.72f, 0.52f, 0.38f, 1},
                                 {0.52f, 0.36f, 0.26f, 1},
                                 {0.96f, 0.80f, 0.80f, 1}};
  static const Color kHair[] = {{0.20f, 0.14f, 0.10f, 1}, {0.90f, 0.78f, 0.40f, 1}, {0.70f, 0.22f, 0.16f, 1},
                                {0.25f, 0.30f, 0.55f, 1}, {0.85f, 0.85f, 0.90f, 1}, {0.40f, 0.62f, 0.30f, 1},
                                {0.55f, 0.30f, 0.60f, 1}};
  static const Color kFoeSkins[] = {
      {0.45f, 0.62f, 0.35f, 1}, {0.55f, 0.40f, 0.62f, 1}, {0.62f, 0.30f, 0.28f, 1}, {0.40f, 0.45f, 0.55f, 1}};
  const Color skin = foe == Foe::Hero ? kSkins[h % 5] : kFoeSkins[h % 4];
  const Color hair = kHair[(h >> 3) % 7];
  const float r = s * 0.5f;
  if (foe != Foe::Hero) {
    // Horns.
    const Color horn{0.92f, 0.88f, 0.78f, 1};
    p.Polygon({{cx - r * 0.62f, cy - r * 0.35f}, {cx - r * 0.30f, cy - r * 0.55f}, {cx - r * 0.78f, cy - r * 1.0f}},
              horn);
    p.Polygon({{cx + r * 0.62f, cy - r * 0.35f}, {cx + r * 0.30f, cy - r * 0.55f}, {cx + r * 0.78f, cy - r * 1.0f}},
              horn);
  }
  p.Circle(cx, cy + r * 0.05f, r * 0.72f, skin);
  if (foe == Foe::Hero) {
    // Hair: a cap over the top, in one of three cuts.
    const int cut = static_cast<int>((h >> 6) % 3);
    p.Shape(
        cx - r, cy - r, cx + r, cy + r,
        [&](float x, float y) {
          const float d = std::hypot(x - cx, y - (cy + r * 0.05f)) - r * 0.76f;
          const float line = cut == 0 ? cy - r * 0.25f : cut == 1 ? cy - r * 0.1f + (x - cx) * 0.4f : cy - r * 0.35f;
          return std::max(d, y - line);
        },
        hair);
  }
  // Eyes.
  const float ex = r * (0.24f + static_cast<float>((h >> 9) % 4) * 0.03f), ey = cy + r * 0.02f;
  const float er = r * (0.09f + static_cast<float>((h >> 11) % 3) * 0.02f);
  const Color eye = foe == Foe::Hero ? Color{0.12f, 0.12f, 0.16f, 1} : Color{1.0f, 0.85f, 0.15f, 1};
  if (foe == Foe::Hero) {
    p.Circle(cx - ex, ey, er, eye);
    p.Circle(cx + ex, ey, er, eye);
    p.Circle(cx - ex + er * 0.35f, ey - er * 0.35f, er * 0.35f, Color::White());
    p.Circle(cx + ex + er * 0.35f, ey - er * 0.35f, er * 0.35f, Color::White());
  } else {
    p.Polygon({{cx - ex - er * 1.3f, ey - er}, {cx - ex + er * 1.3f, ey + er * 0.2f}, {cx - ex - er, ey + er}}, eye);
    p.Polygon({{cx + ex + er * 1.3f, ey - er}, {cx + ex - er * 1.3f, ey + er * 0.2f}, {cx + ex + er, ey + er}}, eye);
  }
  // Mouth: a smile, a line or an open mouth; enemies show teeth.
  const int mouth = static_cast<int>((h >> 13) % 3);
  const float my = cy + r * 0.36f, mw = r * (0.18f + static_cast<float>((h >> 15) % 3) * 0.04f);
  const Color lip{0.45f, 0.15f, 0.15f, 1};
  if (foe != Foe::Hero) {
    p.Box(cx - mw * 1.2f, my - r * 0.06f, cx + mw * 1.2f, my + r * 0.08f, r * 0.03f, Color{0.2f, 0.05f, 0.05f, 1});
    p.Polygon({{cx - mw * 0.8f, my - r * 0.06f}, {cx - mw * 0.5f, my + r * 0.04f}, {cx - mw * 0.2f, my - r * 0.06f}},
              Color::White());
    p.Polygon({{cx + mw * 0.2f, my - r * 0.06f}, {cx + mw * 0.5f, my + r * 0.04f}, {cx + mw * 0.8f, my - r * 0.06f}},
              Color::White());
  } else if (mouth == 0) {
    p.Shape(
        cx - mw * 1.5f, my - mw, cx + mw * 1.5f, my + mw,
        [&](float x, float y) {
          const float d = std::fabs(std::hypot(x - cx, y - (my - mw * 0.6f)) - mw) - r * 0.025f;
          return y < my - mw * 0.3f ? 1.0f : d;
        },
        lip);
  } else if (mouth == 1) {
    p.Box(cx - mw, my - r * 0.02f, cx + mw, my + r * 0.025f, r * 0.02f, lip);
  } else {
    p.Circle(cx, my, r * 0.08f, lip);
  }
  if (foe == Foe::Boss) {
    const Color gold{1.0f, 0.82f, 0.2f, 1};
    const float top = cy - r * 0.62f;
    p.Polygon({{cx - r * 0.42f, top + r * 0.12f},
               {cx - r * 0.42f, top - r * 0.22f},
               {cx - r * 0.22f, top - r * 0.05f},
               {cx, top - r * 0.32f},
               {cx + r * 0.22f, top - r * 0.05f},
               {cx + r * 0.42f, top - r * 0.22f},
               {cx + r * 0.42f, top + r * 0.12f}},
              gold);
  }
}

// A token: a backing disc (a spiked disc for enemies, with a gold rim for bosses), the face,
// the element ring, the class emblem and the rarity stars.
void PaintToken(Painter& p, const Recipe& r, long n, const TokenLook& look) {
  const float s = static_cast<float>(std::min(p.w, p.h));
  const float cx = static_cast<float>(p.w) * 0.5f, cy = static_cast<float>(p.h) * 0.5f, R = s * 0.5f;
  const Foe foe = FoeOf(r, n);
  const std::uint32_t h = Mix(static_cast<std::uint32_t>(n));
  if (foe == Foe::Hero) {
    const Color back = Lerp(r.fill, ColorFromName(std::to_string(n)), 0.35f);
    p.Circle(cx, cy, R, Scaled(back, 0.55f));
  } else {
    // A saw-toothed rim.
    std::vector<Vec2> pts;
    const int teeth = foe == Foe::Boss ? 16 : 12;
    for (int i = 0; i < teeth * 2; ++i) {
      const float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(teeth);
      const float rr = i % 2 ? R * 0.86f : R;
      pts.push_back({cx + std::sin(a) * rr, cy - std::cos(a) * rr});
    }
    p.Polygon(pts, foe == Foe::Boss ? Color{0.95f, 0.72f, 0.15f, 1} : Color{0.55f, 0.08f, 0.08f, 1});
    p.Circle(cx, cy, R * 0.84f, Color{0.22f, 0.05f, 0.06f, 1});
  }
  PaintFace(p, n, foe, cx, cy + R * 0.06f, R * 1.6f);
  const float ring = std::max(2.0f, R * 0.14f);
  p.Ring(cx, cy, foe == Foe::Hero ? R : R * 0.86f, ring, look.ring);
  if (foe == Foe::Boss) p.Ring(cx, cy, R * 0.86f - ring, std::max(1.0f, ring * 0.4f), Color{1.0f, 0.85f, 0.3f, 1});
  // Class emblem on a small disc at the top right.
  const auto& glyphs = T().classGlyphs;
  if (!look.unitClass.empty()) {
    if (auto g = glyphs.find("class_" + look.unitClass); g != glyphs.end()) {
      const float er = R * 0.3f, ex = cx + R * 0.68f, ey = cy - R * 0.68f;
      p.Circle(ex, ey, er, Color{0.1f, 0.1f, 0.12f, 1});
      p.Ring(ex, ey, er, std::max(1.0f, er * 0.15f), look.ring);
      p.Glyph(IconFont(static_cast<int>(er * 1.4f)), g->second, ex, ey, Color::White());
    }
  }
  // Rarity stars along the bottom.
  const int stars = std::clamp(look.rarity, 0, 7);
  const float sr = R * 0.15f;
  for (int i = 0; i < stars; ++i) {
    const float x = cx + (static_cast<float>(i) - static_cast<float>(stars - 1) * 0.5f) * sr * 1.7f;
    p.Star(x, cy + R * 0.82f, sr * 1.15f, Color{0.2f, 0.1f, 0, 1});
    p.Star(x, cy + R * 0.82f, sr, Color{1.0f, 0.84f, 0.2f, 1});
  }
  (void)h;
}

// A standing figure (a guide, a story character): a long robe in the recipe's fill with a lit
// side and a belt, the arms at its sides, a collar, and the head with its face and hair from
// the number, on a clear ground.
void PaintFigure(Painter& p, const Recipe& r, long n) {
  const float W = static_cast<float>(p.w), H = static_cast<float>(p.h);
  const float s = std::min(W, H * 0.62f), cx = W * 0.5f;
  const float headR = s * 0.22f, headY = H * 0.2f;
  const float shoulderY = headY + headR * 1.25f, footY = H * 0.98f;
  const float shoulderW = s * 0.3f, hemW = s * 0.46f;
  const Color robe = r.fill, dark = Scaled(robe, 0.62f), lit = Scaled(robe, 1.25f);
  // The robe: a trapezoid from the shoulders to the hem, shaded across.
  auto robeAt = [&](float x, float y) {
    const float t = std::clamp((y - shoulderY) / (footY - shoulderY), 0.0f, 1.0f);
    const float half = shoulderW + (hemW - shoulderW) * t;
    const float u = std::clamp((x - (cx - half)) / (2.0f * half), 0.0f, 1.0f);
    return Lerp(Lerp(lit, robe, u * 1.4f > 1.0f ? 1.0f : u * 1.4f), dark, std::max(0.0f, u - 0.55f) * 1.6f);
  };
  p.Shape(
      0, shoulderY - s * 0.06f, W, footY,
      [&](float x, float y) {
        const float t = std::clamp((y - shoulderY) / (footY - shoulderY), 0.0f, 1.0f);
        const float half = shoulderW + (hemW - shoulderW) * t;
        const float side = std::fabs(x - cx) - half;
        const float top = shoulderY - y, bottom = y - footY;
        // Rounded shoulders.
        const float shoulder = y < shoulderY + s * 0.08f
                                   ? std::hypot(std::max(0.0f, std::fabs(x - cx) - (half - s * 0.08f)),
                                                std::max(0.0f, shoulderY + s * 0.08f - y)) -
                                         s * 0.08f
                                   : side;
        return std::max({shoulder, top - s * 0.06f, bottom});
      },
      robeAt);
  // Sleeves and hands at the sides.
  const Color skin{0.96f, 0.82f, 0.70f, 1};
  for (float side : {-1.0f, 1.0f}) {
    const float ax = cx + side * (shoulderW + s * 0.02f);
    p.Shape(
        ax - s * 0.12f, shoulderY, ax + s * 0.12f, H * 0.62f,
        [&](float x, float y) {
          const float t = std::clamp((y - shoulderY) / (H * 0.6f - shoulderY), 0.0f, 1.0f);
          return std::fabs(x - (ax + side * t * s * 0.05f)) - s * (0.06f + 0.03f * t);
        },
        dark);
    p.Circle(ax + side * s * 0.05f, H * 0.6f + s * 0.04f, s * 0.055f, skin);
  }
  // A belt and a collar in a lighter trim.
  const Color trim = Lerp(robe, Color{1.0f, 0.86f, 0.4f, 1}, 0.7f);
  const float beltY = shoulderY + (footY - shoulderY) * 0.3f;
  const float beltHalf = shoulderW + (hemW - shoulderW) * 0.3f;
  p.Box(cx - beltHalf, beltY - s * 0.025f, cx + beltHalf, beltY + s * 0.025f, s * 0.01f, trim);
  p.Polygon({{cx - s * 0.12f, shoulderY - s * 0.02f},
             {cx + s * 0.12f, shoulderY - s * 0.02f},
             {cx, shoulderY + s * 0.14f}},
            trim);
  // The head: the face and hair of the number, a neck under it.
  p.Box(cx - s * 0.05f, headY + headR * 0.7f, cx + s * 0.05f, shoulderY + s * 0.02f, s * 0.02f, Scaled(skin, 0.9f));
  PaintFace(p, n, Foe::Hero, cx, headY, headR * 2.2f);
}

// A square hero picture for a thumbnail: the face on a backing in the hero's colour.
void PaintPortrait(Painter& p, const Recipe& r, long n, float unit) {
  const float W = static_cast<float>(p.w), H = static_cast<float>(p.h);
  const Color back = Lerp(r.fill, ColorFromName(std::to_string(n)), 0.5f);
  p.Box(0, 0, W, H, r.corner * unit,
        [&](float, float y) { return Lerp(Scaled(back, 1.1f), Scaled(back, 0.6f), y / H); });
  const float s = std::min(W, H);
  PaintFace(p, n, Foe::Hero, W * 0.5f, H * 0.55f, s * 0.95f);
}

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Token paintings at their step's side, by the token's key at that side.
std::map<std::string, Painter, std::less<>>& TokenPaintings() {
  static std::map<std::string, Painter, std::less<>> paintings;
  return paintings;
}
// The side each token (by name and look) was last drawn at.
constexpr std::size_t kMaxTokenSides = 256;
std::unordered_map<std::string, int>& LastTokenSides() {
  static std::unordered_map<std::string, int> sides;
  return sides;
}
std::size_t& PaintedTokenCount() {
  static std::size_t painted = 0;
  return painted;
}
std::size_t& PaintedPixelCount() {
  static std::size_t painted = 0;
  return painted;
}
std::size_t& KeptStretchCount() {
  static std::size_t kept = 0;
  return kept;
}

// Shrinks a painting into a smaller painter: each pixel samples the painting at its centre,
// between the four nearest pixels, weighed by their alpha (a clear pixel lends no colour).
void Shrink(const Painter& from, Painter& into) {
  const float kx = static_cast<float>(from.w) / static_cast<float>(into.w);
  const float ky = static_cast<float>(from.h) / static_cast<float>(into.h);
  auto at = [&](int x, int y) {
    return &from.px[static_cast<std::size_t>((std::clamp(y, 0, from.h - 1) * from.w + std::clamp(x, 0, from.w - 1)) *
                                             4)];
  };
  for (int y = 0; y < into.h; ++y)
    for (int x = 0; x < into.w; ++x) {
      const float sx = (static_cast<float>(x) + 0.5f) * kx - 0.5f, sy = (static_cast<float>(y) + 0.5f) * ky - 0.5f;
      const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
      float sum[4] = {0, 0, 0, 0};
      const float weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
      const float* corners[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
      for (int i = 0; i < 4; ++i) {
        const float wa = weights[i] * corners[i][3];
        for (int c = 0; c < 3; ++c) sum[c] += corners[i][c] * wa;
        sum[3] += wa;
      }
      float* out = &into.px[static_cast<std::size_t>((y * into.w + x) * 4)];
      for (int c = 0; c < 3; ++c) out[c] = sum[3] > 0.0f ? sum[c] / sum[3] : 0.0f;
      out[3] = sum[3];
    }
}

// A picture with no other way to be painted than whole (see KeptPicture).
SDL_Surface* PaintWhole(int&) { return nullptr; }

// The kept picture for a key: the painted picture of `baseKey` (made on first use by
// `paintSurface` when it gives one, else by `paint` into a painter of the picture's size) times
// a tint (bytes; 255 leaves a channel as it is). Both give the margin inside which the picture
// may be opaque.
template <typename PaintSurface, typename Paint>
const CachedPicture* KeptPicture(SDL_Renderer* renderer, const std::string& key, const std::string& baseKey, int w,
                                 int h, bool grey, const std::array<Uint8, 3>& tint, bool keepPixels,
                                 PaintSurface paintSurface, Paint paint) {
  auto& pics = Pictures();
  if (auto it = pics.find(key); it != pics.end()) return it->second.texture ? &it->second : nullptr;
  if (pics.size() >= kMaxPictures) DropPictures();
  auto base = Bases().find(baseKey);
  if (base == Bases().end()) {
    if (Bases().size() >= kMaxPictures) DropBases();
    PaintedPixelCount() += static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    Painted painted;
    painted.surface = paintSurface(painted.margin);
    if (!painted.surface) {
      Painter p(w, h);
      painted.margin = paint(p);
      painted.surface = p.ToSurface(grey);
    }
    base = Bases().emplace(baseKey, painted).first;
  }
  const int margin = base->second.margin;
  CachedPicture made{nullptr, w, h};
  made.box = {0, 0, w, h};
  SDL_Surface* surface = base->second.surface
                             ? SDL_ConvertSurfaceFormat(base->second.surface, SDL_PIXELFORMAT_ARGB8888, 0)
                             : nullptr;
  if (surface) {
    SDL_LockSurface(surface);
    auto row = [&](int y) {
      return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
    };
    if (tint[0] != 255 || tint[1] != 255 || tint[2] != 255) {
      // A pixel like the last one takes its result: a frame's rows are long runs of one colour.
      std::uint32_t last = 0, lastTinted = 0;
      bool any = false;
      for (int y = 0; y < h; ++y) {
        std::uint32_t* r = row(y);
        for (int x = 0; x < w; ++x) {
          const std::uint32_t v = r[x];
          if (!any || v != last) {
            any = true;
            last = v;
            lastTinted = (v & 0xff000000u) | ((((v >> 16) & 0xffu) * tint[0] / 255u) << 16) |
                         ((((v >> 8) & 0xffu) * tint[1] / 255u) << 8) | ((v & 0xffu) * tint[2] / 255u);
          }
          r[x] = lastTinted;
        }
      }
    }
    auto pixel = [&](int x, int y) { return row(y)[x]; };
    if (margin >= 0 && w > 2 * margin && h > 2 * margin) {
      // The middle: opaque, and in bands of one colour when each row is one colour.
      bool opaque = true, rowsPlain = true;
      for (int y = margin; opaque && y < h - margin; ++y) {
        const std::uint32_t first = pixel(margin, y);
        for (int x = margin; x < w - margin; ++x) {
          const std::uint32_t v = pixel(x, y);
          if ((v >> 24) != 0xffu) {
            opaque = false;
            break;
          }
          if (v != first) rowsPlain = false;
        }
      }
      if (opaque) {
        made.solid = {margin, margin, w - 2 * margin, h - 2 * margin};
        auto opaqueBox = [&](int x0, int y0, int x1, int y1) {
          for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
              if ((pixel(x, y) >> 24) != 0xffu) return false;
          return true;
        };
        made.edgesOpaque = opaqueBox(margin, 0, w - margin, margin) && opaqueBox(margin, h - margin, w - margin, h) &&
                           opaqueBox(0, margin, margin, h - margin) && opaqueBox(w - margin, margin, w, h - margin);
        if (rowsPlain)
          for (int y = margin; y < h - margin; ++y) {
            const std::uint32_t v = pixel(margin, y);
            if (!made.bands.empty() && made.bands.back().argb == v) {
              ++made.bands.back().h;
            } else {
              made.bands.push_back({y, 1, v});
            }
          }
      }
    }
    if (made.solid.w <= 0) {
      // No opaque middle inside the painter's margin (an icon's round backing): keep to the
      // visible part, and find the largest opaque box about its centre by halving steps.
      int x0 = w, y0 = h, x1 = 0, y1 = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (pixel(x, y) >> 24) {
            x0 = std::min(x0, x);
            x1 = std::max(x1, x + 1);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y + 1);
          }
      if (x1 <= x0 || y1 <= y0) {
        made.box = {0, 0, 0, 0};
      } else {
        made.box = {x0, y0, x1 - x0, y1 - y0};
        auto inner = [&](float f) {
          const int iw = static_cast<int>(static_cast<float>(x1 - x0) * f);
          const int ih = static_cast<int>(static_cast<float>(y1 - y0) * f);
          return SDL_Rect{x0 + (x1 - x0 - iw) / 2, y0 + (y1 - y0 - ih) / 2, iw, ih};
        };
        auto opaqueRect = [&](const SDL_Rect& q) {
          for (int y = q.y; y < q.y + q.h; ++y)
            for (int x = q.x; x < q.x + q.w; ++x)
              if ((pixel(x, y) >> 24) != 0xffu) return false;
          return true;
        };
        float lo = 0.0f, hi = 1.0f;
        for (int step = 0; step < 7; ++step) {
          const float mid = (lo + hi) * 0.5f;
          (opaqueRect(inner(mid)) ? lo : hi) = mid;
        }
        const SDL_Rect q = inner(lo);
        // Worth splitting only when the opaque part is a good share of the picture.
        if (q.w * q.h * 4 >= made.box.w * made.box.h) made.solid = q;
      }
    }
    if (keepPixels) {
      made.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
      for (int y = 0; y < h; ++y) std::copy_n(row(y), w, made.pixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
      FindPixelRuns(made);
      const std::uint32_t first = made.pixels.empty() ? 0u : made.pixels.front();
      made.plain = !made.pixels.empty() && (first >> 24) == 0xffu &&
                   std::all_of(made.pixels.begin(), made.pixels.end(), [first](std::uint32_t v) { return v == first; });
      made.plainArgb = first;
    }
    SDL_UnlockSurface(surface);
    made.texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (made.texture) SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
  }
  KeysByRenderer()[renderer].push_back(key);
  auto [it, ok] = pics.emplace(key, std::move(made));
  return it->second.texture ? &it->second : nullptr;
}

// A see-through pixel (alpha 1 to 254) over the screen's, as the software renderer blends
// them: each channel's two products rounded down apart, the screen's alpha raised the same
// way with the picture's counted as full.
inline std::uint32_t Over(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24, na = 255u - a;
  const std::uint32_t rb = ((((s & 0xff00ffu) * a) >> 8) & 0xff00ffu) + ((((d & 0xff00ffu) * na) >> 8) & 0xff00ffu);
  const std::uint32_t ag = (((((s >> 8) & 0xffu) | 0xff0000u) * a >> 8) & 0xff00ffu) +
                           (((((d >> 8) & 0xff00ffu) * na) >> 8) & 0xff00ffu);
  return rb | (ag << 8);
}

// A pixel of a faded picture (the renderer's alpha modulation `fade`, 1 to 254) over the
// screen's, as the software renderer blends them: the alpha scaled, the colour weighted by
// it, each product divided by 255 and rounded down.
inline std::uint32_t FadedOver(std::uint32_t s, std::uint32_t d, std::uint32_t fade) {
  const std::uint32_t a = (s >> 24) * fade / 255u, na = 255u - a;
  std::uint32_t out = (a + na * (d >> 24) / 255u) << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t c = ((s >> shift) & 0xffu) * a / 255u;
    out |= (c + na * ((d >> shift) & 0xffu) / 255u) << shift;
  }
  return out;
}

// Four pixels of `Over` and of `FadedOver` at a time, channel by channel as sixteen bytes (B, G,
// R, A in memory on a little-endian machine): the same sums of the same products, laid out so
// that the compiler makes vector steps of them (the faded alpha is FadedOver's own). Each channel is S * a + D * (255 -
// a), with the picture's alpha channel counted as full (S = 255); `Over` divides each product by 256, `FadedOver` by
// 255 (for n up to 255 * 255, n / 255 rounded down is (n + 1 + n / 256) / 256).
constexpr bool kBytesInOrder = std::endian::native == std::endian::little;
// The four pixels' S, a and 255 - a bytes (each pixel's alpha in all four of its bytes).
inline void Spread4(const std::uint32_t* from, std::uint32_t fade, std::uint8_t* s, std::uint8_t* a, std::uint8_t* n) {
  std::uint32_t sv[4], av[4], nv[4];
  for (int p = 0; p < 4; ++p) {
    std::uint32_t alpha = from[p] >> 24;
    if (fade < 255u) alpha = alpha * fade / 255u;
    sv[p] = from[p] | 0xff000000u;
    av[p] = alpha * 0x01010101u;
    nv[p] = (255u - alpha) * 0x01010101u;
  }
  std::memcpy(s, sv, 16);
  std::memcpy(a, av, 16);
  std::memcpy(n, nv, 16);
}
inline void Over4(const std::uint32_t* from, std::uint32_t* to) {
  std::uint8_t s[16], d[16], a[16], n[16], out[16];
  Spread4(from, 255u, s, a, n);
  std::memcpy(d, to, sizeof d);
  for (int j = 0; j < 16; ++j)
    out[j] = static_cast<std::uint8_t>(((unsigned{s[j]} * a[j]) >> 8) + ((unsigned{d[j]} * n[j]) >> 8));
  std::memcpy(to, out, sizeof out);
}
inline void FadedOver4(const std::uint32_t* from, std::uint32_t* to, std::uint32_t fade) {
  std::uint8_t s[16], d[16], a[16], n[16], out[16];
  Spread4(from, fade, s, a, n);
  std::memcpy(d, to, sizeof d);
  auto div255 = [](unsigned v) { return (v + 1u + (v >> 8)) >> 8; };
  for (int j = 0; j < 16; ++j)
    out[j] = static_cast<std::uint8_t>(div255(unsigned{s[j]} * a[j]) + div255(unsigned{d[j]} * n[j]));
  std::memcpy(to, out, sizeof out);
}
// Blends a run four pixels at a time; four like the last four (the picture's and the screen's
// pixels, a faded panel over a plain part of the screen) take the last four's result.
template <typename Four>
inline int BlendRun4(const std::uint32_t* from, std::uint32_t* to, int x, int x1, Four four) {
  std::uint32_t lastFrom[4] = {}, lastTo[4] = {}, lastOut[4] = {};
  bool last = false;
  for (; x + 4 <= x1; x += 4) {
    if (last && std::memcmp(from + x, lastFrom, sizeof lastFrom) == 0 &&
        std::memcmp(to + x, lastTo, sizeof lastTo) == 0) {
      std::memcpy(to + x, lastOut, sizeof lastOut);
      continue;
    }
    std::memcpy(lastFrom, from + x, sizeof lastFrom);
    std::memcpy(lastTo, to + x, sizeof lastTo);
    four(from + x, to + x);
    std::memcpy(lastOut, to + x, sizeof lastOut);
    last = true;
  }
  return x;
}

// Whether `Over` (fade 255) or `FadedOver` gives the renderer's own blend on this machine,
// checked once per kind (a few milliseconds) by blending every alpha over a few screen
// colours both ways; when not, such pictures are blended by the renderer.
bool BlendMatchesRenderer(bool faded) {
  auto probe = [](const std::vector<std::uint32_t>& fades, std::size_t screenCount) {
    constexpr int kW = 256, kH = 256;  // x: the picture's colour, y: its alpha
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = src && dst ? SDL_CreateSoftwareRenderer(dst) : nullptr;
    SDL_Texture* t = nullptr;
    bool same = false;
    if (r) {
      auto* sp = static_cast<std::uint32_t*>(src->pixels);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          const auto v = static_cast<std::uint32_t>(x);
          sp[y * (src->pitch / 4) + x] = static_cast<std::uint32_t>(y) << 24 | v << 16 | (255u - v) << 8 |
                                         ((v * 37u + 11u) & 0xffu);
        }
      t = SDL_CreateTextureFromSurface(r, src);
    }
    if (t && SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND) == 0) {
      same = true;
      const std::uint32_t screens[] = {0xff000000u, 0xffffffffu, 0xff3c80c4u, 0x80f0200au};
      for (std::uint32_t fade : fades)
        for (std::size_t i = 0; i < screenCount && i < std::size(screens); ++i) {
          const std::uint32_t d = screens[i];
          SDL_FillRect(dst, nullptr, d);
          if (SDL_SetTextureAlphaMod(t, static_cast<Uint8>(fade)) != 0 || SDL_RenderCopy(r, t, nullptr, nullptr) != 0 ||
              SDL_RenderFlush(r) != 0) {
            same = false;
            break;
          }
          const auto* sp = static_cast<const std::uint32_t*>(src->pixels);
          const auto* dp = static_cast<const std::uint32_t*>(dst->pixels);
          for (int y = 0; same && y < kH; ++y)
            for (int x = 0; same && x < kW; ++x) {
              const std::uint32_t v = sp[y * (src->pitch / 4) + x], a = v >> 24;
              const std::uint32_t want = fade < 255u ? (a ? FadedOver(v, d, fade) : d)
                                         : a == 0    ? d
                                         : a == 255u ? v
                                                     : Over(v, d);
              same = dp[y * (dst->pitch / 4) + x] == want;
            }
          if (!same) break;
        }
    }
    if (t) SDL_DestroyTexture(t);
    if (r) SDL_DestroyRenderer(r);
    if (dst) SDL_FreeSurface(dst);
    if (src) SDL_FreeSurface(src);
    return same;
  };
  static const bool plain = probe({255u}, 4);
  static const bool fading = probe({77u, 200u}, 2);
  static const bool told = [] {
    if (!plain || !fading) log::Info(kArea, "the renderer blends its own way: pictures are blended by it (slower)");
    return true;
  }();
  (void)told;
  return faded ? fading : plain;
}

// The screen's own pixels when a kept picture may be written into them directly: a headless
// canvas (a software renderer drawing into a known ARGB surface, unscaled, no viewport
// offset) with the frame caches on. The clip is the renderer's, in screen pixels. Writing
// directly is the same pixels as the renderer's copies and blends, and faster: SDL copies
// rows that start 16 bytes into a cache line with streaming stores, several times slower than
// a plain copy, and it blends every pixel of a part where most are clear or opaque.
struct ScreenPixels {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;  // pixels per row
  SDL_Rect clip{0, 0, 0, 0};
};
ScreenPixels DirectScreen(const Canvas& canvas) {
  ScreenPixels out;
  SDL_Surface* s = canvas.target();
  SDL_Renderer* r = canvas.renderer();
  if (!s || !r || !s->pixels || !FrameCachesOn()) return out;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s) || s->pitch % 4 != 0) return out;
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(r, &sx, &sy);
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(r, &lw, &lh);
  SDL_Rect view{0, 0, 0, 0};
  SDL_RenderGetViewport(r, &view);
  if (sx != 1.0f || sy != 1.0f || lw != 0 || lh != 0 || view.x != 0 || view.y != 0) return out;
  if (!BlendMatchesRenderer(false)) return out;
  SDL_Rect clip{0, 0, s->w, s->h};
  if (view.w > 0 && view.h > 0) SDL_IntersectRect(&clip, &view, &clip);
  if (SDL_RenderIsClipEnabled(r)) {
    SDL_Rect c{0, 0, 0, 0};
    SDL_RenderGetClipRect(r, &c);
    if (!SDL_IntersectRect(&c, &clip, &clip)) clip = {0, 0, 0, 0};
  }
  // What the renderer has queued lands first.
  if (SDL_RenderFlush(r) != 0) return out;
  out.pixels = static_cast<std::uint32_t*>(s->pixels);
  out.pitch = s->pitch / 4;
  out.clip = clip;
  return out;
}

// Writes the part `src` of a kept picture with its top left at `at` (screen pixels), within
// the clip: opaque runs copied, see-through ones blended, clear pixels left; every visible
// pixel blended when the picture is faded (`fade` below 255).
void WriteRuns(const ScreenPixels& screen, const CachedPicture& pic, const SDL_Rect& src, SDL_Point at,
               std::uint32_t fade) {
  const int dx = at.x - src.x, dy = at.y - src.y;
  const int y0 = std::max(src.y, screen.clip.y - dy);
  const int y1 = std::min(src.y + src.h, screen.clip.y + screen.clip.h - dy);
  const int xLo = std::max(src.x, screen.clip.x - dx);
  const int xHi = std::min(src.x + src.w, screen.clip.x + screen.clip.w - dx);
  if (xLo >= xHi) return;
  for (int y = y0; y < y1; ++y) {
    const std::uint32_t* from = pic.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pic.w);
    std::uint32_t* to = screen.pixels + static_cast<std::ptrdiff_t>(y + dy) * screen.pitch + dx;
    const std::uint32_t end = pic.rowRuns[static_cast<std::size_t>(y) + 1];
    for (std::uint32_t i = pic.rowRuns[static_cast<std::size_t>(y)]; i < end; ++i) {
      const CachedPicture::Run& run = pic.runs[i];
      const int x0 = std::max<int>(run.x0, xLo), x1 = std::min<int>(run.x1, xHi);
      if (x0 >= x1) continue;
      int x = x0;
      if (fade < 255u) {
        if constexpr (kBytesInOrder)
          x = BlendRun4(from, to, x, x1, [fade](const std::uint32_t* f, std::uint32_t* t) { FadedOver4(f, t, fade); });
        for (; x < x1; ++x) to[x] = FadedOver(from[x], to[x], fade);
      } else if (run.opaque) {
        std::memcpy(to + x0, from + x0, static_cast<std::size_t>(x1 - x0) * 4);
      } else {
        if constexpr (kBytesInOrder)
          x = BlendRun4(from, to, x, x1, [](const std::uint32_t* f, std::uint32_t* t) { Over4(f, t); });
        for (; x < x1; ++x) to[x] = Over(from[x], to[x]);
      }
    }
  }
}

// Writes a picture of one opaque colour (`plain`) faded (`fade` 1 to 254) over the pixel box
// `box`, what of it lies in the clip: every pixel of the box blended as FadedOver blends that
// colour, which is the translucent fill of it at that alpha, byte for byte, without the
// picture's pixels being read.
void WritePlainFaded(const ScreenPixels& screen, const CachedPicture& pic, const SDL_Rect& box, std::uint32_t fade) {
  SDL_Rect shown{0, 0, 0, 0};
  if (!SDL_IntersectRect(&box, &screen.clip, &shown)) return;
  const std::uint32_t c = pic.plainArgb;
  const FillBlend blend(static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c),
                        static_cast<Uint8>(fade));
  BlendFill(screen.pixels, screen.pitch, shown, blend);
}

// How the renderer stretches a picture (nearest, not smoothed) over a box of whole pixels: in one
// pass, each screen pixel blended from the picture's pixel under its middle, each product
// divided by 255 (a box inside the screen), or first into a picture of the whole box, unblended,
// which it then blends over the screen as a copy at its own size is blended (a box that runs
// past the screen's edge). `Copy` is that first step alone, into a clear picture.
enum class StretchPass { OnePass, ThroughBox, Copy };

// Writes the part `src` of a kept picture stretched over the pixel box `box`, what of it lies in
// `clip`, into `pixels` (`pitch` pixels a row) as the pass writes it: the picture's opaque pixels
// copied, see-through ones blended, clear ones left; every visible one blended when faded (`fade`
// below 255). Only the visible rows and columns are stepped, and a row of the picture shown on
// several screen rows is gathered once.
void WriteStretched(std::uint32_t* pixels, int pitch, const SDL_Rect& clip, const CachedPicture& pic,
                    const SDL_Rect& src, const SDL_Rect& box, std::uint32_t fade, StretchPass pass) {
  const int x0 = std::max(box.x, clip.x), x1 = std::min(box.x + box.w, clip.x + clip.w);
  const int y0 = std::max(box.y, clip.y), y1 = std::min(box.y + box.h, clip.y + clip.h);
  if (x0 >= x1 || y0 >= y1 || src.w <= 0 || src.h <= 0) return;
  thread_local std::vector<int> cols, rows, firstCol;
  thread_local std::vector<std::uint32_t> line;
  StretchSteps(src.w, box.w, cols);
  StretchSteps(src.h, box.h, rows);
  // The first box column showing each column of the cut (or a later one), and one past the last.
  firstCol.assign(static_cast<std::size_t>(src.w) + 1, box.w);
  for (int j = box.w - 1; j >= 0; --j) firstCol[static_cast<std::size_t>(cols[static_cast<std::size_t>(j)])] = j;
  for (int k = src.w - 1; k >= 0; --k)
    firstCol[static_cast<std::size_t>(k)] = std::min(firstCol[static_cast<std::size_t>(k)],
                                                     firstCol[static_cast<std::size_t>(k) + 1]);
  line.resize(static_cast<std::size_t>(box.w));
  const int jLo = x0 - box.x, jHi = x1 - box.x;
  int gathered = -1;
  for (int y = y0; y < y1; ++y) {
    const int sy = src.y + rows[static_cast<std::size_t>(y - box.y)];
    const std::uint32_t* from = pic.pixels.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(pic.w);
    if (sy != gathered) {
      for (int j = jLo; j < jHi; ++j)
        line[static_cast<std::size_t>(j)] = from[src.x + cols[static_cast<std::size_t>(j)]];
      gathered = sy;
    }
    const std::uint32_t* in = line.data();
    std::uint32_t* to = pixels + static_cast<std::ptrdiff_t>(y) * pitch + box.x;
    const std::uint32_t end = pic.rowRuns[static_cast<std::size_t>(sy) + 1];
    for (std::uint32_t i = pic.rowRuns[static_cast<std::size_t>(sy)]; i < end; ++i) {
      const CachedPicture::Run& run = pic.runs[i];
      const int rx0 = std::max<int>(run.x0, src.x) - src.x, rx1 = std::min<int>(run.x1, src.x + src.w) - src.x;
      if (rx0 >= rx1) continue;
      const int j0 = std::max(firstCol[static_cast<std::size_t>(rx0)], jLo);
      const int j1 = std::min(firstCol[static_cast<std::size_t>(rx1)], jHi);
      if (j0 >= j1) continue;
      int j = j0;
      if (pass == StretchPass::Copy || (fade == 255u && run.opaque)) {
        std::memcpy(to + j0, in + j0, static_cast<std::size_t>(j1 - j0) * 4);
      } else if (fade < 255u || pass == StretchPass::OnePass) {
        if constexpr (kBytesInOrder)
          j = BlendRun4(in, to, j, j1, [fade](const std::uint32_t* f, std::uint32_t* t) { FadedOver4(f, t, fade); });
        for (; j < j1; ++j) to[j] = FadedOver(in[j], to[j], fade);
      } else {
        if constexpr (kBytesInOrder)
          j = BlendRun4(in, to, j, j1, [](const std::uint32_t* f, std::uint32_t* t) { Over4(f, t); });
        for (; j < j1; ++j) to[j] = Over(in[j], to[j]);
      }
    }
  }
}

// The pass the renderer takes for a box of whole pixels on a screen of that size.
StretchPass PassFor(const SDL_Rect& box, int screenW, int screenH) {
  return box.x < 0 || box.y < 0 || box.x + box.w > screenW || box.y + box.h > screenH ? StretchPass::ThroughBox
                                                                                      : StretchPass::OnePass;
}

// Whether WriteStretched gives the renderer's own stretches on this machine, checked once (a
// picture of every kind of pixel stretched larger and smaller, cut, faded, inside the screen and
// past its edges under a clip); when not, stretched pictures are left to the renderer.
bool StretchMatchesRenderer() {
  static const bool same = [] {
    constexpr int kW = 37, kH = 29, kScreenW = 64, kScreenH = 48;
    CachedPicture pic;
    pic.w = kW;
    pic.h = kH;
    pic.pixels.resize(static_cast<std::size_t>(kW) * kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const auto v = static_cast<std::uint32_t>(x * 31 + y * 17);
        const std::uint32_t a = (x + y) % 5 == 0 ? 0u : (x * y) % 3 == 0 ? 255u : (v * 7u) & 0xffu;
        pic.pixels[static_cast<std::size_t>(y * kW + x)] = a << 24 | (v & 0xffu) << 16 | ((v >> 2) & 0xffu) << 8 |
                                                           (x ^ y);
      }
    FindPixelRuns(pic);
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pic.pixels.data(), kW, kH, 32, kW * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
    SDL_Texture* t = r && from ? SDL_CreateTextureFromSurface(r, from) : nullptr;
    bool ok = t && SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND) == 0 &&
              SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest) == 0 &&
              screen->format->format == SDL_PIXELFORMAT_ARGB8888 && screen->pitch == kScreenW * 4;
    struct Probe {
      SDL_Rect src, box, clip;
    };
    const Probe probes[] = {
        {{0, 0, kW, kH}, {5, 4, 50, 37}, {0, 0, kScreenW, kScreenH}},    // larger, inside
        {{0, 0, kW, kH}, {10, 8, 20, 15}, {0, 0, kScreenW, kScreenH}},   // smaller, inside
        {{3, 4, 20, 17}, {1, 2, 57, 41}, {0, 0, kScreenW, kScreenH}},    // a cut, larger
        {{0, 0, kW, kH}, {-7, -5, 80, 61}, {3, 2, 55, 40}},              // past the edges, clipped
        {{2, 1, 33, 27}, {-3, 20, 30, 40}, {0, 0, kScreenW, kScreenH}},  // past the bottom, smaller
    };
    std::vector<std::uint32_t> want;
    for (const std::uint32_t fade : {255u, 90u})
      for (const Probe& p : probes) {
        if (!ok) break;
        auto* px = static_cast<std::uint32_t*>(screen->pixels);
        auto paint = [&] {
          for (int i = 0; i < kScreenW * kScreenH; ++i)
            px[i] = (i % 7 == 0 ? 0x80000000u : 0xff000000u) | (static_cast<std::uint32_t>(i) * 2654435761u >> 8);
        };
        paint();
        ok = SDL_SetTextureAlphaMod(t, static_cast<Uint8>(fade)) == 0 && SDL_RenderSetClipRect(r, &p.clip) == 0 &&
             SDL_RenderCopy(r, t, &p.src, &p.box) == 0 && SDL_RenderFlush(r) == 0;
        want.assign(px, px + kScreenW * kScreenH);
        paint();
        WriteStretched(px, kScreenW, p.clip, pic, p.src, p.box, fade, PassFor(p.box, kScreenW, kScreenH));
        ok = ok && std::equal(want.begin(), want.end(), px);
      }
    if (t) SDL_DestroyTexture(t);
    if (r) SDL_DestroyRenderer(r);
    if (screen) SDL_FreeSurface(screen);
    if (from) SDL_FreeSurface(from);
    if (!ok) log::Info(kArea, "the renderer stretches its own way: stretched pictures are drawn by it (slower)");
    return ok;
  }();
  return same;
}

// The kept stretch of a picture's cut over a box that runs past the screen's edge (see
// StretchedPicture), made on the second draw in a row of the same cut and box, one a frame
// (Canvas::TakeStretchTurn); null while it is not kept, or for a box inside the screen (the
// renderer stretches and blends those in one pass). A box of which less than a quarter of the
// screen shows (a button of a list scrolled past the edge) is stretched straight each time: a
// kept stretch is a picture of the whole screen, and noting such boxes would push the
// backgrounds and covers out of the few kept ones.
const CachedPicture* KeptStretched(Canvas& canvas, const CachedPicture& pic, const SDL_Rect& src, const SDL_FRect& dst,
                                   const SDL_Rect& box) {
  SDL_Surface* target = canvas.target();
  if (!target) return nullptr;
  const int w = target->w, h = target->h;
  if (PassFor(box, w, h) != StretchPass::ThroughBox) return nullptr;
  const std::int64_t shownW = std::min(box.x + box.w, w) - std::max(box.x, 0);
  const std::int64_t shownH = std::min(box.y + box.h, h) - std::max(box.y, 0);
  if (shownW <= 0 || shownH <= 0 || 4 * shownW * shownH < static_cast<std::int64_t>(w) * h) return nullptr;
  auto same = [&](const StretchedPicture& k) {
    return k.from == &pic && k.src.x == src.x && k.src.y == src.y && k.src.w == src.w && k.src.h == src.h &&
           SameBits(k.dst, dst) && k.screenW == w && k.screenH == h;
  };
  auto& kept = Stretched();
  auto it = std::find_if(kept.begin(), kept.end(), [&](const StretchedPicture& k) { return k.from == &pic; });
  if (it != kept.end() && same(*it) && it->made) return &it->shown;
  if (it == kept.end() || !same(*it)) {
    // Seen for the first time (or at another box): noted, stretched straight into the screen.
    if (it == kept.end()) {
      if (kept.size() >= kMaxStretched) kept.erase(kept.begin());
      kept.emplace_back();
      it = kept.end() - 1;
    }
    *it = StretchedPicture{&pic, src, dst, w, h, false, {}};
    return nullptr;
  }
  // The same box again: the stretch of the picture over a clear screen of the same size, which
  // the renderer blends over the screen; another picture's this frame first.
  if (!canvas.TakeStretchTurn()) return nullptr;
  ++KeptStretchCount();
  CachedPicture& shown = it->shown;
  shown.w = w;
  shown.h = h;
  shown.box = {0, 0, w, h};
  shown.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u);
  WriteStretched(shown.pixels.data(), w, {0, 0, w, h}, pic, src, box, 255u, StretchPass::Copy);
  FindPixelRuns(shown);
  it->made = true;
  return &shown;
}

// Copies a kept picture (the part `src`) to the pixel box from tl to br: at its own size in
// whole pixels when it fits, written straight into a headless screen's pixels, else by the
// renderer with its opaque middle unblended (or filled, when of one colour).
void Blit(Canvas& canvas, const CachedPicture& pic, const SDL_Rect& src, Vec2 tl, Vec2 br, float alpha, bool cropped) {
  SDL_Renderer* renderer = canvas.renderer();
  // Whole pixels at the picture's own size copy without scaling.
  const SDL_Rect at{static_cast<int>(std::lround(tl.x)), static_cast<int>(std::lround(tl.y)), src.w, src.h};
  const bool exact = std::fabs((br.x - tl.x) - static_cast<float>(src.w)) < 1.0f &&
                     std::fabs((br.y - tl.y) - static_cast<float>(src.h)) < 1.0f;
  const Uint8 fade = Byte(alpha);
  // A cut whose rounding runs past the picture is left to the renderer, which clips it to the
  // picture (and stretches what is left over the box).
  const bool inside = src.x >= 0 && src.y >= 0 && src.w > 0 && src.h > 0 && src.x + src.w <= pic.w &&
                      src.y + src.h <= pic.h;
  if (exact && inside && !pic.pixels.empty() && (fade == 255 || BlendMatchesRenderer(true))) {
    if (const ScreenPixels screen = DirectScreen(canvas); screen.pixels) {
      if (fade > 0 && fade < 255 && pic.plain) {
        WritePlainFaded(screen, pic, at, fade);
      } else if (fade > 0) {
        WriteRuns(screen, pic, src, {at.x, at.y}, fade);
      }
      return;
    }
  }
  // A stretched one, faded or not, written the way the renderer stretches it (when it does so
  // here, and the picture is not smoothed): past the screen's edge kept as stretched once drawn
  // twice at the same box, else stretched straight into the screen, only where it shows.
  SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
  if (!exact && inside && !pic.pixels.empty() && (fade == 255 || BlendMatchesRenderer(true)) &&
      SDL_GetTextureScaleMode(pic.texture, &scaleMode) == 0 && scaleMode == SDL_ScaleModeNearest) {
    const SDL_FRect dst{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    // The renderer's box in whole pixels: each of its numbers cut to an integer.
    const SDL_Rect box{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                       static_cast<int>(dst.h)};
    const ScreenPixels screen = DirectScreen(canvas);
    if (screen.pixels && box.w > 0 && box.h > 0 && (box.w != src.w || box.h != src.h) && StretchMatchesRenderer()) {
      SDL_Surface* target = canvas.target();
      const StretchPass pass = PassFor(box, target->w, target->h);
      const SDL_Rect& c = screen.clip;
      // A box inside the screen that a clip cuts is left to the renderer, which cuts the picture
      // to match.
      const bool held = box.x >= c.x && box.y >= c.y && box.x + box.w <= c.x + c.w && box.y + box.h <= c.y + c.h;
      if (pass == StretchPass::ThroughBox || held) {
        // Of one colour and faded, every pixel of the box it covers is the same blend: no
        // stretch to keep or to step.
        if (fade > 0 && fade < 255 && pic.plain) {
          WritePlainFaded(screen, pic, box, fade);
        } else if (const CachedPicture* shown = KeptStretched(canvas, pic, src, dst, box)) {
          if (fade > 0) WriteRuns(screen, *shown, {0, 0, shown->w, shown->h}, {0, 0}, fade);
        } else if (fade > 0) {
          WriteStretched(screen.pixels, screen.pitch, c, pic, src, box, fade, pass);
        }
        return;
      }
    }
  }
  SDL_SetTextureColorMod(pic.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(pic.texture, fade);
  if (!exact) {
    SDL_FRect dst{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
    SDL_RenderCopyF(renderer, pic.texture, &src, &dst);
    return;
  }
  const SDL_Rect& o = pic.solid;
  if (cropped) {
    SDL_RenderCopy(renderer, pic.texture, &src, &at);
    return;
  }
  auto copy = [&](const SDL_Rect& part) {
    if (part.w <= 0 || part.h <= 0) return;
    const SDL_Rect d{at.x + part.x, at.y + part.y, part.w, part.h};
    SDL_RenderCopy(renderer, pic.texture, &part, &d);
  };
  const SDL_Rect& b = pic.box;
  if (alpha < 1.0f || o.w <= 0 || o.h <= 0) {
    copy(b);
    return;
  }
  const int left = b.x, top = b.y, right = o.x + o.w, bottom = o.y + o.h, farX = b.x + b.w, farY = b.y + b.h;
  const SDL_Rect strips[4] = {{o.x, top, o.w, o.y - top},
                              {o.x, bottom, o.w, farY - bottom},
                              {left, o.y, o.x - left, o.h},
                              {right, o.y, farX - right, o.h}};
  if (pic.edgesOpaque) {
    // Only the four corners blended; the edges between them copied as they are.
    const SDL_Rect corners[4] = {{left, top, o.x - left, o.y - top},
                                 {right, top, farX - right, o.y - top},
                                 {left, bottom, o.x - left, farY - bottom},
                                 {right, bottom, farX - right, farY - bottom}};
    for (const SDL_Rect& part : corners) copy(part);
    SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& part : strips) copy(part);
    SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
  } else {
    // The border blended in four strips, the opaque middle copied as it is.
    const SDL_Rect parts[4] = {{left, top, b.w, o.y - top},
                               {left, bottom, b.w, farY - bottom},
                               {left, o.y, o.x - left, o.h},
                               {right, o.y, farX - right, o.h}};
    for (const SDL_Rect& part : parts) copy(part);
  }
  // The middle in one piece: one fill when it is one colour, else one unblended copy. With the
  // frame caches off, a middle of several bands is filled band by band (the same pixels).
  if (pic.bands.size() == 1 || (!pic.bands.empty() && !FrameCachesOn())) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (const CachedPicture::Band& b : pic.bands) {
      SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(b.argb >> 16), static_cast<Uint8>(b.argb >> 8),
                             static_cast<Uint8>(b.argb), 255);
      const SDL_Rect d{at.x + o.x, at.y + b.y, o.w, b.h};
      SDL_RenderFillRect(renderer, &d);
    }
    return;
  }
  SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_NONE);
  const SDL_Rect d{at.x + o.x, at.y + o.y, o.w, o.h};
  SDL_RenderCopy(renderer, pic.texture, &o, &d);
  SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
  return;
}

// A picture of w x h pixels stretched over the pixel box from tl to br that runs past the
// screen's edge (a loading screen's background, larger than the largest picture made), written
// into a headless screen's pixels as Blit writes it: only the part of the picture whose pixels
// the screen shows is painted (`paintPart` makes it, given that box of the picture), and each
// screen pixel takes the same picture pixel as from the whole picture, so the screen is the same
// pixel for pixel. False (nothing drawn) where Blit would leave the stretch to the renderer, or
// where the part is not much smaller than the whole: the caller draws the whole picture.
template <typename PaintPart>
bool StretchShownPart(Canvas& canvas, int w, int h, Vec2 tl, Vec2 br, float alpha, PaintPart paintPart) {
  SDL_Surface* target = canvas.target();
  const Uint8 fade = Byte(alpha);
  if (!target || (fade != 255 && !BlendMatchesRenderer(true))) return false;
  const SDL_FRect dst{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
  const SDL_Rect box{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                     static_cast<int>(dst.h)};
  if (box.w <= 0 || box.h <= 0 || (box.w == w && box.h == h)) return false;
  if (std::fabs(dst.w - static_cast<float>(w)) < 1.0f && std::fabs(dst.h - static_cast<float>(h)) < 1.0f) return false;
  if (PassFor(box, target->w, target->h) != StretchPass::ThroughBox) return false;
  // The screen's part of the box (a kept stretch covers the whole screen, whatever the clip).
  const int x0 = std::max(box.x, 0), x1 = std::min(box.x + box.w, target->w);
  const int y0 = std::max(box.y, 0), y1 = std::min(box.y + box.h, target->h);
  if (x0 >= x1 || y0 >= y1) return false;
  thread_local std::vector<int> cols, rows;
  StretchSteps(w, box.w, cols);
  StretchSteps(h, box.h, rows);
  const int c0 = cols[static_cast<std::size_t>(x0 - box.x)], c1 = cols[static_cast<std::size_t>(x1 - 1 - box.x)] + 1;
  const int r0 = rows[static_cast<std::size_t>(y0 - box.y)], r1 = rows[static_cast<std::size_t>(y1 - 1 - box.y)] + 1;
  const SDL_Rect part{c0, r0, c1 - c0, r1 - r0};
  if (static_cast<std::int64_t>(part.w) * part.h * 2 > static_cast<std::int64_t>(w) * h) return false;
  const ScreenPixels screen = DirectScreen(canvas);
  if (!screen.pixels || !StretchMatchesRenderer()) return false;
  const CachedPicture* pic = paintPart(part);
  SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
  if (!pic || pic->pixels.empty() || SDL_GetTextureScaleMode(pic->texture, &scaleMode) != 0 ||
      scaleMode != SDL_ScaleModeNearest)
    return false;
  // The whole picture's box from the part's corner: the steps land on the part's pixels.
  const SDL_Rect src{-part.x, -part.y, w, h};
  if (const CachedPicture* shown = KeptStretched(canvas, *pic, src, dst, box)) {
    if (fade > 0) WriteRuns(screen, *shown, {0, 0, shown->w, shown->h}, {0, 0}, fade);
  } else if (fade > 0) {
    WriteStretched(screen.pixels, screen.pitch, screen.clip, *pic, src, box, fade, StretchPass::ThroughBox);
  }
  return true;
}

void AppendKey(std::string& key, SDL_Renderer* renderer, std::string_view name, int w, int h, bool grey) {
  key.reserve(name.size() + 40);
  key.append(name);
  key += '|';
  key += std::to_string(reinterpret_cast<std::uintptr_t>(renderer));
  key += '|';
  key += std::to_string(w);
  key += 'x';
  key += std::to_string(h);
  if (grey) key += "|g";
}

}  // namespace

bool Art::LoadText(std::string_view json, std::string_view source) {
  Reset();
  Table t;
  std::string error;
  if (!ParseTable(json, t, error)) {
    log::Warning(kArea, "the art table " + std::string(source) + " cannot be used (" + error +
                            "); sprites are drawn as plain shapes");
    return false;
  }
  T() = std::move(t);
  return true;
}

bool Art::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Reset();
    log::Warning(kArea, "no art table at " + path + "; sprites are drawn as plain shapes");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path);
}

bool Art::LoadDefault() {
  namespace fs = std::filesystem;
  fs::path root;
  if (const char* env = std::getenv("TESSAR_ASSETS_DIR"); env && *env) {
    root = env;
  } else {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && fs::is_directory(exe.parent_path() / "assets", ec)) {
      root = exe.parent_path() / "assets";
    } else {
      root = TESSAR_SOURCE_ASSETS_DIR;
    }
  }
  return LoadFile((root / "art" / "sprites.json").string());
}

void Art::Reset() {
  DropPictures();
  TokenPaintings().clear();
  LastTokenSides().clear();
  CloseIconFonts();
  T() = Table{};
}

bool Art::Loaded() { return T().loaded; }

const std::string& Art::IconFontPath() {
  Table& t = T();
  if (!t.fontLooked) {
    t.fontLooked = true;
    std::error_code ec;
    for (const std::string& f : t.fontFiles)
      if (std::filesystem::is_regular_file(f, ec)) {
        t.fontPath = f;
        break;
      }
    if (t.fontPath.empty() && !t.fontFiles.empty())
      log::Info(kArea, "no icon font installed (" + t.fontFiles.front() + "); icons are drawn as plain shapes");
  }
  return t.fontPath;
}

bool Art::Has(std::string_view name) {
  const auto [index, n] = Resolve(name);
  if (index < 0) return false;
  const Recipe& r = T().recipes[static_cast<std::size_t>(index)];
  return r.kind != Kind::Icon || r.numberGlyph || GlyphAvailable(r.glyph);
}

bool Art::IsFrame(std::string_view name) {
  const auto [index, n] = Resolve(name);
  return index < 0 || T().recipes[static_cast<std::size_t>(index)].kind == Kind::Frame;
}

bool Art::HasToken(std::string_view name) {
  if (name.empty()) return false;
  std::string full = "token_";
  full.append(name);
  const auto [index, n] = Resolve(full);
  return index >= 0 && T().recipes[static_cast<std::size_t>(index)].kind == Kind::Token;
}

namespace {
// The pixel size of a picture over a rectangle's sides (units): a very large rectangle (a
// scrolling background) gets a smaller picture, stretched.
std::pair<int, int> PixelSize(float rw, float rh, float unit) {
  int w = static_cast<int>(std::lround(rw * unit)), h = static_cast<int>(std::lround(rh * unit));
  if (w > kMaxSide || h > kMaxSide) {
    const float k = static_cast<float>(kMaxSide) / static_cast<float>(std::max(w, h));
    w = std::max(1, static_cast<int>(static_cast<float>(w) * k));
    h = std::max(1, static_cast<int>(static_cast<float>(h) * k));
  }
  return {w, h};
}

// Whether a recipe paints every pixel of its picture the same at any size: a tint (a white box),
// or a square frame of opaque white with no shade or gloss (its light line is white on white).
bool PaintsOneColour(const Recipe& r) {
  if (r.kind == Kind::Tint) return true;
  return r.kind == Kind::Frame && r.corner <= 0.0f && r.shade == 0.0f && r.gloss == 0.0f && r.fill == Color::White() &&
         (r.edge == Color::White() || r.edge.a <= 0.0f);
}

// Whether a picture went from one pixel size to the other as a zoom does: both sides by about
// the same factor, not by a pixel or two of rounding.
bool ZoomedFrom(int fromW, int fromH, int w, int h) {
  if (fromW <= 0 || fromH <= 0 || w == fromW || h == fromH) return false;
  const float sx = static_cast<float>(w) / static_cast<float>(fromW);
  const float sy = static_cast<float>(h) / static_cast<float>(fromH);
  return sx > 0.5f && sx < 2.0f && std::fabs(sx - sy) <= 0.02f * std::max(sx, sy);
}

// Whether a widget's draw is a step of its world scale alone (its own size held, the scale
// changed by one factor on both axes), drawn from a painting it can be stretched from: a factor
// between 0.5 and 2 of the painting's sides, the same on both but for a pixel of rounding each.
bool ScaledFrom(const Art::DrawnSize& d, int w, int h) {
  if (d.size != d.lastSize || d.scale == d.lastScale || d.lastScale.x <= 0.0f || d.lastScale.y <= 0.0f) return false;
  const float fx = d.scale.x / d.lastScale.x, fy = d.scale.y / d.lastScale.y;
  if (std::fabs(fx - fy) > 0.001f * std::max(fx, fy)) return false;
  if (d.paintedW <= 0 || d.paintedH <= 0) return false;
  const float sx = static_cast<float>(w) / static_cast<float>(d.paintedW);
  const float sy = static_cast<float>(h) / static_cast<float>(d.paintedH);
  const float rounding = 1.0f / static_cast<float>(std::min(d.paintedW, d.paintedH));
  return sx > 0.5f && sx < 2.0f && sy > 0.5f && sy < 2.0f && std::fabs(sx - sy) <= 0.02f * std::max(sx, sy) + rounding;
}
}  // namespace

bool Art::Draw(Canvas& canvas, std::string_view name, const Rect& r, Color tint, bool grey, const Rect* crop,
               DrawnSize* drawn) {
  const auto [index, n] = Resolve(name);
  if (index < 0) {
    if (Rec().on) Note(name, false);
    return false;
  }
  // An empty rectangle (a bar at no width) shows nothing, picture or not.
  if (r.w <= 0.0f || r.h <= 0.0f) return true;
  const Recipe& recipe = T().recipes[static_cast<std::size_t>(index)];
  if (recipe.kind == Kind::Icon && !recipe.numberGlyph && !GlyphAvailable(recipe.glyph)) {
    if (Rec().on) Note(name, false);
    return false;
  }
  const VirtualScreen& screen = canvas.screen();
  const float unit = screen.scale();
  // A cover of one colour larger than the largest picture (a dimmer over the whole screen) is
  // stretched whatever its painting's size, and every pixel of a stretch of it is that colour:
  // it is painted small rather than at the largest size (4 million pixels, about 100 ms).
  const bool oneColour = PaintsOneColour(recipe);
  const auto sizeOver = [&](float rw, float rh) {
    auto size = PixelSize(rw, rh, unit);
    if (oneColour && (std::lround(rw * unit) > kMaxSide || std::lround(rh * unit) > kMaxSide)) {
      const float k = static_cast<float>(kPlainSide) / static_cast<float>(std::max(size.first, size.second));
      size = {std::max(1, static_cast<int>(static_cast<float>(size.first) * k)),
              std::max(1, static_cast<int>(static_cast<float>(size.second) * k))};
    }
    return size;
  };
  auto [w, h] = sizeOver(r.w, r.h);
  if (w <= 0 || h <= 0) return true;  // under a pixel: nothing shows
  if (Rec().on) Note(name, true);
  if (tint.a <= 0.0f) return true;
  SDL_Renderer* renderer = canvas.renderer();
  // The tint is baked into the kept texture (in steps of 8 of 255): tinted copies in the
  // software renderer are several times slower than plain ones.
  auto step = [](float v) { return static_cast<Uint8>(std::min(255, (Byte(v) + 4) / 8 * 8)); };
  const std::array<Uint8, 3> baked{step(tint.r), step(tint.g), step(tint.b)};
  const bool keepPixels = canvas.target() != nullptr;
  // The kept picture of the name at a pixel size, painted on first use; with `part`, only that
  // box of it (a floor's part a screen shows). Each painter returns the margin inside which its
  // picture may be opaque (-1: none).
  auto keep = [&](int pw, int ph, const SDL_Rect* part = nullptr) {
    std::string base;
    AppendKey(base, renderer, name, pw, ph, grey);
    if (part) {
      base += "|part ";
      base += std::to_string(part->x) + ',' + std::to_string(part->y) + ' ' + std::to_string(part->w) + 'x' +
              std::to_string(part->h);
    }
    std::string key = base;
    if (baked[0] != 255 || baked[1] != 255 || baked[2] != 255) {
      key += "|t";
      key += std::to_string(baked[0] << 16 | baked[1] << 8 | baked[2]);
    }
    const int kw = part ? part->w : pw, kh = part ? part->h : ph;
    const int edge = static_cast<int>(std::ceil(std::max(recipe.corner, recipe.edgeWidth) * unit)) + 2;
    const auto sliced = [&](int& margin) -> SDL_Surface* {
      if (recipe.kind != Kind::Frame || part) return nullptr;
      margin = edge;
      return PaintSlicedFrame(recipe, unit, pw, ph, grey);
    };
    return KeptPicture(renderer, key, base, kw, kh, grey, baked, keepPixels, sliced, [&](Painter& p) {
      if (part) {
        p.ox = part->x;
        p.oy = part->y;
        p.fullW = pw;
        p.fullH = ph;
      }
      const float side = static_cast<float>(std::min(pw, ph));
      switch (recipe.kind) {
        case Kind::Icon:
          PaintIcon(p, recipe, unit, n);
          return recipe.backing == Backing::Circle  ? static_cast<int>(side * 0.15f) + 1
                 : recipe.backing == Backing::Round ? static_cast<int>(side * 0.22f) + 1
                                                    : -1;
        case Kind::Frame: PaintFrame(p, recipe, unit); return edge;
        case Kind::Bar: PaintBar(p, recipe, unit); return edge;
        case Kind::Floor: PaintFloor(p, recipe, n, unit); return 0;
        case Kind::Portrait: PaintPortrait(p, recipe, n, unit); return -1;
        case Kind::Token: PaintToken(p, recipe, n, TokenLook{}); return -1;
        case Kind::Scenery: PaintScenery(p, recipe, n); return 0;
        case Kind::Tint: p.Box(0, 0, static_cast<float>(pw), static_cast<float>(ph), 0, Color::White()); return 0;
        case Kind::Figure: PaintFigure(p, recipe, n); return -1;
      }
      return -1;
    });
  };
  // A zooming picture is drawn from the painting it showed last, stretched over its box: a new
  // painting a frame costs a large frame far more than the stretch.
  if (drawn && !crop) {
    const bool zooming = (ZoomedFrom(drawn->w, drawn->h, w, h) && ZoomedFrom(drawn->paintedW, drawn->paintedH, w, h)) ||
                         ScaledFrom(*drawn, w, h);
    drawn->w = w;
    drawn->h = h;
    // A widget whose own size moved since its last draw (a toast's box held to its growing text)
    // ends its zoom at a size its world scale does not tell.
    const bool sizeHeld = drawn->lastSize == drawn->size || drawn->lastSize == Vec2{0, 0};
    drawn->lastSize = drawn->size;
    drawn->lastScale = drawn->scale;
    if (zooming) {
      w = drawn->paintedW;
      h = drawn->paintedH;
    } else {
      drawn->paintedW = w;
      drawn->paintedH = h;
      // A zoom starts from this painting: the one at the size it ends at is made now too, so the
      // zoom's last frame draws as a still frame does rather than painting its whole popup.
      const Vec2 end = drawn->endScale, now = drawn->scale;
      if (sizeHeld && end.x > 0.0f && end.y > 0.0f && now.x > 0.0f && now.y > 0.0f && end != now) {
        const auto [ew, eh] = sizeOver(r.w * end.x / now.x, r.h * end.y / now.y);
        if (ew > 0 && eh > 0 && (ew != w || eh != h)) keep(ew, eh);
      }
    }
  }
  if (recipe.kind == Kind::Floor && !crop && keepPixels) {
    const Vec2 tl = screen.ToPixels({r.x, r.top()});
    const Vec2 br = screen.ToPixels({r.right(), r.y});
    const auto part = [&](const SDL_Rect& box) { return keep(w, h, &box); };
    if (StretchShownPart(canvas, w, h, tl, br, tint.a, part)) return true;
  }
  const CachedPicture* pic = keep(w, h);
  if (!pic) return false;
  Rect shown = r;
  SDL_Rect src{0, 0, pic->w, pic->h};
  if (crop) {
    const Rect c = crop->Intersect({0, 0, 1, 1});
    if (c.w <= 0.0f || c.h <= 0.0f) return true;
    src = {static_cast<int>(std::lround(c.x * static_cast<float>(pic->w))),
           static_cast<int>(std::lround((1.0f - c.top()) * static_cast<float>(pic->h))),
           std::max(1, static_cast<int>(std::lround(c.w * static_cast<float>(pic->w)))),
           std::max(1, static_cast<int>(std::lround(c.h * static_cast<float>(pic->h))))};
    shown = {r.x + c.x * r.w, r.y + c.y * r.h, c.w * r.w, c.h * r.h};
  }
  const Vec2 tl = screen.ToPixels({shown.x, shown.top()});
  const Vec2 br = screen.ToPixels({shown.right(), shown.y});
  Blit(canvas, *pic, src, tl, br, tint.a, crop != nullptr);
  return true;
}

bool Art::DrawToken(Canvas& canvas, std::string_view name, const TokenLook& look, Vec2 centre, float radius,
                    float alpha, bool grey) {
  std::string full = "token_";
  full.append(name);
  const auto [index, n] = Resolve(full);
  if (radius <= 0.0f) return false;
  // A figure without a token recipe is drawn as its plain named circle; the report says so.
  if (index < 0 || T().recipes[static_cast<std::size_t>(index)].kind != Kind::Token) {
    if (Rec().on) Note(full, false);
    return false;
  }
  const Recipe& recipe = T().recipes[static_cast<std::size_t>(index)];
  const VirtualScreen& screen = canvas.screen();
  const int side = static_cast<int>(std::lround(radius * 2.0f * screen.scale()));
  if (side <= 0 || side > kMaxSide) return false;
  if (Rec().on) Note(full, true);
  if (alpha <= 0.0f) return true;
  SDL_Renderer* renderer = canvas.renderer();
  const int kept = std::min(kMaxSide, (side + kTokenStep - 1) / kTokenStep * kTokenStep);
  std::string lookKey;
  lookKey += '|';
  lookKey += std::to_string(Byte(look.ring.r) << 16 | Byte(look.ring.g) << 8 | Byte(look.ring.b));
  lookKey += '|';
  lookKey += std::to_string(look.rarity);
  lookKey += look.unitClass;
  auto painting = [&]() -> const Painter& {
    std::string paintingKey = full;
    paintingKey += '|';
    paintingKey += std::to_string(kept);
    paintingKey += lookKey;
    auto& paintings = TokenPaintings();
    auto it = paintings.find(paintingKey);
    if (it == paintings.end()) {
      if (paintings.size() >= kMaxTokenPaintings) paintings.clear();
      Painter made(kept, kept);
      PaintToken(made, recipe, n, look);
      ++PaintedTokenCount();
      it = paintings.emplace(std::move(paintingKey), std::move(made)).first;
    }
    return it->second;
  };
  std::string key;
  AppendKey(key, renderer, full, side, side, grey);
  key += lookKey;
  // A token drawn at the side it had the last time is kept at that side (shrunk from its
  // painting) and copied as it is; one whose unit is growing or shrinking is drawn from the
  // picture at its step's side, shrunk smoothly by the renderer, until it keeps a size.
  auto& lastSides = LastTokenSides();
  if (lastSides.size() >= kMaxTokenSides) lastSides.clear();
  int& lastSide = lastSides[full + lookKey + (grey ? "|grey" : "")];
  const bool steady = lastSide == side || kept == side || Pictures().find(key) != Pictures().end();
  lastSide = side;
  const bool keepPixels = canvas.target() != nullptr;
  const CachedPicture* pic = nullptr;
  if (steady) {
    pic = KeptPicture(renderer, key, key, side, side, grey, {255, 255, 255}, keepPixels, PaintWhole, [&](Painter& p) {
      const Painter& from = painting();
      if (kept == side) p.px = from.px;
      else Shrink(from, p);
      return static_cast<int>(static_cast<float>(side) * 0.21f) + 1;
    });
  } else {
    std::string stepKey;
    AppendKey(stepKey, renderer, full, kept, kept, grey);
    stepKey += lookKey;
    pic = KeptPicture(renderer, stepKey, stepKey, kept, kept, grey, {255, 255, 255}, keepPixels, PaintWhole,
                      [&](Painter& p) {
                        p.px = painting().px;
                        return static_cast<int>(static_cast<float>(kept) * 0.21f) + 1;
                      });
    if (pic) SDL_SetTextureScaleMode(pic->texture, SDL_ScaleModeLinear);
  }
  if (!pic) return false;
  const Vec2 tl = screen.ToPixels({centre.x - radius, centre.y + radius});
  const Vec2 br = screen.ToPixels({centre.x + radius, centre.y - radius});
  Blit(canvas, *pic, {0, 0, pic->w, pic->h}, tl, br, alpha, false);
  return true;
}

void Art::StartRecording() {
  Rec().on = true;
  Rec().names.clear();
}
void Art::StopRecording() { Rec().on = false; }
const std::map<std::string, bool, std::less<>>& Art::Recorded() { return Rec().names; }
void Art::Note(std::string_view name, bool pictured) {
  auto& names = Rec().names;
  auto it = names.find(name);
  if (it == names.end()) {
    names.emplace(std::string(name), pictured);
  } else {
    it->second = it->second || pictured;
  }
}

bool Art::WritesIntoPixels(const Canvas& canvas, float alpha) {
  return DirectScreen(canvas).pixels != nullptr && (Byte(alpha) == 255 || BlendMatchesRenderer(true));
}

bool Art::StretchesIntoPixels(const Canvas& canvas) {
  return DirectScreen(canvas).pixels != nullptr && StretchMatchesRenderer();
}

std::size_t Art::CachedPictures() { return Pictures().size(); }
std::size_t Art::TokensPainted() { return PaintedTokenCount(); }
std::size_t Art::PixelsPainted() { return PaintedPixelCount(); }
std::size_t Art::StretchesKept() { return KeptStretchCount(); }
std::size_t Art::FramesPaintedFromSides() { return SlicedFrameCount(); }

void Art::ForgetRenderer(SDL_Renderer* renderer) {
  DropBases();
  Stretched().clear();
  auto& byRenderer = KeysByRenderer();
  auto it = byRenderer.find(renderer);
  if (it == byRenderer.end()) return;
  auto& pics = Pictures();
  for (const std::string& key : it->second) {
    auto p = pics.find(key);
    if (p == pics.end()) continue;
    if (p->second.texture) SDL_DestroyTexture(p->second.texture);
    pics.erase(p);
  }
  byRenderer.erase(it);
}

}  // namespace engine::render
