/*
 * Reads the stored flag on each call; a value other than 1 shows the object at scale 1.
 */
#include "core/ui/widgets/HideUI.h"

#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"

void HideUI::RefreshHideUI() {
  const bool hidden = engine::StoredSettings::Current().GetInt("HIDE_UI") == 1;
  transform().SetLocalScale(hidden ? engine::Vec3::Zero() : engine::Vec3::One());
}
