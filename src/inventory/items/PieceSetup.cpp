#include "inventory/items/PieceSetup.h"

namespace inventory {

void InstallPieceChanger() {}

}  // namespace inventory
