#include "inventory/sell/SellSetup.h"

namespace inventory {

void InstallSell() {}

}  // namespace inventory
