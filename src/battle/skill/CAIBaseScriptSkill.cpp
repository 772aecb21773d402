// The skill half of the unit: readiness each physics step, the start of a cast, the cast
// sequence that pays, pauses the battle and grades the cast on the timing gauge, the "skill"
// event that hands the cast on, and the release of the pause. The hit on each target is in
// CAIBaseScriptSkillHit.cpp; the motions and target selection after the "skill" event are the
// skill delivery (StartSkill.cpp).
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "battle/controller/IGameUIManager.h"
#include "battle/kinds/CUnitKindSteps.h"
#include "battle/shots/EffectAutoReturnFreePool.h"
#include "battle/unit/CAIBaseScript.h"
#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Layers.h"
#include "engine/objects/Transform.h"
#include "engine/random/Random.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "net/services/HapticHandler.h"

using engine::Routine;
using engine::WaitFixedStep;

namespace {

bool AnyOf(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

// The skills a hero with one of these own skills draws from at each cast.
const std::vector<int>* RandomSkillList(int nOwnSkill) {
  // Built on first use and kept until the program ends, so the pointer handed out stays valid
  // between casts. Order carries no meaning, but an id listed twice would be drawn twice as often.
  static const std::vector<int> k128 = {5,   44,  45, 54,  57,  59,  64,  66,  130, 139,
                                        141, 144, 70, 133, 196, 222, 226, 233, 165};
  static const std::vector<int> k157 = {44, 119, 139};
  static const std::vector<int> k169 = {36, 69, 71, 85, 134, 151, 213, 168, 138, 145, 177, 178, 214, 218, 228};
  static const std::vector<int> k170 = {43,  44,  54,  55,  59,  60,  127, 133, 139,
                                        150, 226, 166, 185, 187, 219, 223, 231, 247};
  switch (nOwnSkill) {
    case 128: return &k128;
    case 157: return &k157;
    case 169: return &k169;
    case 170: return &k170;
    // Null tells SkillAttackState that the hero casts its own skill, with no draw.
    default: return nullptr;
  }
}

// Ids whose "skill" event keeps the camera's close-up (and the pause) for their own script.
bool HoldsCastCamera(int id) { return AnyOf(id, {118, 144, 179, 231, 236, 262}); }

// Leans on the declaration order of the enum: a type inserted between DASH_A and DASH_K counts as
// one of these dashes here, in IsMotionEndedType and in IsPauseHoldingType.
bool InDashAToK(SkillType t) { return t >= SkillType::DASH_A && t <= SkillType::DASH_K; }

using unit_kind::CountDown;

}  // namespace

void CAIBaseScript::BindSkill(engine::ClassBinder<CAIBaseScript>& b) {
  // The bound name "DoSkill" reaches DoSkillByButton, not the two-argument DoSkill defined in this
  // file.
  b.Method("DoSkill", &CAIBaseScript::DoSkillByButton);
  b.Method("SkillEnd", &CAIBaseScript::SkillEnd);
}

// ---------------------------------------------------------------------------------------------
// Types, tables and costs

bool CAIBaseScript::IsMotionEndedType(SkillType t) {
  using S = SkillType;
  // For these types the end of the "skill" animation does not end the cast once the event has
  // come; SkillAttackState then waits until something else changes the state. Each of them is also
  // in IsPauseHoldingType, so the battle stays paused while the motion runs. A type added here
  // needs its entry there as well.
  return t == S::ENEMY_ALL_SHUFFLE || InDashAToK(t) || t == S::PA_DASH_B || t == S::PA_DASH_H || t == S::PD_DASH_B ||
         t == S::PD_DASH_H || t == S::DASH_L || t == S::DASH_M || t == S::DASH_N;
}

bool CAIBaseScript::IsPauseHoldingType(SkillType t) {
  using S = SkillType;
  // For these types SkillAttack does not call SkillEnd, so the battle remains paused after the
  // "skill" event and the routine started by it has to let the pause go.
  switch (t) {
    case S::ENEMY_ALL_SHUFFLE:
    case S::HEAL_N_ATTACK:
    case S::BUFF_N_ATTACK:
    case S::ENEMY_R_1H:
    case S::ENEMY_R_4:
    case S::ENEMY_B_1W:
    case S::ENEMY_1W:
    case S::ENEMY_1S:
    case S::PA_ENEMY_1W:
    case S::PA_DASH_B:
    case S::PA_DASH_H:
    case S::PD_ENEMY_1W:
    case S::PD_DASH_B:
    case S::PD_DASH_H:
    case S::ENEMY_1N:
    case S::DASH_L:
    case S::DASH_M:
    case S::DASH_N: return true;
    // The lettered dashes come in through the default branch because a switch has no portable way
    // to name a range of cases.
    default: return InDashAToK(t);
  }
}

std::string CAIBaseScript::SkillVoice(const std::string& key, float draw) {
  static constexpr std::array<std::string_view, 6> kPaired = {"VO_Worrior",    "VO_W_Worrior", "VO_Cleric",
                                                              "VO_W_Magician", "VO_Soldier",   "VO_Magician"};
  // Keys are compared letter for letter, so the spellings in the table must stay as they are in
  // the hero data. A key outside the table comes back unchanged, and SkillAttackState uses exactly
  // that to learn whether a voice has two takes.
  if (std::find(kPaired.begin(), kPaired.end(), key) == kPaired.end()) return key;
  // With "VO_Cleric", a draw of 0.3 gives "VO_Cleric_1" and a draw of 0.5 already gives
  // "VO_Cleric_2".
  return key + (draw < 0.5f ? "_1" : "_2");
}

std::shared_ptr<ActiveSkillInfo> CAIBaseScript::FindSkill(int nSkillId) {
  // Find yields a pointer to the stored shared pointer; copying it lets the caller keep the skill
  // alive on its own. An unknown id gives null, which the callers here take as "keep the present
  // skill".
  const auto* found = CGameManager::Instance().GameData().dicHeroSkillDesc.Find(nSkillId);
  return found ? *found : nullptr;
}

bool CAIBaseScript::ParseBossSkillEntry(const std::string& entry, int* nSkillId, float* fCoolTime) {
  const std::string_view text(entry);
  // An entry is an id, optionally followed by an underscore and a cool-down: "231_12.5" gives 231
  // and 12.5, "231" gives 231 and -1. Without an underscore the cut is npos and substr takes the
  // whole text.
  const std::size_t cut = text.find('_');
  const std::string_view idPart = text.substr(0, cut);
  int id = 0;
  const auto [end, err] = std::from_chars(idPart.data(), idPart.data() + idPart.size(), id);
  // The end pointer must reach the end of the part, so "12a" fails as well as an empty id. The
  // outputs are written only after this test; on false the caller's variables keep what they held.
  if (err != std::errc() || end != idPart.data() + idPart.size()) return false;
  *nSkillId = id;
  *fCoolTime = -1.0f;
  if (cut == std::string_view::npos) return true;
  std::string_view coolPart = text.substr(cut + 1);
  coolPart = coolPart.substr(0, coolPart.find('_'));  // further parts are not read
  float cool = 0.0f;
  const auto [cend, cerr] = std::from_chars(coolPart.data(), coolPart.data() + coolPart.size(), cool);
  // A malformed or negative cool-down does not reject the entry. It leaves -1, which NextBossSkill
  // reads as "no cool-down given".
  if (cerr == std::errc() && cend == coolPart.data() + coolPart.size() && cool >= 0.0f) *fCoolTime = cool;
  return true;
}

int CAIBaseScript::SkillCost(float factor) const {
  const float cost = FSkillManaCostFactor() * static_cast<float>(NSkillMana()) * factor;
  // Under the default rounding mode a tie goes to the even number: a cost of 25 at factor 0.5 is
  // 12.5 and becomes 12, while 27 gives 13.5 and becomes 14.
  return static_cast<int>(std::nearbyint(cost));
}

bool CAIBaseScript::CanPaySkill() const {
  IBattleController* c = m_gameController;
  if (m_isTeam) return c && c->CurrentMana(true) >= SkillCost();
  if (IsTwoSidedStage()) return c && c->CurrentMana(false) >= SkillCost();
  // Enemies pay mana only on a two-sided stage; elsewhere their casts are free and other checks
  // hold them back. A side that does pay gets false when there is no controller.
  return true;
}

void CAIBaseScript::PaySkill() {
  IBattleController* c = m_gameController;
  if (!c || (!m_isTeam && !IsTwoSidedStage())) return;
  // The returned number multiplies the cost, so 0 makes this cast free and 1 charges it in full.
  // CanPaySkill does not use it and tests the plain cost.
  const int cost = SkillCost(static_cast<float>(NFreeSkillMana()));
  // The payment never exceeds what the side holds: a cost of 30 with 20 mana left takes 20. The
  // inner max keeps the upper bound at zero or above, as std::clamp needs a low bound that is not
  // over the high one.
  const int pay = std::clamp(cost, 0, std::max(0, c->CurrentMana(m_isTeam)));
  if (m_isTeam) c->AddCurrentMana(-pay);
  else c->AddCurrentManaDefender(-pay);
  // Reset after the cost has been worked out and taken, so the payment above still sees the old
  // time. A side that pays nothing returned earlier and keeps its value.
  m_fOverCostManaTime = 0.0f;
}

void CAIBaseScript::AddSideMana(int nMana) {
  if (!m_gameController) return;
  // Mana for an enemy outside a two-sided stage is dropped, in line with PaySkill, which takes
  // none from it there.
  if (m_isTeam) m_gameController->AddCurrentMana(nMana);
  else if (IsTwoSidedStage()) m_gameController->AddCurrentManaDefender(nMana);
}

std::optional<ShotKind> CAIBaseScript::SkillEffect1Shot(const ActiveSkillInfo& skill) const {
  // Only the first effect of these types is pooled as a flying shot. For other types the empty
  // result sends it through the plain object pool like the remaining effects.
  switch (skill.nSkillType) {
    case SkillType::SHOT:
    case SkillType::SHOT_A:
    case SkillType::PA_SHOT_A:
    case SkillType::PD_SHOT_A: return ShotKind::STRAIGHT;
    default: return std::nullopt;
  }
}

void CAIBaseScript::AllocateSkillEffects(const ActiveSkillInfo& skill) {
  if (!m_gamePool) return;
  const std::optional<ShotKind> shot = SkillEffect1Shot(skill);
  for (const std::string* key :
       {&skill.strSkillEffect1, &skill.strSkillEffect2, &skill.strSkillEffect3, &skill.strSkillEffect4}) {
    if (key->empty()) continue;
    // The test compares addresses, not text: a second effect that happens to share the first one's
    // key is still allocated as a plain object.
    if (key == &skill.strSkillEffect1 && shot) m_gamePool->AllocateShot(*key, ASSETPATH::EFFECT_SKILL, 1, *shot);
    else m_gamePool->AllocateObj(*key, ASSETPATH::EFFECT_SKILL, 1);
  }
}

void CAIBaseScript::HoldEffect(engine::GameObject* effect) {
  if (!effect) return;
  // The effect must have a single owner for its return. With its self-return switched off, it goes
  // back to the pool when it is taken out of m_listAttackEffects, as skill_hit::EndStep does;
  // otherwise it could be returned twice.
  if (auto* selfReturn = effect->GetComponent<EffectAutoReturnFreePool>()) selfReturn->LeaveReturnToHolder();
  m_listAttackEffects.emplace_back(effect);
}

bool CAIBaseScript::NextBossSkill() {
  if (!m_heroData) return false;
  const auto* rotation = CGameManager::Instance().GameData().dicBossSkillData.Find(m_heroData->nHeroId);
  if (!rotation || rotation->empty()) return false;
  const int count = static_cast<int>(rotation->size());
  // The index can arrive out of range, since SkillAttackState also raises it for some skill ids
  // without a wrap. It restarts at the first entry then.
  if (m_nSkillIndex < 0 || m_nSkillIndex >= count) m_nSkillIndex = 0;
  int id = 0;
  float cool = -1.0f;
  // An entry that does not parse, or names an unknown skill, leaves the active skill as it was.
  // The rotation still moves on, so one bad entry cannot block the ones behind it.
  if (ParseBossSkillEntry((*rotation)[static_cast<std::size_t>(m_nSkillIndex)], &id, &cool)) {
    if (auto skill = FindSkill(id)) {
      m_heroStat.activeSkillInfo = skill;
      AllocateSkillEffects(*skill);
    } else {
      engine::log::Warning("skill", "boss " + std::to_string(m_heroData->nHeroId) + ": no skill " + std::to_string(id));
    }
  }
  // With three entries and the index at 2, this cast uses entry 2, the index wraps to 0, and the
  // cool-down is then read from entry 0. An entry's cool-down is therefore the wait before its own
  // skill, not after it. If the next entry gives none, the previous maximum stays.
  m_nSkillIndex = (m_nSkillIndex + 1) % count;
  if (ParseBossSkillEntry((*rotation)[static_cast<std::size_t>(m_nSkillIndex)], &id, &cool) && cool >= 0.0f)
    m_fSkillMaxCoolTime = cool;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Readiness and the start of a cast

void CAIBaseScript::CheckSkillEnable() {
  // The flag starts false and each early return below leaves it so; only a unit that passes the
  // checks of its side gets it set.
  m_isEnableSkill = false;
  switch (m_state) {
    case AIState::Die:
    case AIState::Cyclone:
    case AIState::Knockback:
    case AIState::Bump: return;
    default: break;
  }
  if (m_fSilenceTime > 0 || m_fStoneTime > 0 || m_fCharmTime > 0 || m_fStunTime > 0 || m_fSuperStopTime > 0 ||
      m_fSkillMoveStopTime > 0 || m_fSheepTime > 0 || m_fGlacialTime > 0)
    return;
  if (m_isSkillLock || m_isHideTarget || !HasActiveSkill()) return;
  IBattleController* c = m_gameController;
  // During SKILL_TIME another cast owns the battle, so no unit counts as ready, whatever its mana.
  if (!c || c->GetGameStatus() == GameStatus::SKILL_TIME || m_fSkillCoolTime > 0.0f) return;
  const bool waiting = m_state == AIState::Ready || m_state == AIState::Victory;
  if (m_isTeam) {
    if (c->CurrentMana(true) < SkillCost()) return;
    // Set before the automatic-cast test, so a unit waiting in Ready or Victory, or one whose
    // player casts by hand, still shows as ready without casting by itself.
    m_isEnableSkill = true;
    if (waiting || !c->AutoSkill()) return;
  } else {
    // On a two-sided stage the enemy is held to its mana like the team; on other stages m_isSkill
    // alone decides.
    if (IsTwoSidedStage() ? c->CurrentMana(false) < SkillCost() : !m_isSkill) return;
    m_isEnableSkill = true;
    if (waiting) return;
  }
  if (m_isAutoSkillStart) {
    // Works as a latch: this check runs again on the next physics step, and without the reset
    // DoAutoSkill would be started once per step. It must be set again before another automatic
    // cast can begin.
    m_isAutoSkillStart = false;
    StartRoutine("DoAutoSkill");
  }
}

void CAIBaseScript::DoSkill(bool isAuto, bool isForce) {
  IBattleController* c = m_gameController;
  if (!HasActiveSkill()) return;
  // A forced cast skips all the checks in this block, but not the one for an active skill above.
  // It can still be dropped in SkillAttackState, which tests the lock and the mana for itself.
  if (!isForce) {
    if (c && c->IsSkillLock()) return;
    const int own = m_heroStat.activeSkillInfo->nSkillId;
    // Only a player's tap gets a toast explaining the refusal; automatic and enemy casts fail
    // silently.
    const bool byButton = m_isTeam && !isAuto;
    if ((own == 119 || own == 75) && c && !c->CheckRevivalBone(m_isTeam)) {
      if (byButton) c->ShowToast("GUIDE_SKILL_75");
      return;
    }
    if (own == 131 && c && !c->CheckHeroStatus(m_isTeam)) {
      if (byButton) c->ShowToast("GUIDE_SKILL_131");
      return;
    }
    if (m_isProtectedSkill || m_isSkillLock || m_isHideTarget || m_isPause) return;
    const GameStatus status = c ? c->GetGameStatus() : GameStatus::GAME;
    if (status == GameStatus::GAMEOVER || status == GameStatus::NEXT_WAVE || status == GameStatus::SKILL_TIME) return;
    // SkillAttack in this list keeps a running cast from being restarted. Ready is refused here
    // although CheckSkillEnable may set its flag in that state.
    switch (m_state) {
      case AIState::Die:
      case AIState::Cyclone:
      case AIState::SkillAttack:
      case AIState::Knockback:
      case AIState::Bump:
      case AIState::Ready: return;
      default: break;
    }
    if (m_fGlacialTime > 0 || m_fStoneTime > 0 || m_fStunTime > 0 || m_fCharmTime > 0 || m_fSilenceTime > 0 ||
        m_fSheepTime > 0 || m_fSuperStopTime > 0 || m_fSkillMoveStopTime > 0)
      return;
    // One of the two flags is enough; the cast is refused only when both are off. Mana is not
    // looked at here but when the cast sequence starts.
    if (m_fSkillCoolTime > 0.0f || (!m_isEnableBuff && !m_isEnableDebuff)) return;
  }
  if (m_isTeam) CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_isEnableSkill = false;
  State(AIState::SkillAttack);
  // Read by SkillAttackState: false brings up the timing gauge, true skips it unless
  // m_fRandomBlitzSuccess is above zero.
  m_isAuto = isAuto;
}

// ---------------------------------------------------------------------------------------------
// The cast sequence

Routine CAIBaseScript::SkillAttackState() {
  while (m_isPause) co_await WaitFixedStep();
  IBattleController* c = m_gameController;
  // Another cast holds the battle, or the side cannot pay: the cast is dropped.
  if (!c || c->IsSkillLock() || !CanPaySkill() || !HasActiveSkill()) {
    // Things may have changed while the unit waited out the pause, hence the second look. It comes
    // before the battle is paused and the mana taken, so there is nothing to undo.
    State(AIState::Idle);
    NextState();
    co_return;
  }
  c->PauseAll(true);
  // -1 means no blitz grade, which BlitzMultiplier turns into a factor of 1.0; 0 stands for the
  // middle grade and 1 to 5 for the combo.
  m_nBlitzSkill = -1;
  // Marks that this cast still holds the battle's pause. The "skill" event, the reflux branch or
  // ReleaseInterruptedCast clears it, whichever comes first, and the later ones see that the
  // release is already settled.
  m_isSkillReady = true;
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation("skill");
  const float fFinishTime = i_objCharacter ? i_objCharacter->AnimationLength("skill") : 0.0f;

  PaySkill();
  c->SetSkillCount(m_isTeam);
  PlaySFX(SFXSound::SKILL);

  // Has to run before the active skill is read below and before the cool-down is set, because it
  // can replace both the skill and m_fSkillMaxCoolTime.
  if (m_heroData && m_heroData->nHeroId > 9000) NextBossSkill();
  const int own = m_heroStat.activeSkillInfo->nSkillId;
  // The own skill goes in first as the fallback for a drawn id that has no data. A draw changes
  // only m_currentSkillInfo; the active skill stays, so the next cast draws afresh.
  m_currentSkillInfo = m_heroStat.activeSkillInfo;
  if (const std::vector<int>* list = RandomSkillList(own)) {
    // The index must stay below the list's size, so this relies on the integer Range leaving out
    // its upper bound.
    const int drawn = (*list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
    if (auto skill = FindSkill(drawn)) {
      m_currentSkillInfo = skill;
      AllocateSkillEffects(*skill);
    }
  } else if (own == 312 || own == 318) {
    m_nSkillIndex += 1;
  }

  engine::log::Trace("skill", "cast " + std::to_string(m_currentSkillInfo->nSkillId) + " by " +
                                  (m_isTeam ? "team" : "enemy") + " hero " +
                                  std::to_string(m_heroData ? m_heroData->nHeroId : 0));
  m_fSkillCoolTime = m_fSkillMaxCoolTime;
  m_isEnableSkill = false;
  c->TurnCamera(m_isTeam);
  // SKILL_TIME is what makes CheckSkillEnable and an unforced DoSkill refuse other units. A battle
  // that is already over keeps its GAMEOVER status.
  if (c->GetGameStatus() != GameStatus::GAMEOVER) c->SetGameStatus(GameStatus::SKILL_TIME);
  SetAlpha(1.0f, -1.0f);
  c->SetCameraSkillMode(true, this);

  // A cast by button plays the timing gauge; an automatic one shows the art cut-in instead.
  const bool isBlitzMode = !m_isAuto;
  int nBlitzType = 0;
  if (CUserData::Instance().userInfoData.isTutorial) {
    const int progress = CUtils::GetMainQuest().nData;
    if (progress == 1002 || progress == 1203) nBlitzType = 1;
  }
  SetSkillEffect(true, !isBlitzMode);
  co_await CountDown(0.4f);

  IGameUIManager* ui = c->SkillUIManager();
  // An automatic cast goes through the gauge too when m_fRandomBlitzSuccess is above zero, as that
  // chance is rolled in this branch.
  if (isBlitzMode || m_fRandomBlitzSuccess > 0.0f) {
    if (ui) ui->ShowSkillInsensityGage(*this, nBlitzType, m_fBlitzFactor, 1.0f);
    // The aura is off while the gauge waits for the pick and returns together with the art
    // afterwards.
    SetSkillEffect(false, false);
    // The "BLITZ_MODE" shader keyword dims the field in the art build; this renderer has none.
    while (ui && !ui->IsSelectedSkillInsensity()) co_await WaitFixedStep();
    SetSkillEffect(true, true);
    const int grade = ui ? ui->CheckBlitz() : 0;
    // The roll can lift any grade to a blitz: with a chance of 0.25, a roll of 0.2 succeeds even
    // if the gauge gave 0. At a chance of zero no roll is made.
    const bool blitz = grade == 2 || (m_fRandomBlitzSuccess > 0.0f &&
                                      c->GetRandomValue(m_nHeroIndex, m_isTeam) <= m_fRandomBlitzSuccess);
    if (blitz) {
      HapticHandler::Instance().OnClickWarnFeedback();
      c->SuccessBlitzCombo(true);
      c->AddBlitzCount();
      // Read after the success is reported, so the number belongs to the combo that includes this
      // cast.
      m_nBlitzSkill = c->BlitzCombo();
      // 5 is the highest step BlitzMultiplier knows. The combo is closed only after the 5 has been
      // stored, so this cast still gets the top factor and the following one does not build on it.
      if (m_nBlitzSkill == 5) c->SuccessBlitzCombo(false);
    } else if (grade == 1) {
      HapticHandler::Instance().OnButtonClicked();
      c->SuccessBlitzCombo(false);
      // The middle grade ends the combo but still earns a small bonus, 1.1 times the power. A miss
      // also ends it and leaves -1, which gives none.
      m_nBlitzSkill = 0;
    } else {
      c->SuccessBlitzCombo(false);
    }
    co_await CountDown(0.7f);
  } else if (m_isTeam) {
    // An automatic team cast without a gauge breaks the combo; an enemy's leaves it alone.
    c->SuccessBlitzCombo(false);
  }

  if (m_isTeam) {
    c->ShowSkillTooltip(m_currentSkillInfo.get(), m_heroStat.nActiveSkillLevel, true, m_nBlitzSkill,
                        m_fBlitzPowerFactor, m_fSkillManaCostFactor, m_fSkillMaxCoolTime);
    if (m_nBlitzSkill >= 0 && ui) ui->ShowSkillPowerMessage(m_nBlitzSkill, m_heroData && m_heroData->IsSkin());
  }
  if (m_heroData && !m_heroData->strVoice.empty()) {
    const std::string& key = m_heroData->strVoice;
    // The fixed draw only asks whether the key has two takes, so a random number is used up just
    // for keys that do.
    const bool paired = SkillVoice(key, 0.0f) != key;
    PlaySkillSFX(paired ? SkillVoice(key, engine::Random::value()) : key);
  }
  if (m_currentSkillInfo->nSkillId == 92) PlaySkillSFX(m_currentSkillInfo->strSoundSub);

  // The caster moves on while the rest of the battle stays paused.
  PauseAll(false);
  m_objSkillTargets = UnitList{};
  float fTime = StepLength();
  co_await WaitFixedStep();

  const SkillType type = m_currentSkillInfo->nSkillType;
  const bool motionEnded = IsMotionEndedType(type);
  if (motionEnded) SetSkillEffect(false, false);
  bool isReflux = false;
  if (m_fRefluxTime > 0.0f) {
    // Reflux: the cast is lost; half the cool-down and half the cost come back a step later.
    isReflux = true;
    SkillEnd();
    // Leaving SkillAttack ends the loop below at its first test. Other unit types stay in the
    // state and play out the animation.
    if (m_heroStat.nUnitType == UnitType::P) State(AIState::Idle);
    c->SetCameraSkillMode(false, this);
    c->SetCameraMove();
    // With this cleared, a "skill" event still to come from the animation only releases the pause
    // and delivers no skill.
    m_isSkillReady = false;
    m_fRefluxTime = -1.0f;
    co_await WaitFixedStep();
    fTime += StepLength();
    // Replaces the full cool-down set earlier in this routine: a maximum of 10 seconds becomes 5.
    m_fSkillCoolTime = m_fSkillMaxCoolTime * 0.5f;
    AddSideMana(SkillCost(0.5f));
  }

  for (;;) {
    // Anything that moves the unit out of the state, such as its death or a motion that has
    // finished, ends the wait here.
    if (m_state != AIState::SkillAttack) break;
    // A motion-ended type leaves the state through its motion, which its "skill" event starts;
    // a figure that never sent the event by the end of its animation ends the cast here, so
    // the battle's pause is let go.
    if (fFinishTime <= fTime && (!motionEnded || isReflux || m_isSkillReady)) {
      State(AIState::AfterAttack);
      break;
    }
    co_await WaitFixedStep();
    fTime += StepLength();
  }

  // The state left SkillAttack before the "skill" event came: the pause is released here.
  ReleaseInterruptedCast();
  SetSkillEffect(false, false);
  if (!(motionEnded && m_state == AIState::SkillAttack)) NextState();
}

void CAIBaseScript::SkillAttack() {
  IBattleController* c = m_gameController;
  if (m_state == AIState::Die || !m_isSkillReady) {
    // A late or dead caster's event only releases the pause.
    SkillEnd();
    if (c) {
      c->SetCameraSkillMode(false, this);
      c->SetCameraMove();
    }
    m_isSkillReady = false;
    return;
  }
  const int id = m_currentSkillInfo ? m_currentSkillInfo->nSkillId : 0;
  const SkillType type = m_currentSkillInfo ? m_currentSkillInfo->nSkillType : SkillType::NONE;
  // The two lists differ in reach. An id in HoldsCastCamera keeps both the pause and the camera,
  // while a type in IsPauseHoldingType keeps only the pause and the camera goes back at once.
  if (!HoldsCastCamera(id) && !IsPauseHoldingType(type)) SkillEnd();
  if (!HoldsCastCamera(id) && c) {
    c->SetCameraSkillMode(false, this);
    c->SetCameraMove();
  }
  // Cleared before the delivery starts, so that ReleaseInterruptedCast, which runs when the cast
  // state ends, does not lift a pause the delivery still needs.
  m_isSkillReady = false;
  StartRoutine("StartSkill");
  // The reward hangs on the event, so a cast that was interrupted or lost to reflux earns nothing.
  if (m_nDoSkillManaReward > 0) AddSideMana(m_nDoSkillManaReward);
}

void CAIBaseScript::ReleaseInterruptedCast() {
  // Does nothing once the event has come, as the pause then belongs to the delivery or is gone
  // already.
  if (!m_isSkillReady) return;
  m_isSkillReady = false;
  SkillEnd();
  if (m_gameController) {
    m_gameController->SetCameraSkillMode(false, this);
    m_gameController->SetCameraMove();
  }
}

void CAIBaseScript::SkillEnd() {
  SetSkillEffect(false, false);
  IBattleController* c = m_gameController;
  if (!c) return;
  c->PauseAll(false);
  // Game over must survive a late release: without the test a cast ending after the last blow
  // would set the battle running again.
  if (c->GetGameStatus() != GameStatus::GAMEOVER) c->SetGameStatus(GameStatus::GAME);
}

// ---------------------------------------------------------------------------------------------
// The aura and the art cut-in

void CAIBaseScript::SetSkillEffect(bool isShow, bool isImageShow) {
  IBattleController* c = m_gameController;
  // The mere presence of the setting's key turns the art off; its value is not read.
  if (isShow && isImageShow && m_heroData && m_heroData->IsSkin() &&
      !engine::StoredSettings::Current().HasKey("NO_ART_ACTION")) {
    if (c) c->SetSkillCameraLayer(true);
    if (const int layer = engine::Layers::NameToLayer("BackGround"); layer >= 0) gameObject().SetLayer(layer);
    if (IGameUIManager* ui = c ? c->SkillUIManager() : nullptr) ui->ShowSkillUI(*m_heroData, m_isTeam);
    // The camera and unit layers and the cut-in changed above are put back by this timed routine,
    // not by a later call that hides the aura.
    StartRoutine(HideSkillBGAfter());
  }
  // One aura at a time: a shown one is taken off before another is put on.
  engine::GameObject* aura = m_objSkillEffect.Get();
  const auto listed = std::find_if(m_listAttackEffects.begin(), m_listAttackEffects.end(),
                                   [aura](const auto& r) { return aura && r.Get() == aura; });
  // If the aura is no longer in the list, its cleanup has been done elsewhere and it must not be
  // returned to the pool again; only the reference is dropped.
  if (aura && listed != m_listAttackEffects.end()) {
    m_listAttackEffects.erase(listed);
    aura->SetActive(false);
    if (m_gamePool) m_gamePool->ReturnObject(aura);
  }
  m_objSkillEffect = engine::Ref<engine::GameObject>();
  // A call that hides ends here, so SetSkillEffect(false, ...) amounts to taking off the aura and
  // may be repeated freely.
  if (!isShow || !m_gamePool) return;
  engine::GameObject* o = m_gamePool->GetObject("skill");
  if (!o) return;
  o->SetActive(true);
  o->transform().SetPosition(transform().position() + engine::Vec3(0.0f, 0.0f, -0.5f));
  m_objSkillEffect = engine::Ref<engine::GameObject>(o);
  // Listing the aura is what lets the next call find it and give it back.
  m_listAttackEffects.emplace_back(o);
}

Routine CAIBaseScript::HideSkillBGAfter() {
  co_await engine::WaitSeconds(1.7f);
  HideSkillBG();
}

void CAIBaseScript::HideSkillBG() {
  IBattleController* c = m_gameController;
  if (c) c->SetSkillCameraLayer(false);
  // The unit goes to the "Default" layer whatever layer it had before the cut-in. A negative index
  // means the layer does not exist, and the unit is then left where it is.
  if (const int layer = engine::Layers::NameToLayer("Default"); layer >= 0) gameObject().SetLayer(layer);
  if (IGameUIManager* ui = c ? c->SkillUIManager() : nullptr) ui->HideSkillUI();
}
