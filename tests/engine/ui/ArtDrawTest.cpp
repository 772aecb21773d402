// Kept pictures written straight into the headless screen's pixels give the pixels of the
// renderer's own copies and blends (the long way, a canvas that does not know its surface),
// over a busy background, at the picture's own size and cut, at the screen's edges, under a
// clip, faded, tinted and greyed; and a picture that changes (its recipe, size, tint, or the
// decoded picture a texture shows) is drawn anew, never served stale from the kept ones;
// translucent fills, texts and decoded pictures written into the screen's pixels give the
// renderer's own too.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/FrameCaches.h"
#include "engine/render/Art.h"
#include "engine/render/Canvas.h"
#include "engine/render/Picture.h"

namespace engine::render {
namespace {

const char* kIconFont = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// Frames with see-through fills of several strengths, a clear middle, a bar, a floor, tokens
// and a portrait; an icon when the icon font is installed.
std::string Table() {
  return std::string(R"({
  "iconFont": {"files": [")") +
         kIconFont + R"("], "glyphs": {"star": "e838"}},
  "sprites": {
    "btn_blue": {"kind": "frame", "fill": "#3060c0", "edge": "#101830", "corner": 8, "edgeWidth": 4},
    "glass_faint": {"kind": "frame", "fill": "#ffffff10", "edge": "#a0c0ff80", "corner": 12, "edgeWidth": 3},
    "glass_half": {"kind": "frame", "fill": "#20406080", "edge": "#000000", "corner": 6, "edgeWidth": 2},
    "glass_strong": {"kind": "frame", "fill": "#c03020f0", "corner": 20, "edgeWidth": 5, "shade": 0.5},
    "ring_frame": {"kind": "frame", "fill": "#00000000", "edge": "#e0a0ff", "corner": 10, "edgeWidth": 4},
    "bar_fill": {"kind": "bar", "fill": "#20c040", "corner": 4},
    "icon_star": {"kind": "icon", "glyph": "star", "color": "#ffd040", "backing": "circle", "back": "#402010"},
    "dim": {"kind": "tint"},
    "black_cover": {"kind": "frame", "fill": "#ffffff", "edge": "#ffffff", "corner": 0, "edgeWidth": 0, "shade": 0,
                    "gloss": 0},
    "white_round": {"kind": "frame", "fill": "#ffffff", "edge": "#ffffff", "corner": 0.01, "edgeWidth": 0,
                    "shade": 0, "gloss": 0}
  },
  "families": [
    {"pattern": "stage_bg_{n}", "kind": "floor", "regionSize": 100,
     "palettes": [["#203040", "#101820", "#ffffff"]], "patterns": ["tiles", "dots"]},
    {"pattern": "token_{n}", "kind": "token", "fill": "#506070", "enemies": [[5000, 5999]], "bosses": [[9000, 9999]]},
    {"pattern": "hero_thumb_{n}", "kind": "portrait", "fill": "#405060", "corner": 6},
    {"pattern": "plate_{n}", "kind": "icon", "glyph": "{n}", "backing": "round", "color": "#000000",
     "back": "#ffffff"}
  ]
})";
}

// A software renderer drawing into its own ARGB image, with a canvas that writes kept
// pictures into the image directly or one that leaves every copy to the renderer.
struct Target {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  VirtualScreen screen = VirtualScreen::For(720, 1280);
  explicit Target(int w = 720, int h = 1280) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    screen = VirtualScreen::For(w, h);
  }
  ~Target() {
    if (renderer) {
      Canvas::ForgetRenderer(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
  }
  Canvas Direct() { return Canvas(renderer, screen, surface); }
  Canvas ThroughRenderer() { return Canvas(renderer, screen); }
  // A busy background of varied colours and alphas (the screen under a picture is not always
  // one opaque colour).
  void Paint() {
    auto* p = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x) {
        const auto v = static_cast<std::uint32_t>(x * 7 + y * 13);
        const std::uint32_t alpha = (x / 40 + y / 40) % 3 == 0 ? 0x80u : 0xffu;
        p[y * (surface->pitch / 4) + x] = alpha << 24 | (v & 0xffu) << 16 | ((v >> 3) & 0xffu) << 8 | ((x ^ y) & 0xffu);
      }
  }
  std::vector<std::uint32_t> Pixels() const {
    SDL_RenderFlush(renderer);
    const auto* p = static_cast<const std::uint32_t*>(surface->pixels);
    return std::vector<std::uint32_t>(p, p + static_cast<std::size_t>(surface->h) * (surface->pitch / 4));
  }
};

// Where two images first differ, for the failure message.
std::string FirstDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int pitch) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "pixel (%d, %d): %08x against %08x", static_cast<int>(i % pitch),
                    static_cast<int>(i / pitch), a[i], b[i]);
      return text;
    }
  return a.size() == b.size() ? "none" : "the sizes differ";
}

class ArtDrawTest : public ::testing::Test {
 protected:
  ArtDrawTest() {
    SetFrameCaches(true);
    Art::LoadText(Table(), "test");
  }
  ~ArtDrawTest() override {
    Art::Reset();
    SetFrameCaches(true);
  }
};

struct Case {
  const char* what;
  const char* name;
  Rect rect;  // units, the screen's centre at 0, 0
  Color tint = Color::White();
  bool grey = false;
  std::optional<Rect> crop;
  std::optional<Rect> clip;
  bool token = false;
};

TEST_F(ArtDrawTest, PicturesWrittenIntoTheScreenGiveTheRenderersOwnPixels) {
  const Color faded{1, 1, 1, 0.55f};
  const Color tinted{0.6f, 0.9f, 0.4f, 1};
  const std::vector<Case> cases = {
      {"an opaque frame", "btn_blue", {-200, 100, 300, 90}},
      {"a faint see-through frame", "glass_faint", {-150, -300, 260, 200}},
      {"a half see-through frame", "glass_half", {20, 200, 301, 77}},
      {"a strong see-through frame", "glass_strong", {-330, -600, 500, 300}},
      {"a frame with a clear middle", "ring_frame", {-50, -50, 100, 100}},
      {"a bar", "bar_fill", {-250, 400, 500, 36}},
      {"a floor", "stage_bg_1011", {-360, -640, 720, 400}},
      {"a portrait", "hero_thumb_10011", {100, -200, 150, 150}},
      {"an icon", "icon_star", {-100, 500, 160, 110}},
      {"a hero token", "5", {-200, -400, 80, 80}, Color::White(), false, {}, {}, true},
      {"a boss token", "9001", {150, -450, 120, 120}, Color::White(), false, {}, {}, true},
      {"a token between kept sizes", "5", {-200, -400, 75, 75}, Color::White(), false, {}, {}, true},
      {"a token between kept sizes over the left edge", "5", {-390, 0, 75, 75}, Color::White(), false, {}, {}, true},
      {"a tinted frame", "btn_blue", {-200, 100, 300, 90}, tinted},
      {"a greyed portrait", "hero_thumb_10011", {100, -200, 150, 150}, Color::White(), true},
      {"a faded frame", "glass_half", {20, 200, 301, 77}, faded},
      {"a faded opaque frame", "btn_blue", {-200, 100, 300, 90}, Color{1, 1, 1, 0.3f}},
      {"a frame all but opaque", "btn_blue", {-200, 100, 300, 90}, Color{1, 1, 1, 0.999f}},
      {"a faded portrait under a clip",
       "hero_thumb_10011",
       {100, -200, 150, 150},
       Color{1, 1, 1, 0.8f},
       false,
       {},
       Rect{120, -180, 60, 300}},
      {"a faded icon", "icon_star", {-100, 500, 160, 110}, Color{1, 1, 1, 0.05f}},
      {"a faded boss token", "9001", {150, -450, 120, 120}, Color{1, 1, 1, 0.6f}, false, {}, {}, true},
      {"a bar cut to a third", "bar_fill", {-250, 400, 500, 36}, Color::White(), false, Rect{0, 0, 0.33f, 1}},
      {"a frame cut from the top",
       "glass_strong",
       {-330, -600, 500, 300},
       Color::White(),
       false,
       Rect{0, 0.4f, 1, 0.6f}},
      {"a cut whose rounding runs past the picture",
       "bar_fill",
       {0, 0, 3, 10},
       Color::White(),
       false,
       Rect{0.5f, 0, 0.5f, 1}},
      {"over the left edge", "btn_blue", {-420, 0, 300, 90}},
      {"over the top right corner", "glass_half", {250, 560, 300, 200}},
      {"over the bottom edge", "ring_frame", {0, -680, 100, 100}},
      {"wholly off the screen", "btn_blue", {400, 0, 100, 100}},
      {"under a clip", "glass_strong", {-330, -600, 500, 300}, Color::White(), false, {}, Rect{-200, -500, 217, 101}},
      {"under a clip that hides it",
       "btn_blue",
       {-200, 100, 300, 90},
       Color::White(),
       false,
       {},
       Rect{300, 300, 10, 10}},
      {"a token under a clip",
       "9001",
       {150, -450, 120, 120},
       Color::White(),
       false,
       {},
       Rect{170, -450, 50, 200},
       true},
      {"stretched (not at its own size)", "glass_faint", {-150.3f, -300.6f, 260.5f, 200.4f}},
      // Larger than the largest picture and past every edge of the screen (a lobby background).
      {"larger than the screen", "glass_strong", {-1200, -1200, 2400, 2400}},
      {"larger than the screen, a floor", "stage_bg_1011", {-1200, -1300, 2400, 2500}},
      {"larger than the screen under a clip",
       "glass_half",
       {-1200, -1200, 2400, 2400},
       Color::White(),
       false,
       {},
       Rect{-100, -300, 250, 123}},
      {"larger than the largest picture, over the left edge", "glass_faint", {-2000.4f, 0.3f, 2100.5f, 90.2f}},
      {"larger than the largest picture and cut, over the top edge",
       "glass_strong",
       {-100.2f, 500.7f, 333.3f, 2300.1f},
       Color::White(),
       false,
       Rect{0.1f, 0, 0.8f, 0.5f}},
      {"larger than the screen, faded", "glass_half", {-1200, -1200, 2400, 2400}, Color{1, 1, 1, 0.7f}},
      {"larger than the largest picture and the screen, faded",
       "btn_blue",
       {-1280.3f, -1280.6f, 2560.2f, 2560.5f},
       Color{1, 1, 1, 0.45f}},
      {"larger than the screen, faded to nothing", "glass_strong", {-1200, -1200, 2400, 2400}, Color{1, 1, 1, 0.001f}},
      {"a see-through picture over the whole screen", "glass_faint", {-360, -640, 720, 1280}},
      {"a faded picture over the whole screen", "btn_blue", {-360, -640, 720, 1280}, Color{1, 1, 1, 0.7f}},
      {"a faded see-through picture over the whole screen",
       "glass_strong",
       {-360, -640, 720, 1280},
       Color{1, 1, 1, 0.45f}},
  };
  Target direct, long_way;
  ASSERT_TRUE(Art::WritesIntoPixels(direct.Direct()));
  ASSERT_TRUE(Art::WritesIntoPixels(direct.Direct(), 0.55f)) << "faded pictures too";
  ASSERT_FALSE(Art::WritesIntoPixels(long_way.ThroughRenderer()));
  for (const Case& c : cases) {
    if (std::string(c.name) == "icon_star" && !std::filesystem::exists(kIconFont)) continue;
    direct.Paint();
    long_way.Paint();
    for (Target* t : {&direct, &long_way}) {
      Canvas canvas = t == &direct ? t->Direct() : t->ThroughRenderer();
      // Three times: the first draw makes the picture, the next ones are served from the kept
      // ones (a picture stretched past the screen's edge is kept as stretched on its second).
      for (int round = 0; round < 3; ++round) {
        if (round > 0) t->Paint();
        if (c.clip) canvas.PushClip(*c.clip);
        if (c.token) {
          const Vec2 centre{c.rect.x + c.rect.w * 0.5f, c.rect.y + c.rect.h * 0.5f};
          TokenLook look;
          look.ring = Color{0.9f, 0.3f, 0.2f, 1};
          look.rarity = 3;
          EXPECT_TRUE(Art::DrawToken(canvas, c.name, look, centre, c.rect.w * 0.5f, c.tint.a, c.grey)) << c.what;
        } else {
          const Rect* crop = c.crop ? &*c.crop : nullptr;
          EXPECT_TRUE(Art::Draw(canvas, c.name, c.rect, c.tint, c.grey, crop)) << c.what;
        }
        if (c.clip) canvas.PopClip();
      }
    }
    const auto a = direct.Pixels(), b = long_way.Pixels();
    EXPECT_TRUE(a == b) << c.what << ": first difference at " << FirstDifference(a, b, direct.surface->pitch / 4);
  }
  // With the frame caches off, even the canvas that knows its surface leaves it to the renderer.
  SetFrameCaches(false);
  EXPECT_FALSE(Art::WritesIntoPixels(direct.Direct()));
  direct.Paint();
  long_way.Paint();
  Canvas off = direct.Direct(), through = long_way.ThroughRenderer();
  Art::Draw(off, "glass_strong", {-330, -600, 500, 300}, Color::White(), false);
  Art::Draw(through, "glass_strong", {-330, -600, 500, 300}, Color::White(), false);
  EXPECT_TRUE(direct.Pixels() == long_way.Pixels());
}

// A popup's opening zoom: a picture drawn at one size and then at sizes that grow (or shrink)
// by one factor is stretched from its first painting. Written into the screen's pixels, each
// step gives the renderer's own stretch over the busy background: inside the screen, past its
// edges (only the part on the screen is written), faded, under a clip that holds it and under
// one that cuts it; and the stretch covers its new box, corners and centre, not the old one.
TEST_F(ArtDrawTest, AZoomingPictureIsStretchedAsTheRendererStretchesIt) {
  struct Zoom {
    const char* what;
    const char* name;
    Rect from;                 // the first, painted size
    std::vector<float> steps;  // factors of it about its centre, each drawn stretched
    float alpha = 1.0f;
    std::optional<Rect> clip;
  };
  const std::vector<Zoom> zooms = {
      {"a full-screen card growing into place", "btn_blue", {-306, -531, 612, 1062}, {1.02f, 1.06f, 1.111f}},
      {"a see-through frame growing", "glass_half", {-150, -60, 300, 120}, {1.05f, 1.3f, 1.9f}},
      {"a frame shrinking", "glass_strong", {-250, -150, 500, 300}, {0.95f, 0.8f, 0.6f}},
      {"a faded frame growing", "glass_faint", {-200, -100, 400, 200}, {1.1f, 1.2f}, 0.6f},
      {"a see-through picture growing past the screen's edges", "glass_faint", {-360, -640, 720, 1280}, {1.05f, 1.2f}},
      {"a faded picture growing past the screen's edges", "btn_blue", {-340, -600, 680, 1200}, {1.1f, 1.3f}, 0.45f},
      {"under a clip that holds it",
       "glass_half",
       {-150, -60, 300, 120},
       {1.1f, 1.2f},
       1.0f,
       Rect{-250, -150, 500, 300}},
      {"under a clip that cuts it", "btn_blue", {-150, -60, 300, 120}, {1.1f, 1.3f}, 0.8f, Rect{-100, -200, 120, 400}},
      {"past the screen's edges under a clip",
       "glass_strong",
       {-360, -640, 720, 1280},
       {1.1f},
       1.0f,
       Rect{-300, -500, 333, 777}},
  };
  Target direct, long_way;
  ASSERT_TRUE(Art::StretchesIntoPixels(direct.Direct())) << "stretched pictures are written into the screen";
  ASSERT_FALSE(Art::StretchesIntoPixels(long_way.ThroughRenderer()));
  const auto scaled = [](const Rect& r, float k) {
    const float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
    return Rect{cx - r.w * k * 0.5f, cy - r.h * k * 0.5f, r.w * k, r.h * k};
  };
  for (const Zoom& z : zooms) {
    Art::DrawnSize onDirect, onLongWay;
    std::vector<Rect> sizes{z.from};
    for (float k : z.steps) sizes.push_back(scaled(z.from, k));
    int firstW = 0;
    for (std::size_t step = 0; step < sizes.size(); ++step) {
      const std::string what = std::string(z.what) + ", step " + std::to_string(step);
      for (Target* t : {&direct, &long_way}) {
        t->Paint();
        Canvas canvas = t == &direct ? t->Direct() : t->ThroughRenderer();
        if (z.clip) canvas.PushClip(*z.clip);
        EXPECT_TRUE(Art::Draw(canvas, z.name, sizes[step], {1, 1, 1, z.alpha}, false, nullptr,
                              t == &direct ? &onDirect : &onLongWay))
            << what;
        if (z.clip) canvas.PopClip();
      }
      const auto a = direct.Pixels(), b = long_way.Pixels();
      EXPECT_TRUE(a == b) << what << ": first difference at " << FirstDifference(a, b, direct.surface->pitch / 4);
      if (step == 0) {
        firstW = onDirect.paintedW;
      } else {
        EXPECT_EQ(onDirect.paintedW, firstW) << what << ": stretched from its first painting";
      }
    }
  }

  // The card's last step, stretched from its 612 x 1062 painting to 680 x 1180: the pixels at the
  // new box's corners and centre are the painting's own, drawn over the screen, and just outside
  // the box the screen is as it was.
  Target t;
  const Rect card{-306, -531, 612, 1062};
  t.Paint();
  const auto background = t.Pixels();
  Canvas canvas = t.Direct();
  ASSERT_TRUE(Art::Draw(canvas, "btn_blue", card, Color::White(), false));
  const auto painted = t.Pixels();
  const int pitch = t.surface->pitch / 4;
  auto at = [pitch](const std::vector<std::uint32_t>& px, int x, int y) {
    return px[static_cast<std::size_t>(y * pitch + x)];
  };
  t.Paint();
  Art::DrawnSize record;
  record.w = record.paintedW = 612;
  record.h = record.paintedH = 1062;
  ASSERT_TRUE(Art::Draw(canvas, "btn_blue", {-340, -590, 680, 1180}, Color::White(), false, nullptr, &record));
  EXPECT_EQ(record.paintedW, 612) << "stretched, not painted anew";
  const auto zoomed = t.Pixels();
  // The painting spans x 54 to 665, y 109 to 1170; the stretch x 20 to 699, y 50 to 1229. Each
  // screen pixel shows the painting's pixel under its middle: ten pixels in from each corner,
  // nine of the painting's; the centre, the centre.
  const struct {
    int x, y, fromX, fromY;
  } points[] = {
      {30, 60, 63, 118}, {689, 60, 656, 118}, {30, 1219, 63, 1161}, {689, 1219, 656, 1161}, {360, 640, 360, 640}};
  for (const auto& p : points) {
    SCOPED_TRACE("screen pixel " + std::to_string(p.x) + ", " + std::to_string(p.y));
    const std::uint32_t want = at(painted, p.fromX, p.fromY);
    ASSERT_EQ(want >> 24, 0xffu) << "an opaque pixel of the frame";
    EXPECT_EQ(at(zoomed, p.x, p.y), want);
  }
  for (const auto& [x, y] : {std::pair{19, 640}, std::pair{700, 640}, std::pair{360, 49}, std::pair{360, 1230}})
    EXPECT_EQ(at(zoomed, x, y), at(background, x, y)) << "outside the stretch at " << x << ", " << y;
}

// Translucent fills (a popup's shade) over the busy screen: those that cover the whole clip are
// blended into the screen's pixels directly and give the renderer's own pixels, as do the others.
TEST_F(ArtDrawTest, TranslucentFillsGiveTheRenderersOwnPixels) {
  struct Fill {
    const char* what;
    Rect rect;
    Color colour;
    std::optional<Rect> clip;
  };
  const Fill fills[] = {
      {"a shade over the whole screen", {-1000, -1000, 2000, 2000}, {0, 0, 0, 0.6f}},
      {"a light shade", {-1000, -1000, 2000, 2000}, {1, 1, 1, 0.1f}},
      {"a coloured shade, all but opaque", {-1000, -1000, 2000, 2000}, {0.8f, 0.1f, 0.35f, 0.999f}},
      {"a shade all but clear", {-1000, -1000, 2000, 2000}, {0.2f, 0.9f, 0.5f, 0.001f}},
      {"a shade under a clip", {-1000, -1000, 2000, 2000}, {0.1f, 0.2f, 0.7f, 0.45f}, Rect{-100, -300, 250.5f, 123}},
      {"a shade just past the screen's edges", {-361, -641, 722, 1282}, {0, 0, 0, 0.5f}},
      {"a shade on the screen's edges", {-360, -640, 720, 1280}, {0, 0, 0, 0.5f}},
      {"a fill in the middle", {-100.3f, -50.6f, 200.7f, 100.2f}, {0.3f, 0.6f, 0.9f, 0.7f}},
      {"a fill on whole pixels", {-100, -50, 200, 100}, {0.3f, 0.6f, 0.9f, 0.7f}},
      {"a fill on whole pixels under a clip", {-100, -50, 200, 100}, {1, 0.5f, 0, 0.25f}, Rect{-150, 0, 120.5f, 300}},
      {"a fill on whole pixels past the left edge", {-400, 100, 200, 33}, {0.5f, 0.5f, 0.5f, 0.5f}},
      {"a fill on whole pixels off the screen", {400, 100, 20, 33}, {0.5f, 0.5f, 0.5f, 0.5f}},
      {"a fill past the clip on three sides", {-1000, -1000, 2000, 1100}, {0, 0, 0, 0.6f}, Rect{-200, -200, 400, 400}},
  };
  Target direct, long_way;
  for (const Fill& f : fills) {
    direct.Paint();
    long_way.Paint();
    for (Target* t : {&direct, &long_way}) {
      Canvas canvas = t == &direct ? t->Direct() : t->ThroughRenderer();
      if (f.clip) canvas.PushClip(*f.clip);
      canvas.FillRect(f.rect, f.colour);
      if (f.clip) canvas.PopClip();
    }
    const auto a = direct.Pixels(), b = long_way.Pixels();
    EXPECT_TRUE(a == b) << f.what << ": first difference at " << FirstDifference(a, b, direct.surface->pitch / 4);
  }
}

// Lines of text, white and in colours, faded, slanted, at whole and part-pixel places, past the
// screen's edges and under a clip: written into the screen's pixels, they give the renderer's.
TEST_F(ArtDrawTest, TextsWrittenIntoTheScreenGiveTheRenderersOwnPixels) {
  struct Line {
    const char* what;
    const char* text;
    Vec2 at;  // the left bottom of its box, in units
    float size;
    Color colour;
    bool italic = false;
    std::optional<Rect> clip;
  };
  const Line lines[] = {
      {"white", "Coin Shop 5,000", {-200, 100}, 30, Color::White()},
      {"coloured", "Bonus +1000", {-150.5f, 20.25f}, 24, {0.4f, 0.9f, 0.35f, 1}},
      {"faded", "x100", {10.7f, -300.3f}, 36, {1, 1, 1, 0.45f}},
      {"coloured and faded", "HP  1076 / 1101", {-100, -500}, 16, {0.9f, 0.2f, 0.2f, 0.6f}},
      {"slanted", "Guest data is kept on this device only.", {-340, 400.5f}, 22, {0.9f, 0.9f, 0.6f, 1}, true},
      {"past the left edge", "A new adventurer has arrived", {-420.6f, 0}, 28, Color::White()},
      {"past the top edge", "VICTORY", {-100, 630.4f}, 72, {1, 0.85f, 0.2f, 1}},
      {"under a clip",
       "Strikes the nearest enemy",
       {-300, -100},
       26,
       {0.7f, 0.8f, 1, 0.9f},
       false,
       Rect{-250, -110, 120.5f, 50}},
      {"Korean", "\xea\xb0\x95\xed\x99\x94", {0, 200}, 30, Color::White()},
  };
  Target direct, long_way;
  for (const Line& l : lines) {
    direct.Paint();
    long_way.Paint();
    for (Target* t : {&direct, &long_way}) {
      Canvas canvas = t == &direct ? t->Direct() : t->ThroughRenderer();
      if (l.clip) canvas.PushClip(*l.clip);
      // Twice: the first draw makes the text's picture, the second is served from the kept ones.
      canvas.DrawText(l.text, l.at, l.size, l.colour, l.italic);
      canvas.DrawText(l.text, {l.at.x + 3, l.at.y - 40}, l.size, l.colour, l.italic);
      if (l.clip) canvas.PopClip();
    }
    const auto a = direct.Pixels(), b = long_way.Pixels();
    EXPECT_TRUE(a == b) << l.what << ": first difference at " << FirstDifference(a, b, direct.surface->pitch / 4);
  }
}

// A decoded picture of opaque, see-through and clear pixels (rows all opaque, rows of every
// alpha, rows of the three mixed), drawn at its own size at whole and part-pixel places, and
// stretched larger and smaller inside the screen, past its edges and over all of it, tinted,
// faded and under a clip: written into the screen's pixels, it gives the renderer's own copy.
TEST_F(ArtDrawTest, DecodedPicturesWrittenIntoTheScreenGiveTheRenderersOwnPixels) {
  constexpr int kW = 60, kH = 40;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(s);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const auto v = static_cast<std::uint32_t>(x * 2654435761u + static_cast<std::uint32_t>(y) * 40503u) >> 8;
      const std::uint32_t alpha = y < 10 || y >= 30 ? 0xffu
                                  : y < 20          ? static_cast<std::uint32_t>((x * 4 + y * 13) % 256)
                                  : x % 3 == 0      ? 0u
                                  : x % 3 == 1      ? 0xffu
                                                    : 0x60u;
      static_cast<std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = alpha << 24 | (v & 0xffffffu);
    }
  std::vector<unsigned char> bytes(static_cast<std::size_t>(kW * kH * 4 + 4096));
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  ASSERT_EQ(SDL_SaveBMP_RW(s, rw, 0), 0);
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  const auto picture = Picture::Decode(bytes);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->PixelAt(2, 25).a, 0x60) << "the picture keeps its alpha";

  struct Case {
    const char* what;
    Rect rect;
    Color tint = Color::White();
    std::optional<Rect> clip;
  };
  const Color fade{1, 1, 1, 0.4f}, tint{0.8f, 0.3f, 0.55f, 1}, both{0.2f, 0.9f, 0.6f, 0.7f};
  const Case cases[] = {
      {"at its own size", {-100, 100, kW, kH}},
      {"at its own size, between pixels", {-100.4f, 100.7f, kW, kH}},
      {"at its own size past the left edge", {-380.5f, 0, kW, kH}},
      {"at its own size past the top edge", {0, 620.3f, kW, kH}},
      {"at its own size, tinted and faded", {20, -50, kW, kH}, both},
      {"larger, inside", {-200, -100, 150.6f, 93.2f}},
      {"smaller, inside", {50.5f, 50.2f, 41.3f, 27.8f}},
      {"wider and shorter, inside", {-300, 300, 200, 20}},
      {"a pixel wider", {-10, -300, kW + 1, kH}},
      {"past the right edge", {300.2f, 0, 150, 80}},
      {"past the bottom and left edges", {-400, -660, 200, 100}},
      {"over all the screen", {-500, -700, 1000, 1400}},
      {"stretched and tinted", {-200, -100, 150.6f, 93.2f}, tint},
      {"stretched and faded", {-200, -100, 150.6f, 93.2f}, fade},
      {"past the edge, tinted and faded", {300.2f, 0, 150, 80}, both},
      {"stretched inside a clip", {-200, -100, 150.6f, 93.2f}, Color::White(), Rect{-250, -150, 300, 300}},
      {"stretched and cut by a clip", {-200, -100, 150.6f, 93.2f}, Color::White(), Rect{-150.5f, -80, 60, 300}},
      {"past the edge and cut by a clip", {300.2f, 0, 150, 80}, fade, Rect{320, 20, 35.5f, 40}},
      {"at its own size and cut by a clip", {-100.4f, 100.7f, kW, kH}, tint, Rect{-90, 110, 20.5f, 13}},
      {"narrower than a pixel", {0, 0, 0.5f, 10}},
  };
  Target direct, long_way;
  ASSERT_TRUE(direct.Direct().WritesIntoPixels()) << "decoded pictures are written into the screen";
  for (const Case& c : cases) {
    direct.Paint();
    long_way.Paint();
    for (Target* t : {&direct, &long_way}) {
      Canvas canvas = t == &direct ? t->Direct() : t->ThroughRenderer();
      if (c.clip) canvas.PushClip(*c.clip);
      // Twice, a little apart: the first draw finds the picture's runs, the second uses them.
      canvas.DrawPicture(*picture, c.rect, c.tint);
      canvas.DrawPicture(*picture, {c.rect.x + 7, c.rect.y - 5, c.rect.w, c.rect.h}, c.tint);
      if (c.clip) canvas.PopClip();
    }
    const auto a = direct.Pixels(), b = long_way.Pixels();
    EXPECT_TRUE(a == b) << c.what << ": first difference at " << FirstDifference(a, b, direct.surface->pitch / 4);
  }
}

// A screen draws more texts than the kept pictures hold: the texts it draws every frame stay
// kept while the others make room, and every text still draws its own picture, the one a
// fresh target draws, whether it was kept, dropped and made again, or never kept.
TEST_F(ArtDrawTest, TextsBeyondTheKeptOnesDrawTheirOwnPictures) {
  const char* const shown[] = {"Coin Shop", "HP  1076 / 1101", "Coin Shop 5,000"};
  // Each text alone on a target of its own: drawn from nothing kept.
  std::vector<std::vector<std::uint32_t>> want;
  for (const char* text : shown) {
    Target fresh;
    fresh.Paint();
    Canvas canvas = fresh.Direct();
    canvas.DrawText(text, {-200, 300}, 30, Color::White());
    want.push_back(fresh.Pixels());
  }
  Target kept;
  for (int frame = 0; frame < 3; ++frame) {
    Canvas canvas = kept.Direct();
    canvas.Clear(Color::Clear());
    for (int pass = 0; pass < 2; ++pass) {
      for (std::size_t i = 0; i < std::size(shown); ++i) {
        kept.Paint();
        canvas.DrawText(shown[i], {-200, 300}, 30, Color::White());
        const auto got = kept.Pixels();
        EXPECT_TRUE(got == want[i]) << "frame " << frame << ", \"" << shown[i] << "\": first difference at "
                                    << FirstDifference(got, want[i], kept.surface->pitch / 4);
      }
      // Many other texts each frame, each drawn once (a long list scrolling by).
      for (int row = 0; pass == 0 && row < 700; ++row)
        canvas.DrawText("Row " + std::to_string(frame * 700 + row), {0, -600}, 18, Color::White());
    }
  }
}

// The same picture drawn on a fresh target after the change, the long way: what a changed
// picture must look like.
std::vector<std::uint32_t> Fresh(const char* name, const Rect& r, Color tint) {
  Target t;
  t.Paint();
  Canvas canvas = t.ThroughRenderer();
  Art::Draw(canvas, name, r, tint, false);
  return t.Pixels();
}

// A digit plate draws its family's number in the label font on its backing, with or without
// the icon font: each digit its own picture, dark strokes on the light plate.
TEST_F(ArtDrawTest, ADigitPlateDrawsItsNumber) {
  ASSERT_TRUE(Art::Has("plate_3"));
  const Rect r{-45, -60, 90, 120};
  auto draw = [&](const char* name) {
    Target t;
    Canvas canvas = t.ThroughRenderer();
    EXPECT_TRUE(Art::Draw(canvas, name, r, Color::White(), false));
    return t.Pixels();
  };
  const auto three = draw("plate_3"), eight = draw("plate_8");
  EXPECT_FALSE(three == eight);
  // Dark strokes inside the plate's middle, where a plain plate would be light.
  Target t;
  const Vec2 middle = t.screen.ToPixels({0, 0});
  const int pitch = t.surface->pitch / 4;
  int dark = 0, light = 0;
  for (int dy = -20; dy <= 20; ++dy)
    for (int dx = -12; dx <= 12; ++dx) {
      const std::uint32_t px =
          three[static_cast<std::size_t>((static_cast<int>(middle.y) + dy) * pitch + static_cast<int>(middle.x) + dx)];
      const int g = static_cast<int>((px >> 8) & 0xffu);
      if (g < 80) ++dark;
      else if (g > 180) ++light;
    }
  EXPECT_GT(dark, 20) << "the digit's strokes";
  EXPECT_GT(light, 20) << "the plate around them";
}

TEST_F(ArtDrawTest, AChangedPictureOrSizeIsDrawnAnewNotServedFromTheKeptOnes) {
  Target t;
  ASSERT_TRUE(Art::WritesIntoPixels(t.Direct()));
  auto draw = [&](const char* name, const Rect& r, Color tint) {
    t.Paint();
    Canvas canvas = t.Direct();
    Art::Draw(canvas, name, r, tint, false);
    return t.Pixels();
  };
  const Rect r{-150, -50, 300, 100};
  const auto first = draw("btn_blue", r, Color::White());
  ASSERT_TRUE(first == draw("btn_blue", r, Color::White()));

  // A wider rectangle: a picture of the new size, not the old one stretched or clipped.
  const Rect wider{-150, -50, 340, 100};
  const auto widened = draw("btn_blue", wider, Color::White());
  EXPECT_FALSE(widened == first);
  EXPECT_TRUE(widened == Fresh("btn_blue", wider, Color::White()));

  // Another tint.
  const Color red{1, 0.3f, 0.3f, 1};
  const auto reddened = draw("btn_blue", r, red);
  EXPECT_FALSE(reddened == first);
  EXPECT_TRUE(reddened == Fresh("btn_blue", r, red));

  // A new table that gives the name another recipe (a new run's assets).
  std::string table = Table();
  table.replace(table.find("#3060c0"), 7, "#c06030");
  ASSERT_TRUE(Art::LoadText(table, "test"));
  const auto recoloured = draw("btn_blue", r, Color::White());
  EXPECT_FALSE(recoloured == first);
  EXPECT_TRUE(recoloured == Fresh("btn_blue", r, Color::White()));
}

// A frame wide enough is painted from its sides, the column past them repeated across its
// middle (the frame caches on); at every size, screen unit, alpha, cut, clip and edge of the
// screen, and through a toast's uneven growth, its pixels are the whole painting's (the caches
// off), to the bit. A spectrum edge, whose hue changes along the middle, is painted whole.
TEST_F(ArtDrawTest, AFramePaintedFromItsSidesIsTheWholePainting) {
  ASSERT_TRUE(Art::LoadText(R"({"sprites": {
    "toast_like": {"kind": "frame", "fill": "#101018", "edge": "#5a5a70", "corner": 10, "edgeWidth": 3,
                   "shade": 0.25, "gloss": 0.12},
    "thick_round": {"kind": "frame", "fill": "#c08040", "edge": "#202020", "corner": 30, "edgeWidth": 12,
                    "shade": 0.4, "gloss": 0.3},
    "edge_past_corner": {"kind": "frame", "fill": "#4080c0", "edge": "#ffffff", "corner": 2, "edgeWidth": 9},
    "square_thin": {"kind": "frame", "fill": "#208020", "edge": "#000000", "corner": 0, "edgeWidth": 0.5},
    "no_edge": {"kind": "frame", "fill": "#80208080", "corner": 14},
    "see_through": {"kind": "frame", "fill": "#ffffff10", "edge": "#a0c0ff80", "corner": 12, "edgeWidth": 3},
    "clear_middle": {"kind": "frame", "fill": "#00000000", "edge": "#e0a0ff", "corner": 10, "edgeWidth": 4},
    "spectrum": {"kind": "frame", "fill": "#303030", "edge": "#ffffff", "corner": 8, "edgeWidth": 4,
                 "spectrum": true}
  }})",
                            "test"));
  struct Sliced {
    const char* what;
    const char* name;
    Rect rect;
    float alpha = 1.0f;
    std::optional<Rect> crop;
    std::optional<Rect> clip;
  };
  const std::vector<Sliced> cases = {
      {"a toast", "toast_like", {-280, -60, 560, 120}},
      {"a toast, faded as it shows", "toast_like", {-280, -60, 560, 120}, 0.88f},
      {"a thick round frame", "thick_round", {-300, -200, 600, 90}},
      {"a thick round frame lower than its corners", "thick_round", {-300, -20, 600, 37}},
      {"an edge wider than its corner", "edge_past_corner", {-200, 300, 401, 61}},
      {"a square frame with a hairline edge", "square_thin", {-350, 0, 700, 15}},
      {"no edge, see-through", "no_edge", {-250, -500, 500, 300}, 0.5f},
      {"a faint see-through frame", "see_through", {-150, 400, 333.3f, 80.6f}},
      {"a clear middle", "clear_middle", {-300, -300, 600, 200}},
      {"a spectrum edge", "spectrum", {-300, -300, 600, 200}},
      {"just wide enough to be painted from its sides", "toast_like", {0, 0, 72, 40}},
      {"a pixel narrower", "toast_like", {0, 0, 71, 40}},
      {"a pixel wider", "toast_like", {0, 0, 73, 40}},
      {"cut to its left part", "toast_like", {-280, -60, 560, 120}, 1.0f, Rect{0, 0, 0.37f, 1}},
      {"cut from the top, faded", "thick_round", {-300, -200, 600, 90}, 0.6f, Rect{0, 0.3f, 1, 0.7f}},
      {"under a clip across its middle", "toast_like", {-280, -60, 560, 120}, 1.0f, Rect{-100, -100, 150, 300}},
      {"under a clip over its left side", "thick_round", {-300, -200, 600, 90}, 0.7f, Rect{-320, -220, 30, 130}},
      {"over the left edge", "toast_like", {-500, 100, 560, 120}},
      {"over the right edge, faded", "edge_past_corner", {200, 100, 560, 120}, 0.4f},
      {"over the top and bottom", "see_through", {-300, -700, 600, 1400}},
      {"larger than the largest picture", "toast_like", {-1200, -100, 2400, 200}},
  };
  struct Screen {
    int w, h;
  };
  const Screen screens[] = {{720, 1280}, {1080, 1920}, {360, 640}, {600, 1000}};
  for (const Screen& s : screens) {
    Target sides(s.w, s.h), whole(s.w, s.h);
    ASSERT_TRUE(Art::WritesIntoPixels(sides.Direct()));
    const auto draw = [&](Target& t, const Sliced& c, Art::DrawnSize* drawn, const Rect& rect) {
      const bool fromSides = &t == &sides;
      SetFrameCaches(fromSides);
      t.Paint();
      Canvas canvas = fromSides ? t.Direct() : t.ThroughRenderer();
      if (c.clip) canvas.PushClip(*c.clip);
      const Rect* crop = c.crop ? &*c.crop : nullptr;
      EXPECT_TRUE(Art::Draw(canvas, c.name, rect, {1, 1, 1, c.alpha}, false, crop, drawn)) << c.what;
      if (c.clip) canvas.PopClip();
      SetFrameCaches(true);
      return t.Pixels();
    };
    for (const Sliced& c : cases) {
      const std::string what = std::string(c.what) + " on " + std::to_string(s.w) + " x " + std::to_string(s.h);
      const auto a = draw(sides, c, nullptr, c.rect), b = draw(whole, c, nullptr, c.rect);
      EXPECT_TRUE(a == b) << what << ": first difference at " << FirstDifference(a, b, sides.surface->pitch / 4);
    }
    // A toast growing into place: its label's box grows by a tenth and the box's margins around
    // it stay, so the width grows more than the height and each step is painted at its size.
    Art::DrawnSize onSides, onWhole;
    const Sliced toast{"a toast growing", "toast_like", {}, 0.88f};
    const std::size_t beforeGrowth = Art::FramesPaintedFromSides();
    for (int step = 0; step <= 12; ++step) {
      const float k = 0.9f + 0.1f * static_cast<float>(step) / 12.0f;
      const Rect r{-260 * k - 20, -30 * k - 30, 520 * k + 40, 60 * k + 60};
      const std::string what = "a toast growing on " + std::to_string(s.w) + ", step " + std::to_string(step);
      const auto a = draw(sides, toast, &onSides, r);
      const auto b = draw(whole, toast, &onWhole, r);
      EXPECT_TRUE(a == b) << what << ": first difference at " << FirstDifference(a, b, sides.surface->pitch / 4);
    }
    EXPECT_GT(Art::FramesPaintedFromSides(), beforeGrowth) << "the growing toast is painted from its sides";
  }
  // With the caches off, and for a spectrum edge, no frame is painted from its sides.
  const std::size_t before = Art::FramesPaintedFromSides();
  Target t;
  SetFrameCaches(false);
  Canvas off = t.Direct();
  Art::Draw(off, "toast_like", {-280, -60, 561, 120}, Color::White(), false);
  SetFrameCaches(true);
  Canvas on = t.Direct();
  Art::Draw(on, "spectrum", {-280, -60, 562, 120}, Color::White(), false);
  EXPECT_EQ(Art::FramesPaintedFromSides(), before);
}

// A tinted picture shows its own picture's colours times the tint, channel by channel (a tint
// on the steps the kept pictures bake it in): wherever the untinted picture is opaque (the same
// over a black and a white screen), over the shade's rows and a portrait's face alike.
TEST_F(ArtDrawTest, ATintedPictureIsItsPictureTimesTheTint) {
  const std::uint32_t tint[3] = {152, 232, 104};
  const Color tinted{152 / 255.0f, 232 / 255.0f, 104 / 255.0f, 1};
  const struct {
    const char* name;
    Rect rect;
  } pictures[] = {{"btn_blue", {-300, -200, 600, 400}},
                  {"white_round", {-200, 100, 400, 300}},
                  {"hero_thumb_10011", {-100, -500, 200, 200}},
                  {"bar_fill", {-250, 450, 500, 40}}};
  for (const auto& p : pictures) {
    const auto draw = [&](std::uint32_t screen, Color tint) {
      Target t;
      auto* px = static_cast<std::uint32_t*>(t.surface->pixels);
      std::fill(px, px + static_cast<std::ptrdiff_t>(t.surface->h) * (t.surface->pitch / 4), screen);
      Canvas canvas = t.Direct();
      EXPECT_TRUE(Art::Draw(canvas, p.name, p.rect, tint, false)) << p.name;
      return t.Pixels();
    };
    const auto onBlack = draw(0xff000000u, Color::White()), onWhite = draw(0xffffffffu, Color::White());
    const auto got = draw(0xff000000u, tinted);
    std::size_t opaque = 0, wrong = 0;
    std::string first;
    for (std::size_t i = 0; i < got.size(); ++i) {
      if (onBlack[i] != onWhite[i]) continue;
      ++opaque;
      std::uint32_t want = 0xff000000u;
      for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        want |= ((onBlack[i] >> shift) & 0xffu) * tint[c] / 255u << shift;
      }
      if (got[i] != want && wrong++ == 0) {
        char text[96];
        std::snprintf(text, sizeof text, "pixel %zu: %08x, not %08x (untinted %08x)", i, got[i], want, onBlack[i]);
        first = text;
      }
    }
    EXPECT_GT(opaque, 1000u) << p.name;
    EXPECT_EQ(wrong, 0u) << p.name << ": " << first;
  }
}

// A zoom whose widget's own size moves at each step (a toast's box held to its text as it grows)
// paints each step at its size and nothing for an end its scale cannot tell: one painting a
// step. A popup whose own size holds makes its end's painting with its first, is stretched on
// the way, and finds that painting at the end.
TEST_F(ArtDrawTest, AZoomWhoseOwnSizeMovesPaintsNoGuessedEnd) {
  Target t;
  Canvas canvas = t.Direct();
  const float unit = t.screen.scale();
  const auto box = [](Vec2 size, float k) {
    return Rect{-size.x * k * 0.5f, -size.y * k * 0.5f, size.x * k, size.y * k};
  };
  const auto pixels = [unit](const Rect& r) {
    return static_cast<std::size_t>(std::lround(r.w * unit)) * static_cast<std::size_t>(std::lround(r.h * unit));
  };
  struct Widget {
    const char* what;
    Vec2 size, grows;  // units, and units a step
  };
  for (const Widget& w : {Widget{"a toast", {520, 140}, {20, -2}}, Widget{"a popup", {400, 300}, {0, 0}}}) {
    Art::DrawnSize drawn;
    const int steps = 6;
    for (int step = 0; step <= steps; ++step) {
      const float k = 0.9f + 0.1f * static_cast<float>(step) / static_cast<float>(steps);
      drawn.size = {w.size.x + w.grows.x * static_cast<float>(step), w.size.y + w.grows.y * static_cast<float>(step)};
      drawn.scale = {k, k};
      drawn.endScale = step < steps ? Vec2{1, 1} : Vec2{0, 0};
      const Rect r = box(drawn.size, k);
      const std::size_t before = Art::PixelsPainted();
      ASSERT_TRUE(Art::Draw(canvas, "glass_half", r, Color::White(), false, nullptr, &drawn));
      const std::size_t painted = Art::PixelsPainted() - before;
      const std::string what = std::string(w.what) + ", step " + std::to_string(step);
      if (step == 0) {
        EXPECT_GT(painted, pixels(r)) << what << ": its first painting and its end's";
      } else if (w.grows.x != 0.0f) {
        EXPECT_EQ(painted, pixels(r)) << what << ": its own painting alone";
      } else {
        EXPECT_EQ(painted, 0u) << what << ": stretched, or its end's painting found";
      }
    }
  }
}

// A token whose unit grows or shrinks by a pixel as it moves is shrunk from one painting per
// step of sizes to the asked size: still a circle of that size, its outer edge (the element
// ring) at the asked radius within a pixel on every side.
TEST_F(ArtDrawTest, ATokenAPixelLargerOrSmallerReusesItsPictureAndKeepsItsSize) {
  Target t;
  const float scale = t.screen.scale();
  TokenLook look;
  look.ring = Color{0.9f, 0.3f, 0.2f, 1};
  auto draw = [&](int side) {
    SDL_FillRect(t.surface, nullptr, 0xff000000u);
    Canvas canvas = t.Direct();
    EXPECT_TRUE(Art::DrawToken(canvas, "5", look, {0, 0}, static_cast<float>(side) * 0.5f / scale, 1.0f, false));
    return t.Pixels();
  };
  struct Step {
    int first, last;  // sides in pixels that share one painting
  };
  for (const Step& step : {Step{41, 48}, Step{49, 56}, Step{89, 96}}) {
    const std::size_t before = Art::TokensPainted();
    for (int side = step.first; side <= step.last; ++side) {
      const auto pixels = draw(side);
      EXPECT_EQ(Art::TokensPainted(), before + 1) << "side " << side << " of " << step.first << "-" << step.last;
      // From the centre outwards, the last pixel lit by the ring on each side.
      const Vec2 centre = t.screen.ToPixels({0, 0});
      const int cx = static_cast<int>(std::lround(centre.x)), cy = static_cast<int>(std::lround(centre.y));
      const int pitch = t.surface->pitch / 4;
      auto lit = [&](int x, int y) { return ((pixels[static_cast<std::size_t>(y * pitch + x)] >> 16) & 0xffu) > 96u; };
      struct Way {
        const char* what;
        int dx, dy;
      };
      for (const Way& w :
           {Way{"on the right", 1, 0}, Way{"on the left", -1, 0}, Way{"below", 0, 1}, Way{"above", 0, -1}}) {
        int edge = 0;
        for (int d = 1; d < side; ++d)
          if (lit(cx + w.dx * d, cy + w.dy * d)) edge = d;
        EXPECT_NEAR(static_cast<float>(edge) + 0.5f, static_cast<float>(side) * 0.5f, 1.0f)
            << "side " << side << ", the edge " << w.what;
      }
    }
  }
}

// A decoded picture shown by a texture: another picture in the same place shows its own
// pixels, also when the first is freed and a new one decoded.
std::vector<unsigned char> PngOf(std::uint32_t argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  std::vector<unsigned char> bytes(4096);
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_SaveBMP_RW(s, rw, 0);
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return bytes;
}

TEST_F(ArtDrawTest, AnotherDecodedPictureInTheSamePlaceShowsItsOwnPixels) {
  Target t;
  Canvas canvas = t.Direct();
  const Rect r{-20, -20, 40, 40};
  const Vec2 middle = t.screen.ToPixels({0, 0});
  auto at = [&] {
    const auto px = t.Pixels();
    return px[static_cast<std::size_t>(middle.y) * (t.surface->pitch / 4) + static_cast<std::size_t>(middle.x)] &
           0xffffffu;
  };
  auto red = Picture::Decode(PngOf(0xffff0000u));
  auto blue = Picture::Decode(PngOf(0xff0000ffu));
  ASSERT_TRUE(red && blue);
  canvas.DrawPicture(*red, r, Color::White());
  EXPECT_EQ(at(), 0xff0000u);
  canvas.DrawPicture(*blue, r, Color::White());
  EXPECT_EQ(at(), 0x0000ffu);
  red.reset();
  auto green = Picture::Decode(PngOf(0xff00ff00u));
  ASSERT_TRUE(green);
  canvas.DrawPicture(*green, r, Color::White());
  EXPECT_EQ(at(), 0x00ff00u);
}

// Covers past the screen's edges that settle at one box together (a popup's black cover and
// shade over the lobby's background) are kept as stretched one a frame, each stretched straight
// until its turn, and every frame gives the renderer's own pixels. Strips of a list past the
// screen's edge, drawn before them each frame, are stretched straight and push no cover out of
// the kept ones.
TEST_F(ArtDrawTest, CoversSettlingTogetherAreKeptAsStretchedOneAFrame) {
  struct Cover {
    const char* name;
    Rect rect;
    float alpha;
  };
  const Cover covers[] = {{"glass_strong", {-1200, -1200, 2400, 2400}, 1.0f},
                          {"glass_half", {-1200, -1200, 2400, 2400}, 0.93f},
                          {"btn_blue", {-1280, -1280, 2560, 2560}, 0.6f}};
  Target direct, long_way;
  ASSERT_TRUE(Art::StretchesIntoPixels(direct.Direct()));
  // Frame by frame, how many stretches are kept: none on the first (each box seen once), then
  // one a frame, then none (all kept).
  const std::size_t keptEachFrame[] = {0, 1, 1, 1, 0};
  for (std::size_t frame = 0; frame < std::size(keptEachFrame); ++frame) {
    const std::size_t before = Art::StretchesKept();
    for (Target* t : {&direct, &long_way}) {
      t->Paint();
      Canvas canvas = t == &direct ? t->Direct() : t->ThroughRenderer();
      // Five strips larger than the largest picture, each its own picture, past the left edge.
      for (int strip = 0; strip < 5; ++strip)
        EXPECT_TRUE(Art::Draw(canvas, "btn_blue", {-2000, -600.0f + 100.0f * strip, 2100, 40.0f + strip},
                              Color::White(), false));
      for (const Cover& c : covers) EXPECT_TRUE(Art::Draw(canvas, c.name, c.rect, {1, 1, 1, c.alpha}, false));
    }
    EXPECT_EQ(Art::StretchesKept() - before, keptEachFrame[frame]) << "frame " << frame;
    const auto a = direct.Pixels(), b = long_way.Pixels();
    EXPECT_TRUE(a == b) << "frame " << frame << ": first difference at "
                        << FirstDifference(a, b, direct.surface->pitch / 4);
  }
}

// A cover of one colour larger than the largest picture (a tint, or a square white frame) is
// painted small: its stretch shows every pixel as the stretch of a painting at the largest size
// does, tinted and faded, on the frame it shows, the next (kept as stretched) and after. A cover
// of more than one colour is still painted at the largest size.
TEST_F(ArtDrawTest, ACoverOfOneColourLargerThanTheLargestPictureIsPaintedSmall) {
  struct Case {
    const char* what;
    Rect rect;
    Color tint;
  };
  const Case cases[] = {
      {"a black cover", {-1200, -1200, 2400, 2400}, {0, 0, 0, 0.93f}},
      {"a popup's shade", {-1280, -1280, 2560, 2560}, {0, 0, 0, 0.6f}},
      {"a coloured tint, opaque", {-1300.5f, -1250.2f, 2600.7f, 2500.1f}, {0.2f, 0.5f, 0.8f, 1.0f}},
      {"a strip past the left edge, faded", {-2000, -300, 2100, 600}, {1, 0.9f, 0.2f, 0.45f}},
  };
  Target direct, long_way;
  for (const Case& c : cases) {
    // The same white, painted at the largest size: a square frame whose corners, a hundredth of
    // a unit round, lie far off the screen.
    Target full;
    for (int frame = 0; frame < 3; ++frame) {
      const std::string what = std::string(c.what) + ", frame " + std::to_string(frame);
      full.Paint();
      direct.Paint();
      long_way.Paint();
      Canvas fullCanvas = full.Direct();
      const std::size_t beforeFull = Art::PixelsPainted();
      ASSERT_TRUE(Art::Draw(fullCanvas, "white_round", c.rect, c.tint, false)) << what;
      if (frame == 0) {
        EXPECT_GE(Art::PixelsPainted() - beforeFull, 2048u * 512u) << what << ": at the largest size";
      }
      const auto want = full.Pixels();
      for (const char* name : {"dim", "black_cover"}) {
        for (Target* t : {&direct, &long_way}) {
          t->Paint();
          Canvas canvas = t == &direct ? t->Direct() : t->ThroughRenderer();
          const std::size_t before = Art::PixelsPainted();
          ASSERT_TRUE(Art::Draw(canvas, name, c.rect, c.tint, false)) << what;
          EXPECT_LE(Art::PixelsPainted() - before, 32u * 32u) << what << ", " << name << ": painted small";
          const auto got = t->Pixels();
          EXPECT_TRUE(got == want) << what << ", " << name << (t == &direct ? "" : " through the renderer")
                                   << ": first difference at " << FirstDifference(got, want, t->surface->pitch / 4);
        }
      }
    }
  }
  // A frame with a shade larger than the largest picture shows its gradient at that size.
  Canvas canvas = direct.Direct();
  const std::size_t before = Art::PixelsPainted();
  ASSERT_TRUE(Art::Draw(canvas, "glass_strong", {-1250, -1250, 2500, 2500}, Color::White(), false));
  EXPECT_EQ(Art::PixelsPainted() - before, 2048u * 2048u);
}

// A cover of one colour (a tint, a square white frame) in black, white and a colour, faded to
// every alpha from clear to opaque, is written into the screen's pixels as a translucent fill of
// its colour: it gives the renderer's own blend of the faded picture at its own size (on whole
// pixels and off them), stretched as it grows inside the screen and past its edges, under a clip
// that cuts it and one that holds it, past the screen's edges and off it, and larger than the
// largest picture; and with the frame caches off (all left to the renderer), at the edges. An
// opaque picture of more colours (a floor) is not taken for one.
TEST_F(ArtDrawTest, AFadedCoverOfOneColourGivesTheRenderersOwnPixels) {
  struct Cover {
    const char* what;
    const char* name;
    std::vector<Rect> steps;  // drawn in turn, each a frame: a zoom's steps stretch the first
    std::optional<Rect> clip;
  };
  // A small screen (90 x 160 pixels, eight units a pixel) keeps every alpha of every case quick.
  const std::vector<Cover> covers = {
      {"at its own size", "dim", {{-160, -80, 320, 160}}},
      {"at its own size off whole pixels", "black_cover", {{-163.3f, 50.7f, 320, 160}}},
      {"growing inside the screen", "dim", {{-160, -80, 320, 160}, {-176, -88, 352, 176}, {-192, -96, 384, 192}}},
      {"growing past the screen's edges", "black_cover", {{-360, -640, 720, 1280}, {-396, -704, 792, 1408}}},
      {"over the left and top edges", "dim", {{-520, 400, 400, 400}}},
      {"wholly off the screen", "black_cover", {{400, 0, 96, 96}}},
      {"under a clip that cuts it", "black_cover", {{-160, -80, 320, 160}}, Rect{-100, -200, 150, 123}},
      {"growing under a clip that cuts it",
       "dim",
       {{-160, -80, 320, 160}, {-176, -88, 352, 176}},
       Rect{-100, -200, 150, 400}},
      {"growing under a clip that holds it",
       "black_cover",
       {{-160, -80, 320, 160}, {-176, -88, 352, 176}},
       Rect{-300, -300, 600, 600}},
      {"larger than the largest picture", "dim", {{-9000, -9000, 18000, 18000}}},
      // Opaque, but of more than one colour: blended pixel by pixel as before.
      {"a floor at its own size and growing", "stage_bg_1011", {{-160, -80, 320, 160}, {-176, -88, 352, 176}}},
  };
  const Color colours[] = {{0, 0, 0, 1}, {1, 1, 1, 1}, {0.2f, 0.5f, 0.8f, 1}};
  Target direct(90, 160), long_way(90, 160);
  ASSERT_TRUE(Art::WritesIntoPixels(direct.Direct(), 0.5f)) << "faded pictures are written into the screen";
  for (const bool caches : {true, false}) {
    SetFrameCaches(caches);
    for (const Cover& c : covers)
      for (const Color& colour : colours)
        for (int alpha = 0; alpha <= 255; ++alpha) {
          // With the caches off, the edges and the middle are enough: it is the renderer's own.
          if (!caches && alpha > 2 && alpha < 253 && alpha != 127 && alpha != 128) continue;
          const Color tint{colour.r, colour.g, colour.b, static_cast<float>(alpha) / 255.0f};
          Art::DrawnSize onDirect, onLongWay;
          for (std::size_t step = 0; step < c.steps.size(); ++step) {
            for (Target* t : {&direct, &long_way}) {
              t->Paint();
              Canvas canvas = t == &direct ? t->Direct() : t->ThroughRenderer();
              if (c.clip) canvas.PushClip(*c.clip);
              EXPECT_TRUE(Art::Draw(canvas, c.name, c.steps[step], tint, false, nullptr,
                                    t == &direct ? &onDirect : &onLongWay));
              if (c.clip) canvas.PopClip();
            }
            const auto a = direct.Pixels(), b = long_way.Pixels();
            ASSERT_TRUE(a == b) << c.what << ", colour " << colour.r << " " << colour.g << " " << colour.b << ", alpha "
                                << alpha << ", step " << step << (caches ? "" : ", caches off")
                                << ": first difference at " << FirstDifference(a, b, direct.surface->pitch / 4);
          }
        }
  }
}
}  // namespace
}  // namespace engine::render
