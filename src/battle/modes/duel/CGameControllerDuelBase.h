// The two-sided battle frame every mode controller shares: my side from the handed-over team,
// the defender side from the opponent's stored team, both placed by one slot rule (melee in
// front, ranged behind, supports at the back; a dragon at slot 0, a tower at slot 5), the death
// bookkeeping and release of both sides with their leader-death effects, the wipe test, and the
// closing sequences. The modes vary it through the hooks below, not through copies.
#pragma once

#include <array>
#include <cstdint>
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
