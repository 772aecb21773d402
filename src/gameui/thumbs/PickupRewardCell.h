// The pickup event's reward cells, drawn by the gacha side's pickup popup and the events' own:
// a cell's parts and the drawing of a reward code into them; and the face of one covered cell
// of the pickup board, which the events screens build (their maker is LobbyHooks'
// neighbours.pickupItems).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/objects/GameObject.h"

namespace gameui {

class IPickupItem {
 public:
  virtual ~IPickupItem() = default;
  // The cell's reward code (empty while covered), its board number, and whether it was just
  // picked (then the reward shows after its reveal).
  virtual void SetData(const std::string& strReward, int nIndex, bool isGet) = 0;
  virtual engine::GameObject& gameObject() = 0;
};

// Makes a board cell under the parent; the popup draws a reward into a reward cell with
// drawReward(code, cell).
using PickupItemMaker = std::function<std::unique_ptr<IPickupItem>(
    engine::GameObject& parent, int position, std::function<void(const std::string&, engine::GameObject&)> drawReward)>;

// A reward cell: "BG" (background), "BG/Icon", "BG/OPCap" (the option-card cover), with a
// count label "BG/Label" and a step label "Count" when asked.
engine::GameObject* MakePickupRewardCell(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                                         bool withLabel, bool withCount);

// Draws a reward code into such a cell: its picture and count; a step label names the total
// that earns it. A code the popups do not know leaves the cell as it was.
void SetPickupReward(const std::string& strReward, engine::GameObject& cell, const std::string& strStep);

}  // namespace gameui
