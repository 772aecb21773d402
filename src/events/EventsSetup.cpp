#include "events/EventsSetup.h"

namespace events {

void InstallEvents() {
  InstallMissions();
  InstallSubQuests();
}

}  // namespace events
