#include "battle/controller/CGameCameraManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "battle/controller/CGameController.h"
#include "battle/controller/IGameUIManager.h"
#include "data/game/CGameManager.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/Layers.h"
#include "engine/random/EffectRandom.h"
#include "engine/render/CameraLens.h"
#include "engine/render/VirtualScreen.h"
#include "engine/render/WorldCamera.h"
#include "engine/time/Time.h"
#include "engine/tween/SceneTween.h"
#include "engine/tween/Smoothing.h"

using engine::GameObject;
using engine::Vec3;
using engine::tween::TweenArgs;
using engine::tween::Tweens;

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Half the stretch of floor a battle is fought on (units are held inside it).
constexpr float kFloorHalfWidth = 15.0f;

// Whether two values are the same to the bit (a zero keeps its sign).
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool SameBits(Vec3 a, Vec3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
bool SameBits(const engine::Quat& a, const engine::Quat& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}

// Whether a glide has come to rest on its target: the value on it to the bit and no speed left
// (+0). The smoothing leaves such a glide as it is (the target itself, a speed of +0), so its
// step can be left out (with the frame caches on). A value of -0 is never at rest (the
// smoothing's step turns it into +0), nor one that is not finite.
bool AtRest(float current, float target, float velocity) {
  return SameBits(current, target) && !SameBits(current, -0.0f) && std::isfinite(current) && SameBits(velocity, 0.0f);
}

float Glide(float current, float target, float& velocity, float smoothTime, float dt, bool skipRest) {
  if (skipRest && AtRest(current, target, velocity)) return current;
  return engine::tween::SmoothDamp(current, target, velocity, smoothTime, dt);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt, bool skipRest) {
  if (skipRest && AtRest(current, target, velocity)) return current;
  return engine::tween::SmoothDamp(current, current + engine::tween::DeltaAngle(current, target), velocity, smoothTime,
                                   dt);
}

// Glides a transform's place (world or local) towards a target and gives where it stands. A place
// that did not move is not set again (with the frame caches on): a set counts as a move for all
// that watches the rig (the view, the HUD's followers).
template <bool local>
Vec3 GlidePlace(engine::Transform& t, Vec3 target, Vec3& velocity, float smoothTime, float dt, bool keep) {
  Vec3 was;
  if constexpr (local) was = t.localPosition();
  else was = t.position();
  const Vec3 p{Glide(was.x, target.x, velocity.x, smoothTime, dt, keep),
               Glide(was.y, target.y, velocity.y, smoothTime, dt, keep),
               Glide(was.z, target.z, velocity.z, smoothTime, dt, keep)};
  if (keep && SameBits(p, was)) return p;
  if constexpr (local) t.SetLocalPosition(p);
  else t.SetPosition(p);
  return p;
}

// Where a transform two levels under a top object stands in the world and how it is turned (the
// rig: container, root, camera): the same products in the same order as the transform's own world
// position and rotation, without their walks up the chain for the stamp, their recursion and the
// position's cache. False for any other chain, or one with a settler, which the caller reads the
// transform's own way.
struct Pose {
  Vec3 position;
  engine::Quat rotation;
};
bool TwoUnderTop(const engine::Transform& t, Pose& out) {
  const engine::Transform* root = t.parent();
  const engine::Transform* top = root ? root->parent() : nullptr;
  if (!top || top->parent() || t.settler() || root->settler() || top->settler()) return false;
  const Vec3 inRoot = root->localRotation() * t.localPosition().Scaled(root->localScale()) + root->localPosition();
  out.position = top->localRotation() * inRoot.Scaled(top->localScale()) + top->localPosition();
  out.rotation = (top->localRotation() * root->localRotation()) * t.localRotation();
  return true;
}

engine::render::CameraLens* Lens(GameObject* camera) {
  return camera ? camera->GetComponent<engine::render::CameraLens>() : nullptr;
}

// The object's component kept from the last look while it stays on that object and alive (a
// component never moves, and one added later comes after it, so a new look would find it
// again); else looked up anew.
template <class T>
T* KeptComponent(engine::Ref<T>& kept, GameObject* object) {
  if (!object) return nullptr;
  T* c = kept.Get();
  if (c && !c->IsDestroying() && &c->gameObject() == object) return c;
  c = object->GetComponent<T>();
  kept = c;
  return c;
}

}  // namespace

CGameCameraManager::Viewport CGameCameraManager::ComputeViewport(float w, float h) {
  Viewport v;
  if (w <= 0.0f || h <= 0.0f) return v;
  const float a = (w / h) / 0.5625f;
  if (a < 1.0f) {
    v.x = 0.0f;
    v.width = 1.0f;
    v.height = a;
    // The bands above and below are unequal: more room below for the HUD.
    v.y = (w / h < 0.49f) ? (1.0f - a) / 1.4f : (1.0f - a) / 1.2f;
  } else {
    v.y = 0.0f;
    v.height = 1.0f;
    v.width = 1.0f / a;
    v.x = (1.0f - 1.0f / a) / 2.0f;
  }
  return v;
}

void CGameCameraManager::Awake() {
  if (GameObject* o = GameObject::FindWithTag("GameController")) m_gameController = o->GetComponent<CGameController>();
}

void CGameCameraManager::OnDestroy() {
  if (savedView_)
    if (engine::render::Display* d = engine::render::Display::Current()) d->world = displayViewBefore_;
}

int CGameCameraManager::Wave() const { return m_gameController ? m_gameController->m_nCurrentWave : 1; }

float CGameCameraManager::MoveValue() const { return m_gameController ? m_gameController->MoveValue() : 30.0f; }

void CGameCameraManager::Start() {
  m_isCameraPause = true;
  const CGameManager& gm = CGameManager::Instance();
  const StageType type = gm.m_currentStageInfo ? gm.m_currentStageInfo->nStageType : StageType::NORMAL;
  const bool horizontal = m_gameController ? m_gameController->m_bMoveDirectionHorizontal : true;
  const auto& raid = gm.m_RaidDefenderInfoData.heroList;
  GameObject* chosen = i_objCamera.Get();
  if (type == StageType::AWAR) {
    m_fYMinFactor = 7.5f, m_fYMaxFactor = 15.0f, m_fZMinFactor = 31.0f, m_fZMaxFactor = 55.0f;
  } else if (type == StageType::RAID && raid.size() >= 2) {
    m_fYMinFactor = 12.0f, m_fYMaxFactor = 13.0f, m_fZMinFactor = 40.0f, m_fZMaxFactor = 55.0f;
  } else if (!horizontal) {
    m_fYMinFactor = 6.0f, m_fYMaxFactor = 11.0f, m_fZMinFactor = 27.0f, m_fZMaxFactor = 47.0f;
  } else {
    m_fYMinFactor = 13.0f, m_fYMaxFactor = 21.0f, m_fZMinFactor = 30.0f, m_fZMaxFactor = 50.0f;
    if (i_objCameraHorizontal) chosen = i_objCameraHorizontal.Get();
  }
  m_objCamera = chosen;
  for (GameObject* cam : {i_objCamera.Get(), i_objCameraHorizontal.Get()})
    if (cam) cam->SetActive(cam == chosen);

  if (GameObject* c = i_objCameraContainer.Get()) c->transform().SetPosition({0.0f, m_fYMaxFactor, 0.0f});
  if (m_objCamera) m_objCamera->transform().SetLocalPosition({0.0f, 0.0f, -m_fZMaxFactor});
  transform().SetLocalPosition({0.0f, -m_fYMinFactor, 0.0f});

  const engine::render::CameraLens* lens = Lens(m_objCamera);
  fDefaultFOV = fCurrentFOV = lens ? lens->fieldOfView : 60.0f;
  fMaxFOV = std::min(100.0f, 1.2f * fDefaultFOV);
  vDefaultCameraAngles = m_objCamera ? m_objCamera->transform().localEulerAngles() : Vec3{};
  fPitch = vDefaultCameraAngles.x;

  if (auto* cam = m_objCamera ? m_objCamera->GetComponent<engine::render::WorldCamera>() : nullptr;
      cam && cam->useDisplayView && engine::render::Display::Current()) {
    displayViewBefore_ = engine::render::Display::Current()->world;
    savedView_ = true;
  }
  CheckResolution();
  ApplyViewport();
  MeasureField();
  m_fShownFieldShift = m_fFieldShift;
  StartRoutine("CameraUpdateCoroutine");
  ApplyView();
}

engine::Routine CGameCameraManager::CameraUpdateCoroutine() {
  for (;;) {
    MeasureField();
    CameraUpdate(false);
    co_await engine::WaitRealSeconds(0.3f);
  }
}

void CGameCameraManager::CameraUpdate(bool isForce) {
  if (!isForce) {
    if (m_isCameraPause) return;
    // A scripted move owns the rig while it runs; a turn does not.
    const std::string running = Tweens::RunningName(i_objCameraContainer.Get());
    if (!running.empty() && running != "turn") return;
  }
  if (!m_gameController) return;
  CGameController& gc = *m_gameController;
  const bool horizontal = gc.m_bMoveDirectionHorizontal;
  const float move = MoveValue();
  const int wave = Wave();
  const Vec3 origin = horizontal ? Vec3{move * static_cast<float>(wave - 1), 0.0f, 0.0f} : Vec3{};
  Vec3 lo = origin, hi = origin;
  auto grow = [&lo, &hi](Vec3 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  };
  const float end = gc.GetEndXPos();
  // Units stand on the floor's stretch of half width 15 either side of its origin (the heroes
  // walking in from a horizontal floor's door come in at 14): all of it is framed.
  const float reach = std::max(end, kFloorHalfWidth);
  const float floorX = gc.AdjustMovePosition();
  auto frameSide = [&](const UnitList& list, bool isTeam) {
    int count = 0;
    for (const auto& ref : list) {
      CAIBaseScript* u = ref.Get();
      if (!u || !u->gameObject().activeInHierarchy()) continue;
      const Vec3 p = u->transform().position();
      if (std::fabs(p.x - floorX) > reach) continue;
      if (gc.IsTeamAlive(isTeam) && u->m_heroStat.nUnitType == UnitType::BT && !u->IsShow() &&
          u->State() != AIState::SkillAttack)
        continue;
      grow(p);
      ++count;
    }
    return count;
  };
  const int team = frameSide(gc.m_objListTeam, true);
  int enemy = 0;
  if (!bTrackTeam) {
    enemy = frameSide(gc.m_objListEnemy, false);
    for (const auto& ref : gc.m_objListEffect)
      if (GameObject* e = ref.Get()) grow(e->transform().position());
  }
  bTrackSingleTeam = bTrackTeam ? false : ((team > 0) != (enemy > 0));
  boundsCentre = (lo + hi) * 0.5f;
  boundsExtents = (hi - lo) * 0.5f;
  const float width = hi.x - lo.x;
  const float t = end > 0.0f ? std::clamp((width - end) / end, 0.0f, 1.0f) : 0.0f;
  const float h = m_fYMinFactor + t * (m_fYMaxFactor - m_fYMinFactor);
  const float d = m_fZMinFactor + t * (m_fZMaxFactor - m_fZMinFactor);
  vTarget = {boundsCentre.x, h, 0.0f};
  vTargetCamera = {0.0f, 0.0f, -d};
  const StageType type = gc.m_currentStageInfo ? gc.m_currentStageInfo->nStageType : StageType::NORMAL;
  if (!horizontal && type != StageType::AWAR) vTarget.y += move * static_cast<float>(wave - 1);
}

void CGameCameraManager::SetCameraMove(bool trackTeam) {
  bTrackTeam = trackTeam;
  CameraUpdate(false);
  m_isCameraPause = false;
}

float CGameCameraManager::PitchTarget() const {
  const float k = bTrackSingleTeam ? 5.0f : 1.0f;
  const GameObject* c = i_objCameraContainer.Get();
  const float y = c ? c->transform().position().y : m_fYMinFactor;
  return vDefaultCameraAngles.x - k + std::min((y - m_fYMinFactor) * 0.2f, k);
}

void CGameCameraManager::CheckResolution() {
  const engine::render::VirtualScreen& s = engine::render::CurrentScreen();
  const engine::Vec2 res{s.width, s.height};
  if (res.x == m_res.x && res.y == m_res.y) return;
  m_res = res;
  viewport_ = ComputeViewport(res.x, res.y);
  ApplyViewport();
}

void CGameCameraManager::ApplyViewport() {
  if (!m_objCamera) return;
  if (auto* cam = KeptComponent(m_worldCamera, m_objCamera)) {
    engine::render::WorldView& view = (cam->useDisplayView && engine::render::Display::Current())
                                          ? engine::render::Display::Current()->world
                                          : cam->view;
    view.viewportX = viewport_.x;
    view.viewportY = viewport_.y;
    view.viewportW = viewport_.width;
    view.viewportH = viewport_.height;
  }
}

void CGameCameraManager::MeasureField() {
  // The optical centre goes to the middle of the field between the HUD's header and slot bar,
  // so the picture the camera frames lies between them.
  const engine::render::VirtualScreen& s = engine::render::CurrentScreen();
  const float viewportBottom = -s.height * 0.5f + viewport_.y * s.height;
  const float viewportTop = viewportBottom + viewport_.height * s.height;
  float bottom = viewportBottom, top = viewportTop;
  if (IGameUIManager* hud = m_gameController ? m_gameController->m_gameUIManager : nullptr) {
    const engine::render::Rect header = hud->HeaderRect(), bar = hud->SlotBarRect();
    if (header.h > 0.0f) top = std::min(top, header.y);
    if (bar.h > 0.0f) bottom = std::max(bottom, bar.top());
  }
  if (top <= bottom) bottom = viewportBottom, top = viewportTop;
  m_fFieldShift = (bottom + top) * 0.5f - (viewportBottom + viewportTop) * 0.5f;
}

void CGameCameraManager::ApplyView() {
  if (!m_objCamera) return;
  auto* cam = KeptComponent(m_worldCamera, m_objCamera);
  if (!cam) return;
  engine::render::WorldView& view = (cam->useDisplayView && engine::render::Display::Current())
                                        ? engine::render::Display::Current()->world
                                        : cam->view;
  // The rig's camera as it stands in the world: the container's turn and the shake move and
  // turn it with the container, its own pitch and yaw turn it further. It sees the units in
  // perspective, the field of view spanning the viewport's height.
  const engine::Transform& t = m_objCamera->transform();
  // With the frame caches off, the transforms are read their own way and the focal length
  // worked out each time.
  const bool keep = engine::FrameCachesOn();
  Pose pose;
  if (!keep || !TwoUnderTop(t, pose)) pose = {t.position(), t.rotation()};
  const engine::Quat q = pose.rotation;
  view.perspective = true;
  view.eye = pose.position;
  view.forward = q.Rotate({0.0f, 0.0f, 1.0f});
  view.right = q.Rotate({1.0f, 0.0f, 0.0f});
  view.up = q.Rotate({0.0f, 1.0f, 0.0f});
  // The focal length is worked out again only for another lens angle or viewport height (the
  // angle holds in about two frames of five).
  const float viewportHeight = engine::render::CurrentScreen().height * view.viewportH;
  if (!keep || !m_focalKept || !SameBits(m_focalFov, fCurrentFOV) || !SameBits(m_focalHeight, viewportHeight)) {
    const float halfFov = std::clamp(fCurrentFOV, 1.0f, 179.0f) * 0.5f * kDegToRad;
    m_focal = viewportHeight * 0.5f / std::tan(halfFov);
    m_focalFov = fCurrentFOV;
    m_focalHeight = viewportHeight;
    m_focalKept = true;
  }
  view.focal = m_focal;
  view.lensShift = {0.0f, m_fShownFieldShift};
  // The flat view's centre and scale: where the view's axis meets the units' depth plane.
  const float along = view.forward.z > 0.01f ? -view.eye.z / view.forward.z : std::max(1.0f, -view.eye.z);
  const Vec3 centre = view.eye + view.forward * std::max(1.0f, along);
  view.centre = {centre.x, centre.y};
  view.unitsPerWorld = view.focal / std::max(1.0f, along) / std::max(0.01f, view.viewportH);
}

void CGameCameraManager::LateUpdate() {
  const float dt = engine::Time::deltaTime();
  if (dt <= 0.0f) return;
  CheckResolution();
  // With the frame caches on, a glide at rest and a place or turn that did not change are left
  // as they are (the same picture, less work); off, every step is taken.
  const bool keep = engine::FrameCachesOn();
  GameObject* container = i_objCameraContainer.Get();
  float fovTarget = fDefaultFOV;
  float s = 0.0f;
  if (!m_isCameraPause && container && m_objCamera) {
    const Vec3 c = GlidePlace<false>(container->transform(), vTarget, vVelocity, m_fSmoothTime, dt, keep);
    const Vec3 l = GlidePlace<true>(m_objCamera->transform(), vTargetCamera, vVelocityCamera, m_fSmoothTime, dt, keep);
    if (m_fSmoothTime < 0.5f) m_fSmoothTime += 0.05f;
    const float dx = vTarget.x - c.x;
    const float x = std::fabs(dx) * 1.2f;
    const float e = x == 0.0f ? 0.0f : std::atan2(l.z, x) * 114.59156f + 180.0f;
    fovTarget = std::min(fMaxFOV, fDefaultFOV + e);
    s = dx > 0.0f ? 0.65f : -0.65f;
  }
  fCurrentFOV = SmoothDampAngle(fCurrentFOV, fovTarget, fVelocityFOV, 0.05f, dt, keep);
  if (auto* lens = KeptComponent(m_lens, m_objCamera)) lens->fieldOfView = fCurrentFOV;
  fYaw = SmoothDampAngle(fYaw, s * std::min((fCurrentFOV - fDefaultFOV) * 0.5f, 10.0f), fVelocityYaw, 0.5f, dt, keep);
  fPitch = SmoothDampAngle(fPitch, PitchTarget(), fVeclocityPitch, 0.5f, dt, keep);
  if (m_objCamera) {
    // Turned again only when its angles changed or something else turned it since.
    engine::Transform& t = m_objCamera->transform();
    const Vec3 angles{fPitch, fYaw, vDefaultCameraAngles.z};
    if (!keep || !m_turned || !SameBits(m_turnedAngles, angles) || !SameBits(t.localRotation(), m_turnedRotation)) {
      t.SetLocalEulerAngles(angles);
      m_turned = true;
      m_turnedAngles = angles;
      m_turnedRotation = t.localRotation();
    }
  }
  m_fShownFieldShift = Glide(m_fShownFieldShift, m_fFieldShift, m_fVelocityFieldShift, 0.3f,
                             engine::Time::unscaledDeltaTime(), keep);
  ApplyView();
}

void CGameCameraManager::MoveToFloorView(float fDelay) {
  GameObject* container = i_objCameraContainer.Get();
  if (!container) return;
  const float base = MoveValue() * static_cast<float>(Wave() - 1);
  const bool horizontal = m_gameController ? m_gameController->m_bMoveDirectionHorizontal : true;
  const Vec3 now = container->transform().position();
  const Vec3 target = horizontal ? Vec3{base, m_fYMaxFactor, now.z} : Vec3{0.0f, base + m_fYMaxFactor, now.z};
  TweenArgs args;
  args.name = "floor";
  args.time = 0.7f;
  args.delay = fDelay;
  args.ease = engine::tween::Ease::EaseInOutCubic;
  Tweens::MoveTo(container, target, args);
  // The floor's view is also where tracking begins: until its next update the glide holds
  // the view rather than heading for a target of another floor (or none yet, at the origin).
  vTarget = {target.x, target.y, 0.0f};
  vTargetCamera = {0.0f, 0.0f, -m_fZMaxFactor};
  vVelocity = vVelocityCamera = Vec3{};
  if (m_objCamera) {
    TweenArgs cam = args;
    cam.isLocal = true;
    Tweens::MoveTo(m_objCamera, {0.0f, 0.0f, -m_fZMaxFactor}, cam);
  }
}

void CGameCameraManager::InitCameraPosition() {
  m_isCameraPause = true;
  MoveToFloorView(0.5f);
}

void CGameCameraManager::MoveNextFloor() {
  if (m_gameController && !m_gameController->m_bMoveDirectionHorizontal) m_isCameraPause = true;
  StartRoutine("MoveNextFloorCoroutine");
}

engine::Routine CGameCameraManager::MoveNextFloorCoroutine() {
  co_await engine::WaitSeconds(0.5f);
  m_isCameraPause = true;
  MoveToFloorView(0.0f);
}

void CGameCameraManager::SetCameraSkillMode(bool isTrue, CAIBaseScript* obj, float fDelay) {
  GameObject* container = i_objCameraContainer.Get();
  const engine::Color dark{0.25f, 0.25f, 0.25f, 1.0f};
  const int fxLayer = engine::Layers::NameToLayer("TransparentFX");
  auto* cam = m_objCamera ? m_objCamera->GetComponent<engine::render::WorldCamera>() : nullptr;
  if (isTrue) {
    GameObject* controllerObject = m_gameController ? &m_gameController->gameObject() : nullptr;
    Tweens::StopByName(controllerObject, "floorColor");
    Tweens::StopByName(container, "skill");
    Tweens::StopByName(m_objCamera, "skill");
    Tweens::StopByName(i_objCameraRoot.Get(), "shake");
    ShakeInit();
    if (m_gameController) m_gameController->SetFloorTint(dark);
    m_isCameraPause = true;
    if (!obj || !container) return;
    const CGameManager& gm = CGameManager::Instance();
    const StageType type = gm.m_currentStageInfo ? gm.m_currentStageInfo->nStageType : StageType::NORMAL;
    engine::Transform& figure = obj->transform();
    const Vec3 scale = (type == StageType::AWAR || type == StageType::RAID) ? figure.localScale() : Vec3::One();
    const bool horizontal = m_gameController ? m_gameController->m_bMoveDirectionHorizontal : true;
    float e = figure.localEulerAngles().y == 0.0f ? -2.0f : 2.0f;
    if (figure.localScale().x < 0.0f) e = -e;
    float f = horizontal ? 8.0f : 5.0f;
    float g = -18.0f;
    if (obj->m_heroData && obj->m_heroData->IsSkin()) {
      e *= 1.5f;
      f += horizontal ? 2.0f : 1.0f;
      g = -23.0f;
    }
    const Vec3 p = figure.position() + Vec3{e, f * scale.y, g * scale.z};
    TweenArgs args;
    args.name = "skill";
    args.time = 0.4f;
    args.delay = fDelay;
    args.ease = engine::tween::Ease::EaseInOutCubic;
    Tweens::MoveTo(container, {p.x, p.y, 0.0f}, args);
    if (m_objCamera) {
      TweenArgs local = args;
      local.isLocal = true;
      Tweens::MoveTo(m_objCamera, {0.0f, 0.0f, p.z}, local);
    }
    if (cam && fxLayer >= 0) cam->cullingMask &= ~(1u << fxLayer);
    return;
  }
  if (cam && fxLayer >= 0) cam->cullingMask |= (1u << fxLayer);
  if (m_gameController) {
    CGameController* gc = m_gameController;
    TweenArgs args;
    args.name = "floorColor";
    args.time = 1.0f;
    args.onUpdateColor = [gc](engine::Color c) { gc->SetFloorTint(c); };
    Tweens::ColorTo(&gc->gameObject(), dark, engine::Color::White(), args);
  }
  CameraUpdate(true);
  m_fSmoothTime = 0.05f;
}

void CGameCameraManager::TurnCamera(bool isRight) {
  GameObject* container = i_objCameraContainer.Get();
  if (!container) return;
  Tweens::StopByName(container, "turn");
  float y = isRight ? 10.0f : -10.0f;
  if (engine::EffectRandom::value() > 0.5f) y = -y;
  const float x = engine::EffectRandom::Range(0.0f, 10.0f);
  TweenArgs out;
  out.name = "turn";
  out.time = 0.1f;
  out.ease = engine::tween::Ease::EaseOutCubic;
  out.ignoreTimeScale = true;
  out.isLocal = true;
  engine::Ref<GameObject> ref(container);
  out.onCompleteFn = [ref] {
    if (GameObject* c = ref.Get()) {
      TweenArgs back;
      back.name = "turn";
      back.time = 3.0f;
      back.ignoreTimeScale = true;
      back.isLocal = true;
      Tweens::RotateTo(c, {0.0f, 0.0f, 0.0f}, back);
    }
  };
  Tweens::RotateTo(container, {x, y, 0.0f}, out);
}

void CGameCameraManager::ShakeCamera(float fShakePower, float fShakeTime) {
  GameObject* root = i_objCameraRoot.Get();
  if (!root) return;
  TweenArgs args;
  args.name = "shake";
  args.time = fShakeTime;
  args.isLocal = true;
  args.onComplete = "ShakeInit";
  args.onCompleteTarget = engine::Ref<GameObject>(&gameObject());
  Tweens::ShakePosition(root, {fShakePower, fShakePower, 0.0f}, args);
}

void CGameCameraManager::ShakeInit() {
  if (GameObject* root = i_objCameraRoot.Get()) root->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void CGameCameraManager::SetSkillCameraLayer(bool isTrue) {
  if (!m_objCamera) return;
  auto* cam = m_objCamera->GetComponent<engine::render::WorldCamera>();
  auto* lens = Lens(m_objCamera);
  const int def = engine::Layers::NameToLayer("Default");
  const std::uint32_t bit = def >= 0 ? (1u << def) : 0u;
  if (lens) lens->clearDepthOnly = isTrue;
  if (cam) cam->cullingMask = isTrue ? (cam->cullingMask & ~bit) : (cam->cullingMask | bit);
}
