// The headless display: the demo layout's pixels (label text, sprite colours where they
// belong, figure rings), the PNG it writes, fades in the overlay pass, and other screen sizes.
#include "UiFixture.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/Picture.h"
#include "engine/ui/DemoLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
namespace {

using testing::UiTest;

// Pixel rectangle of a widget on the display.
struct PixelBox {
  int x0, y0, x1, y1;
};
PixelBox Box(const render::Rect& r, const render::VirtualScreen& s) {
  const Vec2 tl = s.ToPixels({r.x, r.top()}), br = s.ToPixels({r.right(), r.y});
  return {static_cast<int>(tl.x), static_cast<int>(tl.y), static_cast<int>(br.x), static_cast<int>(br.y)};
}

TEST_F(UiTest, DemoLayoutPixels) {
  DemoLayout d = BuildDemoLayout();
  ShownFrames(2);
  const render::Image img = display().Capture();
  ASSERT_EQ(img.width, 720);
  ASSERT_EQ(img.height, 1280);
  const auto& screen = display().screen();

  // Each grid cell is filled with its sprite's colour at its centre and corners.
  for (Sprite* s : d.cells) {
    const PixelBox b = Box(s->WorldRect(), screen);
    const Color c = s->DrawColor();
    const int area = (b.x1 - b.x0) * (b.y1 - b.y0);
    EXPECT_GT(img.CountNear(b.x0, b.y0, b.x1, b.y1, c, 0.02f), area * 95 / 100) << s->spriteName();
    const Color mid = img.At((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
    EXPECT_NEAR(mid.r, c.r, 0.02f);
    EXPECT_NEAR(mid.g, c.g, 0.02f);
    EXPECT_NEAR(mid.b, c.b, 0.02f);
  }
  // The cells stand in a row 200 units apart, as the grid placed them.
  EXPECT_FLOAT_EQ(d.cells[1]->WorldRect().x - d.cells[0]->WorldRect().x, 200.0f);

  // The title's white text and its gold marked word are drawn inside the title's box, and
  // nowhere outside it in the same band of rows.
  const PixelBox t = Box(d.title->WorldRect(), screen);
  EXPECT_GT(img.CountNear(t.x0, t.y0, t.x1, t.y1, Color::White(), 0.1f), 400);
  EXPECT_GT(img.CountNear(t.x0, t.y0, t.x1, t.y1, Color::FromBytes(0xff, 0xd0, 0x40), 0.1f), 300);
  EXPECT_EQ(img.CountNear(0, t.y0, t.x0 - 1, t.y1, Color::White(), 0.1f), 0);

  // The button: its sprite colour around a black caption.
  const PixelBox b = Box(d.button->WorldRect(), screen);
  const Color bc = d.button->DrawColor();
  EXPECT_GT(img.CountNear(b.x0, b.y0, b.x1, b.y1, bc, 0.03f), (b.x1 - b.x0) * (b.y1 - b.y0) / 2);
  EXPECT_GT(img.CountNear(b.x0, b.y0, b.x1, b.y1, Color::Black(), 0.1f), 300);

  // The Korean line is drawn (Nanum glyphs) inside its box.
  const PixelBox k = Box(d.korean->WorldRect(), screen);
  EXPECT_GT(img.CountNear(k.x0, k.y0, k.x1, k.y1, d.korean->color(), 0.1f), 300);

  // The progress bar's fill covers 65% of the track.
  const PixelBox fill = Box(d.bar->foreground()->WorldRect(), screen);
  EXPECT_EQ(fill.x1 - fill.x0, 325);

  // The fire figure's ring is red.
  const Vec3 fp = d.figures[0]->transform().position();
  const Vec2 ring = screen.ToPixels({fp.x + d.figures[0]->radius - 4, fp.y});
  const Color rc = img.At(static_cast<int>(ring.x), static_cast<int>(ring.y));
  EXPECT_GT(rc.r, 0.8f);
  EXPECT_LT(rc.g, 0.4f);
}

TEST_F(UiTest, ScreenshotWritesAPngOfTheScreen) {
  BuildDemoLayout();
  ShownFrames(1);
  const auto path = std::filesystem::temp_directory_path() / ("ui_shot_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(display().SaveScreenshot(path.string()));
  SDL_Surface* s = IMG_Load(path.string().c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 720);
  EXPECT_EQ(s->h, 1280);
  SDL_FreeSurface(s);
  std::filesystem::remove(path);
  EXPECT_FALSE(display().SaveScreenshot("/nonexistent-dir/x.png"));
}

class Fade : public Component {
 public:
  float alpha = 0.0f;
  void OnOverlay() override { render::Display::FillScreen({0, 0, 0, alpha}); }
};

TEST_F(UiTest, OverlayFadeCoversTheScreen) {
  DemoLayout d = BuildDemoLayout();
  auto* fade = GameObject::Create("Fade")->AddComponent<Fade>();
  fade->alpha = 1.0f;
  ShownFrames(1);
  render::Image img = display().Capture();
  EXPECT_EQ(img.CountNear(0, 0, 720, 1280, Color::Black(), 0.01f), 720 * 1280);
  fade->alpha = 0.5f;
  ShownFrames(1);
  img = display().Capture();
  const Color c = d.cells[0]->DrawColor();
  const Color mid = img.At(160, 380);
  EXPECT_NEAR(mid.r, c.r * 0.5f, 0.03f);
}

TEST_F(UiTest, WorldFiguresThroughALetterboxedViewport) {
  GameObject* hero = GameObject::Create("Hero");
  hero->transform().SetPosition({1, 0, 0});
  auto* f = hero->AddComponent<figure::Figure>();
  f->element = "W";
  f->radius = 30;
  auto& w = display().world;
  w.centre = {1, 0};
  w.viewportY = 0.25f;
  w.viewportH = 0.5f;  // a band across the middle half of the screen
  EXPECT_EQ(display().WorldToScreen({1, 0, 0}), Vec2(0, 0));
  EXPECT_EQ(display().WorldToScreen({2, 1, 0}), Vec2(50, 50));
  ShownFrames(1);
  render::Image img = display().Capture();
  const Color ring = figure::Figure::ElementColor("W");
  EXPECT_GT(img.CountNear(300, 580, 420, 700, ring, 0.05f), 100);
  // Outside the viewport nothing of the world is drawn.
  hero->transform().SetPosition({1, 4, 0});  // 200 units up, the band ends at 320
  ShownFrames(1);
  EXPECT_GT(display().Capture().CountNear(0, 0, 720, 1280, ring, 0.05f), 100);
  hero->transform().SetPosition({1, 7, 0});
  ShownFrames(1);
  EXPECT_EQ(display().Capture().CountNear(0, 0, 720, 1280, ring, 0.05f), 0);
}

// A figure placed in a UI draws over the widgets of its own panel, and a deeper panel of the
// same camera (a black cover, a popup board) draws over the figure.
TEST_F(UiTest, UiFiguresDrawUnderADeeperPanel) {
  UICamera* cam = Root("Lobby", 0);
  GameObject* list = GameObject::Create("List", &cam->gameObject());
  list->AddComponent<Panel>()->SetDepth(4);
  auto* cell = Add<Sprite>("Cell", list, {0, 0, 0}, 160, 160);
  cell->SetSpriteName("team_cell");
  GameObject* token = GameObject::Create("Token", list);
  auto* f = token->AddComponent<figure::Figure>();
  f->element = "W";
  f->radius = 50;
  const Color ring = figure::Figure::ElementColor("W");
  ShownFrames(1);
  EXPECT_GT(display().Capture().CountNear(260, 540, 460, 740, ring, 0.05f), 100) << "the token over its cell";
  GameObject* cover = GameObject::Create("Cover", &cam->gameObject());
  cover->AddComponent<Panel>()->SetDepth(1000);
  auto* black = Add<Sprite>("Black", cover, {0, 0, 0}, 2400, 2400);
  black->SetSpriteName("black_cover");
  black->SetColor(Color::Black());
  ShownFrames(1);
  const render::Image img = display().Capture();
  EXPECT_EQ(img.CountNear(260, 540, 460, 740, ring, 0.05f), 0) << "the token shows through the cover";
  EXPECT_EQ(img.CountNear(0, 0, 720, 1280, Color::Black(), 0.01f), 720 * 1280);
}

// A figure in a clipping panel (a scrolled list of summon tiles) is cut at the list's edge as
// its widgets are: scrolled up, the tokens of a tile drew over the player header above the list.
TEST_F(UiTest, UiFiguresStayInsideTheirListsClip) {
  UICamera* cam = Root("Lobby", 0);
  GameObject* list = GameObject::Create("List", &cam->gameObject());
  auto* panel = list->AddComponent<Panel>();
  panel->SetDepth(4);
  panel->SetClipping(Clipping::SoftClip);
  panel->SetClipRegion(0, -200, 720, 400);  // screen y -400 to 0: the lower middle of the screen
  const Color ring = figure::Figure::ElementColor("W");
  const struct {
    const char* what;
    float y;        // the token's centre, in screen units
    int above;      // ring pixels expected above the clip's top edge (pixel rows 0 to 639)
    int insideMin;  // at least this many ring pixels below it
  } cases[] = {
      {"inside the list", -200, 0, 100},
      {"across the top edge", 0, 0, 50},
      {"scrolled out above", 250, 0, 0},
  };
  for (const auto& c : cases) {
    GameObject* token = GameObject::Create("Token", list);
    token->transform().SetLocalPosition({0, c.y, 0});
    auto* f = token->AddComponent<figure::Figure>();
    f->element = "W";
    f->radius = 50;
    ShownFrames(1);
    const render::Image img = display().Capture();
    EXPECT_EQ(img.CountNear(0, 0, 720, 640, ring, 0.05f), c.above) << c.what;
    const int inside = img.CountNear(0, 640, 720, 1280, ring, 0.05f);
    if (c.insideMin > 0) EXPECT_GT(inside, c.insideMin) << c.what;
    else EXPECT_EQ(inside, 0) << c.what;
    token->SetActive(false);
  }
}

TEST_F(UiTest, FilledSpritesDrawTheirAmount) {
  UICamera* cam = Root("Hud", 0);
  auto* bar = Add<Sprite>("Bar", &cam->gameObject(), {0, 300, 0}, 400, 40);
  bar->SetSpriteName("hp_fill");
  bar->SetType(SpriteType::Filled);
  bar->SetFillAmount(0.25f);
  auto* cool = Add<Sprite>("Cool", &cam->gameObject(), {0, -300, 0}, 200, 200);
  cool->SetSpriteName("skill_cool");
  cool->SetType(SpriteType::Filled);
  cool->SetFillDirection(FillDirection::Radial360);
  cool->SetFillAmount(0.25f);
  ShownFrames(1);
  const render::Image img = display().Capture();
  const auto& s = display().screen();
  const PixelBox b = Box(bar->WorldRect(), s);
  EXPECT_EQ(img.CountNear(b.x0, b.y0, b.x1, b.y1, bar->DrawColor(), 0.02f), 100 * 40);
  // A quarter turn clockwise from the top: the top-right quarter only.
  const PixelBox c = Box(cool->WorldRect(), s);
  const int mx = (c.x0 + c.x1) / 2, my = (c.y0 + c.y1) / 2;
  const Color cc = cool->DrawColor();
  EXPECT_GT(img.CountNear(mx, c.y0, c.x1, my, cc, 0.02f), 9500);
  EXPECT_EQ(img.CountNear(c.x0, c.y0, mx - 1, c.y1, cc, 0.02f), 0);
  EXPECT_EQ(img.CountNear(mx, my + 1, c.x1, c.y1, cc, 0.02f), 0);
}

// A colour mark's own alpha ("[rrggbbaa]") dims its run, times the label's alpha: over the dark
// screen the brightest pixel of "+0.0%" marked at 0x50 is about a third of the way to white, the
// same text marked opaque is white, and on a half-faded label the marked run is half as strong
// again while an opaque mark's run is drawn at the label's half.
TEST_F(UiTest, AMarksAlphaDimsItsRunTimesTheLabels) {
  UICamera* cam = Root("Hud", 0);
  struct Case {
    const char* text;
    float labelAlpha;
    float runAlpha;  // what the run is drawn at
  };
  const float mark = static_cast<float>(0x50) / 255.0f;
  const Case cases[] = {{"[FFFFFF50]+0.0%[-]", 1.0f, mark},
                        {"[FFFFFF]+0.0%[-]", 1.0f, 1.0f},
                        {"[FFFFFF50]+0.0%[-]", 0.5f, 0.5f * mark},
                        {"[FFFFFF]+0.0%[-]", 0.5f, 0.5f}};
  std::vector<Label*> labels;
  float y = 450;
  for (const Case& c : cases) {
    auto* l = Add<Label>("Option", &cam->gameObject(), {0, y, 0}, 400, 100);
    l->SetFontSize(72);
    l->SetText(c.text);
    l->SetAlpha(c.labelAlpha);
    labels.push_back(l);
    y -= 300;
  }
  ShownFrames(1);
  const render::Image img = display().Capture();
  const float ground = display().clearColor.g;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(cases[i].text + std::string(" at ") + std::to_string(cases[i].labelAlpha));
    const PixelBox b = Box(labels[i]->WorldRect(), display().screen());
    float brightest = 0.0f;
    for (int py = b.y0; py < b.y1; ++py)
      for (int px = b.x0; px < b.x1; ++px) brightest = std::max(brightest, img.At(px, py).g);
    EXPECT_NEAR(brightest, ground + (1.0f - ground) * cases[i].runAlpha, 0.02f);
  }
}

// A yellow text over a light yellow plate: alone its darkest pixel is the plate's own; with an
// outline dark pixels edge its glyphs, and a shadow draws them down and to the right only.
TEST_F(UiTest, AnOutlinedLabelEdgesItsGlyphsOverALightPlate) {
  UICamera* cam = Root("Hud", 0);
  const Color plate = Color::FromBytes(0xf0, 0xe0, 0x90);
  const struct {
    Label::Effect effect;
    bool dark;  // dark pixels stand in the label's box
  } cases[] = {{Label::Effect::None, false}, {Label::Effect::Outline, true}, {Label::Effect::Shadow, true}};
  std::vector<Label*> labels;
  float y = 400;
  for (const auto& c : cases) {
    auto* back = Add<Sprite>("Plate", &cam->gameObject(), {0, y, 0}, 440, 120);
    back->SetSpriteName("plain_plate");
    back->SetColor(plate);
    auto* l = Add<Label>("UseLabel", &cam->gameObject(), {0, y, 0}, 400, 100);
    l->SetDepth(1);
    l->SetFontSize(60);
    l->SetColor(Color{1, 0.9f, 0.3f, 1});
    l->SetEffect(c.effect, Color::Black(), 2.0f);
    l->SetText("In use");
    labels.push_back(l);
    y -= 300;
  }
  ShownFrames(1);
  const render::Image img = display().Capture();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(static_cast<int>(cases[i].effect));
    const PixelBox b = Box(labels[i]->WorldRect(), display().screen());
    float darkest = 1.0f;
    for (int py = b.y0; py < b.y1; ++py)
      for (int px = b.x0; px < b.x1; ++px) darkest = std::min(darkest, img.At(px, py).g);
    if (cases[i].dark) EXPECT_LT(darkest, 0.2f);
    else EXPECT_GT(darkest, 0.5f);
  }
}

TEST_F(UiTest, TextureShowsADecodedPicture) {
  // A 4 x 2 PNG: left half red, right half blue.
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(src, nullptr);
  SDL_Rect left{0, 0, 2, 2}, right{2, 0, 2, 2};
  SDL_FillRect(src, &left, SDL_MapRGBA(src->format, 255, 0, 0, 255));
  SDL_FillRect(src, &right, SDL_MapRGBA(src->format, 0, 0, 255, 255));
  std::vector<unsigned char> png(4096);
  SDL_RWops* rw = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  ASSERT_EQ(IMG_SavePNG_RW(src, rw, 0), 0);
  png.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(src);

  std::string error;
  auto picture = render::Picture::Decode(png, &error);
  ASSERT_TRUE(picture) << error;
  UICamera* cam = Root("Notice", 0);
  auto* tex = Add<Texture>("Banner", &cam->gameObject(), {0, 0, 0}, 1, 1);
  tex->SetPicture(picture);
  tex->MakePixelPerfect();
  EXPECT_EQ(tex->width(), 4);
  tex->SetSize(400, 200);
  ShownFrames(1);
  const render::Image img = display().Capture();
  EXPECT_GT(img.At(250, 640).r, 0.9f);  // left half
  EXPECT_GT(img.At(470, 640).b, 0.9f);  // right half

  EXPECT_EQ(render::Picture::Decode({1, 2, 3, 4}, &error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(render::Picture::Decode({}, &error), nullptr);
}

TEST(HeadlessDisplay, OtherSizesUseTheVirtualScreen) {
  Engine engine;
  render::DisplayOptions o;
  o.width = 1080;
  o.height = 2400;
  render::Platform platform(engine, o);
  BuildDemoLayout();
  platform.display().RequestFrame();
  engine.Step(1.0 / 60);
  const render::Image img = platform.display().Capture();
  EXPECT_EQ(img.width, 1080);
  EXPECT_FLOAT_EQ(platform.display().screen().height, 1600.0f);
  EXPECT_FLOAT_EQ(render::CurrentScreen().width, 720.0f);
}

}  // namespace
}  // namespace engine::ui
