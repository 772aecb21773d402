// One covered cell of the pickup event's board: its cover while the server has not said what
// lies under it (then a tap picks it), else the reward drawn in its reward cell. A cell just
// picked shows its reveal effect and draws the reward 1 s later. Made by the pickup popups
// through LobbyHooks' neighbours.pickupItems.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "gameui/thumbs/PickupRewardCell.h"

namespace engine::ui {
class Button;
}

namespace events {

class PickupItem : public engine::Component {
  ENGINE_COMPONENT(PickupItem, engine::Component)
 public:
  using DrawReward = std::function<void(const std::string&, engine::GameObject&)>;
  static void Bind(engine::ClassBinder<PickupItem>& b);
  // A cell at board position `position` (three to a row) under the parent.
  static PickupItem* Make(engine::GameObject& parent, int position, DrawReward drawReward);

  // The server's code under the cell (empty: covered), its board number, and whether it was
  // just picked.
  void SetData(const std::string& strReward, int nIndex, bool isGet);
  void ShowReward();
  // A tap: the pickup popup's pick of this cell, while the cell can be picked.
  void OnClick();

  int index() const { return m_nIndex; }
  const std::string& reward() const { return m_strReward; }
  bool isTouch() const { return m_isTouch; }
  // The press-scale effect answers the finger only while the cell can be picked.
  bool pressScale() const { return m_pressScale; }
  bool isCovered() const;
  bool effectShown() const;
  engine::GameObject* rewardCell() const { return m_cell; }

 private:
  engine::Routine ShowRewardLater();

  int m_nIndex = 0;
  std::string m_strReward;
  bool m_isTouch = false;
  bool m_pressScale = false;
  DrawReward m_drawReward;
  engine::GameObject* i_spriteCover = nullptr;
  engine::GameObject* i_objEffect = nullptr;
  engine::GameObject* m_cell = nullptr;  // the reward cell under the cover
};

// The maker's cell: the board cell's face over the component.
class PickupItemCell : public gameui::IPickupItem {
 public:
  explicit PickupItemCell(PickupItem& item) : m_item(&item) {}
  void SetData(const std::string& strReward, int nIndex, bool isGet) override {
    m_item->SetData(strReward, nIndex, isGet);
  }
  engine::GameObject& gameObject() override { return m_item->gameObject(); }
  PickupItem& item() { return *m_item; }

 private:
  PickupItem* m_item;
};

// Installs these cells as the pickup board's.
void InstallPickupItems();

}  // namespace events
