/*
 * Moves a lever along y with the finger and settles it on release with a tween named "gacha". The
 * tween calls GachaGo or GachaStop by name at its end. A full pull clears m_isDragable, and only
 * the next OnEnable sets it again.
 */
#include "gacha/results/GachaLever.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/tween/SceneTween.h"

using namespace engine;

namespace gacha {

void GachaLever::Bind(ClassBinder<GachaLever>& b) {
  b.Method("GachaGo", &GachaLever::GachaGo);
  b.Method("GachaStop", &GachaLever::GachaStop);
}

void GachaLever::Emit(bool on) {
  for (GameObject* p : {i_objParticleL, i_objParticleR})
    if (p) p->SetActive(on);
}

void GachaLever::OnEnable() {
  Emit(false);
  m_isDragable = true;
  transform().SetLocalPosition({0, kRestY, 0});
}

// Stops a running spring-back, or the tween and the finger would both set the position.
void GachaLever::OnTouchPress(bool pressed) {
  if (pressed && m_isDragable) tween::Tweens::StopByName(&gameObject(), "gacha");
}

bool GachaLever::OnTouchDrag(Vec2 delta) {
  if (!m_isDragable) return true;
  // Touch deltas already come in design units.
  const Vec3 at = transform().localPosition();
  // From rest at 76, a drag of -200 gives -124, low enough for the release to run down to -400.
  transform().SetLocalPosition({0, std::clamp(at.y + delta.y, -300.0f, kRestY), 0});
  Emit(true);
  return true;
}

void GachaLever::OnTouchDragEnd() {
  if (!m_isDragable) return;
  Emit(true);
  tween::TweenArgs args;
  args.name = "gacha";
  args.time = 0.3f;
  args.ease = tween::Ease::EaseInOutCubic;
  args.isLocal = true;
  if (transform().localPosition().y < -100.0f) {
    m_isDragable = false;
    args.onComplete = "GachaGo";
    tween::Tweens::MoveTo(&gameObject(), {0, -400, 0}, std::move(args));
  } else {
    args.onComplete = "GachaStop";
    tween::Tweens::MoveTo(&gameObject(), {0, kRestY, 0}, std::move(args));
  }
}

}  // namespace gacha
