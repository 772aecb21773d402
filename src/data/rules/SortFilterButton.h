// One filter toggle of the shared sort popup: the flag (or group's "all" switch) it stands
// for, its icon and label, its on/off mark, and the widget it sits to the left of.
#pragma once

#include "data/rules/SortingFilter.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
class Sprite;
class Widget;
}  // namespace engine::ui

namespace tavrik {

class SortFilterButton : public engine::Component {
  ENGINE_COMPONENT(SortFilterButton, engine::Component)

 public:
  engine::ui::Sprite* icon = nullptr;
  engine::ui::Label* label = nullptr;
  // The on/off mark on the same object (the component named "SimpleOnOff"), found at creation.
  engine::Component* onOff = nullptr;
  bool isAllToggle = false;
  int filterGroup = GROUP_NONE;
  int classFlag = CLASS_NONE;
  int propFlag = PROP_NONE;
  int cardFlag = CARD_NONE;
  int starFlag = STAR_NONE;
  int weaponGradeFlag = GRADE_NONE;
  engine::ui::Widget* posReference = nullptr;

  // Places the button to the left of its reference widget with an 18-unit gap, aligned on
  // the reference's height, in the parent's local units.
  void UpdateReferencePosition();

 protected:
  void Awake() override;
};

}  // namespace tavrik
