// The thirteen mode doors of the main screen's strip. Each adds to MainMenuBase only the
// answer keys it reads, its looks and its IsAvailable rule.
#pragma once

#include <string>

#include "lobby/MainMenuBase.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

// A door whose rule is a level (and the arena's free entries and countdown for ARENA).
class MainMenuLevelDoor : public MainMenuBase {
  ENGINE_COMPONENT(MainMenuLevelDoor, MainMenuBase)
 public:
  int level = 0;
  bool IsAvailable() override { return level > 0 && maindoor::LevelAtLeast(level) && Shown(i_objOn); }
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
  void Configure(StageType type, int unlockLevel) {
    m_stageType = type;
    level = unlockLevel;
  }
};

// The arena: free entries as marks, a countdown to the next free entry with its gauge.
class MainMenuArena : public MainMenuBase {
  ENGINE_COMPONENT(MainMenuArena, MainMenuBase)
 public:
  static int& FreeRemainCount() { return maindoor::SharedArenaFree().remain; }
  static int& FreeMaxCount() { return maindoor::SharedArenaFree().max; }
  static bool IsEnableFree() { return FreeRemainCount() > 0; }

  MainMenuArena() { m_stageType = StageType::ARENA; }
  bool IsAvailable() override;
  int GetRemindTime() override { return m_nRemainTime < 1 ? 0 : m_nProcessTime; }
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
  // The countdown's step with t seconds left.
  void Progress(int t);

  engine::GameObject* i_objMarks = nullptr;
  engine::GameObject* i_objTime = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Sprite* i_spriteTime = nullptr;
  engine::GameObject* i_objBonus = nullptr;
  int shownMarks() const { return m_shownMarks; }

 private:
  engine::Routine Countdown();
  int m_nRemainTime = 0;
  float m_fStartTime = 0;
  int m_nProcessTime = 0;
  int m_shownMarks = 0;
};

// The PvP door: tickets on a charge timer.
class MainMenuPVP : public MainMenuBase {
  ENGINE_COMPONENT(MainMenuPVP, MainMenuBase)
 public:
  static constexpr int kMarks = 10;
  MainMenuPVP() { m_stageType = StageType::PVP; }
  bool IsAvailable() override { return maindoor::LevelAtLeast(6) && m_timer.count > 0; }
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
  void Progress(int t);

  engine::GameObject* i_objMarks = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Sprite* i_spriteTime = nullptr;
  maindoor::ChargeTimer& timer() { return m_timer; }

 private:
  engine::Routine UpdatePVPCoolTime();
  void Recolour();
  maindoor::ChargeTimer m_timer;
};

namespace stage {
// Registers the main screen's builder with its doors in the lobby.
void InstallMainScreen();
}  // namespace stage
