// The compact reward row of the ladder reward boards and the level-ranking reward list: a rank
// title and up to N rewards, each an icon (or a hero-piece frame) and a count. It is the cell
// of a recycling grid, told its row by "SetReward" (an array of reward text, price-table key
// and rank title).
#pragma once

#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"

class CommonRewardItem2 : public engine::Component {
  ENGINE_COMPONENT(CommonRewardItem2, engine::Component)
 public:
  static constexpr int kSlots = 4;

  engine::ui::Label* i_labelRankName = nullptr;  // optional
  engine::ui::Grid* i_grid = nullptr;
  std::vector<engine::GameObject*> i_objSubItems;  // each with "BG/Icon", "BG/Piece" (and its "Icon"), "Label"

  // The row template of the boards ("UI/CommonRewardItem2Prefab"): one row made under parent.
  static engine::GameObject* MakeRow(engine::GameObject& parent);

  // The grid's form: an array of (reward text, price-table key, rank title).
  void SetReward(const engine::Value& row);
  // The rank name is not shown; the title goes into the rank label when there is one.
  void SetReward(const std::string& strReward, const std::string& strRankName, const std::string& strRankTitle);
  // Draws one code into one reward object.
  void SetReward(const std::string& code, engine::GameObject& subItem);

  static void Bind(engine::ClassBinder<CommonRewardItem2>& b) {
    b.Method("SetReward",
             static_cast<void (CommonRewardItem2::*)(const engine::Value&)>(&CommonRewardItem2::SetReward));
  }
};
