// The defence war's lobby commands: its main answer, play bonus, tower shop and start.
#include "State.h"
#include "WorldCommands.h"

namespace sandbox {

void AddDefenceCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
