// The weapon cell of the team screen's WEAPON tab and of the multi-sell mode's weapon list:
// one of the player's weapons (icon, grade frame), the new-weapon mark while it has not been
// looked at, the sell-selection caption, and a tap passed to the row's action.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/player/AccountRecords.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

// One row of the weapon tab: the player's weapon record (the player model owns it) and the
// action a tap runs.
struct InvenWeaponItemModel {
  UniqueWeapon* weapon = nullptr;
  std::function<void(const InvenWeaponItemModel&)> onClick;
};
using InvenWeaponRows = std::vector<InvenWeaponItemModel>;

namespace tavrik {

class TeamWeaponButton : public engine::Component {
  ENGINE_COMPONENT(TeamWeaponButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TeamWeaponButton>& b);
  // A grid cell reading its rows by number from the list the screen fills.
  static engine::GameObject* MakeCell(engine::GameObject& parent, std::shared_ptr<const InvenWeaponRows> rows);

  void SetInfo(const InvenWeaponItemModel& model);
  void SetSellInfo(const InvenWeaponItemModel& model) { SetInfo(model); }
  void SetBlank();
  void RefreshSell(bool selected);
  void OnItemClick();

  const InvenWeaponItemModel* Model() const { return m_hasModel ? &m_model : nullptr; }
  bool newShown() const { return newObject.Get() && newObject->activeSelf(); }
  bool sellShown() const { return selectLabel && selectLabel->enabled(); }
  // The grade frame the icon shows ("weapon_grade_0" normal to "weapon_grade_3" legendary).
  const std::string& gradeFrame() const { return i_spriteGrade->spriteName(); }

 private:
  void RowByNumber(const engine::Value& index);
  engine::ui::Sprite* weaponIcon = nullptr;
  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::Ref<engine::GameObject> newObject;
  engine::ui::Label* selectLabel = nullptr;
  InvenWeaponItemModel m_model;
  bool m_hasModel = false;
  std::shared_ptr<const InvenWeaponRows> m_rows;
};

}  // namespace tavrik
