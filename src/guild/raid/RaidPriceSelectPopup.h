// The last step before a raid battle (common popup menu RAID_PRICE_SELECT): the stage panel
// opens it with the entries left and the maximum, and the member pays the entry with a free
// entry, with gems once the free entries are used up, or with a raid potion (item 51).
#pragma once

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
}

namespace guild {

class RaidPriceSelectPopup : public engine::Component, public popupmenu::IRaidPriceSelectPanel {
  ENGINE_COMPONENT(RaidPriceSelectPopup, engine::Component)
 public:
  static constexpr int kPotionItem = 51;
  static void Bind(engine::ClassBinder<RaidPriceSelectPopup>& b);

  void Show(int remainCount, int maxCount, engine::GameObject* receiver) override;
  void OnClickStamina();
  void OnClickGem();
  void OnClickPosion();
  void OnClickClose();

  bool staminaShown() const;
  bool gemShown() const;
  engine::ui::Label* staminaLabel() const { return i_labelStamina; }
  engine::ui::Label* gemLabel() const { return i_labelGem; }
  engine::ui::Label* potionLabel() const { return i_labelPotion; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> m_objReceiver;  // the stage panel that opened it
  engine::GameObject* i_btnStamina = nullptr;
  engine::GameObject* i_btnGem = nullptr;
  engine::ui::Label* i_labelStamina = nullptr;
  engine::ui::Label* i_labelGem = nullptr;
  engine::ui::Label* i_labelPotion = nullptr;
};

}  // namespace guild
