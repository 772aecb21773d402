// The cover-flow banner's fade and depth, the two-look button, the on/off mark and the text
// box that fits its labels to a height.
#include <memory>

#include "WidgetFixture.h"
#include "core/ui/widgets/BasicButton.h"
#include "core/ui/widgets/SimpleOnOff.h"
#include "core/ui/widgets/UICoverflowBanner.h"
#include "core/ui/widgets/UIDescriptContainer.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace widgettest {
namespace {

using engine::GameObject;
using engine::Vec3;
using engine::ui::Panel;

// Strip panel -> grid -> banner, the way a scroll view holds its cells.
class CoverflowBannerTest : public WidgetTest {
 protected:
  // Two panels surround the card: the strip above it and its own Root below. The card has to take
  // its scroll offset from the strip, which the fade test checks through clipPanel(). The i_
  // references are wired by hand here, before any frame runs.
  CoverflowBannerTest() {
    strip = Make("Strip")->AddComponent<Panel>();
    GameObject* grid = Make("Grid", &strip->gameObject());
    GameObject* banner = Make("0", grid);
    picture = Make("Picture", banner)->AddComponent<engine::ui::Texture>();
    root = Make("Root", banner)->AddComponent<Panel>();
    open = Make("Open", banner);
    off = Make("Off", banner);
    card = banner->AddComponent<UICoverflowBanner>();
    card->i_textureRoot = picture;
    card->i_panelRoot = root;
    card->i_objOpenEffect = open;
    card->i_objOffEffect = off;
  }
  // Plain pointers into the scene made by the constructor; the fixture reads through them and does
  // not delete them.
  Panel* strip = nullptr;
  Panel* root = nullptr;
  engine::ui::Texture* picture = nullptr;
  GameObject* open = nullptr;
  GameObject* off = nullptr;
  UICoverflowBanner* card = nullptr;
};

// The expected alphas follow 1 - |cardX - clipX| / 1000, held at zero from there on. A card at
// -900 with no scroll gives 1 - 0.9 = 0.1, and one at 1500 gives 0 rather than -0.5. The distance
// itself keeps its sign, so dist is -900 in the first of these.
TEST_F(CoverflowBannerTest, PictureFadesByDistanceFromTheScrollPosition) {
  struct Case {
    float cardX, clipX, alpha;
  } cases[] = {{0, 0, 1.0f}, {250, 0, 0.75f}, {0, 500, 0.5f}, {-900, 0, 0.1f}, {1000, 0, 0.0f}, {1500, 0, 0.0f}};
  for (const Case& c : cases) {
    // One card serves all the rows, so each row sets both the position and the clip offset, and
    // the frame after them brings dist and the alpha up to date.
    card->transform().SetLocalPosition({c.cardX, 0, 0});
    strip->SetClipOffset({c.clipX, 0});
    Frames(1);
    EXPECT_EQ(card->clipPanel(), strip);
    EXPECT_FLOAT_EQ(card->dist, c.cardX - c.clipX);
    EXPECT_NEAR(picture->alpha(), c.alpha, 1e-5f) << "card at " << c.cardX << ", scroll at " << c.clipX;
  }
}

// The open effect is hidden first and the off effect starts active, so the checks after
// SetDepth(true) can pass only if the call switched both. Going back lowers the panel depth from 2
// to 1 and the render queue from 3110 to 3100.
TEST_F(CoverflowBannerTest, ForwardDepthShowsTheCentredLookAndBackLeavesIt) {
  open->SetActive(false);
  card->SetDepth(true);
  EXPECT_EQ(root->depth(), 2);
  EXPECT_EQ(card->renderQueue, 3110);
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  card->SetDepth(false);
  EXPECT_EQ(root->depth(), 1);
  EXPECT_EQ(card->renderQueue, 3100);
  EXPECT_TRUE(open->activeSelf());  // the effects stay as they were
  EXPECT_FALSE(off->activeSelf());
}

// With both effect references cleared, SetDepth must still get through to the panel depth.
TEST_F(CoverflowBannerTest, MissingEffectsAreSkipped) {
  card->i_objOpenEffect.Reset();
  card->i_objOffEffect.Reset();
  card->SetDepth(true);
  EXPECT_EQ(root->depth(), 2);
}

// The two looks are sibling objects of which one is shown at a time. The plain one holds a single
// caption; the priced one holds a caption, an amount and a currency icon.
class BasicButtonTest : public WidgetTest {
 protected:
  BasicButtonTest() {
    // The localisation table is static and outlives a fixture, so it is emptied before loading and
    // again in the destructor; otherwise these two keys could reach other tests.
    engine::ui::Localization::Clear();
    engine::ui::Localization::LoadCsv("en", "BUY,Buy\nCLOSE,Close\n");
    engine::ui::Localization::SetLocale("en");
    GameObject* o = Make("Button");
    plain = Make("Type1", o);
    priced = Make("Type2", o);
    button = o->AddComponent<BasicButton>();
    button->i_objType1 = plain;
    button->i_objType2 = priced;
    button->i_labelName1 = Make("Name1", plain)->AddComponent<engine::ui::Label>();
    button->i_labelName2 = Make("Name2", priced)->AddComponent<engine::ui::Label>();
    button->i_labelData = Make("Data", priced)->AddComponent<engine::ui::Label>();
    button->i_spriteDataIcon = Make("Icon", priced)->AddComponent<engine::ui::Sprite>();
  }
  ~BasicButtonTest() override { engine::ui::Localization::Clear(); }
  GameObject* plain = nullptr;
  GameObject* priced = nullptr;
  BasicButton* button = nullptr;
};

TEST_F(BasicButtonTest, PlainLookShowsTheLocalisedCaptionOnly) {
  // The priced look is shown first, so the plain call has to hide it again and not merely leave
  // the starting state alone.
  button->SetButtonCash("BUY", 5, CashType::GEMS);
  button->SetButton("CLOSE");
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_FALSE(priced->activeSelf());
  EXPECT_EQ(button->i_labelName1->text(), "Close");
}

// Gems, points and stamina have icons of their own; coins, items and no currency at all share the
// coin icon.
TEST_F(BasicButtonTest, PricedLookGroupsTheAmountAndPicksTheCurrencyIcon) {
  struct Case {
    CashType type;
    const char* icon;
  } cases[] = {{CashType::GEMS, "icon_gems"},  {CashType::FPOINTS, "icon_point"}, {CashType::STAMINA, "icon_quick"},
               {CashType::COINS, "icon_coin"}, {CashType::ITEM, "icon_coin"},     {CashType::NONE, "icon_coin"}};
  for (const Case& c : cases) {
    // Going back to the plain look on each pass makes the visibility checks below prove that
    // SetButtonCash switched the looks for this row too.
    button->SetButton("CLOSE");
    button->SetButtonCash("BUY", 1234567, c.type);
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_TRUE(priced->activeSelf());
    EXPECT_EQ(button->i_labelName2->text(), "Buy");
    EXPECT_EQ(button->i_labelData->text(), "1,234,567");
    EXPECT_EQ(button->i_spriteDataIcon->spriteName(), c.icon) << static_cast<int>(c.type);
  }
  // A zero amount is written as "0", not left blank.
  button->SetButtonCash("BUY", 0, CashType::GEMS);
  EXPECT_EQ(button->i_labelData->text(), "0");
}

// A new mark is off before anything sets it, and the sprite's enabled flag follows the value from
// the first SetValue on.
TEST_F(WidgetTest, OnOffMarkShowsItsSpriteExactlyWhenOn) {
  GameObject* o = Make("Filter");
  auto* mark = o->AddComponent<tavrik::SimpleOnOff>();
  auto* sprite = Make("Check", o)->AddComponent<engine::ui::Sprite>();
  mark->sprite = sprite;
  EXPECT_FALSE(mark->Value());
  mark->SetValue(true);
  EXPECT_TRUE(mark->Value());
  EXPECT_TRUE(sprite->enabled());
  mark->SetValue(false);
  EXPECT_FALSE(mark->Value());
  EXPECT_FALSE(sprite->enabled());
  // A mark whose sprite is gone still keeps its state.
  GameObject::Destroy(&sprite->gameObject());
  // Destruction completes with the frame, so the mark is set only after the sprite has really
  // gone.
  Frames(1);
  mark->SetValue(true);
  EXPECT_TRUE(mark->Value());
}

// A container with two labels (one switched off) and a ruler widget whose height the test sets.
class DescriptContainerTest : public WidgetTest {
 protected:
  // The container's target height is always 100, so the ruler height alone sets the ratio. A cap
  // of 0 means no cap. The ruler and the table stand outside the box, and the fixture's pointers
  // refer to the latest build only.
  UIDescriptContainer* Build(int cap, int rulerHeight, int labelSize) {
    GameObject* box = Make("Box");
    box->SetActive(false);  // set up before its first frame, as a scene would be
    // One label sits on the container's own object and the others on children, so a fit has to
    // cover both places.
    own = box->AddComponent<engine::ui::Label>();
    own->SetFontSize(labelSize);
    inner = Make("Text", box)->AddComponent<engine::ui::Label>();
    inner->SetFontSize(labelSize);
    hidden = Make("Hidden", box)->AddComponent<engine::ui::Label>();
    hidden->SetFontSize(labelSize);
    hidden->gameObject().SetActive(false);
    ruler = Make("Ruler")->AddComponent<engine::ui::Widget>();
    ruler->SetHeight(rulerHeight);
    table = Make("Table")->AddComponent<engine::ui::Table>();
    auto* c = box->AddComponent<UIDescriptContainer>();
    c->fontSize = cap;
    c->height = 100;
    c->ruler = ruler;
    c->lateTableReposition = table;
    box->SetActive(true);
    return c;
  }
  engine::ui::Label* own = nullptr;
  engine::ui::Label* inner = nullptr;
  engine::ui::Label* hidden = nullptr;
  engine::ui::Widget* ruler = nullptr;
  engine::ui::Table* table = nullptr;
};

// The new size is size * 100 / ruler, cut to a whole number: 30 * 100 / 150 = 20, and 30 * 100 /
// 80 = 37.5 gives 37, which a cap of 24 lowers to 24.
TEST_F(DescriptContainerTest, FitScalesActiveLabelsByTheHeightRatio) {
  struct Case {
    int cap, ruler, size, expected;
  } cases[] = {
      {0, 150, 30, 20},  // shrink to fit
      {0, 80, 30, 30},   // no growing without a cap
      {24, 80, 30, 24},  // grows to 37, then capped
      {40, 80, 30, 37},  // grows under the cap, cut to a whole size
      {0, 100, 30, 30},  // already fits
  };
  for (const Case& c : cases) {
    UIDescriptContainer* box = Build(c.cap, c.ruler, c.size);
    // Called directly, with no frame run since the build, so exactly one fit is measured; a frame
    // would add the fits from Start and from the per-frame check.
    box->Reposition();
    EXPECT_EQ(own->fontSize(), c.expected) << "cap " << c.cap << ", ruler " << c.ruler;
    EXPECT_EQ(inner->fontSize(), c.expected);
    EXPECT_EQ(hidden->fontSize(), c.size);  // inactive labels are left alone
    EXPECT_EQ(box->lastRulerHeight(), c.ruler);
    GameObject::Destroy(&box->gameObject());
    Frames(1);
  }
}

// The ruler's height is set by the test and does not shrink with the text, so each fit applies the
// ratio 100 / 200 afresh: 40 becomes 20, then 10.
TEST_F(DescriptContainerTest, StartFitsAndATallerRulerAsksAgain) {
  UIDescriptContainer* box = Build(0, 200, 40);
  Frames(1);  // Start fits once: 40 -> 20; the ruler is still as tall, so the frame's check fits again
  EXPECT_TRUE(box->initDone());
  EXPECT_EQ(inner->fontSize(), 10);
  ruler->SetHeight(100);  // now shorter than at the last fit: no fit asked
  Frames(1);
  EXPECT_EQ(inner->fontSize(), 10);
  EXPECT_FALSE(box->repositionRequested());
  // An explicit request makes the next frame fit even though the ruler is no taller than before.
  // The size cannot show it at ratio 1, but lastRulerHeight moving from 200 to 100 does.
  box->setRepositionNow(true);
  Frames(1);  // asked for: ratio 1 leaves the size
  EXPECT_EQ(inner->fontSize(), 10);
  EXPECT_EQ(box->lastRulerHeight(), 100);
}

// A zero ruler height gives no usable ratio, so the fit is skipped as a whole: the labels keep 30
// even though the cap is 24.
TEST_F(DescriptContainerTest, RulerWithoutHeightChangesNothing) {
  UIDescriptContainer* box = Build(24, 0, 30);
  box->Reposition();
  EXPECT_EQ(inner->fontSize(), 30);
  EXPECT_EQ(box->lastRulerHeight(), 0);
}

}  // namespace
}  // namespace widgettest
