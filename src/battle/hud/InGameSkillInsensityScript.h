// The skill timing gauge: when a team hero casts by hand the battle stops and a ring shrinks
// over the hero towards a target ring; where the ring stood when the player let go (or tapped)
// grades the cast: blitz, great or miss. The gauge runs at normal speed whatever the battle
// speed and gives the battle its chosen speed back when it closes.
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

class CAIBaseScript;
class CGameController;

class InGameSkillInsensityScript : public engine::Component {
  ENGINE_COMPONENT(InGameSkillInsensityScript, engine::Component)

 public:
  // Builds the ring, the target arts and the result effects under its object.
  void Build();

  void Show(CAIBaseScript& hero, int nTutorial, float fBlitzGap, float fGreatGap);
  bool IsSelected() const;
  // 2 blitz, 1 great, 0 miss.
  int CheckBlitz() const;
  void Stop(bool isForce);
  void OnPress();
  // The tutorial's retry: back to frozen at 0, then running again.
  void Init();
  void Resume() { m_bWillHide = false; }
  void SetTutorialStep(int nTutorialStep) { m_nTutorialStep = nTutorialStep; }
  bool IsActivity() const;

  // The gauge's speed for a skill's blitz speed and the hero's rarity.
  static float SpeedFor(int nBritzSpeed, int nRarity);
  // The speed the battle goes back to when the gauge closes: the controller's chosen speed
  // (a fifth of it while a slow motion still runs); a 0 held by a tutorial page stays.
  static float RestoredTimeScale(const CGameController* controller, float fNow);

  // ===== Fields =====
  engine::GameObject* i_objBritz = nullptr;
  engine::GameObject* i_objBasic = nullptr;
  engine::GameObject* i_objBasic2x = nullptr;
  engine::GameObject* i_objBasic3x = nullptr;
  engine::GameObject* i_objGage = nullptr;
  std::vector<engine::GameObject*> i_objSuccessBlitz;
  engine::GameObject* i_objSuccessGreat = nullptr;
  engine::GameObject* i_objMiss = nullptr;
  bool m_bWillHide = false;
  float m_fGage = 0.0f;
  float m_fBlitz = 0.72f;
  float m_fBlitzGap = 0.03f;
  float m_fGreatGap = 0.15f;
  float m_fBlitzGapFactor = 1.0f;
  float m_fGreatGapFactor = 1.0f;
  float m_fSpeed = 0.5f;
  float m_fSkillInsensity = -1.0f;
  float m_fLastRealTime = 0.0f;
  CGameController* m_gameController = nullptr;
  int m_nTutorialStep = 0;
  int m_nBlitzCombo = 0;
  bool m_isShowBlitz = false;
  int m_nTutorialBlitzFail = 0;
  bool m_isStop = false;
  float m_fTimeScale = 1.0f;

 protected:
  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  engine::Routine Hide();
  void ShowTarget(float fFactor);
  void HideEffects();
};
