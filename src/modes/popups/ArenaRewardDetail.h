// The arena reward page: three tabs (first-time, daily and season rewards) whose lists are
// fixed in the client for the two arena leagues, each a column of reward cells for the rank
// bands, and the daily payout time in local time. Hosted by the arena popup host.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace gameui {
class ArenaRewardItem;
}

namespace modes {

class ArenaRewardDetail : public engine::Component {
  ENGINE_COMPONENT(ArenaRewardDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ArenaRewardDetail>& b);
  static ArenaRewardDetail* Make(engine::GameObject& parent);
  // A tab's reward list of a league (1 first-time, 2 daily, 3 season); empty for another league.
  static const std::vector<std::string>& RewardList(int league, int tab);

  // Stores the league and opens the first-time tab.
  void SetType(int type);
  void OnClickFirst();
  void OnClickDaily();
  void OnClickSeason();
  void ShowReward(int tab);

  int m_nType = 0;  // the league: 1 or 2

  engine::GameObject* tab(int n) const;
  engine::GameObject* grid(int n) const;
  std::vector<gameui::ArenaRewardItem*> Cells(int n) const;
  engine::ui::Label* dailyDescLabel() const { return i_labelDailyRewardDesc; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Select(int n);
  engine::GameObject* i_objFirstButton = nullptr;
  engine::GameObject* i_objDailyButton = nullptr;
  engine::GameObject* i_objSeasonButton = nullptr;
  engine::GameObject* i_objFirstGrid = nullptr;
  engine::GameObject* i_objDailyGrid = nullptr;
  engine::GameObject* i_objSeasonGrid = nullptr;
  engine::GameObject* m_objSelectedGrid = nullptr;
  engine::ui::Label* i_labelDailyRewardDesc = nullptr;
};

}  // namespace modes
