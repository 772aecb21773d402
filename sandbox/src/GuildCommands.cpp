// The guild's commands: guilds, members, applications and notices.
#include "WorldCommands.h"

#include <nlohmann/json.hpp>

namespace sandbox {

void AddGuildCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
