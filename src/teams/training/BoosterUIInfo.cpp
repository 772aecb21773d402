/*
 * Turns the player's group membership into the alpha of the object's widget, if it has one.
 */
#include "teams/training/BoosterUIInfo.h"

#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Widget.h"

void BoosterUIInfo::Refresh() {
  if (auto* w = gameObject().GetComponent<engine::ui::Widget>())
    w->SetAlpha(CUserData::Instance().CheckGroup(i_boosterType) ? 1.0f : 0.0f);
}
