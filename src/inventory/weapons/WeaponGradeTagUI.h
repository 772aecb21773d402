// The grade tag beside a weapon's name: the grade's frame and its localised grade text. The
// weapon popups and rows show it.
#pragma once

#include "data/rules/SortingExtension.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace tavrik {

class WeaponGradeTagUI : public engine::Component {
  ENGINE_COMPONENT(WeaponGradeTagUI, engine::Component)
 public:
  static void Bind(engine::ClassBinder<WeaponGradeTagUI>&) {}
  // A tag of 160 x 40 units under the parent, named "WeaponGradeTag".
  static WeaponGradeTagUI* Make(engine::GameObject& parent, engine::Vec3 pos = {});

  // The grade's frame and text; a value outside the four grades clears both (logged).
  void SetGrade(WeaponGrades grade);

  engine::ui::Sprite* gradeFrameSprite = nullptr;
  engine::ui::Label* gradeNameLabel = nullptr;
};

}  // namespace tavrik
