#include "inventory/weapons/WeaponsSetup.h"

namespace inventory {

void InstallWeapons() {}

}  // namespace inventory
