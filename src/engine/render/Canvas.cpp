#include "engine/render/Canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/objects/FrameCaches.h"
#include "engine/render/Art.h"
#include "engine/render/Fonts.h"
#include "engine/render/Picture.h"
#include "engine/render/PixelRuns.h"
#include "engine/render/PixelWrites.h"

namespace engine::render {
namespace {
Uint8 CanvasByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Rendered lines of text by renderer, text and pixel size. Labels draw the same texts frame
// after frame; the glyphs are rasterised once. The cache is cleared when it grows too large.
struct TextPicture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  // For a canvas that draws into the screen's own pixels: the text's pixels (white, with the
  // glyphs' cover in the alpha), row by row in runs of visible pixels, each all opaque or all
  // see-through; `rowRuns[y]` to `rowRuns[y + 1]` index the runs of row y.
  struct Run {
    std::uint16_t x0, x1;
    bool opaque;
  };
  std::vector<std::uint32_t> pixels;
  std::vector<Run> runs;
  std::vector<std::uint32_t> rowRuns;
};

// A see-through text pixel over the screen's, as the software renderer blends an unmodulated
// copy: each channel's two products divided by 256 apart, the screen's alpha raised the same
// way with the text's counted as full.
inline std::uint32_t TextOver(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24, na = 255u - a;
  const std::uint32_t rb = ((((s & 0xff00ffu) * a) >> 8) & 0xff00ffu) + ((((d & 0xff00ffu) * na) >> 8) & 0xff00ffu);
  const std::uint32_t ag = (((((s >> 8) & 0xffu) | 0xff0000u) * a >> 8) & 0xff00ffu) +
                           (((((d >> 8) & 0xff00ffu) * na) >> 8) & 0xff00ffu);
  return rb | (ag << 8);
}
// A text pixel drawn in a colour (the renderer's colour modulation `r`, `g`, `b`) and alpha
// (its alpha modulation `fade`) over the screen's, as the software renderer blends such a copy:
// the text's colour scaled by the modulation, its alpha by the fade, the colour weighted by
// that alpha, each product divided by 255 and rounded down.
inline std::uint32_t TintedTextOver(std::uint32_t s, std::uint32_t d, const std::uint32_t tint[3], std::uint32_t fade) {
  const std::uint32_t a = (s >> 24) * fade / 255u, na = 255u - a;
  std::uint32_t out = (a + na * (d >> 24) / 255u) << 24;
  for (int i = 0; i < 3; ++i) {
    const int shift = 16 - 8 * i;
    const std::uint32_t sc = ((s >> shift) & 0xffu) * tint[i] / 255u;
    out |= (sc * a / 255u + na * ((d >> shift) & 0xffu) / 255u) << shift;
  }
  return out;
}

// The screen's own pixels when a text may be written into them directly (see Art's kept
// pictures): a headless canvas drawing into a known ARGB surface, unscaled, with no viewport
// offset, with the frame caches on; the clip is the renderer's, in screen pixels.
struct TextScreen {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;
  SDL_Rect clip{0, 0, 0, 0};
};
TextScreen DirectTextScreen(SDL_Renderer* r, SDL_Surface* s) {
  TextScreen out;
  if (!s || !r || !s->pixels || !FrameCachesOn()) return out;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s) || s->pitch % 4 != 0) return out;
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(r, &sx, &sy);
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(r, &lw, &lh);
  SDL_Rect view{0, 0, 0, 0};
  SDL_RenderGetViewport(r, &view);
  if (sx != 1.0f || sy != 1.0f || lw != 0 || lh != 0 || view.x != 0 || view.y != 0) return out;
  SDL_Rect clip{0, 0, s->w, s->h};
  if (view.w > 0 && view.h > 0) SDL_IntersectRect(&clip, &view, &clip);
  if (SDL_RenderIsClipEnabled(r)) {
    SDL_Rect c{0, 0, 0, 0};
    SDL_RenderGetClipRect(r, &c);
    if (!SDL_IntersectRect(&c, &clip, &clip)) clip = {0, 0, 0, 0};
  }
  if (SDL_RenderFlush(r) != 0) return out;  // what the renderer has queued lands first
  out.pixels = static_cast<std::uint32_t*>(s->pixels);
  out.pitch = s->pitch / 4;
  out.clip = clip;
  return out;
}

// Writes a text or a decoded picture (`pic`: its `w`, `h`, ARGB `pixels` row by row and their
// runs) with its top left at the pixel where the renderer puts a copy of its own size whose box
// starts at (x, y): the whole pixel toward zero of each. Unmodulated copies copy their opaque
// runs and blend the others; a colour or a fade blends every visible pixel the modulated way,
// as does a stretch in one pass (`onePass`, see WriteStretchedRuns) every see-through one.
template <class Pic>
void WriteRunsAt(const TextScreen& screen, const Pic& pic, float x, float y, const Uint8 colour[4],
                 bool onePass = false) {
  const int ax = static_cast<int>(x), ay = static_cast<int>(y);
  const std::uint32_t tint[3] = {colour[0], colour[1], colour[2]}, fade = colour[3];
  const bool plain = colour[0] == 255 && colour[1] == 255 && colour[2] == 255 && colour[3] == 255;
  const int y0 = std::max(0, screen.clip.y - ay), y1 = std::min(pic.h, screen.clip.y + screen.clip.h - ay);
  const int xLo = std::max(0, screen.clip.x - ax), xHi = std::min(pic.w, screen.clip.x + screen.clip.w - ax);
  if (xLo >= xHi) return;
  for (int row = y0; row < y1; ++row) {
    const std::uint32_t* from = pic.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(pic.w);
    std::uint32_t* to = screen.pixels + static_cast<std::ptrdiff_t>(row + ay) * screen.pitch + ax;
    const std::uint32_t end = pic.rowRuns[static_cast<std::size_t>(row) + 1];
    for (std::uint32_t i = pic.rowRuns[static_cast<std::size_t>(row)]; i < end; ++i) {
      const TextPicture::Run& run = pic.runs[i];
      const int x0 = std::max<int>(run.x0, xLo), x1 = std::min<int>(run.x1, xHi);
      if (x0 >= x1) continue;
      if (plain && run.opaque) {
        std::memcpy(to + x0, from + x0, static_cast<std::size_t>(x1 - x0) * 4);
      } else if (plain && !onePass) {
        for (int px = x0; px < x1; ++px) to[px] = TextOver(from[px], to[px]);
      } else {
        for (int px = x0; px < x1; ++px) to[px] = TintedTextOver(from[px], to[px], tint, fade);
      }
    }
  }
}

// One row of a stretched picture, as the screen shows it, with its runs.
struct StretchedRow {
  int w = 0, h = 1;
  std::vector<std::uint32_t> pixels;
  std::vector<TextPicture::Run> runs;
  std::vector<std::uint32_t> rowRuns;
};

// Writes a picture stretched over the pixel box `box` into the screen's pixels, what of it the
// clip shows, as the software renderer stretches a copy: a box inside the screen stretched and
// blended in one pass (`onePass`, each product divided by 255), one past the screen's edge first
// stretched into a picture of the whole box, then copied at its own size. Only the rows and
// columns that show are stepped, and a row of the picture shown on several rows is gathered once.
template <class Pic>
void WriteStretchedRuns(const TextScreen& screen, const Pic& pic, const SDL_Rect& box, bool onePass,
                        const Uint8 colour[4]) {
  const SDL_Rect& c = screen.clip;
  const int x0 = std::max(box.x, c.x), x1 = std::min(box.x + box.w, c.x + c.w);
  const int y0 = std::max(box.y, c.y), y1 = std::min(box.y + box.h, c.y + c.h);
  if (x0 >= x1 || y0 >= y1) return;
  // Kept from one stretch to the next (they are as large as the box), looked up once.
  static thread_local std::vector<int> keptCols, keptRows;
  static thread_local StretchedRow keptLine;
  std::vector<int>& rows = keptRows;
  StretchedRow& line = keptLine;
  StretchSteps(pic.w, box.w, keptCols);
  StretchSteps(pic.h, box.h, rows);
  const int shown = x1 - x0;
  line.w = shown;
  line.pixels.resize(static_cast<std::size_t>(shown));
  const int* cols = keptCols.data() + (x0 - box.x);
  std::uint32_t* gather = line.pixels.data();
  int gathered = -1;
  for (int y = y0; y < y1; ++y) {
    const int sy = rows[static_cast<std::size_t>(y - box.y)];
    if (sy != gathered) {
      const std::uint32_t* from = pic.pixels.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(pic.w);
      for (int j = 0; j < shown; ++j) gather[j] = from[cols[j]];
      // A row that is one opaque run shows as one.
      const std::uint32_t first = pic.rowRuns[static_cast<std::size_t>(sy)];
      if (pic.rowRuns[static_cast<std::size_t>(sy) + 1] == first + 1 && pic.runs[first].opaque &&
          pic.runs[first].x0 == 0 && pic.runs[first].x1 == pic.w) {
        line.runs.assign(1, {0, static_cast<std::uint16_t>(shown), true});
        line.rowRuns = {0, 1};
      } else {
        FindPixelRuns(line);
      }
      gathered = sy;
    }
    WriteRunsAt(screen, line, static_cast<float>(x0), static_cast<float>(y), colour, onePass);
  }
}

// Writes a picture (its runs found) copied over the box `dst` into the screen's pixels (a screen
// of `screenW` x `screenH` pixels) as the renderer copies it over the box cut to whole pixels: at
// its own size, or stretched. False, and nothing written, where that is left to the renderer:
// a box of no pixels or of many thousands, or one inside the screen that the clip cuts (the
// renderer then cuts the picture to match).
template <class Pic>
bool WritePictureCopy(const TextScreen& screen, const Pic& pic, const SDL_FRect& dst, int screenW, int screenH,
                      const Uint8 colour[4]) {
  if (!(std::fabs(dst.x) < 1e6f && std::fabs(dst.y) < 1e6f && dst.w < 1e6f && dst.h < 1e6f)) return false;
  const SDL_Rect box{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                     static_cast<int>(dst.h)};
  if (box.w == pic.w && box.h == pic.h) {
    WriteRunsAt(screen, pic, dst.x, dst.y, colour);
    return true;
  }
  constexpr int kLargest = 16384;
  if (box.w <= 0 || box.h <= 0 || box.w > kLargest || box.h > kLargest || pic.w <= 0 || pic.h <= 0) return false;
  const bool onePass = box.x >= 0 && box.y >= 0 && box.x + box.w <= screenW && box.y + box.h <= screenH;
  const SDL_Rect& c = screen.clip;
  if (onePass && (box.x < c.x || box.y < c.y || box.x + box.w > c.x + c.w || box.y + box.h > c.y + c.h)) return false;
  WriteStretchedRuns(screen, pic, box, onePass, colour);
  return true;
}

// Whether WritePictureCopy gives the renderer's own copies on this machine, checked once: a
// picture of every cover in varied colours (a text's are white), unmodulated and in a few colours
// and fades, at its own size at whole and part-pixel places (also left of the screen's edge), and
// stretched larger and smaller inside the screen and past its edges, under a clip too, over a
// screen of varied colours; when not, texts and pictures are left to the renderer.
bool RunWritesMatchRenderer() {
  static const bool same = [] {
    constexpr int kW = 300, kH = 40;
    TextPicture pic;
    pic.w = 256;
    pic.h = 4;  // rows of every alpha, white and coloured, and a row all opaque
    for (int row = 0; row < pic.h; ++row)
      for (int x = 0; x < pic.w; ++x)
        pic.pixels.push_back(static_cast<std::uint32_t>(row == 3   ? 255
                                                        : row == 1 ? 255 - x
                                                                   : x)
                                 << 24 |
                             (row == 0 ? 0xffffffu : static_cast<std::uint32_t>(x * 2654435761u) >> 8));
    FindPixelRuns(pic);
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pic.pixels.data(), pic.w, pic.h, 32, pic.w * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = dst ? SDL_CreateSoftwareRenderer(dst) : nullptr;
    SDL_Texture* t = r && from ? SDL_CreateTextureFromSurface(r, from) : nullptr;
    bool ok = t && SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND) == 0 &&
              SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest) == 0;
    auto paint = [&] {
      auto* p = static_cast<std::uint32_t*>(dst->pixels);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          const auto v = static_cast<std::uint32_t>(x * 7 + y * 31);
          p[y * (dst->pitch / 4) + x] = ((v * 13u) & 0xffu) << 24 | (v & 0xffu) << 16 | ((255u - v) & 0xffu) << 8 |
                                        ((v * 37u + 11u) & 0xffu);
        }
    };
    const Uint8 colours[][4] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 30, 91, 255},
                                {200, 30, 91, 77},    {0, 0, 0, 255},       {255, 255, 255, 1}};
    struct Probe {
      SDL_FRect box;
      SDL_Rect clip;
    };
    const SDL_Rect all{0, 0, kW, kH};
    const Probe probes[] = {
        {{3.0f, 2.0f, 256, 4}, all},
        {{10.6f, 7.3f, 256.5f, 4.9f}, all},
        {{-0.5f, 20.9f, 256, 4}, all},
        {{-20.7f, 30.2f, 256, 4}, all},
        {{40.0f, -1.5f, 256, 4}, all},
        {{5.5f, 4.2f, 200.7f, 7.9f}, all},  // smaller, taller, inside
        {{3, 10, 290, 3}, all},
        {{3, 10, 257, 4}, {0, 0, kW, 12}},  // one pixel wider, clipped
        {{-30.3f, 10, 290, 6}, all},
        {{20, 35.5f, 150, 9}, {10, 30, 100, 8}},  // past the edges
        {{-100, -5, 500, 50}, {4, 3, 200, 30}},
    };
    for (const auto& c : colours)
      for (const Probe& at : probes) {
        if (!ok) break;
        paint();
        std::vector<std::uint32_t> want(static_cast<std::size_t>(kW * kH));
        SDL_SetTextureColorMod(t, c[0], c[1], c[2]);
        SDL_SetTextureAlphaMod(t, c[3]);
        ok = SDL_RenderSetClipRect(r, &at.clip) == 0 && SDL_RenderCopyF(r, t, nullptr, &at.box) == 0 &&
             SDL_RenderFlush(r) == 0;
        for (int y = 0; ok && y < kH; ++y)
          for (int x = 0; x < kW; ++x)
            want[static_cast<std::size_t>(y * kW + x)] = static_cast<const std::uint32_t*>(
                dst->pixels)[y * (dst->pitch / 4) + x];
        paint();
        TextScreen screen;
        screen.pixels = static_cast<std::uint32_t*>(dst->pixels);
        screen.pitch = dst->pitch / 4;
        screen.clip = at.clip;
        if (!WritePictureCopy(screen, pic, at.box, kW, kH, c)) continue;
        for (int y = 0; ok && y < kH; ++y)
          for (int x = 0; ok && x < kW; ++x)
            ok = want[static_cast<std::size_t>(y * kW + x)] == screen.pixels[y * screen.pitch + x];
      }
    if (t) SDL_DestroyTexture(t);
    if (r) SDL_DestroyRenderer(r);
    if (dst) SDL_FreeSurface(dst);
    if (from) SDL_FreeSurface(from);
    return ok;
  }();
  return same;
}
// A kept text picture's key: the renderer, the text and the pixel size (its last bit the
// style). Looked up by a view of the text, so a text drawn again costs no copy of it.
struct TextKey {
  SDL_Renderer* renderer;
  std::string text;
  int size;
};
struct TextKeyView {
  SDL_Renderer* renderer;
  std::string_view text;
  int size;
};
struct TextKeyLess {
  using is_transparent = void;
  static TextKeyView View(const TextKey& k) { return {k.renderer, k.text, k.size}; }
  static TextKeyView View(const TextKeyView& k) { return k; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    const TextKeyView x = View(a), y = View(b);
    return std::tie(x.renderer, x.text, x.size) < std::tie(y.renderer, y.text, y.size);
  }
};
struct KeptText {
  TextPicture picture;
  std::uint64_t drawnIn = 0;  // the last frame (by the canvases' clear count) that drew it
};
struct TextCache {
  std::map<TextKey, KeptText, TextKeyLess> entries;
  std::uint64_t frame = 0;  // grows with each canvas cleared for a frame
  void Drop(std::map<TextKey, KeptText, TextKeyLess>::iterator& it) {
    if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
    it = entries.erase(it);
  }
  void Clear(SDL_Renderer* only) {
    for (auto it = entries.begin(); it != entries.end();) {
      if (only && it->first.renderer != only) ++it;
      else Drop(it);
    }
  }
  // Room for a new picture when the cache is full: the pictures no frame drew since the last
  // one are dropped, so a screen with more texts than the cache holds keeps the ones it draws
  // each frame; when that frees too little, every picture goes.
  void MakeRoom() {
    for (auto it = entries.begin(); it != entries.end();) {
      if (FrameCachesOn() && it->second.drawnIn + 1 < frame) Drop(it);
      else ++it;
    }
    if (entries.size() > kMaxCachedTexts * 3 / 4) Clear(nullptr);
  }
  static constexpr std::size_t kMaxCachedTexts = 1024;
};
TextCache& Texts() {
  static TextCache c;
  return c;
}

// A decoded picture's texture for a renderer and, once a canvas that writes into the screen's
// pixels draws it, the runs of its rows (its pixels read in place from the picture's surface).
struct PictureCopy {
  SDL_Texture* texture = nullptr;
  struct Pixels {
    const std::uint32_t* at = nullptr;
    const std::uint32_t* data() const { return at; }
  };
  int w = 0, h = 0;
  Pixels pixels;
  std::vector<TextPicture::Run> runs;
  std::vector<std::uint32_t> rowRuns;
};
// Textures of decoded pictures by renderer and picture.
std::map<std::pair<SDL_Renderer*, std::uint64_t>, PictureCopy>& PictureTextures() {
  static std::map<std::pair<SDL_Renderer*, std::uint64_t>, PictureCopy> m;
  return m;
}
// Finds the runs of a picture's rows for writing it into the screen's pixels; false when its
// surface is not one ARGB word a pixel with rows end to end (or too wide for a run's bounds).
bool FindPictureRuns(PictureCopy& copy, SDL_Surface* s) {
  if (!copy.rowRuns.empty()) return true;
  if (!s || !s->pixels || s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s) || s->pitch != s->w * 4 ||
      s->w <= 0 || s->h <= 0 || s->w > 0xffff)
    return false;
  copy.w = s->w;
  copy.h = s->h;
  copy.pixels.at = static_cast<const std::uint32_t*>(s->pixels);
  FindPixelRuns(copy);
  return true;
}

// Whether FillBlend gives the renderer's own blended fills on this machine, checked once (a
// fill of every alpha over every channel value, in a few colours); when not, translucent fills
// are left to the renderer.
bool FillBlendMatchesRenderer() {
  static const bool same = [] {
    constexpr int kW = 256, kH = 256;  // x: the screen's channel values, y: the fill's alpha
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = dst ? SDL_CreateSoftwareRenderer(dst) : nullptr;
    bool ok = r != nullptr && SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND) == 0;
    const Uint8 colours[][3] = {{0, 0, 0}, {255, 255, 255}, {200, 30, 91}};
    auto screen = [](int x) {
      const auto v = static_cast<std::uint32_t>(x);
      return ((v * 13u) & 0xffu) << 24 | v << 16 | (255u - v) << 8 | ((v * 37u + 11u) & 0xffu);
    };
    for (const auto& c : colours) {
      if (!ok) break;
      auto* p = static_cast<std::uint32_t*>(dst->pixels);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) p[y * (dst->pitch / 4) + x] = screen(x);
      for (int a = 0; a < kH && ok; ++a) {
        const SDL_Rect row{0, a, kW, 1};
        ok = SDL_SetRenderDrawColor(r, c[0], c[1], c[2], static_cast<Uint8>(a)) == 0 &&
             SDL_RenderFillRect(r, &row) == 0;
      }
      ok = ok && SDL_RenderFlush(r) == 0;
      for (int a = 0; a < kH && ok; ++a) {
        const FillBlend blend(c[0], c[1], c[2], static_cast<Uint8>(a));
        for (int x = 0; x < kW && ok; ++x) ok = p[a * (dst->pitch / 4) + x] == blend.Over(screen(x));
      }
    }
    if (r) SDL_DestroyRenderer(r);
    if (dst) SDL_FreeSurface(dst);
    return ok;
  }();
  return same;
}

void SetColor(SDL_Renderer* r, Color c) {
  // Opaque fills skip blending (much faster in the software renderer).
  SDL_SetRenderDrawBlendMode(r, c.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, CanvasByte(c.r), CanvasByte(c.g), CanvasByte(c.b), CanvasByte(c.a));
}
}  // namespace

Rect Rect::Intersect(const Rect& o) const {
  const float l = std::max(x, o.x), b = std::max(y, o.y);
  const float r = std::min(right(), o.right()), t = std::min(top(), o.top());
  return {l, b, std::max(0.0f, r - l), std::max(0.0f, t - b)};
}

Color ColorFromName(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
  // Hue from the hash, fairly saturated and bright so shapes stand apart.
  const float hue = static_cast<float>(h % 360u);
  const float s = 0.55f + static_cast<float>((h >> 9) % 30u) / 100.0f;
  const float v = 0.70f + static_cast<float>((h >> 17) % 25u) / 100.0f;
  const float c = v * s;
  const float hp = hue / 60.0f;
  const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hp)) {
    case 0:
      r = c;
      g = x;
      break;
    case 1:
      r = x;
      g = c;
      break;
    case 2:
      g = c;
      b = x;
      break;
    case 3:
      g = x;
      b = c;
      break;
    case 4:
      r = x;
      b = c;
      break;
    default:
      r = c;
      b = x;
      break;
  }
  const float m = v - c;
  return {r + m, g + m, b + m, 1.0f};
}

void Canvas::Clear(Color c) {
  ++Texts().frame;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, CanvasByte(c.r), CanvasByte(c.g), CanvasByte(c.b), CanvasByte(c.a));
  SDL_RenderClear(renderer_);
  ApplyClip();
}

void Canvas::FillRect(const Rect& r, Color c) {
  if (c.a <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return;
  const Vec2 tl = screen_.ToPixels({r.x, r.top()});
  const Vec2 br = screen_.ToPixels({r.right(), r.y});
  SDL_FRect fr{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
  if (c.a < 1.0f && BlendOverClip(fr, c)) return;
  SetColor(renderer_, c);
  SDL_RenderFillRectF(renderer_, &fr);
}

bool Canvas::BlendOverClip(const SDL_FRect& fr, Color c) {
  // A translucent fill over all the renderer draws into (a popup's shade over the screen) is
  // blended straight into a headless screen's pixels, as the renderer would blend them: the
  // same pixels, several times faster. Only a fill past every edge of the clip by a pixel or
  // more (its edges cover whole pixels whatever their rounding) or one on whole pixels.
  SDL_Surface* s = target_;
  if (!s || !s->pixels || !FrameCachesOn() || s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s) ||
      s->pitch % 4 != 0)
    return false;
  float sx = 1.0f, sy = 1.0f;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  SDL_Rect view{0, 0, 0, 0};
  SDL_RenderGetViewport(renderer_, &view);
  if (sx != 1.0f || sy != 1.0f || lw != 0 || lh != 0 || view.x != 0 || view.y != 0) return false;
  SDL_Rect clip{0, 0, s->w, s->h};
  if (view.w > 0 && view.h > 0) SDL_IntersectRect(&clip, &view, &clip);
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect cr{0, 0, 0, 0};
    SDL_RenderGetClipRect(renderer_, &cr);
    if (!SDL_IntersectRect(&cr, &clip, &clip)) return true;  // nothing of it shows
  }
  if (clip.w <= 0 || clip.h <= 0) return true;
  const bool covers = fr.x <= static_cast<float>(clip.x) - 1.0f && fr.y <= static_cast<float>(clip.y) - 1.0f &&
                      fr.x + fr.w >= static_cast<float>(clip.x + clip.w) + 1.0f &&
                      fr.y + fr.h >= static_cast<float>(clip.y + clip.h) + 1.0f;
  // A fill on whole pixels (a shade over exactly the screen) covers those pixels alone.
  auto whole = [](float v) { return std::fabs(v) < 1e7f && v == std::floor(v); };
  if (!covers) {
    if (!whole(fr.x) || !whole(fr.y) || !whole(fr.w) || !whole(fr.h) || fr.w <= 0.0f || fr.h <= 0.0f) return false;
    const SDL_Rect box{static_cast<int>(fr.x), static_cast<int>(fr.y), static_cast<int>(fr.w), static_cast<int>(fr.h)};
    if (!SDL_IntersectRect(&box, &clip, &clip)) return true;  // nothing of it shows
  }
  if (!FillBlendMatchesRenderer()) return false;
  if (SDL_RenderFlush(renderer_) != 0) return false;  // what the renderer has queued lands first
  const FillBlend blend(CanvasByte(c.r), CanvasByte(c.g), CanvasByte(c.b), CanvasByte(c.a));
  BlendFill(static_cast<std::uint32_t*>(s->pixels), s->pitch / 4, clip, blend);
  return true;
}

void Canvas::OutlineRect(const Rect& r, Color c, float t) {
  FillRect({r.x, r.y, r.w, t}, c);
  FillRect({r.x, r.top() - t, r.w, t}, c);
  FillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
  FillRect({r.right() - t, r.y + t, t, r.h - 2 * t}, c);
}

void Canvas::FillCircle(Vec2 centre, float radius, Color c) { Ring(centre, radius, radius, c); }

void Canvas::Ring(Vec2 centre, float radius, float thickness, Color c) {
  if (c.a <= 0.0f || radius <= 0.0f) return;
  const float k = screen_.scale();
  const Vec2 p = screen_.ToPixels(centre);
  const float ro = radius * k, ri = std::max(0.0f, (radius - thickness) * k);
  SetColor(renderer_, c);
  // One horizontal span (or two, for a ring) per pixel row.
  std::vector<SDL_FRect> spans;
  const int y0 = static_cast<int>(std::floor(p.y - ro)), y1 = static_cast<int>(std::ceil(p.y + ro));
  for (int y = y0; y <= y1; ++y) {
    const float dy = static_cast<float>(y) + 0.5f - p.y;
    if (std::fabs(dy) > ro) continue;
    const float xo = std::sqrt(ro * ro - dy * dy);
    if (std::fabs(dy) >= ri || ri <= 0.0f) {
      spans.push_back({p.x - xo, static_cast<float>(y), 2 * xo, 1.0f});
    } else {
      const float xi = std::sqrt(ri * ri - dy * dy);
      spans.push_back({p.x - xo, static_cast<float>(y), xo - xi, 1.0f});
      spans.push_back({p.x + xi, static_cast<float>(y), xo - xi, 1.0f});
    }
  }
  if (!spans.empty()) SDL_RenderFillRectsF(renderer_, spans.data(), static_cast<int>(spans.size()));
}

void Canvas::FillRadial(const Rect& r, float fraction, Color c, bool ccw) {
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (fraction <= 0.0f || c.a <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return;
  if (fraction >= 1.0f) {
    FillRect(r, c);
    return;
  }
  const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  // A point on the rectangle's edge in the direction of an angle (0 = up, clockwise).
  auto edge = [&](float angle) {
    const float dx = std::sin(angle) * (ccw ? -1.0f : 1.0f), dy = std::cos(angle);
    const float tx = std::fabs(dx) > 1e-6f ? (r.w * 0.5f) / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? (r.h * 0.5f) / std::fabs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return Vec2{centre.x + dx * t, centre.y + dy * t};
  };
  const SDL_Color col{CanvasByte(c.r), CanvasByte(c.g), CanvasByte(c.b), CanvasByte(c.a)};
  auto vertex = [&](Vec2 u) {
    const Vec2 p = screen_.ToPixels(u);
    return SDL_Vertex{{p.x, p.y}, col, {0, 0}};
  };
  constexpr float kTwoPi = 6.28318530718f;
  const int steps = std::max(2, static_cast<int>(std::ceil(fraction * 96.0f)));
  std::vector<SDL_Vertex> v;
  v.reserve(static_cast<std::size_t>(steps) * 3);
  Vec2 prev = edge(0.0f);
  for (int i = 1; i <= steps; ++i) {
    const Vec2 next = edge(kTwoPi * fraction * static_cast<float>(i) / static_cast<float>(steps));
    v.push_back(vertex(centre));
    v.push_back(vertex(prev));
    v.push_back(vertex(next));
    prev = next;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Canvas::FillScreen(Color c) {
  FillRect({-screen_.width * 0.5f, -screen_.height * 0.5f, screen_.width, screen_.height}, c);
}

Vec2 Canvas::MeasureText(std::string_view text, float size, const VirtualScreen& screen) {
  const float k = screen.scale();
  const int px = std::max(1, static_cast<int>(std::lround(size * k)));
  int w = 0, h = 0;
  Fonts::Measure(text, px, w, h);
  return {static_cast<float>(w) / k, static_cast<float>(h) / k};
}

float Canvas::DrawText(std::string_view text, Vec2 leftBottom, float size, Color c, bool italic) {
  if (text.empty() || c.a <= 0.0f) return 0.0f;
  const float k = screen_.scale();
  const int px = std::max(1, static_cast<int>(std::lround(size * k)));
  auto& cache = Texts();
  // The cache keeps the slanted text apart: the size's last bit tells the style.
  const int sizeKey = px * 2 + (italic ? 1 : 0);
  auto it = cache.entries.find(TextKeyView{renderer_, text, sizeKey});
  if (it == cache.entries.end()) {
    TextKey key{renderer_, std::string(text), sizeKey};
    TTF_Font* font = Fonts::For(text, px);
    if (!font) return 0.0f;
    SDL_Color white{255, 255, 255, 255};
    // The font is shared: its style is set for this picture only.
    if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
    if (italic) TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    if (!surf) return 0.0f;
    TextPicture pic{SDL_CreateTextureFromSurface(renderer_, surf), surf->w, surf->h, {}, {}, {}};
    // The pixels are kept for a canvas that writes them into the screen itself.
    if (target_ && surf->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surf)) {
      pic.pixels.resize(static_cast<std::size_t>(surf->w) * static_cast<std::size_t>(surf->h));
      for (int y = 0; y < surf->h; ++y)
        std::memcpy(pic.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(surf->w),
                    static_cast<const std::uint8_t*>(surf->pixels) + static_cast<std::ptrdiff_t>(y) * surf->pitch,
                    static_cast<std::size_t>(surf->w) * 4);
      FindPixelRuns(pic);
    }
    SDL_FreeSurface(surf);
    if (pic.texture) SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
    if (cache.entries.size() >= TextCache::kMaxCachedTexts) cache.MakeRoom();
    it = cache.entries.emplace(std::move(key), KeptText{std::move(pic), 0}).first;
  }
  it->second.drawnIn = cache.frame;
  const TextPicture& pic = it->second.picture;
  const float width = static_cast<float>(pic.w) / k;
  if (!pic.texture) return width;
  const Vec2 p = screen_.ToPixels(leftBottom);
  SDL_FRect dst{p.x, p.y - static_cast<float>(pic.h), static_cast<float>(pic.w), static_cast<float>(pic.h)};
  // Headless, the text's pixels are written into the screen's as the renderer would blend them
  // (several times faster than its modulated copy).
  if (!pic.pixels.empty() && std::fabs(dst.x) < 1e6f && std::fabs(dst.y) < 1e6f)
    if (const TextScreen screen = DirectTextScreen(renderer_, target_); screen.pixels && RunWritesMatchRenderer()) {
      const Uint8 colour[4] = {CanvasByte(c.r), CanvasByte(c.g), CanvasByte(c.b), CanvasByte(c.a)};
      WriteRunsAt(screen, pic, dst.x, dst.y, colour);
      return width;
    }
  SDL_SetTextureColorMod(pic.texture, CanvasByte(c.r), CanvasByte(c.g), CanvasByte(c.b));
  SDL_SetTextureAlphaMod(pic.texture, CanvasByte(c.a));
  SDL_RenderCopyF(renderer_, pic.texture, nullptr, &dst);
  return width;
}

void Canvas::DrawPicture(const Picture& picture, const Rect& r, Color tint) {
  if (!picture.surface() || tint.a <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return;
  auto& textures = PictureTextures();
  PictureCopy& copy = textures[{renderer_, picture.id()}];
  SDL_Texture*& tex = copy.texture;
  if (!tex) {
    tex = SDL_CreateTextureFromSurface(renderer_, picture.surface());
    if (!tex) return;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  }
  const Vec2 tl = screen_.ToPixels({r.x, r.top()});
  const Vec2 br = screen_.ToPixels({r.right(), r.y});
  SDL_FRect dst{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
  // Headless, a picture is written into the screen's pixels as the renderer would copy it (its
  // box cut to whole pixels): at its own size its opaque rows copied as they stand, the rest
  // blended; stretched (nearest, as the renderer stretches) the same way a row at a time. Several
  // times faster than the renderer's copy.
  SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
  if (target_ && SDL_GetTextureScaleMode(tex, &scaleMode) == 0 && scaleMode == SDL_ScaleModeNearest &&
      FindPictureRuns(copy, picture.surface()))
    if (const TextScreen screen = DirectTextScreen(renderer_, target_); screen.pixels && RunWritesMatchRenderer()) {
      const Uint8 colour[4] = {CanvasByte(tint.r), CanvasByte(tint.g), CanvasByte(tint.b), CanvasByte(tint.a)};
      if (WritePictureCopy(screen, copy, dst, target_->w, target_->h, colour)) return;
    }
  SDL_SetTextureColorMod(tex, CanvasByte(tint.r), CanvasByte(tint.g), CanvasByte(tint.b));
  SDL_SetTextureAlphaMod(tex, CanvasByte(tint.a));
  SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
}

bool Canvas::WritesIntoPixels() const {
  return DirectTextScreen(renderer_, target_).pixels && RunWritesMatchRenderer();
}

void Canvas::ForgetRenderer(SDL_Renderer* renderer) {
  Texts().Clear(renderer);
  Art::ForgetRenderer(renderer);
  auto& textures = PictureTextures();
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->first.first == renderer) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

void Canvas::ForgetPicture(std::uint64_t id) {
  auto& textures = PictureTextures();
  for (auto it = textures.begin(); it != textures.end();) {
    if (it->first.second == id) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

void Canvas::PushClip(const Rect& r) {
  if (clipDepth_ >= 16) return;
  clips_[clipDepth_] = clipDepth_ > 0 ? clips_[clipDepth_ - 1].Intersect(r) : r;
  ++clipDepth_;
  ApplyClip();
}

void Canvas::PopClip() {
  if (clipDepth_ > 0) --clipDepth_;
  ApplyClip();
}

void Canvas::ApplyClip() {
  if (clipDepth_ == 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& r = clips_[clipDepth_ - 1];
  const Vec2 tl = screen_.ToPixels({r.x, r.top()});
  const Vec2 br = screen_.ToPixels({r.right(), r.y});
  SDL_Rect cr{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
              std::max(0, static_cast<int>(std::ceil(br.x - tl.x))),
              std::max(0, static_cast<int>(std::ceil(br.y - tl.y)))};
  if (cr.w == 0 || cr.h == 0) cr = {-10, -10, 1, 1};  // nothing visible
  SDL_RenderSetClipRect(renderer_, &cr);
}

}  // namespace engine::render
