/*
 * Moves an object with one bone of a figure and keeps the attached particles in the figure's
 * render queue. Start binds to the skeleton and sets the queues; each LateUpdate then calls
 * Follow, and ReQueue when the figure's queue has changed. Follow finds the bone once by name and
 * keeps it until Reset, which the skeleton also triggers through a handler. The steps between bone
 * and local transform are cached in kept_, and each cached value is valid only for the inputs
 * stored beside it.
 */
#include "battle/shots/CHeroAttachObj.h"

#include "engine/application/Log.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SameBits.h"
#include "engine/render/ParticleRenderer.h"

using engine::GameObject;
using engine::Quat;
using engine::SameBits;
using engine::Vec3;
using engine::render::ParticleRenderer;

void CBoneFollower::SkeletonRenderer(CFigureSkeleton* renderer) {
  skeletonRenderer_ = engine::Ref<CFigureSkeleton>(renderer);
  Reset();
}

void CBoneFollower::Reset() {
  // A bone pointer belongs to the skeleton state it was looked up in, so each reset drops it and
  // Follow looks it up again by name.
  bone_ = nullptr;
  kept_ = {};
  cachedTransform = &transform();
  CFigureSkeleton* skel = skeletonRenderer_.Get();
  if (!skel) {
    valid = false;
    return;
  }
  valid = skel->valid;
  if (!valid) return;
  skeletonTransform = &skel->transform();
  // Subscribed exactly once to the renderer's reset.
  if (CFigureSkeleton* old = subscribed_.Get(); old && resetHandler_) old->RemoveResetHandler(resetHandler_);
  resetHandler_ = skel->AddResetHandler([this] { Reset(); });
  subscribed_ = engine::Ref<CFigureSkeleton>(skel);
}

void CBoneFollower::OnDestroy() {
  // The handler captures this object, so it has to be gone from the skeleton before the follower
  // is.
  if (CFigureSkeleton* s = subscribed_.Get(); s && resetHandler_) s->RemoveResetHandler(resetHandler_);
  resetHandler_ = 0;
}

void CBoneFollower::BindToParentSkeleton() {
  engine::Transform* parent = transform().parent();
  CFigureSkeleton* skel = parent ? parent->gameObject().GetComponentInChildren<CFigureSkeleton>(true) : nullptr;
  SkeletonRenderer(skel);
}

Vec3 CBoneFollower::AnglesOf(Quat q) {
  // One slot is enough: a figure that keeps its rotation asks with the same bits frame after
  // frame, and any other input simply overwrites the slot.
  if (!kept_.hasAngles || !SameBits(kept_.anglesIn, q)) {
    kept_.anglesOut = q.EulerAngles();
    kept_.anglesIn = q;
    kept_.hasAngles = true;
  }
  return kept_.anglesOut;
}

Quat CBoneFollower::RotationOf(Vec3 angles) {
  if (!kept_.hasEuler || !SameBits(kept_.eulerIn, angles)) {
    kept_.eulerOut = Quat::Euler(angles);
    kept_.eulerIn = angles;
    kept_.hasEuler = true;
  }
  return kept_.eulerOut;
}

void CBoneFollower::KeepSkeleton() {
  const std::uint64_t stamp = skeletonTransform->WorldStamp();
  // An unchanged stamp means the figure has not moved, so its cached world point and angles still
  // hold. Otherwise both flags fall and Follow works them out again.
  if (kept_.skeleton == skeletonTransform && kept_.skeletonStamp == stamp) return;
  kept_.skeleton = skeletonTransform;
  kept_.skeletonStamp = stamp;
  kept_.hasWorld = kept_.hasSkeletonAngles = false;
}

void CBoneFollower::KeepParent(const engine::Transform* parent) {
  const std::uint64_t stamp = parent->WorldStamp();
  if (kept_.parent == parent && kept_.parentStamp == stamp) return;
  kept_.parent = parent;
  kept_.parentStamp = stamp;
  // Local values depend on the parent's placement, so they expire when the parent changes or
  // moves, even if the world target stays the same.
  kept_.hasLocal = kept_.hasLocalRotation = false;
}

void CBoneFollower::PlaceLocal(Vec3 position) {
  engine::Transform& own = transform();
  // With frame caches off, the value is set on every call, even when it is the same.
  if (engine::FrameCachesOn() && SameBits(own.localPosition(), position)) return;
  own.SetLocalPosition(position);
}

void CBoneFollower::TurnLocal(Quat rotation) {
  engine::Transform& own = transform();
  if (engine::FrameCachesOn() && SameBits(own.localRotation(), rotation)) return;
  own.SetLocalRotation(rotation);
}

bool CBoneFollower::Follow() {
  // An unbound follower spends this frame on binding again and is not moved; following resumes on
  // the next frame if the skeleton is valid by then. The result is still true, because false is
  // kept for a missing bone.
  if (!valid) {
    Reset();
    return true;
  }
  CFigureSkeleton* skel = skeletonRenderer_.Get();
  if (!skel) {
    valid = false;
    return true;
  }
  if (!bone_) {
    if (boneName.empty()) return true;
    bone_ = skel->FindBone(boneName);
    if (!bone_) {
      // The effect is hidden before OnMissingBone, which in CHeroAttachObj destroys the follower's
      // own object; false tells the caller to stop there.
      if (GameObject* followed = Followed()) followed->SetActive(false);
      engine::log::Error("Bone not found: " + boneName);
      OnMissingBone();
      return false;
    }
  }
  // A flip on one axis mirrors the figure and so reverses the sense of rotation; flips on both
  // axes cancel out. A bone at 30 degrees turns the follower by -30 with flipX alone and by 30
  // with both.
  const float f = (skel->flipX != skel->flipY) ? -1.0f : 1.0f;
  engine::Transform& own = transform();
  engine::Transform* parent = own.parent();
  if (parent == skeletonTransform) {
    // Under the figure: the bone's values are the local ones.
    PlaceLocal({bone_->worldX, bone_->worldY, followZPosition ? 0.0f : own.localPosition().z});
    if (followBoneRotation) {
      const Vec3 angles = AnglesOf(own.localRotation());
      TurnLocal(RotationOf({angles.x, angles.y, f * bone_->worldRotation}));
    }
    return true;
  }
  // Elsewhere: the bone's world point and the figure's world rotation, set as world values
  // (the parent's inverse applied as setting the world place and rotation does).
  KeepSkeleton();
  const Vec3 bonePoint{bone_->worldX, bone_->worldY, 0.0f};
  // The bone can move while the figure stands still, so its point is compared as well as the
  // figure's stamp.
  if (!kept_.hasWorld || !SameBits(kept_.bonePoint, bonePoint)) {
    kept_.world = skeletonTransform->TransformPoint(bonePoint);
    kept_.bonePoint = bonePoint;
    kept_.hasWorld = true;
  }
  const Vec3 world = kept_.world;
  // Without followZPosition the follower keeps its own world depth and takes only x and y from the
  // bone.
  const Vec3 target{world.x, world.y, followZPosition ? world.z : own.position().z};
  if (parent) {
    KeepParent(parent);
    if (!kept_.hasLocal || !SameBits(kept_.worldIn, target)) {
      kept_.localOut = parent->InverseTransformPoint(target);
      kept_.worldIn = target;
      kept_.hasLocal = true;
    }
    PlaceLocal(kept_.localOut);
  } else {
    PlaceLocal(target);
  }
  if (followBoneRotation) {
    if (!kept_.hasSkeletonAngles) {
      kept_.skeletonAngles = AnglesOf(skeletonTransform->rotation());
      kept_.hasSkeletonAngles = true;
    }
    const Vec3 angles = kept_.skeletonAngles;
    // The bone's turn is added to the figure's world z angle: a figure at 10 and a bone at 30 give
    // 40, or -20 when mirrored.
    const Quat rotation = RotationOf({angles.x, angles.y, angles.z + f * bone_->worldRotation});
    if (parent) {
      KeepParent(parent);
      if (!kept_.hasLocalRotation || !SameBits(kept_.rotationIn, rotation)) {
        // Taking the parent's rotation out first makes parent times local come out as the wanted
        // world rotation.
        kept_.localRotationOut = parent->rotation().Inverse() * rotation;
        kept_.rotationIn = rotation;
        kept_.hasLocalRotation = true;
      }
      TurnLocal(kept_.localRotationOut);
    } else {
      TurnLocal(rotation);
    }
  }
  return true;
}

void CHeroAttachObj::Start() {
  // Binding comes first, because SetRenderQueue reads the queue from the bound skeleton and does
  // nothing without one.
  BindToParentSkeleton();
  SetRenderQueue();
}

void CHeroAttachObj::SetRenderQueue() {
  CFigureSkeleton* skel = SkeletonRenderer();
  if (!skel) return;
  m_nRenderQueue = skel->renderQueue;
  GameObject* attached = i_attachObj.Get();
  if (!attached) return;
  for (ParticleRenderer* pr : attached->GetComponentsInChildren<ParticleRenderer>(true)) {
    int offset = 0;
    // Outside the transparent queue, the sorting order is folded into the queue number: queue 3100
    // with order 2 becomes 3102 with order 0. In the transparent queue, the order stays on the
    // renderer and the offset is 0.
    if (m_nRenderQueue != ParticleRenderer::kTransparentQueue) {
      offset = pr->sortingOrder;
      pr->sortingOrder = 0;
    }
    pr->renderQueue = m_nRenderQueue + offset;
    if (pr->hasTrail) pr->trailRenderQueue = m_nRenderQueue + offset;
  }
}

void CHeroAttachObj::ReQueue() {
  CFigureSkeleton* skel = SkeletonRenderer();
  if (!skel) return;
  // Shifts the queues instead of running SetRenderQueue again, which would find the sorting orders
  // already zeroed and lose the offsets. When the figure goes from 3100 to 3200, a particle at
  // 3102 moves to 3202.
  const int shift = skel->renderQueue - m_nRenderQueue;
  m_nRenderQueue = skel->renderQueue;
  GameObject* attached = i_attachObj.Get();
  if (!attached) return;
  for (ParticleRenderer* pr : attached->GetComponentsInChildren<ParticleRenderer>(true)) {
    pr->renderQueue += shift;
    if (pr->hasTrail) pr->trailRenderQueue += shift;
  }
}

void CHeroAttachObj::LateUpdate() {
  GameObject* attached = i_attachObj.Get();
  if (!attached || !attached->activeSelf()) return;
  if (!Follow()) return;
  // Follow can return true and still leave the follower unbound, so valid is tested again before
  // the queue is compared.
  if (CFigureSkeleton* skel = SkeletonRenderer(); skel && valid && skel->renderQueue != m_nRenderQueue) ReQueue();
}

void CHeroAttachObj::OnMissingBone() { GameObject::Destroy(&gameObject()); }

void CHeroAttachObj::OnDisable() { GameObject::Destroy(&gameObject()); }
