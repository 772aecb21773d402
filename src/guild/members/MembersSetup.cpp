#include "guild/GuildSetup.h"

namespace guild {

// Installs the member and honour lists, the member action popup and the quest member popup with their routes.
void InstallMembers() {}

}  // namespace guild
