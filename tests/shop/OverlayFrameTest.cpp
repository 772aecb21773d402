// The overlay frame: the show sequence, a second opening, the cameras given back by Hide (also
// with two overlays), the back key with its delay, tutorial and lock, the policy rows, and the
// countdown beside it that the doors and shop pages share.
#include <gtest/gtest.h>

#include "core/base/CoreHooks.h"
#include "core/ui/LayerFixture.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/OverlayCountdown.h"
#include "core/ui/OverlayPopupFrame.h"
#include "engine/time/Time.h"

namespace {

// A member with two pages and a picker that takes the back key first.
template <int N>
class TestOverlay : public OverlayPopupFrame<TestOverlay<N>> {
  using Frame = OverlayPopupFrame<TestOverlay<N>>;

 public:
  // Each N is a class of its own with its own static info, so A and B are registered under
  // different names and can stand open together as two instances.
  static const engine::ClassInfo& StaticClass() {
    static const engine::ClassInfo info = engine::ClassInfo::Make<TestOverlay>(N == 0 ? "TestOverlayA" : "TestOverlayB",
                                                                               &Frame::StaticClass());
    return info;
  }
  const engine::ClassInfo& GetClass() const override { return StaticClass(); }
  static constexpr const char* kLayout = N == 0 ? "UI/TestOverlayA" : "UI/TestOverlayB";
  // Both overlays borrow the policy row of "ShopUI", which has a back key delay of 0.1 s and
  // honours the back button lock.
  static constexpr const char* kMember = "ShopUI";

  // The page is switched on after OpenFrame, because opening turns off the registered parts and
  // would take an earlier choice with it. When the overlay is already open, OpenFrame returns
  // false and the shown page is left alone.
  bool Open(int page) {
    if (!this->OpenFrame()) return false;
    pages[page]->SetActive(true);
    return true;
  }
  void Hide() { this->HideFrame(); }
  // Counts the closes that come through the back key, so a test can tell them from its own calls
  // to Hide.
  void OnPressCancel() {
    ++cancels;
    Hide();
  }
  // Returning true means that the picker used up the key and the overlay stays open. With the
  // picker already off it returns false, and the frame goes on to its delayed close.
  bool BackKeyStep() {
    if (!picker->activeSelf()) return false;
    picker->SetActive(false);
    return true;
  }

  engine::GameObject* pages[2] = {};
  engine::GameObject* picker = nullptr;
  engine::ui::TweenScale* zoom = nullptr;
  int cancels = 0;

 protected:
  // Pages and picker hang under the zoomed object, so one tween scales them together. They are
  // handed to SetFrameParts last, once they exist, since the frame switches off what it was given
  // when it opens. Depth 3 puts the camera above the test screen and below the camera of depth 10
  // used further down.
  void Awake() override {
    engine::ui::UICamera* cam = layerui::MakeCamera(&this->gameObject(), 3.0f);
    engine::GameObject* z = engine::GameObject::Create("Zoom", &cam->gameObject());
    zoom = z->AddComponent<engine::ui::TweenScale>();
    zoom->duration = 0.15f;
    pages[0] = engine::GameObject::Create("PageA", z);
    pages[1] = engine::GameObject::Create("PageB", z);
    picker = engine::GameObject::Create("Picker", z);
    this->SetFrameParts(zoom, {pages[0], pages[1], picker});
  }
  // The frame does its work over time from here, such as waiting out the back key delay.
  void Update() override { this->UpdateFrame(); }
  friend class ModalLayer<TestOverlay>;
};

using OverlayA = TestOverlay<0>;
using OverlayB = TestOverlay<1>;

class OverlayFrameTest : public layertest::LayerTest {
 protected:
  // The hooks are global, so a tutorial or lock set by one test would otherwise still block the
  // back key in the next.
  ~OverlayFrameTest() override { CoreHooks::Current() = {}; }
};

TEST_F(OverlayFrameTest, OpeningShowsOnePageSilencesBelowAndZoomsAFrameLater) {
  OverlayA& a = OverlayA::Instance();
  EXPECT_FALSE(OverlayA::IsVisible());
  a.pages[1]->SetActive(true);  // left from an earlier opening
  ASSERT_TRUE(a.Open(0));
  EXPECT_TRUE(OverlayA::IsVisible());
  EXPECT_TRUE(a.pages[0]->activeSelf());
  EXPECT_FALSE(a.pages[1]->activeSelf());
  // The screen loses its input in the same call that opens the overlay, before a frame has run.
  EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(screen_));
  EXPECT_GT(OverlayA::RootCamera()->depth(), screen_->depth());
  // The factor is still 0 while the scale is already 0.85, so the overlay is not seen at full size
  // before the zoom begins.
  EXPECT_FLOAT_EQ(a.zoom->tweenFactor(), 0.0f);
  EXPECT_FLOAT_EQ(a.zoom->gameObject().transform().localScale().x, 0.85f) << "the zoom starts from its row";
  Frames(3);
  EXPECT_GT(a.zoom->tweenFactor(), 0.0f);

  // A second opening changes nothing: the shown page stays the only one.
  EXPECT_FALSE(a.Open(1));
  EXPECT_TRUE(a.pages[0]->activeSelf());
  EXPECT_FALSE(a.pages[1]->activeSelf());

  a.Hide();
  EXPECT_FALSE(OverlayA::IsVisible());
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(screen_));
  ASSERT_TRUE(a.Open(1));
  EXPECT_FALSE(a.pages[0]->activeSelf());
  EXPECT_TRUE(a.pages[1]->activeSelf());
}

// Three cameras cover the cases: the screen had input and lies below, "Silent" lies below but had
// none, and "Above" is never touched. Switching on whatever lies below at Hide would wrongly wake
// "Silent".
TEST_F(OverlayFrameTest, HideGivesBackExactlyTheCamerasTheOpeningSilenced) {
  engine::ui::UICamera* silent = Camera("Silent", 1.0f);
  ModalLayerRules::EnableCollision(silent, false);
  engine::ui::UICamera* above = Camera("Above", 10.0f);
  OverlayA& a = OverlayA::Instance();
  ASSERT_TRUE(a.Open(0));
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(above)) << "a camera at depth 10 stays above";
  EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(screen_));
  a.Hide();
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(screen_));
  EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(silent)) << "without input before, without input after";
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(above));
}

TEST_F(OverlayFrameTest, TwoOverlaysClosedInEitherOrderGiveInputBackOnlyAtTheLast) {
  // The second round reuses the same two instances, so it also shows that the first left nothing
  // silenced or open.
  for (bool lowerFirst : {true, false}) {
    SCOPED_TRACE(lowerFirst ? "lower closed first" : "upper closed first");
    OverlayA& a = OverlayA::Instance();
    OverlayB& b = OverlayB::Instance();
    ASSERT_TRUE(a.Open(0));
    ASSERT_TRUE(b.Open(0));
    EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(OverlayA::RootCamera()));
    if (lowerFirst) {
      // The screen was silenced by A's opening, yet it has to stay silent here because B is still
      // above it. Giving back A's cameras without looking at B would break this.
      a.Hide();
      EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(screen_));
      EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(OverlayB::RootCamera()));
      b.Hide();
    } else {
      b.Hide();
      EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(screen_));
      EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(OverlayA::RootCamera()));
      a.Hide();
    }
    EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(screen_));
  }
}

// The first key closes the picker within one frame, without the delay, and the second starts the
// delayed close. Three frames of 0.05 s make 0.15 s, which is past the 0.1 s wait. One cancel in
// the end shows that the picker's key was not counted as a close.
TEST_F(OverlayFrameTest, BackKeyTakesThePickerFirstThenClosesAfterATenthOfASecond) {
  OverlayA& a = OverlayA::Instance();
  ASSERT_TRUE(a.Open(0));
  a.picker->SetActive(true);
  Frames(2);
  driver().BackKey();
  Frames(1);
  EXPECT_FALSE(a.picker->activeSelf());
  EXPECT_TRUE(OverlayA::IsVisible());
  driver().BackKey();
  Frames(1);
  EXPECT_TRUE(a.backKeyPending());
  EXPECT_TRUE(OverlayA::IsVisible()) << "the close waits 0.1 s";
  Frames(3, 0.05);
  EXPECT_FALSE(OverlayA::IsVisible());
  EXPECT_EQ(a.cancels, 1);
}

TEST_F(OverlayFrameTest, BackKeyDoesNothingInTheTutorialUnderTheLockOrWhenCovered) {
  struct Case {
    const char* name;
    bool tutorial, lock, covered;
  };
  for (const Case& c :
       {Case{"tutorial", true, false, false}, Case{"lock", false, true, false}, Case{"covered", false, false, true}}) {
    SCOPED_TRACE(c.name);
    // The flags are copied into the lambdas, because the hooks stay set after the loop's temporary
    // cases are gone.
    CoreHooks::Current().isTutorial = [t = c.tutorial] { return t; };
    CoreHooks::Current().isBackButtonLock = [l = c.lock] { return l; };
    OverlayA& a = OverlayA::Instance();
    ASSERT_TRUE(a.Open(0));
    if (c.covered) OverlayB::Instance().Open(0);
    Frames(1);
    driver().BackKey();
    // Half a second is five times the delay, so a close that was merely late would show here.
    Frames(10, 0.05);
    EXPECT_TRUE(OverlayA::IsVisible());
    EXPECT_EQ(a.cancels, 0);
    // Both overlays are closed before the next case, since Open fails on one that is still open.
    if (c.covered) OverlayB::Instance().Hide();
    a.Hide();
  }
}

TEST_F(OverlayFrameTest, EveryOverlayOfTheShopsAndArenasHasItsRow) {
  for (const char* member :
       {"ShopUI", "ShopUI2", "GemShopUI", "CoinShopUI", "GoblinShopUI", "ArenaPopupUI", "ArenaTeamUI", "SancTeamUI"}) {
    const OverlayPolicy& row = OverlayPolicies::Of(member);
    EXPECT_STREQ(row.member, member);
    EXPECT_FLOAT_EQ(row.backKeyDelay, 0.1f);
    EXPECT_TRUE(row.honoursBackButtonLock);
  }
  // An unknown name gives a row with an empty member text, so the caller can read the returned
  // reference without a null check.
  EXPECT_STREQ(OverlayPolicies::Of("SomethingElse").member, "");
}

// A component that counts down; the frame clock is stopped to show the count runs on real time.
class CountdownOwner : public engine::Component {
  ENGINE_COMPONENT(CountdownOwner, engine::Component)
 public:
  static void Bind(engine::ClassBinder<CountdownOwner>&) {}
  CountdownSlot slot;
  // The values handed to the callback, in the order they came.
  std::vector<int> ticks;
  void Start(int remain) {
    slot.Start(*this, remain, [this](int t) { ticks.push_back(t); });
  }
};

TEST_F(OverlayFrameTest, CountdownTakesWholeRealSecondsOffTheStartValueAndRestartsAlone) {
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<CountdownOwner>();
  // With the scale at 0 the scaled clock stands still, so ticks can come from real time alone.
  engine::Time::SetTimeScale(0.0f);
  owner->Start(5);
  // The start value is reported at once, 4 after one second and 3 after two; the last half second
  // adds nothing.
  Frames(5, 0.5);  // 2.5 s
  EXPECT_EQ(owner->ticks, (std::vector<int>{5, 4, 3}));
  owner->ticks.clear();
  owner->Start(100);  // stops the first before starting again
  // After 1.5 s the new count has reported 100 and 99. A first count still running would have
  // added a 2, and the half second left over from it would have brought a 98.
  Frames(3, 0.5);
  EXPECT_EQ(owner->ticks, (std::vector<int>{100, 99}));
  EXPECT_EQ(owner->slot.process(), 99);
  // The time scale is global, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
