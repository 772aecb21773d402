// The daily and sub missions: the list and the claims.
#include "WorldCommands.h"

namespace sandbox {

void AddMissionCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
