#include "guild/GuildSetup.h"

namespace guild {

// Installs the guild quests with their routes.
void InstallQuests() {}

}  // namespace guild
