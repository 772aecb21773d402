// The pickup event board.
#include "WorldCommands.h"

namespace sandbox {

void AddGachaSideCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
