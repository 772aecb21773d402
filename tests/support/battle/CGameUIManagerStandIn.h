// The tests' light in-battle HUD: the shared HUD base (the result panels and their buttons, the
// unattended answers, the skill record; shown as plain panels) with the wave dots, the mana
// pool, the banners and the cast line as lines of text. It flies a reward token for 0.5 s (the
// battle stays paused meanwhile) and leaves the battle on the back key. Battle tests that need
// no real HUD screens put it on the "GameUIManager" object.
#pragma once

#include <string>

#include "battle/hud/BattleHudBase.h"
#include "engine/objects/Ref.h"

class CGameController;

class CGameUIManagerStandIn : public BattleHudBase {
  ENGINE_COMPONENT(CGameUIManagerStandIn, BattleHudBase)

 public:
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
  // Records the call and shows the skill on the cast line.
  void ShowSkillTooltip(const ActiveSkillInfo* skill, int nSkillLevel, bool isShow, int nBlitzStep,
                        float fBlitzPowerFactor, float fManaCostFactor, float fCoolTime) override;

  const std::string& Banner() const { return m_strBanner; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine CO_DropFlight(engine::Ref<engine::GameObject> token);
  engine::Routine CO_HideBanner(int nBanner);
  void ShowBanner(const std::string& text);
  void UpdateSkillLine();
  CGameController* Controller();

  int m_nBanner = 0;  // counts banners, so an older one's timer leaves a newer one alone
  std::string m_strBanner;
  engine::ui::Label* i_labelWave = nullptr;
  engine::ui::Label* i_labelMana = nullptr;
  // The mana shown, written again only when it changes.
  int m_nShownMana = -1, m_nShownMaxMana = -1;
  engine::Ref<CGameController> m_controller;  // the scene's controller, once found
  engine::ui::Label* i_labelBanner = nullptr;
  // The cast line shown while a cast holds the battle.
  std::string m_strSkillText;
  engine::ui::Label* i_labelSkill = nullptr;
};

// The stage battle scene of the battle library with this HUD: the controller, its pool and the
// light HUD (no camera rig), with the recording tutorial and story overlays where the client
// installed none. Registered under the game scene's name in place of the app's scene.
void BuildStandInBattleScene();
