// The two motions whose bodies are the skill half's own: the caster's jump back to a point
// (JumpToPosition) and the shuffle throw of a target over the centre (MoveToShufflePosition,
// started by name on each target).
#include <algorithm>

#include "battle/skill/SkillTerms.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

using engine::Routine;
using engine::Vec3;
using engine::WaitFixedStep;

namespace {

// A closest-opponent x at or below this means that no opponent is known.
constexpr float kNoCloseTarget = -999999.0f;
constexpr float kLandingGap = 2.2f;

// Keeps a landing x 2.2 from the closest opponent, on the unit's own side of it.
float ClampLanding(const CAIBaseScript& u, float x) {
  if (u.m_fCloseTarget <= kNoCloseTarget) return x;
  // With the opponent at 3, a wanted x of 4 becomes 5.2 and 8 stays; the mirrored case below caps
  // x at 0.8.
  if (skill::FacesOriginal(u)) return std::clamp(x, u.m_fCloseTarget + kLandingGap, 9999.0f);
  return std::clamp(x, -9999.0f, u.m_fCloseTarget - kLandingGap);
}

// For these five skills the landing does not call SkillEnd and leaves both mode flags as they
// were. A unit without a skill has id 0 and ends normally.
bool EndsSkillAfterJump(int id) {
  switch (id) {
    case 121:
    case 152:
    case 216:
    case 240:
    case 264: return false;
    default: return true;
  }
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

Routine CAIBaseScript::JumpToPosition(Vec3 targetPosition, std::string strAnimationName) {
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation(strAnimationName);
  co_await WaitFixedStep();
  const Vec3 start = transform().position();
  // The flight is 0.2 s shorter than the clip, whose tail then plays after the landing.
  const float jumpTime = (i_objCharacter ? i_objCharacter->AnimationLength(strAnimationName) : 0.0f) - 0.2f;
  float elapsed = 0.0f;
  Vec3 target = targetPosition;
  target.x = ClampLanding(*this, target.x);
  while (elapsed <= jumpTime) {
    if (!m_isPause) {
      // Time advances only while unpaused, so a pause freezes the unit in the air. The guard keeps
      // a zero jumpTime from dividing.
      transform().SetPosition(Lerp(start, target, jumpTime > 0.0f ? elapsed / jumpTime : 1.0f));
      elapsed += engine::Time::fixedDeltaTime();
    }
    co_await WaitFixedStep();
  }
  const Vec3 now = transform().position();
  // The last loop step can stop short of the target and the closest opponent may have moved during
  // the flight, so x is clamped afresh and z is set exactly.
  transform().SetPosition(Vec3(ClampLanding(*this, now.x), now.y, target.z));
  m_isHideTarget = false;
  // A jumping dash keeps its skill going after the landing.
  if (skill::Type(*this) == SkillType::DASH_S) co_return;
  if (EndsSkillAfterJump(skill::SkillId(*this))) {
    SkillEnd();
    m_isDashMode = false;
    m_isSkillMode = false;
  }
  // A unit that died in the air must not be put back to Idle.
  if (State() != AIState::Die) {
    State(AIState::Idle);
    NextState();
  }
}

Routine CAIBaseScript::MoveToShufflePosition(const engine::Value& fCenterPosition) {
  const float centre = fCenterPosition.AsFloat();
  m_strCurrentAnimation.clear();
  ChangeCharacterAnimation("tornado");
  if (i_objCharacter) i_objCharacter->SetTimeScale(1.0f);
  const Vec3 start = transform().position();
  const float topY = start.y + 5.0f;
  // Mirrors the start over the centre: from 5 over a centre of 2 the unit lands at -1.
  const float targetX = start.x == centre ? start.x : 2.0f * centre - start.x;
  if (m_gameController) m_gameController->ShakeCamera(0.3f, 2.7f);
  // Squaring t makes a phase start slowly and speed up: halfway through, place gets 0.25. The loop
  // ends before t reaches 1, so the exact end point has to be set after the last phase. Pause is
  // not checked here.
  auto phase = [this](float length, auto place) -> Routine {
    float elapsed = 0.0f;
    while (elapsed < length) {
      const float t = elapsed / length;
      place(t * t);
      elapsed += engine::Time::fixedDeltaTime();
      co_await WaitFixedStep();
    }
  };
  co_await phase(0.8f, [&](float t) {
    transform().SetPosition(Vec3(Lerp(start.x, centre, t), Lerp(start.y, topY, t), transform().position().z));
  });
  co_await phase(0.4f, [&](float) { transform().SetPosition(Vec3(centre, topY, transform().position().z)); });
  co_await phase(0.4f, [&](float t) {
    transform().SetPosition(Vec3(Lerp(centre, targetX, t), Lerp(topY, start.y, t), transform().position().z));
  });
  transform().SetPosition(Vec3(targetX, start.y, transform().position().z));
  if (State() != AIState::Die) {
    State(AIState::Idle);
    NextState();
  }
}
