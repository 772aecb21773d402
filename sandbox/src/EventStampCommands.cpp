// The stamp boards (the 14- and 30-day check-in events).
#include "WorldCommands.h"

namespace sandbox {

void AddEventStampCommands(CommandTable& /*table*/) {}

}  // namespace sandbox
