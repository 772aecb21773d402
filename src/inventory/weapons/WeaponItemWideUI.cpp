/*
 * Builds a weapon row in code and fills it from one entry. Make creates the child widgets; SetInfo
 * stores a copy of the entry and redraws from it, so a row can be refilled with another weapon. A
 * tap on Equip reaches OnEquipClick by method name, which hands the stored entry to that entry's
 * own callback.
 */
#include "inventory/weapons/WeaponItemWideUI.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "gameui/thumbs/WeaponEquipIconUI.h"
#include "gameui/weapons/WeaponExtension.h"
#include "inventory/weapons/WeaponGradeTagUI.h"

namespace tavrik {

void WeaponItemWideUI::Bind(engine::ClassBinder<WeaponItemWideUI>& b) {
  // The string has to match the one Make gives AddOnClick.
  b.Method("OnEquipClick", &WeaponItemWideUI::OnEquipClick);
}

WeaponItemWideUI* WeaponItemWideUI::Make(engine::GameObject& parent, engine::Vec3 pos) {
  engine::GameObject* root = engine::GameObject::Create("WeaponItemWide", &parent);
  root->transform().SetLocalPosition(pos);
  auto* row = root->AddComponent<WeaponItemWideUI>();
  layerui::MakeSprite("BG", root, {0, 0, 0}, kWidth, kHeight, "popup_board", engine::Color{0.2f, 0.22f, 0.3f, 1}, 3);
  row->weaponIcon = WeaponEquipIconUI::Make(*root, {-225, 0, 0}, 110);
  row->nameLabel = layerui::MakeLabel("Name", root, {-20, 38, 0}, 270, 40, 26, 5);
  row->nameLabel->SetPivot(engine::ui::Pivot::Left);
  // With the pivot on the left, x is the text's left edge: the centred -20 less half of 270 gives
  // -155, in line with the stat labels.
  row->nameLabel->transform().SetLocalPosition({-155, 38, 0});
  row->gradeTag = WeaponGradeTagUI::Make(*root, {200, 38, 0});
  row->mainDescLabel = layerui::MakeLabel("MainDesc", root, {-155, -4, 0}, 270, 34, 22, 5);
  row->mainDescLabel->SetPivot(engine::ui::Pivot::Left);
  row->subDescLabel = layerui::MakeLabel("SubDesc", root, {-155, -40, 0}, 270, 34, 22, 5,
                                         engine::Color{0.75f, 0.8f, 0.9f, 1});
  row->subDescLabel->SetPivot(engine::ui::Pivot::Left);
  row->equipButton = layerui::MakeButton(
      "BtnEquip", root, {210, -28, 0}, 140, 56, engine::ui::Localization::Get("WEAPON_EQUIP"), [] {}, nullptr, 8);
  // Drops the empty handler given to MakeButton, so a click only sends the message to the root.
  row->equipButton->onClick.clear();
  row->equipButton->AddOnClick(root, "OnEquipClick");
  return row;
}

WeaponGrades WeaponItemWideUI::Grade() const {
  return WeaponExtension::GradeOrNormal(m_model ? m_model->weapon.nLevel : 0, "weapon row");
}

void WeaponItemWideUI::SetInfo(const EquipUiWeaponModel& model) {
  // Stored first, because Grade() reads the level from m_model.
  m_model = model;
  // Refilling a row clears its equipped state, so a caller marks the carried weapon after SetInfo.
  SetEquipped(false);
  SetGrade(Grade());
  weaponIcon->SetInfo(model.weapon);
  nameLabel->SetText(WeaponExtension::LocaleName(model.weapon));
  mainDescLabel->SetText(WeaponExtension::MainStatLine(model.weapon));
  subDescLabel->SetText(WeaponExtension::SubStatLine(model.weapon));
}

void WeaponItemWideUI::SetEquipped(bool equipped) {
  m_isEquipped = equipped;
  equipButton->gameObject().SetActive(!equipped);
  weaponIcon->SetEquipped(equipped);
}

void WeaponItemWideUI::SetGrade(WeaponGrades grade) {
  gradeTag->SetGrade(grade);
  switch (grade) {
    case WeaponGrades::RARE: nameLabel->SetColor(rareColor); break;
    case WeaponGrades::UNIQUE: nameLabel->SetColor(uniqueColor); break;
    case WeaponGrades::LEGENDARY: nameLabel->SetColor(legendaryColor); break;
    // Also takes a value outside the grades: the tag goes blank, but the name still gets a colour.
    default: nameLabel->SetColor(normalColor); break;
  }
}

void WeaponItemWideUI::OnEquipClick() {
  if (m_model && m_model->onEquip) m_model->onEquip(*m_model);
}

}  // namespace tavrik
