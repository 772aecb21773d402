#include "events/EventsSetup.h"

namespace events {

// The pickup, beginner, rental and gold box popups with their routes.
void InstallEventPopups() {}

}  // namespace events
