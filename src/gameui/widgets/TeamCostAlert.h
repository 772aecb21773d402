// The cost-over banner of the team panels: two text strips that scroll across while a team
// costs more than its limit. The team screen and the stage information panel drive it.
#pragma once

#include <array>

#include "engine/objects/Component.h"
#include "engine/ui/UITween.h"

class TeamCostAlert : public engine::Component {
  ENGINE_COMPONENT(TeamCostAlert, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TeamCostAlert>& b);
  // Builds the banner under parent, hidden.
  static TeamCostAlert* Make(engine::GameObject& parent, engine::Vec3 pos);

  // False (and the banner running) when the cost passes the maximum.
  bool CheckTeamCost(int nCost, int nMaxCost);
  void AlertCostOver();
  void StopCostAlert();
  void SetAlert(bool bOn) { bOn ? AlertCostOver() : StopCostAlert(); }
  // Sends a strip that finished across again, from the right edge.
  void RepeatCostAlert(engine::GameObject* strip);
  bool running() const { return gameObject().activeSelf(); }

  std::array<engine::ui::TweenPosition*, 2> i_objCostAlertLabel{};
};
