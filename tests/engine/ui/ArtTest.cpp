// Named sprites drawn as the art table's pictures: family names, unknown names and damaged or
// missing tables falling back to plain shapes, pictures made the same on every run and kept per
// name and size, fill amounts cutting the picture, tokens of heroes, enemies and bosses, and
// icons needing the icon font.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/FrameCaches.h"
#include "engine/render/Art.h"
#include "engine/render/Display.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

namespace engine::ui {
namespace {

using render::Art;

constexpr const char* kTable = R"({
  "iconFont": {"files": ["/nonexistent/font.ttf", "%FONT%"], "glyphs": {"star": "e838", "class_A": "e9e0"}},
  "sprites": {
    "btn_blue": {"kind": "frame", "fill": "#3060c0", "edge": "#101830", "corner": 8, "edgeWidth": 4},
    "bar_fill": {"kind": "bar", "fill": "#20c040", "corner": 4},
    "icon_star": {"kind": "icon", "glyph": "star", "color": "#ffd040", "backing": "circle", "back": "#402010"}
  },
  "families": [
    {"pattern": "stage_bg_{n}", "kind": "floor", "regionSize": 100,
     "palettes": [["#203040", "#101820", "#ffffff"], ["#402010", "#201008", "#ffe0a0"]],
     "patterns": ["tiles", "dots"]},
    {"pattern": "token_{n}", "kind": "token", "fill": "#506070", "enemies": [[5000, 5999]], "bosses": [[9000, 9999]]},
    {"pattern": "hero_thumb_{n}", "kind": "portrait", "fill": "#405060"}
  ]
})";

std::string Table(const std::string& font) {
  std::string t = kTable;
  t.replace(t.find("%FONT%"), 6, font);
  return t;
}

const char* kInstalledFont = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

struct Lines {
  std::vector<std::string> warnings;
  log::Sink previous;
  Lines() {
    previous = log::SetSink([this](log::Level level, std::string_view line) {
      if (level != log::Level::Info) warnings.emplace_back(line);
    });
  }
  ~Lines() { log::SetSink(previous); }
};

class ArtTest : public testing::UiTest {
 protected:
  ~ArtTest() override { Art::Reset(); }

  Sprite* Put(const char* name, int w, int h, Vec3 pos = {0, 0, 0}) {
    if (!root_) root_ = Root("ArtRoot", 0);
    Sprite* s = Add<Sprite>(name, &root_->gameObject(), pos, w, h);
    s->SetSpriteName(name);
    return s;
  }
  render::Image Shot() {
    ShownFrames(2);
    return display().Capture();
  }
  // Pixels of the widget's box that are its plain shape's colour.
  static int PlainPixels(const render::Image& img, Sprite* s, const render::VirtualScreen& screen) {
    const render::Rect r = s->WorldRect();
    const Vec2 tl = screen.ToPixels({r.x, r.top()}), br = screen.ToPixels({r.right(), r.y});
    return img.CountNear(static_cast<int>(tl.x) + 1, static_cast<int>(tl.y) + 1, static_cast<int>(br.x) - 1,
                         static_cast<int>(br.y) - 1, s->DrawColor(), 0.02f);
  }
  static int Area(Sprite* s) { return static_cast<int>((s->width() - 2) * (s->height() - 2)); }

  UICamera* root_ = nullptr;
};

TEST_F(ArtTest, NamesResolveExactlyOrByFamilyAndTheRestStayPlain) {
  ASSERT_TRUE(Art::LoadText(Table(kInstalledFont), "test"));
  struct Case {
    const char* name;
    bool pictured;
  } cases[] = {
      {"btn_blue", true},      {"bar_fill", true},
      {"stage_bg_1011", true}, {"token_5003", true},
      {"hero_thumb_7", true},  {"stage_bg_", false},
      {"stage_bg_12x", false}, {"btn_blue2", false},
      {"unknown", false},      {"stage_bg_1234567890123", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Art::Has(c.name), c.pictured) << c.name;

  // On screen: a pictured name no longer shows its plain colour, an unknown one still does.
  Sprite* pictured = Put("btn_blue", 200, 80, {-150, 0, 0});
  Sprite* plain = Put("nothing_like_this", 200, 80, {150, 0, 0});
  const render::Image img = Shot();
  const auto& screen = display().screen();
  EXPECT_EQ(PlainPixels(img, plain, screen), Area(plain));
  EXPECT_LT(PlainPixels(img, pictured, screen), Area(pictured) / 10);
}

TEST_F(ArtTest, DamagedOrMissingTablesLogOneLineAndDrawShapes) {
  const std::string cases[] = {
      "{not json",
      "[1, 2]",
      R"({"sprites": {"a": {"kind": "sparkle"}}})",
      R"({"sprites": {"a": {"kind": "icon", "glyph": "no_such_glyph"}}})",
      R"({"families": [{"pattern": "no_number", "kind": "frame"}]})",
      R"({"families": [{"pattern": "wp_{n}_{n}", "kind": "frame"}]})",
      R"({"families": [{"pattern": "bg_{n}", "kind": "floor", "palettes": [["#12", "#000000", "#000000"]]}]})",
      R"({"other": 1})",
  };
  for (const std::string& text : cases) {
    ASSERT_TRUE(Art::LoadText(Table(kInstalledFont), "good"));
    Lines lines;
    EXPECT_FALSE(Art::LoadText(text, "bad.json")) << text;
    EXPECT_EQ(lines.warnings.size(), 1u) << text;
    EXPECT_FALSE(Art::Loaded());
    EXPECT_FALSE(Art::Has("btn_blue"));
  }
  Lines lines;
  EXPECT_FALSE(Art::LoadFile((std::filesystem::temp_directory_path() / "no-such-art-table.json").string()));
  EXPECT_EQ(lines.warnings.size(), 1u);
  Sprite* s = Put("btn_blue", 120, 60);
  const render::Image img = Shot();
  EXPECT_EQ(PlainPixels(img, s, display().screen()), Area(s));
}

TEST_F(ArtTest, PicturesAreTheSameEveryRunAndKeptPerNameAndSize) {
  ASSERT_TRUE(Art::LoadText(Table(kInstalledFont), "test"));
  Sprite* a = Put("stage_bg_1011", 300, 200, {0, 300, 0});
  Put("token_5", 100, 100, {-200, -200, 0});
  Put("token_6", 100, 100, {200, -200, 0});
  const render::Image first = Shot();
  const std::size_t kept = Art::CachedPictures();
  EXPECT_EQ(kept, 3u);
  // More frames make no new pictures; a new size does.
  const render::Image again = Shot();
  EXPECT_EQ(Art::CachedPictures(), kept);
  EXPECT_EQ(first.pixels, again.pixels);
  a->SetSize(301, 200);
  Shot();
  EXPECT_EQ(Art::CachedPictures(), kept + 1);

  // A fresh table (a new run) paints the same pixels.
  a->SetSize(300, 200);
  ASSERT_TRUE(Art::LoadText(Table(kInstalledFont), "test"));
  const render::Image rerun = Shot();
  EXPECT_EQ(first.pixels, rerun.pixels);

  // Different hero ids get different faces: the two token boxes differ.
  auto box = [&](const render::Image& img, int x0, int y0) {
    std::vector<std::uint32_t> v;
    for (int y = y0; y < y0 + 60; ++y)
      for (int x = x0; x < x0 + 60; ++x) v.push_back(img.pixels[static_cast<std::size_t>(y * img.width + x)]);
    return v;
  };
  const auto& screen = display().screen();
  const Vec2 left = screen.ToPixels({-230, -170}), right = screen.ToPixels({170, -170});
  EXPECT_NE(box(first, static_cast<int>(left.x), static_cast<int>(left.y)),
            box(first, static_cast<int>(right.x), static_cast<int>(right.y)));
}

// A picture that zooms (a popup growing into place) is painted when it shows and again once its
// size holds, and between those drawn stretched from its first painting; once it holds it has
// the pixels of a fresh painting at its size.
TEST_F(ArtTest, AZoomingPicturePaintsWhenItShowsAndWhenItsSizeHolds) {
  ASSERT_TRUE(Art::LoadDefault());
  Sprite* popup = Put("popup_bg", 570, 532);
  ShownFrames(1);
  const std::size_t shown = Art::CachedPictures();
  const auto& screen = display().screen();
  const Vec2 middle = screen.ToPixels({0, 0});
  const auto at = [&](const render::Image& img) {
    return img.pixels[static_cast<std::size_t>(static_cast<int>(middle.y) * img.width + static_cast<int>(middle.x))];
  };
  std::vector<std::uint32_t> middles;
  for (const auto& [w, h] : {std::pair{580, 541}, {590, 551}, {600, 560}}) {
    popup->SetSize(static_cast<float>(w), static_cast<float>(h));
    ShownFrames(1);
    EXPECT_EQ(Art::CachedPictures(), shown) << "a zoom frame at " << w << "x" << h << " painted anew";
    middles.push_back(at(display().Capture()));
  }
  ShownFrames(1);
  EXPECT_EQ(Art::CachedPictures(), shown + 1) << "the size held: painted at its size";
  const render::Image held = display().Capture();
  for (const std::uint32_t m : middles) EXPECT_EQ(m, at(held)) << "a zoom frame showed the picture's middle";
  // A fresh table paints the same pixels at that size.
  ASSERT_TRUE(Art::LoadDefault());
  EXPECT_TRUE(held.pixels == Shot().pixels);
  // A side that changes alone (a bar growing) is no zoom: painted at each size.
  const std::size_t before = Art::CachedPictures();
  popup->SetSize(610, 560);
  ShownFrames(1);
  EXPECT_EQ(Art::CachedPictures(), before + 1);
}

// A button inside a popup that grows (its own size held, the popup's scale stepping) zooms with
// it, though its short side rounds to the same pixels from one step to the next; a change of its
// own size at a held scale, or a scale that holds, paints it at its size.
TEST_F(ArtTest, AWidgetInsideAGrowingPopupZoomsWithIt) {
  ASSERT_TRUE(Art::LoadDefault());
  if (!root_) root_ = Root("ArtRoot", 0);
  GameObject* popup = GameObject::Create("Popup", &root_->gameObject());
  popup->transform().SetLocalScale({0.9f, 0.9f, 1.0f});
  Sprite* button = Add<Sprite>("btn_common", popup, {0, 0, 0}, 90, 50);
  button->SetSpriteName("btn_common");
  ShownFrames(1);
  const std::size_t shown = Art::CachedPictures();
  const auto& screen = display().screen();
  for (const float k : {0.912f, 0.924f, 0.936f, 0.948f, 0.96f}) {
    popup->transform().SetLocalScale({k, k, 1.0f});
    ShownFrames(1);
    const render::Rect r = button->WorldRect();
    EXPECT_EQ(Art::CachedPictures(), shown) << "a zoom step at scale " << k << " (" << std::lround(r.w * screen.scale())
                                            << "x" << std::lround(r.h * screen.scale()) << " pixels) painted anew";
  }
  ShownFrames(1);
  EXPECT_EQ(Art::CachedPictures(), shown + 1) << "the scale held: painted at its size";
  // Its own size changing while the scale holds is no zoom.
  button->SetSize(100, 50);
  ShownFrames(1);
  EXPECT_EQ(Art::CachedPictures(), shown + 2);
  // Nor is a scale that changes one axis alone (a squash).
  popup->transform().SetLocalScale({0.97f, 0.96f, 1.0f});
  ShownFrames(1);
  EXPECT_EQ(Art::CachedPictures(), shown + 3);
}

// A widget of a kind under a parent, at a place and size.
template <class W>
W* WidgetUnder(GameObject* parent, const char* name, Vec3 at, int w, int h) {
  GameObject* o = GameObject::Create(name, parent);
  o->transform().SetLocalPosition(at);
  W* widget = o->AddComponent<W>();
  widget->SetSize(w, h);
  return widget;
}

// A popup growing into place under its scale tween, with a frame, a button and a texture showing
// a named picture: its pictures are painted when it shows, each at the size it shows at and at
// the size the zoom ends at, and never again while it zooms or when the zoom ends, so its last
// frame costs what a still frame does; that frame has the pixels of a fresh painting. `frame`
// draws one frame, `capture` takes the last one drawn.
void ZoomInEndsOnPicturesItHas(GameObject* root, const std::function<void()>& frame,
                               const std::function<render::Image()>& capture) {
  ASSERT_TRUE(Art::LoadDefault());
  GameObject* popup = GameObject::Create("Popup", root);
  popup->transform().SetLocalScale({0.8f, 0.8f, 1.0f});
  WidgetUnder<Sprite>(popup, "frame", {0, 0, 0}, 600, 900)->SetSpriteName("popup_bg");
  WidgetUnder<Sprite>(popup, "button", {0, -380, 0}, 220, 64)->SetSpriteName("btn_common");
  WidgetUnder<Texture>(popup, "package", {0, 100, 0}, 560, 320)->SetTextureName("shop_package_GEM_07");
  ASSERT_TRUE(Art::Has("popup_bg") && Art::Has("btn_common") && Art::Has("shop_package_GEM_07"));
  auto* zoom = TweenScale::Begin(popup, 0.25f, {1, 1, 1});
  frame();
  const std::size_t shown = Art::CachedPictures();
  EXPECT_EQ(shown, 6u) << "each picture at its first size and at the size the zoom ends at";
  int steps = 0;
  while (zoom->enabled() && steps < 60) {
    frame();
    ++steps;
    EXPECT_EQ(Art::CachedPictures(), shown)
        << "zoom step " << steps << " at scale " << popup->transform().localScale().x << " painted anew";
  }
  ASSERT_FALSE(zoom->enabled()) << "the zoom ended";
  ASSERT_GT(steps, 3);
  frame();
  EXPECT_EQ(Art::CachedPictures(), shown) << "the frame after the zoom painted its pictures";
  const render::Image ended = capture();
  // A fresh table paints the same pixels at that size.
  ASSERT_TRUE(Art::LoadDefault());
  frame();
  EXPECT_TRUE(ended.pixels == capture().pixels) << "the zoom's end differs from a fresh painting";
}

TEST_F(ArtTest, APopupZoomingInPaintsWhenItShowsAndEndsOnPicturesItHas) {
  if (!root_) root_ = Root("ArtRoot", 0);
  ZoomInEndsOnPicturesItHas(
      &root_->gameObject(), [this] { ShownFrames(1); }, [this] { return display().Capture(); });
}

// The same in the window, whose renderer copies the kept pictures itself.
TEST(ArtWindowTest, APopupZoomingInPaintsWhenItShowsAndEndsOnPicturesItHas) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Engine engine;
  render::DisplayOptions o;
  o.headless = false;
  auto display = std::make_unique<render::Display>(engine, o);
  ::unsetenv("SDL_VIDEODRIVER");
  if (display->headless()) GTEST_SKIP() << "no offscreen video driver in this SDL";
  GameObject* root = GameObject::Create("ArtRoot");
  root->AddComponent<UICamera>();
  ZoomInEndsOnPicturesItHas(
      root, [&engine] { engine.Step(1.0 / 60.0); }, [&display] { return display->Capture(); });
  Art::Reset();
}

// The shipped table's frames, bars and buttons, at their own size and stretched: their opaque
// middles drawn in one piece (the frame caches) give the pixels of the middles drawn row band
// by row band.
TEST_F(ArtTest, MiddlesInOnePieceGiveThePixelsOfTheBands) {
  ASSERT_TRUE(Art::LoadDefault());
  const char* names[] = {"popup_bg", "btn_common", "00_button_gold_blue_s", "header_bg", "list_bg", "slot_bg"};
  float y = 520;
  for (const char* name : names) {
    Put(name, 300, 70, {-170, y, 0});
    Sprite* faded = Put(name, 200, 90, {170, y, 0});
    faded->SetAlpha(0.6f);
    y -= 170;
  }
  const render::Image kept = Shot();
  SetFrameCaches(false);
  const render::Image banded = Shot();
  SetFrameCaches(true);
  ASSERT_EQ(kept.width, banded.width);
  EXPECT_TRUE(kept.pixels == banded.pixels);
  EXPECT_GT(Art::CachedPictures(), 6u);
}

// A frame whose fill is clear paints only its edge: what lies under it shows through the
// middle (a token's frame around its hero icon), and the edge is still drawn.
// A floor over a box larger than the screen (the loading screen's background, 2560 units square,
// whose picture is the largest made, 2048 pixels, stretched) paints only the part of its picture
// the screen shows, and the screen shows the same pixels as the whole picture stretched through
// the renderer: at the middle, moved off it, and faded; the frame that stretches it straight and
// the next, which keeps the stretch.
TEST_F(ArtTest, AFloorLargerThanTheScreenPaintsWhatShowsWithTheWholePicturesPixels) {
  const struct {
    Vec3 at;
    float alpha;
  } cases[] = {{{0, 0, 0}, 1.0f}, {{310, -170, 0}, 1.0f}, {{0, 0, 0}, 0.6f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "at " << c.at.x << "," << c.at.y << " alpha " << c.alpha);
    ASSERT_TRUE(Art::LoadDefault());
    Sprite* floor = Put("loading_bg", 2560, 2560, c.at);
    floor->SetAlpha(c.alpha);
    auto twoFrames = [&] {
      std::vector<render::Image> shots;
      for (int i = 0; i < 2; ++i) {
        ShownFrames(1);
        shots.push_back(display().Capture());
      }
      return shots;
    };
    SetFrameCaches(false);
    const std::vector<render::Image> whole = twoFrames();
    SetFrameCaches(true);
    ASSERT_TRUE(Art::LoadDefault());
    const std::size_t before = Art::PixelsPainted();
    const std::vector<render::Image> part = twoFrames();
    const std::size_t painted = Art::PixelsPainted() - before;
    for (std::size_t i = 0; i < 2; ++i) EXPECT_TRUE(whole[i].pixels == part[i].pixels) << "frame " << i;
    EXPECT_GT(painted, 0u);
    EXPECT_LT(painted, std::size_t{2048} * 2048 / 4) << "painted the whole picture";
    GameObject::Destroy(&floor->gameObject());
    ShownFrames(1);
  }
}

TEST_F(ArtTest, AFrameWithAClearFillShowsWhatIsUnderItsMiddle) {
  ASSERT_TRUE(Art::LoadText(
      R"({"sprites": {"ring_frame": {"kind": "frame", "fill": "#00000000", "edge": "#e0a0ff", "corner": 10, "edgeWidth": 4}}})",
      "test"));
  Sprite* under = Put("plain_under_the_frame", 100, 100);
  under->SetDepth(1);
  Sprite* frame = Put("ring_frame", 100, 100);
  frame->SetDepth(2);
  const render::Image img = Shot();
  const auto& screen = display().screen();
  const render::Rect r = under->WorldRect();
  const Vec2 tl = screen.ToPixels({r.x, r.top()}), br = screen.ToPixels({r.right(), r.y});
  const int inset = static_cast<int>((br.x - tl.x) * 0.2f);
  const int x0 = static_cast<int>(tl.x) + inset, y0 = static_cast<int>(tl.y) + inset;
  const int x1 = static_cast<int>(br.x) - inset, y1 = static_cast<int>(br.y) - inset;
  EXPECT_EQ(img.CountNear(x0, y0, x1, y1, under->DrawColor(), 0.02f), (x1 - x0) * (y1 - y0))
      << "the middle shows what is under it";
  EXPECT_LT(PlainPixels(img, under, screen), Area(under)) << "the edge is drawn over it";
}

// The hero card's four option-card slots and the four card covers show their colour: each a
// frame of its own edge colour, the rainbow one (and the prism cover) an edge that runs through
// the hues around it, where the others keep one colour all round.
TEST_F(ArtTest, OptionSlotsAndCoversShowTheirColours) {
  ASSERT_TRUE(Art::LoadDefault());
  const std::vector<std::vector<const char*>> kinds = {
      {"option_slot_red", "option_slot_gold", "option_slot_blue", "option_slot_rainbow"},
      {"opcard_cover_red01", "opcard_cover_yellow01", "opcard_cover_blue01", "opcard_cover_prizm01"},
  };
  for (const auto& names : kinds) {
    std::vector<Sprite*> shown;
    float x = -240;
    for (const char* name : names) {
      ASSERT_TRUE(Art::Has(name)) << name;
      shown.push_back(Put(name, 120, 120, {x, 0, 0}));
      x += 160;
    }
    const render::Image img = Shot();
    const auto& screen = display().screen();
    // A frame's edge pixel at the middle of its left side and of its top.
    auto edge = [&](Sprite* s, bool top) {
      const render::Rect r = s->WorldRect();
      const Vec2 tl = screen.ToPixels({r.x, r.top()}), br = screen.ToPixels({r.right(), r.y});
      const int px = top ? static_cast<int>((tl.x + br.x) / 2) : static_cast<int>(tl.x) + 1;
      const int py = top ? static_cast<int>(tl.y) + 1 : static_cast<int>((tl.y + br.y) / 2);
      return img.pixels[static_cast<std::size_t>(py * img.width + px)];
    };
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_NE(edge(shown[i], false), edge(shown[j], false)) << names[i] << " and " << names[j] << " look alike";
    for (std::size_t i = 0; i < shown.size(); ++i)
      EXPECT_EQ(edge(shown[i], true) != edge(shown[i], false), i == 3) << names[i] << ": its edge's colours";
    for (Sprite* s : shown) GameObject::Destroy(&s->gameObject());
  }
}

TEST_F(ArtTest, FillAmountCutsThePicture) {
  ASSERT_TRUE(Art::LoadText(Table(kInstalledFont), "test"));
  Sprite* bar = Put("bar_fill", 400, 40);
  bar->SetType(SpriteType::Filled);
  bar->SetFillAmount(0.25f);
  const render::Image img = Shot();
  const auto& screen = display().screen();
  const Vec2 filled = screen.ToPixels({-180, 0}), empty = screen.ToPixels({100, 0});
  const Vec2 away = screen.ToPixels({0, 300});
  const Color back = img.At(static_cast<int>(away.x), static_cast<int>(away.y));
  const Color in = img.At(static_cast<int>(filled.x), static_cast<int>(filled.y));
  const Color out = img.At(static_cast<int>(empty.x), static_cast<int>(empty.y));
  EXPECT_GT(in.g, in.r + 0.2f);  // the green fill
  EXPECT_NEAR(out.r, back.r, 0.02f);
  EXPECT_NEAR(out.g, back.g, 0.02f);
}

TEST_F(ArtTest, TokensTellHeroesEnemiesAndBossesApart) {
  ASSERT_TRUE(Art::LoadText(Table(kInstalledFont), "test"));
  UICamera* root = Root("Figures", 0);
  auto token = [&](const char* id, float x) {
    GameObject* o = GameObject::Create(id, &root->gameObject());
    o->transform().SetLocalPosition({x, 0, 0});
    auto* f = o->AddComponent<figure::Figure>();
    f->shortName = id;
    f->element = "F";
    f->rarity = 3;
    f->unitClass = "A";
    f->radius = 60;
    return f;
  };
  token("101", -220);
  token("5003", 0);
  token("9001", 220);
  Art::StartRecording();
  const render::Image img = Shot();
  Art::StopRecording();
  for (const char* name : {"token_101", "token_5003", "token_9001"}) {
    auto it = Art::Recorded().find(name);
    ASSERT_NE(it, Art::Recorded().end()) << name;
    EXPECT_TRUE(it->second) << name;
  }
  // The rim of each token: the hero's is the element ring (fire red), the enemy's a dark red
  // saw tooth, the boss's gold.
  const auto& screen = display().screen();
  auto rim = [&](float x) {
    const Vec2 p = screen.ToPixels({x, 57});
    return img.At(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const Color hero = rim(-220), enemy = rim(0), boss = rim(220);
  EXPECT_GT(hero.r, 0.8f);
  EXPECT_LT(enemy.r, 0.7f);
  EXPECT_GT(boss.g, 0.6f);
}

TEST_F(ArtTest, IconsNeedTheFontAndFallBackWithoutIt) {
  ASSERT_TRUE(Art::LoadText(Table("/nonexistent/also-missing.ttf"), "test"));
  EXPECT_TRUE(Art::IconFontPath().empty());
  EXPECT_FALSE(Art::Has("icon_star"));
  EXPECT_TRUE(Art::Has("btn_blue"));  // generated pictures need no font
  Sprite* s = Put("icon_star", 100, 100);
  const render::Image img = Shot();
  EXPECT_EQ(PlainPixels(img, s, display().screen()), Area(s));

  if (!std::filesystem::exists(kInstalledFont)) GTEST_SKIP() << "no icon font installed";
  ASSERT_TRUE(Art::LoadText(Table(kInstalledFont), "test"));
  EXPECT_EQ(Art::IconFontPath(), kInstalledFont);
  EXPECT_TRUE(Art::Has("icon_star"));
  const render::Image withFont = Shot();
  EXPECT_LT(PlainPixels(withFont, s, display().screen()), Area(s) / 10);
  // The glyph: the star's yellow at the centre on the circle's dark backing at its edge.
  const Vec2 c = display().screen().ToPixels({0, 0}), e = display().screen().ToPixels({0, 44});
  const Color centre = withFont.At(static_cast<int>(c.x), static_cast<int>(c.y));
  const Color edge = withFont.At(static_cast<int>(e.x), static_cast<int>(e.y));
  EXPECT_GT(centre.r, 0.8f);
  EXPECT_GT(centre.g, 0.6f);
  EXPECT_LT(edge.r, 0.4f);
}

}  // namespace
}  // namespace engine::ui
