// The routines of the skill delivery that other code starts by name on a unit.
#include "battle/unit/CAIBaseScript.h"

void CAIBaseScript::BindSkillDelivery(engine::ClassBinder<CAIBaseScript>& b) {
  b.Routine("StartSkill", &CAIBaseScript::StartSkill);
  b.Routine("DoSkillImmediately", &CAIBaseScript::DoSkillImmediately);
  b.Routine("DoAutoSkill", &CAIBaseScript::DoAutoSkill);
  b.Routine("SlowMotion", &CAIBaseScript::SlowMotion);
  b.Routine("AttackToPositionG", &CAIBaseScript::AttackToPositionG);
  b.Routine("AttackToPositionL", &CAIBaseScript::AttackToPositionL);
  b.Routine("MoveToShufflePosition", &CAIBaseScript::MoveToShufflePosition);
}
