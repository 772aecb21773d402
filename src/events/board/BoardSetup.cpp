#include "events/EventsSetup.h"

namespace events {

// The benefits board, the watch-ad board, the level-up rewards and the gem offer with their routes.
void InstallBoard() {}

}  // namespace events
