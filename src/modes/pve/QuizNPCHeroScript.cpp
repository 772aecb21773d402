/*
 * Moves the quiz's hero figure frame by frame and breaks the walk with timed actions. Update
 * advances position and action progress only while m_isMoving is set; ShowAction clears it, and
 * the routine it starts ends in GoMove, which sets it again. Walk delay and action share the one
 * handle m_routine, so starting either cancels what was pending.
 */
#include "modes/pve/QuizNPCHeroScript.h"

#include <cmath>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace modes {

namespace {
// Length of a whole action, its delay included: a delay of 0.5 leaves 2 seconds for the pose.
constexpr float kActionSeconds = 2.5f;
}

QuizNPCHeroScript* QuizNPCHeroScript::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("QuizNPCHero", &parent);
  auto* s = o->AddComponent<QuizNPCHeroScript>();
  s->i_spriteHero = layerui::MakeSprite("Hero", o, {0, 0, 0}, 120, 120, "", Color::White(), 12);
  s->Place();
  return s;
}

// Leaves the figure idle; SetPath has to follow to make it walk.
void QuizNPCHeroScript::SetHeroInfo(const HeroInfo& hero) {
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHero, hero.nDesignId, 1);
  i_spriteHero->SetColor(Color::White());
  m_strSkin = hero.IsTransHero() ? "enchant" : "normal";
  m_nDefaultAttack = static_cast<int>(hero.nUnitType);
  m_isMoving = false;
  m_state = AIState::IDLE;
}

void QuizNPCHeroScript::SetPath(int path, float position, float delay, float speed) {
  m_fSpeed = speed;
  m_nPath = path;
  m_fPosition = position;
  // Starting near 1 brings the first action soon: at speed 0.3 the missing 0.1 takes about a third
  // of a second.
  m_fActionProgress = 0.9f;
  Play("normal");
  // Path 0 walks facing back (turned half round), path 1 as drawn.
  i_spriteHero->SetMirror(m_nPath == 0);
  // Without this stop, an older routine could still reach its GoMove and start the walk too early.
  StopRoutine(m_routine);
  m_routine = StartRoutine(CO_Walk(delay));
  Place();
}

Routine QuizNPCHeroScript::CO_Walk(float delay) {
  if (delay > 0.0f) co_await WaitSeconds(delay);
  GoMove();
}

void QuizNPCHeroScript::GoMove() {
  m_state = AIState::MOVE;
  m_isMoving = true;
  Play("walk");
}

void QuizNPCHeroScript::ShowAction(int action, float delay) {
  StopRoutine(m_routine);
  m_isMoving = false;
  m_state = AIState::ACTION;
  m_routine = StartRoutine(CO_Action(action, delay));
}

Routine QuizNPCHeroScript::CO_Action(int action, float delay) {
  Play("normal");
  if (delay > 0.0f) co_await WaitSeconds(delay);
  // Update draws 0 to 7, so 0 and 1 fall to the default skill.
  switch (action) {
    case 2: Play("stun"); break;
    case 3: Play(CUtils::GetHeroDefaultAttackAni(static_cast<UnitType>(m_nDefaultAttack))); break;
    case 4:
    case 5: Play("win"); break;
    case 6:
    case 7: Play("knockback"); break;
    default: Play("skill"); break;
  }
  co_await WaitSeconds(kActionSeconds - delay);
  GoMove();
}

void QuizNPCHeroScript::Play(const std::string& name) { m_strAnimation = name; }

void QuizNPCHeroScript::Update() {
  if (m_isMoving) {
    const float dt = Time::deltaTime();
    m_fPosition += dt * m_fSpeed;
    // The speed is negative on the way back, but progress must grow in both directions.
    m_fActionProgress += dt * std::fabs(m_fSpeed);
    if (m_fPosition >= 1.0f || m_fPosition < 0.0f) {
      m_fSpeed = -m_fSpeed;
      m_nPath = m_nPath == 0 ? 1 : 0;
      i_spriteHero->SetMirror(m_nPath == 0);
      Play("walk");
      // Put back on the end it overshot, so the figure stays within its walk.
      m_fPosition = m_fPosition >= 1.0f ? 1.0f : 0.0f;
    }
    if (m_fActionProgress >= 1.0f) {
      // The next action comes after 0.3 to 1 walk lengths, at speed 0.3 about 1 to 3.3 seconds of
      // walking.
      m_fActionProgress = Random::Range(0.0f, 0.7f);
      ShowAction(Random::Range(0, 8), 0.0f);
    }
  }
  Place();
}

// Position 0 lies at x -190, 0.5 at 0 and 1 at 190.
void QuizNPCHeroScript::Place() {
  gameObject().transform().SetLocalPosition({m_fPosition * 2.0f * kHalfWidth - kHalfWidth, kY, 0});
}

}  // namespace modes
