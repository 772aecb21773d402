#include "events/EventsSetup.h"

namespace events {

// The hero gift, the login calendars and the stamp boards with their routes.
void InstallCalendar() {}

}  // namespace events
