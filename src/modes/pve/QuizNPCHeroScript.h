// The hero that walks back and forth across the top of the hero quiz: it walks along its path
// at its speed, turns at either end, and now and then stops for an action (a skill, a stun, an
// attack, a win pose, a knock-back) before walking on. Drawn as the hero's icon; the animation
// it plays is kept by name.
#pragma once

#include <string>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Sprite;
}

namespace modes {

class QuizNPCHeroScript : public engine::Component {
  ENGINE_COMPONENT(QuizNPCHeroScript, engine::Component)
 public:
  enum class AIState { IDLE, MOVE, ACTION };
  static constexpr float kHalfWidth = 190.0f;
  static constexpr float kY = 270.0f;

  static void Bind(engine::ClassBinder<QuizNPCHeroScript>&) {}
  static QuizNPCHeroScript* Make(engine::GameObject& parent);

  void SetHeroInfo(const HeroInfo& hero);
  // Path 0 faces the other way; position 0..1 across the walk; speed in walks a second.
  void SetPath(int path, float position, float delay, float speed);
  void ShowAction(int action, float delay);
  void GoMove();

  AIState State() const { return m_state; }
  int path() const { return m_nPath; }
  float position() const { return m_fPosition; }
  float speed() const { return m_fSpeed; }
  const std::string& animation() const { return m_strAnimation; }
  const std::string& skin() const { return m_strSkin; }

 protected:
  void Update() override;

 private:
  void Play(const std::string& name);
  void Place();
  engine::Routine CO_Walk(float delay);
  engine::Routine CO_Action(int action, float delay);

  AIState m_state = AIState::IDLE;
  int m_nPath = 0;
  float m_fPosition = 0.0f;
  float m_fSpeed = 0.0f;
  float m_fActionProgress = 0.0f;
  bool m_isMoving = false;
  int m_nDefaultAttack = 0;
  std::string m_strAnimation = "normal";
  std::string m_strSkin = "normal";
  engine::ui::Sprite* i_spriteHero = nullptr;
  engine::RoutineHandle m_routine;
};

}  // namespace modes
