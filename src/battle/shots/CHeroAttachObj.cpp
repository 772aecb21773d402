#include "battle/shots/CHeroAttachObj.h"

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/render/ParticleRenderer.h"

using engine::GameObject;
using engine::Vec3;
using engine::render::ParticleRenderer;

void CBoneFollower::SkeletonRenderer(CFigureSkeleton* renderer) {
  skeletonRenderer_ = engine::Ref<CFigureSkeleton>(renderer);
  Reset();
}

void CBoneFollower::Reset() {
  bone_ = nullptr;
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
  if (CFigureSkeleton* s = subscribed_.Get(); s && resetHandler_) s->RemoveResetHandler(resetHandler_);
  resetHandler_ = 0;
}

void CBoneFollower::BindToParentSkeleton() {
  engine::Transform* parent = transform().parent();
  CFigureSkeleton* skel = parent ? parent->gameObject().GetComponentInChildren<CFigureSkeleton>(true) : nullptr;
  SkeletonRenderer(skel);
}

bool CBoneFollower::Follow() {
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
      if (GameObject* followed = Followed()) followed->SetActive(false);
      engine::log::Error("Bone not found: " + boneName);
      OnMissingBone();
      return false;
    }
  }
  const float f = (skel->flipX != skel->flipY) ? -1.0f : 1.0f;
  engine::Transform& own = transform();
  if (own.parent() == skeletonTransform) {
    const Vec3 local = own.localPosition();
    own.SetLocalPosition({bone_->worldX, bone_->worldY, followZPosition ? 0.0f : local.z});
    if (followBoneRotation) {
      const Vec3 angles = own.localEulerAngles();
      own.SetLocalEulerAngles({angles.x, angles.y, f * bone_->worldRotation});
    }
  } else {
    const Vec3 world = skeletonTransform->TransformPoint({bone_->worldX, bone_->worldY, 0.0f});
    const Vec3 current = own.position();
    own.SetPosition({world.x, world.y, followZPosition ? world.z : current.z});
    if (followBoneRotation) {
      const Vec3 angles = skeletonTransform->eulerAngles();
      own.SetEulerAngles({angles.x, angles.y, angles.z + f * bone_->worldRotation});
    }
  }
  return true;
}

void CHeroAttachObj::Start() {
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
  if (CFigureSkeleton* skel = SkeletonRenderer(); skel && valid && skel->renderQueue != m_nRenderQueue) ReQueue();
}

void CHeroAttachObj::OnMissingBone() { GameObject::Destroy(&gameObject()); }

void CHeroAttachObj::OnDisable() { GameObject::Destroy(&gameObject()); }
