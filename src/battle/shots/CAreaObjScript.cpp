/*
 * Runs a timed ground strike: SetData copies what it needs from the caster, works out the number
 * of strikes and starts one routine, which alternates SkillAttack with a wait of one second. When
 * the count is used up or the caster is gone, that routine ends through StopAll, which swaps it
 * for ReturnPool. The routines share m_nCount and m_isPause, so both are set before the ticking
 * starts.
 */
#include "battle/shots/CAreaObjScript.h"

#include <algorithm>
#include <cmath>

#include "battle/kinds/CUnitKindSteps.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

using engine::render::ParticleSystem;

void CAreaObjScript::Awake() {
  ParticleSystem* p = gameObject().GetComponent<ParticleSystem>();
  // The object's own particle system comes first; only without one is the first child asked, so
  // particle can still end up empty.
  if (!p && gameObject().transform().childCount() > 0)
    p = gameObject().transform().GetChild(0)->gameObject().GetComponent<ParticleSystem>();
  particle = engine::Ref<ParticleSystem>(p);
}

void CAreaObjScript::SetData(CAIBaseScript* objAttacker, int nBlitzSkill) {
  m_isPause = false;
  m_objAttacker = engine::Ref<CAIBaseScript>(objAttacker);
  m_nBlitzSkill = nBlitzSkill;
  m_isTeam = objAttacker && objAttacker->m_isTeam;
  m_gameController = objAttacker ? objAttacker->m_gameController : nullptr;
  pool_ = objAttacker ? objAttacker->m_gamePool : nullptr;
  m_nCount = 0;
  if (objAttacker && objAttacker->m_currentSkillInfo) {
    const auto& subs = objAttacker->m_currentSkillInfo->fSkillSubPowers;
    const int last = static_cast<int>(subs.size()) - 1;
    // Skill levels count from 1 and the table from 0, and levels beyond the table use its last
    // entry. With three entries, level 2 reads index 1 and level 5 reads index 2; an entry of 3.2
    // gives 4 strikes.
    const int level = std::clamp(objAttacker->m_heroStat.nActiveSkillLevel - 1, 0, last);
    m_nCount = static_cast<int>(std::ceil(subs[static_cast<std::size_t>(level)]));
  }
  transform().SetEulerAngles(engine::Vec3(0.0f, m_isTeam ? 0.0f : 180.0f, 0.0f));
  // A reused object may still have a routine from its last use; left running, it would use up the
  // new count or return the object early.
  StopAllRoutines();
  StartRoutine(StartAreaDamage());
}

engine::Routine CAreaObjScript::StartAreaDamage() {
  for (;;) {
    // Tested before each strike, so a count of 0 deals no damage at all. After the last strike the
    // one-second wait still runs before this ends the area.
    if (m_nCount < 1 || !m_objAttacker.Get()) {
      StopAll();
      co_return;
    }
    SkillAttack();
    m_nCount -= 1;
    while (m_isPause) co_await engine::WaitFixedStep();
    for (float t = 1.0f; t > 0.0f; t -= engine::Time::fixedDeltaTime()) co_await engine::WaitFixedStep();
    while (!m_gameController || m_gameController->GetGameStatus() != GameStatus::GAME) co_await engine::WaitFixedStep();
  }
}

void CAreaObjScript::SkillAttack() {
  CAIBaseScript* a = m_objAttacker.Get();
  if (!a || !m_gameController) return;
  UnitList& list = m_isTeam ? m_gameController->m_objListEnemy() : m_gameController->m_objListTeam();
  // Walks a copy, so a hit that changes the controller's list cannot upset the loop.
  const UnitList copy = list;
  const float x = transform().position().x;
  for (const auto& r : copy) {
    CAIBaseScript* u = r.Get();
    if (!u || !u->gameObject().activeInHierarchy() || u->m_isHideTarget) continue;
    const AIState s = u->State();
    if (s == AIState::Init || s == AIState::Die || s == AIState::Cyclone) continue;
    // The edge is excluded: with range 2.5 and the area at x 3, a unit at 5.4 is hit and one at
    // 5.5 is not.
    if (std::fabs(u->PositionX() - x) < m_fRange) u->SkillAttacked(a, m_nBlitzSkill, false, 1);
  }
}

void CAreaObjScript::StopAll() {
  // The stop has to come first, or it would also end the ReturnPool routine started next.
  StopAllRoutines();
  StartRoutine(ReturnPool(0.1f));
}

engine::Routine CAreaObjScript::ReturnPool(float fTime) {
  while (fTime > 0.0f) {
    if (!m_isPause) fTime -= engine::Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
  if (pool_) pool_->ReturnObject(&gameObject());
  if (ParticleSystem* p = particle.Get()) p->gameObject().SetActive(true);
  gameObject().SetActive(false);
}

void CAreaObjScript::PauseAll(bool isPause) {
  if (ParticleSystem* p = particle.Get()) {
    if (isPause) p->Pause(true);
    else p->Play(true);
  }
  m_isPause = isPause;
}
