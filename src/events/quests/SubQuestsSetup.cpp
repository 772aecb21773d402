#include "events/EventsSetup.h"

namespace events {

// Installs the sub-quest chains with their routes.
void InstallSubQuests() {}

}  // namespace events
