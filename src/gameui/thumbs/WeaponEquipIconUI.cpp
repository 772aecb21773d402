/*
 * Draws a weapon as layered sprites and passes taps on to registered handlers. SetInfo stores the
 * weapon, and the picture and grade frame are then drawn from that stored copy; the equipped frame
 * is set separately and does not follow the weapon. A tap goes from the button to OnClick by its
 * bound name, and from there to the handlers in the order they were added. Switching the icon off
 * drops the handlers but keeps the weapon.
 */
#include "gameui/thumbs/WeaponEquipIconUI.h"

#include <algorithm>

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "gameui/weapons/WeaponExtension.h"

namespace tavrik {

void WeaponEquipIconUI::Bind(engine::ClassBinder<WeaponEquipIconUI>& b) {
  b.Method("OnClick", &WeaponEquipIconUI::OnClick);
}

WeaponEquipIconUI* WeaponEquipIconUI::Make(engine::GameObject& parent, engine::Vec3 pos, int size) {
  engine::GameObject* root = engine::GameObject::Create("WeaponEquipIcon", &parent);
  root->transform().SetLocalPosition(pos);
  auto* icon = root->AddComponent<WeaponEquipIconUI>();
  engine::ui::Sprite* back = layerui::MakeSprite("IconBG", root, {0, 0, 0}, size, size, "weapon_icon_bg",
                                                 engine::Color{0.16f, 0.17f, 0.22f, 1}, 4);
  back->SetTouchable(true);
  icon->button = back->gameObject().AddComponent<engine::ui::Button>();
  // The button calls the method by name, so this string must match the one registered in Bind.
  icon->button->AddOnClick(root, "OnClick");
  // The grade's frame is a filled card: it lies under the weapon's icon, which shows on it.
  icon->gradeOverlaySprite = layerui::MakeSprite("GradeFrame", root, {0, 0, 0}, size, size, "", engine::Color::White(),
                                                 5);
  icon->iconSprite = layerui::MakeSprite("Icon", root, {0, 0, 0}, size - 16, size - 16, "", engine::Color::White(), 6);
  icon->equipFrameSprite = layerui::MakeSprite("EquipFrame", root, {0, 0, 0}, size + 8, size + 8, "weapon_equip_frame",
                                               engine::Color{1.0f, 0.85f, 0.3f, 1}, 7);
  // SetInfo does not touch this frame, so it is hidden here; whoever refills an icon with another
  // weapon must call SetEquipped as well.
  icon->equipFrameSprite->gameObject().SetActive(false);
  icon->SetInfo(std::nullopt);
  return icon;
}

void WeaponEquipIconUI::SetInfo(const std::optional<UniqueWeapon>& weapon) {
  // Stored first, because both drawing steps read m_model.
  m_model = weapon;
  SetIcon();
  SetOverlayFrame();
}

void WeaponEquipIconUI::SetIcon() {
  if (!iconSprite) return;
  iconSprite->gameObject().SetActive(m_model.has_value());
  if (m_model) iconSprite->SetSpriteName(WeaponExtension::IconName(*m_model));
}

void WeaponEquipIconUI::SetOverlayFrame() {
  if (!gradeOverlaySprite) return;
  gradeOverlaySprite->gameObject().SetActive(m_model.has_value());
  // The grade is asked for only with a weapon present; without one, Grade would use level 0 and
  // log a warning.
  if (m_model) gradeOverlaySprite->SetSpriteName(WeaponExtension::IconFrameName(Grade()));
}

bool WeaponEquipIconUI::SetEquipped(bool equipped) {
  if (equipFrameSprite) equipFrameSprite->gameObject().SetActive(equipped);
  return equipped;
}

bool WeaponEquipIconUI::IsEquippedShown() const {
  // The frame's own active flag is the only record of the equipped state; without a frame the
  // answer is false.
  return equipFrameSprite && equipFrameSprite->gameObject().activeSelf();
}

WeaponGrades WeaponEquipIconUI::Grade() const {
  return WeaponExtension::GradeOrNormal(m_model ? m_model->nLevel : 0, "weapon icon");
}

int WeaponEquipIconUI::AddDidClick(Handler handler) {
  // Tokens count up from 1 and are not restarted when the handlers are cleared, so an old token
  // cannot remove a handler added later.
  const int token = m_nextToken++;
  m_didClick.emplace_back(token, std::move(handler));
  return token;
}

void WeaponEquipIconUI::RemoveDidClick(int token) {
  std::erase_if(m_didClick, [token](const auto& h) { return h.first == token; });
}

void WeaponEquipIconUI::OnClick() {
  // A copy: a handler may remove itself or destroy the icon.
  const auto handlers = m_didClick;
  // Since the loop runs over the copy, a handler removed by an earlier one during this tap is
  // still called, and one added during it waits for the next tap.
  for (const auto& [token, handler] : handlers)
    if (handler) handler(*this);
}

}  // namespace tavrik
