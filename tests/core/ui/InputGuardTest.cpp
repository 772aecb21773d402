// The input guard of the modal layers: which cameras a layer switches off, what closing gives
// back when layers overlap, and the camera-to-top placement.
#include "LayerFixture.h"

using engine::ui::UICamera;

namespace layertest {
namespace {

struct Layer {
  UICamera* cam;
  LayerCameraList list;
  void Open() { ModalLayerRules::EnableUiCollision(cam, list, false); }
  void Close() { ModalLayerRules::EnableUiCollision(cam, list, true); }
};

TEST_F(LayerTest, LayersClosedInReverseOrderRestoreEveryCamera) {
  UICamera* hud = Camera("Hud", 1.0f);
  Layer lower{Camera("Lower", 5.0f), {}}, upper{Camera("Upper", 10.0f), {}};
  lower.Open();
  EXPECT_FALSE(screen_->TakesInput());
  EXPECT_FALSE(hud->TakesInput());
  EXPECT_TRUE(lower.cam->TakesInput());
  upper.Open();
  EXPECT_FALSE(lower.cam->TakesInput());
  upper.Close();
  EXPECT_TRUE(lower.cam->TakesInput());
  EXPECT_FALSE(screen_->TakesInput());
  lower.Close();
  for (UICamera* c : {screen_, hud, lower.cam, upper.cam}) EXPECT_TRUE(c->TakesInput()) << c->gameObject().name();
}

// Closing the lower of two open layers first must not give the screens back their touches
// while the upper layer still covers them.
TEST_F(LayerTest, ClosingLowerLayerFirstKeepsScreensCoveredByUpperLayer) {
  Layer lower{Camera("Lower", 5.0f), {}}, upper{Camera("Upper", 10.0f), {}};
  lower.Open();
  upper.Open();
  lower.Close();
  lower.cam->gameObject().SetActive(false);
  EXPECT_FALSE(screen_->TakesInput());
  EXPECT_EQ(screen_->coverCount(), 1);
  upper.Close();
  EXPECT_TRUE(screen_->TakesInput());
  EXPECT_EQ(screen_->coverCount(), 0);
}

TEST_F(LayerTest, GuardLeavesHigherSilencedAndGoneCamerasAlone) {
  UICamera* same = Camera("SameDepth", 5.0f);
  UICamera* above = Camera("Above", 7.0f);
  UICamera* silent = Camera("Silent", 1.0f);
  silent->SetEventMask(0);  // switched off by its own screen, not by a layer
  UICamera* doomed = Camera("Doomed", 2.0f);
  Layer layer{Camera("Layer", 5.0f), {}};
  layer.Open();
  EXPECT_FALSE(same->TakesInput());  // equal depth is covered too
  EXPECT_TRUE(above->TakesInput());
  EXPECT_EQ(layer.list.cameras.size(), 3u);  // screen, same depth, doomed
  engine::GameObject::Destroy(&doomed->gameObject());
  Frames(1);
  layer.Close();
  EXPECT_TRUE(screen_->TakesInput());
  EXPECT_TRUE(same->TakesInput());
  EXPECT_FALSE(silent->TakesInput());
  // A second switch-on gives nothing back twice.
  screen_->SetEventMask(0);
  layer.Close();
  EXPECT_FALSE(screen_->TakesInput());
}

TEST_F(LayerTest, CameraToTopSkipsCamerasAtTenOrMore) {
  UICamera* target = Camera("Target", 0.0f);
  screen_->gameObject().SetActive(false);
  EXPECT_FLOAT_EQ(ModalLayerRules::SetCameraToTop(target)->depth(), -0.9f);
  screen_->gameObject().SetActive(true);
  UICamera* high = Camera("High", 12.0f);
  Camera("Mid", 6.5f);
  EXPECT_FLOAT_EQ(ModalLayerRules::SetCameraToTop(target)->depth(), 6.6f);
  EXPECT_FLOAT_EQ(high->depth(), 12.0f);
}

}  // namespace
}  // namespace layertest
