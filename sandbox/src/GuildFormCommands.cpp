// The guild form's commands: creating a guild, its name and its join type.
#include "GuildStore.h"
#include "WorldCommands.h"

namespace sandbox {

void AddGuildFormCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
