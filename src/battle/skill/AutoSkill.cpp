// Casting without a tap: the readiness check starts this when the skill is ready and
// m_isAutoSkillStart is set (clearing it); after a random delay the flag is set again, so a
// unit has at most one attempt waiting and a side does not fire all its skills in one step.
#include <cmath>

#include "battle/skill/ISkillHandOver.h"
#include "battle/skill/SkillTerms.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace {
bool IsShortDelayStage(StageType t) {
  switch (t) {
    case StageType::ARENA:
    case StageType::SKY_ARENA:
    case StageType::AWAR:
    case StageType::FMATCH:
    case StageType::SANC: return true;
    default: return false;
  }
}
}  // namespace

engine::Routine CAIBaseScript::DoAutoSkill() {
  IBattleController* c = m_gameController;
  const StageType stage = c ? c->GetStageType() : StageType::NORMAL;
  const float draw = c ? c->GetRandomValue(m_nHeroIndex, m_isTeam) : 0.0f;
  float fWaitTime = draw * (IsShortDelayStage(stage) ? 0.7f : 3.0f);
  while (fWaitTime > 0.0f) {
    fWaitTime -= engine::Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
  m_isAutoSkillStart = true;
  if (m_fSkillCoolTime > 0.0f || !c) co_return;
  // A unit that died during the delay asks for no cast.
  if (m_state == AIState::Die) co_return;
  const int cost = static_cast<int>(std::nearbyint(FSkillManaCostFactor() * static_cast<float>(NSkillMana())));
  if (m_isTeam) {
    if (c->CurrentMana(true) < cost) co_return;
    if (!c->AutoSkill() && !skill::IsKind(this, UnitType::BT)) co_return;
  } else if (IsTwoSidedStage()) {
    if (c->CurrentMana(false) < cost) co_return;
  }
  ISkillHandOver::Current().DoSkill(*this, true, false);
}
