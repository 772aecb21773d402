// Touch routing through UI cameras, the modal input guard, buttons, toggles, long press,
// drags, the back key and text input.
#include "UiFixture.h"

#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

// A popup-like receiver of button clicks by name.
class ClickReceiver : public Component {
  ENGINE_COMPONENT(ClickReceiver, Component)
 public:
  static void Bind(ClassBinder<ClickReceiver>& b) {
    b.Method("OnClickOk", &ClickReceiver::OnClickOk);
    b.Method("OnClickReward", &ClickReceiver::OnClickReward);
  }
  void OnClickOk() { ++ok; }
  void OnClickReward(int n) { rewards.push_back(n); }
  int ok = 0;
  std::vector<int> rewards;
};

using testing::UiTest;

class InputGuardTest : public UiTest {
 protected:
  // The screen (depth 0) and a popup (depth 1) each have a button over the same point; a
  // modal layer (depth 2) has a button elsewhere and no blocker over the point.
  void SetUp() override {
    screen = Root("Screen", 0);
    popup = Root("Popup", 1);
    modal = Root("Modal", 2);
    screenButton = AddButton(screen, {0, 0, 0}, &screenClicks);
    popupButton = AddButton(popup, {0, 0, 0}, &popupClicks);
    AddButton(modal, {0, -400, 0}, &modalClicks);
    Frames(1);
  }
  Button* AddButton(UICamera* cam, Vec3 pos, int* counter) {
    auto* w = Add<Sprite>("Button", &cam->gameObject(), pos, 200, 100);
    auto* b = w->gameObject().AddComponent<Button>();
    b->AddOnClick([counter] { ++*counter; });
    return b;
  }
  void Tap(Vec2 p) {
    driver().Click(p);
    Frames(1);
  }
  UICamera *screen, *popup, *modal;
  Button *screenButton, *popupButton;
  int screenClicks = 0, popupClicks = 0, modalClicks = 0;
};

TEST_F(InputGuardTest, TopmostCameraTakesTheTouch) {
  Tap({0, 0});
  EXPECT_EQ(popupClicks, 1);
  EXPECT_EQ(screenClicks, 0);
}

TEST_F(InputGuardTest, CameraWithZeroEventMaskPassesTheTouchOn) {
  popup->SetEventMask(0);
  Tap({0, 0});
  EXPECT_EQ(popupClicks, 0);
  EXPECT_EQ(screenClicks, 1);
}

TEST_F(InputGuardTest, ModalLayerSilencesEveryCameraAtOrBelowIt) {
  CoverList covered;
  screen->SetDepth(2);  // same depth as the modal layer: silenced too
  InputGuard::Disable(*modal, covered);
  EXPECT_EQ(covered.cameras.size(), 2u);
  EXPECT_EQ(popup->eventMask(), 0u);
  EXPECT_EQ(screen->eventMask(), 0u);
  EXPECT_EQ(screen->coverCount(), 1);
  Tap({0, 0});
  EXPECT_EQ(popupClicks, 0);
  EXPECT_EQ(screenClicks, 0);  // the one below does not get it either
  Tap({0, -400});
  EXPECT_EQ(modalClicks, 1);  // the modal layer's own widgets still work

  InputGuard::Restore(covered);
  EXPECT_EQ(screen->coverCount(), 0);
  Tap({0, 0});
  EXPECT_EQ(popupClicks + screenClicks, 1);
}

// A notice's cover keeps the taps of the cameras at or below it and holds only their keys;
// its restore, and a modal layer's over it, give back what each took.
TEST_F(InputGuardTest, ANoticesCoverKeepsTheTapsAndHoldsTheKeys) {
  CoverList notice;
  InputGuard::DisableKeys(*modal, notice);
  EXPECT_EQ(notice.cameras.size(), 2u);
  EXPECT_TRUE(screen->TakesInput());
  EXPECT_FALSE(InputGuard::IsEnabled(popup));
  EXPECT_FALSE(InputGuard::IsEnabled(screen));
  EXPECT_TRUE(InputGuard::IsEnabled(modal));
  Tap({0, 0});
  EXPECT_EQ(popupClicks, 1) << "the tap reaches the popup under the notice";
  UICamera* top = Root("Top", 3);
  CoverList layer;
  InputGuard::Disable(*top, layer);
  InputGuard::Restore(notice);
  EXPECT_FALSE(popup->TakesInput()) << "the layer above still covers it";
  InputGuard::Restore(layer);
  EXPECT_TRUE(InputGuard::IsEnabled(popup));
  EXPECT_TRUE(InputGuard::IsEnabled(screen));
  InputGuard::Restore(notice);  // a second restore gives nothing back twice
  EXPECT_TRUE(InputGuard::IsEnabled(screen));
}

// Two open layers, in either closing order: the cameras under both take input again only when
// the last layer covering them closes.
TEST_F(InputGuardTest, StackedLayersGiveInputBackOnlyWhenTheLastCoverCloses) {
  for (bool lowerFirst : {false, true}) {
    SCOPED_TRACE(lowerFirst ? "lower closed first" : "upper closed first");
    UICamera* top = Root("Top", 3);
    CoverList lower, upper;
    InputGuard::Disable(*modal, lower);
    InputGuard::Disable(*top, upper);
    EXPECT_EQ(upper.cameras.size(), 3u);  // the modal layer and the two it already covers
    EXPECT_EQ(screen->coverCount(), 2);
    EXPECT_FALSE(modal->TakesInput());

    InputGuard::Restore(lowerFirst ? lower : upper);
    EXPECT_FALSE(popup->TakesInput());  // still under the other layer
    EXPECT_FALSE(screen->TakesInput());
    EXPECT_EQ(screen->coverCount(), 1);
    EXPECT_EQ(modal->TakesInput(), !lowerFirst);
    Tap({0, 0});
    EXPECT_EQ(popupClicks + screenClicks, 0);

    InputGuard::Restore(lowerFirst ? upper : lower);
    for (UICamera* c : {screen, popup, modal}) {
      EXPECT_TRUE(c->TakesInput()) << c->gameObject().name();
      EXPECT_EQ(c->coverCount(), 0) << c->gameObject().name();
    }
    GameObject::Destroy(&top->gameObject());
    Frames(1);
  }
}

TEST_F(InputGuardTest, SwitchOnACoveredCameraWaitsForTheLastCover) {
  CoverList covered;
  InputGuard::Disable(*modal, covered);
  InputGuard::Enable(*popup, true);  // a screen asks for input under the open layer
  EXPECT_FALSE(popup->TakesInput());
  Tap({0, 0});
  EXPECT_EQ(popupClicks, 0);
  InputGuard::Enable(*screen, false);  // and one switches itself off meanwhile
  InputGuard::Restore(covered);
  EXPECT_TRUE(popup->TakesInput());
  EXPECT_FALSE(screen->TakesInput());  // its own switch holds after the layer closes

  // A camera its own screen switched off is not covered; a second switch-on gives nothing.
  InputGuard::Disable(*modal, covered);
  EXPECT_EQ(covered.cameras.size(), 1u);
  EXPECT_EQ(screen->coverCount(), 0);
  InputGuard::Restore(covered);
  InputGuard::Enable(*popup, false);
  InputGuard::Restore(covered);
  EXPECT_FALSE(popup->TakesInput());
  EXPECT_EQ(popup->coverCount(), 0);
}

TEST_F(InputGuardTest, LayerSwitchingOffAgainReleasesItsEarlierCover) {
  CoverList covered;
  InputGuard::Disable(*modal, covered);
  InputGuard::Disable(*modal, covered);
  EXPECT_EQ(screen->coverCount(), 1);
  InputGuard::Restore(covered);
  EXPECT_TRUE(screen->TakesInput());
}

TEST_F(InputGuardTest, DestroyedCameraIsSkippedOnRestore) {
  CoverList covered;
  InputGuard::Disable(*modal, covered);
  GameObject::Destroy(&popup->gameObject());
  Frames(1);
  InputGuard::Restore(covered);
  EXPECT_TRUE(screen->TakesInput());
}

TEST_F(InputGuardTest, InactiveCameraTakesNoTouch) {
  popup->gameObject().SetActive(false);
  Tap({0, 0});
  EXPECT_EQ(screenClicks, 1);
}

TEST_F(UiTest, NestedRootBelongsToItsOwnCamera) {
  UICamera* outer = Root("Lobby", 0);
  auto* inner = GameObject::Create("PopupLayer", &outer->gameObject())->AddComponent<UICamera>();
  inner->SetDepth(5);
  auto* a = Add<Sprite>("A", &outer->gameObject(), {0, 0, 0}, 100, 100);
  auto* b = Add<Sprite>("B", &inner->gameObject(), {0, 0, 0}, 100, 100);
  b->SetTouchable(true);
  a->SetTouchable(true);
  EXPECT_EQ(outer->DrawList(), std::vector<Widget*>{a});
  EXPECT_EQ(inner->DrawList(), std::vector<Widget*>{b});
  EXPECT_EQ(UICamera::Raycast({0, 0}).widget, b);
  inner->gameObject().SetActive(false);  // the layer hides with its camera's object
  EXPECT_EQ(UICamera::Raycast({0, 0}).widget, a);
}

TEST_F(UiTest, ButtonCallsMethodsByNameAndFunctionsInOrder) {
  UICamera* cam = Root("Popup", 0);
  auto* receiver = cam->gameObject().AddComponent<ClickReceiver>();
  auto* w = Add<Sprite>("Ok", &cam->gameObject(), {100, 100, 0}, 200, 80);
  auto* b = w->gameObject().AddComponent<Button>();
  std::vector<std::string> order;
  b->AddOnClick(&cam->gameObject(), "OnClickOk");
  b->AddOnClick([&] { order.push_back(Button::current() == b ? "current" : "other"); });
  b->AddOnClick(&cam->gameObject(), "OnClickReward", Value(3));
  b->AddOnClick(&cam->gameObject(), "NoSuchMethod");  // ignored
  Frames(1);
  driver().Click({150, 120});
  Frames(1);
  EXPECT_EQ(receiver->ok, 1);
  EXPECT_EQ(receiver->rewards, std::vector<int>{3});
  EXPECT_EQ(order, std::vector<std::string>{"current"});

  // Outside the button, released elsewhere, or disabled: no click.
  driver().Click({300, 300});
  driver().Press({150, 120});
  driver().Release({-300, 0});
  Frames(1);
  b->SetEnabled(false);
  driver().Click({150, 120});
  Frames(1);
  EXPECT_EQ(receiver->ok, 1);
  EXPECT_EQ(b->state(), Button::State::Disabled);
}

TEST_F(UiTest, ClickOnDestroyedReceiverIsNoCall) {
  UICamera* cam = Root("Screen", 0);
  GameObject* popup = GameObject::Create("Popup");
  popup->AddComponent<ClickReceiver>();
  auto* w = Add<Sprite>("Ok", &cam->gameObject(), {0, 0, 0}, 200, 80);
  auto* b = w->gameObject().AddComponent<Button>();
  b->AddOnClick(popup, "OnClickOk");
  GameObject::Destroy(popup);
  Frames(1);
  driver().Click({0, 0});
  EXPECT_NO_THROW(Frames(1));
}

TEST_F(UiTest, PressLooksAndLongPress) {
  UICamera* cam = Root("Screen", 0);
  auto* w = Add<Sprite>("Hold", &cam->gameObject(), {0, 0, 0}, 200, 200);
  auto* b = w->gameObject().AddComponent<Button>();
  int clicks = 0;
  b->AddOnClick([&] { ++clicks; });
  struct Long : Component, TouchReceiver {
    int n = 0;
    void OnTouchLongPress() override { ++n; }
  };
  auto* lp = w->gameObject().AddComponent<Long>();
  Frames(1);
  driver().Press({0, 0});
  Frames(1);
  EXPECT_EQ(b->state(), Button::State::Pressed);
  EXPECT_EQ(w->color(), b->pressedColor);
  EXPECT_TRUE(input::Input::GetPointerDown());
  EXPECT_TRUE(input::Input::anyInputThisFrame());
  Frames(20, 0.02);  // 0.4 s: not yet
  EXPECT_EQ(lp->n, 0);
  EXPECT_FALSE(input::Input::anyInputThisFrame());
  Frames(6, 0.02);
  EXPECT_EQ(lp->n, 1);
  driver().Release({0, 0});
  Frames(1);
  EXPECT_EQ(clicks, 0);  // a long press is not a click
  EXPECT_EQ(b->state(), Button::State::Normal);
  EXPECT_TRUE(input::Input::GetPointerUp());
}

TEST_F(UiTest, SliderFollowsThePointer) {
  UICamera* cam = Root("Options", 0);
  auto* track = Add<Sprite>("Volume", &cam->gameObject(), {0, 0, 0}, 400, 40);
  auto* slider = track->gameObject().AddComponent<Slider>();
  auto* thumb = Add<Sprite>("Fill", &track->gameObject(), {-200, 0, 0}, 400, 40);
  thumb->SetPivot(Pivot::Left);
  slider->SetForeground(thumb);
  std::vector<float> seen;
  slider->onChange.push_back(Callback::Of([&] { seen.push_back(slider->value()); }));
  Frames(1);
  driver().Press({-100, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  driver().Move({100, 0});
  driver().Release({100, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  EXPECT_EQ(thumb->width(), 300);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f}));
}

// A list of callbacks calls each once, in order, as the list stood when called: also one that a
// callback empties or grows, and none for an empty list.
TEST(CallbackList, CallsEachOnceInOrderAsTheListStoodWhenCalled) {
  struct Case {
    const char* what;
    int callbacks;
    int changing;  // the callback that changes the list (-1: none)
    bool clears;   // it empties the list, else adds one more
    std::vector<int> called;
    std::size_t after;  // the list's size afterwards
  };
  const std::vector<Case> cases = {
      {"an empty list", 0, -1, false, {}, 0},
      {"one callback", 1, -1, false, {0}, 1},
      {"three callbacks", 3, -1, false, {0, 1, 2}, 3},
      {"the first empties the list", 3, 0, true, {0, 1, 2}, 0},
      {"the last adds one more", 2, 1, false, {0, 1}, 3},
  };
  for (const Case& k : cases) {
    std::vector<Callback> list;
    std::vector<int> called;
    for (int i = 0; i < k.callbacks; ++i)
      list.push_back(Callback::Of([&called, &list, &k, i] {
        called.push_back(i);
        if (i != k.changing) return;
        if (k.clears) list.clear();
        else list.push_back(Callback::Of([&called] { called.push_back(99); }));
      }));
    CallAll(list);
    EXPECT_EQ(called, k.called) << k.what;
    EXPECT_EQ(list.size(), k.after) << k.what;
  }
}

TEST_F(UiTest, HoverLookFollowsThePointer) {
  UICamera* cam = Root("Screen", 0);
  auto* w = Add<Sprite>("Menu", &cam->gameObject(), {0, 0, 0}, 200, 100);
  auto* b = w->gameObject().AddComponent<Button>();
  Frames(1);
  driver().Move({10, 10});
  Frames(1);
  EXPECT_EQ(b->state(), Button::State::Hover);
  EXPECT_EQ(w->color(), b->hoverColor);
  driver().Move({300, 300});
  Frames(1);
  EXPECT_EQ(b->state(), Button::State::Normal);
  EXPECT_EQ(w->color(), b->defaultColor);
}

// A normal look's colour set on a button made under an object still off holds once the button
// wakes; one made awake takes its widget's colour (it once took the widget's colour at waking
// whatever was set: a banner given a white look woke with the blue of the common button).
TEST_F(UiTest, ADefaultColourSetBeforeTheButtonWakesHolds) {
  UICamera* cam = Root("Screen", 0);
  const Color blue{0.2f, 0.5f, 0.8f, 1.0f};
  for (const bool startOff : {true, false}) {
    SCOPED_TRACE(startOff ? "made under an object off" : "made awake");
    GameObject* holder = GameObject::Create(startOff ? "Off" : "On", &cam->gameObject());
    if (startOff) holder->SetActive(false);
    auto* w = Add<Sprite>("Banner", holder, {0, 0, 0}, 200, 100);
    w->SetColor(blue);
    auto* b = w->gameObject().AddComponent<Button>();
    if (!startOff) {
      EXPECT_EQ(b->defaultColor, blue);
    }
    b->SetDefaultColor(Color::White());
    holder->SetActive(true);
    Frames(1);
    EXPECT_EQ(b->defaultColor, Color::White());
    EXPECT_EQ(w->color(), Color::White());
    // A press and its release through the pointer come back to that colour.
    driver().Press({0, 0});
    Frames(1);
    EXPECT_EQ(w->color(), b->pressedColor);
    driver().Release({0, 0});
    driver().Move({300, 300});
    Frames(1);
    EXPECT_EQ(w->color(), Color::White());
    holder->SetActive(false);
  }
}

TEST_F(UiTest, BackKeyIsSeenForOneFrame) {
  driver().BackKey();
  Frames(1);
  EXPECT_TRUE(input::Input::GetBackKeyDown());
  Frames(1);
  EXPECT_FALSE(input::Input::GetBackKeyDown());
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
  UICamera* cam = Root("Screen", 0);
  std::vector<Toggle*> t;
  for (int i = 0; i < 3; ++i) {
    auto* w = Add<Sprite>("Tab", &cam->gameObject(), {static_cast<float>(i) * 200 - 200, 0, 0}, 180, 80);
    auto* toggle = w->gameObject().AddComponent<Toggle>();
    toggle->group = 4;
    t.push_back(toggle);
  }
  t[0]->SetValue(true);
  Frames(1);
  driver().Click({200, 0});
  Frames(1);
  EXPECT_FALSE(t[0]->value());
  EXPECT_TRUE(t[2]->value());
  EXPECT_EQ(Toggle::GetActiveToggle(4), t[2]);
  driver().Click({200, 0});  // tapping the one that is on leaves it on
  Frames(1);
  EXPECT_TRUE(t[2]->value());
}

TEST_F(UiTest, DragOnACellScrollsItsViewAndSpringsBack) {
  UICamera* cam = Root("Screen", 0);
  GameObject* viewObject = GameObject::Create("View", &cam->gameObject());
  auto* panel = viewObject->AddComponent<Panel>();
  panel->SetClipping(Clipping::SoftClip);
  panel->SetClipRegion(0, 0, 400, 300);
  auto* view = viewObject->AddComponent<ScrollView>();
  view->movement = Movement::Vertical;
  // Ten rows of 100 from the top of the window down.
  for (int i = 0; i < 10; ++i) {
    auto* cell = Add<Sprite>("Cell", viewObject, {0, 100.0f - 100.0f * i, 0}, 380, 100);
    cell->gameObject().AddComponent<Button>();
  }
  Frames(1);
  driver().Drag({0, 0}, {0, 200}, 4);
  Frames(1);
  EXPECT_FLOAT_EQ(viewObject->transform().localPosition().y, 200.0f);
  EXPECT_FLOAT_EQ(panel->clipOffset().y, -200.0f);
  EXPECT_FLOAT_EQ(panel->WorldClipRect().y, -150.0f);  // the window stays put
  // Dragging past the end springs back to it.
  driver().Drag({0, 0}, {0, 900}, 4);
  Frames(120);
  EXPECT_NEAR(viewObject->transform().localPosition().y, 700.0f, 0.5f);
  view->ResetPosition();
  EXPECT_FLOAT_EQ(viewObject->transform().localPosition().y, 0.0f);
  // A touch outside the window does not reach the cells.
  EXPECT_EQ(UICamera::Raycast({0, 300}).widget, nullptr);
}

TEST_F(UiTest, TheWheelOverACellScrollsItsViewWithinTheWindow) {
  UICamera* cam = Root("Screen", 0);
  GameObject* viewObject = GameObject::Create("View", &cam->gameObject());
  auto* panel = viewObject->AddComponent<Panel>();
  panel->SetClipping(Clipping::SoftClip);
  panel->SetClipRegion(0, 0, 400, 300);
  auto* view = viewObject->AddComponent<ScrollView>();
  view->movement = Movement::Vertical;
  for (int i = 0; i < 10; ++i) {
    auto* cell = Add<Sprite>("Cell", viewObject, {0, 100.0f - 100.0f * i, 0}, 380, 100);
    cell->gameObject().AddComponent<Button>();
  }
  Frames(1);
  // Rolled toward the player the list goes on down; away from the player back up, never past
  // either end.
  driver().Wheel({0, 0}, -2);
  Frames(1);
  EXPECT_FLOAT_EQ(viewObject->transform().localPosition().y, 2 * view->wheelStep);
  driver().Wheel({0, 0}, 5);
  Frames(1);
  EXPECT_FLOAT_EQ(viewObject->transform().localPosition().y, 0.0f);
  driver().Wheel({0, 0}, -40);
  Frames(1);
  EXPECT_FLOAT_EQ(viewObject->transform().localPosition().y, 700.0f);
  // Outside the window the wheel reaches nothing.
  view->ResetPosition();
  driver().Wheel({0, 300}, -2);
  Frames(1);
  EXPECT_FLOAT_EQ(viewObject->transform().localPosition().y, 0.0f);
}

TEST_F(UiTest, ScrollViewTellsItsPositionFromStartToEnd) {
  UICamera* cam = Root("Screen", 0);
  GameObject* viewObject = GameObject::Create("View", &cam->gameObject());
  auto* panel = viewObject->AddComponent<Panel>();
  panel->SetClipping(Clipping::SoftClip);
  panel->SetClipRegion(0, 0, 400, 300);
  auto* view = viewObject->AddComponent<ScrollView>();
  view->movement = Movement::Vertical;
  // Ten rows of 100 from the top of the window down: 700 units to scroll.
  for (int i = 0; i < 10; ++i) Add<Sprite>("Cell", viewObject, {0, 100.0f - 100.0f * i, 0}, 380, 100);
  std::vector<float> told;
  view->onScrollChanged.push_back([&](float at) { told.push_back(at); });
  Frames(1);
  EXPECT_FLOAT_EQ(view->ScrollPosition(), 0.0f);
  view->MoveRelative({0, 350});
  ASSERT_FALSE(told.empty());
  EXPECT_NEAR(told.back(), 0.5f, 1e-4f);
  view->MoveRelative({0, 350});
  EXPECT_FLOAT_EQ(told.back(), 1.0f);
  view->MoveRelative({0, 200});  // dragged past the end
  EXPECT_FLOAT_EQ(told.back(), 1.0f);
  view->ResetPosition();
  EXPECT_FLOAT_EQ(told.back(), 0.0f);
}

TEST_F(UiTest, ScrollViewCountsHiddenChildrenWhenAsked) {
  UICamera* cam = Root("Screen", 0);
  GameObject* viewObject = GameObject::Create("View", &cam->gameObject());
  viewObject->AddComponent<Panel>()->SetClipRegion(0, 0, 400, 300);
  auto* view = viewObject->AddComponent<ScrollView>();
  Add<Sprite>("Top", viewObject, {0, 100, 0}, 100, 100);
  auto* far = Add<Sprite>("Bottom", viewObject, {0, -2000, 0}, 100, 100);
  far->gameObject().SetActive(false);
  render::Rect bounds;
  ASSERT_TRUE(view->ContentBounds(bounds));
  EXPECT_FLOAT_EQ(bounds.h, 100.0f);
  view->countHiddenChildren = true;
  ASSERT_TRUE(view->ContentBounds(bounds));
  EXPECT_FLOAT_EQ(bounds.y, -2050.0f);
}

TEST_F(UiTest, ScrollViewSpringsToAPositionAndTellsWhenADragEnds) {
  UICamera* cam = Root("Screen", 0);
  GameObject* viewObject = GameObject::Create("View", &cam->gameObject());
  auto* panel = viewObject->AddComponent<Panel>();
  panel->SetClipRegion(0, 0, 400, 300);
  auto* view = viewObject->AddComponent<ScrollView>();
  view->movement = Movement::Horizontal;
  view->restrictWithinPanel = false;
  for (int i = 0; i < 5; ++i) Add<Sprite>("Cell", viewObject, {200.0f * i, 0, 0}, 200, 100)->SetTouchable(true);
  int released = 0, arrived = 0;
  view->onDragFinished.push_back(Callback::Of([&] { ++released; }));
  Frames(1);
  driver().Drag({0, 0}, {-150, 0}, 3);
  Frames(1);
  EXPECT_EQ(released, 1);
  EXPECT_FLOAT_EQ(viewObject->transform().localPosition().x, -150.0f);

  // The spring reaches its target on both axes with the clip offset following, and calls its
  // callback once.
  view->SpringTo({-400, 30, 0}, 8, Callback::Of([&] { ++arrived; }));
  EXPECT_TRUE(view->isSpringing());
  Frames(10);
  EXPECT_EQ(arrived, 0);
  const float midway = viewObject->transform().localPosition().x;
  EXPECT_LT(midway, -150.0f);
  EXPECT_GT(midway, -400.0f);
  Frames(120);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(view->isSpringing());
  EXPECT_FLOAT_EQ(viewObject->transform().localPosition().x, -400.0f);
  EXPECT_FLOAT_EQ(viewObject->transform().localPosition().y, 30.0f);
  EXPECT_FLOAT_EQ(panel->clipOffset().x, 400.0f);
  EXPECT_FLOAT_EQ(panel->clipOffset().y, -30.0f);

  // A drag stops a spring under way without calling its callback.
  view->SpringTo({0, 0, 0}, 8, Callback::Of([&] { ++arrived; }));
  Frames(2);
  driver().Drag({0, 0}, {-20, 0}, 2);
  Frames(120);
  EXPECT_EQ(arrived, 1);
  EXPECT_FALSE(view->isSpringing());
  EXPECT_EQ(released, 2);
}

TEST_F(UiTest, CenterOnChildCentresTheNearestCellWhenADragEnds) {
  UICamera* cam = Root("Screen", 0);
  GameObject* viewObject = GameObject::Create("View", &cam->gameObject());
  viewObject->transform().SetLocalPosition({100, 50, 0});
  auto* panel = viewObject->AddComponent<Panel>();
  panel->SetClipRegion(0, 0, 400, 300);
  auto* view = viewObject->AddComponent<ScrollView>();
  view->movement = Movement::Horizontal;
  view->restrictWithinPanel = false;
  GameObject* grid = GameObject::Create("Grid", viewObject);
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) {
    auto* cell = Add<Sprite>("Cell", grid, {200.0f * i, 0, 0}, 200, 100);
    cell->SetTouchable(true);
    cells.push_back(&cell->gameObject());
  }
  cells[1]->SetActive(false);  // hidden cells are never centred
  auto* centre = grid->AddComponent<CenterOnChild>();
  GameObject* heard = nullptr;
  int finished = 0;
  centre->onCenter = [&](GameObject* o) { heard = o; };
  centre->onFinished.push_back(Callback::Of([&] { ++finished; }));
  Frames(1);

  // Released 260 to the left: cell 1 would be nearest but is hidden, so cell 2 (400) comes to
  // the window's centre, the view ending at 100 - 400.
  driver().Drag({100, 50}, {-160, 50}, 4);
  Frames(1);
  EXPECT_EQ(heard, cells[2]);
  EXPECT_EQ(centre->centeredObject(), cells[2]);
  EXPECT_EQ(finished, 0);
  Frames(180);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(viewObject->transform().localPosition().x, -300.0f);
  EXPECT_FLOAT_EQ(viewObject->transform().localPosition().y, 50.0f);  // across the axis it stays

  // Asked for a cell, it goes there; an object that is not one of its cells is ignored.
  centre->CenterOn(cells[4]);
  Frames(180);
  EXPECT_FLOAT_EQ(viewObject->transform().localPosition().x, -700.0f);
  EXPECT_EQ(finished, 2);
  centre->CenterOn(viewObject);
  Frames(10);
  EXPECT_EQ(centre->centeredObject(), cells[4]);
  EXPECT_FALSE(view->isSpringing());
}

TEST_F(UiTest, TextInputKeepsToItsCharacterLimit) {
  UICamera* cam = Root("Screen", 0);
  auto* label = Add<Label>("Name", &cam->gameObject(), {0, 0, 0}, 300, 60);
  auto* field = label->gameObject().AddComponent<TextInput>();
  field->characterLimit = 4;
  std::string submitted;
  field->onSubmit.push_back(Callback::Of([&] { submitted = field->value(); }));
  Frames(1);
  driver().Type("ignored");  // not selected yet
  Frames(1);
  driver().Click({0, 0});
  Frames(1);
  EXPECT_TRUE(field->isSelected());
  driver().Type("가나[ff0000]");
  Frames(1);
  EXPECT_EQ(field->value(), "가나[f");
  driver().Type("\b\bx\n");
  Frames(1);
  EXPECT_EQ(submitted, "가나x");
  EXPECT_EQ(label->text(), "가나x");
  EXPECT_FALSE(label->supportEncoding());
}

// The validator sees each typed character with the text before it and may refuse it or lower
// the limit for it; text already typed stays when the limit drops below its length.
TEST_F(UiTest, TextInputValidatorFiltersEachCharacterAndMayMoveTheLimit) {
  UICamera* cam = Root("Screen", 0);
  auto* label = Add<Label>("Name", &cam->gameObject(), {0, 0, 0}, 300, 60);
  auto* field = label->gameObject().AddComponent<TextInput>();
  field->characterLimit = 6;
  std::vector<std::pair<std::string, int>> seen;
  field->onValidate = [&](const std::string& text, int position, char32_t c) -> char32_t {
    seen.emplace_back(text, position);
    if (c == U'x') return 0;                        // refused
    if (c == U'\u3042') field->characterLimit = 3;  // a wide character tightens the limit
    return c == U'a' ? U'A' : c;                    // and a character may be replaced
  };
  Frames(1);
  driver().Click({0, 0});
  Frames(1);
  driver().Type("axbcd");
  Frames(1);
  EXPECT_EQ(field->value(), "Abcd");
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[2], (std::pair<std::string, int>{"A", 1}));
  driver().Type("\u3042e");
  Frames(1);
  // The limit of 3 refuses both, and the four characters typed before stay.
  EXPECT_EQ(field->value(), "Abcd");
  EXPECT_EQ(field->characterLimit, 3);
  driver().Type("\b\b\u3042");
  Frames(1);
  EXPECT_EQ(field->value(), "Ab\u3042");
}

}  // namespace
}  // namespace engine::ui
