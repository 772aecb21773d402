/*
 * Builds a small tag of a frame sprite with a label over it, and sets both from a weapon grade
 * through the WeaponExtension lookups.
 */
#include "inventory/weapons/WeaponGradeTagUI.h"

#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "gameui/weapons/WeaponExtension.h"

namespace tavrik {

WeaponGradeTagUI* WeaponGradeTagUI::Make(engine::GameObject& parent, engine::Vec3 pos) {
  engine::GameObject* root = engine::GameObject::Create("WeaponGradeTag", &parent);
  root->transform().SetLocalPosition(pos);
  auto* tag = root->AddComponent<WeaponGradeTagUI>();
  tag->gradeFrameSprite = layerui::MakeSprite("GradeFrame", root, {0, 0, 0}, 160, 40, "weapon_nametag_01",
                                              engine::Color::White(), 1);
  tag->gradeNameLabel = layerui::MakeLabel("GradeName", root, {0, 0, 0}, 150, 32, 22, 2);
  return tag;
}

// The frame changes even when the grade has no locale key. In that case the error is logged and
// the label is emptied, so a reused tag doesn't keep the previous grade's name.
void WeaponGradeTagUI::SetGrade(WeaponGrades grade) {
  gradeFrameSprite->SetSpriteName(WeaponExtension::GradeTagFrameName(grade));
  const auto key = WeaponExtension::GetWeaponGradeLocaleKey(grade);
  if (!key) engine::log::Warning("weapon grade tag", key.error());
  gradeNameLabel->SetText(key ? engine::ui::Localization::Get(*key) : std::string());
}

}  // namespace tavrik
