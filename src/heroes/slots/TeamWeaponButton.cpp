/*
 * Draws an inventory weapon as a grid cell, in a plain and a sell variant built on the same parts.
 * The grid sends a row number, which is looked up in the shared row list, and the model found
 * there is copied into the cell for its later clicks. Plain cells are tapped through a button,
 * while sell cells track the press themselves so that a long press can be told from a tap.
 */
#include "heroes/slots/TeamWeaponButton.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Widget.h"
#include "gameui/weapons/WeaponExtension.h"

using engine::Color;
using engine::GameObject;

namespace tavrik {

void TeamWeaponButton::Bind(engine::ClassBinder<TeamWeaponButton>& b) {
  // The grid's SetInfo and SetSellInfo carry a row number, so they bind to the lookup methods and
  // not to the C++ methods of those names, which take a model.
  b.Method("SetInfo", &TeamWeaponButton::RowByNumber);
  b.Method("SetSellInfo", &TeamWeaponButton::SellRowByNumber);
  b.Method("SetBlank", &TeamWeaponButton::SetBlank);
  b.Method("RefreshSell", &TeamWeaponButton::RefreshSell);
  b.Method("OnItemClick", &TeamWeaponButton::OnItemClick);
}

TeamWeaponButton* TeamWeaponButton::Build(GameObject& parent, std::shared_ptr<const InvenWeaponRows> rows, float width,
                                          float height) {
  GameObject* root = GameObject::Create("TeamWeaponButton", &parent);
  auto* c = root->AddComponent<TeamWeaponButton>();
  c->m_rows = std::move(rows);
  const float top = height / 2;
  // The grade frame lies under the weapon's picture.
  c->i_spriteGrade = layerui::MakeSprite("Grade", root, {0, 0, 0}, width, height, "weapon_edge_01", Color::White(), 1);
  // The plain cell, 146 high, gets the 90 icon; the sell cell, 124 high, gets 78.
  const float icon = height >= 140 ? 90 : 78;
  c->weaponIcon = layerui::MakeSprite("Icon", root, {0, 12, 0}, icon, icon, "", Color::White(), 2);
  c->i_labelLevel = layerui::MakeLabel("Level", root, {0, 22 - top, 0}, width - 6, 22, 18, 3);
  c->newObject = &layerui::MakeSprite("New", root, {width / 2 - 16, top - 16, 0}, 24, 24, "icon_new",
                                      Color{1, 0.2f, 0.2f, 1}, 4)
                      ->gameObject();
  c->selectLabel = layerui::MakeLabel("Select", root, {0, 10, 0}, width - 6, 30, 20, 5, Color{1, 0.9f, 0.3f, 1});
  c->selectLabel->SetEnabled(false);
  return c;
}

GameObject* TeamWeaponButton::MakeCell(GameObject& parent, std::shared_ptr<const InvenWeaponRows> rows) {
  TeamWeaponButton* c = Build(parent, std::move(rows), 116, 146);
  // The button sits on the grade frame but calls the cell's own object by name, where OnItemClick
  // is bound.
  c->i_spriteGrade->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(&c->gameObject(), "OnItemClick");
  return &c->gameObject();
}

GameObject* TeamWeaponButton::MakeSellCell(GameObject& parent, std::shared_ptr<const InvenWeaponRows> rows) {
  TeamWeaponButton* c = Build(parent, std::move(rows), 116, 124);
  // Makes OnTouchPress react; a plain cell ignores it, as its button already reports the tap.
  c->m_isSellCell = true;
  // The touch area on the cell's own object: the faces above it take no touches.
  auto* area = c->gameObject().AddComponent<engine::ui::Widget>();
  area->SetSize(116, 124);
  area->SetTouchable(true);
  return &c->gameObject();
}

void TeamWeaponButton::RowByNumber(const engine::Value& index) {
  const auto i = index.AsInt(-1);
  // A number outside the list leaves the cell as it was. The negative test comes before the cast
  // to size_t, which would turn -1 into a huge index.
  if (!m_rows || i < 0 || i >= static_cast<std::int64_t>(m_rows->size())) return;
  SetInfo((*m_rows)[static_cast<std::size_t>(i)]);
}

void TeamWeaponButton::SellRowByNumber(const engine::Value& index) {
  const auto i = index.AsInt(-1);
  if (!m_rows || i < 0 || i >= static_cast<std::int64_t>(m_rows->size())) return;
  SetSellInfo((*m_rows)[static_cast<std::size_t>(i)]);
}

void TeamWeaponButton::SetSellInfo(const InvenWeaponItemModel& model) {
  SetInfo(model);
  // Has to follow SetInfo, which switches the selection label off. A missing weapon or isChosen
  // callback counts as not selected.
  RefreshSell(model.weapon && model.isChosen && model.isChosen(*model.weapon));
}

void TeamWeaponButton::SetInfo(const InvenWeaponItemModel& model) {
  gameObject().SetActive(true);
  RefreshSell(false);
  m_model = model;
  // A model without a weapon still draws, with the normal frame, the empty icon and no level text,
  // but this flag keeps its clicks from being reported.
  m_hasModel = model.weapon != nullptr;
  const UniqueWeapon* w = model.weapon;
  if (GameObject* n = newObject.Get()) n->SetActive(w && !w->isView);
  // The icon and its grade frame as every weapon icon draws them; the tab lists weapons as
  // inventory, never as equipped.
  const WeaponGrades grade = w ? WeaponExtension::GradeOrNormal(w->nLevel, "team weapon cell") : WeaponGrades::NORMAL;
  i_spriteGrade->SetSpriteName(WeaponExtension::IconFrameName(grade));
  weaponIcon->SetSpriteName(w ? WeaponExtension::IconName(*w) : std::string("weapon_icon_empty"));
  i_labelLevel->SetText(w ? engine::ui::Format("+{0}", w->nLevel) : std::string());
}

void TeamWeaponButton::SetBlank() {
  // Drops a press in progress, so it does not carry over to the next row shown in this cell.
  m_touch.Cancel();
  m_hasModel = false;
  m_model = {};
  gameObject().SetActive(false);
}

void TeamWeaponButton::RefreshSell(bool selected) {
  selectLabel->SetEnabled(selected);
  if (selected) selectLabel->SetText(engine::ui::Localization::Get("SELL_SELECT"));
}

void TeamWeaponButton::OnItemClick() {
  // The callback is optional and receives the cell's stored model.
  if (m_hasModel && m_model.onClick) m_model.onClick(m_model);
}

void TeamWeaponButton::OnItemLongClick() {
  if (m_hasModel && m_model.onLongClick) m_model.onLongClick(m_model);
}

void TeamWeaponButton::OnTouchPress(bool pressed) {
  if (!m_isSellCell) return;
  if (pressed) m_touch.Press();
  else if (m_touch.Release()) OnItemClick();
}

bool TeamWeaponButton::OnTouchDrag(engine::Vec2) {
  // A drag is no touch of the cell; the scroll view above takes it.
  m_touch.Cancel();
  return false;
}

void TeamWeaponButton::Update() {
  // Advances the press by the frame time; the frame in which Tick answers true reports the long
  // click, while the finger may still be down.
  if (m_touch.Tick(engine::Time::deltaTime())) OnItemLongClick();
}

}  // namespace tavrik
