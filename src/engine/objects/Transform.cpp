#include "engine/objects/Transform.h"

#include <algorithm>

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"

namespace engine {

namespace {
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

Transform* Transform::parent() const { return parent_ ? &parent_->transform() : nullptr; }

std::uint64_t Transform::WorldStamp() const {
  // Every change takes a new, larger count: a change anywhere in the chain raises the maximum.
  // A settler in the chain places its transform first (which may take a new count).
  if (underSettler_) [[unlikely]]
    SettleChain();
  return WorldStampAsIs();
}

std::uint64_t Transform::WorldStampAsIs() const {
  std::uint64_t stamp = ownStamp_;
  for (const GameObject* p = parent_; p; p = p->transform_.parent_) stamp = std::max(stamp, p->transform_.ownStamp_);
  return stamp;
}

std::uint64_t Transform::WorldStampUnder(const Transform& above, std::uint64_t aboveStamp) const {
  if (underSettler_) [[unlikely]]
    return WorldStamp();
  std::uint64_t stamp = ownStamp_;
  for (const GameObject* p = parent_; p; p = p->transform_.parent_) {
    if (&p->transform_ == &above) return std::max(stamp, aboveStamp);
    stamp = std::max(stamp, p->transform_.ownStamp_);
  }
  return stamp;
}

void Transform::NoteSubtreeChangeAbove() {
  // A count above the last read was given to a transform only with every one above it (a
  // parent given since walked its new parents): the walk can stop at the first such one.
  const std::uint64_t count = subtreeStamp_;
  for (GameObject* p = parent_; p && p->transform_.subtreeStamp_ <= subtreeRead_; p = p->transform_.parent_)
    p->transform_.subtreeStamp_ = count;
}

void Transform::SettleChain() const {
  for (const Transform* t = this; t; t = t->parent())
    if (Settler* s = t->settler_) s->Settle();
}

void Transform::RefreshUnderSettler() {
  const bool under = settler_ || (parent_ && parent_->transform_.underSettler_);
  if (under == underSettler_) return;
  underSettler_ = under;
  for (GameObject* child : children_) child->transform_.RefreshUnderSettler();
}

void Transform::SetSettler(Settler* settler) {
  if (settler == settler_) return;
  if (!settler_) settled_.push_back(this);
  if (!settler) std::erase(settled_, this);
  settler_ = settler;
  ++followedChanges_;
  RefreshUnderSettler();
}

void Transform::SettleAll() {
  // By place, not by iterator: a settle may switch objects on or off, whose components may make
  // or drop settlers.
  for (std::size_t i = 0; i < settled_.size(); ++i)
    if (Settler* s = settled_[i]->settler_) s->Settle();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  if (settler_) [[unlikely]]
    settler_->Settle();
  Vec3 v = localRotation_ * local.Scaled(localScale_) + localPosition_;
  return parent_ ? parent_->transform().TransformPoint(v) : v;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  if (settler_) [[unlikely]]
    settler_->Settle();
  const Vec3 v = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
  const Vec3 r = localRotation_.Inverse() * (v - localPosition_);
  if (localScale_ == Vec3::One()) return r;  // a division by 1 is exact
  return {SafeDiv(r.x, localScale_.x), SafeDiv(r.y, localScale_.y), SafeDiv(r.z, localScale_.z)};
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition();
  // Read many times a frame (units, their gauges, the camera) and changed far less often.
  const std::uint64_t stamp = WorldStamp();
  if (stamp != positionStamp_) {
    cachedPosition_ = parent_->transform().TransformPoint(localPosition_);
    positionStamp_ = stamp;
  }
  return cachedPosition_;
}

void Transform::SetPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->transform().InverseTransformPoint(world) : world;
  Touch();
}

Quat Transform::rotation() const { return parent_ ? parent_->transform().rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quat world) {
  localRotation_ = parent_ ? parent_->transform().rotation().Inverse() * world : world;
  Touch();
}

Vec3 Transform::lossyScale() const {
  return parent_ ? parent_->transform().lossyScale().Scaled(localScale_) : localScale_;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == &ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* target = newParent ? &newParent->gameObject() : nullptr;
  if (target == parent_) return;
  NoteChange();
  GameObject::NoteStructureChange(&owner_);  // and under the parent it leaves
  if (newParent && newParent->IsChildOf(*this)) {
    log::Warning("cannot parent '" + owner_.name() + "' under its own descendant");
    return;
  }
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const std::uint32_t scene = owner_.sceneId();

  if (parent_) std::erase(parent_->transform_.children_, &owner_);
  parent_ = target;
  if (parent_) {
    parent_->transform_.children_.push_back(&owner_);
  } else {
    owner_.scene_ = scene;  // a new root stays in the scene it was in
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 ps = parent_ ? parent_->transform().lossyScale() : Vec3::One();
    localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
  }
  RefreshUnderSettler();
  Touch();  // the new parent, and the scale set just above
  // The new parents have not seen this subtree's changes since the last read.
  if (parent_) NoteSubtreeChangeAbove();
  GameObject::NoteStructureChange(&owner_);  // and under the new parent
  owner_.RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy() : true);
}

Transform* Transform::GetChild(std::size_t index) const {
  return index < children_.size() ? &children_[index]->transform() : nullptr;
}

Transform* Transform::Find(std::string_view name) const {
  for (GameObject* c : children_)
    if (c->name() == name) return &c->transform();
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->transform_.children_;
  return static_cast<int>(std::find(s.begin(), s.end(), &owner_) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  GameObject::NoteStructureChange(parent_);
  auto& s = parent_->transform_.children_;
  std::erase(s, &owner_);
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, &owner_);
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  GameObject::NoteStructureChange(parent_);
  auto& s = parent_->transform_.children_;
  std::erase(s, &owner_);
  s.push_back(&owner_);
}

}  // namespace engine
