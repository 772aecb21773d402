#include "net/commands/InventoryCommands.h"

namespace net::inventory {

// --- Multi-sales ---

// --- Weapons ---

}  // namespace net::inventory
