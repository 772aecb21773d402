// Keeps a UI element over a point of the world: it projects its target (plus a height) with the
// world camera and places itself there on the UI, whole units, hiding its children while the
// point is off screen. Battle units' gauges and floating texts use it. The element is placed
// when it is read, not every frame: its transform asks it before its place (or a child's) is
// read, and the UI cameras ask every follower before they list their widgets to draw them or
// find a touch (a frame laid out and not drawn lists them where they stand, unless the fit or
// screen check reads places). A frame that reads none of them places none; one that does
// places each once, from where the target stands at that moment. A read that finds neither
// the target, the camera's view, the screen nor the element moved does not project the point
// again; an element already placed at the same screen point, with nothing above it moved, is
// left alone. A group shares one keeper of the camera's view among many followers (below).
#pragma once

#include <cstdint>
#include <functional>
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
  // The number for the camera's view now (the view is compared to the bit, at most once a frame
  // while the camera's transform stays).
  std::uint64_t For(const engine::render::WorldCamera& camera, std::uint64_t frame);

 private:
  const engine::render::WorldCamera* mCamera = nullptr;
  engine::render::WorldView mView;
  std::uint64_t mStamp = 0;
  std::uint64_t mFrame = 0;               // the frame of the last read
  std::uint64_t mCameraStamp = 0;         // the camera's world stamp then
  std::uint64_t mChanges = 0;             // the count of transform changes then
  inline static std::uint64_t sNext = 0;  // shared by every keeper, so two never give one number
};

class UIFollowGroup;

class UIFollowTarget : public engine::Component, private engine::Transform::Settler {
  ENGINE_COMPONENT(UIFollowTarget, engine::Component)
 public:
  ~UIFollowTarget() override;
  engine::Ref<engine::GameObject> target;  // followed object (its transform)
  engine::Vec3 targetPosition;             // fixed world point when there is no target
  float fUpfactor = 2.0f;                  // height added above the target
  bool disableIfInvisible = true;
  // Run after each look that places the element, inside the settle (the element's own reads and
  // those of its children ask nothing more of it): what depends on where the element stands is
  // then worked out only when its place is asked for, as the place itself is.
  std::function<void()> onPlaced;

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
  // Whether the point is on screen (the element placed first, as every read of it is).
  bool isVisible() {
    Settle();
    return mIsVisible;
  }
  // How many follows projected the point (the others found nothing changed).
  std::uint64_t projections() const { return mProjections; }
  // How many settles looked at what the element is placed from (the others found nothing it
  // follows moved since the last look in the frame).
  std::uint64_t looks() const { return mLooks; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  friend class UIFollowGroup;
  // Places the element over the target as it stands now, when something it is placed from
  // changed since the last placement (the element's transform asks before it is read).
  void Settle() override;
  // The follow of the target with the camera's view stamp and the screen's size of the moment:
  // placed again only when something it is placed from changed since the last one.
  void Follow(const engine::render::WorldCamera& camera, std::uint64_t viewStamp, engine::Vec2 screenSize) {
    engine::GameObject* t = target.Get();
    if (!t) return;
    // The world values of a transform stay while its world stamp does; the view and the screen
    // are all else the projection reads.
    const std::uint64_t targetStamp = t->transform().WorldStamp();
    if (mHasKept && mKept.target == t && mKept.viewStamp == viewStamp && mKept.targetStamp == targetStamp &&
        mKept.camera == &camera && engine::SameBits(mKept.up, fUpfactor) &&
        engine::SameBits(mKept.screenSize, screenSize) && mKept.visible == mIsVisible &&
        mKept.disableIfInvisible == disableIfInvisible && mKept.ownStamp == mTrans->WorldStampAsIs())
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
  // What the last follow was placed from: the target and its world stamp, the height, the camera and
  // its view's stamp, the screen's size, the element's own world stamp after it, whether it was
  // shown and whether it hides off screen. A follow that finds them all the same would place
  // the element where it is and show it as it is: it stops there.
  struct Kept {
    const engine::GameObject* target = nullptr;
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
  std::uint64_t mLooks = 0;
  UIFollowViewStamp mOwnView;  // the view's stamp while the follower is in no group
  engine::Ref<UIFollowGroup> mGroup;
  bool mSettling = false;  // its own reads while it places itself ask nothing
  // The last settle that found the element placed as it should be: the count of followed
  // changes (the target, its parents and the camera are marked followed) and the frame then,
  // the element's own world stamp, with what is set on the follower itself. Until one of them
  // moves (a followed transform changed, an object switched on or off, a new frame, the element
  // or a parent moved, or the follower's own fields), a read asks nothing more; a camera's view
  // set within the same frame with no transform moved is seen from the next frame or the next
  // move.
  struct Checked {
    std::uint64_t changes = 0;
    std::uint64_t frame = ~0ull;
    std::uint64_t ownStamp = 0;
    const engine::GameObject* target = nullptr;
    const engine::render::WorldCamera* camera = nullptr;
    float up = 0.0f;
    bool disableIfInvisible = false;
  };
  Checked mChecked;
};

// Many followers over one camera (the battle HUD's gauges and texts, two per unit): they share
// one keeper of the camera's view, so a view read by one is known to the others by its stamp.
class UIFollowGroup : public engine::Component {
  ENGINE_COMPONENT(UIFollowGroup, engine::Component)
 public:
  // The follower reads the camera's view through the group from its next placement on.
  void Add(UIFollowTarget& follower);
  std::size_t size() const { return mFollowers.size(); }

 private:
  friend class UIFollowTarget;
  std::vector<engine::Ref<UIFollowTarget>> mFollowers;
  UIFollowViewStamp mView;
};
