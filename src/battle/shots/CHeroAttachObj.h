// Keeps an effect glued to a bone of a unit's figure and drawn in the figure's render order.
// It sits on an object under the unit; a missing bone hides the effect, logs once and removes
// the follower. Switched off, it removes its own object.
#pragma once

#include <cstdint>
#include <string>

#include "battle/controller/CFigureSkeleton.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

// What both bone followers share: binding to the figure's skeleton and following one bone.
class CBoneFollower : public engine::Component {
  ENGINE_COMPONENT(CBoneFollower, engine::Component)

 public:
  bool valid = false;
  bool followZPosition = true;
  bool followBoneRotation = true;
  std::string boneName = "ring";
  engine::Transform* cachedTransform = nullptr;
  engine::Transform* skeletonTransform = nullptr;

  CFigureSkeleton* SkeletonRenderer() const { return skeletonRenderer_.Get(); }
  // Stores the renderer and binds again.
  void SkeletonRenderer(CFigureSkeleton* renderer);
  void Reset();

 protected:
  void OnDestroy() override;
  // Binds to the first skeleton found on the parent or below it.
  void BindToParentSkeleton();
  // One frame of following; false when the bone is missing (the caller hides).
  bool Follow();
  // The object whose being shown makes the follower follow.
  virtual engine::GameObject* Followed() const = 0;
  virtual void OnMissingBone() = 0;

  const CFigureSkeleton::Bone* bone_ = nullptr;

 private:
  // The pure steps of a follow, each kept with the inputs it was worked out from (floats
  // compared bit for bit, transforms by their world stamps): a frame in which the figure and
  // the follower's parent did not move repeats no rotation or point math.
  struct Kept {
    const engine::Transform* skeleton = nullptr;
    std::uint64_t skeletonStamp = 0;
    bool hasWorld = false, hasSkeletonAngles = false;
    engine::Vec3 bonePoint, world;  // the bone's point in the figure's space, and in the world
    engine::Vec3 skeletonAngles;    // the figure's world rotation as angles

    const engine::Transform* parent = nullptr;
    std::uint64_t parentStamp = 0;
    bool hasLocal = false, hasLocalRotation = false;
    engine::Vec3 worldIn, localOut;  // a world point, and under the parent
    engine::Quat rotationIn, localRotationOut;

    bool hasAngles = false, hasEuler = false;
    engine::Quat anglesIn;  // a rotation, and its angles
    engine::Vec3 anglesOut;
    engine::Vec3 eulerIn;  // angles, and their rotation
    engine::Quat eulerOut;
  };
  engine::Vec3 AnglesOf(engine::Quat q);
  engine::Quat RotationOf(engine::Vec3 angles);
  void KeepSkeleton();
  void KeepParent(const engine::Transform* parent);
  // Sets the own transform's local values; the same values are not set again.
  void PlaceLocal(engine::Vec3 position);
  void TurnLocal(engine::Quat rotation);

  Kept kept_;
  engine::Ref<CFigureSkeleton> skeletonRenderer_;
  engine::Ref<CFigureSkeleton> subscribed_;
  int resetHandler_ = 0;
};

class CHeroAttachObj : public CBoneFollower {
  ENGINE_COMPONENT(CHeroAttachObj, CBoneFollower)

 public:
  void SetAlpha(float) {}

  engine::Ref<engine::GameObject> i_attachObj;
  int m_nRenderQueue = 0;

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  engine::GameObject* Followed() const override { return i_attachObj.Get(); }
  void OnMissingBone() override;

 private:
  void SetRenderQueue();
  void ReQueue();
};
