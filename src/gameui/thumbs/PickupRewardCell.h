// One covered cell of the pickup event's board, as the gacha side's pickup popup uses it: the
// event screens' own board cell joins behind this interface once they are built; until then a
// stand-in draws the cell's cover or the reward under it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/objects/GameObject.h"

namespace gacha {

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

// The maker the popup uses: the stand-in until the event screens install theirs.
PickupItemMaker& PickupItemFactory();

// The stand-in cell: its cover while the code is empty, else the reward drawn into its reward
// cell ("BG", "BG/Icon", "BG/OPCap", "BG/Label") with the cover hidden.
class StandInPickupItem : public IPickupItem {
 public:
  StandInPickupItem(engine::GameObject& parent, int position,
                    std::function<void(const std::string&, engine::GameObject&)> drawReward);
  void SetData(const std::string& strReward, int nIndex, bool isGet) override;
  engine::GameObject& gameObject() override { return *m_object; }
  int index() const { return m_nIndex; }
  const std::string& reward() const { return m_strReward; }
  bool isCovered() const;

 private:
  engine::GameObject* m_object = nullptr;
  engine::GameObject* m_cover = nullptr;
  engine::GameObject* m_cell = nullptr;  // the reward cell under the cover
  std::function<void(const std::string&, engine::GameObject&)> m_drawReward;
  int m_nIndex = 0;
  std::string m_strReward;
};

}  // namespace gacha

namespace gacha {
// A reward cell: "BG" (background), "BG/Icon", "BG/OPCap" (the option-card cover), with a
// count label "BG/Label" and a step label "Count" when asked.
engine::GameObject* MakePickupRewardCell(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                                         bool withLabel, bool withCount);
}  // namespace gacha
