// The guide layer: its virtual screen, where a touch effect lands, the frame's artwork and
// colour, and the anchor offsets of guide widgets by screen shape.
#include <gtest/gtest.h>

#include "core/ui/GuideUI.h"
#include "core/ui/GuideWidget.h"
#include "engine/objects/GameObject.h"
#include "engine/render/VirtualScreen.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Widget.h"
#include "support/HeadlessClient.h"

namespace {

TEST(GuideWidgetOffsets, TallScreensTakeTheTallPairAndOtherKindsTheirOwnRow) {
  struct Case {
    int type;
    float aspect;
    int top, bottom;
  };
  const Case cases[] = {
      {0, 1080.0f / 2400.0f, -200, 170},
      {0, 1080.0f / 1920.0f, -150, 150},
      {1, 0.45f, -70, 70},
      {2, 0.5625f, 0, 0},
      {3, 0.45f, -60, 0},
      {4, 0.49f, 2, 0},
      {9, 0.45f, -250, 180},
      {9, 0.6f, -150, 150},
  };
  // Type and aspect are printed on failure because the rows share one loop and the offsets alone
  // would not tell which row broke.
  for (const Case& c : cases) {
    const GuideWidget::Offsets o = GuideWidget::For(c.type, c.aspect);
    EXPECT_EQ(o.top, c.top) << c.type << " " << c.aspect;
    EXPECT_EQ(o.bottom, c.bottom) << c.type << " " << c.aspect;
  }
}

// The touch is taken relative to the screen's centre and scaled to the virtual size, here 720 /
// 1080 = 1600 / 2400 = 2/3. Touch (0, 0) gives x = (0 - 540) * 2/3 = -360 and y = (0 - 1200) * 2/3
// = -800, so y keeps its direction and is not flipped.
TEST(GuideEffect, ACentreTouchLandsAtTheOriginAndCornersAtHalfTheVirtualScreen) {
  const engine::Vec2 centre = GuideUI::EffectPosition({540, 1200}, 1080, 2400, 720, 1600);
  EXPECT_EQ(centre.x, 0.0f);
  EXPECT_EQ(centre.y, 0.0f);
  const engine::Vec2 corner = GuideUI::EffectPosition({0, 0}, 1080, 2400, 720, 1600);
  EXPECT_EQ(corner.x, -360.0f);
  EXPECT_EQ(corner.y, -800.0f);
}

class GuideLayerTest : public ::testing::Test {
 protected:
  testsupport::HeadlessClient client_{testsupport::ClientOptions{.platform = false}};
};

TEST_F(GuideLayerTest, TheLayerIsMadeOnceKeptAcrossScenesAndDrawsATouchEffect) {
  // The tall screen has to be current before the layer is set up, since the 720 x 1600 checked
  // below follows from it: 1080 and 2400 both times 2/3.
  engine::render::SetCurrentScreen(engine::render::VirtualScreen::For(1080, 2400));
  GuideUI& guide = GuideUI::Instance();
  // Asking for the instance makes the layer with its camera object off; Init switches it on. The
  // camera draws but takes no input, so touches stay with the screens below.
  EXPECT_FALSE(GuideUI::RootCamera()->gameObject().activeSelf());
  guide.Init();
  EXPECT_TRUE(GuideUI::RootCamera()->gameObject().activeSelf());
  EXPECT_FALSE(GuideUI::RootCamera()->TakesInput());
  EXPECT_TRUE(guide.gameObject().IsPersistent());
  EXPECT_EQ(guide.screenWidth(), 720.0f);
  EXPECT_EQ(guide.screenHeight(), 1600.0f);
  guide.ShowEffect({540, 1200});
  ASSERT_EQ(guide.effectRoot()->transform().childCount(), 1u);
  client_.Frames(60);  // the effect removes itself
  EXPECT_EQ(guide.effectRoot()->transform().childCount(), 0u);
  // Puts the 9:16 screen back so that the tall shape is not left as the current one.
  engine::render::SetCurrentScreen(engine::render::VirtualScreen::For(720, 1280));
}

TEST_F(GuideLayerTest, TheFrameTakesTheLanguagesArtworkAndSwitchesBetweenWhiteAndBlack) {
  // The locale is stored before the frame is first shown, because the sprite names depend on it:
  // JA_JP gives the "JP" prefix.
  engine::StoredSettings::Current().SetString("ZL_Locale", "JA_JP");
  GuideUI& guide = GuideUI::Instance();
  guide.Show(true);
  EXPECT_TRUE(guide.guideFrame()->activeSelf());
  EXPECT_EQ(guide.horizontalBars()[0]->spriteName(), "JPsidebar_bg_hor");
  EXPECT_EQ(guide.verticalBars()[0]->spriteName(), "JPsidebar_bg_ver");
  // The vertical bars carry their artwork too, although only the horizontal ones are looked at for
  // colour and this pair is off.
  EXPECT_FALSE(guide.verticalBars()[0]->gameObject().activeSelf());
  EXPECT_EQ(guide.horizontalBars()[0]->color().r, 1.0f);
  // Each click flips the colour, and the choice is kept as the mere presence of GUIDE_BLACK: black
  // stores the key, white removes it. Code that reads the setting must therefore test for the key,
  // not for a value.
  guide.OnClickGuide();
  EXPECT_EQ(guide.horizontalBars()[0]->color().r, 0.0f);
  EXPECT_TRUE(engine::StoredSettings::Current().HasKey("GUIDE_BLACK"));
  guide.OnClickGuide();
  EXPECT_FALSE(engine::StoredSettings::Current().HasKey("GUIDE_BLACK"));
  guide.Show(false);
  EXPECT_FALSE(guide.guideFrame()->activeSelf());
}

TEST_F(GuideLayerTest, AGuideWidgetAppliesThePairOfTheCurrentScreen) {
  engine::render::SetCurrentScreen(engine::render::VirtualScreen::For(1080, 2400));
  engine::GameObject* o = engine::GameObject::Create("Guided");
  o->AddComponent<engine::ui::Widget>();
  auto* g = o->AddComponent<GuideWidget>();
  g->m_nGuideType = 1;
  // Apply reads the type and the current screen when called, so both are set first. Type 1 at 0.45
  // gives the -70 / 70 row of the table above, written to the Widget on the same object.
  g->Apply();
  EXPECT_EQ(o->GetComponent<engine::ui::Widget>()->anchor(engine::ui::Edge::Top).absolute, -70.0f);
  EXPECT_EQ(o->GetComponent<engine::ui::Widget>()->anchor(engine::ui::Edge::Bottom).absolute, 70.0f);
  engine::render::SetCurrentScreen(engine::render::VirtualScreen::For(720, 1280));
}

}  // namespace
