// The sky arena's commands: its main answer, line-up, opponents and start.
#include "WorldCommands.h"

#include <nlohmann/json.hpp>

namespace sandbox {

void AddSkyArenaCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
