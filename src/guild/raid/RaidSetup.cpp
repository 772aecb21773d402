#include "guild/GuildSetup.h"

namespace guild {

// The guild raid panel, its popups and routes.
void InstallRaid() {}

}  // namespace guild
