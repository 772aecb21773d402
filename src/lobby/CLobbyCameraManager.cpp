/*
 * Moves the lobby's camera object by drag or by a named tween, and returns it to a saved pose.
 * SavePosition has to run before InitPosition, which restores what it stored. Without a camera
 * object the methods do nothing.
 */
#include "lobby/CLobbyCameraManager.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/tween/SceneTween.h"

using namespace engine;
using namespace engine::tween;

void CLobbyCameraManager::SavePosition() {
  if (!i_objCamera) return;
  m_vecPosition = i_objCamera->transform().localPosition();
  m_vecAngles = i_objCamera->transform().localEulerAngles();
}

// The speeds are negative, so the camera moves against the drag: a delta of 10 shifts it by -2.
void CLobbyCameraManager::Move(Vec2 delta) {
  if (!i_objCamera) return;
  Vec3 p = i_objCamera->transform().localPosition();
  p.x = std::clamp(p.x + m_fSpeed * delta.x, kMinX, kMaxX);
  p.z = std::clamp(p.z + m_fSpeedY * delta.y, kMinZ, kMaxZ);
  // Uses the clamped depth, so the height stays on the slope: z = -60 gives 28.7.
  p.y = HeightAt(p.z);
  i_objCamera->transform().SetLocalPosition(p);
}

void CLobbyCameraManager::InitPosition() {
  if (!i_objCamera) return;
  // A flight still running would pull the camera off the restored pose.
  Tweens::StopByName(i_objCamera, "ZoomInMenu");
  i_objCamera->transform().SetLocalPosition(m_vecPosition);
  i_objCamera->transform().SetLocalEulerAngles(m_vecAngles);
  transform().SetLocalPosition({0.03f, 0, 0});
}

void CLobbyCameraManager::ZoomIn(GameObject* target, bool move, float delay) {
  if (!i_objCamera || !target) return;
  Tweens::StopByName(i_objCamera, "ZoomInMenu");
  const Vec3 t = target->transform().position();
  TweenArgs args;
  args.name = "ZoomInMenu";
  args.time = 1.0f;
  args.delay = delay;
  args.ease = tween::Ease::EaseInOutCubic;
  if (move) {
    args.onComplete = "MoveMenuScene";
    args.onCompleteTarget = Ref<GameObject>(target);
  }
  // Only the position is tweened; the camera stops 30 above the target and 58 short of it in z.
  Tweens::MoveTo(i_objCamera, {t.x, t.y + 30.0f, t.z - 58.0f}, args);
}
