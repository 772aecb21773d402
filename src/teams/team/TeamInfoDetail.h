// The summary of the account's current normal team inside the common popup: team power, the
// leader's skill and the twenty option totals (in tenths of a percent, given by the caller).
#pragma once

#include <array>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

class TeamInfoDetail : public engine::Component {
  ENGINE_COMPONENT(TeamInfoDetail, engine::Component)
 public:
  static constexpr int kOptions = 20;
  static void Bind(engine::ClassBinder<TeamInfoDetail>&) {}
  static TeamInfoDetail* Make(engine::GameObject& parent);

  // Totals of options 1 to 20, indexed by option number minus 1; zero until a caller sets them.
  std::array<int, kOptions> optionTotals{};
  void ShowTeamInfo();

  engine::ui::Label* i_labelLeaderBuffTitle = nullptr;
  engine::ui::Label* i_labelLeaderBuffDesc = nullptr;
  engine::ui::Label* i_labelTeamPower = nullptr;
  engine::ui::Label* i_labelLOptionTitle = nullptr;
  engine::ui::Label* i_labelLOptionData = nullptr;
  engine::ui::Label* i_labelROptionTitle = nullptr;
  engine::ui::Label* i_labelROptionData = nullptr;

 protected:
  void Update() override;
};
