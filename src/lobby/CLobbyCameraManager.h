// The drag of the lobby's 3D camera behind the panels: a drag on the component's collider
// moves the camera across and into the lobby, clamped to its floor, with the height following
// the depth; it can also be put back or flown to an object of the scene.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/ui/UICamera.h"

class CLobbyCameraManager : public engine::Component, public engine::ui::TouchReceiver {
  ENGINE_COMPONENT(CLobbyCameraManager, engine::Component)
 public:
  static constexpr float kMinX = -46.0f, kMaxX = 34.0f;
  static constexpr float kMinZ = -90.0f, kMaxZ = -20.0f;

  engine::GameObject* i_objCamera = nullptr;  // the camera object
  float m_fSpeed = -0.2f;
  float m_fSpeedY = -0.2f;

  // The height of the camera at a depth: 35 at the back (z = -90), 20.3 at the front (z = -20).
  static float HeightAt(float z) { return (z + 90.0f) * -0.21f + 35.0f; }

  // Saves the camera's place (call once the camera is set; Awake does it when it is).
  void SavePosition();
  void OnDrag(engine::Vec2 delta) { Move(delta); }
  void Move(engine::Vec2 delta);
  void InitPosition();
  // Flies the camera to look at target over 1 s after the delay; with move set, the target's
  // "MoveMenuScene" follows.
  void ZoomIn(engine::GameObject* target, bool move, float delay);

  bool OnTouchDrag(engine::Vec2 delta) override {
    OnDrag(delta);
    return true;
  }

 protected:
  void Awake() override { SavePosition(); }

 private:
  engine::Vec3 m_vecPosition;
  engine::Vec3 m_vecAngles;
};
