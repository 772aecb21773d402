// Layout: the grid's and table's reposition, anchors, labels (marks, player text, wrapping,
// shrinking), sprites and progress bars, and the virtual-screen rule.
#include <functional>

#include "UiFixture.h"

#include "engine/render/VirtualScreen.h"
#include "engine/time/Time.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {
namespace {

using testing::UiTest;

class GridTest : public UiTest {
 protected:
  Grid* MakeGrid(int cells) {
    GameObject* o = GameObject::Create("Grid");
    Grid* g = o->AddComponent<Grid>();
    g->cellWidth = 100;
    g->cellHeight = 50;
    for (int i = 0; i < cells; ++i) {
      GameObject* c = GameObject::Create("Cell" + std::to_string(i), o);
      c->transform().SetLocalPosition({999, 999, 7});
    }
    return g;
  }
  Vec3 At(Grid* g, int i) { return g->gameObject().transform().GetChild(static_cast<std::size_t>(i))->localPosition(); }
};

TEST_F(GridTest, HorizontalLinesOfMaxPerLine) {
  Grid* g = MakeGrid(12);
  g->maxPerLine = 5;
  g->Reposition();
  EXPECT_EQ(At(g, 0), Vec3(0, 0, 7));  // the depth coordinate is kept
  EXPECT_EQ(At(g, 4), Vec3(400, 0, 7));
  EXPECT_EQ(At(g, 5), Vec3(0, -50, 7));
  EXPECT_EQ(At(g, 11), Vec3(100, -100, 7));
}

TEST_F(GridTest, VerticalAndEndlessLines) {
  Grid* g = MakeGrid(4);
  g->arrangement = Arrangement::Vertical;
  g->maxPerLine = 3;
  g->Reposition();
  EXPECT_EQ(At(g, 2), Vec3(0, -100, 7));
  EXPECT_EQ(At(g, 3), Vec3(100, 0, 7));
  g->arrangement = Arrangement::Horizontal;
  g->maxPerLine = 0;
  g->Reposition();
  EXPECT_EQ(At(g, 3), Vec3(300, 0, 7));
}

TEST_F(GridTest, SortsByNameSkipsInactiveAndRepositionsOnRequest) {
  Grid* g = MakeGrid(0);
  for (const char* n : {"b", "c", "a"}) GameObject::Create(n, &g->gameObject());
  g->sorting = GridSorting::Alphabetic;
  g->gameObject().transform().Find("c")->gameObject().SetActive(false);
  g->repositionNow = true;
  Frames(1);
  EXPECT_FALSE(g->repositionNow);
  EXPECT_EQ(g->gameObject().transform().Find("a")->localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(g->gameObject().transform().Find("b")->localPosition(), Vec3(100, 0, 0));
  // "Reposition" by name works too (screens send it).
  g->gameObject().transform().Find("c")->gameObject().SetActive(true);
  g->gameObject().SendMessage("Reposition");
  EXPECT_EQ(g->gameObject().transform().Find("c")->localPosition(), Vec3(200, 0, 0));
}

// The rows are measured in the table's own units: a scaled parent (a zoomed popup, a shrunk
// panel) or a scaled table changes how big they look, not where they stand in the table.
TEST_F(UiTest, TableStacksRowsByTheirWidgets) {
  struct Case {
    const char* what;
    Vec3 parentScale;
    Vec3 tableScale;
  };
  const Case cases[] = {
      {"unscaled", Vec3::One(), Vec3::One()},
      {"under a parent at half size", {0.5f, 0.5f, 1.0f}, Vec3::One()},
      {"a table at twice the size", Vec3::One(), {2.0f, 2.0f, 1.0f}},
      {"under a parent stretched wide", {3.0f, 1.0f, 1.0f}, Vec3::One()},
  };
  for (const Case& c : cases) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalScale(c.parentScale);
    parent->transform().SetLocalPosition({40, 30, 0});
    GameObject* o = GameObject::Create("Table", parent);
    o->transform().SetLocalScale(c.tableScale);
    auto* t = o->AddComponent<Table>();
    t->columns = 1;
    t->padding = {0, 10};
    Add<Sprite>("Row0", o, {0, 0, 0}, 200, 40);
    Add<Sprite>("Row1", o, {0, 0, 0}, 200, 80);
    t->Reposition();
    EXPECT_EQ(o->transform().GetChild(0)->localPosition(), Vec3(100, -20, 0)) << c.what;
    EXPECT_EQ(o->transform().GetChild(1)->localPosition(), Vec3(100, -90, 0)) << c.what;
    GameObject::Destroy(parent);
  }
}

TEST_F(UiTest, AnchorsFollowTheScreenAndUpdateNow) {
  UICamera* cam = Root("Screen", 0);
  auto* bar = Add<Sprite>("TopBar", &cam->gameObject(), {0, 0, 0}, 10, 10);
  bar->SetAnchor(nullptr, 0, -100, 0, 0);  // full width, 100 high along the top
  bar->EditAnchor(Edge::Top).relative = 1;
  bar->EditAnchor(Edge::Bottom).relative = 1;
  bar->UpdateAnchors();
  EXPECT_EQ(bar->width(), 720);
  EXPECT_EQ(bar->height(), 100);
  EXPECT_EQ(bar->WorldRect(), (render::Rect{-360, 540, 720, 100}));
}

TEST_F(UiTest, AnchorsSetOnAWidgetThatHadNoneApplyFromTheNextFrame) {
  // A widget without anchors is left out of the per-frame calls; an anchor set later, by
  // either way and while switched off or on, still places it.
  UICamera* cam = Root("Screen", 0);
  struct Case {
    const char* what;
    std::function<void(Sprite&)> set;
    bool switchedOffMeanwhile;
  } cases[] = {
      {"SetAnchor", [](Sprite& w) { w.SetAnchor(nullptr, 10, 20, -10, -20); }, false},
      {"EditAnchor of each edge",
       [](Sprite& w) {
         w.EditAnchor(Edge::Left) = {true, {}, 0.0f, 10.0f};
         w.EditAnchor(Edge::Right) = {true, {}, 1.0f, -10.0f};
         w.EditAnchor(Edge::Bottom) = {true, {}, 0.0f, 20.0f};
         w.EditAnchor(Edge::Top) = {true, {}, 1.0f, -20.0f};
       },
       false},
      {"SetAnchor while switched off", [](Sprite& w) { w.SetAnchor(nullptr, 10, 20, -10, -20); }, true},
  };
  for (const Case& k : cases) {
    auto* w = Add<Sprite>(k.what, &cam->gameObject(), {5, 5, 0}, 10, 10);
    Frames(3);
    EXPECT_EQ(w->WorldRect(), (render::Rect{0, 0, 10, 10})) << k.what;
    if (k.switchedOffMeanwhile) w->gameObject().SetActive(false);
    k.set(*w);
    if (k.switchedOffMeanwhile) {
      Frames(1);
      w->gameObject().SetActive(true);
    }
    Frames(1);
    // The screen is 720 by 1280: each edge 10 or 20 units in from it.
    EXPECT_EQ(w->WorldRect(), (render::Rect{-350, -620, 700, 1240})) << k.what;
    GameObject::Destroy(&w->gameObject());
  }
}

// A widget's new height or pivot, or a width to or from nothing, is a change of the subtree
// above it (what is kept of the lowest and highest edges under an object holds while its
// subtree stamp does): set by a setter, by its anchors or by a label's own layout. A width
// within a size (a bar's fill shortening), a size set to what it was, a fill or a colour is none.
TEST_F(UiTest, ResizedWidgetsMoveTheSubtreeStampAboveThem) {
  UICamera* cam = Root("Screen", 0);
  GameObject* bar = GameObject::Create("Bar", &cam->gameObject());
  auto* fill = Add<Sprite>("Fill", bar, {0, 0, 0}, 100, 10);
  auto* text = Add<Label>("Text", bar, {0, 0, 0}, 40, 20);
  text->SetFontSize(20);
  text->SetOverflow(Overflow::ResizeFreely);
  text->SetText("1");
  text->Layout();
  auto* anchored = Add<Sprite>("Anchored", bar, {0, 0, 0}, 10, 10);
  struct Case {
    const char* what;
    std::function<void()> change;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"a width set", [&] { fill->SetWidth(60); }, false},
      {"a width set to nothing", [&] { fill->SetWidth(0); }, true},
      {"a width from nothing", [&] { fill->SetWidth(60); }, true},
      {"a height set", [&] { fill->SetHeight(12); }, true},
      {"the same size set again", [&] { fill->SetSize(60, 12); }, false},
      {"a pivot set", [&] { fill->SetPivot(Pivot::Left); }, true},
      {"the same pivot set again", [&] { fill->SetPivot(Pivot::Left); }, false},
      {"a fill and a colour",
       [&] {
         fill->SetType(SpriteType::Filled);
         fill->SetFillAmount(0.5f);
         fill->SetColor(Color(1, 0, 0, 1));
       },
       false},
      {"a label laid out wider",
       [&] {
         text->SetText("123456");
         text->Layout();
       },
       true},
      {"its text laid out again to the same size",
       [&] {
         text->SetText("654321");
         text->Layout();
       },
       false},
      {"anchors that resize",
       [&] {
         anchored->SetAnchor(nullptr, 10, 20, -10, -20);
         anchored->UpdateAnchors();
       },
       true},
      {"anchors that narrow it alone, its centre staying",
       [&] {
         anchored->SetAnchor(nullptr, 20, 20, -20, -20);
         anchored->UpdateAnchors();
       },
       false},
      {"anchors that leave no width",
       [&] {
         anchored->SetAnchor(nullptr, 20, 20, -2000, -20);
         anchored->UpdateAnchors();
       },
       true},
  };
  for (const Case& c : cases) {
    const std::uint64_t was = bar->transform().SubtreeStamp();
    c.change();
    EXPECT_EQ(bar->transform().SubtreeStamp() != was, c.moves) << c.what;
  }
}

// Which widgets are under an object, shown or not, changes with a widget or object made, gone,
// given another parent or place among its siblings, never with a switch of an object or a
// component: a list of them walked with the switched-off ones, kept while the membership stamp
// holds and read with each one's switches, is what a walk of the shown widgets finds.
TEST_F(UiTest, AKeptListOfEveryWidgetUnderAnObjectHoldsWhileItsMembershipStampDoes) {
  UICamera* cam = Root("Screen", 0);
  GameObject* slot = GameObject::Create("Slot", &cam->gameObject());
  GameObject* body = GameObject::Create("Body", slot);
  GameObject* beside = GameObject::Create("Beside", &cam->gameObject());
  Widget* bg = Add<Sprite>("BG", body, {0, 0, 0}, 100, 100);
  Widget* glow = Add<Sprite>("Glow", body, {0, 0, 0}, 110, 110);
  Widget* made = nullptr;
  std::vector<Widget*> kept;
  std::uint64_t keptAt = ~0ull;
  // The shown widgets, from the kept list (walked again only when the stamp moved).
  auto shownFromKept = [&] {
    if (keptAt != slot->WidgetMembershipStamp()) {
      keptAt = slot->WidgetMembershipStamp();
      kept = slot->GetComponentsInChildren<Widget>(true);
    }
    std::vector<Widget*> shown;
    for (Widget* w : kept)
      if (w->enabled() && w->gameObject().activeInHierarchy()) shown.push_back(w);
    return shown;
  };
  auto shownWalked = [&] {
    std::vector<Widget*> shown;
    for (Widget* w : slot->GetComponentsInChildren<Widget>(false))
      if (w->enabled()) shown.push_back(w);
    return shown;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool moves;  // whether the membership stamp moves
  };
  const std::vector<Case> cases = {
      {"a glow switched off", [&] { glow->gameObject().SetActive(false); }, false},
      {"it switched on", [&] { glow->gameObject().SetActive(true); }, false},
      {"the body switched off", [&] { body->SetActive(false); }, false},
      {"a widget made under it while off",
       [&] {
         made = Add<Sprite>("Made", body, {0, 0, 0}, 10, 10);
       },
       true},
      {"the body on", [&] { body->SetActive(true); }, false},
      {"a widget's component off", [&] { bg->SetEnabled(false); }, false},
      {"it on", [&] { bg->SetEnabled(true); }, false},
      {"the slot off and on", [&] { slot->SetActive(false), slot->SetActive(true); }, false},
      {"a widget put first among its siblings", [&] { made->transform().SetAsFirstSibling(); }, true},
      {"a widget taken to an object beside", [&] { glow->transform().SetParent(&beside->transform()); }, true},
      {"it back, switched off",
       [&] { glow->gameObject().SetActive(false), glow->transform().SetParent(&body->transform()); }, true},
      {"it on", [&] { glow->gameObject().SetActive(true); }, false},
      {"a component that is no widget added", [&] { body->AddComponent<Grid>(); }, false},
      {"a widget added beside the sprite", [&] { body->AddComponent<Widget>(); }, true},
      {"an object made with nothing on it", [&] { GameObject::Create("Empty", body); }, true},
      {"a widget destroyed", [&] { GameObject::Destroy(&made->gameObject()); }, true},
      {"a widget's component destroyed", [&] { GameObject::Destroy(bg); }, true},
      {"a change beside the slot",
       [&] {
         Add<Sprite>("Other", beside, {0, 0, 0}, 10, 10);
       },
       false},
  };
  EXPECT_EQ(shownFromKept(), shownWalked());
  for (const Case& c : cases) {
    const std::uint64_t was = slot->WidgetMembershipStamp();
    c.change();
    EXPECT_EQ(slot->WidgetMembershipStamp() != was, c.moves) << c.what;
    EXPECT_EQ(shownFromKept(), shownWalked()) << c.what;
    Frames(1);
    EXPECT_EQ(shownFromKept(), shownWalked()) << c.what << ", a frame later";
  }
}

TEST_F(UiTest, AlphaCascadesFromWidgetsAndPanels) {
  UICamera* cam = Root("Popup", 0);
  auto* panel = cam->gameObject().AddComponent<Panel>();
  panel->SetAlpha(0.5f);
  auto* frame = Add<Sprite>("Frame", &cam->gameObject(), {0, 0, 0}, 400, 400);
  frame->SetAlpha(0.5f);
  auto* caption = Add<Label>("Caption", &frame->gameObject(), {0, 0, 0}, 300, 60);
  caption->SetAlpha(0.8f);
  EXPECT_FLOAT_EQ(caption->FinalAlpha(), 0.2f);
  frame->SetEnabled(false);  // a disabled widget is not drawn but still fades what it holds
  auto list = cam->DrawList();
  EXPECT_EQ(list, std::vector<Widget*>{caption});
}

TEST(VirtualScreen, PortraitRule) {
  struct Case {
    int w, h;
    float vw, vh;
  };
  for (const Case& c : {Case{720, 1280, 720, 1280}, Case{1080, 1920, 720, 1280}, Case{1080, 2400, 720, 1600},
                        Case{1536, 2048, 960, 1280}, Case{1280, 720, 2275.5555f, 1280}}) {
    const auto s = render::VirtualScreen::For(c.w, c.h);
    EXPECT_FLOAT_EQ(s.width, c.vw) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(s.height, c.vh) << c.w << "x" << c.h;
  }
  const auto s = render::VirtualScreen::For(360, 640);
  EXPECT_EQ(s.ToPixels({0, 0}), Vec2(180, 320));
  EXPECT_EQ(s.ToUnits({0, 0}), Vec2(-360, 640));
}

TEST_F(UiTest, LabelReadsMarksButShowsPlayerTextAsTyped) {
  auto* l = Add<Label>("Name", nullptr, {0, 0, 0}, 600, 60);
  l->SetText("[ff0000]Boss[-] Kim");
  EXPECT_EQ(l->shownText(), "Boss Kim");
  ASSERT_EQ(l->Layout().size(), 1u);
  EXPECT_EQ(l->Layout()[0].runs.size(), 2u);
  EXPECT_EQ(l->Layout()[0].runs[0].color, Color(1, 0, 0));
  l->SetPlayerText("[ff0000]Boss[-] Kim");
  EXPECT_EQ(l->shownText(), "[ff0000]Boss[-] Kim");
  EXPECT_EQ(l->Layout()[0].runs.size(), 1u);
}

TEST_F(UiTest, LabelWrapsShrinksAndResizes) {
  auto* l = Add<Label>("Text", nullptr, {0, 0, 0}, 200, 30);
  l->SetFontSize(20);
  l->SetOverflow(Overflow::ResizeHeight);
  l->SetText("one two three four five six seven");
  const auto lines = l->Layout().size();
  EXPECT_GT(lines, 1u);
  EXPECT_EQ(l->height(), static_cast<int>(lines) * 20);
  for (auto& line : l->Layout()) EXPECT_LE(line.width, 200.5f);

  l->SetOverflow(Overflow::ShrinkContent);
  l->SetSize(200, 20);
  EXPECT_LT(l->printedFontSize(), 20);
  l->SetOverflow(Overflow::ResizeFreely);
  l->SetText("a\nbb");
  l->Layout();
  EXPECT_EQ(l->height(), 40);
  // Korean text without spaces still wraps (by character).
  l->SetOverflow(Overflow::ResizeHeight);
  l->SetWidth(60);
  l->SetText("가나다라마바사아자차");
  EXPECT_GT(l->Layout().size(), 1u);
}

TEST_F(UiTest, SpritesAtlasFillAndProgressBar) {
  Atlas::Define("Common", "icon_gems", 64, 48);
  auto* s = Add<Sprite>("Icon", nullptr, {0, 0, 0}, 10, 10);
  s->SetAtlas("Common");
  s->SetSpriteName("icon_gems");
  EXPECT_TRUE(s->AtlasHasSprite("icon_gems"));
  EXPECT_FALSE(s->AtlasHasSprite("icon_coin"));
  s->MakePixelPerfect();
  EXPECT_EQ(s->width(), 64);
  EXPECT_EQ(s->height(), 48);
  // Same name, same colour; grey is grey.
  EXPECT_EQ(render::ColorFromName("icon_gems"), render::ColorFromName("icon_gems"));
  EXPECT_NE(render::ColorFromName("icon_gems"), render::ColorFromName("icon_coin"));
  s->SetGrey(true);
  EXPECT_FLOAT_EQ(s->DrawColor().r, s->DrawColor().g);

  auto* fill = Add<Sprite>("Fill", nullptr, {0, 0, 0}, 300, 20);
  fill->SetType(SpriteType::Filled);
  GameObject* barObject = GameObject::Create("Bar");
  auto* bar = barObject->AddComponent<ProgressBar>();
  bar->SetForeground(fill);
  bar->SetValue(0.25f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  auto* width = Add<Sprite>("Width", nullptr, {0, 0, 0}, 300, 20);
  bar->SetForeground(width);
  bar->numberOfSteps = 5;
  bar->SetValue(0.3f);
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  EXPECT_EQ(width->width(), 75);
  Atlas::Clear();
}

TEST_F(UiTest, FloatingTextsRiseFadeAndGo) {
  UICamera* cam = Root("Hud", 0);
  auto* ft = Add<FloatingText>("Damage", &cam->gameObject(), {0, 0, 0}, 10, 10);
  ft->Add("-120", Color(1, 0, 0), 0.5f);
  ft->Add("CRITICAL", Color(1, 1, 0), Color(1, 0.5f, 0), 0.2f, 40);
  ASSERT_EQ(ft->entries().size(), 2u);
  EXPECT_TRUE(ft->entries()[1].gradient);
  EXPECT_EQ(ft->entries()[1].fontSize, 40);
  Frames(10, 0.05);  // 0.5 s
  EXPECT_FLOAT_EQ(ft->EntryAlpha(ft->entries()[0]), 1.0f);
  EXPECT_NEAR(ft->EntryAlpha(ft->entries()[1]), 0.4f, 0.01f);
  EXPECT_NEAR(ft->entries()[0].offset, 30.0f, 0.01f);
  Frames(5, 0.05);
  EXPECT_EQ(ft->entries().size(), 1u);  // the short one is gone
  Frames(6, 0.05);
  EXPECT_FALSE(ft->isVisible());
}

// A text widget whose clock its owner moves: its own frames leave its texts' ages alone, its
// owner's steps move them and drop the texts that ran out; an anchor set on it later still
// places it from the next frame.
TEST_F(UiTest, FloatingTextsSteppedByTheirOwnerAgeOnlyByItsSteps) {
  UICamera* cam = Root("Hud", 0);
  auto* ft = Add<FloatingText>("Damage", &cam->gameObject(), {0, 0, 0}, 10, 10);
  ft->StepByOwner();
  ft->Add("-120", Color(1, 0, 0), 0.2f);
  Frames(5, 0.05);
  ASSERT_EQ(ft->entries().size(), 1u);
  EXPECT_EQ(ft->entries()[0].age, 0.0f);
  for (int i = 0; i < 4; ++i) ft->Step(0.05f);
  EXPECT_NEAR(ft->entries()[0].age, 0.2f, 1e-4f);
  EXPECT_NEAR(ft->entries()[0].offset, 12.0f, 1e-3f);
  for (int i = 0; i < 11; ++i) ft->Step(0.05f);  // 0.75 s: past its stay and half-second fade
  EXPECT_FALSE(ft->isVisible());
  ft->SetAnchor(nullptr, 0, -40, 0, 0);
  ft->EditAnchor(Edge::Top).relative = 1;
  ft->EditAnchor(Edge::Bottom).relative = 1;
  Frames(1, 0.05);
  EXPECT_EQ(ft->width(), 720);
  EXPECT_EQ(ft->height(), 40);
}

// A text ages with the frames its widget is on for, not with the game's clock: switched off,
// its texts wait where they were; one added while the game was paused starts when it goes on.
TEST_F(UiTest, FloatingTextsAgeOnlyWhileTheirWidgetIsOn) {
  UICamera* cam = Root("Hud", 0);
  auto* ft = Add<FloatingText>("Damage", &cam->gameObject(), {0, 0, 0}, 10, 10);
  ft->Add("-120", Color(1, 0, 0), 1.0f);
  Frames(4, 0.05);  // 0.2 s
  ft->gameObject().SetActive(false);
  Frames(20, 0.05);  // a second off
  ft->gameObject().SetActive(true);
  ASSERT_EQ(ft->entries().size(), 1u);
  EXPECT_NEAR(ft->entries()[0].age, 0.2f, 1e-4f);
  EXPECT_NEAR(ft->entries()[0].offset, 12.0f, 1e-3f);
  engine::Time::SetTimeScale(0.0f);
  Frames(3, 0.05);
  ft->Add("MISS", Color(1, 1, 1), 0.1f);
  Frames(3, 0.05);
  EXPECT_NEAR(ft->entries()[0].age, 0.2f, 1e-4f);
  EXPECT_EQ(ft->entries()[1].age, 0.0f);
  engine::Time::SetTimeScale(1.0f);
  Frames(4, 0.05);
  EXPECT_NEAR(ft->entries()[0].age, 0.4f, 1e-4f);
  EXPECT_NEAR(ft->entries()[1].age, 0.2f, 1e-4f);
  Frames(10, 0.05);  // the short one ran out at 0.6 s
  ASSERT_EQ(ft->entries().size(), 1u);
  EXPECT_EQ(ft->entries()[0].text, "-120");
}

TEST_F(UiTest, HeadlessAudioRecordsCalls) {
  audio().PlayMusic("BGM_LOBBY", 1.0f);
  audio().PlayClip("GET_HP_POTION");
  audio().SetMute(true);
  audio().StopMusic(0.5f);
  using K = audio::AudioCall::Kind;
  EXPECT_TRUE(audio().silent());
  EXPECT_EQ(audio().calls(), (std::vector<audio::AudioCall>{{K::PlayMusic, "BGM_LOBBY", 1.0f},
                                                            {K::PlayClip, "GET_HP_POTION", 1.0f},
                                                            {K::Mute, "", 1.0f},
                                                            {K::StopMusic, "BGM_LOBBY", 0.5f}}));
  EXPECT_EQ(audio().currentMusic(), "");
}

}  // namespace
}  // namespace engine::ui
