// The battle unit: every hero, enemy, tower and dragon of a battle is one, with exactly one
// unit-kind subclass on its object (melee, passive melee, ranged, support, dragon, tower). It
// runs the unit's state machine (state routines started by name, a kind's routine of the same
// name replacing the core's), walks, picks targets, takes hits and status effects and dies.
// The battle controller, the HUD, the object pool and the figure are reached through ports.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/unit/AIState.h"
#include "battle/unit/IBattleController.h"
#include "battle/unit/IBattleHud.h"
#include "battle/unit/IBattleSound.h"
#include "battle/unit/IBeastkinRing.h"
#include "battle/unit/IUnitFigure.h"
#include "battle/unit/IUnitPool.h"
#include "battle/unit/UnitSearchField.h"
#include "data/game/HeroInfo.h"
#include "data/tables/EnemyHeroInfo.h"
#include "data/tables/SkyArenaWaveBuff.h"
#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

// Kinds of battle log entry (the controller keeps counts and extremes for result posts).
enum class GAME_LOG_TYPE : std::int32_t { DAMAGE = 0, MULTI_DAMAGE = 1, CRITICAL = 2 };

// The stages fought two-sided, a computer-played side against the player's (the duel modes):
// the defender pays skills from its own mana and shows its skill bars.
bool IsTwoSidedStage(StageType type);

class CAIBaseScript : public engine::Component {
  ENGINE_COMPONENT(CAIBaseScript, engine::Component)

 public:
  static void Bind(engine::ClassBinder<CAIBaseScript>& b);
  ~CAIBaseScript() override;

  // --- Links (set by the controller when it spawns the unit, before SetData) ---
  void SetLinks(IBattleController* controller, IBattleHud* hud, IUnitPool* pool, IUnitFigure* figure);

  // --- Virtual operations ---
  virtual AIState State() const { return m_state; }
  // Stores the state only; its routine changes when NextState runs.
  virtual void State(AIState state) { m_state = state; }
  virtual void AttackedFeedBack();
  // The figure's animation events; empty here, the kinds answer "attack" and "skill".
  virtual void UserTrigger(const std::string& state, int trackIndex, const std::string& eventName) {}
  virtual void Attack() {}
  virtual void SkillShot() {}
  // How the unit's SkillShot flies its skill's first key: the shot skills (SHOT, SHOT_A,
  // PA_SHOT_A, PD_SHOT_A) fire it as a straight shot; other skills place it, so none.
  virtual std::optional<ShotKind> SkillEffect1Shot(const ActiveSkillInfo& skill) const;
  virtual void CheckSkillAttackCool() {}
  virtual void CheckSkillAttackedCool() {}
  virtual bool IsShow() const { return m_fShowTime > 0.0f; }
  virtual bool IsSpecialSkillReady() const { return m_isSpecialSkillReady; }
  virtual void IsSpecialSkillReady(bool ready) { m_isSpecialSkillReady = ready; }
  virtual void SetData(const HeroInfo& hero, int nCharacterIndex, bool isTeam, bool isFriend, engine::Vec3 position);
  virtual void SetDistance();
  // The physics step (FixedUpdate calls it).
  virtual void PhysicsStep();
  virtual void CheckStatus();
  // Whether the skill may be cast now, every physics step (src/battle/skill/).
  virtual void CheckSkillEnable();
  virtual void NextState();
  void StopState();

  // --- Skill hooks (the skill half, src/battle/skill/, gives their bodies) ---
  // The figure's "skill" event of a cast.
  virtual void SkillAttack();
  // One hit of the attacker's current skill on this unit; nCount is the hit's index or count.
  virtual void SkillAttacked(CAIBaseScript* attacker, int nBlitzSkill, bool isMainTarget, int nCount);
  // The stored follow-up damage of the current skill (src/battle/skill/SkillRewards.cpp).
  virtual void DoSubSkillAttack();

  // --- Skill readiness, the cast and the skill hit (src/battle/skill/) ---
  // Starts a cast: by button (isAuto false), automatically, or forced by the tutorial (isForce
  // skips every check). The cast itself is the "SkillAttackState" routine.
  void DoSkill(bool isAuto, bool isForce);
  // The controller's "DoSkill" message: a cast by button.
  void DoSkillByButton() { DoSkill(false, false); }
  // Releases the battle pause of a cast.
  void SkillEnd();
  // A cast whose sequence ends or is stopped before its "skill" event (its state left early, a
  // wave change, a walk, a death) releases the pause and the camera it holds.
  void ReleaseInterruptedCast();
  // The "skill" aura (and, for a skin hero's cast, the art cut-in).
  void SetSkillEffect(bool isShow, bool isImageShow);
  void HideSkillBG();
  // A skill amount on this unit: negative damage (with its critical roll) or a positive heal.
  void SkillSetLife(CAIBaseScript* attacker, int nAttackPower, int nProperty, bool isIgnoreDefense,
                    bool isForceStateChange, bool isDieFeedback, bool isManaFeedback, bool isSkillFeedback);
  void CriticalSkill(CAIBaseScript* attacker, int nAttackPower, int nProperty, bool isIgnoreDefense,
                     bool isForceStateChange, bool isDieFeedback, bool isManaFeedback, bool isSkillFeedback);
  // The share of an attack increase this unit may take under its attack cap.
  int GetAttackFactor(int nAttackFactor) const;
  // The unit has an active skill (a record of id 0 is the table's "none").
  bool HasActiveSkill() const { return m_heroStat.activeSkillInfo && m_heroStat.activeSkillInfo->nSkillId != 0; }
  // The cast's mana cost, FSkillManaCostFactor x NSkillMana x factor rounded half to even.
  int SkillCost(float factor = 1.0f) const;
  // The side can pay the cost (the enemy side outside the two-sided stages always can).
  bool CanPaySkill() const;
  // Takes the cost (x the free-skill roll) from the side's pool, never below 0; clears the
  // over-cost status. Enemies outside the two-sided stages pay nothing.
  void PaySkill();
  // Gives mana to the caster's side (the enemy side only in the two-sided stages).
  void AddSideMana(int nMana);
  // The boss rotation: the entry at m_nSkillIndex becomes the hero's skill, the index moves on
  // (wrapping) and the next entry's cool-down becomes the full cool-down. False without a
  // rotation for the hero.
  bool NextBossSkill();
  // Pre-loads a skill's four effect keys into the pool; a first key the unit fires is pooled as
  // the shot it flies as (SkillEffect1Shot).
  void AllocateSkillEffects(const ActiveSkillInfo& skill);
  // Lists a pooled effect the unit wears and will give back itself: the effect's own return is
  // switched off, so the pool never gets it twice nor takes it from its next holder.
  void HoldEffect(engine::GameObject* effect);
  // A record of the skill table; null for an unknown id.
  static std::shared_ptr<ActiveSkillInfo> FindSkill(int nSkillId);
  // One entry of a boss rotation, "<skill id>_<cool-down>"; false when unreadable.
  static bool ParseBossSkillEntry(const std::string& entry, int* nSkillId, float* fCoolTime);
  // A pause-holding skill type keeps the battle paused past the "skill" event; a motion-ended
  // type lets its motion end the SkillAttack state.
  static bool IsPauseHoldingType(SkillType type);
  static bool IsMotionEndedType(SkillType type);
  // The voice clip of a cast: the six paired keys get "_1" or "_2" by a draw.
  static std::string SkillVoice(const std::string& key, float draw);
  // The skill's power and sub-power at a level with a cast grade (the hit prologue).
  static void SkillPowers(const ActiveSkillInfo& skill, int nSkillLevel, int nBlitzSkill, float fBlitzPowerFactor,
                          float* fSkillPower, float* fSkillSubPower);
  // The caster's skill attack: bonus factor x attack, a dragon's x "DRAGON_SKILL_ATTACK_FACTOR".
  int SkillAttackValue() const;
  // The skill hit routine on this unit (the prologue, the skill's effect and its ending).
  engine::Routine SkillAttackedRoutine(engine::Ref<CAIBaseScript> attacker, int nBlitzSkill, bool isMainTarget,
                                       int nSkillCount);
  // The names of the skill half called by name ("DoSkill", "SkillEnd").
  static void BindSkill(engine::ClassBinder<CAIBaseScript>& b);

  // --- Skill delivery (src/battle/skill/) ---
  // What a cast does once its animation reached the strike: the path of its skill type.
  engine::Routine StartSkill();
  // Picks the targets of a skill type without a motion and hands each hit over.
  engine::Routine DoSkillImmediately();
  // Casts the skill without a tap after a short random delay.
  engine::Routine DoAutoSkill();
  // Slows the whole battle for 0.2 s of game time after a strike (started by name).
  engine::Routine SlowMotion();
  // The skill motions: each moves this unit, hands its hits over and marks its strike point
  // by adding 1 to m_nAttackCount. G and L are also started by name on other units.
  engine::Routine AttackToEnd();
  engine::Routine AttackToPosition(engine::Ref<CAIBaseScript> objTarget);
  engine::Routine AttackToPositionC(engine::Ref<CAIBaseScript> objTarget);
  engine::Routine AttackToPositionD(engine::Ref<CAIBaseScript> objTarget);
  engine::Routine AttackToPositionE(engine::Ref<CAIBaseScript> objTarget);
  engine::Routine AttackToPositionF(engine::Ref<CAIBaseScript> objTarget);
  engine::Routine AttackToPositionG(const engine::Value& objTarget);
  engine::Routine AttackToPositionH(engine::Ref<CAIBaseScript> objTarget);
  engine::Routine AttackToPositionI(engine::Vec3 targetPosition);
  engine::Routine AttackToPositionK(engine::Vec3 targetPosition);
  engine::Routine AttackToPositionL();
  engine::Routine AttackToPositionM(engine::Ref<CAIBaseScript> objTarget);
  engine::Routine AttackToPositionN(engine::Ref<CAIBaseScript> objTarget);
  // Registers the routines above that are started by name.
  static void BindSkillDelivery(engine::ClassBinder<CAIBaseScript>& b);

  // --- Skill motions and rewards (src/battle/skill/) ---
  // Leaps to targetPosition over the animation's length (landing 2.2 from the closest
  // opponent), then ends the skill and hands the unit back to its state machine.
  engine::Routine JumpToPosition(engine::Vec3 targetPosition, std::string strAnimationName);
  // Thrown up over the centre x and dropped at the mirror position (started by name).
  engine::Routine MoveToShufflePosition(const engine::Value& fCenterPosition);
  // A skill hit on this unit made with skill feedback: the attacker's reward for nPower.
  void AttackerSkillFeedback(CAIBaseScript* attacker, int nPower);
  // The caster's reward for nDamage dealt by its skill.
  void SkillFeedBack(int nDamage);
  // The caster's options at the start of its skill: potions, self heal, invincibility.
  void SkillOption();
  int m_nSkillHPDrop = 0;
  float m_fSkillSelfHeal = 0.0f;
  float m_fSkillSelfSuper = 0.0f;

  // Ends this unit's slow motion, if one runs: the battle's time scale and physics step again.
  void RestoreTimeScale();

  // --- Sound (set by the controller when it spawns the unit; none: silent) ---
  void SetSound(IBattleSound* sound) { m_battleSound = sound; }
  void PlaySFX(SFXSound sound) {
    if (m_battleSound) m_battleSound->PlaySFX(*this, sound);
  }
  void PlaySkillSFX(const std::string& clip) {
    if (m_battleSound && !clip.empty()) m_battleSound->PlaySkillSFX(*this, clip);
  }
  IBattleSound* m_battleSound = nullptr;

  // --- Set-up and life cycle ---
  void SummonData(const HeroInfo& hero, int nCharacterIndex, bool isTeam, bool isFriend, engine::Vec3 position);
  void Ready(bool isRetry, bool isBorn);
  void Go();
  void GoToPosition(engine::Vec3 position);
  void Victory();
  void Lose();
  void ReBorn();
  void InitCoolTime();
  void SetItemDrop(int nHP, int nMana);
  void SetInfinitySetting(const EnemyHeroInfo& info);
  void ReleaseObj();
  void PauseAll(bool isPause);
  void ShowHPGage();

  // --- Stats and buffs ---
  // Multiplies attack, defence and maximum life (cut toward zero, life at least 1); a unit at
  // full life stays at full life.
  void ScaleStats(float attack, float defence, float life);
  void SetLeaderSkillBuff(const AIInfo* heroStat, int nBuffType, float fBuffPower, float fSubBuffRate, int nCount,
                          float fSubBuffRate2);
  void SetStageStatBuff(float fBuff);
  // A sky-arena wave buff (the controller looks the id up in the tables): types 1 to 18 raise
  // attack and life by the power in per cent; null or another type does nothing.
  void SetSkyArenaWaveBuff(const SkyArenaWaveBuff* buff);
  // Defence war: attack, defence and life x (1 + (level - 1) x 0.01), where the level is the
  // side's tower level for the unit's element; not for towers nor element Z.
  void SetAWarBuff(int nElementLevel);
  // Throws the unit to that x over a jump ("jump" animation), started by name with the x.
  void MoveToJumpPosition(float x);
  void DoDieLeaderBuff(int nBuffType, float fPower);
  void SetBeastkinReward();
  // The defence-war summon buff: no effect of its own on the unit.
  void SummonBuff() {}
  // Throws that many HP potions, as the death sequence does, outside the two-sided stages.
  void DropHPItem(int nCount);
  void ChangeAttackSpeed(float factor, bool bSet);
  void DoShield(int nBuff);
  void DoSuperMan(float fTime, bool isShowEffect);
  void DoSuperStop(float fTime);
  void DoAggro(float fTime, bool isShowEffect);

  float FConditionTimeFactor() const { return m_fConditionTimeFactor; }
  float FBonusAttackFactor() const;
  float FCriticalFactor() const { return m_fCriticalFactor; }
  float FCriticalAvoidFactor() const { return 0.0f; }
  float FSkillAvoidFactor() const { return 0.0f; }
  float FSkillReadyCool() const { return m_fPassiveSkillReady; }
  float FSkillManaCostFactor() const;
  int NSkillMana() const { return m_nSkillMana - m_nTransManaCostBonus; }
  int NFreeSkillMana();
  float FSkillCool() const { return m_fSkillCoolTime; }
  float FSkillMaxCool() const { return m_fSkillMaxCoolTime; }
  float HPShieldGage() const;
  bool IsAggro() const { return m_fAggroTime > 0.0f; }
  int BuffCount() const { return m_nBuffCount; }
  void BuffCount(int n) { m_nBuffCount = n < 0 ? 0 : n; }
  int NLife() const { return m_nLife; }
  void NLife(int life) { m_nLife = life; }
  bool IsReborn() const { return m_isReborn; }

  // --- Movement and targeting ---
  void Move(float fFactor, bool isSpeedAffected, bool isForce);
  void SetClosestTarget(bool isAggro);
  CAIBaseScript* SetFarthestTarget();
  CAIBaseScript* SetMinLifeTarget();
  CAIBaseScript* CheckAggro(const UnitList& list) const;
  // The opposing side's list.
  UnitList* Opponents() const;
  UnitList* OwnSide() const;
  // +1 for the player's side (walks towards larger x), -1 for the other.
  float Forward() const { return m_isTeam ? 1.0f : -1.0f; }
  float PositionX() const;
  // Active, not dead, not in a cyclone.
  bool IsStanding() const;

  // --- Hits and damage ---
  // The attacker's strike with damage factor f on t: critical roll, Attacked, side effects.
  // False when a critical was rolled and t avoided or countered it.
  bool StrikeTarget(CAIBaseScript& t, float f);
  bool Attacked(int nAttack, int nProperty, bool isCritical, CAIBaseScript* objAttacker, bool isSky);
  // Element overload: amount < 0 damages, > 0 heals. Returns the amount applied.
  int SetLife(int amount, CAIBaseScript* attacker, int nProperty, bool isSky, bool isDieFeedback, bool isManaFeedback,
              bool isSkillFeedback, bool isSkill);
  // Without element: leaves the element advantage and the defence out.
  int SetLife(int amount, CAIBaseScript* attacker, bool isManaFeedback, bool isForceStateChange, bool isDieFeedback,
              bool isSkill, bool isSkillFeedback);
  void AttackFeedBack(int nDamage, bool isMana);
  void SetLifeMode(float fPower, CAIBaseScript* attacker, bool isSkillFeedback, bool isAnimation);
  void SetHeal(int nPower, int nProperty, CAIBaseScript* attacker);
  void SetHealDelay(int nPower, int nProperty, CAIBaseScript* attacker, float fDelayTime);
  void SetHPMax(float fMax);
  void SetHPMod(int change);
  void DoCritial();
  void CheckCounterAttack();
  // The unit's reaction to a skill of the other side (while active and alive): none of the
  // unit's own yet.
  void CheckSkillBuff() {}
  bool CheckRefillHP();
  // A battle log entry, forwarded to the controller for enemy-side units only.
  void SaveLog(int nType, float fData, std::int64_t nData);

  // --- Status effects ---
  void DoStun(float fTime);
  void DoSlow(float fTime);
  void DoCharm(float fTime);
  void DoSilence(float fTime);
  void DoDisease(float fTime);
  void DoGlacial(float fTime, bool bSelf);
  void DoStone(float fTime, bool bSelf);
  void DoSheep(float fTime, int nHeroId);
  void DoMonkey(float fTime);
  void DoReflux(float fTime);
  void DoOverCostMana(float fTime);
  void DoBleeding(float fTime);
  void DoPoison(int nPower, CAIBaseScript* attacker, int nTime);
  void SetWeakStatus(AttackType ignored);
  bool IsProtected(AttackType type, bool isShowText);
  void InitStatus();
  void StopAllBuff();
  bool GetHeroStatus() const;
  bool GetHeroBuff() const;

  // --- Presentation ---
  // Plays exactly that animation; nothing when missing or when the same loop already plays.
  void ChangeCharacterAnimation(const std::string& name);
  void SetAlpha(float fAlpha, float fAlpha2);
  void ShowText(const std::string& text, float fTime);
  void ShowHUDText(const std::string& text, engine::Color color, float fStayDuration, int nFontSize, bool isGradient);
  void ChangeCharacterColor(engine::Color color, float fAmount, bool isForce);

  // ===== Fields =====
  // Identity and links
  bool m_isTeam = false;
  int m_nHeroIndex = 0;
  IBattleController* m_gameController = nullptr;
  IBattleHud* m_gameUIManager = nullptr;
  IUnitPool* m_gamePool = nullptr;
  std::optional<HeroInfo> m_heroData;
  AIInfo m_heroStat;
  IUnitFigure* i_objCharacter = nullptr;
  IHPGage* m_objGage = nullptr;
  IHUDText* m_hudText = nullptr;
  BattleResultInfo BattleResult;
  bool m_isBoss = false;
  bool m_isDrop = false;
  bool m_isSkill = false;
  int m_nKillPoint = 0;
  bool m_isFriend = false;

  // State and life
  UnitSearchField<AIState, &IsDownState> m_state = AIState::Init;
  bool m_isPause = false;
  int m_nLife = 0;
  bool m_isReborn = false;
  AIState m_nextDamageState = AIState::Damage;
  float m_fShowTime = 0.0f;
  std::string m_strPrefixState;
  std::string m_strCurrentAnimation;

  // Targeting and movement
  engine::Ref<CAIBaseScript> m_objTarget;
  float m_fDistance = 1000000.0f;
  float m_fDistanceFactor = 0.0f;
  float m_fCloseTarget = -999999.0f;
  UnitSearchField<bool> m_isHideTarget = false;
  bool m_isStopMove = false;
  bool m_isStopStatus = false;
  engine::Vec3 m_vOriginal{0, 0, 0};
  engine::Vec3 m_vReverse{0, 180, 0};
  engine::Vec3 m_originalPosition;
  float m_fScaleFactor = 1.0f;
  float m_fDamageDistance = 0.0f;
  float m_fDamageDistanceFactor = 1.0f;

  // Attack
  float m_fAttackTimeScale = 1.0f;
  int m_nAttackCount = 0;
  bool m_isAttackSuccess = false;
  bool m_isDoubleShot = false;
  float m_fCriticalFactor = 0.0f;
  float m_fCriticalPower = 2.0f;
  float m_fCriticalStunTime = 0.0f;
  std::array<bool, kAttackTypeCount> m_isCriticalAttackType{};
  bool m_isCriticalAttackIgnoreDefense = false;
  float m_fAvoidFactor = 0.0f;
  float m_fPriestHealBonusFactor = 1.0f;
  float m_fHealBonusFactor = 0.0f;
  int m_nAttackedManaRewards = 0;
  int m_nSkillRewards = 0;
  int m_nSkillRewardCount = 0;
  std::array<float, 8> m_fUnitTypeDamageFactor{};  // by the attacker's unit type A .. P
  std::array<float, 8> m_fPropertyDamageFactor{};  // by the attacker's element F .. V
  int m_nMaxAttack = 0;
  int m_nAdditionSkillPower = 0;
  float m_fAdditionalStunFactor = 1.0f;  // scales skill stun times; 1 leaves them as given
  float m_fSheepTimeBonusFactor = 0.0f;
  float m_fAdditionalAttackDamagePoisonFactor = 1.0f;
  float m_fHPAttackFactor = 0.0f;
  float m_fSkillPower = 1.0f;
  int m_nCriticalHPDrop = 0;  // HP potions a landed critical drops (player's side)

  // Skill (the skill half reads and writes these)
  std::shared_ptr<ActiveSkillInfo> m_currentSkillInfo;
  int m_nBlitzSkill = 0;
  float m_fBlitzFactor = 0.0f;
  float m_fRandomBlitzSuccess = 0.0f;
  float m_fBlitzPowerFactor = 0.0f;  // added to the blitz multipliers of the skill power
  int m_nSkillIndex = 0;
  int m_nSkillMultiCount = 0;
  bool m_isEnableSkill = false;
  bool m_isSkillReady = false;
  bool m_isAutoSkillStart = false;
  bool m_isSkillLock = false;
  bool m_isSkillCoolTimer = false;
  float m_fSkillCoolTime = 0.0f;
  float m_fSkillMaxCoolTime = 0.0f;
  float m_fSkillCoolTimeFactor = 1.0f;  // of the initial cool-down; halved for summons
  float m_fPassiveSkillReady = 0.0f;
  float m_fPassiveSkillReadyMax = 0.0f;
  float m_fSkillManaCostFactor = 1.0f;
  float m_fSkillManaCostPlusFactor = 1.0f;
  float m_fHalfHPSkillManaCostFactor = 1.0f;
  int m_nSkillMana = 0;
  int m_nTransManaCostBonus = 0;
  float m_fFreeSkillRate = 0.0f;
  bool m_isProtectedSkill = false;
  bool m_isCharging = false;
  bool m_isDashMode = false;
  bool m_isSkillMode = false;
  bool m_isSkillNockback = false;
  bool m_isSkillPoison = false;
  bool m_isSkillStun = false;
  UnitList m_objSkillTargets;
  int m_nSkillDefenseCount = 0;
  int m_nStunCounterAttack = 0;
  bool m_isSlowMotion = false;
  bool m_isSpecialSkillReady = false;
  bool m_isAuto = false;                             // the current cast was started automatically
  engine::Ref<engine::GameObject> m_objSkillEffect;  // the "skill" aura of the current cast
  int m_nDoSkillManaReward = 0;                      // mana back to the side at the "skill" event
  std::vector<engine::Ref<engine::GameObject>> m_listAttackEffects;
  std::string m_strCounterAttackEffect;
  std::string m_strCounterAttackSound;

  // Buffs and statuses
  bool m_isEnableBuff = true;
  bool m_isEnableDebuff = false;
  int m_nBuffCount = 0;
  bool m_isLeaderBuffed = false;  // a leader-skill or wave buff was applied
  int m_nHPShield = 0;
  int m_nMaxHPShield = 0;
  bool m_isSuperBuff = false;
  std::array<float, kAttackTypeCount> m_fProtectedAttackType{};
  std::array<bool, kAttackTypeCount> m_isIgnoreAttackType{};
  float m_fDefenceFactor = 0.0f;
  float m_fBasicDefenceFactor = 0.0f;
  float m_fHalfHPProtectAll = 0.0f;
  float m_fMaxDamageShieldFactor = 1.0f;
  int m_nRevival = 0;
  bool m_isStopHeal = false;
  float m_fSuperManTimeFactor = 1.0f;
  int m_nNurf = 0;
  engine::Color m_outlineColor = engine::Color::Black();
  float m_fConditionTimeFactor = 1.0f;
  float m_fStunTime = 0.0f;
  float m_fGlacialTime = 0.0f;
  float m_fSlowTime = 0.0f;
  float m_fStoneTime = 0.0f;
  float m_fCharmTime = 0.0f;
  float m_fSilenceTime = 0.0f;
  float m_fSheepTime = 0.0f;
  float m_fMonkeyTime = 0.0f;
  float m_fSuperStopTime = 0.0f;
  float m_fSkillMoveStopTime = 0.0f;
  float m_fRefluxTime = 0.0f;
  float m_fOverCostManaTime = 0.0f;
  float m_fSuperManTime = 0.0f;
  int m_nSuperManWaits = 0;  // skill hits waiting out m_fSuperManTime (at most one)
  // The third effects of the hits that renewed m_fSuperManTime, given back when the wait ends.
  std::vector<engine::Ref<engine::GameObject>> m_listSuperManEffects;
  float m_fCycloneTime = 0.0f;
  float m_fCycloneStateTime = 0.0f;
  float m_fAggroTime = 0.0f;
  float m_fDiseaseTime = 0.0f;
  float m_fPoisonTime = 0.0f;
  float m_fBleedingTime = 0.0f;
  float m_fDieBuffProtectTime = 0.0f;  // the protected period of death buff 187

  // Buff step lists run by Go
  std::vector<std::function<void()>> delegateOneTimeBuff;
  std::vector<std::function<void()>> delegateWaveBuff;
  std::vector<std::function<void()>> delegateGameBuff;

  // Drops and the beastkin ring
  int m_nDropHP = 0;
  int m_nDropMana = 0;
  int m_nBeastkinStep = 0;
  IBeastkinRing* m_beastkinRing = nullptr;
  int m_nMonkeyFigureId = 10007;  // figure worn by the monkey transformation

  // The skin swap of a skill (SkillEffects276To319.cpp): the figure starts again in that skin
  // and the unit hears its animation events again.
  void WearSkin(const std::string& skin);

 protected:
  void FixedUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void RegisterTrigger();

  // Base state routines, started by name ("IdleState", ...).
  engine::Routine InitState();
  engine::Routine ReadyState();
  engine::Routine IdleState();
  engine::Routine MoveState();
  engine::Routine AttackState();
  engine::Routine AfterAttackState();
  engine::Routine SkillAttackState();
  engine::Routine PreDamageState();
  engine::Routine PPreDamageState();
  engine::Routine DamageState();
  engine::Routine KnockbackState();
  engine::Routine BumpState();
  engine::Routine CycloneState();
  engine::Routine DieState();
  engine::Routine VictoryState();
  engine::Routine LoseState();

  // Status timers and other routines started by name.
  engine::Routine StunTimer();
  engine::Routine GlacialTimer();
  engine::Routine SlowTimer();
  engine::Routine StoneTimer();
  engine::Routine CharmTimer();
  engine::Routine SilenceTimer();
  engine::Routine DiseaseTimer();
  engine::Routine SheepTimer();
  engine::Routine MonkeyTimer();
  engine::Routine SuperStopTimer();
  engine::Routine RefluxTimer();
  engine::Routine OverCostManaTimer();
  engine::Routine BleedingTimer();
  engine::Routine SuperManTimer();
  engine::Routine AggroTimer();
  engine::Routine CycloneTimer();
  engine::Routine BuffShield();
  engine::Routine Poison();
  engine::Routine SetLifeModeRoutine();
  engine::Routine SetWeakStatusRoutine();
  engine::Routine SetHealDelayRoutine();
  engine::Routine ShowTextRoutine();
  engine::Routine DieLeaderBuffRoutine();
  engine::Routine ReBornRoutine();
  engine::Routine GoNextFrame();
  engine::Routine GoToPositionWalk();
  engine::Routine MoveToJumpPositionRoutine(const engine::Value& x);
  // The art cut-in's end, 1.7 s after it showed.
  engine::Routine HideSkillBGAfter();

  // Shared helpers for the routines.
  engine::Routine WaitUnpausedStep();
  engine::Routine RunStatusTimer(float* timer, const char* gaugeKey);
  float StepLength() const;
  // The length of one attack: the attack speed, held between the record's speed / 3.5 and 100.
  float AttackLength() const;
  // How an attack waits out its length; the unit kinds differ in these small ways.
  struct AttackWait {
    float counted = 0.0f;               // seconds already counted as the wait begins
    bool onlyDeathOrSkillEnds = false;  // only Die or SkillAttack end it early; else any state but Attack
    bool endsAtLength = true;           // it ends as the length passes; else once the state has left Attack
    bool stepsBack = false;             // a landed attack steps back during its first 0.2 s
  };
  // The one attack wait of every kind: counts unpaused fixed steps until `length` has passed,
  // then goes to AfterAttack; ends the attack (its success mark, its time scale) and runs the
  // next state.
  engine::Routine WaitOutAttack(float length, AttackWait how);
  // The rest after a strike of the kinds that rest by their attack speed (dragon, tower): it
  // lasts the attack speed less one second (0.2 s at a speed under one), in unpaused fixed
  // steps, with `animation` playing; death or a skill cuts it short. Then the next state runs.
  engine::Routine RestAfterStrike(std::string animation);
  bool IsBlockingAnimation(bool skillBlocks, bool skill2Blocks) const;
  void ApplyOptionStats();
  void ResetForSetup();
  void EnterDeath(CAIBaseScript* killer);
  int ApplyLife(int amount, CAIBaseScript* attacker, bool withElement, int nProperty, bool isSky, bool isManaFeedback,
                bool isSkillFeedback, bool isSkill, bool isForceStateChange);
  void ApplyDamageReaction(bool force = false);
  void StartStatus(float* timer, float fTime, const char* routine, bool overwrite);
  void ThrowPotions(const char* key, int count, bool isHP);
  bool IsTwoSidedStage() const;

 private:
  int figureHandler_ = 0;
  bool deathReported_ = false;  // CheckDie was called for this life
  bool released_ = false;       // ReleaseHero was called for this life
  // Arguments of routines started by name.
  struct LifeModeArgs {
    float fPower = 1.0f;
    engine::Ref<CAIBaseScript> attacker;
    bool isSkillFeedback = false;
    bool isAnimation = false;
  };
  std::vector<LifeModeArgs> pendingLifeMode_;
  struct PoisonArgs {
    int perTick = 0;
    engine::Ref<CAIBaseScript> attacker;
    int ticks = 0;
  };
  std::vector<PoisonArgs> pendingPoison_;
  AttackType weakIgnored_ = AttackType::ALL;
  struct HealArgs {
    int nPower = 0;
    int nProperty = 0;
    engine::Ref<CAIBaseScript> attacker;
    float fDelay = 0.0f;
  };
  std::vector<HealArgs> pendingHeal_;
  struct TextArgs {
    std::string text;
    float fTime = 0.0f;
  };
  std::vector<TextArgs> pendingText_;
  struct DieBuffArgs {
    int nBuffType = 0;
    float fPower = 0.0f;
  };
  std::vector<DieBuffArgs> pendingDieBuff_;
  int sheepHeroId_ = 0;
  std::string_view stateRoutineName_;  // the state routine NextState started (a name kept for good)
  float walkTargetX_ = 0.0f;           // where GoToPosition walks the unit
  // The places the last closest-target search measured: this unit's x and its target's. The
  // distance to the target reads them while no transform anywhere has changed since and the
  // target is the one found (they are then the values a fresh read gives).
  struct SearchedPlaces {
    const CAIBaseScript* target = nullptr;
    std::uint64_t transforms = 0;  // Transform::ChangeCount at the search
    float x = 0.0f, targetX = 0.0f;
  };
  SearchedPlaces searched_;
};
