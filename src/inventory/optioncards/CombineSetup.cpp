#include "inventory/optioncards/CombineSetup.h"

namespace inventory {

void InstallCardCombine() {}

}  // namespace inventory
