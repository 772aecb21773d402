#include "guild/GuildSetup.h"

namespace guild {

// Installs the guild list, the guild form and the lobby figures with their routes.
void InstallForm() {}

}  // namespace guild
