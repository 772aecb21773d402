// The special challenge board: its list and claims.
#include "WorldCommands.h"

namespace sandbox {

void AddEventChallengeCommands(CommandTable& /*table*/) {}

}  // namespace sandbox
