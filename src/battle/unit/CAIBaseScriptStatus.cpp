// The unit's status effects, buffs and their timers.
#include <algorithm>
#include <cmath>

#include "battle/unit/CAIBaseScript.h"
#include "battle/unit/LeaderBuffTable.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::Routine;
using engine::WaitFixedStep;

namespace {
// Applies timed statuses, shields and stat buffs to a unit and takes the timed ones off again. A
// request such as DoStun checks animation, death and protection, writes a timer field and starts a
// coroutine that counts the field down in fixed steps. The field is the shared state: above zero
// means the effect is active and its routine is running, so a repeated request only changes the
// number, and zeroing it from outside ends the effect. Effects that need arguments queue them
// before starting their routine. ScaleStats is different: it changes the stats directly, with no
// timer to undo it.
const engine::Color kCAIBaseScriptStatusYellow(1.0f, 0.92f, 0.016f, 1.0f);
constexpr int Index(AttackType t) { return static_cast<int>(t); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Derived values

float CAIBaseScript::FSkillManaCostFactor() const {
  // The low-life factor joins in at 70 % of maximum life or less: with a maximum of 1000, a unit
  // at 600 gets it and one at 800 does not. The maximum is held to at least 1.
  float f = m_fSkillManaCostFactor * m_fSkillManaCostPlusFactor;
  const float maxHP = static_cast<float>(std::max(1, m_heroStat.nHP));
  if (static_cast<float>(m_nLife) <= 0.7f * maxHP) f = f * m_fHalfHPSkillManaCostFactor;
  return f;
}

// Returns 0 when the roll lands below the free-skill rate and 1 otherwise. A rate of zero or a
// missing controller returns before the draw, so no random value is used up.
int CAIBaseScript::NFreeSkillMana() {
  if (m_fFreeSkillRate <= 0.0f || !m_gameController) return 1;
  return m_gameController->GetRandomValue(m_nHeroIndex, m_isTeam) < m_fFreeSkillRate ? 0 : 1;
}

// DoShield resets the maximum on every grant, so the ratio is measured from the latest top-up. An
// empty shield or a zero maximum gives 0 and avoids the division.
float CAIBaseScript::HPShieldGage() const {
  if (m_nHPShield < 1 || m_nMaxHPShield <= 0) return 0.0f;
  return static_cast<float>(m_nHPShield) / static_cast<float>(m_nMaxHPShield);
}

// ---------------------------------------------------------------------------------------------
// Protections and the status pattern

bool CAIBaseScript::IsProtected(AttackType type, bool isShowText) {
  // An attack type outside the table counts as unprotected, and a type on the ignore list skips
  // every form of protection below.
  const int i = Index(type);
  if (i < 0 || i >= kAttackTypeCount) return false;
  if (m_isIgnoreAttackType[static_cast<std::size_t>(i)]) return false;
  bool result = false;
  // Without a controller the roll is 1.0, so only a protection value above 1 still succeeds.
  auto roll = [this] { return m_gameController ? m_gameController->GetRandomValue(m_nHeroIndex, m_isTeam) : 1.0f; };
  // The general ALL chance is tried first, then the chance for the type itself, each with its own
  // roll. KNOCKBACK and CYCLONE skip the ALL chance but can still be stopped by their own chance
  // or by the half-life rule.
  if (type != AttackType::KNOCKBACK && type != AttackType::CYCLONE &&
      m_fProtectedAttackType[Index(AttackType::ALL)] > roll())
    result = true;
  else if (m_fProtectedAttackType[static_cast<std::size_t>(i)] > roll()) result = true;
  else if (static_cast<float>(m_nLife) <= 0.5f * static_cast<float>(std::max(1, m_heroStat.nHP)) &&
           m_fHalfHPProtectAll > 0.0f)
    result = true;
  if (result && isShowText) ShowText("STATUS_PREVENT", 1.0f);
  return result;
}

// Four animations block regardless of the arguments; the caller decides whether "skill" and
// "skill2" block as well. DoDisease, for example, passes false for the first, so it can land
// during "skill".
bool CAIBaseScript::IsBlockingAnimation(bool skillBlocks, bool skill2Blocks) const {
  const std::string& a = m_strCurrentAnimation;
  if (a == "skill_attack" || a == "jump" || a == "skill3" || a == "skill4") return true;
  if (skillBlocks && a == "skill") return true;
  if (skill2Blocks && a == "skill2") return true;
  return false;
}

// With overwrite the new duration replaces the old one even if shorter; without it the longer one
// wins. With 3 seconds left, a factor of 1 and a new time of 2, the timer becomes 2 or stays at 3.
void CAIBaseScript::StartStatus(float* timer, float fTime, const char* routine, bool overwrite) {
  // Read before the timer is written, because afterwards a fresh status would look like a running
  // one and its routine would not be started.
  const bool running = *timer > 0.0f;
  const float t = FConditionTimeFactor() * fTime;
  if (overwrite || !running || t > *timer) *timer = t;
  if (!running && *timer > 0.0f) StartRoutine(routine);
}

// Takes a pointer to the unit's own field and rereads it every step, so a Do method can lengthen
// or shorten the status while this waits. A null key leaves the gauge text alone.
Routine CAIBaseScript::RunStatusTimer(float* timer, const char* gaugeKey) {
  if (m_objGage && gaugeKey) m_objGage->AddStatusText(gaugeKey);
  ChangeCharacterColor(engine::Color::White(), 0.0f, false);
  while (*timer > 0.0f) {
    co_await WaitFixedStep();
    // A paused unit keeps its remaining time, since the loop goes on waiting without subtracting.
    if (!m_isPause) *timer -= StepLength();
  }
  *timer = 0.0f;
  // Runs however the timer reached zero, so clearing the field elsewhere also removes the gauge
  // text, on the routine's next step.
  if (m_objGage && gaugeKey) m_objGage->RemoveStatusText(gaugeKey);
  ChangeCharacterColor(engine::Color::White(), 0.0f, false);
}

// Each use defines one coroutine that counts down the given field. The names match the strings
// handed to StartRoutine, such as "StunTimer" in DoStun, so rename both together.
#define UNIT_STATUS_TIMER(Name, field, key) \
  Routine CAIBaseScript::Name() { co_await RunStatusTimer(&field, key); }

UNIT_STATUS_TIMER(StunTimer, m_fStunTime, "STATUS_STUN")
UNIT_STATUS_TIMER(GlacialTimer, m_fGlacialTime, "STATUS_GLACIAL")
UNIT_STATUS_TIMER(SlowTimer, m_fSlowTime, "STATUS_SLOW")
UNIT_STATUS_TIMER(StoneTimer, m_fStoneTime, "STATUS_STONE")
UNIT_STATUS_TIMER(CharmTimer, m_fCharmTime, "STATUS_CHARM")
UNIT_STATUS_TIMER(SilenceTimer, m_fSilenceTime, "STATUS_SILENCE")
UNIT_STATUS_TIMER(DiseaseTimer, m_fDiseaseTime, "STATUS_DISEASE")
UNIT_STATUS_TIMER(MonkeyTimer, m_fMonkeyTime, nullptr)
UNIT_STATUS_TIMER(SuperStopTimer, m_fSuperStopTime, nullptr)
UNIT_STATUS_TIMER(RefluxTimer, m_fRefluxTime, "STATUS_REFLUX")
UNIT_STATUS_TIMER(OverCostManaTimer, m_fOverCostManaTime, "STATUS_OVERCOST")
UNIT_STATUS_TIMER(SuperManTimer, m_fSuperManTime, "STATUS_SUPERMAN")
UNIT_STATUS_TIMER(AggroTimer, m_fAggroTime, "STATUS_AGGRO")
UNIT_STATUS_TIMER(CycloneTimer, m_fCycloneTime, nullptr)
#undef UNIT_STATUS_TIMER

Routine CAIBaseScript::SheepTimer() {
  // Reads sheepHeroId_, so DoSheep must store the id before starting this routine.
  if (i_objCharacter) i_objCharacter->SetSkeleton("hero_" + std::to_string(sheepHeroId_));
  co_await RunStatusTimer(&m_fSheepTime, nullptr);
  if (i_objCharacter) i_objCharacter->ResetSkeleton();
  // The stored name is emptied first, so "normal" is requested with no earlier animation on
  // record.
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation("normal");
}

Routine CAIBaseScript::BleedingTimer() {
  // Bleeding takes a tenth of the unit's attack-free share: 1 % of the maximum life a second.
  if (m_objGage) m_objGage->AddStatusText("STATUS_BLEEDING");
  float tick = 1.0f;
  while (m_fBleedingTime > 0.0f) {
    co_await WaitFixedStep();
    if (m_isPause) continue;
    m_fBleedingTime -= StepLength();
    tick -= StepLength();
    if (tick <= 0.0f) {
      // Adding a second instead of setting the counter to 1 keeps the overshoot: a counter at
      // -0.01 restarts at 0.99, so the ticks do not drift.
      tick += 1.0f;
      // Integer division drops the fraction, and the floor of 1 keeps small units bleeding: a
      // maximum of 950 loses 9 a tick, one of 80 loses 1.
      const int d = std::max(1, m_heroStat.nHP / 100);
      SetLife(-d, nullptr, false, false, true, false, false);
    }
  }
  m_fBleedingTime = 0.0f;
  if (m_objGage) m_objGage->RemoveStatusText("STATUS_BLEEDING");
}

void CAIBaseScript::DoStun(float fTime) {
  // The protection check comes last because it draws random values and may show the "prevented"
  // text. A dead unit or one in a blocking animation is turned away before either happens. The
  // other Do methods with this guard rely on the same order.
  if (IsBlockingAnimation(true, true) || m_state == AIState::Die || IsProtected(AttackType::STUN, true)) return;
  StartStatus(&m_fStunTime, fTime, "StunTimer", true);
}

void CAIBaseScript::DoSlow(float fTime) {
  if (IsBlockingAnimation(true, true) || m_state == AIState::Die || IsProtected(AttackType::SLOW, true)) return;
  StartStatus(&m_fSlowTime, fTime, "SlowTimer", true);
}

void CAIBaseScript::DoCharm(float fTime) {
  if (IsBlockingAnimation(true, true) || m_state == AIState::Die || IsProtected(AttackType::CHARM, true)) return;
  StartStatus(&m_fCharmTime, fTime, "CharmTimer", true);
}

void CAIBaseScript::DoSilence(float fTime) {
  if (IsBlockingAnimation(true, true) || m_state == AIState::Die || IsProtected(AttackType::SILENCE, true)) return;
  StartStatus(&m_fSilenceTime, fTime, "SilenceTimer", true);
}

void CAIBaseScript::DoDisease(float fTime) {
  if (IsBlockingAnimation(false, true) || m_state == AIState::Die || IsProtected(AttackType::DISEASE, true)) return;
  StartStatus(&m_fDiseaseTime, fTime, "DiseaseTimer", true);
}

void CAIBaseScript::DoGlacial(float fTime, bool bSelf) {
  // With bSelf set, "skill2" no longer blocks the freeze; "skill" still does.
  if (IsBlockingAnimation(true, !bSelf) || m_state == AIState::Die || IsProtected(AttackType::GLACIAL, true)) return;
  // A unit caught in its skill attack is moved on to AfterAttack and advanced before the freeze
  // timer starts.
  if (m_state == AIState::SkillAttack) {
    State(AIState::AfterAttack);
    NextState();
  }
  if (m_strCurrentAnimation == "skill") ChangeCharacterAnimation("damage");
  StartStatus(&m_fGlacialTime, fTime, "GlacialTimer", true);
}

void CAIBaseScript::DoStone(float fTime, bool bSelf) {
  if (IsBlockingAnimation(!bSelf, true) || m_state == AIState::Die || IsProtected(AttackType::STONE, true)) return;
  // Only bSelf lets a unit in the "skill" animation past the guard, so this breaks off the unit's
  // own skill pose before it turns to stone.
  if (m_strCurrentAnimation == "skill") ChangeCharacterAnimation("damage");
  StartStatus(&m_fStoneTime, fTime, "StoneTimer", true);
}

void CAIBaseScript::DoSheep(float fTime, int nHeroId) {
  if (IsBlockingAnimation(true, true) || m_state == AIState::Die || IsProtected(AttackType::TRANSFORM, true)) return;
  const bool running = m_fSheepTime > 0.0f;
  sheepHeroId_ = nHeroId;
  // Does not go through StartStatus because of the extra bonus: 4 seconds with a condition factor
  // of 1 and a bonus of 0.5 give 6. A new request replaces the remaining time even if it is
  // shorter.
  m_fSheepTime = FConditionTimeFactor() * fTime * (1.0f + m_fSheepTimeBonusFactor);
  if (!running) {
    StartRoutine("SheepTimer");
  } else if (i_objCharacter) {
    // SheepTimer sets the skeleton only when it starts, so a new hero id during a running
    // transformation has to be applied here.
    i_objCharacter->SetSkeleton("hero_" + std::to_string(nHeroId));
  }
}

// Only death refuses this one: there is no protection roll and the time is not scaled. A repeat
// replaces the remaining time, and a time of zero ends a running effect.
void CAIBaseScript::DoMonkey(float fTime) {
  if (m_state == AIState::Die) return;
  const bool running = m_fMonkeyTime > 0.0f;
  m_fMonkeyTime = fTime;
  if (!running && fTime > 0.0f) {
    if (i_objCharacter) i_objCharacter->SetSkeleton("hero_" + std::to_string(m_nMonkeyFigureId));
    StartRoutine("MonkeyTimer");
  }
}

void CAIBaseScript::DoReflux(float fTime) {
  if (IsBlockingAnimation(false, true) || m_state == AIState::Die || IsProtected(AttackType::REFLUX, true)) return;
  // Passing false means a shorter repeat cannot cut the effect short; over-cost and bleeding work
  // the same way.
  StartStatus(&m_fRefluxTime, fTime, "RefluxTimer", false);
}

void CAIBaseScript::DoOverCostMana(float fTime) {
  if (IsBlockingAnimation(false, true) || m_state == AIState::Die || IsProtected(AttackType::OVERCOST, true)) return;
  StartStatus(&m_fOverCostManaTime, fTime, "OverCostManaTimer", false);
}

void CAIBaseScript::DoBleeding(float fTime) {
  if (IsBlockingAnimation(false, true) || m_state == AIState::Die || IsProtected(AttackType::BLEEDING, true)) return;
  StartStatus(&m_fBleedingTime, fTime, "BleedingTimer", false);
}

void CAIBaseScript::DoPoison(int nPower, CAIBaseScript* attacker, int nTime) {
  if (IsBlockingAnimation(false, true) || m_state == AIState::Die || IsProtected(AttackType::POISON, true)) return;
  const float factor = attacker ? attacker->m_fAdditionalAttackDamagePoisonFactor : 1.0f;
  // The result is negative because SetLife takes damage as a negative amount. A power of 100 with
  // factor 1 gives -30 per tick; a power of 3 gives -0.9, which truncates to 0.
  const int perTick = static_cast<int>(static_cast<float>(nPower) * -0.3f * factor);
  // StartRoutine receives only a name, so the arguments travel through this queue. Push before
  // starting: Poison takes the front entry and leaves at once if there is none.
  pendingPoison_.push_back({perTick, engine::Ref<CAIBaseScript>(attacker), nTime});
  StartRoutine("Poison");
}

Routine CAIBaseScript::Poison() {
  if (pendingPoison_.empty()) co_return;
  PoisonArgs args = pendingPoison_.front();
  pendingPoison_.erase(pendingPoison_.begin());
  m_fPoisonTime = std::max(m_fPoisonTime, static_cast<float>(args.ticks));
  if (m_objGage) m_objGage->AddStatusText("STATUS_POISON");
  for (int i = 0; i < args.ticks && m_state != AIState::Die; ++i) {
    // The timer holds the seconds left; clearing the statuses sets it to 0 and ends the poison.
    m_fPoisonTime = std::max(m_fPoisonTime, static_cast<float>(args.ticks - i));
    float left = 1.0f;
    // Each tick waits about one second of unpaused time, and a timer zeroed during the wait ends
    // it early, before damage is dealt.
    while (left > 0.0f && m_fPoisonTime > 0.0f) {
      co_await WaitFixedStep();
      if (!m_isPause) left -= StepLength();
    }
    if (m_fPoisonTime <= 0.0f) break;
    // A tick truncated to 0 deals no damage, yet the poison still runs its full time and keeps its
    // gauge text.
    if (args.perTick < 0) SetLife(args.perTick, args.attacker.Get(), false, false, true, false, false);
    m_fPoisonTime = static_cast<float>(args.ticks - i - 1);
  }
  m_fPoisonTime = 0.0f;
  if (m_objGage) m_objGage->RemoveStatusText("STATUS_POISON");
}

void CAIBaseScript::SetWeakStatus(AttackType ignored) {
  if (m_heroStat.nUnitType == UnitType::BT || m_heroStat.nUnitType == UnitType::G) return;
  if (m_nNurf >= 1) return;  // already weakened: the protections are lowered once
  weakIgnored_ = ignored;
  // Lowers every chance except the ignored type's by 10, so a chance of 0.3 becomes -9.7.
  // SetWeakStatusRoutine adds the same 10 back, so the two amounts must stay equal.
  for (int i = 0; i < kAttackTypeCount; ++i)
    if (i != Index(ignored)) m_fProtectedAttackType[static_cast<std::size_t>(i)] -= 10.0f;
  // Set before the routine starts, because the routine lasts only while this is at least 1.
  m_nNurf = 1;
  StartRoutine("SetWeakStatus");
}

Routine CAIBaseScript::SetWeakStatusRoutine() {
  engine::GameObject* fx = m_gamePool ? m_gamePool->GetObject("weak_status") : nullptr;
  if (fx) {
    fx->SetActive(true);
    fx->transform().SetPosition(transform().position());
  }
  engine::Ref<engine::GameObject> effect(fx);
  // Copied to a local so that the restore after the wait skips the same type that was skipped when
  // lowering.
  const AttackType ignored = weakIgnored_;
  while (m_nNurf >= 1) co_await WaitFixedStep();
  for (int i = 0; i < kAttackTypeCount; ++i)
    if (i != Index(ignored)) m_fProtectedAttackType[static_cast<std::size_t>(i)] += 10.0f;
  if (engine::GameObject* e = effect.Get(); e && m_gamePool) m_gamePool->ReturnObject(e);
}

// Only zeroes the timers. The running routines notice on their next step and do their own
// clean-up, such as removing gauge text or resetting the sheep skeleton. The property also goes
// back to the value in the hero data.
void CAIBaseScript::InitStatus() {
  for (float* t :
       {&m_fStunTime, &m_fGlacialTime, &m_fSlowTime, &m_fDiseaseTime, &m_fStoneTime, &m_fCharmTime, &m_fPoisonTime,
        &m_fSilenceTime, &m_fCycloneTime, &m_fSheepTime, &m_fRefluxTime, &m_fOverCostManaTime, &m_fBleedingTime})
    *t = 0.0f;
  if (m_heroData) m_heroStat.nProperty = m_heroData->nProperty;
}

// Goes beyond InitStatus to the shield, counters and remaining timers. Zeroing the shield lets
// BuffShield finish, and zeroing m_nNurf lets the weak status give the protections back. Attack,
// defence and maximum life stay as they are.
void CAIBaseScript::StopAllBuff() {
  InitStatus();
  m_fMonkeyTime = m_fSuperStopTime = m_fSkillMoveStopTime = m_fSuperManTime = 0.0f;
  m_fAggroTime = m_fCycloneStateTime = m_fDieBuffProtectTime = 0.0f;
  m_nHPShield = m_nMaxHPShield = 0;
  m_nBuffCount = 0;
  m_isSuperBuff = false;
  m_nStunCounterAttack = 0;
  m_nSkillDefenseCount = 0;
  m_nNurf = 0;
  m_nextDamageState = AIState::Damage;
  m_isSkillCoolTimer = false;
  ChangeCharacterColor(engine::Color::White(), 0.0f, true);
}

// Super stop, aggro and the weak status are not counted here, so a unit under only those reports
// no status.
bool CAIBaseScript::GetHeroStatus() const {
  return m_fStunTime > 0 || m_fGlacialTime > 0 || m_fSlowTime > 0 || m_fStoneTime > 0 || m_fCharmTime > 0 ||
         m_fSilenceTime > 0 || m_fSheepTime > 0 || m_fMonkeyTime > 0 || m_fRefluxTime > 0 || m_fOverCostManaTime > 0 ||
         m_fDiseaseTime > 0 || m_fPoisonTime > 0 || m_fBleedingTime > 0 || m_fCycloneTime > 0;
}

bool CAIBaseScript::GetHeroBuff() const { return m_fSuperManTime > 0 || m_nHPShield >= 1 || m_nBuffCount > 0; }

// ---------------------------------------------------------------------------------------------
// Buffs

void CAIBaseScript::SetLeaderSkillBuff(const AIInfo* heroStat, int nBuffType, float fBuffPower, float fSubBuffRate,
                                       int nCount, float fSubBuffRate2) {
  // Set before the table runs, so the unit is already marked while the buff is applied.
  m_isLeaderBuffed = true;
  LeaderBuffTable::Shared().Apply(*this, {heroStat, nBuffType, fBuffPower, fSubBuffRate, nCount, fSubBuffRate2});
}

void CAIBaseScript::SetStageStatBuff(float fBuff) {
  // Zero or a negative value falls back to 20 %. Both 0.15 and 15 give a factor of 1.15, while
  // exactly 1 counts as a fraction and doubles the stats.
  const float power = fBuff > 0.0f ? fBuff : 0.2f;
  // Powers above 1 are percentages, others fractions.
  const float factor = 1.0f + (power > 1.0f ? power * 0.01f : power);
  ScaleStats(factor, 1.0f, factor);
}

void CAIBaseScript::ScaleStats(float attack, float defence, float life) {
  // Checked before the maximum changes. At a life factor of 1.5 and a maximum of 1000, a full unit
  // rises to 1500 while one at 400 stays at 400. If the maximum shrinks to 500, a life of 800 is
  // cut to 500. Repeated calls multiply, and each one truncates to whole numbers.
  const bool full = m_nLife == m_heroStat.nHP;
  m_heroStat.nAttack = static_cast<int>(static_cast<float>(m_heroStat.nAttack) * attack);
  m_heroStat.nDefense = static_cast<int>(static_cast<float>(m_heroStat.nDefense) * defence);
  m_heroStat.nHP = std::max(1, static_cast<int>(static_cast<float>(m_heroStat.nHP) * life));
  m_nLife = full ? m_heroStat.nHP : std::min(m_nLife, m_heroStat.nHP);
}

void CAIBaseScript::SetSkyArenaWaveBuff(const SkyArenaWaveBuff* buff) {
  // Types 1 to 18 all get the same treatment: a power of 20 multiplies attack and life by 1.2 and
  // leaves defence alone.
  if (!buff || buff->nBuffType < 1 || buff->nBuffType > 18) return;
  const float f = 1.0f + static_cast<float>(buff->nBuffPower) * 0.01f;
  ScaleStats(f, 1.0f, f);
  BuffCount(m_nBuffCount + 1);
}

void CAIBaseScript::SetAWarBuff(int nElementLevel) {
  if (m_heroStat.nUnitType == UnitType::BT || m_heroStat.nProperty == Properties::Z) return;
  // Level 1 and anything below it give a factor of 1; level 11 gives 1.1 on all three stats.
  const float f = 1.0f + static_cast<float>(std::max(1, nElementLevel) - 1) * 0.01f;
  ScaleStats(f, f, f);
}

void CAIBaseScript::DoDieLeaderBuff(int nBuffType, float fPower) {
  // The two accepted types read fPower differently: for 187 it is a duration in seconds, for 32 a
  // percentage of attack that lasts five seconds.
  if (nBuffType != 187 && nBuffType != 32) return;
  pendingDieBuff_.push_back({nBuffType, fPower});
  StartRoutine("DoDieLeaderBuff");
}

Routine CAIBaseScript::DieLeaderBuffRoutine() {
  if (pendingDieBuff_.empty()) co_return;
  const DieBuffArgs args = pendingDieBuff_.front();
  pendingDieBuff_.erase(pendingDieBuff_.begin());
  // Raised here and lowered at the end, so GetHeroBuff reports the buff while the routine waits.
  BuffCount(m_nBuffCount + 1);
  if (args.nBuffType == 187) {
    engine::GameObject* fx = m_gamePool ? m_gamePool->GetObject("supersuperman") : nullptr;
    if (fx) {
      fx->SetActive(true);
      fx->transform().SetPosition(transform().position());
    }
    engine::Ref<engine::GameObject> effect(fx);
    constexpr AttackType kRaised[] = {AttackType::STUN, AttackType::KNOCKBACK, AttackType::CYCLONE};
    // Adding 2 lifts a chance of 0.1 to 2.1, above even the 1.0 that IsProtected rolls without a
    // controller. The loop after the wait must take off the same amount.
    for (AttackType t : kRaised) m_fProtectedAttackType[Index(t)] += 2.0f;
    m_fDieBuffProtectTime = std::max(m_fDieBuffProtectTime, args.fPower);
    float left = args.fPower;
    while (left > 0.0f) {
      co_await WaitFixedStep();
      if (!m_isPause) left -= StepLength();
    }
    for (AttackType t : kRaised) m_fProtectedAttackType[Index(t)] -= 2.0f;
    m_fDieBuffProtectTime = 0.0f;
    if (engine::GameObject* e = effect.Get(); e && m_gamePool) m_gamePool->ReturnObject(e);
  } else {
    // Kept in a local so that exactly this amount is removed later, even if attack changes
    // meanwhile. An fPower of 30 on 200 attack adds 60.
    const int raise = static_cast<int>(args.fPower * static_cast<float>(m_heroStat.nAttack) * 0.01f);
    m_heroStat.nAttack += raise;
    float left = 5.0f;
    while (left > 0.0f) {
      co_await WaitFixedStep();
      if (!m_isPause) left -= StepLength();
    }
    m_heroStat.nAttack -= raise;
  }
  BuffCount(m_nBuffCount - 1);
}

void CAIBaseScript::SetBeastkinReward() {
  // The step stops at 5, and the ring is redrawn only when the step really rises.
  if (m_nBeastkinStep + 1 > 5) {
    m_nBeastkinStep = 5;
    return;
  }
  m_nBeastkinStep += 1;
  if (m_beastkinRing) m_beastkinRing->SetRingData(m_nBeastkinStep);
}

void CAIBaseScript::DoShield(int nBuff) {
  if (m_isEnableDebuff) return;
  if (m_hudText || m_gameUIManager)
    ShowHUDText(engine::ui::Format(engine::ui::Localization::Get("INGAME_SHIELD_TEXT"), nBuff),
                kCAIBaseScriptStatusYellow, 0.5f, 40, false);
  if (m_nHPShield >= 1) {
    // A top-up adds to what is left and makes the sum the new maximum: 30 left plus 50 gives 80 of
    // 80, a full gauge. The running BuffShield carries on, so no second one is started.
    m_nHPShield += nBuff;
    m_nMaxHPShield = m_nHPShield;
  } else {
    m_nHPShield = m_nMaxHPShield = nBuff;
    StartRoutine("BuffShield");
  }
}

// The shield has no time limit; the routine waits until the points are used up or cleared, then
// zeroes both values.
Routine CAIBaseScript::BuffShield() {
  if (m_objGage) m_objGage->AddStatusText("STATUS_SHIELD");
  while (m_nHPShield >= 1) co_await WaitFixedStep();
  m_nHPShield = m_nMaxHPShield = 0;
  if (m_objGage) m_objGage->RemoveStatusText("STATUS_SHIELD");
}

void CAIBaseScript::DoSuperMan(float fTime, bool isShowEffect) {
  // Scaled before the comparison, so the longer of the remaining and the scaled new time wins.
  const float t = fTime * m_fSuperManTimeFactor;
  if (m_fSuperManTime <= 0.0f) {
    m_fSuperManTime = t;
    if (t > 0.0f) StartRoutine("SuperManTimer");
  } else if (t > m_fSuperManTime) {
    m_fSuperManTime = t;
  }
}

// The time is used unscaled and can only be lengthened. Zero or a negative time on an idle unit
// starts nothing.
void CAIBaseScript::DoSuperStop(float fTime) {
  const bool running = m_fSuperStopTime > 0.0f;
  if (fTime > m_fSuperStopTime) m_fSuperStopTime = fTime;
  if (!running && m_fSuperStopTime > 0.0f) StartRoutine("SuperStopTimer");
}

// Follows the same longest-wins rule as DoSuperStop, without a death or protection check.
void CAIBaseScript::DoAggro(float fTime, bool isShowEffect) {
  const bool running = m_fAggroTime > 0.0f;
  if (fTime > m_fAggroTime) m_fAggroTime = fTime;
  if (!running && m_fAggroTime > 0.0f) StartRoutine("AggroTimer");
}
