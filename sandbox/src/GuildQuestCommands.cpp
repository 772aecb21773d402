// The guild quests: the list, unlocking one and opening a quest's information.
#include "GuildStore.h"
#include "WorldCommands.h"

namespace sandbox {

void AddGuildQuestCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
