// Elements placed when read (a gauge kept over a moving unit) and the passes that list the UI
// cameras' widgets: the layout of an undrawn frame reads no place and leaves them as they
// stand, while a touch, a drawn frame and the layout's checks (which read places) find them
// placed where they should be at that moment.
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/objects/Transform.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/ScreenCheck.h"

namespace engine::ui::testing {
namespace {

// Places its object at `goal` when read and shows its child only while the goal is on screen,
// as a gauge over a unit does; counts the settles that placed it.
class PlacedFollower : public Component, private Transform::Settler {
  ENGINE_COMPONENT(PlacedFollower, Component)
 public:
  Vec3 goal;
  int placements = 0;
  GameObject* child = nullptr;

 protected:
  void Awake() override { transform().SetSettler(this); }
  void OnDestroy() override { transform().SetSettler(nullptr); }

 private:
  void Settle() override {
    if (settling_) return;
    settling_ = true;
    ++placements;
    if (!(transform().localPosition() == goal)) transform().SetLocalPosition(goal);
    if (child) child->SetActive(goal.x < 300.0f);
    settling_ = false;
  }
  bool settling_ = false;
};

class PlacedClicks : public Component, public TouchReceiver {
  ENGINE_COMPONENT(PlacedClicks, Component)
 public:
  void OnTouchClick() override { ++clicks; }
  int clicks = 0;
};

class PlacedWhenReadTest : public UiTest {
 protected:
  PlacedWhenReadTest() {
    LabelFit::SetEnabled(false);
    ScreenCheck::SetEnabled(false);
    UICamera* hud = Root("Hud", 1);
    GameObject* gauge = GameObject::Create("Gauge", &hud->gameObject());
    follower = gauge->AddComponent<PlacedFollower>();
    Widget* bar = Add("Bar", gauge, {0, 0, 0}, 40, 40);
    bar->SetTouchable(true);
    clicks = bar->gameObject().AddComponent<PlacedClicks>();
    follower->child = &bar->gameObject();
    follower->goal = {-200, 0, 0};
    ShownFrames(1);
  }
  ~PlacedWhenReadTest() override {
    LabelFit::SetEnabled(fitCheck);
    ScreenCheck::SetEnabled(screenCheck);
  }
  // A tap, handled in the next frame (not drawn).
  int ClicksAfterTap(Vec2 at) {
    const int before = clicks->clicks;
    driver().Click(at);
    Frames(1);
    return clicks->clicks - before;
  }
  const bool fitCheck = LabelFit::Enabled(), screenCheck = ScreenCheck::Enabled();
  PlacedFollower* follower = nullptr;
  PlacedClicks* clicks = nullptr;
};

TEST_F(PlacedWhenReadTest, ATouchAfterUndrawnFramesFindsThemWhereTheyShouldStand) {
  ASSERT_EQ(ClicksAfterTap({-200, 0}), 1);
  const int placed = follower->placements;
  follower->goal = {100, 0, 0};
  Frames(3);
  EXPECT_EQ(follower->placements, placed) << "an undrawn frame placed an element that nothing read";
  // Where it stood is empty now, and where it should stand takes the tap.
  EXPECT_EQ(ClicksAfterTap({-200, 0}), 0) << "a tap landed where the element stood before it moved";
  EXPECT_EQ(ClicksAfterTap({100, 0}), 1);
  // Gone off screen, its child is hidden before the tap looks for a widget.
  follower->goal = {500, 0, 0};
  Frames(2);
  EXPECT_EQ(ClicksAfterTap({500, 0}), 0) << "a tap landed on a widget its element hides";
  follower->goal = {0, 50, 0};
  Frames(2);
  EXPECT_EQ(ClicksAfterTap({0, 50}), 1);
}

TEST_F(PlacedWhenReadTest, ADrawnFrameAndTheLayoutChecksPlaceThem) {
  struct Case {
    const char* what;
    bool drawn, fitCheck, screenCheck;
  };
  const Case cases[] = {
      {"a drawn frame", true, false, false},
      {"the fit check of an undrawn frame", false, true, false},
      {"the screen check of an undrawn frame", false, false, true},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LabelFit::SetEnabled(c.fitCheck);
    ScreenCheck::SetEnabled(c.screenCheck);
    const int placed = follower->placements;
    follower->goal = {x += 20, 0, 0};
    if (c.drawn) ShownFrames(1);
    else Frames(1);
    EXPECT_GT(follower->placements, placed);
  }
}

}  // namespace
}  // namespace engine::ui::testing
