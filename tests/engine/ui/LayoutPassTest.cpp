// The layout pass of frames laid out but not drawn: a label is laid out again only after one of
// its settings changed, in the next frame, and the labels that did not change are not visited.
#include <functional>
#include <string>
#include <string_view>

#include "UiFixture.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/ScreenCheck.h"
#include "engine/ui/Sprite.h"

namespace engine::ui::testing {
namespace {

class LayoutPassTest : public UiTest {
 protected:
  // Three labels that take the size of their text, under one root.
  LayoutPassTest() {
    root = Root("Root", 1);
    float y = 0;
    for (Label*& l : labels) {
      l = Add<Label>("L", &root->gameObject(), {0, y += 100, 0}, 10, 10);
      l->SetOverflow(Overflow::ResizeFreely);
      l->SetText("Forty");
    }
    Frames(2);
  }
  UICamera* root = nullptr;
  Label* labels[3] = {};
};

TEST_F(LayoutPassTest, AChangedLabelIsLaidOutInTheNextFrameAndNoOtherIsVisited) {
  struct Case {
    const char* what;
    std::function<void(Label&)> change;
    // What the change shows once laid out: the label's size moved.
    bool grows;
  };
  const Case cases[] = {
      {"a new text", [](Label& l) { l.SetText("Forty thousand"); }, true},
      {"a new text written from a buffer", [](Label& l) { l.AssignText(std::string_view("Forty thousand")); }, true},
      {"a text of the same length written from a buffer", [](Label& l) { l.AssignText(std::string_view("Fifty")); },
       false},
      {"a larger font", [](Label& l) { l.SetFontSize(40); }, true},
      {"a player's text", [](Label& l) { l.SetPlayerText("[ff0000]red[-] typed"); }, true},
      {"a new colour", [](Label& l) { l.SetColor(Color::FromBytes(200, 10, 10)); }, false},
      {"a new alpha", [](Label& l) { l.SetAlpha(0.5f); }, false},
      {"a new width", [](Label& l) { l.SetWidth(300); }, false},
      {"a new line spacing", [](Label& l) { l.SetSpacingY(6); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Label& changed = *labels[1];
    const int width = changed.width();
    unsigned before[3];
    for (int i = 0; i < 3; ++i) before[i] = labels[i]->layoutCount();
    c.change(changed);
    Frames(1);
    EXPECT_GT(changed.layoutCount(), before[1]) << "the changed label was not laid out in the next frame";
    if (c.grows) {
      EXPECT_GT(changed.width(), width) << "its size does not follow its text";
    }
    EXPECT_EQ(labels[0]->layoutCount(), before[0]);
    EXPECT_EQ(labels[2]->layoutCount(), before[2]);
    EXPECT_EQ(display().labelsLaidOut(), 1u) << "the unchanged labels were visited";
    // A frame with no change visits none.
    Frames(1);
    EXPECT_EQ(display().labelsLaidOut(), 0u);
    // Back to the first settings for the next case.
    changed.SetText("Forty");
    changed.SetFontSize(20);
    changed.SetSupportEncoding(true);
    changed.SetColor(Color::White());
    changed.SetSpacingY(0);
    Frames(1);
  }
}

// A width set to the one the widget has (a bar set each frame to where it stands) is no change:
// the pass visits nothing; any other width is laid out, and the label then wraps and measures as
// a fresh label of that width does.
TEST_F(LayoutPassTest, AWidthSetToTheOneItHasIsNoChange) {
  Label& l = *labels[1];
  l.SetOverflow(Overflow::ClampContent);
  l.SetHeight(200);
  l.SetWidth(120);
  l.SetText("one two three four five six");
  Frames(1);
  struct Case {
    const char* what;
    int width;    // set
    int has;      // what the widget has after it
    bool change;  // the pass lays the label out
  };
  const Case cases[] = {
      {"the width it has", 120, 120, false},
      {"a wider one", 200, 200, true},
      {"the wider one again", 200, 200, false},
      {"a narrower one", 60, 60, true},
      {"one unit wider", 61, 61, true},
      {"nothing", 0, 0, true},
      {"less than nothing, which is nothing", -5, 0, false},
      {"a width from nothing", 120, 120, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const unsigned before = l.layoutCount();
    l.SetWidth(k.width);
    Frames(1);
    EXPECT_EQ(l.width(), k.has);
    EXPECT_EQ(display().labelsLaidOut(), k.change ? 1u : 0u);
    if (!k.change) {
      EXPECT_EQ(l.layoutCount(), before);
    }
    auto* fresh = Add<Label>("Fresh", &root->gameObject(), {0, 400, 0}, k.has, 200);
    fresh->SetOverflow(Overflow::ClampContent);
    fresh->SetText(l.text());
    Frames(1);
    EXPECT_EQ(l.shownText(), fresh->shownText());
    EXPECT_EQ(l.printedSize().x, fresh->printedSize().x);
    EXPECT_EQ(l.printedSize().y, fresh->printedSize().y);
    GameObject::Destroy(&fresh->gameObject());
    Frames(1);
  }
  // A sprite (a bar's fill) set to its width keeps it; another width is taken.
  auto* bar = Add<Sprite>("Bar", &root->gameObject(), {0, -200, 0}, 80, 8);
  bar->SetWidth(80);
  EXPECT_EQ(bar->width(), 80);
  bar->SetWidth(81);
  EXPECT_EQ(bar->width(), 81);
}

// A counting number written from its buffer each frame, the same as it stands in a frame where
// it did not move: that frame lays nothing out, and the next new number is shown.
TEST_F(LayoutPassTest, AnAssignedTextItHoldsAlreadyIsNoChange) {
  Label& l = *labels[1];
  l.AssignText(std::string_view("1200 / 1500"));
  Frames(1);
  const unsigned layouts = l.layoutCount();
  const std::string held = l.text();
  l.AssignText(std::string_view(held));
  Frames(1);
  EXPECT_EQ(display().labelsLaidOut(), 0u) << "the same text was laid out again";
  EXPECT_EQ(l.layoutCount(), layouts);
  l.AssignText(std::string_view("1199 / 1500"));
  Frames(1);
  EXPECT_GT(l.layoutCount(), layouts) << "the new number was not laid out";
  EXPECT_EQ(l.shownText(), "1199 / 1500");
}

// A counting number written from its buffer over a text of the same digit shape, at a size whose
// digits measure alike, is laid out in place as it is written: the frame's pass has nothing to
// lay out, and the label shows and measures the new number as a fresh label does. A text of
// another shape, or one written after another setting changed, is left to the pass.
TEST_F(LayoutPassTest, ACountingNumberWrittenInPlaceLeavesNothingToThePass) {
  Label& l = *labels[1];
  const int px = l.fontSize();  // the design screen measures one pixel a unit
  for (const char* n : {"1 / 2", "12 / 34", "123 / 456"}) {
    int w = 0, h = 0;
    render::Fonts::Measure(n, px, w, h);
  }
  ASSERT_TRUE(render::Fonts::NumbersMeasureByPattern(px));
  l.AssignText(std::string_view("1200 / 1500"));
  Frames(1);
  auto freshWidth = [this](const char* text) {
    Label* fresh = Add<Label>("Fresh", &root->gameObject(), {0, 0, 0}, 10, 10);
    fresh->SetOverflow(Overflow::ResizeFreely);
    fresh->SetText(text);
    const float w = fresh->printedSize().x;
    GameObject::Destroy(&fresh->gameObject());
    return w;
  };
  const unsigned layouts = l.layoutCount();
  l.AssignText(std::string_view("1199 / 1500"));
  EXPECT_GT(l.layoutCount(), layouts) << "not laid out as it was written";
  Frames(1);
  EXPECT_EQ(display().labelsLaidOut(), 0u) << "laid out in place, and again by the pass";
  EXPECT_EQ(l.shownText(), "1199 / 1500");
  EXPECT_EQ(l.printedSize().x, freshWidth("1199 / 1500"));
  // The number it holds, written again where the digits' walk is the comparison: no change,
  // nothing counted, nothing queued.
  const unsigned inPlace = l.layoutCount();
  l.AssignText(std::string_view("1199 / 1500"));
  EXPECT_EQ(l.layoutCount(), inPlace) << "the number it holds was laid out again";
  Frames(1);
  EXPECT_EQ(display().labelsLaidOut(), 0u) << "the number it holds was queued";
  EXPECT_EQ(l.shownText(), "1199 / 1500");

  struct Case {
    const char* what;
    std::function<void(Label&)> before;
    const char* text;
    Color color;
  };
  const Color white = Color::White(), red = Color::FromBytes(200, 10, 10);
  const Case cases[] = {
      {"another digit shape", [](Label&) {}, "999 / 15000", white},
      {"a letter for a digit", [](Label&) {}, "999 / 1500x", white},
      {"after a new colour", [red](Label& t) { t.SetColor(red); }, "998 / 1500x", red},
  };
  for (const Case& c : cases) {
    c.before(l);
    l.AssignText(std::string_view(c.text));
    Frames(1);
    EXPECT_EQ(display().labelsLaidOut(), 1u) << c.what;
    EXPECT_EQ(l.shownText(), c.text) << c.what;
    EXPECT_EQ(l.printedSize().x, freshWidth(c.text)) << c.what;
    ASSERT_FALSE(l.Layout().empty());
    ASSERT_FALSE(l.Layout().front().runs.empty());
    EXPECT_EQ(l.Layout().front().runs.front().color, c.color) << c.what;
  }
  // A number whose digits change before a letter that cannot be written in place, then its
  // kept text again before the next frame: shown as laid out, not with the digits of the first.
  l.SetText("HP  98 / 100");
  Frames(1);
  l.AssignText(std::string_view("HP  98 / 100"));
  l.AssignText(std::string_view("HP  97 / 10x"));
  l.SetText("HP  98 / 100");
  Frames(1);
  EXPECT_EQ(l.shownText(), "HP  98 / 100");

  // With the fonts closed, the size is no longer known to measure its numbers by their digits'
  // pattern: the next number is laid out by the pass (which opens the font again), in place
  // again only once the digits are known anew.
  l.AssignText(std::string_view("HP  97 / 100"));
  ASSERT_EQ(l.shownText(), "HP  97 / 100") << "not written in place before the fonts close";
  render::Fonts::CloseAll();
  l.AssignText(std::string_view("HP  96 / 100"));
  Frames(1);
  EXPECT_EQ(display().labelsLaidOut(), 1u) << "written in place with the fonts closed";
  EXPECT_EQ(l.shownText(), "HP  96 / 100");
  EXPECT_EQ(l.printedSize().x, freshWidth("HP  96 / 100"));
}

TEST_F(LayoutPassTest, ALabelChangedWhileHiddenIsLaidOutWhenShownAgain) {
  Label& l = *labels[0];
  l.gameObject().SetActive(false);
  Frames(1);
  const unsigned layouts = l.layoutCount();
  const int width = l.width();
  l.SetText("Forty thousand and one");
  Frames(2);
  EXPECT_EQ(l.layoutCount(), layouts) << "a hidden label was laid out by the frames";
  l.gameObject().SetActive(true);
  Frames(1);
  EXPECT_GT(l.width(), width) << "the label shown again keeps the size of its old text";
}

TEST_F(LayoutPassTest, ALabelChangedInADrawnFrameKeepsItsSizeInTheFramesAfter) {
  Label& l = *labels[2];
  l.SetText("Forty thousand");
  ShownFrames(1);
  const int drawnWidth = l.width();
  Frames(1);
  EXPECT_EQ(l.width(), drawnWidth);
  EXPECT_EQ(display().labelsLaidOut(), 0u) << "the change laid out by the drawing was laid out again";
  l.SetText("Forty");
  Frames(1);
  EXPECT_LT(l.width(), drawnWidth) << "a change after drawn frames was not laid out";
}

// Frames in which nothing the cameras' lists are made from changed take the lists as the last
// full pass found them: the changed labels under every camera are laid out, whatever the order
// of their changes; a camera's draw mask that takes in another layer, a depth and a new widget
// are changes of the lists, and the labels they bring in are laid out.
TEST_F(LayoutPassTest, ChangedLabelsUnderEveryCameraAndTheLabelsAListTakesInAreLaidOut) {
  // As a player's run has them: the fit and screen checks, which make every pass a full one, off.
  struct ChecksOff {
    const bool fit = LabelFit::Enabled(), screen = ScreenCheck::Enabled();
    ChecksOff() { LabelFit::SetEnabled(false), ScreenCheck::SetEnabled(false); }
    ~ChecksOff() { LabelFit::SetEnabled(fit), ScreenCheck::SetEnabled(screen); }
  } checksOff;
  UICamera* over = Root("Over", 2);
  Label* top = Add<Label>("Top", &over->gameObject(), {0, 0, 0}, 10, 10);
  Label* layered = Add<Label>("Layered", &over->gameObject(), {0, 50, 0}, 10, 10);
  layered->gameObject().SetLayer(3);
  over->SetDrawMask(~(1u << 3));
  for (Label* l : {top, layered}) {
    l->SetOverflow(Overflow::ResizeFreely);
    l->SetText("Forty");
  }
  Frames(2);
  auto laidOutBy = [&](const std::function<void()>& change, std::vector<Label*> changed) {
    std::vector<unsigned> before;
    for (Label* l : changed) before.push_back(l->layoutCount());
    change();
    Frames(1);
    for (std::size_t i = 0; i < changed.size(); ++i)
      if (changed[i]->layoutCount() == before[i]) return false;
    return true;
  };
  std::string text = "Forty";
  auto longer = [&text] { return text += " more"; };
  // The upper camera's label changed first, then the lower one's.
  EXPECT_TRUE(laidOutBy([&] { top->SetText(longer()), labels[1]->SetText(text); }, {top, labels[1]}));
  EXPECT_EQ(display().labelsLaidOut(), 2u) << "only the changed labels are laid out";
  const unsigned undrawn = layered->layoutCount();
  layered->SetText(longer());
  Frames(1);
  EXPECT_EQ(layered->layoutCount(), undrawn) << "a label its camera does not draw was laid out";
  const struct {
    const char* what;
    std::function<void()> change;
    Label* brought;
  } cases[] = {
      {"the draw mask taking in the label's layer", [&] { over->SetDrawMask(UICamera::kAllLayers); }, layered},
      {"the cameras' depths swapped", [&] { over->SetDepth(0), root->SetDepth(3); }, top},
      {"a label made",
       [&] {
         Add<Label>("New", &root->gameObject(), {0, 0, 0}, 10, 10)->SetText(text);
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Label*> changed = {labels[0], labels[2]};
    if (c.brought) changed.push_back(c.brought);
    EXPECT_TRUE(laidOutBy(
        [&] {
          c.change();
          for (Label* l : changed) l->SetText(longer());
        },
        changed));
    EXPECT_TRUE(laidOutBy([&] { top->SetText(longer()), labels[0]->SetText(text); }, {top, labels[0]}))
        << "a frame after it";
  }
}

// A panel with a bar anchored inside it (10 in from each side) and a badge anchored to the
// bar's right end, plus a free-standing box anchored to the screen's top.
class AnchorPassTest : public UiTest {
 protected:
  AnchorPassTest() {
    cam = Root("Screen", 0);
    frame = Add<Sprite>("Frame", &cam->gameObject(), {0, 0, 0}, 400, 200);
    bar = Add<Sprite>("Bar", &frame->gameObject(), {0, 0, 0}, 10, 10);
    bar->SetAnchor(&frame->gameObject(), 10, 10, -10, -10);
    badge = Add<Sprite>("Badge", &cam->gameObject(), {0, 0, 0}, 10, 10);
    badge->SetAnchor(&bar->gameObject(), 0, 0, 40, 0);
    badge->EditAnchor(Edge::Left).relative = 1;  // from the bar's right edge, 40 wide
    top = Add<Sprite>("Top", &cam->gameObject(), {0, 0, 0}, 10, 10);
    top->SetAnchor(nullptr, 0, -100, 0, 0);
    top->EditAnchor(Edge::Bottom).relative = 1;
    Frames(3);
  }
  struct Placed {
    unsigned bar, badge, top;
  };
  Placed Placements() const { return {bar->anchorPlacements(), badge->anchorPlacements(), top->anchorPlacements()}; }
  UICamera* cam = nullptr;
  Sprite *frame = nullptr, *bar = nullptr, *badge = nullptr, *top = nullptr;
};

TEST_F(AnchorPassTest, AWidgetIsPlacedAgainOnlyWhenWhatItsAnchorsReadMoved) {
  EXPECT_EQ(bar->WorldRect(), (render::Rect{-190, -90, 380, 180}));
  EXPECT_EQ(badge->WorldRect(), (render::Rect{190, -90, 40, 180}));
  // Still frames place nothing again.
  Placed before = Placements();
  Frames(2);
  EXPECT_EQ(bar->anchorPlacements(), before.bar);
  EXPECT_EQ(badge->anchorPlacements(), before.badge);
  EXPECT_EQ(top->anchorPlacements(), before.top);

  struct Case {
    const char* what;
    std::function<void()> change;
    render::Rect bar, badge;
    bool barMoves, badgeMoves;
  };
  const Case cases[] = {
      {"the parent's size",
       [this] { frame->SetSize(600, 300); },
       {-290, -140, 580, 280},
       {290, -140, 40, 280},
       true,
       true},
      {"the parent's place",
       [this] {
         frame->transform().SetLocalPosition({100, 0, 0});
       },
       {-190, -140, 580, 280},
       {390, -140, 40, 280},
       true,
       true},
      {"the parent's pivot",
       [this] { frame->SetPivot(Pivot::BottomLeft); },
       {110, 10, 580, 280},
       {690, 10, 40, 280},
       true,
       true},
      {"an anchor of the bar",
       [this] { bar->EditAnchor(Edge::Right).absolute = -110; },
       {110, 10, 480, 280},
       {590, 10, 40, 280},
       true,
       true},
      {"the badge's own anchor",
       [this] { badge->EditAnchor(Edge::Right).absolute = 60; },
       {110, 10, 480, 280},
       {590, 10, 60, 280},
       false,
       true},
      {"the badge moved by hand",
       [this] {
         badge->transform().SetLocalPosition({0, 0, 0});
       },
       {110, 10, 480, 280},
       {590, 10, 60, 280},
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    before = Placements();
    c.change();
    Frames(2);  // the badge reads the bar, which may be placed after it in a frame
    EXPECT_EQ(bar->WorldRect(), c.bar);
    EXPECT_EQ(badge->WorldRect(), c.badge);
    EXPECT_EQ(bar->anchorPlacements() != before.bar, c.barMoves);
    EXPECT_EQ(badge->anchorPlacements() != before.badge, c.badgeMoves);
    EXPECT_EQ(top->anchorPlacements(), before.top) << "the widget anchored to the screen was placed again";
  }
}

TEST_F(AnchorPassTest, AWidgetAnchoredToTheScreenFollowsANewScreenSize) {
  EXPECT_EQ(top->WorldRect(), (render::Rect{-360, 540, 720, 100}));
  const unsigned placed = top->anchorPlacements();
  render::SetCurrentScreen(render::VirtualScreen::For(1280, 1280));
  top->UpdateAnchors();
  EXPECT_GT(top->anchorPlacements(), placed);
  const auto& s = render::CurrentScreen();
  EXPECT_EQ(top->WorldRect(), (render::Rect{-s.width * 0.5f, s.height * 0.5f - 100, s.width, 100}));
}

TEST_F(AnchorPassTest, ATargetThatGainsAWidgetIsReadFromThen) {
  // Anchored to an object with no widget: the screen, until a widget comes on it.
  GameObject* holder = GameObject::Create("Holder", &cam->gameObject());
  auto* inside = Add<Sprite>("Inside", &cam->gameObject(), {0, 0, 0}, 10, 10);
  inside->SetAnchor(holder, 0, 0, 0, 0);
  Frames(1);
  EXPECT_EQ(inside->WorldRect(), (render::Rect{-360, -640, 720, 1280}));
  auto* w = holder->AddComponent<Sprite>();
  w->SetSize(100, 50);
  Frames(1);
  EXPECT_EQ(inside->WorldRect(), (render::Rect{-50, -25, 100, 50}));
  GameObject::Destroy(w);
  Frames(2);
  EXPECT_EQ(inside->WorldRect(), (render::Rect{-360, -640, 720, 1280})) << "a destroyed target widget is still read";
}

}  // namespace
}  // namespace engine::ui::testing
