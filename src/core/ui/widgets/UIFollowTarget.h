// Keeps a UI element over a point of the world: each frame it projects its target (plus a
// height) with the world camera and places itself there on the UI, whole units, hiding its
// children while the point is off screen. Battle units' gauges and floating texts use it. An
// element already placed at the same screen point, with nothing above it moved, is left alone;
// a frame where neither the target, the camera's view, the screen nor the element moved does
// not project the point again. A group follows many elements in one pass (below).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"
#include "engine/objects/SameBits.h"
#include "engine/render/WorldCamera.h"
#include "engine/ui/UICamera.h"

// A camera's view as last read, with a number that grows whenever it reads otherwise: followers
// compare the number in place of the whole view.
class UIFollowViewStamp {
 public:
  // The number for the camera's view now (the view is compared to the bit).
  std::uint64_t For(const engine::render::WorldCamera& camera);

 private:
  const engine::render::WorldCamera* mCamera = nullptr;
  engine::render::WorldView mView;
  std::uint64_t mStamp = 0;
  inline static std::uint64_t sNext = 0;  // shared by every keeper, so two never give one number
};

class UIFollowTarget : public engine::Component {
  ENGINE_COMPONENT(UIFollowTarget, engine::Component)
 public:
  engine::Ref<engine::GameObject> target;  // followed object (its transform)
  engine::Vec3 targetPosition;             // fixed world point when there is no target
  float fUpfactor = 2.0f;                  // height added above the target
  bool disableIfInvisible = true;

  void SetGameCamera(engine::render::WorldCamera* camera) {
    mGameCamera = camera;
    mHasKept = false;
  }
  engine::render::WorldCamera* gameCamera() const { return mGameCamera.Get(); }
  engine::ui::UICamera* uiCamera() const { return mUICamera.Get(); }
  // Places the element over a world point (nothing without a world camera).
  void SetPosition(engine::Vec3 worldPoint) {
    mHasKept = false;
    Place(worldPoint);
  }
  // Shows or hides every direct child of the element.
  void SetVisible(bool visible);
  bool isVisible() const { return mIsVisible; }
  // How many follows projected the point (the others found nothing changed).
  std::uint64_t projections() const { return mProjections; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  friend class UIFollowGroup;
  // One frame's follow of the target, with the camera's view stamp and the screen's size of
  // this frame: placed again only when something it is placed from changed since the last one.
  void Follow(const engine::render::WorldCamera& camera, std::uint64_t viewStamp, engine::Vec2 screenSize) {
    engine::GameObject* t = target.Get();
    if (!t) return;
    // The world values of a transform stay while its world stamp does; the view and the screen
    // are all else the projection reads.
    const std::uint64_t targetStamp = t->transform().WorldStamp();
    if (mHasKept && mKept.viewStamp == viewStamp && mKept.targetStamp == targetStamp && mKept.camera == &camera &&
        engine::SameBits(mKept.up, fUpfactor) && engine::SameBits(mKept.screenSize, screenSize) &&
        mKept.visible == mIsVisible && mKept.disableIfInvisible == disableIfInvisible &&
        mKept.ownStamp == mTrans->WorldStamp())
      return;
    Replace(*t, camera, viewStamp, screenSize, targetStamp);
  }
  // Places the element over the target and keeps what the placement was made from.
  void Replace(engine::GameObject& followed, const engine::render::WorldCamera& camera, std::uint64_t viewStamp,
               engine::Vec2 screenSize, std::uint64_t targetStamp);
  // Places the element over a world point; gives the element's world stamp after it.
  std::uint64_t Place(engine::Vec3 worldPoint);
  engine::Transform* mTrans = nullptr;
  engine::Ref<engine::render::WorldCamera> mGameCamera;  // draws the world
  engine::Ref<engine::ui::UICamera> mUICamera;           // draws this element
  bool mIsVisible = false;
  bool mStarted = false;
  // The last placement: the element's world stamp after it, the screen point and screen size.
  std::uint64_t mPlacedStamp = 0;
  engine::Vec3 mPlacedScreen;
  engine::Vec2 mPlacedScreenSize;
  // Whether the parents place nothing (no offset, turn or scale), as of their world stamp.
  bool ParentsAreNeutral(const engine::Transform& parent);
  std::uint64_t mParentsStamp = 0;
  bool mParentsNeutral = false;
  // What the last follow was placed from: the target's world stamp, the height, the camera and
  // its view's stamp, the screen's size, the element's own world stamp after it, whether it was
  // shown and whether it hides off screen. A follow that finds them all the same would place
  // the element where it is and show it as it is: it stops there.
  struct Kept {
    std::uint64_t targetStamp = 0;
    float up = 0.0f;
    const engine::render::WorldCamera* camera = nullptr;
    std::uint64_t viewStamp = 0;
    engine::Vec2 screenSize;
    std::uint64_t ownStamp = 0;
    bool visible = false;
    bool disableIfInvisible = false;
  };
  Kept mKept;
  bool mHasKept = false;
  std::uint64_t mProjections = 0;
  UIFollowViewStamp mOwnView;  // the view's stamp while the follower follows by itself
};

// Follows many elements in one pass a frame, in place of each one's own Update (the battle HUD's
// gauges and texts, two per unit): the screen's size and each camera's view are read once a
// frame for all of them, and a follower whose inputs are unchanged costs a few comparisons.
// Followers are followed in the order they joined, once started, while on and enabled.
class UIFollowGroup : public engine::Component {
  ENGINE_COMPONENT(UIFollowGroup, engine::Component)
 public:
  // The follower stops following by itself; the group follows it from the next pass on.
  void Add(UIFollowTarget& follower);
  std::size_t size() const { return mFollowers.size(); }

 protected:
  void Update() override;

 private:
  std::vector<engine::Ref<UIFollowTarget>> mFollowers;
  UIFollowViewStamp mView;
};
