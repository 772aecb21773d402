// The summary of the account's current normal team, the page of the common popup's TEAM_INFO
// menu that the team screen's information button opens: team power, the leader's skill and
// the twenty option totals of the heroes' option cards (in tenths of a percent), and an OK.
#pragma once

#include <array>
#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

class MyHeroInfo;

class TeamInfoDetail : public engine::Component, public popupmenu::ITeamInfoPanel {
  ENGINE_COMPONENT(TeamInfoDetail, engine::Component)
 public:
  static constexpr int kOptions = 20;
  using OptionTotals = std::array<int, kOptions>;
  static void Bind(engine::ClassBinder<TeamInfoDetail>& b);
  // The page alone under parent (the popup's menu builder adds the component to its panel).
  static TeamInfoDetail* Make(engine::GameObject& parent);
  // Puts the page among the common popup's menus (TEAM_INFO).
  static void Register();

  // What the option cards of the heroes add, by option number minus 1, in tenths of a percent:
  // 1 attack, 2 HP, 3 defence (each the share the cards add to the team's own stat), 4 critical
  // chance, 5 critical damage, 6 attack speed, 7 attack range (a share of the heroes' own
  // range), 8 evasion, 9 damage reduction, 10 move speed, 11 skill cool time and 12 skill mana
  // (what they take off), 13 to 17 the power against water, nature, fire, light and dark, 18
  // team cost (the share taken off the team's cost), 19 gold gain, 20 all stats (the share that
  // attack, HP and defence each gained at least). The other options are summed over the heroes.
  static OptionTotals GatherOptionTotals(const std::vector<const MyHeroInfo*>& heroes);

  // The totals drawn; ShowTeamInfo gathers them from the team.
  OptionTotals optionTotals{};
  void ShowTeamInfo() override;
  // Draws optionTotals in the two columns (options 1 to 10 left, 11 to 20 right).
  void ShowOptionTotals();
  void OnClickOk();

  engine::ui::Label* i_labelLeaderBuffTitle = nullptr;
  engine::ui::Label* i_labelLeaderBuffDesc = nullptr;
  engine::ui::Label* i_labelTeamPower = nullptr;
  engine::ui::Label* i_labelLOptionTitle = nullptr;
  engine::ui::Label* i_labelLOptionData = nullptr;
  engine::ui::Label* i_labelROptionTitle = nullptr;
  engine::ui::Label* i_labelROptionData = nullptr;

 protected:
  void Awake() override;
  void Update() override;
};
