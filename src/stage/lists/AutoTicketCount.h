// The auto-ticket count that the adventure map and the special-dungeon list show in their top
// bar: the ticket icon with the player's count after it.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"

namespace stage {

// The icon and the count label centred around pos under parent; the count label is returned.
engine::ui::Label* MakeAutoTicketCount(engine::GameObject* parent, engine::Vec3 pos, int depth);

}  // namespace stage
