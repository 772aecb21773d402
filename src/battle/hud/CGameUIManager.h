// The battle HUD of the ordinary stages: stage title, wave markers, mana gauge, the bottom hero
// slots (the skill buttons), the bag row of dropped tokens with the token's flight into it, the
// HP gauges and floating texts over the units, the centre banners, the skill timing gauge with
// the battle tutorial's hooks, the skill tooltip, the blitz combo badge and the skin cut-in.
// Its result screens keep the shared HUD base's panel state, buttons and unattended presses.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/hud/BattleHudBase.h"
#include "battle/hud/CountingText.h"
#include "battle/unit/IBattleHud.h"
#include "data/tables/TableEnums.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UICamera.h"

namespace engine::render {
class WorldCamera;
}
namespace engine::ui {
class FloatingText;
class Label;
class Sprite;
}  // namespace engine::ui

class CGameController;
class GameMessagePanel;
class VictoryDetail;
class InfinityResultDetail;
class GameoverDetail;
class GameRewardPopupDetail;
class GameRButtonScript;
class StageAutoUI;
class HPGageScript;
class MemoryResultDetail;
class HUDTextScript;
class InGameHeroScript;
class InGameSkillInsensityScript;
class SkillUI;
class StageDropTessarScript;
class UIFollowGroup;

// What the tooltip shows for a skill at a level and a timing result.
struct SkillTooltipText {
  std::string title;
  std::string desc;
  float fPower = 0.0f;
  float fSubPower = 0.0f;
};

class CGameUIManager : public BattleHudBase, public IBattleHud {
  ENGINE_COMPONENT(CGameUIManager, BattleHudBase)

 public:
  static void Bind(engine::ClassBinder<CGameUIManager>& b) {
    b.Method("CompleteDropTessar", &CGameUIManager::CompleteDropTessar);
    b.Method("ShowGuideText", &CGameUIManager::ShowGuideText);
    b.Method("HideGuideText", &CGameUIManager::HideGuideText);
    b.Method("ClickTutorialNext", &CGameUIManager::ClickTutorialNext);
    b.Method("RunSPTutorial", &CGameUIManager::RunSPTutorial);
    b.Method("PicTutorialClose", &CGameUIManager::PicTutorialClose);
    b.Method("ShowSkillTooltipTutorial", &CGameUIManager::ShowSkillTooltipTutorial);
    b.Method("FinishLoadingScene", &CGameUIManager::FinishLoadingScene);
    b.Method("OnClickPauseButton", &CGameUIManager::OnClickPauseButton);
    b.Method("OnClickResumeButton", &CGameUIManager::OnClickResumeButton);
    b.Method("OnClickGameOverButton", &CGameUIManager::OnClickGameOverButton);
  }

  // The most units a side fields: the league, event and test arenas send six, and a story
  // stage's five heroes take a friend's helper as a sixth.
  static constexpr int kHeroSlots = 6;
  // The row shows this many slots (empty ones with the empty look); a sixth unit widens it.
  static constexpr int kShownHeroSlots = 5;
  static constexpr int kWaveMarkers = 10;
  static constexpr int kBagCells = 10;

  // ===== IGameUIManager =====
  void SetHeroList() override;
  void SetHeroButton(int nIndex) override;
  void SetWavePoint(int nIndex, int nMaxIndex) override;
  void SetBlitzCombo(int nCombo) override;
  void ShowStartMessage() override;
  void ShowBossMessage() override;
  void ShowVictoryMessage() override;
  void ShowGameOverMessage() override;
  void ShowDrawMessage();
  void ShowTimeUpMessage();
  void ShowRetryMessage();
  void ShowDropTessar(engine::GameObject* obj) override;
  void ShowSkillTooltip(const ActiveSkillInfo* skill, int nSkillLevel, bool isShow, int nBlitzStep,
                        float fBlitzPowerFactor, float fManaCostFactor, float fCoolTime) override;
  void HideSkillTooltip();
  void ShowSkillInsensityGage(CAIBaseScript& hero, int nTutorial, float fBlitzGap, float fGreatGap) override;
  int CheckBlitz() override;
  bool IsSelectedSkillInsensity() override;
  void StopSkillInsensity() override;
  void ShowSkillPowerMessage(int nStep, bool isSkin) override;
  void ShowSkillUI(const HeroInfo& hero, bool isTeam) override;
  void HideSkillUI() override;
  IBattleHud* BattleHud() override { return this; }
  // The header: the top bar, the bag row and a mode's name labels, timer, opponent row and
  // banners over the field; the slot bar: the mana gauge, the hero slots, the auto and speed
  // buttons and the auto-repeat display. Each from the widgets shown now.
  engine::render::Rect HeaderRect() const override;
  engine::render::Rect SlotBarRect() const override;

  // ===== IBattleHud =====
  // One gauge and one text holder per unit, kept for the HUD's life (a unit's next Ready gets
  // the same ones back).
  IHPGage* ShowHPGage(CAIBaseScript& unit, float fUpFactor) override;
  IHUDText* ShowHPText(CAIBaseScript& unit, float fUpFactor) override;

  // ===== The token flight =====
  void CompleteDropTessar();
  void ShowGuideText(const std::string& strText);
  void HideGuideText();
  void ShowBottomPanel() override {}

  // ===== The battle tutorial's hooks =====
  void ClickTutorialNext(int nTMId);
  void NextTutorial(int nId, float fTime);
  void RunSPTutorial(int nSPId);
  void PicTutorialClose();
  void ShowSkillTooltipTutorial();

  // ===== The per-mode managers' slots (empty here) =====
  enum class GAME_RESULT { WIN = 0, LOSE = 1, DRAW = 2 };
  virtual void SetEnemyList() {}
  virtual void SetEnemyButton(int) {}
  virtual void SetHeroButton(CAIBaseScript&, int, int) {}
  virtual void SetEnemyButton(CAIBaseScript&, int, int) {}
  using BattleHudBase::OpenVictoryPopup;
  virtual void OpenVictoryPopup(GAME_RESULT, int, int, int, int, bool) {}
  virtual void OpenVictoryPopup(GAME_RESULT, int) {}
  virtual void OpenVictoryPopup(int, int, int, int, int) {}
  virtual void OpenVictoryPopup(bool, int, int) {}
  virtual void OpenVictoryPopup(bool) {}
  virtual void OpenVictoryPopup(const std::string&) {}
  virtual void OpenVictoryPopup(int) {}
  virtual void OpenVictoryPopup(int, int) {}

  // ===== Pause, resume, give-up and leaving =====
  // Pauses the battle (time scale 0, status PAUSE) and shows the pause panel; refused with a
  // toast in PvP and in the tutorial, silently while a cast or a landing holds the battle or
  // outside GAME and NEXT_WAVE. The per-mode managers replace it.
  virtual void OnClickPauseButton();
  // Back to the stored status at the chosen speed (from PAUSE or NEXT_WAVE only); the running
  // pause of PvP and the raid only closes its menu.
  void OnClickResumeButton();
  // Hides the pause panel and nothing else.
  void OnClickPauseClose();
  // The back key: nothing while a result panel shows, resume from the pause panel, else pause.
  void OnClickBackButton();
  // Asks whether to give up (the per-mode texts); OK ends the battle, cancel resumes.
  void OnClickGiveupButton();
  void OnClickGameOverButton();
  // Back to the lobby without a result.
  void OnClickQuitButton();
  // The title and text keys of the give-up confirmation of a stage type.
  static std::pair<std::string, std::string> GiveupConfirmKeys(StageType type);
  bool IsPauseShown() const;
  // Leaving the app pauses an ordinary battle; a duel mode checks its clock on coming back.
  void OnApplicationPause(bool paused) override;
  bool IsResultPanelShown() const { return !OpenPanel().empty(); }
  engine::GameObject* i_objPausePopup = nullptr;
  GameRButtonScript* i_rButtons = nullptr;

  // ===== The result screens =====
  // Each opens its screen in place of the base's plain panel; the unattended run still
  // presses the same buttons (PressNext, PressGiveUp, ...), which close the screen.
  void OpenRewardPopup(const std::vector<std::string>& drops) override;
  GameRewardPopupDetail* i_objRewardPopup = nullptr;
  void OpenGameoverPopup() override;
  GameoverDetail* i_objGameoverPopup = nullptr;
  // A memory stage's victory screen, opened in place of the stage victory.
  MemoryResultDetail* i_objMemoryVictoryPopup = nullptr;
  void OpenVictoryPopup() override;
  VictoryDetail* i_objVictoryPopup = nullptr;
  // The infinity tower's result (today's total, record floor, record points, coins).
  void OpenVictoryPopup(int nTodayTotal, int nRecordFloor, int nRecordPoints, int nGetCoins) override;
  InfinityResultDetail* i_objInfinityResult = nullptr;
  StageAutoUI* i_objStageAuto = nullptr;  // the auto-repeat display

  // Every follower under the HUD root draws over this world camera from now on.
  void SetGameCamera(engine::render::WorldCamera* camera);

  // The log operations of the development build: nothing here.
  void ShowGameLog() {}
  void AddGameLog(const std::string&) {}

  // ===== Pure rules =====
  static std::string StageTitle();
  static std::string ManaText(int nShown, int nMax);
  // The same text written whole into a counting text, the shown mana its counting number.
  static void WriteManaText(int nShown, int nMax, CountingText& text);
  // One frame of the mana gauge's easing from the shown value towards the real one.
  static int EaseMana(int nShown, int nReal);
  static SkillTooltipText TooltipFor(const ActiveSkillInfo& skill, int nSkillLevel, int nBlitzStep,
                                     float fBlitzPowerFactor, float fManaCostFactor, float fCoolTime);
  // The bag cell's face for a wave's drop text.
  static void SetCellFace(StageDropTessarScript& cell, const std::string& strDrop);

  // ===== Fields =====
  std::vector<InGameHeroScript*> i_InGameHeroButtons;
  engine::GameObject* i_objBottom = nullptr;
  engine::GameObject* i_objDropTessar = nullptr;
  engine::GameObject* i_objDropTessarImpact = nullptr;
  std::vector<StageDropTessarScript*> i_dropTessars;
  engine::ui::Sprite* i_spriteMana1 = nullptr;
  engine::ui::Sprite* i_spriteMana2 = nullptr;
  engine::ui::Label* i_labelMana = nullptr;
  engine::ui::Label* i_labelGuide = nullptr;
  engine::GameObject* i_objHUDRoot = nullptr;
  engine::GameObject* i_objSkillTooltip = nullptr;
  engine::ui::Label* i_labelSkillTitle = nullptr;
  engine::ui::Label* i_labelSkillDesc = nullptr;
  GameMessagePanel* i_messagePanel = nullptr;
  engine::ui::Label* i_labelStageName = nullptr;
  std::vector<engine::GameObject*> i_objWave;
  InGameSkillInsensityScript* i_scSkillIntensityPopup = nullptr;
  engine::ui::Sprite* i_spriteBlitzCombo = nullptr;
  SkillUI* i_skillUI = nullptr;
  CGameController* m_gameController = nullptr;
  int m_nCurrentMana = 0;
  float m_fCurrentWaveGage = 0.0f;
  int m_nDropIndex = 0;
  std::vector<std::string> m_listLog;
  bool m_isEnableLog = false;
  bool m_isBoosterMode = false;

  // The gauges and holders made so far, by unit.
  const std::map<const CAIBaseScript*, HPGageScript*>& Gages() const { return m_gages; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // The per-mode managers build on these.
  CGameController* Controller();
  void ShowPausePanel();
  void HidePanel() override;
  // Marks the screen open (the base's panel state) and starts the unattended press.
  void OpenScreen(const std::string& panel);
  // Hides the battle's widgets under the HUD camera while a result screen shows.
  void HidePlayWidgets();
  // The pause of the modes whose battle runs on behind the menu (time scale and status kept);
  // false when refused (a panel open, the tutorial, a held battle, outside GAME and NEXT_WAVE).
  bool OpenPauseKeepingBattle();
  // While that pause is open the screens below the HUD take no input.
  engine::ui::CoverList m_pauseCover;
  bool m_isPauseGuarded = false;

 private:
  // Shows the first `count` bottom slots across the row (narrower slots when six) and hides the rest.
  void LayHeroSlots(int count);
  void BuildPausePanel(engine::GameObject* root);
  void BuildResultScreens(engine::GameObject* root);
  engine::Routine CO_PressVictory();
  static constexpr float kVictoryWaitSeconds = 30.0f;
  void Build();
  void SetUpStage();
  engine::Routine HideSkillTooltipAfter();
  engine::Routine DropFallback(int nFlight);
  engine::Routine ClickTutorialNextRoutine(int nTMId);
  engine::Routine NextTutorialRoutine(int nId, float fTime);
  engine::Routine ShowSkillTooltipTutorialRoutine();
  void ShowTutorialStep(int nId);

  // The late refresh of the gauges and hero slots the HUD made, in its own late pass (one call a
  // frame for all of them, each as its own LateUpdate would: once started, while on).
  void RefreshGagesAndSlots();
  // Moves the clocks of the units' rising texts, in the HUD's update, in place of an update
  // call each.
  void StepTexts();
  // The mana gauge's text and fills, eased toward the side's mana.
  void UpdateManaGage();
  std::map<const CAIBaseScript*, HPGageScript*> m_gages;
  // In the order they were made; kept as long as the HUD (under its object, never destroyed
  // apart from it).
  std::vector<HPGageScript*> m_refreshedGages;
  std::vector<InGameHeroScript*> m_refreshedSlots;
  std::map<const CAIBaseScript*, HUDTextScript*> m_texts;
  // The holders' texts, in the order made, kept as the holders are.
  std::vector<engine::ui::FloatingText*> m_steppedTexts;
  UIFollowGroup* m_followers = nullptr;  // places the gauges' and texts' followers
  engine::RoutineHandle m_hideTooltip;
  engine::Ref<engine::GameObject> m_dropToken;  // the world token of the flight under way
  int m_nFlight = 0;                            // flights started; a landing counts once
  int m_nLanded = 0;
  int m_nFlightCell = -1;
  bool m_isGaugeScripted = false;  // the open gauge is answered by the unattended script
  int m_nLabelMana = -1,
      m_nLabelMaxMana = -1;  // what the mana label shows
  CountingText m_manaText;   // the mana label's text as last written
};
