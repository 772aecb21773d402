// The sub-quest chains: their list and their steps.
#include "WorldCommands.h"

namespace sandbox {

void AddSubQuestCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
