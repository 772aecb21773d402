// A widget of the booster shop page shown only to players of one content group: its alpha is
// 1 while the player belongs to the group and 0 otherwise, set each time it is shown.
#pragma once

#include "engine/objects/Component.h"

class BoosterUIInfo : public engine::Component {
  ENGINE_COMPONENT(BoosterUIInfo, engine::Component)
 public:
  static void Bind(engine::ClassBinder<BoosterUIInfo>& b) { b.Method("Refresh", &BoosterUIInfo::Refresh); }

  int i_boosterType = 0;  // the content group
  int i_maxLevel = 0;     // kept with the widget; not read
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};
