// The companion of a pooled one-shot particle effect: armed each time its object is switched
// on, it hands the object back to the battle's pool when the effect's time has run out in
// unpaused physics steps, or earlier when the particles have died out. It answers "PauseAll".
#pragma once

#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/render/Effects.h"

class EffectAutoReturnFreePool : public engine::Component {
  ENGINE_COMPONENT(EffectAutoReturnFreePool, engine::Component)

 public:
  static void Bind(engine::ClassBinder<EffectAutoReturnFreePool>& b) {
    b.Method("PauseAll", &EffectAutoReturnFreePool::PauseAll);
  }

  void PauseAll(bool isPause);
  // The object's holder gives it back itself: the self-return is off until the object is
  // switched on again, so the pool never gets the object twice (nor takes it from its next user).
  void LeaveReturnToHolder() { m_isAutoDestory = false; }

  engine::Ref<engine::render::ParticleSystem> particle;
  bool m_isAutoDestory = false;
  float m_fDestoryTime = 0.0f;
  bool m_isTurnOn = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
};
