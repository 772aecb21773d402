// The battle controller of the infinity tower ("GameSceneInfinity"): one run climbs the tower's
// floors in one battle, each floor a wave drawn around the player's tower level, the heroes
// keeping their state from floor to floor, with no helper and no potions; killed enemies give
// points. A clear of the last floor posts the tower clear and shows the tokens, the
// quests and the tower result; a lost or left run posts nothing and returns to the lobby.
#pragma once

#include <array>

#include "battle/controller/CGameController.h"

class CGameControllerInfinity : public CGameController {
  ENGINE_COMPONENT(CGameControllerInfinity, CGameController)

 public:
  static void Bind(engine::ClassBinder<CGameControllerInfinity>& b);

  static constexpr int kFloors = 5;

  void SetUp() override;
  void InitializeEnemyHeros(int nWave) override;
  bool CheckRevivalBone(bool isTeam) override;
  void CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam) override;
  bool DoSkillRevival(bool isTeam, engine::Vec3 position, float fHP, bool isCheckCount) override;
  void ReleaseHero(CAIBaseScript& obj, int nIndex, bool isTeam) override;
  void CheckQuest() override;
  void ExitByPauseButton() override;
  void ShowClearPopup() override;
  void CheckGameOverQuest() override;

  // Draws the run's five floors around the tower level.
  void SetInfinityWave();
  // The result post and its text, the five-slot hero log, and the answer.
  void PostInfinityGameOver();
  std::string InfinityClearCommand() const;
  std::string GetHeroLog() const;
  void ShowInfinityResult(const std::string& str);
  // The mana refill of one physics step (the tower's game time does not count).
  void TowerTimerStep();

  std::array<int, kFloors> m_nIninityStage{};
  int m_nTotalKillPoints = 0;
  int m_nTodayTotal = 0, m_nClearFloor = 0, m_nClearPoint = 0, m_nGetCoins = 0;

 protected:
  void FixedUpdate() override { TowerTimerStep(); }
  engine::Routine TowerGameStart();
  engine::Routine TowerGameClear();
  engine::Routine TowerGameOver();
  engine::Routine TowerRevival(engine::Ref<CAIBaseScript> obj, int nIndex, engine::Vec3 position, float fHP);

 private:
  bool m_isTowerSetUp = false;
};
