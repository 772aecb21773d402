#include "events/EventsSetup.h"

namespace events {

// Installs the quest popup, the daily missions and the mission list with their routes.
void InstallMissions() {}

}  // namespace events
