// The effect scripts of skill ids 276 to 319 on the target of one hit, the last of the table:
// transformations, missing-life damage, the per-second loops, the tornado, the taunt counter
// and the skin swap. Ids above 319 have no script.
#include <algorithm>
#include <utility>
#include <vector>

#include "battle/skill/ISkillHandOver.h"
#include "battle/skill/SkillEffects.h"
#include "battle/skill/SkillTerms.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

using engine::Routine;
using engine::WaitFixedStep;
using namespace skill_fx;

namespace {

using skill_hit::EndStep;
using skill_hit::ShakeTail;
using skill_hit::Wait;

float Dt() { return engine::Time::fixedDeltaTime(); }
void SkillEffects276To319Poison(CAIBaseScript& t, SkillHit& h, int ticks) { t.DoPoison(h.nAttack, Caster(h), ticks); }
constexpr std::initializer_list<AttackType> kSkillEffects276To319Guard = {AttackType::ALL, AttackType::KNOCKBACK,
                                                                          AttackType::CYCLONE};
// The share of the life the caster has lost; never less than 1 of damage.
int MissingLifeDamage(const SkillHit& h) {
  const CAIBaseScript* a = Caster(h);
  const int lost = a ? a->m_nLife - a->m_heroStat.nHP : 0;
  const int v = static_cast<int>(h.fSkillPower * static_cast<float>(lost) * 0.01f);
  return v >= 0 ? -1 : v;
}
// Towers, dragons and bosses are never lifted or held.
bool Unmovable(const CAIBaseScript& t) {
  if (t.State() == AIState::Die) return true;
  if (!t.m_heroData) return false;
  const UnitType k = t.m_heroData->nUnitType;
  return k == UnitType::BT || k == UnitType::G || t.m_heroData->nHeroId > 9000;
}
Routine SkillEffects276To319StepWhile(std::function<bool()> holds) {
  while (holds()) co_await WaitFixedStep();
}
Routine CountFree(SkillHit& h, float seconds) {
  h.fWaitTime = seconds;
  while (h.fWaitTime > 0.0f) {
    h.fWaitTime -= Dt();
    co_await WaitFixedStep();
  }
}
Routine SkillEffects276To319FiveWith(CAIBaseScript& t, SkillHit& h, float interval, bool waitFirst, int v,
                                     HitFlags flags = {}) {
  co_await FiveHits(t, h, interval, waitFirst, [&t, &h, v, flags](int) { Hit(t, h, v, flags); });
}
// The attached effect taken back before the end step: off the list, detached, returned.
void Detach(CAIBaseScript& t, SkillHit& h) {
  engine::GameObject* o = h.obj.Get();
  if (o) {
    std::erase_if(t.m_listAttackEffects, [o](const engine::Ref<engine::GameObject>& r) { return r.Get() == o; });
    o->transform().SetParent(nullptr, true);
    o->SetActive(false);
    if (t.m_gamePool) t.m_gamePool->ReturnObject(o);
  }
  h.obj = engine::Ref<engine::GameObject>();
}
// One step of a per-second loop: true when a second of unpaused time is full (fTime restarts).
bool SecondDone(CAIBaseScript& t, SkillHit& h) {
  if (!t.m_isPause) h.fTime += Dt();
  if (h.fTime <= 1.0f) return false;
  h.fTime = 0.0f;
  return true;
}
// The third effect attached by the script; an ally target already wears the one the hit's
// prologue attached, which is kept so that only one is on its list and goes back once.
void AttachThird(CAIBaseScript& t, SkillHit& h, bool atCentre) {
  if (!h.obj.Get()) AttachTo(t, h, Info(h).strSkillEffect3, atCentre);
}
void AttachThirdToFigure(CAIBaseScript& t, SkillHit& h, bool unitScale) {
  if (!h.obj.Get()) AttachToFigure(t, h, Info(h).strSkillEffect3, unitScale);
}
// "heal" in front of the figure and "heal_m" in front of the unit.
void HealEffects(CAIBaseScript& t) {
  if (!t.m_gamePool) return;
  const std::pair<const char*, engine::Vec3> at[] = {{"heal", FigureTransform(t).position()},
                                                     {"heal_m", t.transform().position()}};
  for (const auto& [key, where] : at)
    if (engine::GameObject* o = t.m_gamePool->GetObject(key)) {
      o->SetActive(true);
      o->transform().SetPosition(where + engine::Vec3(0.0f, 0.0f, -0.5f));
    }
}

Routine Sheep276(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.2f);
  SlowMotion(t);
  t.DoSheep(h.fSkillPower, 10005);
  SkillEffects276To319Poison(t, h, static_cast<int>(h.fSkillPower));
  co_await WaitFixedStep();
  co_await SkillEffects276To319StepWhile([&t] { return t.m_fSheepTime > 0.0f; });
  EndStep(t, h);
}
Routine Monkey277(CAIBaseScript& t, SkillHit& h) {
  Hit(t, h, Percent(h.fSkillSubPower, h.nHP));
  t.DoMonkey(Sub(h, 0));
  EndStep(t, h);
  co_return;
}
Routine Missing278(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.4f);
  h.nAttackPower = MissingLifeDamage(h);
  SlowMotion(t);
  Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  ShakeTail(t, h);
}
// 279: attack up, and less damage from the unit types C, D and E, all taken back exactly.
Routine Ward279(CAIBaseScript& t, SkillHit& h) {
  h.fTime = h.fSkillPower;
  AttackBuff(t, h, Sub(h, 0));
  auto& f = t.m_fUnitTypeDamageFactor;
  h.fDamageFactorC = f[2] * h.fSkillSubPower * 0.01f;
  h.fDamageFactorD = f[3] * h.fSkillSubPower * 0.01f;
  h.fDamageFactorE = f[4] * h.fSkillSubPower * 0.01f;
  f[2] -= h.fDamageFactorC;
  f[3] -= h.fDamageFactorD;
  f[4] -= h.fDamageFactorE;
  co_await TimedBuff(t, h, h.fSkillPower);
  UndoAttackBuff(t, h);
  f[2] += h.fDamageFactorC;
  f[3] += h.fDamageFactorD;
  f[4] += h.fDamageFactorE;
  EndStep(t, h);
}
Routine Taunt280(CAIBaseScript& t, SkillHit& h) {
  Hit(t, h, -h.nAttackPower);
  t.DoSuperMan(h.fSkillSubPower, true);
  t.DoAggro(h.fSkillSubPower, false);
  co_await TimedBuff(t, h, h.fSkillSubPower);
  co_await SkillEffects276To319StepWhile([&t] { return t.m_fAggroTime > 0.0f; });
  EndStep(t, h);
}
Routine LifeShare281(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  if (h.isMainTarget) PlaceAt(t, h, Info(h).strSkillEffect2);
  Hit(t, h);
  t.SetLifeMode(1.0f - h.fSkillSubPower * 0.01f, Caster(h), false, true);
  ShakeTail(t, h);
  co_return;
}
Routine Critical282(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  CriticalHit(t, h, h.nAttackPower, {.isDieFeedback = true});
  ShakeTail(t, h);
  co_return;
}
Routine Sheep283(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  t.DoSheep(h.fSkillSubPower, 10006);
  EndStep(t, h);
  co_return;
}
Routine Poison284(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  if (h.isMainTarget) PlaceAt(t, h, Info(h).strSkillEffect2);
  Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  SkillEffects276To319Poison(t, h, static_cast<int>(Sub(h, 1)));
  t.DoSlow(Sub(h, 1));
  EndStep(t, h);
  co_return;
}
Routine Frost285(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  t.DoGlacial(Sub(h, 0), false);
  EndStep(t, h);
  co_return;
}
Routine Charm286(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  SkillEffects276To319Poison(t, h, static_cast<int>(Sub(h, 0)));
  t.DoCharm(Sub(h, 0));
  EndStep(t, h);
  co_return;
}
// 287 disease, 288 freeze, 289 stone after a critical with skill feedback.
Routine Critical287(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  CriticalHit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  const int id = Info(h).nSkillId;
  if (id == 287) t.DoDisease(Sub(h, 2));
  else if (id == 288) t.DoGlacial(Sub(h, 2), false);
  else t.DoStone(Sub(h, 2), false);
  EndStep(t, h);
  co_return;
}
// 290: one hit a second, (int)sub-power of them, with the third effect on the figure.
Routine Burn290(CAIBaseScript& t, SkillHit& h) {
  AttachThirdToFigure(t, h, false);
  for (h.i = 0; h.i < static_cast<int>(h.fSkillSubPower); h.i += 1) {
    while (t.m_isPause) co_await WaitFixedStep();
    co_await CountFree(h, 1.0f);
    Hit(t, h);
  }
  Detach(t, h);
  EndStep(t, h);
}
Routine Stun291(CAIBaseScript& t, SkillHit& h) {
  co_await CountFree(h, 0.2f);
  PlayOnCaster(h, Info(h).strSoundSub);
  SlowMotion(t);
  Hit(t, h);
  t.DoStun(Sub(h, 0));
  ShakeTail(t, h);
}
Routine Purge292(CAIBaseScript& t, SkillHit& h) {
  co_await DispelWindow(t, h);
  Restore(t, h);
  SlowMotion(t);
  Shake(t, h);
  co_await SkillEffects276To319FiveWith(t, h, 0.1f, true, h.nAttackPower);
  t.DoStun(Sub(h, 0));
  EndStep(t, h);
}
// 293: the tornado lifts the target's figure, shrunk to 0.7, for sub-power - 0.3 s, spinning
// and drifting back, then drops it in 0.3 s; the unit itself stays on the ground (its
// targeting and life gauge follow the unit). A unit dying on the way still falls and is put
// back.
Routine Tornado293(CAIBaseScript& t, SkillHit& h) {
  Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  if (Unmovable(t)) {
    EndStep(t, h);
    co_return;
  }
  // Looked up at each use (the figure's object may go while the routine waits); without a
  // figure nothing is lifted, so the unit never leaves its place.
  const auto figure = [&t]() { return t.i_objCharacter ? t.i_objCharacter->transform() : nullptr; };
  if (engine::Transform* f = figure()) f->SetLocalScale(engine::Vec3(0.7f, 0.7f, 0.7f));
  AttachThirdToFigure(t, h, true);
  t.m_isStopStatus = true;
  h.fDamageTime = h.fSkillSubPower - 0.3f;
  t.ChangeCharacterAnimation("tornado");
  if (t.i_objCharacter) t.i_objCharacter->SetTimeScale(0.1f);
  if (t.State() != AIState::Die) {
    t.StopState();
    co_await WaitFixedStep();
    if (t.State() != AIState::Die) t.State(AIState::Cyclone);
  }
  while (h.fDamageTime > 0.0f) {
    if (!t.m_isPause) {
      const float step = Dt();
      h.fDamageTime -= step;
      engine::Transform* f = figure();
      engine::Vec3 p = f ? f->localPosition() : engine::Vec3(0.0f, 0.0f, 0.0f);
      if (h.fDamageTime > 0.0f) p.y += step * 6.0f;
      t.Move(-1.0f, false, true);
      if (f) f->SetLocalPosition(engine::Vec3(0.0f, std::clamp(p.y, 0.0f, 4.0f), 0.0f));
    }
    co_await WaitFixedStep();
  }
  h.fDamageTime = 0.3f;
  if (t.i_objCharacter) t.i_objCharacter->SetTimeScale(1.0f);
  if (t.State() != AIState::Die) {
    t.State(AIState::Idle);
    t.NextState();
  }
  while (h.fDamageTime > 0.0f) {
    if (!t.m_isPause) {
      const float step = Dt();
      h.fDamageTime -= step;
      if (engine::Transform* f = figure()) {
        engine::Vec3 p = f->localPosition();
        p.y = std::clamp(p.y - 15.0f * step, 0.0f, 6.0f);
        f->SetLocalPosition(p);
      }
    }
    co_await WaitFixedStep();
  }
  Detach(t, h);
  if (engine::Transform* f = figure()) {
    const float s = t.m_fScaleFactor;
    f->SetLocalScale(engine::Vec3(s, s, s));
    f->SetLocalPosition(engine::Vec3(0.0f, 0.0f, 0.0f));
  }
  t.m_isStopStatus = false;
  EndStep(t, h);
}
// 294: cleansed, invincible, guarded and stronger, outlined in yellow while it lasts; another
// unit's cool-down is shortened.
Routine Champion294(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Shake(t, h);
  if (Caster(h) != &t) t.m_fSkillCoolTime = std::clamp(t.m_fSkillCoolTime - h.fSkillSubPower, 0.0f, 9999999.0f);
  h.fTime = Sub(h, 0);
  t.InitStatus();
  t.DoSuperMan(Sub(h, 0), false);
  Protect(t, kSkillEffects276To319Guard, 2.0f);
  AttackBuff(t, h, h.fSkillPower);
  const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
  if (t.i_objCharacter) t.i_objCharacter->SetTint(white, 0.0f, false, engine::Color(1.0f, 0.92f, 0.016f, 1.0f), 0.03f);
  co_await TimedBuff(t, h, Sub(h, 0));
  t.m_isSuperBuff = false;
  t.ChangeCharacterColor(white, 0.0f, false);
  Protect(t, kSkillEffects276To319Guard, -2.0f);
  UndoAttackBuff(t, h);
  EndStep(t, h);
}
Routine Poison295(CAIBaseScript& t, SkillHit& h) {
  Hit(t, h);
  SlowMotion(t);
  Shake(t, h);
  SkillEffects276To319Poison(t, h, static_cast<int>(h.fSkillSubPower));
  EndStep(t, h);
  co_return;
}
Routine Silence296(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Shake(t, h);
  Hit(t, h, h.nAttackPower, {.isDieFeedback = true});
  t.DoSilence(h.fSkillSubPower);
  EndStep(t, h);
  co_return;
}
// 297: two counts that run through a pause, then a wait-first series that shakes each hit.
Routine Series297(CAIBaseScript& t, SkillHit& h) {
  co_await CountFree(h, 0.1f);
  SlowMotion(t);
  co_await CountFree(h, 0.2f);
  co_await FiveHits(t, h, 0.1f, true, [&t, &h](int) {
    Shake(t, h);
    Hit(t, h);
  });
  t.DoStun(Sub(h, 0));
  t.DoBleeding(Sub(h, 0));
  EndStep(t, h);
}
Routine Purge298(CAIBaseScript& t, SkillHit& h) {
  co_await DispelWindow(t, h);
  Restore(t, h);
  SlowMotion(t);
  Shake(t, h);
  co_await SkillEffects276To319FiveWith(t, h, 0.1f, true, h.nAttackPower);
  if (Unmovable(t)) {
    EndStep(t, h);
    co_return;
  }
  AttachThirdToFigure(t, h, true);
  co_await Wait(t, h, h.fSkillSubPower);
  Shake(t, h);
  // The fourth effect hangs on the figure too, but off the list: the end step leaves it.
  if (!Info(h).strSkillEffect4.empty() && t.m_gamePool)
    if (engine::GameObject* o = t.m_gamePool->GetObject(Info(h).strSkillEffect4)) {
      o->transform().SetLocalScale(engine::Vec3(1.0f, 1.0f, 1.0f));
      o->transform().SetParent(&FigureTransform(t), false);
      o->transform().SetLocalPosition(engine::Vec3(0.0f, 0.0f, -0.6f));
      o->transform().SetEulerAngles(t.m_isTeam ? t.m_vOriginal : t.m_vReverse);
      o->SetActive(true);
      h.objEffect = engine::Ref<engine::GameObject>(o);
    }
  Hit(t, h, static_cast<int>(Sub(h, 0) * static_cast<float>(h.nAttackPower)));
  EndStep(t, h);
}
Routine LifeShare299(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  t.SetLifeMode(1.0f - h.fSkillSubPower * 0.01f, Caster(h), false, true);
  Shake(t, h);
  t.DoGlacial(Sub(h, 0), false);
  EndStep(t, h);
  co_return;
}
Routine Charm300(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  Shake(t, h);
  t.DoCharm(Sub(h, 0));
  t.DoDisease(Sub(h, 0));
  EndStep(t, h);
  co_return;
}
// 301: the caster freezes itself and heals (int)sub[0] once a second, (int)sub-power times.
Routine Ice301(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    SlowMotion(t);
    Hit(t, h);
    ShakeTail(t, h);
    co_return;
  }
  if (Caster(h) == &t) {
    t.DoGlacial(static_cast<float>(static_cast<int>(h.fSkillSubPower)), false);
    h.nCount = static_cast<int>(h.fSkillSubPower);
    h.fTime = 0.0f;
    while (h.nCount >= 1) {
      if (SecondDone(t, h)) {
        HealEffects(t);
        t.SetHeal(static_cast<int>(Sub(h, 0)), h.nProperty, &t);
        h.nCount -= 1;
      }
      co_await WaitFixedStep();
    }
  }
  EndStep(t, h);
}
Routine Missing302(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    h.nAttackPower = MissingLifeDamage(h);
    SlowMotion(t);
    Hit(t, h);
    ShakeTail(t, h);
    co_return;
  }
  if (Caster(h) == &t) {
    co_await Wait(t, h, 0.5f);
    Hit(t, h, Percent(h.fSkillSubPower, h.nHP));
  }
  EndStep(t, h);
}
Routine Frost303(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  Shake(t, h);
  t.DoGlacial(Sub(h, 0), false);
  EndStep(t, h);
  co_return;
}
// 304: frozen once the knock-back has played out (at once when it cannot be knocked back).
Routine Frost304(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  KnockbackState(t);
  Hit(t, h);
  Shake(t, h);
  co_await AfterKnockbackWait(t, h);
  if (t.State() != AIState::Cyclone) t.DoGlacial(Sub(h, 0), false);
  EndStep(t, h);
}
Routine Stone305(CAIBaseScript& t, SkillHit& h) {
  if (h.isMainTarget) {
    SlowMotion(t);
    Hit(t, h);
    Shake(t, h);
    t.DoSilence(Sub(h, 0));
    t.DoStone(Sub(h, 0), false);
  } else {
    t.DoStone(Sub(h, 1), false);
  }
  EndStep(t, h);
  co_return;
}
Routine LifeShare306(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  Shake(t, h);
  if (h.isMainTarget) {
    t.SetLifeMode(1.0f - h.fSkillSubPower * 0.01f, Caster(h), false, true);
    t.DoStun(Sub(h, 0));
  }
  EndStep(t, h);
  co_return;
}
// 307: the caster's defence grows with its stored rewards; the others take (int)sub[0] hits,
// one a second after the first.
Routine Burn307(CAIBaseScript& t, SkillHit& h) {
  if (Caster(h) == &t) {
    h.fFactor = h.fSkillSubPower * 0.01f * static_cast<float>(t.m_nSkillRewardCount);
    t.m_fDefenceFactor += h.fFactor;
    co_await Wait(t, h, Sub(h, 1));
    t.m_fDefenceFactor -= h.fFactor;
  } else {
    AttachTo(t, h, Info(h).strSkillEffect4);
    SlowMotion(t);
    Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
    Shake(t, h);
    h.nCount = static_cast<int>(Sub(h, 0)) - 1;
    h.fTime = 0.0f;
    while (h.nCount >= 1) {
      if (SecondDone(t, h)) {
        Hit(t, h);
        h.nCount -= 1;
      }
      co_await WaitFixedStep();
    }
  }
  EndStep(t, h);
}
Routine Poison308(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h, h.nAttackPower, {.isSkillFeedback = true});
  Shake(t, h);
  t.DoGlacial(Sub(h, 0), false);
  SkillEffects276To319Poison(t, h, static_cast<int>(Sub(h, 0)));
  EndStep(t, h);
  co_return;
}
// 309: the first shot only charms; later shots come back after sub[1] with a second hit.
Routine Charm309(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Hit(t, h);
  Shake(t, h);
  t.DoCharm(Sub(h, 0));
  if (h.nSkillCount < 2) {
    EndStep(t, h);
    co_return;
  }
  AttachThirdToFigure(t, h, true);
  co_await Wait(t, h, Sub(h, 1));
  PlaceAt(t, h, Info(h).strSkillEffect2);
  Hit(t, h);
  ShakeTail(t, h);
}
// 310: a sheep that takes the sub-power damage once a second (double on the unit type D).
Routine Sheep310(CAIBaseScript& t, SkillHit& h) {
  co_await Wait(t, h, 0.2f);
  SlowMotion(t);
  Shake(t, h);
  const CAIBaseScript* a = Caster(h);
  t.DoSheep(h.fSkillPower + (a ? a->m_fSheepTimeBonusFactor : 0.0f), 10007);
  co_await WaitFixedStep();
  AttachThird(t, h, false);
  while (t.m_fSheepTime > 0.0f) {
    h.nAttackPower = SubDamage(h);
    if (t.m_heroStat.nUnitType == UnitType::D) h.nAttackPower = Doubled(h.nAttackPower);
    Hit(t, h);
    while (t.m_isPause) co_await WaitFixedStep();
    co_await CountFree(h, 1.0f);
  }
  EndStep(t, h);
}
// 311: the taunt; what the taunting unit took in the meantime goes back as counter hits on the
// opponents near its closest target. The counter hits run this script on them, so they go out
// only when the taunting unit is the caster (its current skill is then this one).
Routine Taunt311(CAIBaseScript& t, SkillHit& h) {
  if (IsEnemy(t, h)) {
    SlowMotion(t);
    KnockbackState(t);
    Hit(t, h, h.nSkillCount);
    EndStep(t, h);
    co_return;
  }
  t.ChangeCharacterAnimation("skill3");
  h.initDamage = t.BattleResult.nDefense;
  h.fTime = Sub(h, 0);
  t.DoAggro(Sub(h, 0), false);
  t.m_fSkillMoveStopTime += 1.0f;
  h.fDefenseFactor = Sub(h, 1);
  t.m_fDefenceFactor += h.fDefenseFactor * 0.01f;
  co_await Wait(t, h, Sub(h, 0));
  t.m_fDefenceFactor -= h.fDefenseFactor * 0.01f;
  t.ChangeCharacterAnimation("skill4");
  SlowMotion(t);
  co_await Wait(t, h, 0.6f);
  const std::int64_t taken = t.BattleResult.nDefense - h.initDamage;
  std::vector<engine::Ref<CAIBaseScript>> near;
  if (t.m_gameController) {
    const UnitList& list = t.m_isTeam ? t.m_gameController->m_objListEnemy() : t.m_gameController->m_objListTeam();
    near.assign(list.begin(), list.end());
  }
  t.SetClosestTarget(false);
  CAIBaseScript* closest = t.m_objTarget.Get();
  if (closest && t.State() != AIState::Die) {
    PlaceAt(t, h, Info(h).strSkillEffect4);
    const float x = closest->transform().position().x;
    const int counter = static_cast<int>(h.fSkillPower * static_cast<float>(taken) * -0.01f);
    if (Caster(h) == &t)
      for (const auto& r : near) {
        CAIBaseScript* u = r.Get();
        if (!u || !u->gameObject().activeSelf() || u->State() == AIState::Die || u->State() == AIState::Cyclone)
          continue;
        if (std::abs(u->transform().position().x - x) < Sub(h, 2))
          ISkillHandOver::Current().SkillAttacked(*u, t, t.m_nBlitzSkill, false, counter);
      }
  }
  t.m_fSkillMoveStopTime -= 1.0f;
  t.ChangeCharacterAnimation("normal");
  EndStep(t, h);
}
Routine Knock312(CAIBaseScript& t, SkillHit& h) {
  if (h.nSkillCount == 2) {
    SlowMotion(t);
    Shake(t, h);
    co_await DispelWindow(t, h);
    Restore(t, h);
    h.nAttackPower = SubDamage(h);
    KnockbackState(t);
    Hit(t, h);
  } else {
    if (h.isMainTarget) PlaceAt(t, h, Info(h).strSkillEffect2);
    SlowMotion(t);
    Shake(t, h);
    co_await FiveHits(t, h, 0.1f, false, [&t, &h](int i) {
      if (i == 4) {
        KnockbackState(t);
        if (h.isMainTarget) SlowMotion(t);
      }
      Hit(t, h);
    });
  }
  EndStep(t, h);
}
Routine Purge313(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  Shake(t, h);
  co_await DispelWindow(t, h);
  Restore(t, h);
  Hit(t, h);
  EndStep(t, h);
}
Routine Sanctuary314(CAIBaseScript& t, SkillHit& h) {
  t.InitStatus();
  t.DoSuperMan(h.fSkillSubPower, false);
  Protect(t, kSkillEffects276To319Guard, 2.0f);
  const CAIBaseScript* a = Caster(h);
  Hit(t, h, a ? Percent(h.fSkillPower, a->m_heroStat.nDefense) : 0);
  h.fTime = h.fSkillSubPower;
  co_await TimedBuff(t, h, h.fSkillSubPower);
  Protect(t, kSkillEffects276To319Guard, -2.0f);
  EndStep(t, h);
}
Routine Frenzy315(CAIBaseScript& t, SkillHit& h) {
  if (Caster(h) == &t) {
    t.SetLifeMode(1.0f - Sub(h, 0), &t, false, false);
    h.fTime = Sub(h, 1);
    AttackBuff(t, h, h.fSkillSubPower);
    co_await TimedBuff(t, h, Sub(h, 1));
    UndoAttackBuff(t, h);
  } else {
    if (h.isMainTarget) PlaceAt(t, h, Info(h).strSkillEffect2);
    Shake(t, h);
    co_await FiveHits(t, h, 0.2f, false, [&t, &h](int i) {
      if (i == 4) {
        KnockbackState(t);
        t.DoStun(Sub(h, 2));
        if (h.isMainTarget) SlowMotion(t);
      }
      Hit(t, h);
    });
  }
  EndStep(t, h);
}
// 316: the caster wears its skill skin at double size, stronger and guarded, while the buff
// holds; then its own skin and scale again.
Routine Giant316(CAIBaseScript& t, SkillHit& h) {
  if (Caster(h) != &t) {
    co_await skill_hit::SlowMotionDamageTail(t, h);
    co_return;
  }
  t.WearSkin("normal_skill");
  Hit(t, h, Percent(h.fSkillSubPower, h.nHP));
  h.fTime = static_cast<float>(static_cast<int>(Sub(h, 0)));
  if (t.i_objCharacter) t.i_objCharacter->SetScale(2.0f);
  h.nAttackFactor = Percent(h.fSkillSubPower, t.m_heroStat.nAttack);
  h.nDefenseFactor = Percent(h.fSkillSubPower, t.m_heroStat.nDefense);
  t.m_heroStat.nAttack += h.nAttackFactor;
  t.m_heroStat.nDefense += h.nDefenseFactor;
  Protect(t, kSkillEffects276To319Guard, 2.0f);
  co_await TimedBuff(t, h, h.fTime);
  if (t.i_objCharacter) t.i_objCharacter->SetScale(t.m_fScaleFactor);
  t.m_heroStat.nAttack -= h.nAttackFactor;
  t.m_heroStat.nDefense -= h.nDefenseFactor;
  Protect(t, kSkillEffects276To319Guard, -2.0f);
  t.WearSkin("normal");
  EndStep(t, h);
}
Routine Hunter317(CAIBaseScript& t, SkillHit& h) {
  SlowMotion(t);
  const UnitType k = t.m_heroStat.nUnitType;
  if (k == UnitType::C || k == UnitType::D || k == UnitType::E) h.nAttackPower = Doubled(h.nAttackPower);
  Hit(t, h, h.nAttackPower, {.isIgnoreDefense = true});
  EndStep(t, h);
  co_return;
}
// 318: around the main target; the caster's skill index adds silence, then the freeze.
Routine Spread318(CAIBaseScript& t, SkillHit& h) {
  if (!h.isMainTarget) {
    Hit(t, h);
    t.DoDisease(Sub(h, 0));
    const CAIBaseScript* a = Caster(h);
    const int index = a ? a->m_nSkillIndex : 0;
    if (index > 1) t.DoSilence(Sub(h, 0));
    if (index > 2) t.DoGlacial(Sub(h, 0), false);
  }
  EndStep(t, h);
  co_return;
}
Routine Missing319(CAIBaseScript& t, SkillHit& h) {
  t.SetLifeMode(1.0f - h.fSkillSubPower * 0.01f, Caster(h), false, true);
  h.nAttackPower = MissingLifeDamage(h);
  Hit(t, h, h.nAttackPower, {.isDieFeedback = true, .isSkillFeedback = true});
  ShakeTail(t, h);
  co_return;
}

}  // namespace

void CAIBaseScript::WearSkin(const std::string& skin) {
  if (!i_objCharacter) return;
  i_objCharacter->ResetWithSkin(skin);
  // The handler stays attached through the skin change (it is added when it is missing).
  RegisterTrigger();
}

Script skill_fx::ScriptFor276To319(int id) {
  switch (id) {
    case 276: return Sheep276;
    case 277: return Monkey277;
    case 278: return Missing278;
    case 279: return Ward279;
    case 280: return Taunt280;
    case 281: return LifeShare281;
    case 282: return Critical282;
    case 283: return Sheep283;
    case 284: return Poison284;
    case 285: return Frost285;
    case 286: return Charm286;
    case 287:
    case 288:
    case 289: return Critical287;
    case 290: return Burn290;
    case 291: return Stun291;
    case 292: return Purge292;
    case 293: return Tornado293;
    case 294: return Champion294;
    case 295: return Poison295;
    case 296: return Silence296;
    case 297: return Series297;
    case 298: return Purge298;
    case 299: return LifeShare299;
    case 300: return Charm300;
    case 301: return Ice301;
    case 302: return Missing302;
    case 303: return Frost303;
    case 304: return Frost304;
    case 305: return Stone305;
    case 306: return LifeShare306;
    case 307: return Burn307;
    case 308: return Poison308;
    case 309: return Charm309;
    case 310: return Sheep310;
    case 311: return Taunt311;
    case 312: return Knock312;
    case 313: return Purge313;
    case 314: return Sanctuary314;
    case 315: return Frenzy315;
    case 316: return Giant316;
    case 317: return Hunter317;
    case 318: return Spread318;
    case 319: return Missing319;
    default: return nullptr;
  }
}
