// The battle HUDs of the modes whose progress carries over between battles: the infinity
// tower, memory stages, the maze, the guild war and the guild raid (with its boss gauge).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/hud/CGameUIManager.h"
#include "battle/hud/ModeHud.h"

class InGameEnemyScript;
class MazeResultDetail;
class RaidGageScript;

namespace engine::ui {
class Grid;
}

// The tower and the memory stages keep the base HUD; their result is the base's infinity one.
class CGameUIManagerInfinity : public CGameUIManager {
  ENGINE_COMPONENT(CGameUIManagerInfinity, CGameUIManager)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerInfinity>&) {}
};

class CGameUIManagerMemory : public CGameUIManager {
  ENGINE_COMPONENT(CGameUIManagerMemory, CGameUIManager)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerMemory>&) {}
};

// The maze and the guild war fill an enemy slot row.
class CGameUIManagerEnemyRow : public CGameUIManager {
  ENGINE_COMPONENT(CGameUIManagerEnemyRow, CGameUIManager)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerEnemyRow>&) {}
  static constexpr int kEnemySlots = 5;
  void SetEnemyList() override;
  void SetEnemyButton(int nIndex) override;
  int ShownEnemySlots() const;

  engine::ui::Grid* i_gridEnemy = nullptr;
  std::vector<InGameEnemyScript*> i_InGameEnemyButtons;

 protected:
  void Awake() override;
  virtual int EnemyRowCount() = 0;
  engine::GameObject* UiRoot();
};

class CGameUIManagerMaze : public CGameUIManagerEnemyRow {
  ENGINE_COMPONENT(CGameUIManagerMaze, CGameUIManagerEnemyRow)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerMaze>&) {}
  void SetWavePoint(int, int) override {}
  void OpenVictoryPopup(int nPoint, int nTotalPoint) override;
  MazeResultDetail* i_result = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void HidePanel() override;
  int EnemyRowCount() override;
};

class CGameUIManagerGuildWar : public CGameUIManagerEnemyRow {
  ENGINE_COMPONENT(CGameUIManagerGuildWar, CGameUIManagerEnemyRow)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerGuildWar>&) {}
  // The guild war's menu is locked: the button only says so.
  void OnClickPauseButton() override;
  // The guild-war result receives "ShowResult" with the answer text by name.
  void OpenVictoryPopup(const std::string& strAnswer) override;

  engine::ui::Label* i_labelDefenderName = nullptr;
  engine::ui::Label* i_labelAttackerName = nullptr;
  engine::ui::Label* i_labelTimer = nullptr;
  modehud::CountdownLabel m_timer;  // sets i_labelTimer when its second changes
  engine::GameObject* i_objResult = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void HidePanel() override;
  int EnemyRowCount() override;
};

class CGameUIManagerRaid : public CGameUIManager {
  ENGINE_COMPONENT(CGameUIManagerRaid, CGameUIManager)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerRaid>&) {}
  static constexpr int kMaxSeconds = 900;
  void SetWavePoint(int, int) override {}
  // Called when a raid boss takes the field, with the design HP of all raid bosses.
  void SetGageScript(CAIBaseScript& boss, std::int64_t nTotalHP);
  // Opens the pause menu while the raid goes on behind it.
  void OnClickPauseButton() override { OpenPauseKeepingBattle(); }
  // The raid result receives "ShowResult" by name.
  void OpenVictoryPopup(bool isWin) override;
  // The countdown's seconds: the real time left cut to whole seconds, within 0..900.
  static int TimerSeconds(float fRealTime);

  RaidGageScript* m_gageScript = nullptr;
  engine::ui::Label* i_labelTimer = nullptr;
  modehud::CountdownLabel m_timer;  // sets i_labelTimer when its second changes
  engine::GameObject* i_objResult = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void HidePanel() override;
};
