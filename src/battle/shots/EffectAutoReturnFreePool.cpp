/*
 * Times a one-shot particle effect and returns its object to the pool. OnEnable arms the timer
 * with the effect's duration, FixedUpdate runs it down, and PauseAll stops and restarts it
 * together with the particles.
 */
#include "battle/shots/EffectAutoReturnFreePool.h"

#include "battle/controller/CGameSpawnSystem.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

using engine::render::ParticleSystem;

void EffectAutoReturnFreePool::Awake() {
  ParticleSystem* p = gameObject().GetComponent<ParticleSystem>();
  if (!p && gameObject().transform().childCount() > 0)
    p = gameObject().transform().GetChild(0)->gameObject().GetComponent<ParticleSystem>();
  particle = engine::Ref<ParticleSystem>(p);
}

void EffectAutoReturnFreePool::OnEnable() {
  ParticleSystem* p = particle.Get();
  // A looping effect is returned by whoever owns it.
  if (!p || p->loop) return;
  m_isAutoDestory = true;
  m_fDestoryTime = p->duration;
  m_isTurnOn = true;
}

void EffectAutoReturnFreePool::FixedUpdate() {
  if (!m_isAutoDestory) return;
  ParticleSystem* p = particle.Get();
  if (p && p->IsAlive(true)) {
    if (m_isTurnOn) m_fDestoryTime -= engine::Time::fixedDeltaTime();
    // Particles still alive past their duration do not delay the return; particles that died
    // sooner, or are gone, skip this wait.
    if (m_fDestoryTime >= 0.0f) return;
  }
  // Disarmed first, so one switch-on leads to one return.
  m_isAutoDestory = false;
  gameObject().SetActive(false);
  if (CGameSpawnSystem* pool = CGameSpawnSystem::Instance()) pool->ReturnObject(&gameObject());
}

void EffectAutoReturnFreePool::PauseAll(bool isPause) {
  ParticleSystem* p = particle.Get();
  if (!p) return;
  if (isPause) {
    if (p->isPlaying()) {
      p->Pause(true);
      m_isTurnOn = false;
    }
  } else if (p->isPaused()) {
    p->Play(true);
    m_isTurnOn = true;
  }
}
