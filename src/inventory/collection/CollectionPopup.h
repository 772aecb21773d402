// The collection group popup: one token per hero of a group, its rewards (at most three
// slots: gems, coins, friendship points, then items) and the reward button, which claims the
// group's reward once it is ready.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/CollectionInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace inventory {

class CollectionPanel;
class CollectionTessarScript;

class CollectionPopup : public engine::Component {
  ENGINE_COMPONENT(CollectionPopup, engine::Component)
 public:
  static constexpr int kTokens = 10;
  static constexpr int kRewardSlots = 3;
  static constexpr int kPanelDepth = 40;
  static void Bind(engine::ClassBinder<CollectionPopup>& b);

  static CollectionPopup* Make(engine::GameObject& parent);

  // One reward of a group: its icon (an etc sprite, or an item id) and its amount.
  struct Reward {
    std::string etcIcon;  // empty for an item
    int itemId = 0;
    int amount = 0;
  };
  // Every reward of a group in slot order.
  static std::vector<Reward> Rewards(const CollectionInfo& info);

  void SetCollectionPanel(CollectionPanel* panel) { m_collectionPanel = panel; }
  void SetCollectionPopUp(const CollectionInfo& info);
  void SetButton();
  void OnClickRewardButton();
  void ResultReward(const std::string& answer);
  void OnClickClose();

  // Read by tests and screenshots.
  CollectionTessarScript* tessar(int i) const { return i_collectionTessars[static_cast<std::size_t>(i)]; }
  engine::GameObject* rewardSlot(int i) const { return i_objRewards[i]; }
  engine::ui::Sprite* rewardIcon(int i) const { return i_spriteRewardIcons[i]; }
  engine::ui::Label* rewardLabel(int i) const { return i_labelReward[i]; }
  engine::ui::Button* rewardButton() const { return i_buttonReward; }
  engine::ui::Label* buttonLabel() const { return i_labelButton; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }

 protected:
  void Awake() override;

 private:
  // The group shown: the book table's record of its id while the table holds it (its status
  // is written there), else the copy taken when the popup opened.
  CollectionInfo* Current();

  engine::ui::Label* i_labelTitle = nullptr;
  std::vector<CollectionTessarScript*> i_collectionTessars;
  engine::ui::Grid* i_gridTessar = nullptr;
  engine::GameObject* i_objRewards[kRewardSlots] = {};
  engine::ui::Sprite* i_spriteRewardIcons[kRewardSlots] = {};
  engine::ui::Label* i_labelReward[kRewardSlots] = {};
  engine::ui::Grid* i_gridReward = nullptr;
  engine::ui::Button* i_buttonReward = nullptr;
  engine::ui::Label* i_labelButton = nullptr;
  std::optional<CollectionInfo> m_collectionInfo;  // the group shown, as it was opened
  CollectionPanel* m_collectionPanel = nullptr;
};

}  // namespace inventory
