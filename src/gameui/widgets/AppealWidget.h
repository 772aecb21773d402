// An attention marker: shows an object with a bobbing tween while something waits for the
// player. The lobby's benefits button and the benefits board's lesson and lecture items carry
// one; the type says which quest state it watches.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

namespace tavrik {

class AppealWidget : public engine::Component {
  ENGINE_COMPONENT(AppealWidget, engine::Component)
 public:
  enum class WidgetTypes { UNKNOWN = 0, BONUS_BENEFIT = 1, LESSON_BASIC = 2, LESSON_INTERMEDIATE = 3, LECTURE = 4 };

  WidgetTypes type = WidgetTypes::UNKNOWN;
  engine::Ref<engine::GameObject> appealObject;  // shown while active

  // Active: plays the first position tween under the widget and shows the object; inactive:
  // switches the tween off and hides the object.
  void SetAppeal(bool active);
  // Sets the marker from the quest state its type watches. Throws std::out_of_range for a
  // marker without a type.
  void UpdateAppeal();

  static bool IsAppealLessonBasic();         // sub-quest 1 complete
  static bool IsAppealLessonIntermediate();  // sub-quest 3 complete
  static bool IsAppealLecture();             // sub-quest 2 complete and not the closing quest
  // The marker a benefits-board item of a kind gets (UNKNOWN: none).
  static WidgetTypes TypeForBoardItem(int kind);
};

}  // namespace tavrik
