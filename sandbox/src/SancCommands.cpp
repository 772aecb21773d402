// The Sanc ladder's commands: its main answer, teams, opponents and start.
#include "WorldCommands.h"

#include <nlohmann/json.hpp>

namespace sandbox {

void AddSancCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
