// The unit's state machine, set-up and life cycle. Hits, damage and death are in
// CAIBaseScriptCombat.cpp; statuses and buffs in CAIBaseScriptStatus.cpp.
#include "battle/unit/CAIBaseScript.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/rules/CUtils.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

using engine::Routine;
using engine::WaitFixedStep;

// Runs a battle unit as a state machine of coroutines: m_state says what the unit should be doing,
// and one routine named after the state does it. A routine looks at m_state between physics steps
// and leaves through NextState, which stops the old routine and starts the one whose name is the
// state's name plus "State". Beside that, PhysicsStep counts the cooldown and refreshes target and
// distance, from which CheckStatus picks Attack or Move. SetData prepares a unit, Ready puts it on
// its side's list and Go starts the fight; pause, slow motion and the figure's event handler are
// shared state that the life cycle methods must undo.
std::string_view AIStateName(AIState state) {
  switch (state) {
    case AIState::Init: return "Init";
    case AIState::Ready: return "Ready";
    case AIState::Idle: return "Idle";
    case AIState::Move: return "Move";
    case AIState::Attack: return "Attack";
    case AIState::AfterAttack: return "AfterAttack";
    case AIState::SkillAttack: return "SkillAttack";
    case AIState::PreDamage: return "PreDamage";
    case AIState::Damage: return "Damage";
    case AIState::Knockback: return "Knockback";
    case AIState::Bump: return "Bump";
    case AIState::Cyclone: return "Cyclone";
    case AIState::Die: return "Die";
    case AIState::Victory: return "Victory";
    case AIState::Lose: return "Lose";
    case AIState::PPreDamage: return "PPreDamage";
  }
  // Reached by a number outside the enumeration; StateRoutineName falls back to Idle in the same
  // way.
  return "Idle";
}

// Registers the names by which routines are started and stopped as text. The state names must
// equal AIStateName plus "State", or NextState asks for a routine that is not bound. Some names
// differ from the method: "GoToPosition" runs GoToPositionWalk, while the method GoToPosition is
// the order that starts it.
void CAIBaseScript::Bind(engine::ClassBinder<CAIBaseScript>& b) {
  b.Method("PauseAll", &CAIBaseScript::PauseAll);
  b.Routine("InitState", &CAIBaseScript::InitState);
  b.Routine("ReadyState", &CAIBaseScript::ReadyState);
  b.Routine("IdleState", &CAIBaseScript::IdleState);
  b.Routine("MoveState", &CAIBaseScript::MoveState);
  b.Routine("AttackState", &CAIBaseScript::AttackState);
  b.Routine("AfterAttackState", &CAIBaseScript::AfterAttackState);
  b.Routine("SkillAttackState", &CAIBaseScript::SkillAttackState);
  b.Routine("PreDamageState", &CAIBaseScript::PreDamageState);
  b.Routine("PPreDamageState", &CAIBaseScript::PPreDamageState);
  b.Routine("DamageState", &CAIBaseScript::DamageState);
  b.Routine("KnockbackState", &CAIBaseScript::KnockbackState);
  b.Routine("BumpState", &CAIBaseScript::BumpState);
  b.Routine("CycloneState", &CAIBaseScript::CycloneState);
  b.Routine("DieState", &CAIBaseScript::DieState);
  b.Routine("VictoryState", &CAIBaseScript::VictoryState);
  b.Routine("LoseState", &CAIBaseScript::LoseState);
  b.Routine("StunTimer", &CAIBaseScript::StunTimer);
  b.Routine("GlacialTimer", &CAIBaseScript::GlacialTimer);
  b.Routine("SlowTimer", &CAIBaseScript::SlowTimer);
  b.Routine("StoneTimer", &CAIBaseScript::StoneTimer);
  b.Routine("CharmTimer", &CAIBaseScript::CharmTimer);
  b.Routine("SilenceTimer", &CAIBaseScript::SilenceTimer);
  b.Routine("DiseaseTimer", &CAIBaseScript::DiseaseTimer);
  b.Routine("SheepTimer", &CAIBaseScript::SheepTimer);
  b.Routine("MonkeyTimer", &CAIBaseScript::MonkeyTimer);
  b.Routine("SuperStopTimer", &CAIBaseScript::SuperStopTimer);
  b.Routine("RefluxTimer", &CAIBaseScript::RefluxTimer);
  b.Routine("OverCostManaTimer", &CAIBaseScript::OverCostManaTimer);
  b.Routine("BleedingTimer", &CAIBaseScript::BleedingTimer);
  b.Routine("SuperManTimer", &CAIBaseScript::SuperManTimer);
  b.Routine("AggroTimer", &CAIBaseScript::AggroTimer);
  b.Routine("CycloneTimer", &CAIBaseScript::CycloneTimer);
  b.Routine("BuffShield", &CAIBaseScript::BuffShield);
  b.Routine("Poison", &CAIBaseScript::Poison);
  b.Routine("SetLifeMode", &CAIBaseScript::SetLifeModeRoutine);
  b.Routine("SetWeakStatus", &CAIBaseScript::SetWeakStatusRoutine);
  b.Routine("SetHealDelay", &CAIBaseScript::SetHealDelayRoutine);
  b.Routine("ShowText", &CAIBaseScript::ShowTextRoutine);
  b.Routine("DoDieLeaderBuff", &CAIBaseScript::DieLeaderBuffRoutine);
  b.Routine("ReBorn", &CAIBaseScript::ReBornRoutine);
  b.Routine("GoNextFrame", &CAIBaseScript::GoNextFrame);
  b.Routine("GoToPosition", &CAIBaseScript::GoToPositionWalk);
  b.Routine("MoveToJumpPosition", &CAIBaseScript::MoveToJumpPositionRoutine);
  BindSkill(b);
  BindSkillDelivery(b);
}

void CAIBaseScript::SetLinks(IBattleController* controller, IBattleHud* hud, IUnitPool* pool, IUnitFigure* figure) {
  m_gameController = controller;
  m_gameUIManager = hud;
  m_gamePool = pool;
  // The handler belongs to the figure it was added to, so it is removed before that figure is let
  // go. The new figure is not listened to until RegisterTrigger runs; setting the same figure
  // again keeps the handler.
  if (i_objCharacter != figure && i_objCharacter && figureHandler_) {
    i_objCharacter->RemoveEventHandler(figureHandler_);
    figureHandler_ = 0;
  }
  i_objCharacter = figure;
}

float CAIBaseScript::StepLength() const { return engine::Time::fixedDeltaTime(); }

float CAIBaseScript::PositionX() const { return transform().position().x; }

bool CAIBaseScript::IsTwoSidedStage() const {
  return m_gameController && ::IsTwoSidedStage(m_gameController->GetStageType());
}

// The stages where SetData gives no luck points to the player's side. RAID is not among them, so
// SetData tests for it separately.
bool IsTwoSidedStage(StageType type) {
  switch (type) {
    case StageType::PVP:
    case StageType::PVP_REPLAY:
    case StageType::FMATCH:
    case StageType::ARENA:
    case StageType::SKY_ARENA:
    case StageType::MAZE:
    case StageType::GUILD_WAR:
    case StageType::AWAR:
    case StageType::SANC: return true;
    default: return false;
  }
}

// ---------------------------------------------------------------------------------------------
// State machine

void CAIBaseScript::StopState() {
  // Made into numbers once: a state change compares numbers over this unit's routines only.
  using engine::RoutineName;
  // The two longer lists below take these entries by index, 0 to 13. A new state has to be added
  // here and in both of them, and bound in Bind.
  static const RoutineName kStates[] = {
      RoutineName("InitState"),        RoutineName("ReadyState"),      RoutineName("IdleState"),
      RoutineName("MoveState"),        RoutineName("AttackState"),     RoutineName("AfterAttackState"),
      RoutineName("SkillAttackState"), RoutineName("PPreDamageState"), RoutineName("PreDamageState"),
      RoutineName("DamageState"),      RoutineName("KnockbackState"),  RoutineName("CycloneState"),
      RoutineName("DieState"),         RoutineName("VictoryState")};
  static constexpr std::string_view kBumpText = "BumpState", kLoseText = "LoseState";
  static const RoutineName kBump(kBumpText), kLose(kLoseText);
  // The two states the list leaves out still run their routine once started by us.
  static const RoutineName kWithBump[] = {kStates[0],  kStates[1],  kStates[2],  kStates[3],  kStates[4],
                                          kStates[5],  kStates[6],  kStates[7],  kStates[8],  kStates[9],
                                          kStates[10], kStates[11], kStates[12], kStates[13], kBump};
  static const RoutineName kWithLose[] = {kStates[0],  kStates[1],  kStates[2],  kStates[3],  kStates[4],
                                          kStates[5],  kStates[6],  kStates[7],  kStates[8],  kStates[9],
                                          kStates[10], kStates[11], kStates[12], kStates[13], kLose};
  const std::string_view current = stateRoutineName_;
  // A cast cut short before its "skill" event still holds the battle pause: let it go.
  if (m_isSkillReady && current == "SkillAttackState") ReleaseInterruptedCast();
  // Bump and Lose are stopped when they are the routine this unit last started through NextState;
  // from any other state they are left out.
  if (current == kBumpText) {
    StopRoutines(kWithBump);
  } else if (current == kLoseText) {
    StopRoutines(kWithLose);
  } else {
    StopRoutines(kStates);
  }
}

namespace {
// Each state's routine name ("IdleState", ...), made once: a state change writes no text.
std::string_view StateRoutineName(AIState state) {
  // The table size follows from the last enumerator: PPreDamage is 15, which gives 16 names. A
  // state added after it would need this line changed, or it would fall back to "IdleState".
  constexpr int kStates = static_cast<int>(AIState::PPreDamage) + 1;
  // The strings are static because stateRoutineName_ keeps a view into them between state changes.
  static const std::array<std::string, kStates> names = [] {
    std::array<std::string, kStates> n;
    for (int i = 0; i < kStates; ++i) n[i] = std::string(AIStateName(static_cast<AIState>(i))) + "State";
    return n;
  }();
  const int i = static_cast<int>(state);
  return i >= 0 && i < kStates ? std::string_view(names[i]) : std::string_view("IdleState");
}
}  // namespace

// Call this after the state has been set; setting it alone starts nothing. StopState has to come
// first, because it reads stateRoutineName_ to learn which routine is being left. On an inactive
// object the old routine is stopped and no new one starts.
void CAIBaseScript::NextState() {
  StopState();
  if (!gameObject().activeInHierarchy()) return;
  stateRoutineName_ = StateRoutineName(m_state);
  StartRoutine(stateRoutineName_);
}

void CAIBaseScript::FixedUpdate() { PhysicsStep(); }

void CAIBaseScript::RegisterTrigger() {
  // A non-zero figureHandler_ means the figure already has a handler; adding a second would
  // deliver each animation event twice.
  if (!i_objCharacter || figureHandler_) return;
  // The handler captures this unit, so it has to be removed before the figure goes on to serve
  // another one; OnDisable, ReleaseObj, SetLinks and SetData do that.
  figureHandler_ = i_objCharacter->AddEventHandler([this](const std::string& state, int track,
                                                          const std::string& event) {
    UserTrigger(state, track, event);
  });
}

// A released unit stays deaf to its figure until SetData or ReBorn clears released_.
void CAIBaseScript::OnEnable() {
  // Switched back on without a new set-up (a reborn or re-shown unit): hear the figure again.
  if (m_heroData && !released_) RegisterTrigger();
}

void CAIBaseScript::OnDisable() {
  // A slow motion ends with its unit's routines: a unit switched off mid-way (a released
  // body) must not leave the whole battle slowed.
  RestoreTimeScale();
  if (i_objCharacter && figureHandler_) {
    i_objCharacter->RemoveEventHandler(figureHandler_);
    figureHandler_ = 0;
  }
}

// A paused or dead unit stands still here: no cooldown, no new target, no timers. The cooldown
// comes before the state test, so it also runs in Ready or Victory, as long as the timer is on and
// the skill is neither protected nor locked.
void CAIBaseScript::PhysicsStep() {
  if (m_isPause || m_state == AIState::Die) return;
  const float step = StepLength();
  if (m_fSkillCoolTime > 0.0f && m_isSkillCoolTimer && !m_isProtectedSkill && !m_isSkillLock)
    m_fSkillCoolTime = std::clamp(m_fSkillCoolTime - step, 0.0f, std::max(0.0f, m_fSkillMaxCoolTime));
  if (m_state != AIState::Ready && m_state != AIState::Victory && m_state != AIState::Lose &&
      m_state != AIState::Init) {
    CheckSkillEnable();
    // The search must come right before SetDistance, which can then reuse the positions the search
    // has read.
    SetClosestTarget(false);
    SetDistance();
  }
  if (m_fShowTime > 0.0f) m_fShowTime -= step;
}

// Chooses between fighting and walking for the Idle and Move routines. Outside the GAME status, or
// under one of the listed effects, a moving unit goes to Idle and one in another state is left as
// it is.
void CAIBaseScript::CheckStatus() {
  const bool inGame = m_gameController && m_gameController->GetGameStatus() == GameStatus::GAME;
  const bool blocked = m_fStunTime > 0 || m_fGlacialTime > 0 || m_fStoneTime > 0 || m_fCharmTime > 0 ||
                       m_fSuperStopTime > 0 || m_fSkillMoveStopTime > 0 || m_isStopStatus;
  if (inGame && !blocked) {
    // A dashing unit comes 0.4 closer before it strikes. With an attack distance of 2 and a target
    // 1.8 away, a normal unit attacks, while a dashing one has a reach of 1.6 and keeps moving.
    const float reach = m_heroStat.fAttackDistance - (m_isDashMode ? 0.4f : 0.0f);
    State(std::fabs(m_fDistance) <= reach ? AIState::Attack : AIState::Move);
  } else if (m_state == AIState::Move) {
    State(AIState::Idle);
  }
}

void CAIBaseScript::SetDistance() {
  CAIBaseScript* t = m_objTarget.Get();
  if (!t) {
    // Out of any normal reach, so a unit without a target gets Move from CheckStatus and walks on.
    // ResetForSetup starts with the same value.
    m_fDistance = 1000000.0f;
    return;
  }
  // Right after the search that found this target nothing has moved: its places still hold.
  const bool searched = t == searched_.target && searched_.transforms == engine::Transform::ChangeCount() &&
                        engine::FrameCachesOn();
  const float tx = searched ? searched_.targetX : t->PositionX();
  const float x = searched ? searched_.x : PositionX();
  // The gap along x less m_fDistanceFactor, not below zero: a target at 5, the unit at 1.5 and a
  // factor of 0.5 give 3.0. Height and depth do not count.
  m_fDistance = std::max(0.0f, std::fabs(tx - x) - m_fDistanceFactor);
}

// ---------------------------------------------------------------------------------------------
// State routines. Each waits one physics step between looks at the state and leaves through
// NextState when the state changed under it.

Routine CAIBaseScript::InitState() {
  while (m_isPause) co_await WaitFixedStep();
  ChangeCharacterAnimation("normal");
  co_await WaitFixedStep();
  // The state is tested again after the wait: a hit or an order can have changed it in that step,
  // and Idle must not overwrite that.
  if (m_state == AIState::Init) State(AIState::Idle);
  NextState();
}

Routine CAIBaseScript::ReadyState() {
  ChangeCharacterAnimation("normal");
  while (m_state == AIState::Ready) co_await WaitFixedStep();
  NextState();
}

Routine CAIBaseScript::IdleState() {
  while (m_isPause) co_await WaitFixedStep();
  ChangeCharacterAnimation("normal");
  for (;;) {
    // CheckStatus below just sets the state; the change is noticed here one step later and handed
    // to NextState.
    if (m_state != AIState::Idle) {
      NextState();
      co_return;
    }
    if (!m_isPause) CheckStatus();
    co_await WaitFixedStep();
  }
}

Routine CAIBaseScript::MoveState() {
  while (m_isPause) co_await WaitFixedStep();
  const int baseId = m_heroData ? m_heroData->nBaseHeroId : 0;
  const bool dashFigure = baseId == 508 || baseId == 616 || baseId == 627;
  // Chosen once on entry. A dash that begins or ends while the unit is already in Move changes its
  // pace at once but not this animation.
  ChangeCharacterAnimation(m_isDashMode && dashFigure ? "skill_dash" : "walk");
  for (;;) {
    if (m_state != AIState::Move) {
      NextState();
      co_return;
    }
    if (!m_isPause) {
      // Read anew each step, so slow and dash take effect mid-walk. They multiply: a slowed dash
      // moves at 6 * 0.5 = 3 times the normal pace.
      float factor = m_isDashMode ? 6.0f : 1.0f;
      if (m_fSlowTime > 0.0f) factor *= 0.5f;
      Move(factor, true, false);
      CheckStatus();
    }
    co_await WaitFixedStep();
  }
}

Routine CAIBaseScript::AttackState() {
  while (m_isPause) co_await WaitFixedStep();
  // The length is fixed on entry: a base of 1.0 s becomes 1.5 s for a slowed unit, and a slow that
  // ends during the attack does not shorten it.
  float finish = AttackLength();
  if (m_fSlowTime > 0.0f) finish *= 1.5f;
  if (m_isDashMode) {
    const int baseId = m_heroData ? m_heroData->nBaseHeroId : 0;
    ChangeCharacterAnimation(baseId == 508 || baseId == 616 || baseId == 627 ? "skill_dash" : "normal");
    // In a dash the attack is carried out at once, without playing the strike animation; the
    // routine then waits out the same length as a normal attack.
    Attack();
  } else {
    std::string ani = CUtils::GetHeroDefaultAttackAni(m_heroStat.nUnitType);
    // One time in five a unit of this kind uses the other animation. The random value comes last
    // in the test, so it is drawn only when the other conditions hold; changing the order would
    // use up draws from the controller's random source.
    if (m_heroStat.nUnitType == UnitType::B && !m_isCharging && m_gameController &&
        m_gameController->GetRandomValue(m_nHeroIndex, m_isTeam) < 0.2f)
      ani = "attackb";
    // An attack always starts over, even when the same animation just ended.
    m_strCurrentAnimation.clear();
    ChangeCharacterAnimation(ani);
    if (i_objCharacter) i_objCharacter->SetTimeScale(m_fAttackTimeScale);
  }
  co_await WaitOutAttack(finish, {.stepsBack = true});
}

// The attack speed is a duration in seconds, so a smaller value is a faster attack. It can drop to
// the recorded value divided by 3.5 at the lowest: a record of 1.75 gives a floor of 0.5 s, and a
// buffed 0.3 is raised to that.
float CAIBaseScript::AttackLength() const {
  const float recordSpeed = m_heroData ? m_heroData->fAttackSpeed : m_heroStat.fAttackSpeed;
  return std::clamp(m_heroStat.fAttackSpeed, recordSpeed / 3.5f, 100.0f);
}

Routine CAIBaseScript::WaitOutAttack(float length, AttackWait how) {
  // A caller that has already waited part of the attack passes that time in, so the total still
  // matches the length.
  float time = how.counted;
  for (;;) {
    co_await WaitFixedStep();
    // Normally any change of state ends the wait. With onlyDeathOrSkillEnds, other changes, such
    // as taking damage, do not cut the attack short.
    const bool left = how.onlyDeathOrSkillEnds ? m_state == AIState::Die || m_state == AIState::SkillAttack
                                               : m_state != AIState::Attack;
    if (left) break;
    if (m_isPause) continue;
    time += StepLength();
    // For the first 0.2 s a successful attack pushes the unit back a little, at 0.3 of its own
    // pace.
    if (how.stepsBack && m_isAttackSuccess && time <= 0.2f) Move(-0.3f, true, false);
    if (length < time) {
      State(AIState::AfterAttack);
      // Without endsAtLength the loop goes round once more, and an ordinary attack leaves at the
      // next look because its state is now AfterAttack.
      if (how.endsAtLength) break;
    }
  }
  m_isAttackSuccess = false;
  // Ends the attack's playing speed so that the next animation runs at its own. A paused figure is
  // left alone: its scale is 0, and PauseAll picks the right one when the pause ends.
  if (i_objCharacter && !m_isPause) i_objCharacter->SetTimeScale(1.0f);
  NextState();
}

Routine CAIBaseScript::RestAfterStrike(std::string animation) {
  while (m_isPause) co_await WaitFixedStep();
  // One second of the attack speed is taken as already spent: 1.6 leaves a rest of 0.6 s. Values
  // below 1 give a flat 0.2 s instead of a negative rest.
  float left = m_heroStat.fAttackSpeed >= 1.0f ? m_heroStat.fAttackSpeed - 1.0f : 0.2f;
  ChangeCharacterAnimation(animation);
  for (;;) {
    // Death and a cast break off the rest; other state changes are overwritten with Idle when the
    // time is up.
    if (m_state == AIState::Die || m_state == AIState::SkillAttack) break;
    if (!m_isPause) {
      left -= StepLength();
      if (left <= 0.0f) {
        State(AIState::Idle);
        break;
      }
    }
    co_await WaitFixedStep();
  }
  NextState();
}

Routine CAIBaseScript::AfterAttackState() {
  while (m_isPause) co_await WaitFixedStep();
  ChangeCharacterAnimation("normal");
  // A short pause between attacks, counted in unpaused steps. The state is looked at again after
  // each wait so that a hit or a cast taken meanwhile is not replaced by Idle.
  float left = 0.2f;
  for (;;) {
    if (m_state != AIState::AfterAttack) break;
    co_await WaitFixedStep();
    if (m_state != AIState::AfterAttack) break;
    if (m_isPause) continue;
    left -= StepLength();
    if (left <= 0.0f) {
      State(AIState::Idle);
      break;
    }
  }
  NextState();
}

// Decides in a single pass how a hit shows: Damage, Knockback or Cyclone, as left in
// m_nextDamageState. A unit protected from being thrown falls back to plain Damage, as does one
// held by the stone, glacial or stop timers.
Routine CAIBaseScript::PreDamageState() {
  AIState next = m_nextDamageState;
  if (next == AIState::Knockback && IsProtected(AttackType::KNOCKBACK, false)) next = AIState::Damage;
  if (next == AIState::Cyclone && IsProtected(AttackType::CYCLONE, false)) next = AIState::Damage;
  if (m_fStoneTime > 0 || m_fGlacialTime > 0 || m_fSuperStopTime > 0 || m_fSkillMoveStopTime > 0)
    next = AIState::Damage;
  // Uses up the request, so the next hit that asks for nothing special shows as plain Damage.
  m_nextDamageState = AIState::Damage;
  // If the unit has died or been given another state since the hit, that state is kept and
  // NextState starts its routine.
  if (m_state == AIState::PreDamage) State(next);
  NextState();
  co_return;
}

// A step that hands on to PreDamage without waiting; a state set by someone else in between is
// left alone.
Routine CAIBaseScript::PPreDamageState() {
  if (m_state == AIState::PPreDamage) State(AIState::PreDamage);
  NextState();
  co_return;
}

Routine CAIBaseScript::DamageState() {
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation("damage");
  // The flinch lasts 0.3 s of unpaused time. The state is tested after each wait, so death or a
  // new hit takes over straight away.
  float left = 0.3f;
  while (m_state == AIState::Damage) {
    co_await WaitFixedStep();
    if (m_state != AIState::Damage) break;
    if (m_isPause) continue;
    left -= StepLength();
    if (left <= 0.0f) State(AIState::Idle);
  }
  NextState();
}

Routine CAIBaseScript::KnockbackState() {
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation("knockback");
  float left = 0.5f;
  while (m_state == AIState::Knockback) {
    co_await WaitFixedStep();
    if (m_state != AIState::Knockback) break;
    if (m_isPause) continue;
    // Moves backwards, and without the unit's own speed, so fast and slow units are thrown equally
    // far in the 0.5 s.
    Move(-1.0f, false, true);
    left -= StepLength();
    if (left <= 0.0f) State(AIState::Idle);
  }
  NextState();
}

Routine CAIBaseScript::BumpState() {
  co_await WaitFixedStep();
  if (m_state == AIState::Bump) State(AIState::Idle);
  NextState();
}

Routine CAIBaseScript::CycloneState() {
  ChangeCharacterAnimation("tornado");
  // The remaining time is a member, so a unit that leaves Cyclone early and re-enters goes on with
  // what was left. Otherwise it takes m_fCycloneTime, or 3 s when that is not set: 0 and 2.5 give
  // 2.5, 0 and 0 give 3.
  if (m_fCycloneStateTime <= 0.0f) m_fCycloneStateTime = m_fCycloneTime > 0.0f ? m_fCycloneTime : 3.0f;
  while (m_state == AIState::Cyclone) {
    co_await WaitFixedStep();
    if (m_state != AIState::Cyclone) break;
    if (m_isPause) continue;
    m_fCycloneStateTime -= StepLength();
    if (m_fCycloneStateTime <= 0.0f) {
      // Both timers are cleared together, so the next Cyclone starts from its own duration instead
      // of a leftover.
      m_fCycloneStateTime = 0.0f;
      m_fCycloneTime = 0.0f;
      State(AIState::Idle);
    }
  }
  NextState();
}

Routine CAIBaseScript::VictoryState() {
  ChangeCharacterAnimation("win");
  while (m_state == AIState::Victory) co_await WaitFixedStep();
  NextState();
}

Routine CAIBaseScript::LoseState() {
  ChangeCharacterAnimation("normal");
  while (m_state == AIState::Lose) co_await WaitFixedStep();
  NextState();
}

// ---------------------------------------------------------------------------------------------
// Set-up and life cycle

void CAIBaseScript::ResetForSetup() {
  // Routines of the object's previous use go first, so none of them can write into the fields set
  // below. The buffs are ended before those fields too, which gives the values here the last word.
  StopAllRoutines();
  StopAllBuff();
  m_state = AIState::Init;
  m_isPause = false;
  m_isReborn = false;
  deathReported_ = false;
  released_ = false;
  m_objTarget.Reset();
  m_fDistance = 1000000.0f;
  m_fCloseTarget = -999999.0f;
  m_isHideTarget = m_isStopMove = m_isStopStatus = false;
  m_fDistanceFactor = 0.0f;
  m_fDamageDistance = 0.0f;
  m_fAttackTimeScale = 1.0f;
  m_nAttackCount = 0;
  m_isAttackSuccess = false;
  m_fCriticalFactor = 0.0f;
  m_fCriticalPower = 2.0f;
  m_fAvoidFactor = 0.0f;
  m_fDefenceFactor = 0.0f;
  m_fBasicDefenceFactor = 0.0f;
  m_isCriticalAttackType.fill(false);
  m_isCriticalAttackIgnoreDefense = false;
  // These factors start at 1 as the neutral value, while protections and the additive factors
  // start at 0.
  m_fUnitTypeDamageFactor.fill(1.0f);
  m_fPropertyDamageFactor.fill(1.0f);
  m_fProtectedAttackType.fill(0.0f);
  m_isIgnoreAttackType.fill(false);
  m_fSkillPower = 1.0f;
  m_fSkillCoolTimeFactor = 1.0f;
  m_nRevival = 0;
  m_nNurf = 0;
  m_fShowTime = 0.0f;
  m_nDropHP = m_nDropMana = 0;
  m_isLeaderBuffed = false;
  BattleResult = {};
  // Buff steps queued for Go belong to the previous unit and must not be replayed on the new one.
  delegateOneTimeBuff.clear();
  delegateWaveBuff.clear();
  delegateGameBuff.clear();
}

// Critical power is replaced, the critical, avoid and defence factors are added to, and the attack
// speed is multiplied: 1.0 with an option of 0.9 becomes 0.9 s. It must run once per fresh copy of
// the stats, as a second call would apply the options twice.
void CAIBaseScript::ApplyOptionStats() {
  if (!m_heroData) return;
  const HeroInfo& h = *m_heroData;
  m_fCriticalPower = h.fOptionCriticalPower;
  m_fCriticalFactor += h.fOptionCriticalFactor;
  m_fAvoidFactor += h.fOptionAvoidFactor;
  m_fDefenceFactor += h.fOptionDefenseFactor;
  m_heroStat.fAttackSpeed = m_heroStat.fAttackSpeed * h.fOptionAttackSpeed;
  m_heroStat.fAttackDistance = m_heroStat.fAttackDistance + h.fOptionAttackDistance;
}

// The order matters: reset, copy the record, place the unit, then luck, options and stat buffs,
// and life last, since it depends on the buffed maximum. SetInfinitySetting and SummonData adjust
// the result and so have to come after it.
void CAIBaseScript::SetData(const HeroInfo& hero, int nCharacterIndex, bool isTeam, bool isFriend,
                            engine::Vec3 position) {
  ResetForSetup();
  m_heroData = hero;
  // A working copy that buffs may change. m_heroData keeps the untouched record, which the attack
  // speed floor is measured against.
  m_heroStat = static_cast<const AIInfo&>(hero);
  m_nHeroIndex = nCharacterIndex;
  m_isTeam = isTeam;
  m_isFriend = isFriend;
  transform().SetPosition(position);
  m_originalPosition = position;
  // The player's side faces and walks towards larger x, the other side the opposite way.
  transform().SetEulerAngles(isTeam ? m_vReverse : m_vOriginal);
  if (i_objCharacter) i_objCharacter->SetFacing(isTeam);

  const StageType stage = m_gameController ? m_gameController->GetStageType() : StageType::NORMAL;
  const bool story = !IsTwoSidedStage() && stage != StageType::RAID;
  // Luck is set first; the option stats then add to it.
  if (m_gameController && isTeam && story) m_gameController->SetLuckPoint(*this);
  ApplyOptionStats();

  if (m_gameController) {
    switch (stage) {
      case StageType::PVP:
      case StageType::PVP_REPLAY:
      case StageType::FMATCH:
      case StageType::MAZE:
      case StageType::GUILD_WAR:
      case StageType::ARENA:
      case StageType::SANC:
        if (isTeam) m_gameController->SetStatBuff(*this);
        else m_gameController->SetStatBuffEnemy(*this);
        break;
      case StageType::RAID:
        if (isTeam) m_gameController->SetStatBuff(*this);
        break;
      // These two stages get no stat buff here for either side; the default branch below would
      // otherwise buff the player's units.
      case StageType::SKY_ARENA:
      case StageType::AWAR: break;
      default:
        if (isTeam) m_gameController->SetStatBuff(*this);
        break;
    }
    const int chapter = m_gameController->GetChapterId();
    // Both ends belong to the range, and the buff comes on top of the one chosen by stage, for
    // both sides.
    if (chapter >= 5201 && chapter <= 5213) m_gameController->SetStageStatBuff(*this);
  }

  // Read after the buffs so that the unit starts with its raised maximum, and at least 1 so that
  // it is not dead from the start.
  const int maxHP = std::max(1, m_heroStat.nHP);
  if (stage == StageType::MAZE || stage == StageType::GUILD_WAR) {
    // In these stages life carries over as a share of the maximum. With 1000 HP, a share of 0.5
    // gives 501 through the added 0.001, a share of 1 is cut back to 1000, and a share of 0 still
    // leaves 1.
    const float share = (hero.fLifeRemind + 0.001f) * static_cast<float>(maxHP);
    m_nLife = std::clamp(static_cast<int>(std::nearbyint(share)), 1, maxHP);
  } else {
    m_nLife = maxHP;
  }

  if (const auto& skill = m_heroStat.activeSkillInfo) {
    m_nSkillMana = skill->nSkillMana;
    // The two sides have separate cooldowns for the same skill.
    m_fSkillMaxCoolTime = isTeam ? skill->fCoolTime : skill->fEnemyCoolTime;
    if (isTeam) m_isSkill = true;
  } else {
    m_nSkillMana = 0;
    m_fSkillMaxCoolTime = 0.0f;
  }
  m_currentSkillInfo = m_heroStat.activeSkillInfo;
  m_nSkillMultiCount = 0;
  // The skill's effects are pooled before its first cast takes them.
  if (m_heroStat.activeSkillInfo) AllocateSkillEffects(*m_heroStat.activeSkillInfo);

  // A factor of 1 leaves the speed as it is; the call is there to work out the animation's time
  // scale from the finished stats.
  ChangeAttackSpeed(1.0f, true);
  // RegisterTrigger does nothing while a handler is set, so the old one is removed first and a
  // fresh one is added.
  if (i_objCharacter && figureHandler_) {
    i_objCharacter->RemoveEventHandler(figureHandler_);
    figureHandler_ = 0;
  }
  RegisterTrigger();
}

void CAIBaseScript::SummonData(const HeroInfo& hero, int nCharacterIndex, bool isTeam, bool isFriend,
                               engine::Vec3 position) {
  SetData(hero, nCharacterIndex, isTeam, isFriend, position);
  // Must follow SetData, whose reset puts the factor back to 1. A summoned unit thus starts with
  // half its cooldown: 10 s becomes 5 s in InitCoolTime.
  m_fSkillCoolTimeFactor *= 0.5f;
}

// The factor shortens this first cooldown; m_fSkillMaxCoolTime itself stays whole.
void CAIBaseScript::InitCoolTime() {
  m_fSkillCoolTime = m_fSkillMaxCoolTime * m_fSkillCoolTimeFactor;
  m_isSkillCoolTimer = true;
}

void CAIBaseScript::Ready(bool isRetry, bool isBorn) {
  State(AIState::Ready);
  if (UnitList* own = OwnSide()) {
    // A unit brought back can still be on the list. A second entry would make every walk over the
    // side reach it twice.
    const bool listed = std::any_of(own->begin(), own->end(), [this](const auto& r) { return r.Get() == this; });
    if (!listed) own->push_back(engine::Ref<CAIBaseScript>(this));
  }
  // A pooled object that served the other side (a fallen enemy's, taken for a hero brought back)
  // leaves that side's list: it would stand there as a living opponent of its own team.
  if (UnitList* other = Opponents();
      other && std::any_of(other->begin(), other->end(), [this](const auto& r) { return r.Get() == this; }))
    other->Remove(engine::Ref<CAIBaseScript>(this));
  InitCoolTime();
  if (m_gameUIManager) {
    // The gauge rides on the token's upper rim, the floating texts above it.
    constexpr float kUpFactor = kUnitTokenRadius * 0.9f;
    m_objGage = m_gameUIManager->ShowHPGage(*this, kUpFactor);
    // The text is created once and kept, while the gauge is asked for at each Ready.
    if (!m_hudText) m_hudText = m_gameUIManager->ShowHPText(*this, kUpFactor + 1.0f);
  }
  if (m_heroStat.nUnitSType == UnitSType::BEASTKIN) {
    m_nBeastkinStep = 1;
    // The ring is kept across calls and given its data and first step anew; a unit of another type
    // that still has one from an earlier use destroys it below.
    if (!m_beastkinRing && m_gameController) m_beastkinRing = m_gameController->CreateBeastkinRing(*this);
    if (m_beastkinRing) {
      if (m_heroData) m_beastkinRing->SetHeroData(*m_heroData);
      m_beastkinRing->SetRingData(m_nBeastkinStep);
    }
  } else {
    m_nBeastkinStep = 0;
    if (m_beastkinRing) {
      m_beastkinRing->Destroy();
      m_beastkinRing = nullptr;
    }
  }
  NextState();
}

void CAIBaseScript::RestoreTimeScale() {
  // Acts just for the unit that began the slow motion, so ending another unit leaves the battle's
  // speed alone. Clearing the flag makes a second call harmless.
  if (m_isSlowMotion) {
    if (m_gameController) engine::Time::SetTimeScale(m_gameController->m_fTimeScale());
    // A slow motion cut short also leaves the physics step slowed: put it back with the scale.
    engine::Time::SetFixedDeltaTime(0.02f);
    m_isSlowMotion = false;
  }
}

void CAIBaseScript::Go() {
  // The time scale is put back before the routines are stopped, because the slow motion routine
  // that would have done it is stopped with them.
  if (m_isSlowMotion) {
    RestoreTimeScale();
    StopAllRoutines();
  }
  StopRoutine("GoToPosition");
  m_isSkillMode = m_isCharging = m_isDashMode = false;
  // A fresh start: no cast is under way (one cut short lets its pause go) and one automatic
  // attempt may be started again.
  ReleaseInterruptedCast();
  StopRoutine("DoAutoSkill");
  m_isAutoSkillStart = true;
  m_isEnableBuff = true;
  m_isEnableDebuff = false;
  const bool sky = m_gameController && m_gameController->GetStageType() == StageType::SKY_ARENA;
  // Wave and game buffs are replayed at each Go, so they must be able to run repeatedly. In the
  // SKY_ARENA stage the wave buffs are dropped after one run.
  for (auto& step : delegateWaveBuff) step();
  if (sky) delegateWaveBuff.clear();
  for (auto& step : delegateGameBuff) step();
  // The list is moved out before its steps run. A step that queues another one-time buff then adds
  // to the emptied member, to be run at the next Go, instead of changing the list being walked.
  auto once = std::move(delegateOneTimeBuff);
  delegateOneTimeBuff.clear();
  for (auto& step : once) step();
  // This kind of unit does not get its gauge shown here in a raid.
  const bool raidDragon = m_heroStat.nUnitType == UnitType::G && m_gameController &&
                          m_gameController->GetStageType() == StageType::RAID;
  if (m_objGage && !raidDragon) m_objGage->SetAlpha(1.0f);
  State(AIState::Init);
  NextState();
}

void CAIBaseScript::GoToPosition(engine::Vec3 position) {
  if (m_isSlowMotion) {
    RestoreTimeScale();
    StopAllRoutines();
  }
  if (m_objGage) {
    m_objGage->SetAlpha(0.0f);
    m_objGage->ClearStatusText();
  }
  // The state routine is stopped as well as an earlier walk; otherwise two routines would set the
  // position or animation at the same time.
  StopState();
  StopRoutine("GoToPosition");
  transform().SetEulerAngles(m_isTeam ? m_vReverse : m_vOriginal);
  if (i_objCharacter) i_objCharacter->SetFacing(m_isTeam);
  // The walking routine reads its goal from this member on each step, so it must be set before the
  // routine starts.
  walkTargetX_ = position.x;
  m_originalPosition = position;
  State(AIState::Ready);  // out of the fight until the next Go
  StartRoutine("GoToPosition");
}

// The pace of a move unaffected by the unit's speed (Move with isSpeedAffected false).
constexpr float kOrderedWalkSpeed = 5.0f;

Routine CAIBaseScript::GoToPositionWalk() {
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation("walk");
  // A walk the battle orders (in at the start, out at a wave's end, to a slot) is at the pace
  // of a move unaffected by the unit's speed, so the side stands at its slots by the time the
  // intro hands the fight over; a faster unit keeps its own speed.
  const float speed = std::clamp(std::max(m_heroStat.fMoveSpeed, kOrderedWalkSpeed), 0.0f, 10.0f);
  for (;;) {
    const float x = PositionX();
    const float gap = walkTargetX_ - x;
    const float stride = StepLength() * speed;
    // Stops when the rest is no longer than one stride, so the unit cannot step past its goal and
    // swing back. At speed 5 and a step of 0.02 a stride is 0.1, and the last bit is covered by
    // setting the exact x below.
    if (std::fabs(gap) <= stride || speed <= 0.0f) break;
    if (!m_isPause) {
      engine::Vec3 p = transform().position();
      p.x = x + (gap > 0.0f ? stride : -stride);
      transform().SetPosition(p);
    }
    co_await WaitFixedStep();
  }
  engine::Vec3 p = transform().position();
  p.x = walkTargetX_;
  transform().SetPosition(p);
  ChangeCharacterAnimation("normal");
}

void CAIBaseScript::MoveToJumpPosition(float x) { StartRoutine("MoveToJumpPosition", engine::Value(x)); }

Routine CAIBaseScript::MoveToJumpPositionRoutine(const engine::Value& target) {
  // A value that is not a number falls back to the present x, which makes it a jump on the spot.
  const float toX = target.AsFloat(PositionX());
  const float fromX = PositionX();
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation("jump");
  const float length = i_objCharacter ? i_objCharacter->AnimationLength("jump") : 0.0f;
  // The jump lasts as long as its animation; without a figure or the animation it takes 0.5 s,
  // which also keeps the division below from meeting zero.
  const float duration = length > 0.0f ? length : 0.5f;
  float t = 0.0f;
  while (t < duration) {
    co_await WaitFixedStep();
    if (m_isPause) continue;
    t += StepLength();
    engine::Vec3 p = transform().position();
    // Worked out from the start point and the share of time passed, not added up, so no error
    // builds up: from 2 to 6, half-way through, gives 4. The cap at 1 makes the last step land on
    // the goal.
    p.x = fromX + (toX - fromX) * std::min(1.0f, t / duration);
    transform().SetPosition(p);
  }
  m_originalPosition.x = toX;
  ChangeCharacterAnimation("normal");
}

// The routines of a dead unit are stopped too, but it keeps its Die state and does not celebrate.
// The time scale goes back first, since the slow motion routine is stopped with the rest. Lose
// follows the same order.
void CAIBaseScript::Victory() {
  m_isDashMode = m_isCharging = false;
  RestoreTimeScale();
  StopAllRoutines();
  if (m_state == AIState::Die) return;
  State(AIState::Victory);
  NextState();
}

void CAIBaseScript::Lose() {
  m_isDashMode = m_isCharging = false;
  RestoreTimeScale();
  StopAllRoutines();
  if (m_state == AIState::Die) return;
  State(AIState::Lose);
  NextState();
}

void CAIBaseScript::ReBorn() {
  m_isReborn = true;
  // The object has to be active before routines are started on it. OnEnable may still see
  // released_ set and skip the handler, which is why RegisterTrigger is called again once the flag
  // is cleared.
  gameObject().SetActive(true);
  StopState();
  deathReported_ = false;
  released_ = false;
  // The unit is alive again: it must not stay counted among the dead.
  if (m_gameController) m_gameController->RemoveDead(*this, m_isTeam);
  m_nLife = std::max(1, m_heroStat.nHP);
  RegisterTrigger();
  StartRoutine("ReBorn");
}

Routine CAIBaseScript::ReBornRoutine() {
  if (m_gamePool) {
    if (engine::GameObject* fx = m_gamePool->GetObject("075_c")) {
      fx->SetActive(true);
      fx->transform().SetPosition(transform().position() + engine::Vec3(-0.1f * Forward(), 0, 0));
    }
  }
  SetAlpha(1.0f, -1.0f);
  State(AIState::Init);
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation("born");
  // Without the animation the length is 0, and the unit becomes ready straight away.
  float left = i_objCharacter ? i_objCharacter->AnimationLength("born") : 0.0f;
  while (left > 0.0f) {
    co_await WaitFixedStep();
    if (!m_isPause) left -= StepLength();
  }
  // Ready lists the unit and restarts its cooldown; Go follows one frame later through GoNextFrame
  // and starts the fight for it.
  Ready(false, false);
  StartRoutine("GoNextFrame");
}

Routine CAIBaseScript::GoNextFrame() {
  co_await engine::NextFrame();
  Go();
}

void CAIBaseScript::SetItemDrop(int nHP, int nMana) {
  m_nDropHP = std::max(0, nHP);
  m_nDropMana = std::max(0, nMana);
}

void CAIBaseScript::SetInfinitySetting(const EnemyHeroInfo& info) {
  m_isBoss = info.isBoss;
  m_isSkill = info.isSkill;
  m_nKillPoint = info.nPoints;
  // Sets the entry that stands for all kinds of side effect, instead of filling in each one.
  if (info.isPrevent) m_fProtectedAttackType[static_cast<int>(AttackType::ALL)] = 1.0f;
  // A factor of 0 or less means unchanged, not zero. The result is cut to a whole number: 101 at
  // 0.5 gives 50.
  auto scale = [](int v, float f) { return f > 0.0f ? static_cast<int>(static_cast<float>(v) * f) : v; };
  m_heroStat.nAttack = scale(m_heroStat.nAttack, info.fAttackFactor);
  m_heroStat.nDefense = scale(m_heroStat.nDefense, info.fDefenseFactor);
  m_heroStat.nHP = std::max(1, scale(m_heroStat.nHP, info.fHPFactor));
  // Life is refilled to the scaled maximum, so this belongs to the set-up and not to a running
  // fight.
  m_nLife = m_heroStat.nHP;
}

void CAIBaseScript::ReleaseObj() {
  if (!gameObject().activeInHierarchy() || released_) return;
  // Set before the controller is told, so that a repeated call, even one made from ReleaseHero,
  // returns at the top.
  released_ = true;
  if (i_objCharacter && figureHandler_) {
    i_objCharacter->RemoveEventHandler(figureHandler_);
    figureHandler_ = 0;
  }
  m_objTarget.Reset();
  if (m_gameController) m_gameController->ReleaseHero(*this, m_nHeroIndex, m_isTeam);
}

void CAIBaseScript::PauseAll(bool isPause) {
  m_isPause = isPause;
  if (isPause) {
    // Stops the figure; the routines stop themselves by testing m_isPause at each step, so their
    // timers keep what was left.
    if (i_objCharacter) i_objCharacter->SetTimeScale(0.0f);
    SetAlpha(0.2f, -1.0f);
    if (m_objGage) m_objGage->SetAlpha(0.2f);
  } else {
    SetAlpha(1.0f, -1.0f);
    if (m_objGage) m_objGage->SetAlpha(1.0f);
    // The attack speed belongs to the strike animations (attack, attacka to attackc, heal);
    // any other, a cast's "skill" among them, plays at its own speed, which its timing counts on.
    if (i_objCharacter) {
      const std::string ani = i_objCharacter->CurrentAnimation();
      const bool striking = ani.rfind("attack", 0) == 0 || ani == "heal";
      i_objCharacter->SetTimeScale(striking ? m_fAttackTimeScale : 1.0f);
    }
  }
}

void CAIBaseScript::ShowHPGage() {
  if (m_objGage) m_objGage->SetAlpha(1.0f);
}

// ---------------------------------------------------------------------------------------------
// Presentation

namespace {
// The animations that repeat until replaced. ChangeCharacterAnimation leaves one of these running
// when it is asked for again; a name missing here plays once.
bool IsLoopAnimation(const std::string& name) {
  return name == "normal" || name == "walk" || name == "win" || name == "tornado" || name == "stun" ||
         name == "skill_dash";
}
}  // namespace

void CAIBaseScript::ChangeCharacterAnimation(const std::string& name) {
  if (!i_objCharacter || !i_objCharacter->HasAnimation(name)) return;
  const bool loop = IsLoopAnimation(name);
  // Both our note and the figure must agree that the loop is playing. Clearing
  // m_strCurrentAnimation beforehand therefore forces a restart, and a loop the figure has left is
  // started again.
  if (loop && m_strCurrentAnimation == name && i_objCharacter->CurrentAnimation() == name) return;
  // The name is noted when the figure accepts it, so a refused animation can be asked for again.
  if (i_objCharacter->Play(name, loop)) m_strCurrentAnimation = name;
}

// A second value of exactly -1 means that the figure uses the first: (0.2, -1) sets figure and
// ring to 0.2, while (1, 0.5) gives the figure 0.5 and the ring 1.
void CAIBaseScript::SetAlpha(float fAlpha, float fAlpha2) {
  if (i_objCharacter) i_objCharacter->SetAlpha(fAlpha2 == -1.0f ? fAlpha : fAlpha2);
  if (m_beastkinRing) m_beastkinRing->SetAlpha(fAlpha);
}

void CAIBaseScript::ShowHUDText(const std::string& text, engine::Color color, float fStayDuration, int nFontSize,
                                bool isGradient) {
  // Creates the text on demand for a unit that has not been through Ready, where it is normally
  // made.
  if (!m_hudText && m_gameUIManager) m_hudText = m_gameUIManager->ShowHPText(*this, 2.0f);
  if (m_hudText) m_hudText->AddText(text, color.r, color.g, color.b, color.a, fStayDuration, nFontSize, isGradient);
}

void CAIBaseScript::ShowText(const std::string& text, float fTime) {
  // The routine is started by name without arguments, so they wait in this queue. Each started
  // routine takes the oldest entry, which keeps several texts in order.
  pendingText_.push_back({text, fTime});
  StartRoutine("ShowText");
}

Routine CAIBaseScript::ShowTextRoutine() {
  if (pendingText_.empty()) co_return;
  TextArgs args = std::move(pendingText_.front());
  pendingText_.erase(pendingText_.begin());
  if (m_objGage) m_objGage->AddStatusText(args.text);
  float left = args.fTime;
  while (left > 0.0f) {
    co_await WaitFixedStep();
    // Counts on while the unit is paused, unlike the state timers. A time of 0 or less removes the
    // text in the same pass that adds it.
    left -= StepLength();
  }
  if (m_objGage) m_objGage->RemoveStatusText(args.text);
}

void CAIBaseScript::ChangeCharacterColor(engine::Color color, float fAmount, bool isForce) {
  // While m_isSuperBuff is set, the tint stays as it is, even for a forced change.
  if (m_isSuperBuff || !i_objCharacter) return;
  bool grey = false;
  if (!isForce) {
    // An active status overrides the requested colour, in the order stone, glacial, charm, so a
    // unit under two of them shows the first. With isForce the requested colour is used as given.
    if (m_fStoneTime > 0.0f) {
      color = engine::Color::White();
      fAmount = 0.0f;
      grey = true;
    } else if (m_fGlacialTime > 0.0f) {
      color = engine::Color(0.0f, 0.5f, 1.0f, 1.0f);
      fAmount = 0.5f;
    } else if (m_fCharmTime > 0.0f) {
      color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
      fAmount = 0.5f;
    }
  }
  i_objCharacter->SetTint(color, fAmount, grey, m_outlineColor, 0.03f);
}

void CAIBaseScript::ChangeAttackSpeed(float factor, bool bSet) {
  if (factor > 0.0f) {
    if (bSet) m_heroStat.fAttackSpeed = m_heroStat.fAttackSpeed * factor;
    else m_heroStat.fAttackSpeed = m_heroStat.fAttackSpeed / factor;
  }
  const float recordSpeed = m_heroData ? m_heroData->fAttackSpeed : m_heroStat.fAttackSpeed;
  // The same floor as in AttackLength, applied to the value used here and not to the stored speed;
  // a stored speed that was cut could not be restored by the later division.
  const float speed = std::max(m_heroStat.fAttackSpeed, recordSpeed / 3.5f);
  const float length = i_objCharacter
                           ? i_objCharacter->AnimationLength(CUtils::GetHeroDefaultAttackAni(m_heroStat.nUnitType))
                           : 0.0f;
  // Fits the strike animation into the attack's duration: 0.8 s of animation at a speed of 0.5 s
  // plays at 1.6. Without a figure or an animation length it plays at 1.
  m_fAttackTimeScale = (length > 0.0f && speed > 0.0f) ? length / speed : 1.0f;
}
