// Installs the inventory library in the lobby: what its records and card faces need of the
// other libraries at start-up.
#pragma once

namespace inventory {
void InstallInventory();
}
