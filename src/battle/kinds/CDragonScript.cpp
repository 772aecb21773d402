/*
 * Runs a stationary boss-like unit through routines for idling, striking, resting, casting and
 * dying. A routine ends by setting the next state and calling NextState, which starts the
 * following one. IdleState polls CheckStatus, which asks for an attack without looking for a
 * target in range. The blows and skill effects come from UserTrigger, when the running animation
 * sends its events, so the routines themselves mostly wait out clip lengths. A cast takes its
 * skill from the boss rotation, the special skill or the unit's own skill, and holds the battle
 * while it is prepared.
 */
#include "battle/kinds/CDragonScript.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/IGameUIManager.h"
#include "battle/kinds/CUnitKindSteps.h"
#include "battle/shots/CMagicShotObjScript.h"
#include "battle/shots/CShotObjScript.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

using engine::Routine;
using engine::WaitFixedStep;

namespace {

// The colour part of the blow effect's name, as in "attack_g_red_a"; null means that the blow
// shows no effect.
const char* ElementColour(Properties p) {
  switch (p) {
    case Properties::F: return "red";
    case Properties::W: return "blue";
    case Properties::T: return "green";
    case Properties::K: return "dark";
    case Properties::L: return "white";
    default: return nullptr;
  }
}

using unit_kind::CountDown;

}  // namespace

void CDragonScript::Bind(engine::ClassBinder<CDragonScript>& b) {
  b.Routine("IdleState", &CDragonScript::IdleState);
  b.Routine("AttackState", &CDragonScript::AttackState);
  b.Routine("AfterAttackState", &CDragonScript::AfterAttackState);
  b.Routine("SkillAttackState", &CDragonScript::SkillAttackState);
  b.Routine("DieState", &CDragonScript::DieState);
  // SkillShot starts this routine by its name, so the two strings must stay equal.
  b.Routine("StartSkillShot", &CDragonScript::StartSkillShot);
}

// The skills that cast another one drawn from a fixed pool; null for the rest. The pools are
// static, so the returned pointer stays valid.
const std::vector<int>* CDragonScript::RandomSkillList(int nSkillId) {
  static const std::vector<int> k128 = {5, 19, 20, 21, 43, 44, 45, 54, 57, 59, 64, 66, 130, 139, 141, 144};
  static const std::vector<int> k157 = {44, 119, 139};
  static const std::vector<int> k169 = {1, 2, 31, 32, 33, 34, 36, 51, 52, 69, 71, 73, 85, 134, 143, 151};
  static const std::vector<int> k170 = {6, 20, 21, 43, 44, 45, 54, 55, 57, 59, 60, 65, 78, 118, 127, 133, 139, 150};
  switch (nSkillId) {
    case 128: return &k128;
    case 157: return &k157;
    case 169: return &k169;
    case 170: return &k170;
    default: return nullptr;
  }
}

// Takes the id of the skill being cast, which after a random draw is the drawn one.
int CDragonScript::SkillShotCount(int id) {
  if (id == 13 || id == 14 || id == 15 || id == 74 || id == 108) return 2;
  if (id == 28 || id == 29 || id == 30 || id == 80 || id == 166) return 3;
  return 1;
}

void CDragonScript::PhysicsStep() { unit_kind::StandingPhysicsStep(*this); }

// Only sets the state; IdleState notices it on its next pass. Silence is absent from the checks
// because it stops skills (see CheckSkillEnable), not blows.
void CDragonScript::CheckStatus() {
  if (!m_gameController || m_gameController->GetGameStatus() != GameStatus::GAME) return;
  if (m_fStunTime > 0 || m_fGlacialTime > 0 || m_fStoneTime > 0 || m_fCharmTime > 0) return;
  State(AIState::Attack);
}

void CDragonScript::CheckSkillEnable() {
  // Cleared first, so that each early return below leaves the skill disabled.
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
  if (m_isSkillLock || m_isHideTarget || !m_gameController) return;
  if (m_gameController->GetGameStatus() == GameStatus::SKILL_TIME || m_fSkillCoolTime > 0.0f) return;
  // A team unit needs the mana and then has its skill enabled. An enemy needs m_isSkill and its
  // m_isEnableSkill stays false; its cast can start here through the automatic start below.
  if (m_isTeam) {
    if (m_gameController->CurrentMana(true) < SkillCost()) return;
    m_isEnableSkill = true;
  } else if (!m_isSkill) {
    return;
  }
  if (m_isAutoSkillStart) {
    // Cleared before the start, so that the next check does not start a second cast.
    m_isAutoSkillStart = false;
    StartRoutine("DoAutoSkill");
  }
}

void CDragonScript::UserTrigger(const std::string&, int, const std::string& eventName) {
  const std::string& p = m_strPrefixState;
  // A prefix match, so "attacka", "attackb" and "attackc" all land the blow; m_nAttackType, set by
  // AttackState, tells them apart. The skill events must match exactly.
  if (eventName.rfind(p + "attack", 0) == 0) {
    Attack();
    ChangeCharacterAnimation(p + "normal");
  } else if (eventName == p + "skill" || eventName == p + "special_skill") {
    SkillAttack();
  }
}

// Movement, damage and push states become Idle before the base class picks the next routine, so a
// hit or a push does not move the unit out of its place.
void CDragonScript::NextState() {
  StopState();
  switch (m_state) {
    case AIState::Move:
    case AIState::PreDamage:
    case AIState::Damage:
    case AIState::Knockback:
    case AIState::Bump:
    case AIState::Cyclone: State(AIState::Idle); break;
    default: break;
  }
  CAIBaseScript::NextState();
}

void CDragonScript::StrikeOne(CAIBaseScript& t, float g) {
  if (!StrikeTarget(t, g)) CheckCounterAttack();
}

void CDragonScript::Attack() {
  m_nAttackCount += 1;
  if (UnitList* list = Opponents()) {
    // The loop runs over a copy, so a change to the side's list during a blow cannot upset it.
    const UnitList copy = *list;
    const float reach = m_heroStat.fAttackDistance + m_heroStat.fAttackRange + m_fDistanceFactor;
    float f = 1.0f;
    int struck = 0;
    for (const auto& r : copy) {
      CAIBaseScript* t = r.Get();
      if (!t || !unit_kind::IsUsable(*t)) continue;
      // The third blow strikes every usable opponent at full strength, with no limit of distance
      // or number. The other two obey the reach and the cleave limit. An opponent out of reach is
      // skipped before the factor drops: if the second of three is too far away, the first takes
      // 1.0 and the third 0.8.
      if (m_nAttackType == DragonAttackType::ATTACK_3) {
        StrikeOne(*t, 1.0f);
      } else {
        if (std::fabs(t->PositionX() - PositionX()) > reach) continue;
        // A blow strikes at most five opponents (factors 1.0 down to 0.2).
        if (struck >= unit_kind::kMaxCleave) break;
        StrikeOne(*t, f);
      }
      ++struck;
      f -= 0.2f;
    }
  }
  const Properties element = m_heroData ? m_heroData->nProperty : m_heroStat.nProperty;
  if (const char* colour = ElementColour(element)) {
    const char* letter = m_nAttackType == DragonAttackType::ATTACK_1   ? "a"
                         : m_nAttackType == DragonAttackType::ATTACK_2 ? "b"
                                                                       : "c";
    engine::Vec3 p = transform().position();
    p.y += engine::Random::Range(-0.2f, 0.2f);
    p.z -= 0.3f;
    if (engine::GameObject* o = unit_kind::TakeObject(*this, std::string("attack_g_") + colour + "_" + letter, p))
      o->transform().SetEulerAngles(m_isTeam ? m_vOriginal : m_vReverse);
  }
}

void CDragonScript::SkillShot() { StartRoutine("StartSkillShot"); }

Routine CDragonScript::StartSkillShot() {
  // Read once before the first wait, so a skill change between two shots does not alter the number
  // or speed of this volley.
  const int id = m_currentSkillInfo ? m_currentSkillInfo->nSkillId : 0;
  const int nShotCount = SkillShotCount(id);
  // The effect and sound come from the active skill, while the id above belongs to the cast one.
  // The two differ after a random draw: when skill 128 draws 141, the shot flies at speed 5 but
  // looks and sounds like 128.
  const auto own = m_heroStat.activeSkillInfo;
  for (int i = 0; i < nShotCount; ++i) {
    const std::string key = own && !own->strSkillEffect1.empty()
                                ? own->strSkillEffect1
                                : std::string(unit_kind::ElementArrow(m_heroStat.nProperty));
    const float speed = id == 141 ? 5.0f : id == 166 ? 10.0f : 3.0f;
    const int power = static_cast<int>(FBonusAttackFactor() * static_cast<float>(m_heroStat.nAttack));
    if (engine::GameObject* o = unit_kind::TakeObject(*this, key, transform().position())) {
      // The pooled object may carry either kind of shot; both take the same data.
      if (auto* shot = o->GetComponent<CShotObjScript>()) {
        shot->SetShotData(speed, power, m_heroStat.fAttackRange, m_heroStat.nProperty, m_isTeam, this, true,
                          m_nBlitzSkill, 0);
        shot->Shot();
      } else if (auto* magic = o->GetComponent<CMagicShotObjScript>()) {
        magic->SetShotData(speed, power, m_heroStat.fAttackRange, m_heroStat.nProperty, m_isTeam, this, true,
                           m_nBlitzSkill, 0);
        magic->Shot();
      }
    }
    if (own) PlaySkillSFX(own->strSound);
    co_await engine::WaitSeconds(0.1f);
  }
}

Routine CDragonScript::IdleState() {
  while (m_isPause) co_await WaitFixedStep();
  ChangeCharacterAnimation(m_strPrefixState + "normal");
  for (;;) {
    // The state may have been changed by CheckStatus or from outside. An attack asked for in one
    // fixed step therefore starts in the next, and the routine must return once it has handed
    // over.
    if (m_state != AIState::Idle) {
      NextState();
      co_return;
    }
    if (!m_isPause) CheckStatus();
    co_await WaitFixedStep();
  }
}

Routine CDragonScript::AttackState() {
  while (m_isPause) co_await WaitFixedStep();
  const float finish = AttackLength();
  const char* name = "attackc";
  m_nAttackType = DragonAttackType::ATTACK_3;
  // Close opponents get the first or second blow at even chance, the rest the third. With an
  // attack distance of 3, a distance of 2.4 is close, while 2.5 already brings the third.
  if (std::fabs(m_fDistance) < m_heroStat.fAttackDistance - 0.5f) {
    const bool first = engine::Random::value() < 0.5f;
    m_nAttackType = first ? DragonAttackType::ATTACK_1 : DragonAttackType::ATTACK_2;
    name = first ? "attacka" : "attackb";
  }
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation(m_strPrefixState + name);
  if (i_objCharacter) i_objCharacter->SetTimeScale(m_fAttackTimeScale);
  // The first step counts at once; only death or a skill cuts the attack short.
  co_await WaitOutAttack(finish, {.counted = StepLength(), .onlyDeathOrSkillEnds = true});
}

Routine CDragonScript::AfterAttackState() { co_await RestAfterStrike(m_strPrefixState + "normal"); }

Routine CDragonScript::SkillAttackState() {
  while (m_isPause) co_await WaitFixedStep();
  IBattleController* c = m_gameController;
  // Checked again because the mana or the skill lock may have changed since the skill was enabled.
  // The refusals, here and below, come before the battle is paused, so they have nothing to undo.
  if (!c || c->IsSkillLock() || (m_isTeam && c->CurrentMana(true) < SkillCost())) {
    State(AIState::Idle);
    NextState();
    co_return;
  }
  const std::string& p = m_strPrefixState;
  const int heroId = m_heroData ? m_heroData->nHeroId : 0;
  const auto* rotation = CGameManager::Instance().GameData().dicBossSkillData.Find(heroId);
  const bool hasRotation = rotation && !rotation->empty();
  // Without a rotation and a skill of its own there is nothing to cast.
  if (!hasRotation && !HasActiveSkill() && !IsSpecialSkillReady()) {
    State(AIState::Idle);
    NextState();
    co_return;
  }
  c->PauseAll(true);
  m_nBlitzSkill = -1;
  m_isSkillReady = true;

  // An index outside this hero's rotation starts again at its first entry.
  if (hasRotation && (m_nSkillIndex < 0 || m_nSkillIndex >= static_cast<int>(rotation->size()))) m_nSkillIndex = 0;
  int entryId = 0;
  float entryCool = -1.0f;
  const bool entryRead = hasRotation && ParseBossSkillEntry((*rotation)[static_cast<std::size_t>(m_nSkillIndex)],
                                                            &entryId, &entryCool);
  // Entry 235 plays the special clip even when the special skill itself is not ready.
  const bool special = IsSpecialSkillReady() || (entryRead && entryId == 235);
  const std::string animation = p + (special ? "special_skill" : "skill");
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation(animation);
  const float fFinishTime = i_objCharacter ? i_objCharacter->AnimationLength(animation) : 0.0f;

  if (m_isTeam) {
    const int cost = SkillCost(static_cast<float>(NFreeSkillMana()));
    // The spending is held between 0 and the mana at hand, so the total does not fall below zero:
    // a cost of 5 with 3 left takes 3.
    c->AddCurrentMana(-std::clamp(cost, 0, std::max(0, c->CurrentMana(true))));
    m_fSkillManaCostPlusFactor = 1.0f;
  }
  c->SetSkillCount(m_isTeam);
  PlaySFX(SFXSound::SKILL);

  // The special skill leaves m_nSkillIndex alone, so the rotation later goes on with the entry it
  // would have cast now.
  if (IsSpecialSkillReady()) {
    const auto* row = CGameManager::Instance().GameData().dicEnemyDesc.Find(heroId);
    if (auto skill = row && *row ? FindSkill((*row)->nActiveSkillId) : nullptr) {
      m_currentSkillInfo = skill;
      m_heroStat.activeSkillInfo = skill;
      AllocateSkillEffects(*skill);
    }
    if (entryRead && entryCool >= 0.0f) m_fSkillMaxCoolTime = entryCool;
  } else if (hasRotation) {
    if (entryRead)
      if (auto skill = FindSkill(entryId)) {
        m_heroStat.activeSkillInfo = skill;
        AllocateSkillEffects(*skill);
      }
    // Moves on after the cast entry and takes the cool time of the next one, the wait before that
    // entry. With three entries and index 2, entry 2 is cast, the index becomes 0 and entry 0 sets
    // the cool time. An unreadable entry or a negative time keeps the old maximum.
    m_nSkillIndex = (m_nSkillIndex + 1) % static_cast<int>(rotation->size());
    int nextId = 0;
    float nextCool = -1.0f;
    if (ParseBossSkillEntry((*rotation)[static_cast<std::size_t>(m_nSkillIndex)], &nextId, &nextCool) &&
        nextCool >= 0.0f)
      m_fSkillMaxCoolTime = nextCool;
    m_currentSkillInfo = m_heroStat.activeSkillInfo;
    if (const std::vector<int>* list = m_heroStat.activeSkillInfo
                                           ? RandomSkillList(m_heroStat.activeSkillInfo->nSkillId)
                                           : nullptr) {
      const int drawn = (*list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
      if (auto skill = FindSkill(drawn)) {
        // Only the cast skill changes; the active one stays the rotation's. If the drawn id is not
        // found, the rotation's own skill is cast.
        m_currentSkillInfo = skill;
        AllocateSkillEffects(*skill);
      }
    }
  } else {
    m_currentSkillInfo = m_heroStat.activeSkillInfo;
  }

  if (m_currentSkillInfo)
    engine::log::Trace("skill", "cast " + std::to_string(m_currentSkillInfo->nSkillId) + " by " +
                                    (m_isTeam ? "team" : "enemy") + " hero " +
                                    std::to_string(m_heroData ? m_heroData->nHeroId : 0));
  // Must follow the branches above, which may have set a new maximum.
  m_fSkillCoolTime = m_fSkillMaxCoolTime;
  m_isEnableSkill = false;
  c->TurnCamera(m_isTeam);
  // A battle that is already over keeps its status; setting SKILL_TIME would overwrite the end.
  if (c->GetGameStatus() != GameStatus::GAMEOVER) c->SetGameStatus(GameStatus::SKILL_TIME);
  SetAlpha(1.0f, -1.0f);
  c->SetCameraSkillMode(true, this);
  co_await CountDown(0.7f);
  if (m_isTeam && m_nBlitzSkill >= 0)
    if (IGameUIManager* ui = c->SkillUIManager()) ui->ShowSkillPowerMessage(m_nBlitzSkill, false);
  PlaySkillSFX(IsSpecialSkillReady() ? "VO_Dragon_1" : "VO_Dragon_2");

  PauseAll(false);
  // Drops the targets of the previous cast before the animation can trigger this one.
  m_objSkillTargets = UnitList{};
  float fTime = StepLength();
  co_await WaitFixedStep();
  // A cast under reflux is ended early: the cool time is halved (12 becomes 6) and SkillCost(0.5f)
  // is returned to the team's mana, or to the defender's in a two-sided stage. Setting the time to
  // -1 uses the reflux up. The unit still waits out the clip below.
  if (m_fRefluxTime > 0.0f) {
    SkillEnd();
    c->SetCameraSkillMode(false, this);
    c->SetCameraMove();
    m_isSkillReady = false;
    m_fRefluxTime = -1.0f;
    co_await WaitFixedStep();
    fTime += StepLength();
    m_fSkillCoolTime = m_fSkillMaxCoolTime * 0.5f;
    const int back = SkillCost(0.5f);
    if (m_isTeam) c->AddCurrentMana(back);
    else if (::IsTwoSidedStage(c->GetStageType())) c->AddCurrentManaDefender(back);
  }
  // Ends with the clip or with death. Death leaves the state at Die, so NextState starts the
  // dying; without a character the length is 0 and the rest follows at once.
  while (m_state != AIState::Die) {
    if (fFinishTime <= fTime) {
      State(AIState::AfterAttack);
      break;
    }
    co_await WaitFixedStep();
    fTime += StepLength();
  }
  ReleaseInterruptedCast();
  NextState();
}

Routine CDragonScript::DieState() {
  IBattleController* c = m_gameController;
  const GENDER gender = m_heroData ? m_heroData->nGender : GENDER::NONE;
  if (gender != GENDER::NONE) {
    const bool male = gender == GENDER::MALE;
    if (!m_isTeam) {
      const bool first = engine::Random::value() < 0.5f;
      PlaySFX(male ? (first ? SFXSound::ENEMY_DEAD_1 : SFXSound::ENEMY_DEAD_2)
                   : (first ? SFXSound::F_ENEMY_DEAD_1 : SFXSound::F_ENEMY_DEAD_2));
    } else if (m_heroData && !m_heroData->strDieVoice.empty()) {
      PlaySkillSFX(m_heroData->strDieVoice);
    } else {
      const bool first = engine::Random::value() < 0.5f;
      PlaySFX(male ? (first ? SFXSound::HERO_DEAD_1 : SFXSound::HERO_DEAD_2)
                   : (first ? SFXSound::F_HERO_DEAD_1 : SFXSound::F_HERO_DEAD_2));
    }
  }
  // Marks a raid dragon that stays for its next defender. With 3 defenders and a die count of 1 it
  // stays: it plays no death clip, keeps its place in the side's list and is not released.
  bool bRevival = false;
  if (!m_isTeam) {
    // A raid dragon stays while the defender list still has heroes to come.
    if (c && c->GetStageType() == StageType::RAID && c->GetDieCount(false) < c->RaidDefenderCount()) bRevival = true;
    else {
      m_strCurrentAnimation.clear();
      ChangeCharacterAnimation(m_strPrefixState + "die");
    }
  }
  float fTime = 1.0f;
  while (fTime > 0.0f) {
    // Paused steps do not count, so the full second of movement is kept across a pause.
    if (!m_isPause) {
      Move(-1.0f, false, false);
      fTime -= StepLength();
    }
    co_await WaitFixedStep();
  }
  if (!(!m_isTeam && bRevival)) {
    // Leaves the side's list before the long wait, so the dead unit is no longer found there
    // during the five seconds.
    if (UnitList* own = OwnSide()) own->Remove(engine::Ref<CAIBaseScript>(this));
    co_await CountDown(5.0f);
  }
  fTime = 1.0f;
  for (;;) {
    fTime -= StepLength();
    // Fades over one second, from 1 to 0; a dropped unit is invisible from the first step but
    // still waits the second out.
    SetAlpha(m_isDrop ? 0.0f : std::clamp(fTime, 0.0f, 1.0f), -1.0f);
    if (fTime <= 0.0f) break;
    co_await WaitFixedStep();
  }
  m_isDrop = false;
  // Enemies that do not stay are released here; a team unit keeps its object.
  if (!m_isTeam && !bRevival) {
    m_hudText = nullptr;
    if (gameObject().activeInHierarchy()) ReleaseObj();
  }
  co_await WaitFixedStep();
  // A unit still dead here (a raid dragon waiting for its next defender) does not die again.
  if (m_state != AIState::Die) NextState();
}
