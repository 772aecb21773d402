// The guild lobby's services: attendance, the daily gift, the guild VIP and the guild shop.
#include "GuildStore.h"
#include "WorldCommands.h"

namespace sandbox {

void AddGuildServiceCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
