// One row of the weapon equip popup's list (and its current-weapon row): the weapon icon, name
// and grade tag, the main and sub stat lines, and the Equip button, shown only for a weapon the
// hero does not carry.
#pragma once

#include <functional>
#include <optional>

#include "data/player/AccountRecords.h"
#include "data/rules/SortingExtension.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace tavrik {

class WeaponEquipIconUI;
class WeaponGradeTagUI;

// One list entry: the weapon and what Equip does with the entry (none: nothing).
struct EquipUiWeaponModel {
  UniqueWeapon weapon;
  std::function<void(const EquipUiWeaponModel&)> onEquip;
};

class WeaponItemWideUI : public engine::Component {
  ENGINE_COMPONENT(WeaponItemWideUI, engine::Component)
 public:
  static void Bind(engine::ClassBinder<WeaponItemWideUI>& b);
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 140;
  // A row of kWidth x kHeight units under the parent, named "WeaponItemWide".
  static WeaponItemWideUI* Make(engine::GameObject& parent, engine::Vec3 pos = {});

  // The name's colour per grade.
  engine::Color normalColor{0.92f, 0.92f, 0.92f, 1};
  engine::Color rareColor{0.45f, 0.72f, 1.0f, 1};
  engine::Color uniqueColor{0.8f, 0.55f, 1.0f, 1};
  engine::Color legendaryColor{1.0f, 0.75f, 0.3f, 1};

  // Stores the entry, marks it not equipped, and draws grade, icon, name and stat lines (no sub
  // line for a weapon without a sub stat).
  void SetInfo(const EquipUiWeaponModel& model);
  // Equipped: no Equip button and the icon's equipped frame on.
  void SetEquipped(bool equipped);
  bool IsEquipped() const { return m_isEquipped; }
  // The grade tag and the name's colour.
  void SetGrade(WeaponGrades grade);
  // Equip's tap: the entry's onEquip with the entry, when both exist.
  void OnEquipClick();

  const std::optional<EquipUiWeaponModel>& Model() const { return m_model; }
  WeaponGrades Grade() const;

  WeaponEquipIconUI* weaponIcon = nullptr;
  engine::ui::Label* nameLabel = nullptr;
  WeaponGradeTagUI* gradeTag = nullptr;
  engine::ui::Label* mainDescLabel = nullptr;
  engine::ui::Label* subDescLabel = nullptr;
  engine::ui::Button* equipButton = nullptr;

 private:
  std::optional<EquipUiWeaponModel> m_model;
  bool m_isEquipped = false;
};

}  // namespace tavrik
