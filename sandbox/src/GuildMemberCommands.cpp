// The guild members' commands: rank changes and expulsions.
#include "GuildStore.h"
#include "WorldCommands.h"

namespace sandbox {

void AddGuildMemberCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
