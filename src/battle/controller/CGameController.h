// The battle controller of a battle scene, on the object tagged "GameController": it builds
// the floors and the formation, creates the player's heroes and each wave's enemies from the
// battle's pool, keeps both sides' unit lists, mana pools and counters, and answers the units'
// questions (chance rolls, bounds, stage). The story-type stages use it as it is; the per-mode
// controllers derive from it. Units reach it through Port() (the unit core's controller port).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/controller/IBattleOverlay.h"
#include "battle/controller/IGameUIManager.h"
#include "battle/unit/CAIBaseScript.h"
#include "battle/unit/IBattleController.h"
#include "data/game/GameEnums.h"
#include "data/game/PlayerInfo.h"
#include "data/rules/PlayerRuleTypes.h"
#include "data/tables/EnemyHeroInfo.h"
#include "data/tables/StageInfo.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

class CGameCameraManager;
class CGameSpawnSystem;
class CStageFloorScript;

class CGameController : public engine::Component {
  ENGINE_COMPONENT(CGameController, engine::Component)

 public:
  static void Bind(engine::ClassBinder<CGameController>& b);

  CGameController();
  ~CGameController() override;

  // ===== Virtual operations, in slot order =====
  virtual float RealGameTime() { return m_fGameTime; }
  virtual float GameTime() { return m_fGameTime; }
  virtual int GetTotalHeroCount(bool isTeam);
  virtual int GetDieCount(bool isTeam) { return isTeam ? m_nTeamDieCount : m_nEnemyCount; }
  virtual bool IsTeamAlive(bool) { return true; }
  virtual bool AutoSkill() { return m_isAutoSkill; }
  virtual void AutoSkill(bool value);
  virtual bool IsRageMode() { return false; }
  virtual float GetRandomValue(int nIndex, bool isTeam);
  virtual void SetFloorTint(engine::Color colour);
  virtual void InitStage();
  virtual void ChangeStage();
  virtual void StopSkillInsensity();
  virtual void InitializeTeam();
  virtual void InitializeEnemyHeros(int nWave);
  virtual void DoRevivalBone(int nLevel, bool isTeam);
  virtual bool CheckHeroStatus(bool isTeam);
  virtual int CheckDemonoidCount(bool isTeam);
  virtual bool CheckRevivalBone(bool isTeam);
  virtual void CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam);
  virtual bool DoSkillRevival(bool isTeam, engine::Vec3 position, float fHP, bool isCheckCount);
  virtual void ReleaseHero(CAIBaseScript& obj, int nIndex, bool isTeam);
  virtual void DoSkill(int nIndex);
  virtual void SaveDoSkill() {}
  virtual void CheckQuest();
  virtual void ExitByPauseButton();
  virtual engine::Vec3 CalSpawnPosition(int nIndex, bool isTeam);
  virtual void SetTotalOption();
  virtual void SetHeroTransBuff();
  virtual void SetWaveBuff();
  virtual void SetTotalBuff();
  virtual void SetStatBuffEnemy(CAIBaseScript&) {}
  virtual void SetStatBuff(CAIBaseScript& heroScript);
  virtual float CurrentFloorPosition();
  virtual void CheckTime() {}
  // For the duel and carried-over modes.
  virtual void ReadyFinish() {}
  virtual void SetSkyArenaWaveBuff() {}
  // The sky arena: a side's chosen wave buff (its number in the wave-buff table), and the team
  // (1..3) each side has on the field.
  virtual void SetSkyArenaWaveBuff(int /*nBuffNo*/, bool /*isTeam*/) {}
  virtual int GetTeamId() { return 0; }
  virtual int GetEnemyTeamId() { return 0; }
  virtual std::int64_t GetReadyHP(bool) { return 0; }
  virtual std::int64_t GetTotalHP(bool) { return 0; }

  // ===== Accessors =====
  int MaxDamage() const { return m_nMaxDamage; }
  float RageStep() const { return m_fRageStep; }
  bool IsSkillLock() const { return m_isSkillLock; }
  int KillCount() const { return m_nKillCount; }
  int DropCount() const { return m_nDropCount; }
  int RetryCount() const { return m_nRetryCount; }
  std::int64_t PrevCoins() const { return m_nPrevCoins; }
  int InfinityFloor() const { return m_nInfinityFloor; }
  float InfinityTime() const { return m_fInfinityTime; }
  int NGoldCount() const { return m_nGoldCount; }
  const UserRankUpInfo& PrevRankData() const { return m_prevRankData; }
  const std::shared_ptr<StageInfo>& CurrentStageInfo() const { return m_currentStageInfo; }
  int NRemainDamage() const { return m_nRemainDamage; }
  void NRemainDamage(int n) { m_nRemainDamage = n; }
  int GetBonus() const { return m_nBonus; }
  int GetBBonus() const { return m_nBBonus; }
  int GetSkillRevivalCount(bool isTeam) const { return isTeam ? m_nSkillRevival : m_nSkillRevivalDefender; }
  float GetEndXPos() const { return m_fEndXPos; }
  bool DirectionHorizontal() const { return m_bMoveDirectionHorizontal; }
  void DirectionHorizontal(bool on) { m_bMoveDirectionHorizontal = on; }
  void TurnCamera(bool isRight);
  void ShakeCamera(float fShake, float fShakeTime);
  void ShakeCamera(const std::array<float, 2>& powerAndTime) { ShakeCamera(powerAndTime[0], powerAndTime[1]); }
  void SetCameraSkillMode(bool isTrue, CAIBaseScript* obj);
  void SetSkillCameraLayer(bool isTrue);
  void SetCameraMove();
  void AddCameraBounds(engine::GameObject* obj);
  void RemoveCameraBounds(engine::GameObject* obj);
  void ShowSkillTooltip(const ActiveSkillInfo* skill, int nSkillLevel, bool isShow, int nBlitzStep,
                        float fBlitzPowerFactor, float fManaCostFactor, float fCoolTime);
  void Skip() {}

  // ===== Floors and formation =====
  float MoveValue() const { return m_bMoveDirectionHorizontal ? 30.0f : 18.0f; }
  engine::Vec3 GetFloorPosition(int nWave) const;
  float AdjustMovePosition() const;
  float AdjustDropObjPosition() const { return AdjustMovePosition(); }
  engine::Vec3 CalInOutPosition(bool isInPosition, int nIndex, bool isTeam);
  void SetPrevFloorTint(engine::Color colour);
  void MoveStage();
  // The floor name a stage builds ("stage_" and its level and region, or its map code), and
  // the art and x offset of a horizontal stage's single floor.
  static std::string FloorName(const StageInfo& stage, bool* horizontal);
  static std::string FloorArtName(const StageInfo& stage, float* offset);
  // The name of the floor picture under the stage: its region number, then its map code (the
  // chapter and stage numbers when it has none), so the palette follows the region and the
  // pattern the map.
  static std::string FloorPicture(const StageInfo& stage);
  // The slot of each record by kind: melee from 0, ranged after them, support after those.
  static std::vector<int> AssignSlots(const std::vector<UnitType>& kinds);

  // ===== Waves =====
  // The enemy records of one wave from its tokens and its drop text (logged faults as "N").
  std::vector<EnemyHeroInfo> BuildEnemyRecords(int nWave, const std::vector<std::string>& tokens,
                                               const std::string& drop);
  void SetStageItem();

  // ===== Set-up and leaving =====
  // The scene-start set-up (runs once, before the first frame).
  virtual void SetUp();
  // The lobby panel to reopen, chosen at set-up; written to the game manager when leaving.
  LobbyMenu NextMenu() const { return m_nextMenu; }
  // Leaves the battle: the lobby panel is handed over and the scene changes (once).
  void ExitBattle();
  bool IsExiting() const { return m_isExiting; }

  // The battle-wide messages under the pool's object: "PauseAll" reaches every pooled object,
  // active or not (pooled objects follow the battle's pause); "StopAll" only the active ones.
  void PauseAll(bool isPause);
  void StopAll();
  // Finds the pause's receivers ahead of the first pause (the set-up does, before the start).
  void PreparePause();

  // ===== The battle loop =====
  // One physics step of game time and mana refill (only while fighting).
  void TimerStep();
  void AddCurrentMana(int nCount);
  void AddCurrentManaDefender(int nCount);
  void SetDropHP(engine::GameObject* obj);
  void SetDropMana(engine::GameObject* obj);
  void RemoveDropHP(engine::GameObject* obj);
  void RemoveDropMana(engine::GameObject* obj);
  // A random living, active hero of the player's side; null when there is none.
  engine::GameObject* GetAlivePlayer();
  void SetInGameItem(bool isMana);
  // Hands every potion still on the ground to the living heroes in turn (shown only; the
  // next-wave routine grants their sum).
  void CollectDrops();
  void ShowDropTessar(engine::GameObject* obj);
  float FTimeScale() const { return m_fTimeScale; }
  void FTimeScale(float value);
  void SaveLog(int nType, float fData, std::int64_t nData);
  // A hero button's cast without the tutorial's checks: the unit's own rules still apply (a
  // skill cooling down, a locked or stunned unit casts nothing). The duel modes' buttons use it.
  void CastSkillOf(int nIndex);
  // The tutorial's guided cast: the hero casts at once, past the unit's own checks.
  void DoForceSkill(int nIndex);
  void SuccessBlitzCombo(bool isSuccess);
  void SetSkillCount(bool isTeam);
  // The potion under a screen point (nearest within its pick radius), or null.
  engine::GameObject* PickItem(engine::Vec2 screen) const;

  // ===== Flow =====
  void MoveHerosToInitPosition();
  void MoveHerosToExit();
  bool ShowBossWarning();
  void EnemyAllDie() {}
  // The reward token text of one wave's drop text ("" for "N..." and malformed texts).
  static std::string RewardCode(const std::string& drop);
  // The clear post's command text.
  std::string ClearCommand();
  int GetStar();
  std::string GetHeroInvenId() const;
  std::string GetHeroLog() const;
  std::string GetBattleData() const;
  // The clear post's answer (by name, "ShowRewardPopup").
  void ShowRewardPopup(const std::string& str);
  virtual void ShowGameoverPopup();
  virtual void PostGameOver();

  // ===== Stage result, failure, retry, auto repeat and the start road =====
  // Marks the memory-stage quests this battle achieved.
  void CheckMemoryQuest();
  // Opens the victory panel (also the answer method of the quest post).
  virtual void ShowClearPopup();
  // The quest post's "quest_data" value: every quest of the account as "id_progress", by ",".
  static std::string QuestDataText();
  // The answer of the failure post and the ways out of a lost battle.
  virtual void CheckGameOverQuest();
  void OnClickQuitForce();
  // Whether the next paid retry can be paid; its price key ("RETRY_1" to "RETRY_5").
  bool CheckRetry();
  std::string RetryPriceKey() const;
  void PostRetry();
  void RetryGem();
  // The game-over panel's video: plays a rewarded video, whose reward posts the video retry.
  void ShowRetryAd();
  void PostAdRetry();
  void RetryAd();
  // Auto repeat: the next run, the stamina purchase and its answer.
  void AutoReplay();
  void ProcessAutoReplay();
  void GetStamina();
  void SuccessBuyItem();
  // Back to the lobby (auto repeat off, the stage panel when a target stage is set).
  void OnClickQuitButton();
  // The start road of the next run inside the battle scene.
  void GetHelperList();
  void ShowSubFriendList(const std::string& data);
  void SuccessGameStart(const std::string& str);
  void GameStartMemory();
  void SuccessGameStartMemory(const std::string& str);
  void ErrorGameStart(const std::string& str);
  // The coin factor of the stage start ("leader_coin") for the chosen helper (nHeroId 0: none).
  static float CoinFactor(const HelperHeroInfo& helper);
  // The stage start command of the current stage with that stamina cost and coin factor.
  std::string StartCommand(int nStamina, float fCoinFactor) const;

  // ===== Battle tutorials =====
  void PicTutorialClose();
  void ShowNextTutorial(float fTime, int nTutorialId);
  // The message "SaveTutorial": saves the tutorial progress once the step on screen closes.
  void StartSaveTutorial() { StartRoutine(SaveTutorial()); }
  // The skill buttons' tutorial gate: true while a tap must do nothing (a scripted moment, or
  // the tutorial's main quest below 101). The cast asks it before a tapped skill starts.
  bool IsSkillTutorialBlocking() const;
  // The overlays of the scene (the tutorial steps and the story scenes); tests set their own.
  void SetOverlays(IBattleOverlay* tutorial, IBattleOverlay* story) {
    m_tutorialUI = tutorial;
    m_storyUI = story;
  }
  IBattleOverlay* TutorialOverlay() const { return m_tutorialUI; }
  IBattleOverlay* StoryOverlay() const { return m_storyUI; }
  // The boss of the scripted end of stage 1001, while it stands.
  CAIBaseScript* TutorialBoss() const { return m_tutorialBoss.Get(); }

  // ===== Death and revival =====
  bool IsImmortality(bool isTeam);
  void InitRevival(bool isTeam);
  // A raised unit is no longer among the dead of its side.
  void RemoveDead(CAIBaseScript& unit, bool isTeam);
  // Replaces a dead unit by a fresh one of the record's kind (the old one stays off).
  void GetRevivalSpawn(const HeroInfo& heroInfo, engine::Ref<CAIBaseScript>& unit);

  // ===== Buffs =====
  void SetOptionBuff(const HeroInfo& heroInfo, int nOptionId, int nLevel, float& fMaxMana, float& fManaTimer);
  static int CheckSkillTarget(int nSkillTarget, const HeroInfo& heroInfo, const std::vector<HeroInfo>& heroList);
  void SetWaveBuffRevival(CAIBaseScript& hero, bool isTeam);
  // Folds one hero's transcendence entries in force (kind 35 on the pool size, kind 19 on the
  // interval when withInterval) into a side's mana; a list shorter than the count is read to
  // its end and an entry without "_" is skipped.
  static void TransBuffMana(const HeroInfo& h, int& nMaxMana, float& fManaTimer, bool withInterval = true);
  void SetStageStatBuff(CAIBaseScript& heroScript);
  void SetLuckPoint(CAIBaseScript& heroScript);

  // ===== Counter attack =====
  void SetCounterAttack(bool bMyTeam, int nAttackPower, const std::string& strEffect, float fTime);
  void SetMyCounterAttack(int nAttackPower, const std::string& strEffect, float fTime);
  void SetEnemyCounterAttack(int nAttackPower, const std::string& strEffect, float fTime);
  int GetCounterAttackPower(bool bMyTeam) const {
    return bMyTeam ? m_nMyCounterAttackPower : m_nEnemyCounterAttackPower;
  }
  void StopCounterAttack(bool bMyTeam);

  // The unit core's view of this controller.
  IBattleController& Port();
  CGameSpawnSystem* Pool() const;
  void SetUIManager(IGameUIManager* ui) { m_gameUIManager = ui; }

  // ===== Fields =====
  int m_nFrameCounter = 1;
  UnitList m_objListTeam, m_objListEnemy;
  std::vector<engine::Ref<engine::GameObject>> m_objListEffect;
  std::vector<engine::Ref<CAIBaseScript>> m_objMyHeros;
  std::vector<engine::Ref<CAIBaseScript>> m_objEnemyHeros;
  std::vector<engine::Ref<CAIBaseScript>> linked_;  // every pooled unit given this port
  IGameUIManager* m_gameUIManager = nullptr;
  CGameCameraManager* m_gameCameraManager = nullptr;
  int m_nMaxMana = 0, m_nCurrentMana = 0;
  int m_nHeroKillCount = 0, m_nSoldierKillCount = 0, m_nBossKillCount = 0;
  int m_nSkillCount = 0;
  int m_nBlitzCount = 0;
  int m_nKillCount = 0;
  int m_nRetryCount = 0;
  float m_fGameTime = 0.0f;
  float m_fRealGameTime = 0.0f, m_fGameTimePadding = 0.0f;
  std::int64_t m_nPrevCoins = 0;
  float m_fInfinityTime = 0.0f;
  int m_nInfinityFloor = 0;
  int m_nDropCount = 0;
  std::vector<engine::Ref<engine::GameObject>> m_objDropHPList, m_objDropManaList;
  bool m_isSkillLock = false;
  float m_fRageStep = 1.0f;
  int m_nMaxDamage = -1;
  int m_nGoldCount = 0;
  UserRankUpInfo m_prevRankData;
  int m_nCurrentWave = 0;
  int m_nCurrentWaveEnemyCount = 0;
  bool m_isAutoSkill = false;
  bool m_isAutoSkillQuest = false;
  bool m_isDoubleCoins = false;
  std::array<engine::Vec3, 7> m_vPosition{};
  std::array<engine::Vec3, 7> m_vPositionEnemy{};
  int m_nEnemyCount = 0;
  int m_nTeamDieCount = 0;
  bool m_isTeamDie = false, m_isEnemyDie = false;
  std::shared_ptr<StageInfo> m_currentStageInfo;
  float m_fManaTime = 0.0f;
  int m_nRevival = 0;
  bool m_isFury = false;
  float m_fManaTimer = 0.7f;
  float m_fManaWaveCharging = 0.0f, m_fHPWaveCharging = 0.0f;
  int m_nLeaderRevival = 0, m_nHelperRevival = 0;
  bool m_isBlockHPItem = false;
  float m_fHPItemFactor = 1.0f;
  int m_nBonusHPItem = 0;
  bool m_isBossFullCharging = false;
  int m_nLeaderSkill = 0;
  float m_fLeaderBuff32 = 0, m_fLeaderBuff187 = 0, m_fLeaderBuff209 = 0, m_fLeaderBuff213 = 0, m_fLeaderBuff222 = 0,
        m_fLeaderBuff224 = 0;
  int m_nBlitzCombo = 0;
  bool m_isSkillBlock = false;
  GameStatus m_prevGameStatus = GameStatus::GAME;
  int m_nMyCounterAttackPower = 0, m_nEnemyCounterAttackPower = 0;
  float m_fMyCounterAttackTime = 0.0f, m_fEnemyCounterAttackTime = 0.0f;
  float m_fTeamWeakHPFactor = 1.0f, m_fEnemyWeakHPFactor = 1.0f;
  int m_nTeamWeakStatusFactor = 0, m_nEnemyWeakStatusFactor = 0;
  int m_nTeamLBuffStatusFactor202 = 0, m_nEnemyLBuffStatusFactor202 = 0;
  float m_fEndXPos = 13.0f;
  int m_nRemainDamage = 0;
  engine::Ref<engine::GameObject> m_objTeamAreaAttack, m_objEnemyAreaAttack;
  int m_nTeamImmortalityCount = 0, m_nEnemyImmortalityCount = 0;
  std::vector<std::string> m_listGetTessar;
  std::vector<engine::Ref<CStageFloorScript>> m_stageFloors;
  engine::Ref<CStageFloorScript> m_currentFloor, m_prevFloor;
  int m_nMaxManaDefender = 0, m_nCurrentManaDefender = 0;
  std::array<engine::Vec3, 7> m_vPositionDefender{};
  float m_fManaTimeDefender = 0.0f;
  int m_nRevivalDefender = 0;
  bool m_isFuryDefender = false;
  float m_fManaTimerDefender = 1.0f;
  bool m_isGamerTimer = false;
  int m_nSkillRevival = 0, m_nSkillRevivalDefender = 0;
  std::vector<engine::Ref<CAIBaseScript>> m_listDieHeroes, m_listDefenderDieHeroes;
  int m_nLeaderRevivalDefender = 0;
  float m_fLeaderBuff32Defender = 0, m_fLeaderBuff187Defender = 0, m_fLeaderBuff209Defender = 0,
        m_fLeaderBuff213Defender = 0, m_fLeaderBuff222Defender = 0;
  bool m_bMoveDirectionHorizontal = false;
  int m_nBonus = 0, m_nBBonus = 0;
  float m_fTimeScale = 1.0f;
  std::int64_t m_nMaxLogDamage = 0;
  int m_nDamageCount = 0, m_nCriticalCount = 0;
  float m_fMaxMulti = 0.0f;

 protected:
  void Awake() override;
  void Start() override;
  // The units it linked forget its port, which goes with it: a unit switched off later (the
  // scene torn down during a slow motion) must not call into it.
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;
  engine::Routine GameStart();
  engine::Routine NextWave();
  engine::Routine GameClear();
  engine::Routine GameOver(bool bRetryEnable);
  engine::Routine Revival(engine::Ref<CAIBaseScript> obj, int nIndex, engine::Vec3 position, float fHP);
  engine::Routine RevivalBone(int nLevel, bool isTeam);
  engine::Routine StartMyTeamCountAttack(std::string strEffect);
  engine::Routine StartEnemyTeamCountAttack(std::string strEffect);
  engine::Routine CountAttack(bool isMy, std::string strEffect);
  void SetNextMenu(LobbyMenu menu) { m_nextMenu = menu; }
  // Steps every battle start shares: the living team walks to its spawn slots; then every
  // active hero and enemy goes, the status turns to GAME (unless the battle is already over)
  // and the battle clock runs.
  void WalkTeamIn();
  void StartFighting();
  // A fallen team hero rises again while the side has a revival left, or the leader (index 0)
  // while it has two leader revivals; true when a revival started.
  bool TryReviveFallen(const engine::Ref<CAIBaseScript>& hero, int nIndex);
  // After the quest checks counted c steps: none opens the clear panel at once, else the quest
  // post answers into "ShowClearPopup".
  void PostQuestsThenClearPanel(int c);
  // The retry's return of the whole team; the tutorial routines.
  engine::Routine RetryProcess();
  engine::Routine NextTutorial(float fTime, int nTutorialId);
  engine::Routine SaveTutorial();
  engine::Routine SkillTutorial();
  engine::Routine RevivalTutorial();
  engine::Routine DelayedAutoReplay();
  // Tutorial hooks inside the flow routines.
  bool InTutorial() const;
  int TutorialProgress() const;
  void ShowTutorialStep(int nId);
  void ShowStory(int nId);
  void StartStory1001Wave2();
  engine::Routine Tutorial1001Wave1();
  engine::Routine Tutorial1001Wave2();
  engine::Routine TutorialLoss1001(bool isShowStep);
  // The popups' own answers arrive once; later answers of the same road are ignored.
  bool m_isClearPopupShown = false;
  IBattleOverlay* m_tutorialUI = nullptr;
  IBattleOverlay* m_storyUI = nullptr;
  engine::Ref<CAIBaseScript> m_tutorialBoss;
  // Waits that many seconds of game time, counted down by the physics steps.
  engine::Routine WaitGameSeconds(float seconds);
  // The unit of a kind from the pool, linked to this controller, the HUD and the pool; null
  // (logged) for a kind without a template.
  CAIBaseScript* SpawnUnit(UnitType kind, const HeroInfo& hero, bool isEnemy);

 private:
  class UnitPort;
  std::unique_ptr<UnitPort> port_;
  LobbyMenu m_nextMenu = LobbyMenu::MAIN;  // the panel to reopen after the battle
  bool m_isExiting = false;
  bool m_isSetUp = false;
  std::uint64_t m_nThrowFrame = ~std::uint64_t{0};  // the frame of the last potion thrown
  float m_fThrowTime = 0.5f;                        // its throw time
  bool m_isMyCounterRunning = false, m_isEnemyCounterRunning = false;
};
