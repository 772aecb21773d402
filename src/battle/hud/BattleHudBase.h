// What every in-battle HUD shares: its UI camera, the loading scene's hand-over
// ("FinishLoadingScene": the battle's speed comes back), the result panels' state and buttons
// (reward tokens' Next, the game-over panel's give up / gem retry / video, the victory's next
// auto repeat run or the lobby), a plain panel for a result that has no screen of its own, the
// unattended run's answers (its speed, automatic casts, the popups pressed after a short while,
// the skill gauge stopped by script, the long-run exit) and the record of what was asked.
// The battle HUD (CGameUIManager) builds its screens on it; the tests' light HUD does too.
#pragma once

#include <string>
#include <vector>

#include "battle/controller/IGameUIManager.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
class UICamera;
}  // namespace engine::ui

class BattleHudBase : public engine::Component, public IGameUIManager {
  ENGINE_COMPONENT(BattleHudBase, engine::Component)

 public:
  static void Bind(engine::ClassBinder<BattleHudBase>& b) {
    b.Method("FinishLoadingScene", &BattleHudBase::FinishLoadingScene);
  }

  void FinishLoadingScene();
  int FinishLoadingCount() const { return m_nFinishLoadingCount; }

  // The plain panels of the results.
  void OpenVictoryPopup() override;
  void OpenVictoryPopup(int nTodayTotal, int nRecordFloor, int nRecordPoints, int nGetCoins) override;
  void OpenRewardPopup(const std::vector<std::string>& drops) override;
  void OpenGameoverPopup() override;

  // ===== The result popups' buttons =====
  // What the scripted game-over panel chooses.
  enum class GameoverChoice { GIVE_UP, GEM_RETRY, VIDEO };
  void SetScripted(bool on) { m_isScripted = on; }
  // Set by the result routes' ":hold" form: an unattended victory screen is not pressed, so it
  // stays up (for screenshots) until the long-run exit.
  static inline bool s_isResultHeld = false;
  bool IsScripted() const { return m_isScripted; }
  void SetGameoverChoice(GameoverChoice choice) { m_gameoverChoice = choice; }
  // Reward tokens' Next: the controller's quest step.
  void PressNext();
  // Game-over panel: give up, pay a retry (when it can be paid, else nothing), play a video.
  void PressGiveUp();
  void PressGemRetry();
  void PressVideo();
  // Victory panel: the next auto repeat run while it is on, else back to the lobby.
  void PressVictoryDone();
  // The panel on screen ("" none) and the reward tokens it shows.
  const std::string& OpenPanel() const { return m_strPanel; }
  const std::vector<std::string>& RewardTokens() const { return m_listTokens; }
  // The popups asked for, in order.
  const std::vector<std::string>& Popups() const { return m_listPopups; }

  // --- The record of the skill gauge, tooltip and cut-in ---
  // The scripted gauge is stopped on the given look (each cast looks once a physics step) and
  // grades the cast with the given grade (2 blitz, 1 great, 0 miss).
  void ShowSkillTooltip(const ActiveSkillInfo* skill, int nSkillLevel, bool isShow, int nBlitzStep,
                        float fBlitzPowerFactor, float fManaCostFactor, float fCoolTime) override;
  void ShowSkillInsensityGage(CAIBaseScript& hero, int nTutorial, float fBlitzGap, float fGreatGap) override;
  int CheckBlitz() override { return m_nGaugeGrade; }
  bool IsSelectedSkillInsensity() override;
  void ShowSkillPowerMessage(int nStep, bool isSkin) override;
  void ShowSkillUI(const HeroInfo& hero, bool isTeam) override;
  void HideSkillUI() override { m_listSkillCalls.push_back("HideSkillUI"); }
  void SetGaugeScript(int nSteps, int nGrade) {
    m_nGaugeSteps = nSteps;
    m_nGaugeGrade = nGrade;
  }
  // The skill calls, in order ("ShowSkillInsensityGage", "ShowSkillTooltip 97 2", ...).
  const std::vector<std::string>& SkillCalls() const { return m_listSkillCalls; }

 protected:
  // The UI camera and the plain panel; scripted when nobody is at the screen.
  void Awake() override;
  // Nobody at the screen: the fastest speed, automatic casts and the long-run exit.
  void Start() override;

  engine::Routine CO_AutoExit();
  engine::Routine CO_Press(std::string panel);
  void ShowPanel(const std::string& panel, const std::string& title, const std::vector<std::string>& lines);
  // The battle HUD hides its own screens here too.
  virtual void HidePanel();
  void Exit();

  int m_nFinishLoadingCount = 0;
  std::vector<std::string> m_listPopups;
  bool m_isScripted = false;
  GameoverChoice m_gameoverChoice = GameoverChoice::GIVE_UP;
  std::string m_strPanel;
  std::vector<std::string> m_listTokens;
  engine::ui::UICamera* i_camera = nullptr;
  engine::GameObject* i_objPanel = nullptr;
  engine::ui::Label* i_labelPanelTitle = nullptr;
  engine::ui::Label* i_labelPanelText = nullptr;
  // The skill gauge script and the record of the skill calls.
  int m_nGaugeSteps = 10;
  int m_nGaugeGrade = 1;
  int m_nGaugeLooks = 0;
  std::vector<std::string> m_listSkillCalls;
};
