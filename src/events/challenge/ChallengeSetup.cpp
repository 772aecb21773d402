#include "events/EventsSetup.h"

namespace events {

// The special challenge board with its routes.
void InstallChallenge() {}

void ShowSpecialChallenge() {}

}  // namespace events
