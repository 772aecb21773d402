// The ranking lists, past seasons, and the hunt and level-ranking events.
#include "State.h"
#include "WorldCommands.h"

namespace sandbox {

void AddRankingCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
