// One battle of a maze run: the maze team against the defenders of an enemy cell, both sides
// entering with the life they had left. No time limit and no rage; the result post reports
// every hero's and every defender's remaining share, which the server keeps for the next
// battle of the run, and a victory clears the enemy cell of the maze pattern.
#pragma once

#include <string>

#include "battle/modes/duel/CGameControllerDuelBase.h"

class CGameControllerMaze : public CGameControllerDuelBase {
  ENGINE_COMPONENT(CGameControllerMaze, CGameControllerDuelBase)

 public:
  static void Bind(engine::ClassBinder<CGameControllerMaze>& b);

  // ===== Overrides =====
  float GameTime() override { return m_fGameTime; }
  bool AutoSkill() override { return m_isAutoSkill; }
  void AutoSkill(bool value) override;
  void DoSkill(int nIndex) override { CastSkillOf(nIndex); }
  void CheckTime() override {}
  // The pause menu's quit: back to the lobby without a result post.
  void ExitByPauseButton() override;
  void CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam) override;
  // The blitz quests of the battle, posted only when one advanced.
  void CheckQuest() override;

  const DuelModeData& ModeData() const override { return DuelModeFor(StageType::MAZE); }
  // The frame's scene start with the maze row; the intro starts after the HUD lists.
  void SetUp() override;
  // One physics step: frames, game time and both mana pools (no limit).
  void MazeStep();

  // ===== Posts =====
  void PostMazeVictory();
  void PostMazeGameOver();
  std::string MazeCommand(int nBattleStatus);
  // The carried shares of the player's heroes (the table is updated first) and the defenders'.
  std::string HeroGage();
  std::string EnemyGage() const;
  void MazeResultVictory(const std::string& answer);
  void MazeResultGameOver(const std::string& answer);
  void ErrorMaze(const std::string& answer);
  void ExitMaze();
  bool IsPosted() const { return m_bPostResult; }

  bool m_bPostResult = false;

 protected:
  void FixedUpdate() override { MazeStep(); }
  bool DefendersCarryLife() const override { return true; }
  // A revived hero or raised bone of either side stands with its whole life, not the share it
  // carried into the battle (a defender that came in dead would otherwise stand at 1 HP).
  void PrepareRevivalRecord(HeroInfo& record, bool) const override { record.fLifeRemind = 1.0f; }
  bool StopsClockOnWipe() const override { return true; }
  // Leader effect 224 changes no skill power in the maze.
  float WaveBuff224Factor() const override { return 0.0f; }
  void OnTeamWiped() override { PostMazeGameOver(); }
  void OnDefenderWiped() override { PostMazeVictory(); }
  void OpenWinResult(const std::array<int, 5>& values) override;
  void OpenLossResult(int nTotalPoint) override;
  void BeforeSceneStart() override { m_bPostResult = false; }

 private:
  void Send(int nBattleStatus);
  bool m_isMazeSetUp = false;
};
