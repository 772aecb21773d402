// The slow motion after a strike: the whole battle at a fifth of its chosen speed for 0.2 s
// of game time, the physics step shrunk with it so units still move in small steps.
#include "battle/unit/CAIBaseScript.h"
#include "engine/time/Time.h"

namespace {
constexpr float kSlowFactor = 0.2f;
constexpr float kNormalStep = 0.02f;
constexpr float kSlowLength = 0.2f;

void SetSpeed(float scale) {
  engine::Time::SetTimeScale(scale);
  engine::Time::SetFixedDeltaTime(scale * kNormalStep);
}
}  // namespace

engine::Routine CAIBaseScript::SlowMotion() {
  IBattleController* c = m_gameController;
  auto chosen = [c] { return c ? c->m_fTimeScale() : 1.0f; };
  auto status = [c] { return c ? c->GetGameStatus() : GameStatus::GAME; };
  m_isSlowMotion = true;
  SetSpeed(chosen() * kSlowFactor);
  float fWaitTime = kSlowLength;
  GameStatus gameStatus = status();
  for (;;) {
    if (!(fWaitTime > 0.0f)) {
      engine::Time::SetTimeScale(chosen());
      engine::Time::SetFixedDeltaTime(kNormalStep);
      m_isSlowMotion = false;
      co_return;
    }
    const GameStatus now = status();
    if (now != gameStatus) {
      // Another cast's skill time runs at normal speed; any other change slows down again.
      if (now == GameStatus::SKILL_TIME) {
        engine::Time::SetTimeScale(chosen());
        engine::Time::SetFixedDeltaTime(kNormalStep);
      } else {
        SetSpeed(chosen() * kSlowFactor);
      }
      gameStatus = now;
    }
    fWaitTime -= engine::Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
}
