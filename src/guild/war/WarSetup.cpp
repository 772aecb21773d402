#include "guild/GuildSetup.h"

namespace guild {

// Installs the guild war's information panel with their routes.
void InstallGuildWar() {}

}  // namespace guild
