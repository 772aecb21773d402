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

  // Defenders dead for good in this battle.
  int m_nDefenderDieCount = 0;

  // ===== Shared by the mode controllers (CGameControllerDuelModes.cpp) =====
  static void Bind(engine::ClassBinder<CGameControllerDuelBase>& b);
  // Sends a mode's command with its answer and failure method names; tests record instead.
  std::function<void(const std::string& command, const std::string& ok, const std::string& fail)> m_sendCommand;
  void SendCommand(const std::string& strCommand, const std::string& strOk, const std::string& strFail);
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
  // The damage my side took, over every unit of my array.
  std::int64_t DuelBattleLog() const;
  // The quest state post after a result advanced a quest.
  void PostQuestState();
  // Scene-start steps of the modes: frame rate, time scale, READY, the HUD, the handed-over
  // stage (one of fallback type when none), the lobby panel to return to, the floor, the
  // mirrored slots, both mana maxima and the wave dots at 1 of 1.
  void DuelSceneStart(LobbyMenu menu, StageType fallback, int nMaxMana, int nMaxManaDefender);
  // Both sides, the own one first when the shared source draws below 0.5.
  void BuildSidesInRandomOrder();
  // The intro of the timed duels: the team walks in, the optional start banner, and 6.5 s of
  // physics steps later the fight.
  engine::Routine DuelIntro(bool isStartBanner);

 protected:
  // ===== Mode hooks =====
  virtual const std::vector<HeroInfo>& TeamRecords() const;
  virtual const std::vector<HeroInfo>& DefenderRecords() const;
  // Whether the defender side fields a dragon (PvP and the raid only).
  virtual bool DefenderAcceptsDragon() const { return false; }
  // Whether defenders carry life from an earlier battle (a record at 0 comes in dead).
  virtual bool DefendersCarryLife() const { return false; }
  // After a death for good: the modes that stop the clock when a side is all dead.
  virtual bool StopsClockOnWipe() const { return false; }
  // A wiped side hands the battle to the mode's result post.
  virtual void OnTeamWiped() {}
  virtual void OnDefenderWiped() {}
  // The closing sequences open the mode's result screen through these.
  virtual void OpenWinResult(const std::array<int, 5>& /*values*/) {}
  virtual void OpenLossResult(int /*nDailyPoints*/) {}
  bool IsReplay() const;

  // ===== Closing sequences =====
  // The player's side won: the victory motions and banner, a 3 s wait in physics steps, then
  // the result screen (a replay leaves at once instead).
  engine::Routine GameClear(std::array<int, 5> values);
  // The player's side lost: 1 s, the game-over banner, 3 s in physics steps, the result screen.
  engine::Routine GameOver(int nDailyPoints);
  // Brings a fallen defender back in its slot from its record (the own side uses the base's).
  engine::Routine RevivalDefender(engine::Ref<CAIBaseScript> obj, int nIndex, engine::Vec3 position, float fHP);
  // Waits 3 s counted down by the physics steps.
  engine::Routine WaitPhysicsSeconds(float fWaitTime);

 private:
  void BuildSide(bool isTeam);
  void LeaderDeathEffects(bool isTeam);
};
