// The inventory's commands (answered by the sandbox's InventoryCommands.cpp): the multi-sales
// of the TEAM menu's tabs and the weapon commands of the equip and detail popups.
#pragma once

#include <string>

#include "engine/crypto/Result.h"

namespace net::inventory {

// --- Multi-sales ---

// --- Weapons ---

}  // namespace net::inventory
