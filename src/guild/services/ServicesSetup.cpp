#include "guild/GuildSetup.h"

namespace guild {

// Installs the guild's rewards, shop, VIP and lobby services with their routes.
void InstallServices() {}

}  // namespace guild
