// The ranking panel's world reward view: the daily reward of each rank tier of the world
// ranking (the price table's "WORLD_RANK_REWARD_n" rows, 1 up to the first missing one) in
// reward cells, and the hour they are given ("RANK_REWARD_DESC" with the "RANKING_TIME" hour in
// the device's time).
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
}

namespace gameui {
class ArenaRewardItem;
}

namespace modes {

class RankReward : public engine::Component {
  ENGINE_COMPONENT(RankReward, engine::Component)
 public:
  static constexpr int kCells = 5;
  static void Bind(engine::ClassBinder<RankReward>& b);
  static RankReward* Make(engine::GameObject& parent);
  // The reward texts of "WORLD_RANK_REWARD_1", "_2", ... up to the first missing key.
  static std::vector<std::string> RewardTexts();

  void Show();
  void SetWorldRewardInfo();
  void Hide();
  bool IsOpen() const;

  engine::ui::Label* descLabel() const { return i_labelDesc; }
  gameui::ArenaRewardItem* cell(int i) const { return i_cells[static_cast<std::size_t>(i)]; }
  int shownRewards() const { return m_nShown; }

 private:
  engine::ui::Label* i_labelDesc = nullptr;
  std::vector<gameui::ArenaRewardItem*> i_cells;
  int m_nShown = 0;
};

}  // namespace modes
