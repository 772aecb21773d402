#include "guild/GuildSetup.h"

namespace guild {

void InstallGuild() {}

}  // namespace guild
