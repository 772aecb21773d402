// The screens' input switch on a UI camera is the engine's counted input guard: under an open
// layer it cannot give a screen its touches back.
#include "RuleFixture.h"

#include "core/ui/ModalLayer.h"

namespace ruletest {
namespace {

TEST_F(RuleTest, CollisionSwitchUnderAnOpenLayerWaitsForTheLayerToClose) {
  auto camera = [](const char* name, float depth) {
    auto* cam = engine::GameObject::Create(name)->AddComponent<engine::ui::UICamera>();
    cam->SetDepth(depth);
    return cam;
  };
  engine::ui::UICamera* screen = camera("Screen", 0.0f);
  engine::ui::UICamera* layer = camera("Layer", 5.0f);
  LayerCameraList covered;
  ModalLayerRules::EnableUiCollision(layer, covered, false);
  ASSERT_FALSE(CUtils::IsCollisionEnabled(screen));

  CUtils::EnableCollision(screen, true);
  EXPECT_FALSE(CUtils::IsCollisionEnabled(screen));
  ModalLayerRules::EnableUiCollision(layer, covered, true);
  EXPECT_TRUE(CUtils::IsCollisionEnabled(screen));

  // Switched off by its screen while covered: it stays off when the layer closes.
  ModalLayerRules::EnableUiCollision(layer, covered, false);
  CUtils::EnableCollision(screen, false);
  ModalLayerRules::EnableUiCollision(layer, covered, true);
  EXPECT_FALSE(CUtils::IsCollisionEnabled(screen));
  CUtils::EnableCollision(screen, true);
  EXPECT_EQ(screen->eventMask(), screen->drawMask());
  CUtils::EnableCollision(nullptr, true);  // no camera: no call
  EXPECT_FALSE(CUtils::IsCollisionEnabled(nullptr));
}

}  // namespace
}  // namespace ruletest
