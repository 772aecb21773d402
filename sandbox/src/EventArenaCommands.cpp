// The event arena's and the test arena's commands.
#include "WorldCommands.h"

#include <nlohmann/json.hpp>

namespace sandbox {

void AddEventArenaCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
