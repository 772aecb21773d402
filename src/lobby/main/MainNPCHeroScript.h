// One walking hero of the main screen: a hero figure that walks along the main screen's paths
// (a path fraction per second), turns to face its way, and plays a short action when the heroes
// are tapped. A tap on it goes to the main screen's OnClickTessar.
#pragma once

#include <string>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/routines/Routine.h"

namespace engine::figure {
class Figure;
}
class MainPanel;

class MainNPCHeroScript : public engine::Component {
  ENGINE_COMPONENT(MainNPCHeroScript, engine::Component)
 public:
  static void Bind(engine::ClassBinder<MainNPCHeroScript>& b);

  // What a walking hero is doing; kept for its owner, nothing reads it here. It is the class's
  // own: a second enum of the battle units' name at file scope would break the one-definition
  // rule in every program that links both.
  enum class AIState { IDLE = 0, MOVE = 1, ACTION = 2 };

  // The figure's draw orders: the near paths and the far ones (paths 2 and 3).
  static constexpr int kNearQueue = 3150;
  static constexpr int kFarQueue = 3050;
  static constexpr float kScale = 39.1f;

  AIState State() const { return m_state; }
  void SetState(AIState s) { m_state = s; }

  // Sets the figure up for the hero; the panel gets the taps and gives the paths.
  void SetHeroInfo(const HeroInfo& hero, MainPanel* panel);
  // Puts the figure on a path at a fraction and starts walking after the delay.
  void SetPath(int pathId, float fraction, float delay, float speed);
  void GoMove();
  // Stops walking and plays action a after the delay, then walks on.
  void ShowAction(int action, float delay);
  void ChangeCharacterAnimation(const std::string& name);
  // Facing, skin and draw order for the current path.
  void SetPosition();
  void OnClick();

  // The animation of an action number (the unit type picks the default attack).
  static std::string ActionAnimation(int action, UnitType unitType);

  engine::figure::Figure* i_objCharacter = nullptr;
  engine::GameObject* i_shadow = nullptr;
  engine::Vec3 m_vOriginal{0, 180, 0};
  engine::Vec3 m_vReverse{0, 0, 0};
  float m_fMoveSpeed = 0.2f;
  bool m_isMove = false;
  float m_fMovePercentage = 0.0f;
  int m_nPathId = 0;
  MainPanel* m_mainPanel = nullptr;
  const HeroInfo& heroInfo() const { return m_heroInfo; }

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  engine::Routine GoMoveLater(float delay);
  engine::Routine ActionRoutine(int action, float delay);
  HeroInfo m_heroInfo;
  AIState m_state = AIState::IDLE;
};
