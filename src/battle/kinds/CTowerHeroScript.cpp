#include "battle/kinds/CTowerHeroScript.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/IGameUIManager.h"
#include "battle/kinds/CUnitKindSteps.h"
#include "battle/shots/CTargetShotObjScript.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

using engine::Routine;
using engine::WaitFixedStep;

void CTowerHeroScript::Bind(engine::ClassBinder<CTowerHeroScript>& b) {
  b.Routine("AttackState", &CTowerHeroScript::AttackState);
  b.Routine("AfterAttackState", &CTowerHeroScript::AfterAttackState);
  b.Routine("SkillAttackState", &CTowerHeroScript::SkillAttackState);
  b.Routine("StartSkillShot", &CTowerHeroScript::StartSkillShot);
}

void CTowerHeroScript::PhysicsStep() { unit_kind::StandingPhysicsStep(*this); }

void CTowerHeroScript::CheckSkillEnable() {
  m_isEnableSkill = false;
  switch (m_state) {
    case AIState::Die:
    case AIState::Cyclone:
    case AIState::Knockback:
    case AIState::Bump: return;
    default: break;
  }
  if (m_fSilenceTime > 0 || m_fStoneTime > 0 || m_fCharmTime > 0 || m_fStunTime > 0 || m_fSheepTime > 0 ||
      m_fGlacialTime > 0)
    return;
  if (m_isSkillLock || m_isHideTarget || !HasActiveSkill() || !m_gameController) return;
  if (m_gameController->GetGameStatus() == GameStatus::SKILL_TIME || m_fSkillCoolTime > 0.0f) return;
  // Both sides pay from their own pool; only the player's side shows the skill as ready.
  if (m_gameController->CurrentMana(m_isTeam) < SkillCost()) return;
  if (m_isTeam) m_isEnableSkill = true;
  if (m_isAutoSkillStart) {
    m_isAutoSkillStart = false;
    StartRoutine("DoAutoSkill");
  }
}

void CTowerHeroScript::UserTrigger(const std::string&, int, const std::string& eventName) {
  if (eventName == "attack") Attack();
  else if (eventName == "skill") SkillAttack();
}

void CTowerHeroScript::NextState() {
  StopState();
  switch (m_state) {
    case AIState::Move:
    case AIState::PreDamage:
    case AIState::Damage:
    case AIState::Knockback:
    case AIState::Bump:
    case AIState::Cyclone:
    case AIState::Victory: State(AIState::Idle); break;
    default: break;
  }
  CAIBaseScript::NextState();
}

void CTowerHeroScript::SetRandomTarget() {
  UnitList* list = Opponents();
  if (!list || list->empty()) return;
  const int count = static_cast<int>(list->size());
  for (int tries = 0; tries < 20; ++tries) {
    CAIBaseScript* u = (*list)[static_cast<std::size_t>(engine::Random::Range(0, count))].Get();
    if (!u || std::fabs(u->PositionX() - PositionX()) > m_heroStat.fAttackDistance) continue;
    if (!unit_kind::IsUsable(*u)) continue;
    m_objTarget = engine::Ref<CAIBaseScript>(u);
    return;
  }
}

void CTowerHeroScript::Attack() {
  m_nAttackCount += 1;
  SetRandomTarget();
  CAIBaseScript* target = m_objTarget.Get();
  if (!target) return;
  const engine::Vec3 offset(m_isTeam ? 2.6f : -2.6f, 7.7f, -1.0f);
  engine::GameObject* o = unit_kind::TakeObject(*this, m_isTeam ? "target_razor_team" : "target_razor_enemy",
                                                transform().position() + offset);
  if (auto* shot = o ? o->GetComponent<CTargetShotObjScript>() : nullptr) {
    const int heroId = m_heroData ? m_heroData->nHeroId : 0;
    shot->SetShotData(2.0f, static_cast<int>(FBonusAttackFactor() * static_cast<float>(m_heroStat.nAttack)),
                      m_heroStat.fAttackRange, m_heroStat.nProperty, m_isTeam, this, m_isSkillMode, m_nBlitzSkill,
                      target, BoltHeight(heroId));
    shot->Shot();
    engine::log::Trace("battle", std::string(m_isTeam ? "team" : "enemy") + " tower fires at " +
                                     (target->m_isTeam ? "team" : "enemy") + " unit " +
                                     std::to_string(target->m_nHeroIndex));
  }
  PlaySFX(SFXSound::MAGIC_SHOT);
}

void CTowerHeroScript::SkillShot() { StartRoutine("StartSkillShot"); }

Routine CTowerHeroScript::StartSkillShot() {
  const auto skill = m_heroStat.activeSkillInfo;
  const std::string key = skill && !skill->strSkillEffect1.empty() ? skill->strSkillEffect1 : "heal_att";
  if (engine::GameObject* o = unit_kind::TakeObject(*this, key, transform().position())) {
    if (auto* shot = o->GetComponent<CTargetShotObjScript>()) {
      // No target of its own: the shot strikes around the tower's target, or nothing.
      shot->SetShotData(3.0f, static_cast<int>(FBonusAttackFactor() * static_cast<float>(m_heroStat.nAttack)),
                        m_heroStat.fAttackRange, m_heroStat.nProperty, m_isTeam, this, true, m_nBlitzSkill, nullptr,
                        0.0f);
      shot->Shot();
    } else {
      o->SetActive(false);
      if (m_gamePool) m_gamePool->ReturnObject(o);
    }
  }
  if (skill) PlaySkillSFX(skill->strSound);
  co_await engine::WaitSeconds(0.1f);
}

Routine CTowerHeroScript::AttackState() {
  while (m_isPause) co_await WaitFixedStep();
  const float finish = AttackLength();
  if (m_isDashMode) {
    ChangeCharacterAnimation("normal");
    Attack();
  } else {
    m_strCurrentAnimation.clear();
    ChangeCharacterAnimation("attack");
    if (i_objCharacter) i_objCharacter->SetTimeScale(m_fAttackTimeScale);
  }
  // The first step counts at once; only death or a skill cuts the attack short.
  co_await WaitOutAttack(finish, {.counted = StepLength(), .onlyDeathOrSkillEnds = true});
}

Routine CTowerHeroScript::AfterAttackState() { co_await RestAfterStrike("normal"); }

Routine CTowerHeroScript::SkillAttackState() {
  while (m_isPause) co_await WaitFixedStep();
  IBattleController* c = m_gameController;
  if (!c || c->IsSkillLock() || !HasActiveSkill() || c->CurrentMana(m_isTeam) < SkillCost()) {
    State(AIState::Idle);
    NextState();
    co_return;
  }
  c->PauseAll(true);
  m_nBlitzSkill = -1;
  m_isSkillReady = true;
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation("skill");
  const float fFinishTime = i_objCharacter ? i_objCharacter->AnimationLength("skill") : 0.0f;

  const int cost = SkillCost(static_cast<float>(NFreeSkillMana()));
  const int pay = std::clamp(cost, 0, std::max(0, c->CurrentMana(m_isTeam)));
  if (m_isTeam) c->AddCurrentMana(-pay);
  else c->AddCurrentManaDefender(-pay);
  m_fSkillManaCostPlusFactor = 1.0f;

  c->SetSkillCount(m_isTeam);
  engine::GameObject* aura = m_gamePool ? m_gamePool->GetObject("skill") : nullptr;
  PlaySFX(SFXSound::SKILL);

  m_currentSkillInfo = m_heroStat.activeSkillInfo;
  if (m_currentSkillInfo)
    engine::log::Trace("skill", "cast " + std::to_string(m_currentSkillInfo->nSkillId) + " by " +
                                    (m_isTeam ? "team" : "enemy") + " hero " +
                                    std::to_string(m_heroData ? m_heroData->nHeroId : 0));
  m_fSkillCoolTime = m_fSkillMaxCoolTime;
  m_isEnableSkill = false;
  c->TurnCamera(m_isTeam);
  if (c->GetGameStatus() != GameStatus::GAMEOVER) c->SetGameStatus(GameStatus::SKILL_TIME);
  SetAlpha(1.0f, -1.0f);
  c->SetCameraSkillMode(true, this);
  if (aura) {
    aura->SetActive(true);
    aura->transform().SetPosition(transform().position() + engine::Vec3(m_isTeam ? 2.5f : -2.5f, 6.5f, -1.0f));
    m_listAttackEffects.emplace_back(aura);
  }
  for (float t = 0.7f; t > 0.0f; t -= StepLength()) co_await WaitFixedStep();
  if (m_isTeam && m_nBlitzSkill >= 0)
    if (IGameUIManager* ui = c->SkillUIManager()) ui->ShowSkillPowerMessage(m_nBlitzSkill, false);
  if (m_heroData && !m_heroData->strVoice.empty()) {
    const std::string& key = m_heroData->strVoice;
    const bool paired = SkillVoice(key, 0.0f) != key;
    PlaySkillSFX(paired ? SkillVoice(key, engine::Random::value()) : key);
  }

  PauseAll(false);
  m_objSkillTargets = UnitList{};
  float fTime = StepLength();
  co_await WaitFixedStep();
  while (m_state != AIState::Die) {
    if (fFinishTime <= fTime) {
      State(AIState::AfterAttack);
      break;
    }
    co_await WaitFixedStep();
    fTime += StepLength();
  }

  ReleaseInterruptedCast();
  if (aura) {
    auto it = std::find_if(m_listAttackEffects.begin(), m_listAttackEffects.end(),
                           [aura](const auto& r) { return r.Get() == aura; });
    if (it != m_listAttackEffects.end()) {
      m_listAttackEffects.erase(it);
      aura->SetActive(false);
      if (m_gamePool) m_gamePool->ReturnObject(aura);
    }
  }
  NextState();
}
