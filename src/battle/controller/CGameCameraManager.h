// The camera of every battle scene. A slow routine (every 0.3 s of real time) frames the
// living units and skill effects; each frame the rig glides towards that target, widens its
// field of view and swings its yaw while it lags, and tilts when only one side is in view. It
// also runs the scripted moves the controller and the skills ask for: the start view of a
// floor, the move between floors, the skill close-up, a turn and a shake. It drives the world
// camera's view (the display's world view).
#pragma once

#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"
#include "engine/render/Display.h"
#include "engine/routines/Routine.h"

class CGameController;
class CAIBaseScript;
namespace engine::render {
class CameraLens;
class WorldCamera;
}  // namespace engine::render

class CGameCameraManager : public engine::Component {
  ENGINE_COMPONENT(CGameCameraManager, engine::Component)

 public:
  static void Bind(engine::ClassBinder<CGameCameraManager>& b) {
    b.Routine("CameraUpdateCoroutine", &CGameCameraManager::CameraUpdateCoroutine);
    b.Routine("MoveNextFloorCoroutine", &CGameCameraManager::MoveNextFloorCoroutine);
    b.Method("ShakeInit", &CGameCameraManager::ShakeInit);
  }

  struct Viewport {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
  };
  // The viewport of a screen of that size (the game's 9:16 design, letterboxed or pillarboxed).
  static Viewport ComputeViewport(float screenWidth, float screenHeight);

  void CameraUpdate(bool isForce);
  void SetCameraMove(bool trackTeam);
  void InitCameraPosition();
  void MoveNextFloor();
  void SetCameraSkillMode(bool isTrue, CAIBaseScript* obj, float fDelay);
  void TurnCamera(bool isRight);
  void ShakeCamera(float fShakePower, float fShakeTime);
  void ShakeInit();
  void SetSkillCameraLayer(bool isTrue);
  // Drag, zoom and the image effect do nothing in a battle.
  void OnDrag() {}
  void OnZoom() {}
  void SetImageEffect(bool) {}

  // The pitch the frame step tilts towards (degrees).
  float PitchTarget() const;
  bool IsCameraPause() const { return m_isCameraPause; }

  // The rig (made by the scene).
  engine::Ref<engine::GameObject> i_objCameraContainer, i_objCameraRoot, i_objCamera, i_objCameraHorizontal;

  // State.
  CGameController* m_gameController = nullptr;
  bool m_isCameraPause = true;
  engine::Vec3 boundsCentre, boundsExtents;
  float m_fYMinFactor = 0, m_fYMaxFactor = 0, m_fZMinFactor = 0, m_fZMaxFactor = 0;
  engine::Vec3 vTarget, vTargetCamera, vVelocity, vVelocityCamera;
  float fDefaultFOV = 60, fMaxFOV = 72, fCurrentFOV = 60, fVelocityFOV = 0;
  engine::Vec3 vDefaultCameraAngles;
  float fYaw = 0, fVelocityYaw = 0, fPitch = 0, fVeclocityPitch = 0;
  bool bTrackTeam = false;
  bool bTrackSingleTeam = false;
  float m_fSmoothTime = 0.5f;
  engine::Vec2 m_res;
  engine::GameObject* m_objCamera = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  // The display's world view goes back to what it was before the battle.
  void OnDestroy() override;

 private:
  engine::Routine CameraUpdateCoroutine();
  engine::Routine MoveNextFloorCoroutine();
  void CheckResolution();
  void ApplyViewport();
  // Tweens the rig to the start view of the current wave's floor.
  void MoveToFloorView(float fDelay);
  // The world view the rig's camera sees, handed to the world camera: a perspective from the
  // camera's place in the world, its optical centre in the middle of the field the HUD leaves.
  void ApplyView();
  // Where the field between the HUD's header and slot bar lies (each update tick).
  void MeasureField();
  float m_fFieldShift = 0.0f;       // the field's centre above the viewport's (screen units)
  float m_fShownFieldShift = 0.0f;  // the optical centre's shift now, gliding to it
  float m_fVelocityFieldShift = 0.0f;
  int Wave() const;
  float MoveValue() const;
  Viewport viewport_;
  // The rig camera's lens and world camera, kept from the last look.
  engine::Ref<engine::render::CameraLens> m_lens;
  engine::Ref<engine::render::WorldCamera> m_worldCamera;
  // The angles the camera was last turned to by the frame step and the local rotation that
  // gave (turned again only when either differs).
  bool m_turned = false;
  engine::Vec3 m_turnedAngles;
  engine::Quat m_turnedRotation;
  // The view's focal length and the lens angle and viewport height it was worked out from.
  bool m_focalKept = false;
  float m_focal = 0.0f, m_focalFov = 0.0f, m_focalHeight = 0.0f;
  bool savedView_ = false;  // the display's view was taken over at start
  engine::render::WorldView displayViewBefore_;
};
