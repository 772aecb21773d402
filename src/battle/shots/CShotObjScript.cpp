/*
 * Takes a pooled shot from launch to its return. Prepare stores the firing data and leaves the hit
 * count at zero, Shot sets the count and starts a three-second countdown, and each physics step
 * then moves the shot along x and looks for one new opponent. A hit lowers the count before its
 * damage is dealt; at zero the flight ends and a short countdown replaces the long one.
 * SetShotData must come before Shot, as it would otherwise wipe the count that lets the shot move.
 */
#include "battle/shots/CShotObjScript.h"

#include <algorithm>

#include "battle/kinds/CUnitKindSteps.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

using engine::render::ParticleSystem;

// ---------------------------------------------------------------------------------------------
// The shared frame

void CShotFrame::Awake() {
  ParticleSystem* p = gameObject().GetComponent<ParticleSystem>();
  if (!p && gameObject().transform().childCount() > 0)
    p = gameObject().transform().GetChild(0)->gameObject().GetComponent<ParticleSystem>();
  particle = engine::Ref<ParticleSystem>(p);
  // The effect's systems are found while the pool fills (behind the loading screen), so a
  // cast's first pause does not look for them.
  if (p && engine::FrameCachesOn()) p->SystemsUnder();
}

void CShotFrame::Prepare(float fSpeed, int nAttackPower, Properties nProperty, bool isTeam, CAIBaseScript* objAttacker,
                         bool isSkillMode, int nBlitzSkill, int nShotIdx) {
  m_isPause = false;
  m_fSpeed = fSpeed;
  m_nAttackPower = nAttackPower;
  m_nProperty = nProperty;
  m_objAttacker = engine::Ref<CAIBaseScript>(objAttacker);
  // Without a firer the controller is null, Opposing then returns null, and a straight shot flies
  // on without hitting.
  m_gameController = objAttacker ? objAttacker->m_gameController : nullptr;
  m_nBlitzSkill = nBlitzSkill;
  m_isTeam = isTeam;
  m_isSkillMode = isSkillMode;
  m_nShotIdx = nShotIdx;
  m_nShot = 0;
  // The right axis points towards the opponents.
  transform().SetEulerAngles(isTeam ? engine::Vec3(0, 0, 0) : engine::Vec3(0, 180, 0));
}

bool CShotFrame::Fly() {
  if (m_isPause || m_nShot < 1) return false;
  engine::Vec3 p = transform().position();
  // With a speed of 2 and a step of 0.02 s this is 2 * 0.02 * 5 = 0.2 units. InWindow accepts a
  // span of 2.1 units, so a standing unit is not jumped over while a step stays shorter than that.
  p.x += (m_isTeam ? 1.0f : -1.0f) * engine::Time::fixedDeltaTime() * m_fSpeed * 5.0f;
  transform().SetPosition(p);
  return true;
}

UnitList* CShotFrame::Opposing() const {
  if (!m_gameController) return nullptr;
  return m_isTeam ? &m_gameController->m_objListEnemy() : &m_gameController->m_objListTeam();
}

int CShotFrame::FirerSkillId() const {
  // Read at the moment of asking, not at launch, so the answer follows the firer's current skill;
  // 0 stands for no firer or no skill.
  const CAIBaseScript* a = m_objAttacker.Get();
  return a && a->m_currentSkillInfo ? a->m_currentSkillInfo->nSkillId : 0;
}

void CShotFrame::PlaceEffect(const std::string& key, const CAIBaseScript& target) {
  CAIBaseScript* a = m_objAttacker.Get();
  if (!a || !a->m_gamePool) return;
  engine::GameObject* o = a->m_gamePool->GetObject(key);
  if (!o) return;
  o->SetActive(true);
  engine::Vec3 p = target.transform().position();
  p.y += engine::Random::Range(-0.2f, 0.2f);
  p.z -= 0.5f;
  o->transform().SetPosition(p);
}

void CShotFrame::StrikeTarget(CAIBaseScript& t) {
  CAIBaseScript* a = m_objAttacker.Get();
  if (!a) return;
  // One draw decides each strike: with factors of 0.15 and 0.10, a roll of 0.2 is critical and 0.3
  // is not. Without a controller the roll is 1, critical only when the factors add up to more than
  // 1.
  const float roll = m_gameController ? m_gameController->GetRandomValue(a->m_nHeroIndex, m_isTeam) : 1.0f;
  const int property = static_cast<int>(m_nProperty);
  if (roll < a->m_heroStat.fCriticalFactor + a->FCriticalFactor()) {
    const int power = static_cast<int>(a->m_fCriticalPower * static_cast<float>(m_nAttackPower));
    // A critical hit for which Attacked returns false brings none of the states below, nor
    // DoCritial. The states are tested independently, so one hit can bring several.
    if (power <= 0 || !t.Attacked(power, property, true, a, true)) return;
    using A = AttackType;
    auto on = [a](A k) { return a->m_isCriticalAttackType[static_cast<int>(k)]; };
    if (on(A::STUN)) t.DoStun(a->m_fCriticalStunTime);
    if (on(A::GLACIAL)) t.DoGlacial(3, false);
    if (on(A::SLOW)) t.DoSlow(5);
    if (on(A::DISEASE)) t.DoDisease(5);
    if (on(A::POISON)) t.DoPoison(m_nAttackPower, a, 5);
    if (on(A::CHARM)) t.DoCharm(2);
    if (on(A::SILENCE)) t.DoSilence(2);
    if (on(A::STONE)) t.DoStone(3, false);
    if (on(A::REFLUX)) t.DoReflux(3);
    if (on(A::OVERCOST)) t.DoOverCostMana(3);
    if (on(A::BLEEDING)) t.DoBleeding(5);
    a->DoCritial();
  } else if (m_nAttackPower > 0) {
    t.Attacked(m_nAttackPower, property, false, a, true);
  }
}

void CShotFrame::PauseAll(bool isPause) {
  if (ParticleSystem* p = particle.Get()) {
    if (isPause) p->Pause(true);
    else p->Play(true);
  }
  m_isPause = isPause;
}

void CShotFrame::StopAll() {
  m_nShot = 0;
  StartReturn(0.1f);
}

void CShotFrame::StartReturn(float fTime) {
  // An earlier countdown must go first: left running, the three-second one from Shot would return
  // the object a second time, perhaps during its next use.
  StopAllRoutines();
  StartRoutine(ReturnPool(fTime));
}

engine::Routine CShotFrame::ReturnPool(float fTime) {
  // Counted once per rendered frame by the physics step length, so its length follows the
  // frame rate; a paused shot's countdown waits.
  for (;;) {
    if (m_isPause) {
      co_await engine::NextFrame();
      continue;
    }
    if (fTime <= 0.0f) break;
    // With a step of 0.02, a time of 3 takes about 150 frames: 2.5 s at 60 frames per second, 5 s
    // at 30.
    fTime -= engine::Time::fixedDeltaTime();
    co_await engine::NextFrame();
  }
  OnReturn();
  CAIBaseScript* a = m_objAttacker.Get();
  IUnitPool* pool = a ? a->m_gamePool : nullptr;
  if (pool) pool->ReturnObject(&gameObject());
  gameObject().SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// The straight shot

void CShotObjScript::SetShotData(float fSpeed, int nAttackPower, float, Properties nProperty, bool isTeam,
                                 CAIBaseScript* objAttacker, bool isSkillMode, int nBlitzSkill, int nShotIdx) {
  m_objTarget = {};
  // The object is reused, so a list left from the last flight would make this one pass through
  // those units.
  m_listTarget.clear();
  Prepare(fSpeed, nAttackPower, nProperty, isTeam, objAttacker, isSkillMode, nBlitzSkill, nShotIdx);
}

void CShotObjScript::Shot() {
  const CAIBaseScript* a = m_objAttacker.Get();
  if (m_isSkillMode) {
    switch (FirerSkillId()) {
      case 122:
      case 126:
      case 141:
      case 216:
      case 218:
      case 223:
      case 224:
      case 259: m_nShot = 10; break;
      case 91:
      case 181:
      case 247:
      case 285:
      case 286: m_nShot = 2; break;
      default: m_nShot = 1; break;
    }
  } else {
    m_nShot = a && a->m_isDoubleShot ? 2 : 1;
  }
  m_isMainTarget = true;
  // Bounds the whole flight: a shot that hits too few units goes back when this ends, and a hit
  // that leaves the count above zero does not restart it.
  StartReturn(3.0f);
}

void CShotObjScript::FixedUpdate() {
  if (!Fly()) return;
  UnitList* list = Opposing();
  if (!list) return;
  CAIBaseScript* u = FirstInWindow(*list, unit_kind::WorldX(*this), [this](CAIBaseScript& t) {
    if (&t == m_objTarget.Get() || t.m_isHideTarget || t.State() == AIState::Init || !unit_kind::IsUsable(t))
      return false;
    return std::none_of(m_listTarget.begin(), m_listTarget.end(), [&t](const auto& r) { return r.Get() == &t; });
  });
  if (!u) return;
  m_objTarget = engine::Ref<CAIBaseScript>(u);
  m_listTarget.push_back(m_objTarget);
  // Lowered before Attack, whose last line checks for zero to end the flight.
  m_nShot -= 1;
  Attack();
}

void CShotObjScript::Attack() {
  CAIBaseScript* a = m_objAttacker.Get();
  CAIBaseScript* target = m_objTarget.Get();
  if (!a || !target) return;
  const int skillId = FirerSkillId();
  const bool splash = m_isSkillMode && (skillId == 3 || skillId == 114 || skillId == 142 || skillId == 243 ||
                                        skillId == 244 || skillId == 257 || skillId == 274 || skillId == 292);
  if (splash) {
    if (UnitList* list = Opposing()) {
      const float x = target->PositionX();
      // A copy, because a hit that changes the side's list would upset a loop over the list
      // itself.
      const UnitList copy = *list;
      for (const auto& r : copy) {
        CAIBaseScript* u = r.Get();
        // The target is struck through this loop too; with it at x 10, units from 7 to 13 are
        // reached, ends included.
        if (u && unit_kind::IsUsable(*u) && !u->m_isHideTarget && std::fabs(u->PositionX() - x) <= 3.0f)
          u->SkillAttacked(a, m_nBlitzSkill, false, 1);
      }
    }
  } else {
    if (!unit_kind::IsUsable(*target) || target->m_isHideTarget) return;
    if (m_isSkillMode) target->SkillAttacked(a, m_nBlitzSkill, m_isMainTarget, m_nShotIdx);
    else StrikeTarget(*target);
  }
  // Looked up again, since the hit may have removed the unit.
  if ((target = m_objTarget.Get())) {
    std::string key;
    const Properties p = a->m_heroStat.nProperty;
    if (a->m_heroStat.nUnitType == UnitType::D) {
      key = "heal_att_m";
    } else if (a->m_heroStat.nUnitType == UnitType::C) {
      key = std::string("attack_") + unit_kind::ElementName(p);
    } else {
      const int base = a->m_heroData ? a->m_heroData->nBaseHeroId : 0;
      const int design = a->m_heroData ? a->m_heroData->nDesignId : 0;
      key = base == 619     ? "octa_attack_b"
            : base == 654   ? "grid_attack_b"
            : base == 647   ? "647_attack_b"
            : design == 699 ? "arrow_699_Hit"
                            : std::string("magic_") + unit_kind::ElementLetter(p) + "_att_m";
    }
    PlaceEffect(key, *target);
    m_isMainTarget = false;
    target->PlaySFX(SFXSound::BOW_ATTACK);
  }
  if (m_nShot < 1) StartReturn(0.1f);
}
