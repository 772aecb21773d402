// The UI follower over a world point and the touch forwarder.
#include <cmath>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>

#include "WidgetFixture.h"
#include "core/ui/widgets/UIFollowTarget.h"
#include "core/ui/widgets/UIFowardTouchEvent.h"
#include "engine/render/VirtualScreen.h"
#include "engine/render/WorldCamera.h"
#include "engine/ui/UICamera.h"

namespace widgettest {
namespace {

using engine::GameObject;
using engine::Vec3;

// A world camera of 90 units per world unit centred on the origin over the 720 x 1280 design
// screen: world x = +-4 lands exactly on the screen's left and right edges.
class FollowTest : public WidgetTest {
 protected:
  FollowTest() {
    engine::render::SetCurrentScreen(engine::render::VirtualScreen::For(720, 1280));
    camera = Make("WorldCamera")->AddComponent<engine::render::WorldCamera>();
    camera->useDisplayView = false;
    camera->view.unitsPerWorld = 90.0f;
    ui = Make("UIRoot")->AddComponent<engine::ui::UICamera>();
    unit = Make("Unit");
  }
  UIFollowTarget* MakeFollower(GameObject* target, float up = 2.0f) {
    GameObject* o = Make("Gauge", &ui->gameObject());
    child = Make("Bar", o);
    auto* f = o->AddComponent<UIFollowTarget>();
    f->target = target;
    f->fUpfactor = up;
    return f;
  }
  engine::render::WorldCamera* camera = nullptr;
  engine::ui::UICamera* ui = nullptr;
  GameObject* unit = nullptr;
  GameObject* child = nullptr;
};

TEST_F(FollowTest, StartsHiddenAndFollowsTheTargetWithItsHeightInWholeUnits) {
  unit->transform().SetPosition({1.01f, -1.0f, 5.0f});
  UIFollowTarget* f = MakeFollower(unit, 2.0f);
  EXPECT_TRUE(child->activeSelf());
  Frames(1);
  EXPECT_EQ(f->gameCamera(), camera);
  EXPECT_EQ(f->uiCamera(), ui);
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(child->activeSelf());
  // x: 1.01 x 90 = 90.9 -> 91; y: (-1 + 2) x 90 = 90; depth dropped.
  EXPECT_EQ(f->transform().localPosition(), Vec3(91.0f, 90.0f, 0.0f));

  unit->transform().SetPosition({-2.0f, 0.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(f->transform().localPosition(), Vec3(-180.0f, 180.0f, 0.0f));
}

// What hangs on the element's place runs once the follower has placed it, inside the settle (a
// child read there asks nothing more of it), and not while no one asks where the element stands.
TEST_F(FollowTest, ThePlacedHookRunsWhenThePlaceIsAskedAfterThePlacement) {
  unit->transform().SetPosition({1.0f, 0.0f, 0.0f});
  UIFollowTarget* f = MakeFollower(unit, 0.0f);
  int runs = 0;
  Vec3 seen;
  f->onPlaced = [&] {
    ++runs;
    seen = f->transform().localPosition();
    child->transform().position();  // a read under the settling element
  };
  Frames(1);
  EXPECT_EQ(runs, 0) << "no one asked where the element stands";
  EXPECT_EQ(f->transform().localPosition(), Vec3(90.0f, 0.0f, 0.0f));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(seen, Vec3(90.0f, 0.0f, 0.0f));
  unit->transform().SetPosition({2.0f, 0.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(f->transform().localPosition(), Vec3(180.0f, 0.0f, 0.0f));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(seen, Vec3(180.0f, 0.0f, 0.0f));
}

// A target standing still leaves the element where it is, until the element or a parent above
// it is moved.
TEST_F(FollowTest, AStillTargetIsPlacedAgainWhenTheElementOrItsParentsMove) {
  unit->transform().SetPosition({1.0f, 0.0f, 0.0f});
  UIFollowTarget* f = MakeFollower(unit, 0.0f);
  Frames(2);
  EXPECT_EQ(f->transform().localPosition(), Vec3(90.0f, 0.0f, 0.0f));
  ui->transform().SetLocalPosition({10.0f, -20.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(f->transform().localPosition(), Vec3(80.0f, 20.0f, 0.0f));
  f->transform().SetLocalPosition({5.0f, 5.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(f->transform().localPosition(), Vec3(80.0f, 20.0f, 0.0f));
}

// A target that moves less than rounds to another whole unit leaves the element untouched (what
// is kept of where it stands holds); one that rounds elsewhere, to a zero of the other sign too,
// places it.
TEST_F(FollowTest, AMoveThatRoundsToTheSamePlaceLeavesTheElementUntouched) {
  UIFollowTarget* f = MakeFollower(unit, 0.0f);
  Frames(1);
  ASSERT_EQ(f->transform().localPosition(), Vec3(0.0f, 0.0f, 0.0f));
  struct Case {
    float x;
    float placedX;
    bool touched;
  } cases[] = {{0.001f, 0.0f, false}, {-0.001f, -0.0f, true}, {-0.002f, -0.0f, false},
               {1.0f, 90.0f, true},   {1.001f, 90.0f, false}, {1.01f, 91.0f, true}};
  for (const Case& c : cases) {
    const std::uint64_t before = f->transform().WorldStamp();
    unit->transform().SetPosition({c.x, 0.0f, 0.0f});
    Frames(1);
    const float x = f->transform().localPosition().x;
    EXPECT_EQ(x, c.placedX) << c.x;
    EXPECT_EQ(std::signbit(x), std::signbit(c.placedX)) << c.x;
    EXPECT_EQ(f->transform().WorldStamp() != before, c.touched) << c.x;
  }
}

// A group places its followers as they place themselves: again after a move of the target, of
// the camera's view, of a parent or of the element, and not while nothing moved; an element
// switched off is left where it is until it is on again.
TEST_F(FollowTest, AGroupPlacesItsFollowersAgainOnlyAfterSomethingMoved) {
  auto* group = Make("Followers", &ui->gameObject())->AddComponent<UIFollowGroup>();
  unit->transform().SetPosition({1.0f, 0.0f, 0.0f});
  UIFollowTarget* f = MakeFollower(unit, 0.0f);
  group->Add(*f);
  Frames(1);
  EXPECT_EQ(f->transform().localPosition(), Vec3(90.0f, 0.0f, 0.0f));
  const std::uint64_t projected = f->projections();
  Frames(3);
  EXPECT_EQ(f->projections(), projected);  // nothing moved: not projected again
  struct Case {
    const char* what;
    std::function<void()> move;
    Vec3 placed;
  } cases[] = {
      {"target",
       [&] {
         unit->transform().SetPosition({2.0f, 0.0f, 0.0f});
       },
       {180.0f, 0.0f, 0.0f}},
      {"camera",
       [&] {
         camera->view.centre = {1.0f, 0.0f};
       },
       {90.0f, 0.0f, 0.0f}},
      {"parent",
       [&] {
         ui->transform().SetLocalPosition({10.0f, -20.0f, 0.0f});
       },
       {80.0f, 20.0f, 0.0f}},
      {"element",
       [&] {
         f->transform().SetLocalPosition({5.0f, 5.0f, 0.0f});
       },
       {80.0f, 20.0f, 0.0f}},
      {"height", [&] { f->fUpfactor = 1.0f; }, {80.0f, 110.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    c.move();
    Frames(1);
    EXPECT_EQ(f->transform().localPosition(), c.placed) << c.what;
  }
  f->gameObject().SetActive(false);
  unit->transform().SetPosition({3.0f, 0.0f, 0.0f});
  Frames(1);
  EXPECT_EQ(f->transform().localPosition(), Vec3(80.0f, 110.0f, 0.0f));
  f->gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(f->transform().localPosition(), Vec3(170.0f, 110.0f, 0.0f));
  // Off screen the element's children are hidden by the time the UI lists what it draws.
  unit->transform().SetPosition({6.0f, 0.0f, 0.0f});
  Frames(1);
  ui->DrawList();
  EXPECT_FALSE(child->activeSelf());
}

// Moves its unit in the late pass, after every follower made before it had its turn.
class LateMover : public engine::Component {
  ENGINE_COMPONENT(LateMover, engine::Component)
 public:
  GameObject* unit = nullptr;
  float x = 0.0f;

 protected:
  void LateUpdate() override {
    if (unit) unit->transform().SetPosition({x, 0.0f, 0.0f});
  }
};

// The element is placed when it is read, from where the target stands then: a frame that reads
// nothing places nothing however far the target went, a move later in the frame than the
// follower (or its group) is seen in that frame, and the UI's lists, a child's place and the
// element's own place all read the same placement.
TEST_F(FollowTest, TheElementIsPlacedWhenReadFromWhereTheTargetStandsThen) {
  auto* group = Make("Followers", &ui->gameObject())->AddComponent<UIFollowGroup>();
  UIFollowTarget* f = MakeFollower(unit, 0.0f);
  group->Add(*f);
  auto* mover = Make("Mover")->AddComponent<LateMover>();
  mover->unit = unit;
  Frames(1);
  ASSERT_EQ(f->transform().localPosition(), Vec3(0.0f, 0.0f, 0.0f));
  const std::uint64_t projected = f->projections();
  for (float x : {1.0f, 2.0f, 3.0f}) {
    mover->x = x;
    Frames(1);
  }
  EXPECT_EQ(f->projections(), projected);  // nothing read it
  struct Case {
    const char* read;
    std::function<float()> x;  // the element's x as that read finds it
  } cases[] = {
      {"own place", [&] { return f->transform().localPosition().x; }},
      {"world place", [&] { return f->transform().position().x; }},
      {"child's place", [&] { return child->transform().position().x; }},
      {"point through it",
       [&] {
         return child->transform().TransformPoint({1.0f, 0.0f, 0.0f}).x - 1.0f;
       }},
  };
  float at = 0.0f;
  for (const Case& c : cases) {
    at += 0.5f;
    mover->x = at;
    Frames(1);
    EXPECT_EQ(c.x(), at * 90.0f) << c.read;
  }
  // The UI's list places it, once however often it is read in the frame.
  const std::uint64_t before = f->projections();
  mover->x = 0.5f;
  Frames(1);
  ui->DrawList();
  EXPECT_EQ(f->projections(), before + 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(child->transform().position().x, 45.0f);
  EXPECT_EQ(f->projections(), before + 1);
}

// Within one frame the UI cameras list their widgets several times (touch, layout, draw) with
// widgets laid out between the lists: those moves cost a follower nothing, while a move of its
// target or of a parent of the target between two lists is seen by the next list (placed, and
// its children hidden off screen).
TEST_F(FollowTest, ListsInOneFrameLookAgainOnlyAfterWhatTheFollowersFollowMoved) {
  GameObject* field = Make("Field");
  unit->transform().SetParent(&field->transform());
  auto* group = Make("Followers", &ui->gameObject())->AddComponent<UIFollowGroup>();
  UIFollowTarget* f = MakeFollower(unit, 0.0f);
  group->Add(*f);
  GameObject* label = Make("Label", &ui->gameObject());
  Frames(1);
  ui->DrawList();
  const std::uint64_t looks = f->looks();
  for (int i = 1; i <= 3; ++i) {
    label->transform().SetLocalPosition({float(i), 0.0f, 0.0f});
    ui->DrawList();
    EXPECT_EQ(child->transform().position().x, 0.0f);
  }
  EXPECT_EQ(f->looks(), looks);  // widgets laid out: nothing looked at again
  struct Case {
    const char* what;
    std::function<void()> move;
    float x;
    bool shown;
  } cases[] = {
      {"target",
       [&] {
         unit->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
       },
       90.0f, true},
      {"target's parent",
       [&] {
         field->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
       },
       180.0f, true},
      {"target off screen",
       [&] {
         unit->transform().SetLocalPosition({9.0f, 0.0f, 0.0f});
       },
       180.0f, false},
  };
  for (const Case& c : cases) {
    const std::uint64_t before = f->looks();
    c.move();
    ui->DrawList();
    EXPECT_EQ(child->activeSelf(), c.shown) << c.what;
    EXPECT_EQ(f->transform().localPosition().x, c.x) << c.what;
    label->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    ui->DrawList();
    EXPECT_EQ(f->looks(), before + 1) << c.what;
  }
}

// A follower given another target is placed over it, even when both targets read the same world
// stamp (two children of one parent moved after them).
TEST_F(FollowTest, ANewTargetIsFollowedEvenWithTheOldOnesWorldStamp) {
  GameObject* field = Make("Field");
  GameObject* a = Make("A", field);
  GameObject* b = Make("B", field);
  a->transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  b->transform().SetLocalPosition({-1.0f, 0.0f, 0.0f});
  field->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  ASSERT_EQ(a->transform().WorldStamp(), b->transform().WorldStamp());
  UIFollowTarget* f = MakeFollower(a, 0.0f);
  Frames(1);
  ASSERT_EQ(f->transform().localPosition(), Vec3(90.0f, 90.0f, 0.0f));
  f->target = b;
  EXPECT_EQ(f->transform().localPosition(), Vec3(-90.0f, 90.0f, 0.0f));
  Frames(1);
  EXPECT_EQ(f->transform().localPosition(), Vec3(-90.0f, 90.0f, 0.0f));
}

TEST_F(FollowTest, ScreenEdgesCountAsOffScreen) {
  UIFollowTarget* f = MakeFollower(unit, 0.0f);
  Frames(1);
  ASSERT_TRUE(f->isVisible());
  const Vec3 placed = f->transform().localPosition();
  struct Case {
    Vec3 at;
    bool visible;
  } cases[] = {{{-4.0f, 0, 0}, false}, {{4.0f, 0, 0}, false},   {{3.9f, 0, 0}, true},
               {{0, 7.12f, 0}, false}, {{0, -7.12f, 0}, false}, {{0, 7.1f, 0}, true}};
  for (const Case& c : cases) {
    unit->transform().SetPosition(c.at);
    Frames(1);
    EXPECT_EQ(f->isVisible(), c.visible) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(child->activeSelf(), c.visible);
  }
  // Off screen the element keeps its last place.
  unit->transform().SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(f->transform().localPosition(), placed);
  unit->transform().SetPosition({4.0f, 0, 0});
  Frames(1);
  EXPECT_EQ(f->transform().localPosition(), placed);
}

TEST_F(FollowTest, KeepsItsLastPlaceWhenTheTargetIsGone) {
  unit->transform().SetPosition({1.0f, 0.0f, 0.0f});
  UIFollowTarget* f = MakeFollower(unit, 0.0f);
  Frames(1);
  GameObject::Destroy(unit);
  Frames(2);
  EXPECT_EQ(f->transform().localPosition(), Vec3(90.0f, 0.0f, 0.0f));
  EXPECT_TRUE(f->isVisible());
}

TEST_F(FollowTest, WithoutDisableIfInvisibleTheChildrenStayAsTheyAre) {
  unit->transform().SetPosition({5.0f, 0.0f, 0.0f});
  UIFollowTarget* f = MakeFollower(unit, 0.0f);
  f->disableIfInvisible = false;
  Frames(1);
  EXPECT_FALSE(child->activeSelf());  // start hides it
  unit->transform().SetPosition({0.0f, 0.0f, 0.0f});
  Frames(1);
  EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(f->transform().localPosition(), Vec3(0.0f, 0.0f, 0.0f));
}

TEST_F(FollowTest, FixedPointWithoutTargetIsPlacedOnce) {
  UIFollowTarget* f = MakeFollower(nullptr);
  f->targetPosition = {1.0f, 1.0f, 0.0f};
  Frames(2);
  EXPECT_TRUE(f->enabled());
  EXPECT_EQ(f->gameCamera(), camera);
  EXPECT_EQ(f->transform().localPosition(), Vec3(90.0f, 90.0f, 0.0f));
}

TEST_F(FollowTest, NeitherTargetNorPointLogsAndDisables) {
  CaptureLog();
  UIFollowTarget* f = MakeFollower(nullptr);
  Frames(1);
  EXPECT_FALSE(f->enabled());
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("Expected to have 'target' set to a valid transform"), std::string::npos);
}

TEST_F(FollowTest, NoWorldCameraPlacesNothing) {
  GameObject::Destroy(&camera->gameObject());
  Frames(1);
  UIFollowTarget* f = MakeFollower(unit);
  f->transform().SetLocalPosition({7.0f, 8.0f, 0.0f});
  Frames(2);
  EXPECT_EQ(f->gameCamera(), nullptr);
  EXPECT_EQ(f->transform().localPosition(), Vec3(7.0f, 8.0f, 0.0f));
}

// Records what the forwarder sends.
class TouchTarget : public engine::Component {
  ENGINE_COMPONENT(TouchTarget, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TouchTarget>& b) {
    b.Method("OnPress", &TouchTarget::Press);
    b.Method("Spin", &TouchTarget::Spin);
  }
  std::vector<std::string> calls;
  void Press(bool pressed) { calls.push_back(pressed ? "press" : "release"); }
  void Spin(const engine::Value& v) {
    const auto& j = v.AsJson();
    calls.push_back("spin " + std::to_string(j.at(0).get<float>()) + " " + std::to_string(j.at(1).get<float>()));
  }
};

TEST_F(WidgetTest, TouchForwarderPassesPressAndDragByName) {
  auto* target = Make("Figure")->AddComponent<TouchTarget>();
  auto* forward = Make("TouchArea")->AddComponent<UIFowardTouchEvent>();
  forward->objTarget = &target->gameObject();
  forward->m_strDrag = "Spin";
  // Press and release arrive by name, as the input system sends them.
  forward->gameObject().SendMessage("OnPress", engine::Value(true));
  EXPECT_TRUE(forward->OnTouchDrag({3.0f, -1.5f}));
  forward->gameObject().SendMessage("OnPress", engine::Value(false));
  EXPECT_EQ(target->calls, (std::vector<std::string>{"press", "spin 3.000000 -1.500000", "release"}));

  // A drag method the target lacks, and no target at all: nothing happens.
  forward->m_strDrag = "OnDrag";
  forward->OnDrag({1.0f, 1.0f});
  forward->objTarget.Reset();
  forward->OnPress(true);
  EXPECT_EQ(target->calls.size(), 3u);
}

}  // namespace
}  // namespace widgettest
