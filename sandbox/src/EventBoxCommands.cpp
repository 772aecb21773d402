// The beginner, rental and gold box events.
#include "WorldCommands.h"

namespace sandbox {

void AddEventBoxCommands(CommandTable& /*table*/) {}

}  // namespace sandbox
