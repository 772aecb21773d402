// The benefits board and the level-up event rewards.
#include "WorldCommands.h"

namespace sandbox {

void AddEventBoardCommands(CommandTable& /*table*/) {}

}  // namespace sandbox
