// What the battle controller asks of the in-battle HUD: the hero slots, the wave dots, the
// banners, the skill gauge and tooltip, and the result popups. The HUD component of a battle
// scene (on the object tagged "GameUIManager", the battle HUD CGameUIManager) implements it;
// the tests' light HUD and recording fake do too.
#pragma once

#include <string>
#include <vector>

#include "data/tables/ActiveSkillInfo.h"
#include "engine/render/Canvas.h"

namespace engine {
class GameObject;
}
class CAIBaseScript;
class HeroInfo;
class IBattleHud;

class IGameUIManager {
 public:
  virtual ~IGameUIManager() = default;

  virtual void SetHeroList() = 0;
  virtual void SetHeroButton(int nIndex) = 0;
  virtual void SetWavePoint(int nWave, int nWaveCount) = 0;
  virtual void SetBlitzCombo(int n) = 0;
  virtual void ShowStartMessage() = 0;
  virtual void ShowBossMessage() = 0;
  virtual void ShowVictoryMessage() = 0;
  virtual void ShowGameOverMessage() = 0;
  virtual void ShowBottomPanel() {}
  virtual void ShowDropTessar(engine::GameObject* obj) = 0;
  virtual void ShowSkillTooltip(const ActiveSkillInfo* skill, int nSkillLevel, bool isShow, int nBlitzStep,
                                float fBlitzPowerFactor, float fManaCostFactor, float fCoolTime) = 0;
  virtual void ShowSkillInsensityGage(CAIBaseScript& hero, int nTutorial, float fBlitzGap, float fGreatGap) = 0;
  // 2 blitz, 1 great, 0 miss.
  virtual int CheckBlitz() = 0;
  virtual bool IsSelectedSkillInsensity() = 0;
  virtual void StopSkillInsensity() = 0;
  virtual void ShowSkillPowerMessage(int nStep, bool isSkin) = 0;
  virtual void OpenVictoryPopup() = 0;
  virtual void OpenVictoryPopup(int nTodayTotal, int nRecordFloor, int nRecordPoints, int nGetCoins) = 0;
  virtual void OpenRewardPopup(const std::vector<std::string>& drops) = 0;
  virtual void OpenGameoverPopup() = 0;

  // --- The art cut-in of a skin hero's cast (mirrored for the other side) ---
  virtual void ShowSkillUI(const HeroInfo& hero, bool isTeam) {}
  virtual void HideSkillUI() {}

  // The bands the HUD keeps for itself over the battle field, in screen units (origin at the
  // screen's centre, y up), each across the screen: the header along the top and the slot bar
  // along the bottom. An empty rectangle (height 0) when it keeps none; the battle camera
  // frames the units between the two.
  virtual engine::render::Rect HeaderRect() const { return {}; }
  virtual engine::render::Rect SlotBarRect() const { return {}; }

  // The HP gauges and floating texts of the units; null while the HUD shows none.
  virtual IBattleHud* BattleHud() { return nullptr; }

  // The HUD of the object (the component that implements this), or null.
  static IGameUIManager* Of(engine::GameObject* object);
};
