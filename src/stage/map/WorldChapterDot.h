// One path dot between two chapter nodes of the adventure map: its highlight replays when the
// path to a newly reached chapter opens.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UITween.h"

class WorldChapterDot : public engine::Component {
  ENGINE_COMPONENT(WorldChapterDot, engine::Component)
 public:
  static void Bind(engine::ClassBinder<WorldChapterDot>&) {}
  engine::GameObject* i_objNew = nullptr;  // the highlight, with a tween

  void SetDot(bool isNew) {
    if (!isNew || !i_objNew) return;
    i_objNew->SetActive(true);
    for (engine::ui::UITweener* t : engine::ui::UITweener::Under(i_objNew)) {
      t->ResetToBeginning();
      t->PlayForward();
    }
  }
};
