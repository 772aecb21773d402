// The world camera of a layer is the first enabled camera on an active object, in the order a
// walk of the objects finds them, that draws the layer: the kept list of cameras answers what
// the walk answers after each change a game makes to its cameras and their objects.
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/objects/FrameCaches.h"
#include "engine/render/WorldCamera.h"

namespace engine::ui::testing {
namespace {

using render::WorldCamera;

class WorldCameraLookupTest : public UiTest {
 protected:
  ~WorldCameraLookupTest() override { SetFrameCaches(true); }

  // The camera each layer 0..3 finds, kept and walked; both must agree.
  std::vector<WorldCamera*> Lookups(bool kept) {
    SetFrameCaches(kept);
    std::vector<WorldCamera*> out;
    for (int layer = 0; layer < 4; ++layer) out.push_back(WorldCamera::ForLayer(layer));
    SetFrameCaches(true);
    return out;
  }
  static WorldCamera* Camera(GameObject* o, std::uint32_t mask) {
    auto* c = o->AddComponent<WorldCamera>();
    c->cullingMask = mask;
    return c;
  }
};

TEST_F(WorldCameraLookupTest, KeptCamerasAnswerAsAWalkOfTheObjectsAfterEachChange) {
  GameObject* early = GameObject::Create("Early");
  GameObject* stage = GameObject::Create("Stage");
  GameObject* effects = GameObject::Create("Effects", stage);
  WorldCamera* main = Camera(stage, 0b0011);
  WorldCamera* fx = Camera(effects, 0b0110);
  WorldCamera* late = nullptr;
  WorldCamera* lateOnEarly = nullptr;

  using Cams = std::vector<WorldCamera*>;
  struct Step {
    const char* what;
    std::function<void()> change;
    std::function<Cams()> expected;  // layers 0..3, read after the change
  };
  const std::vector<Step> steps = {
      {"two cameras", [] {},
       [&] {
         return Cams{main, main, fx, nullptr};
       }},
      {"a camera added later on an object made earlier comes first", [&] { lateOnEarly = Camera(early, 0b1001); },
       [&] {
         return Cams{lateOnEarly, main, fx, lateOnEarly};
       }},
      {"switched off", [&] { lateOnEarly->SetEnabled(false); },
       [&] {
         return Cams{main, main, fx, nullptr};
       }},
      {"its object switched off instead",
       [&] {
         lateOnEarly->SetEnabled(true);
         early->SetActive(false);
       },
       [&] {
         return Cams{main, main, fx, nullptr};
       }},
      {"back on", [&] { early->SetActive(true); },
       [&] {
         return Cams{lateOnEarly, main, fx, lateOnEarly};
       }},
      {"a mask changed", [&] { main->cullingMask = 0b0111; },
       [&] {
         return Cams{lateOnEarly, main, main, lateOnEarly};
       }},
      {"the stage's camera destroyed", [&] { GameObject::Destroy(main); },
       [&] {
         return Cams{lateOnEarly, fx, fx, lateOnEarly};
       }},
      {"the early object destroyed", [&] { GameObject::Destroy(early); },
       [&] {
         return Cams{nullptr, fx, fx, nullptr};
       }},
      {"a second camera on the effects object, behind the first", [&] { late = Camera(effects, 0b1111); },
       [&] {
         return Cams{late, fx, fx, late};
       }},
      {"the parent switched off", [&] { stage->SetActive(false); },
       [&] {
         return Cams{nullptr, nullptr, nullptr, nullptr};
       }},
      {"on again and the first destroyed",
       [&] {
         stage->SetActive(true);
         GameObject::Destroy(fx);
       },
       [&] {
         return Cams{late, late, late, late};
       }},
      {"the whole stage destroyed", [&] { GameObject::Destroy(stage); },
       [&] {
         return Cams{nullptr, nullptr, nullptr, nullptr};
       }},
  };
  for (const Step& s : steps) {
    s.change();
    const Cams expected = s.expected();
    EXPECT_EQ(Lookups(false), expected) << s.what << " (walked)";
    EXPECT_EQ(Lookups(true), expected) << s.what << " (kept)";
    Frames(1);
    EXPECT_EQ(Lookups(true), expected) << s.what << " (kept, a frame later)";
  }
}

// A camera destroyed inside a frame is no longer found, though it is freed only at the frame's end.
TEST_F(WorldCameraLookupTest, ACameraQueuedForDestructionInAFrameIsNotFound) {
  GameObject* stage = GameObject::Create("Stage");
  WorldCamera* first = Camera(stage, WorldCamera::kAllLayers);
  WorldCamera* second = Camera(GameObject::Create("Other"), WorldCamera::kAllLayers);
  WorldCamera* seen = nullptr;
  const auto hook = engine().AddHook(FramePhase::Update, [&] {
    GameObject::Destroy(first);
    seen = WorldCamera::ForLayer(0);
  });
  Frames(1);
  engine().RemoveHook(hook);
  EXPECT_EQ(seen, second);
  EXPECT_EQ(WorldCamera::ForLayer(0), second);
}

}  // namespace
}  // namespace engine::ui::testing
