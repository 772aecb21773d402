#include "events/EventsSetup.h"

namespace events {

// The referral popup with its route.
void InstallReferral() {}

}  // namespace events
