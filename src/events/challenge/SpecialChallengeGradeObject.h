// A part of the package row's art that belongs to one grade: shown only on that grade's row.
#pragma once

#include "engine/objects/Component.h"
#include "events/challenge/SpecialChallengeExtension.h"

namespace tavrik {

class SpecialChallengeGradeObject : public engine::Component {
  ENGINE_COMPONENT(SpecialChallengeGradeObject, engine::Component)
 public:
  static void Bind(engine::ClassBinder<SpecialChallengeGradeObject>&) {}
  SpecialChallengeGrades grade = SpecialChallengeGrades::NONE;
};

}  // namespace tavrik
