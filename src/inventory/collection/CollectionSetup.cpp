#include "inventory/collection/CollectionSetup.h"

namespace inventory {

void InstallCollection() {}

}  // namespace inventory
