// The lobby's shop menu: its item list, the option-card draws and the first-purchase bonus claim.
#include "WorldCommands.h"

namespace sandbox {

void AddShopMenuCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
