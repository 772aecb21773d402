#include "core/ui/widgets/UIFollowTarget.h"

#include <array>
#include <cmath>

#include "engine/application/Log.h"
#include "engine/objects/SameBits.h"
#include "engine/render/VirtualScreen.h"
#include "engine/time/Time.h"

namespace {
// The UI camera that draws a layer: the element's own root camera when it draws it, else the
// first camera that does.
engine::ui::UICamera* UICameraFor(const engine::GameObject& element) {
  const std::uint32_t bit = 1u << (element.layer() & 31);
  if (auto* own = element.GetComponentInParent<engine::ui::UICamera>(); own && (own->drawMask() & bit)) return own;
  for (engine::ui::UICamera* c : engine::ui::UICamera::All(false))
    if (c->drawMask() & bit) return c;
  return nullptr;
}
}  // namespace

void UIFollowTarget::Awake() {
  mTrans = &transform();
  mTrans->SetSettler(this);
}

void UIFollowTarget::OnDestroy() {
  if (mTrans && mTrans->settler() == this) mTrans->SetSettler(nullptr);
}

UIFollowTarget::~UIFollowTarget() { OnDestroy(); }

void UIFollowTarget::Start() {
  // Placed from the next read on: the first placement below is over the point itself.
  struct Started {
    bool& started;
    ~Started() { started = true; }
  } started{mStarted};
  if (engine::GameObject* t = target.Get()) {
    if (!mGameCamera) mGameCamera = engine::render::WorldCamera::ForLayer(t->layer());
    mUICamera = UICameraFor(gameObject());
    SetVisible(false);
    SetPosition(t->transform().position());
  } else if (!(targetPosition == engine::Vec3::Zero())) {
    // A fixed point has no layer of its own: the world camera that draws the default layer.
    if (!mGameCamera) mGameCamera = engine::render::WorldCamera::ForLayer(0);
    mUICamera = UICameraFor(gameObject());
    SetVisible(false);
    SetPosition(targetPosition);
  } else {
    engine::log::Error("Expected to have 'target' set to a valid transform");
    SetEnabled(false);
  }
}

namespace {
// Two views that place every point alike, compared to the bit.
bool SameView(const engine::render::WorldView& a, const engine::render::WorldView& b) {
  using engine::SameBits;
  return a.perspective == b.perspective && SameBits(a.centre, b.centre) && SameBits(a.lensShift, b.lensShift) &&
         SameBits(a.eye, b.eye) && SameBits(a.right, b.right) && SameBits(a.up, b.up) &&
         SameBits(a.forward, b.forward) &&
         SameBits(std::array{a.unitsPerWorld, a.viewportX, a.viewportY, a.viewportW, a.viewportH, a.focal},
                  std::array{b.unitsPerWorld, b.viewportX, b.viewportY, b.viewportW, b.viewportH, b.focal});
}
}  // namespace

std::uint64_t UIFollowViewStamp::For(const engine::render::WorldCamera& camera, std::uint64_t frame) {
  // Within a frame, a camera whose own transform did not move is taken to show the same view
  // (nothing moved at all since the last read: not even looked at).
  const bool sameFrame = mStamp != 0 && mCamera == &camera && mFrame == frame;
  if (sameFrame && mChanges == engine::Transform::FollowedChangeCount()) return mStamp;
  const std::uint64_t cameraStamp = camera.transform().WorldStamp();
  mChanges = engine::Transform::FollowedChangeCount();
  if (sameFrame && mCameraStamp == cameraStamp) return mStamp;
  const engine::render::WorldView& view = camera.View();
  if (mStamp == 0 || mCamera != &camera || !SameView(mView, view)) {
    mCamera = &camera;
    mView = view;
    mStamp = ++sNext;
  }
  mFrame = frame;
  mCameraStamp = cameraStamp;
  return mStamp;
}

void UIFollowTarget::Settle() {
  if (mSettling || !mStarted) return;
  engine::GameObject* t = target.Get();
  engine::render::WorldCamera* camera = mGameCamera.Get();
  const std::uint64_t frame = engine::Time::frameCount();
  if (mHasKept && mChecked.changes == engine::Transform::FollowedChangeCount() && mChecked.frame == frame &&
      mChecked.ownStamp == mTrans->WorldStampAsIs() && mChecked.target == t && mChecked.camera == camera &&
      engine::SameBits(mChecked.up, fUpfactor) && mChecked.disableIfInvisible == disableIfInvisible)
    return;
  // Switched off, the element is left where it is until it is on again.
  if (!t || !camera || IsDestroying() || !enabled() || !gameObject().activeInHierarchy()) return;
  mSettling = true;
  ++mLooks;
  UIFollowGroup* group = mGroup.Get();
  UIFollowViewStamp& view = group ? group->mView : mOwnView;
  // What the placement reads is counted among the followed changes from now on.
  camera->transform().MarkFollowed();
  t->transform().MarkFollowed();
  const auto& s = engine::render::CurrentScreen();
  Follow(*camera, view.For(*camera, frame), {s.width, s.height});
  if (onPlaced) onPlaced();
  mSettling = false;
  mChecked = {engine::Transform::FollowedChangeCount(),
              frame,
              mTrans->WorldStampAsIs(),
              t,
              camera,
              fUpfactor,
              disableIfInvisible};
}

void UIFollowTarget::Replace(engine::GameObject& followed, const engine::render::WorldCamera& camera,
                             std::uint64_t viewStamp, engine::Vec2 screenSize, std::uint64_t targetStamp) {
  const std::uint64_t ownStamp = Place(followed.transform().position() + engine::Vec3(0.0f, 1.0f, 0.0f) * fUpfactor);
  mKept = {&followed, targetStamp, fUpfactor, &camera, viewStamp, screenSize, ownStamp, mIsVisible, disableIfInvisible};
  mHasKept = true;
}

void UIFollowGroup::Add(UIFollowTarget& follower) {
  follower.mGroup = engine::Ref<UIFollowGroup>(this);
  follower.mHasKept = false;  // its kept view stamp came from its own keeper
  mFollowers.emplace_back(&follower);
}

std::uint64_t UIFollowTarget::Place(engine::Vec3 worldPoint) {
  engine::render::WorldCamera* camera = mGameCamera.Get();
  if (!camera) return mTrans->WorldStamp();
  // Its own reads of the element below ask nothing of it.
  struct Placing {
    bool& settling;
    bool was;
    ~Placing() { settling = was; }
  } placing{mSettling, mSettling};
  mSettling = true;
  ++mProjections;
  const engine::Vec3 screen = camera->WorldToScreenPoint(worldPoint);
  const auto& s = engine::render::CurrentScreen();
  const bool visible = screen.x > 0.0f && screen.x < s.width && screen.y > 0.0f && screen.y < s.height;
  if (disableIfInvisible && visible != mIsVisible) SetVisible(visible);
  if (!visible) return mTrans->WorldStamp();
  // The same point on the same screen under unmoved parents gives the place it already has.
  const engine::Vec2 size{s.width, s.height};
  if (screen == mPlacedScreen && size == mPlacedScreenSize && mPlacedStamp == mTrans->WorldStamp()) return mPlacedStamp;
  // The world point under the parents, in whole units.
  const engine::Vec3 ui = engine::render::ScreenToUIWorldPoint(screen);
  const engine::Transform* parent = mTrans->parent();
  engine::Vec3 local = ui;
  if (parent) {
    // Under parents that place nothing (the HUD's roots) each level gives the point plus 0,
    // the same bits without the walk; infinities and NaNs take the walk.
    const bool finite = std::isfinite(ui.x) && std::isfinite(ui.y) && std::isfinite(ui.z);
    local = finite && ParentsAreNeutral(*parent) ? engine::Vec3{ui.x + 0.0f, ui.y + 0.0f, ui.z + 0.0f}
                                                 : parent->InverseTransformPoint(ui);
  }
  // A point that rounds to the place the element has leaves it untouched, so what is kept of
  // where the element and its children stand holds.
  const engine::Vec3 placed{std::nearbyint(local.x), std::nearbyint(local.y), 0.0f};
  if (!engine::SameBits(mTrans->localPosition(), placed)) {
    mTrans->SetLocalPosition(placed);
    // The set took the newest change count, which is then the element's world stamp.
    mPlacedStamp = engine::Transform::ChangeCount();
  } else {
    mPlacedStamp = mTrans->WorldStamp();
  }
  mPlacedScreen = screen;
  mPlacedScreenSize = size;
  return mPlacedStamp;
}

bool UIFollowTarget::ParentsAreNeutral(const engine::Transform& parent) {
  const std::uint64_t stamp = parent.WorldStamp();
  if (stamp == mParentsStamp) return mParentsNeutral;
  mParentsStamp = stamp;
  mParentsNeutral = true;
  for (const engine::Transform* t = &parent; t; t = t->parent()) {
    const engine::Quat q = t->localRotation();
    const bool turned = !(q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f);
    if (!(t->localPosition() == engine::Vec3::Zero()) || turned || !(t->localScale() == engine::Vec3::One())) {
      mParentsNeutral = false;
      break;
    }
  }
  return mParentsNeutral;
}

void UIFollowTarget::SetVisible(bool visible) {
  mHasKept = false;
  mIsVisible = visible;
  for (engine::GameObject* child : mTrans->children()) child->SetActive(visible);
}
