// The in-battle HUD's stand-in until the battle HUD lands: it answers the loading scene's
// "FinishLoadingScene" (the battle's speed comes back), shows the wave dots, the mana pool and
// the banners as lines of text, flies a reward token for 0.5 s (the battle stays paused
// meanwhile), records the popups asked for and shows them as simple panels: the reward tokens
// with Next (the controller's quest step), the game-over panel (give up, gem retry or video)
// and the victory panel (the next auto repeat run, else back to the lobby). It leaves the
// battle on the back key. Scripted (by default with nobody at the screen) it presses the
// popups' buttons by itself after a short while, the game-over panel by its scripted choice.
#pragma once

#include <string>
#include <vector>

#include "battle/controller/IGameUIManager.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
}

class CGameUIManagerStandIn : public engine::Component, public IGameUIManager {
  ENGINE_COMPONENT(CGameUIManagerStandIn, engine::Component)

 public:
  static void Bind(engine::ClassBinder<CGameUIManagerStandIn>& b) {
    b.Method("FinishLoadingScene", &CGameUIManagerStandIn::FinishLoadingScene);
  }

  void FinishLoadingScene();
  int FinishLoadingCount() const { return m_nFinishLoadingCount; }

  void SetHeroList() override {}
  void SetHeroButton(int) override {}
  void SetWavePoint(int nWave, int nWaveCount) override;
  void SetBlitzCombo(int) override {}
  void ShowStartMessage() override;
  void ShowBossMessage() override { ShowBanner("BOSS"); }
  void ShowVictoryMessage() override { ShowBanner("VICTORY"); }
  void ShowGameOverMessage() override { ShowBanner("GAME OVER"); }
  // The token's flight ends 0.5 s later (never within the call) and releases the pause.
  void ShowDropTessar(engine::GameObject*) override;
  void StopSkillInsensity() override {}
  void OpenVictoryPopup() override;
  void OpenVictoryPopup(int nTodayTotal, int nRecordFloor, int nRecordPoints, int nGetCoins) override;
  void OpenRewardPopup(const std::vector<std::string>& drops) override;
  void OpenGameoverPopup() override;

  // ===== The result popups' buttons =====
  // What the scripted game-over panel chooses.
  enum class GameoverChoice { GIVE_UP, GEM_RETRY, VIDEO };
  void SetScripted(bool on) { m_isScripted = on; }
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

  // --- The skill gauge, tooltip and cut-in ---
  // The gauge is scripted: once shown, it is stopped on the given look (each cast looks once
  // a physics step) and grades the cast with the given grade (2 blitz, 1 great, 0 miss).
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
  // The skill calls, in order ("ShowSkillInsensityGage", "ShowSkillTooltip 4291 2", ...).
  const std::vector<std::string>& SkillCalls() const { return m_listSkillCalls; }

  // The popups asked for, in order.
  const std::vector<std::string>& Popups() const { return m_listPopups; }
  const std::string& Banner() const { return m_strBanner; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

  // The battle HUD builds on these.
  engine::Routine CO_AutoExit();
  engine::Routine CO_Press(std::string panel);
  void ShowPanel(const std::string& panel, const std::string& title, const std::vector<std::string>& lines);
  // The battle HUD hides its own screens here too.
  virtual void HidePanel();
  engine::Routine CO_DropFlight(engine::Ref<engine::GameObject> token);
  engine::Routine CO_HideBanner(int nBanner);
  void Exit();
  void ShowBanner(const std::string& text);
  void UpdateSkillLine();

  int m_nFinishLoadingCount = 0;
  int m_nBanner = 0;  // counts banners, so an older one's timer leaves a newer one alone
  std::string m_strBanner;
  std::vector<std::string> m_listPopups;
  engine::ui::Label* i_labelWave = nullptr;
  engine::ui::Label* i_labelMana = nullptr;
  engine::ui::Label* i_labelBanner = nullptr;
  bool m_isScripted = false;
  GameoverChoice m_gameoverChoice = GameoverChoice::GIVE_UP;
  std::string m_strPanel;
  std::vector<std::string> m_listTokens;
  engine::GameObject* i_objPanel = nullptr;
  engine::ui::Label* i_labelPanelTitle = nullptr;
  engine::ui::Label* i_labelPanelText = nullptr;
  // The skill gauge script and the cast line shown while a cast holds the battle.
  int m_nGaugeSteps = 10;
  int m_nGaugeGrade = 1;
  int m_nGaugeLooks = 0;
  std::vector<std::string> m_listSkillCalls;
  std::string m_strSkillText;
  engine::ui::Label* i_labelSkill = nullptr;
};
