// The in-battle HUD's stand-in until the battle HUD lands: it answers the loading scene's
// "FinishLoadingScene" (the battle's speed comes back), shows the wave dots as one line,
// records nothing else, and leaves the battle on the back key (and, with nobody at the screen,
// by itself once the battle is under way).
#pragma once

#include "battle/controller/IGameUIManager.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"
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
  void ShowStartMessage() override {}
  void ShowBossMessage() override {}
  void ShowVictoryMessage() override {}
  void ShowGameOverMessage() override {}
  void ShowDropTessar(engine::GameObject*) override {}
  void ShowSkillTooltip(const ActiveSkillInfo*, int, bool, int, float, float, float) override {}
  void ShowSkillInsensityGage(CAIBaseScript&, int, float, float) override {}
  int CheckBlitz() override { return 0; }
  bool IsSelectedSkillInsensity() override { return false; }
  void StopSkillInsensity() override {}
  void ShowSkillPowerMessage(int, bool) override {}
  void OpenVictoryPopup() override {}
  void OpenVictoryPopup(int, int, int, int) override {}
  void OpenRewardPopup(const std::vector<std::string>&) override {}
  void OpenGameoverPopup() override {}

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine CO_AutoExit();
  void Exit();

  int m_nFinishLoadingCount = 0;
  engine::ui::Label* i_labelWave = nullptr;
};
