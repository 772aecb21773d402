// The two-sided battle frame every mode controller shares: my side from the handed-over team,
// the defender side from the opponent's stored team, both placed by one slot rule (melee in
// front, ranged behind, supports at the back; a dragon at slot 0, a tower at slot 5), the death
// bookkeeping and release of both sides with their leader-death effects, the wipe test, and the
// closing sequences. The modes vary it through the hooks below, not through copies.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/controller/CGameController.h"
#include "battle/modes/duel/DuelModeData.h"
#include "data/game/HeroInfo.h"

class CGameControllerDuelBase : public CGameController {
  ENGINE_COMPONENT(CGameControllerDuelBase, CGameController)

 public:
  // The slot of each record: melee (A, B, P) from 0, ranged (C, E) after all melee, supports
  // (D) after all ranged; a dragon takes slot 0 and a tower slot 5 without moving the counters.
  // Records marked dead (false in `alive`) take no slot and are left out of the counts; their
  // entry is -1.
  static std::vector<int> DuelSlots(const std::vector<UnitType>& kinds, const std::vector<bool>& alive = {});

  int GetDieCount(bool isTeam) override { return isTeam ? m_nTeamDieCount : m_nDefenderDieCount; }
  void InitializeTeam() override;
  virtual void InitializeDefender();
  engine::Vec3 CalSpawnPosition(int nIndex, bool isTeam) override;
  // The entry (my formation at the floor's entry anchor) or exit (the defender formation at
  // the exit anchor) position of a slot, with the offset's three components.
  engine::Vec3 CalInOutPosition(bool isInPosition, int nIndex, bool isTeam);
  void CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam) override;
  void ReleaseHero(CAIBaseScript& obj, int nIndex, bool isTeam) override;
  // A side is wiped when every unit of its array is inactive and its die count has reached
  // the array's length (a unit being revived keeps its side alive).
  bool IsSideWiped(bool isTeam) const;
  // The summed current life of the defenders not dead.
  int CheckAllEnemyHP() const;

  // The quest post of every mode after a result advanced a quest: every quest of the account
  // with its progress, through SendCommand, no answer awaited.
  void CheckQuest() override;
  // The blitz quests of the maze and the raid: with a blitz hit, the blitz count and the
  // consecutive blitz count of the stage advance by the hits; true when either advanced.
  bool CheckBlitzQuests();

  // ===== Scene start (CGameControllerDuelStart.cpp) =====
  // The ready panel's end: the battle speed comes back and the intro starts (the modes whose
  // intro waits for the panel; once).
  void ReadyFinish() override;
  // The mode's floor (its row's floor asset) at the origin.
  void InitStage() override;
  // The mode's start-up row (by the stage type unless a mode names its own).
  virtual const DuelModeData& ModeData() const;
  // The lobby panel to reopen after the battle (the row's unless the mode chooses).
  virtual LobbyMenu NextMenu() const { return ModeData().nextMenu; }

  // ===== Revival of both sides (CGameControllerDuelRevival.cpp) =====
  // A skill brings back one unit drawn from the side's dead; false when none was there.
  bool DoSkillRevival(bool isTeam, engine::Vec3 position, float fHP, bool isCheckCount) override;
  // Whether the side has a death to undo.
  bool CheckRevivalBone(bool isTeam) override;
  // Raises every counted dead unit of the side as a bone of that level.
  void DoRevivalBone(int nLevel, bool isTeam) override;

  // ===== Buffs of both sides (CGameControllerDuelBuffs.cpp) =====
  // Option-card mana of both sides' records, each side's sums folded into its own pool once.
  void SetTotalOption() override;
  // The defender side's option-card mana alone (the modes that build defenders in turns).
  void SetTotalEnemyOption();
  // The side-wide half of both leaders' skills (the first unit of each side).
  void SetTotalBuff() override;
  // The per-unit half: the side's leader record hands its skill to a unit it targets.
  void SetStatBuff(CAIBaseScript& heroScript) override;
  void SetStatBuffEnemy(CAIBaseScript& heroScript) override;
  // Transcendence mana (kinds 35 and 19) of every unit of both sides into its side's pool.
  void SetHeroTransBuff() override;
  // The opening effects the leader totals prepared, on the units of both sides.
  void SetWaveBuff() override;

  // Defenders dead for good in this battle.
  int m_nDefenderDieCount = 0;

  // ===== Shared by the mode controllers (CGameControllerDuelModes.cpp) =====
  static void Bind(engine::ClassBinder<CGameControllerDuelBase>& b);
  // Sends a mode's command with its answer and failure method names; tests record instead.
  std::function<void(const std::string& command, const std::string& ok, const std::string& fail)> m_sendCommand;
  void SendCommand(const std::string& strCommand, const std::string& strOk, const std::string& strFail);
  // The start of a mode's physics step: the frame counter moves unless the battle is paused or
  // over; true while the fight runs (status GAME with the clock on).
  bool CountFrameAndIsFighting();
  // One physics step of both mana pools: each side gains a point once its accumulator reaches
  // its interval (clamped to 0.3-2.0 s), or a fixed 0.3 s while the battle is in rage.
  void DuelManaStep(bool isRage);
  // The failure of a mode post: the server's reason (or the closed-season text for
  // strClosedReason) in a one-button popup whose OK calls strOkMethod; without a reason the
  // common popup with "SERVERERROR_UNKNOWN".
  void ShowModeError(const std::string& answer, const std::string& strClosedReason, const std::string& strClosedKey,
                     const std::string& strOkMethod);
  // The OK of the error popups ("ExitArena", "Exit"): click, time scale 1, back to the lobby.
  void ExitArena();
  void Exit();
  // The own team text of the arena family: each hero record ended by "|", then "#" and mana.
  static std::string DuelTeamText(const std::vector<HeroInfo>& heroes, int nMana);
  // The team number and the first five hero ids, "9,1012,1040,0,0,0".
  static std::string DuelHeroLog(int nTeam, const std::vector<HeroInfo>& heroes);

 protected:
  // ===== Mode hooks =====
  virtual const std::vector<HeroInfo>& TeamRecords() const;
  virtual const std::vector<HeroInfo>& DefenderRecords() const;
  // Whether the defender side fields a dragon (PvP and the raid only).
  virtual bool DefenderAcceptsDragon() const { return false; }
  // Whether defenders carry life from an earlier battle (a record at 0 comes in dead).
  virtual bool DefendersCarryLife() const { return false; }
  // The record a revived hero or a raised bone of the side is set up from, as the mode wants it
  // (the raid gives it a full life share).
  virtual void PrepareRevivalRecord(HeroInfo&, bool /*isTeam*/) const {}
  // After a death for good: the modes that stop the clock when a side is all dead.
  virtual bool StopsClockOnWipe() const { return false; }
  // A wiped side hands the battle to the mode's result post.
  virtual void OnTeamWiped() {}
  virtual void OnDefenderWiped() {}
  // The closing sequences open the mode's result screen through these.
  virtual void OpenWinResult(const std::array<int, 5>& /*values*/) {}
  virtual void OpenLossResult(int /*nDailyPoints*/) {}
  bool IsReplay() const;
  // The leader-skill types a side-wide pass knows (a mode may know fewer), and whether the
  // defender's leader takes part in it.
  virtual bool TotalBuffKnows(int /*nType*/) const { return true; }
  virtual bool TotalBuffDefenderSide() const { return true; }
  // The skill-power factor of the last opening effect (0: the step is left out).
  virtual float WaveBuff224Factor() const { return m_fLeaderBuff224; }
  // A second leader of my side whose skill joins the side-wide pass after the first one's
  // (the raid's helper); none by default.
  virtual CAIBaseScript* TotalBuffHelper() { return nullptr; }
  // One leader's side-wide effect on its side's fields: m and c are my side's share of the
  // pool and of the interval, d the defender's share of its interval, all applied once the
  // pass is done. A helper adds its pool share, refills itself on type 27 (and then blocks the
  // life items), and fills the helper's revival on type 28.
  void ApplyLeaderSkill(CAIBaseScript& leader, bool isTeam, bool isHelper, float& m, float& c, float& d);
  // Folds the option cards of these records into one side's pool.
  void AddOptionMana(const std::vector<HeroInfo>& heroes, bool isTeam);
  // Folds the transcendence mana of one side's units; kind 19 only when withInterval.
  void AddTransMana(bool isTeam, bool withInterval);

  // ===== Scene start =====
  // The scene start of every two-sided mode, by its row: stage, HUD, lobby panel, floor,
  // slots, pools, option mana, both sides, buffs, half-full pools, HUD lists, the entry report,
  // with the intro started where the row says.
  void SceneStart();
  // The mode's own start-up steps around the shared ones: before step 1; after the pools are
  // loaded and the option mana folded in; the starting pools (half of each maximum by
  // default); after the HUD lists; after the entry report.
  virtual void BeforeSceneStart() {}
  virtual void OnPoolsLoaded() {}
  // The wave dots of the start (wave 1 of 1 unless the mode fights in stairs).
  virtual std::array<int, 2> StartWavePoint() const { return {1, 1}; }
  // Between the transcendence mana and the opening effects.
  virtual void BeforeWaveBuff() {}
  virtual void StartPools();
  virtual void OnHudListsSet() {}
  virtual void OnSceneStarted() {}
  // The intro routine the start runs once (GameStart unless the mode has its own).
  virtual engine::Routine ModeIntro() { return GameStart(); }
  // The intro's music (the row's unless the mode chooses) and a step of the mode's own just
  // before the floor tint (the raid's boss banner).
  virtual std::string IntroMusic() const { return ModeData().intro.music; }
  virtual void BeforeFloorTint() {}
  // The intro: the walk and banner, the music, the floor tint and camera, then every unit
  // goes and the fight starts; each wait counts physics steps, and a wait that finds the
  // battle decided ends the intro.
  engine::Routine GameStart();
  // Held just before the fight starts (the defence war's first tutorial); nothing by default.
  virtual engine::Routine BeforeFight();
  // After the fight started (the raid's and guild war's clocks).
  virtual void OnFightStarted() {}
  void StartIntroOnce();
  bool m_isIntroStarted = false;

  // ===== Closing sequences =====
  // The player's side won: the victory motions and banner, a 3 s wait in physics steps, then
  // the result screen (a replay leaves at once instead).
  engine::Routine GameClear(std::array<int, 5> values);
  // The player's side lost: 1 s, the game-over banner, 3 s in physics steps, the result screen.
  engine::Routine GameOver(int nDailyPoints);
  // Brings a fallen unit of either side back in its slot from its record, once its death has
  // released it; the zero position is the far end of the side's own half.
  engine::Routine Revival(engine::Ref<CAIBaseScript> obj, int nIndex, bool isTeam, engine::Vec3 position, float fHP);
  // Replaces each counted dead unit of the side by a bone of hero 428 at that level.
  engine::Routine RevivalBone(int nLevel, bool isTeam);
  // Brings a fallen defender back in its slot from its record (the own side uses the base's).
  engine::Routine RevivalDefender(engine::Ref<CAIBaseScript> obj, int nIndex, engine::Vec3 position, float fHP);
  // Waits 3 s counted down by the physics steps.
  engine::Routine WaitPhysicsSeconds(float fWaitTime);

 private:
  void BuildSide(bool isTeam);
  void StatBuffFrom(const std::vector<HeroInfo>& records, const CAIBaseScript* leaderUnit, CAIBaseScript& heroScript);
  void LeaderDeathEffects(bool isTeam);
};
