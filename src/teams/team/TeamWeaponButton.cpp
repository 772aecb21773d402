/*
 * Draws one weapon cell of a grid and passes a tap on to its row's action. The grid calls the cell
 * by method name with a row number; RowByNumber looks the row up in the shared list and hands it
 * to SetInfo, which copies it. The tap and the model accessor work from that copy until the next
 * SetInfo or SetBlank.
 */
#include "teams/team/TeamWeaponButton.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/weapons/WeaponExtension.h"

using engine::Color;
using engine::GameObject;

namespace tavrik {

void TeamWeaponButton::Bind(engine::ClassBinder<TeamWeaponButton>& b) {
  // Both names lead to RowByNumber, so a call by name carries a row number, while a direct C++
  // call to SetInfo carries the model.
  b.Method("SetInfo", &TeamWeaponButton::RowByNumber);
  b.Method("SetSellInfo", &TeamWeaponButton::RowByNumber);
  b.Method("SetBlank", &TeamWeaponButton::SetBlank);
  b.Method("RefreshSell", &TeamWeaponButton::RefreshSell);
  b.Method("OnItemClick", &TeamWeaponButton::OnItemClick);
}

GameObject* TeamWeaponButton::MakeCell(GameObject& parent, std::shared_ptr<const InvenWeaponRows> rows) {
  GameObject* root = GameObject::Create("TeamWeaponButton", &parent);
  auto* c = root->AddComponent<TeamWeaponButton>();
  c->m_rows = std::move(rows);
  c->i_spriteGrade = layerui::MakeSprite("Grade", root, {0, 0, 0}, 116, 146, "weapon_grade_0", Color::White(), 1);
  c->i_spriteGrade->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(root, "OnItemClick");
  c->weaponIcon = layerui::MakeSprite("Icon", root, {0, 10, 0}, 90, 90, "weapon_icon", Color::White(), 2);
  c->i_labelLevel = layerui::MakeLabel("Level", root, {0, -55, 0}, 110, 22, 18, 3);
  c->newObject = &layerui::MakeSprite("New", root, {42, 58, 0}, 24, 24, "icon_new", Color{1, 0.2f, 0.2f, 1}, 4)
                      ->gameObject();
  c->selectLabel = layerui::MakeLabel("Select", root, {0, 10, 0}, 110, 30, 20, 5, Color{1, 0.9f, 0.3f, 1});
  c->selectLabel->SetEnabled(false);
  return root;
}

void TeamWeaponButton::RowByNumber(const engine::Value& index) {
  // A value that is no number becomes -1 and is refused with the other numbers outside the list;
  // the cell then keeps what it showed.
  const auto i = index.AsInt(-1);
  if (!m_rows || i < 0 || i >= static_cast<std::int64_t>(m_rows->size())) return;
  SetInfo((*m_rows)[static_cast<std::size_t>(i)]);
}

void TeamWeaponButton::SetInfo(const InvenWeaponItemModel& model) {
  gameObject().SetActive(true);
  // Cells are reused, so the caption of the row shown before is cleared first.
  RefreshSell(false);
  m_model = model;
  // A row without a weapon still shows the cell, with the normal frame, icon 0 and no level, but a
  // tap on it does nothing.
  m_hasModel = model.weapon != nullptr;
  const UniqueWeapon* w = model.weapon;
  if (GameObject* n = newObject.Get()) n->SetActive(w && !w->isView);
  // The icon and its grade frame; the tab lists weapons as inventory, never as equipped.
  const WeaponGrades grade = w ? WeaponExtension::GradeOrNormal(w->nLevel, "team weapon cell") : WeaponGrades::NORMAL;
  i_spriteGrade->SetSpriteName(engine::ui::Format("weapon_grade_{0}", static_cast<int>(grade)));
  weaponIcon->SetSpriteName(engine::ui::Format("weapon_icon_{0}", w ? w->nMainType : 0));
  i_labelLevel->SetText(w ? engine::ui::Format("+{0}", w->nLevel) : std::string());
}

void TeamWeaponButton::SetBlank() {
  m_hasModel = false;
  m_model = {};
  gameObject().SetActive(false);
}

void TeamWeaponButton::RefreshSell(bool selected) {
  selectLabel->SetEnabled(selected);
  if (selected) selectLabel->SetText(engine::ui::Localization::Get("SELL_SELECT"));
}

void TeamWeaponButton::OnItemClick() {
  if (m_hasModel && m_model.onClick) m_model.onClick(m_model);
}

}  // namespace tavrik
