// Keeps a UI element over a point of the world: each frame it projects its target (plus a
// height) with the world camera and places itself there on the UI, whole units, hiding its
// children while the point is off screen. Battle units' gauges and floating texts use it. An
// element already placed at the same screen point, with nothing above it moved, is left alone.
#pragma once

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"
#include "engine/render/WorldCamera.h"
#include "engine/ui/UICamera.h"

class UIFollowTarget : public engine::Component {
  ENGINE_COMPONENT(UIFollowTarget, engine::Component)
 public:
  engine::Ref<engine::GameObject> target;  // followed object (its transform)
  engine::Vec3 targetPosition;             // fixed world point when there is no target
  float fUpfactor = 2.0f;                  // height added above the target
  bool disableIfInvisible = true;

  void SetGameCamera(engine::render::WorldCamera* camera) { mGameCamera = camera; }
  engine::render::WorldCamera* gameCamera() const { return mGameCamera.Get(); }
  engine::ui::UICamera* uiCamera() const { return mUICamera.Get(); }
  // Places the element over a world point (nothing without a world camera).
  void SetPosition(engine::Vec3 worldPoint);
  // Shows or hides every direct child of the element.
  void SetVisible(bool visible);
  bool isVisible() const { return mIsVisible; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Transform* mTrans = nullptr;
  engine::Ref<engine::render::WorldCamera> mGameCamera;  // draws the world
  engine::Ref<engine::ui::UICamera> mUICamera;           // draws this element
  bool mIsVisible = false;
  // The last placement: the element's world stamp after it, the screen point and screen size.
  std::uint64_t mPlacedStamp = 0;
  engine::Vec3 mPlacedScreen;
  engine::Vec2 mPlacedScreenSize;
  // Whether the parents place nothing (no offset, turn or scale), as of their world stamp.
  bool ParentsAreNeutral(const engine::Transform& parent);
  std::uint64_t mParentsStamp = 0;
  bool mParentsNeutral = false;
};
