// The battle HUDs of the modes in which the player's team fights another player's stored team:
// arena, Sanc, defence war, pillage PvP and friend match. Each replaces the base HUD on its
// scene's "GameUIManager" object; the mode controller reaches it through the base's virtual
// operations. They share the opponent's slot row, the two name labels, the countdown, the
// versus ready panel (arena, Sanc, defence war) and the rage banner (the same three).
#pragma once

#include <string>
#include <vector>

#include "battle/hud/BattleHooks.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/ModeHud.h"
#include "data/game/PlayerInfo.h"
#include "engine/objects/GameObject.h"

class InGameEnemyScript;
class InGameTowerScript;
class InGameHeroButtonScript;
class ArenaResultDetail;
class SancResultDetail;
class AWarResultDetail;
class PVPResultDetail;
class HeroInfo;

namespace engine::ui {
class Grid;
}

class CGameUIManagerDuel : public CGameUIManager {
  ENGINE_COMPONENT(CGameUIManagerDuel, CGameUIManager)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerDuel>& b) {
    b.Method("FinishLoadingScene", &CGameUIManagerDuel::FinishLoadingScene);
    b.Method("HideReadyPanel", &CGameUIManagerDuel::HideReadyPanel);
    b.Method("OnClickRageModeHelp", &CGameUIManagerDuel::OnClickRageModeHelp);
  }
  // The arenas' opponents field up to six heroes.
  static constexpr int kEnemySlots = 6;

  void SetWavePoint(int, int) override {}
  void SetEnemyList() override;
  void SetEnemyButton(int nIndex) override;

  // Arena, Sanc, defence war: the ready component plays its versus screen; the others keep the
  // base's (the battle's speed comes back at once).
  void FinishLoadingScene();
  // Called by the ready component at the end of its versus screen: the controller starts.
  void HideReadyPanel();
  void OnClickRageModeHelp();
  // Shows the banner for the controller's current step.
  void ShowRageMode();

  // What a mode has: the ready panel and the rage banner, the countdown.
  virtual bool HasReadyPanel() const { return false; }
  // The versus screen its ready panel asks for.
  virtual BattleHooks::VersusMode GetVersusMode() const { return BattleHooks::VersusMode::AWAR; }
  virtual bool HasRageMode() const { return false; }
  virtual bool HasTimer() const { return true; }
  // The opponent's slot row: one cell per hero the mode's opponent can field.
  virtual int EnemySlots() const { return kEnemySlots; }
  virtual const char* RageHelpKey() const { return "ARENA_RAGE_MODE_INFO"; }
  virtual int RageMarkers() const { return 2; }
  // Where the rage banner stands: over the opponent's rows, or below the slot row (440, a cell
  // high) in the modes whose opponent has that row alone.
  virtual float RageBannerY() const { return 470.0f; }

  engine::ui::Grid* i_gridEnemy = nullptr;
  std::vector<InGameEnemyScript*> i_InGameEnemyButtons;
  engine::ui::Label* i_labelDefenderName = nullptr;
  engine::ui::Label* i_labelAttackerName = nullptr;
  engine::ui::Label* i_labelTimer = nullptr;
  modehud::CountdownLabel m_timer;  // sets i_labelTimer when its second changes
  engine::GameObject* i_objReadyPanel = nullptr;
  ReadyPanelDetail* m_readyDetail = nullptr;
  RageBanner m_rage;
  float m_fRageStep = -1.0f;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void HidePanel() override;
  // The mode's result screen under the HUD root, hidden.
  template <class Screen>
  Screen* MakeResult(const char* name) {
    Screen* screen = MakeResultObject(name)->template AddComponent<Screen>();
    m_results.push_back(screen);
    return screen;
  }
  engine::GameObject* MakeResultObject(const char* name);
  // Shows a result screen and marks it open.
  void OpenResult(engine::Component* screen);
  engine::GameObject* UiRoot();
  // The number of enemy slots the row fills.
  virtual int EnemyRowCount();
  std::vector<engine::Component*> m_results;
};

class CGameUIManagerArena : public CGameUIManagerDuel {
  ENGINE_COMPONENT(CGameUIManagerArena, CGameUIManagerDuel)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerArena>&) {}
  // The stage-name text of an arena type.
  static std::string ArenaTitle(int nArenaType, int nAutoCount, int nAutoMax);
  // A player's grade title: "ARENA_MAX_GRADE" from rank 1, else "ARENA_GRADE_{0}".
  static std::string GradeTitle(const DefenderInfo& info);
  bool HasReadyPanel() const override { return true; }
  BattleHooks::VersusMode GetVersusMode() const override { return BattleHooks::VersusMode::ARENA; }
  bool HasRageMode() const override { return true; }
  float RageBannerY() const override { return 340.0f; }
  void OpenVictoryPopup(GAME_RESULT eResult, int nGrade, int nRank, int nStar, int nOldGrade, bool bDoubleWin) override;
  ArenaResultDetail* i_result = nullptr;

 protected:
  void Awake() override;
  void Start() override;
};

class CGameUIManagerSanc : public CGameUIManagerDuel {
  ENGINE_COMPONENT(CGameUIManagerSanc, CGameUIManagerDuel)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerSanc>&) {}
  static std::string GradeTitle(const DefenderInfo& info);
  bool HasReadyPanel() const override { return true; }
  BattleHooks::VersusMode GetVersusMode() const override { return BattleHooks::VersusMode::SANC; }
  bool HasRageMode() const override { return true; }
  float RageBannerY() const override { return 340.0f; }
  const char* RageHelpKey() const override { return "SANC_RAGE_MODE_INFO"; }
  void OpenVictoryPopup(GAME_RESULT eResult, int nPoint) override;
  SancResultDetail* i_result = nullptr;

 protected:
  void Awake() override;
  void Start() override;
};

class CGameUIManagerAWar : public CGameUIManagerDuel {
  ENGINE_COMPONENT(CGameUIManagerAWar, CGameUIManagerDuel)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerAWar>&) {}
  static constexpr int kStandBySlots = 10;
  static constexpr int kFieldHeroes = 5;
  bool HasReadyPanel() const override { return true; }
  bool HasRageMode() const override { return true; }
  // The defender's tower stands apart; its five field heroes take the row.
  int EnemySlots() const override { return kFieldHeroes; }

  void SetHeroList() override;
  void SetHeroButton(int nIndex) override;
  void SetEnemyList() override;
  void SetEnemyButton(int nIndex) override;
  void SetBlitzCombo(int nCombo) override;
  // The stand-by rows from the controller's lists of heroes still waiting; called at battle
  // start and after each hero that came in on the side concerned.
  void SetStandByHeroButton(const std::vector<HeroInfo>& standBy);
  void SetEnemyStandByHeroButton(const std::vector<HeroInfo>& standBy);
  // The stand-by heroes left of a side: total - dead - 5, within 0..10.
  static int StandByLeft(int nTotal, int nDead);
  void OpenVictoryPopup(const std::string& strAnswer) override;

  InGameTowerScript* i_MyTower = nullptr;
  InGameTowerScript* i_EnemyTower = nullptr;
  engine::ui::Label* i_labelMyPoint = nullptr;
  engine::ui::Label* i_labelEnemyPoint = nullptr;
  std::vector<InGameHeroButtonScript*> i_standByHeroes, i_standByHeroesEnemy;
  engine::ui::Label* i_labelStandByTitle = nullptr;
  engine::ui::Label* i_labelStandByEnemyTitle = nullptr;
  engine::GameObject* i_objBlitz = nullptr;
  AWarResultDetail* i_result = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  int EnemyRowCount() override;
};

class CGameUIManagerPVP : public CGameUIManagerDuel {
  ENGINE_COMPONENT(CGameUIManagerPVP, CGameUIManagerDuel)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerPVP>&) {}
  // Opens the pause menu while the battle goes on behind it.
  void OnClickPauseButton() override { OpenPauseKeepingBattle(); }
  void OpenVictoryPopup(int nDailyPoints, int nDailyWins, int nGetPoints, int nCoins, int nItems) override;
  PVPResultDetail* i_result = nullptr;

 protected:
  void Awake() override;
  void Start() override;
};

class CGameUIManagerFMatch : public CGameUIManagerDuel {
  ENGINE_COMPONENT(CGameUIManagerFMatch, CGameUIManagerDuel)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerFMatch>&) {}
  bool HasTimer() const override { return false; }
  // The friend-match result receives "ShowResult" with the win flag by name.
  void OpenVictoryPopup(bool isWin) override;
  engine::GameObject* i_objResult = nullptr;

 protected:
  void Awake() override;
  void Start() override;
};
