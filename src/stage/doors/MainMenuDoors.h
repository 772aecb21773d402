// The thirteen mode doors of the main screen's strip. Each adds to MainMenuBase only the
// answer keys it reads, its looks and its IsAvailable rule.
#pragma once

#include <string>

#include "lobby/main/MainMenuBase.h"
#include "stage/doors/LobbySpecialInfo.h"

namespace engine::ui {
class Label;
class Sprite;
class UITweener;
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

// The arena: while its ARENA_OPEN event runs, the free entries as marks, or without one a
// countdown to the next battle with its gauge; the ready piece when the wait is over, with the
// bonus-time mark in place of the title during an ARENA_TIME event; and the champion.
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
  void HideEffect() override;
  void ShowEffect() override;
  Champion CurrentChampion() const override;
  // The countdown's step with t seconds left (SetArenaProgressInfo).
  void Progress(int t);

 protected:
  // The closed mode: idle look and title, nothing else.
  void ShowClosed();
  // Starts the countdown of t seconds (shown at once).
  void StartCountdown(int t);
  int m_unlockLevel = 20;
  GameEventType m_openEvent = GameEventType::ARENA_OPEN;
  GameEventType m_bonusEvent = GameEventType::ARENA_TIME;
  float m_fStartTime = 0;

 public:
  engine::GameObject* i_objMarks = nullptr;  // the free-entry marks (timeCountGrid)
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Sprite* i_spriteTime = nullptr;         // the time gauge (i_objTimePieceDefault)
  engine::GameObject* i_objTimePieceArena = nullptr;  // the ready piece
  engine::GameObject* i_objFeverTime = nullptr;       // the bonus-time mark
  engine::GameObject* i_objTitle = nullptr;
  int shownMarks() const { return m_shownMarks; }

 private:
  engine::Routine Countdown();
  int m_nRemainTime = 0;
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
  // SetPVPProgressInfo: brings the timer up to date and shows the tickets or the wait.
  void Progress();

  engine::GameObject* i_objMarks = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Sprite* i_spriteTime = nullptr;
  maindoor::ChargeTimer& timer() { return m_timer; }

 private:
  engine::Routine UpdatePVPCoolTime();
  maindoor::ChargeTimer m_timer;
};

// The Sanc ladder: entries left while its season runs, with the three-frame animation.
class MainMenuSanc : public MainMenuBase {
  ENGINE_COMPONENT(MainMenuSanc, MainMenuBase)
 public:
  static void Bind(engine::ClassBinder<MainMenuSanc>& b) { b.Routine("TurnOnEffect", &MainMenuSanc::TurnOnEffect); }
  MainMenuSanc() { m_stageType = StageType::SANC; }
  bool IsAvailable() override { return maindoor::LevelAtLeast(15) && !Shown(i_objNormal) && m_nRemainCount > 0; }
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
  void HideEffect() override;
  void ShowEffect() override;
  Champion CurrentChampion() const override;
  void SetRemainCount(int n);

  engine::GameObject* i_objMarks = nullptr;
  engine::ui::Sprite* i_spriteEffect = nullptr;
  engine::ui::UITweener* i_tweenBG = nullptr;  // the background's tween, played while the ladder is open
  int remainCount() const { return m_nRemainCount; }

 private:
  engine::Routine TurnOnEffect();
  int m_nRemainCount = 0;
  float m_fEffectDelay = 0.2f;
};

// The trial: entries left while its region event runs; marks 50 wide 45 apart under four
// entries, else 40 wide 33 apart.
class MainMenuTrial : public MainMenuBase {
  ENGINE_COMPONENT(MainMenuTrial, MainMenuBase)
 public:
  MainMenuTrial() { m_stageType = StageType::TRIAL; }
  static void Bind(engine::ClassBinder<MainMenuTrial>& b) { b.Method("TurnOnEffect", &MainMenuTrial::TurnOnEffect); }
  bool IsAvailable() override;
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
  void HideEffect() override;
  void SetProgressInfo(int n, int max);
  // 1.5 s after an answer: the ready effect while an entry is left.
  void TurnOnEffect() { Show(i_objEffectOn, m_nRemainCount >= 1); }

  engine::GameObject* i_objMarks = nullptr;
  engine::GameObject* i_objEffectOn = nullptr;

 private:
  int m_nRemainCount = 0, m_nMaxCount = 0, m_nCurCount = 0;
};

// The infinity tower: a wait before the next entry, then the entries left as marks.
class MainMenuInfinity : public MainMenuBase {
  ENGINE_COMPONENT(MainMenuInfinity, MainMenuBase)
 public:
  MainMenuInfinity() { m_stageType = StageType::INFINITY_; }
  bool IsAvailable() override { return maindoor::LevelAtLeast(8) && m_nRemainTime <= 0 && m_nCurCount < m_nMaxCount; }
  int GetRemindTime() override { return m_nRemainTime < 1 ? 0 : m_nProcessTime; }
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
  void SetClose() override {
    Show(i_objNormal, false);
    Show(i_objActive, false);
  }
  void Progress(int t);

  engine::GameObject* i_objMarks = nullptr;  // the grid of the entry marks
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Sprite* i_spriteTime = nullptr;
  float cellWidth() const { return m_cellWidth; }

 private:
  engine::Routine Countdown();
  int m_nRemainTime = 0, m_nMaxCount = 0, m_nCurCount = 0, m_nProcessTime = 0;
  float m_fStartTime = 0, m_cellWidth = 30;
};

// The maze: ready while "m_status" is set.
class MainMenuMaze : public MainMenuBase {
  ENGINE_COMPONENT(MainMenuMaze, MainMenuBase)
 public:
  MainMenuMaze() { m_stageType = StageType::MAZE; }
  bool IsAvailable() override { return maindoor::LevelAtLeast(30) && Shown(i_objOn) && Shown(i_objActive); }
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
};

// The guild war: the guild's war state and the last result, for a player in a guild.
class MainMenuGuildWar : public MainMenuBase {
  ENGINE_COMPONENT(MainMenuGuildWar, MainMenuBase)
 public:
  enum State { Normal, Recruit, Search, Match, Finish };
  static void Bind(engine::ClassBinder<MainMenuGuildWar>& b) { b.Method("EffectOn", &MainMenuGuildWar::EffectOn); }
  MainMenuGuildWar() { m_stageType = StageType::GUILD_WAR; }
  bool IsAvailable() override;
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
  void SetStatus(int status);
  void SetGuildWarResult(int result);
  void SetGuildRibbon(int own, int enemy);
  // 1 s after an answer at level 13 or more: the status group shows (nothing hides it again).
  void EffectOn() { Show(i_objStatus, true); }

  engine::GameObject* i_objStatus = nullptr;
  engine::ui::Sprite* i_spriteMyRibbon = nullptr;
  engine::ui::Sprite* i_spriteEnemyRibbon = nullptr;
  engine::GameObject* i_objState[5] = {};
  engine::GameObject* i_objResult[3] = {};  // win, lose, draw
};

// The special dungeon: the running daily, guerrilla, special and devil stage events as up to
// four drop previews (LobbySpecialInfo).
class MainMenuSpecial : public MainMenuBase {
  ENGINE_COMPONENT(MainMenuSpecial, MainMenuBase)
 public:
  static constexpr int kPreviews = 4;
  MainMenuSpecial() { m_stageType = StageType::SPECIAL; }
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
  // The events in preview order.
  const std::vector<EventInfo>& events() const { return m_events; }

  engine::GameObject* i_objEvent = nullptr;
  LobbySpecialInfo* i_objSpecialInfo[kPreviews] = {};
  engine::figure::Figure* i_objCharacter = nullptr;  // the hero of the first event's drop
  engine::ui::Label* i_labelRemindTime = nullptr;

 private:
  // The first preview's hero: its figure and the text under it.
  void ShowEventHero(const std::string& icon, const EventInfo& event);
  std::vector<EventInfo> m_events;
};

// The sky arena: the arena's look and countdown ("sa_time"), from level 55.
class MainMenuSky : public MainMenuArena {
  ENGINE_COMPONENT(MainMenuSky, MainMenuArena)
 public:
  MainMenuSky() {
    m_stageType = StageType::SKY_ARENA;
    m_unlockLevel = 55;
    m_openEvent = GameEventType::SKY_ARENA_OPEN;
    m_bonusEvent = GameEventType::SKY_ARENA_TIME;
  }
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
  Champion CurrentChampion() const override;
  engine::ui::UITweener* i_tweenOpen = nullptr;  // played when the sky arena is open
};

// The defence war: charges on a timer while the mode is open and its season runs, with the
// ready effect 1.5 s after an answer and the champion.
class MainMenuAWar : public MainMenuBase {
  ENGINE_COMPONENT(MainMenuAWar, MainMenuBase)
 public:
  static void Bind(engine::ClassBinder<MainMenuAWar>& b) { b.Method("TurnOnEffect", &MainMenuAWar::TurnOnEffect); }
  MainMenuAWar() { m_stageType = StageType::AWAR; }
  bool IsAvailable() override;
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
  void HideEffect() override;
  void ShowEffect() override;
  Champion CurrentChampion() const override;
  void SetRemainCount(int n);
  // SetProgressInfo: brings the timer up to date and shows the charges or the wait.
  void Progress();
  void TurnOnEffect() { Show(i_objEffectOn, m_timer.count >= 1); }
  maindoor::ChargeTimer& timer() { return m_timer; }

  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Sprite* i_spriteTime = nullptr;
  engine::GameObject* i_objMarks = nullptr;  // the charge marks
  engine::GameObject* i_objEffectOn = nullptr;

 private:
  static bool Open();
  engine::Routine UpdateCoolTime();
  maindoor::ChargeTimer m_timer;
};

// The lost stages: entries left, ready after six hard regions.
class MainMenuLost : public MainMenuBase {
  ENGINE_COMPONENT(MainMenuLost, MainMenuBase)
 public:
  static void Bind(engine::ClassBinder<MainMenuLost>& b) { b.Method("TurnOnEffect", &MainMenuLost::TurnOnEffect); }
  MainMenuLost() { m_stageType = StageType::LOST; }
  bool IsAvailable() override { return CGameManagerHardRegions() > 5 && m_nRemainCount > 0; }
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
  void HideEffect() override;
  // Marks 50 wide 45 apart under four entries, else 40 wide 33 apart.
  void SetRemainCount(int n, int max);
  void TurnOnEffect() {
    Show(i_objEffectOn, m_nRemainCount >= 1);
    Show(i_objEffectOff, m_nRemainCount < 1);
  }
  engine::GameObject* i_objMarks = nullptr;
  engine::GameObject* i_objEffectOn = nullptr;
  engine::GameObject* i_objEffectOff = nullptr;

 private:
  static int CGameManagerHardRegions();
  int m_nRemainCount = 0;
};

// The memory stages, with the booster icon of the main-info answer.
class MainMenuMemory : public MainMenuBase {
  ENGINE_COMPONENT(MainMenuMemory, MainMenuBase)
 public:
  MainMenuMemory() { m_stageType = StageType::MEMORY; }
  bool IsAvailable() override { return maindoor::LevelAtLeast(10); }
  void SetData(const std::string& strData, MainPanel* mainPanel) override;
  void HideEffect() override { Show(i_objOn, false); }
  void SetBoosterIcon(bool on) { Show(i_objBooster, on); }
  engine::GameObject* i_objBooster = nullptr;
};

namespace stage {
// Builds the main screen's panel with its doors under the lobby's panel root (installed as the
// lobby's MAIN panel by stage::InstallMainScreen).
engine::GameObject* BuildMainScreen(engine::GameObject& parent);
}  // namespace stage
