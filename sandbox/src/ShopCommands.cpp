#include "WorldCommands.h"

namespace sandbox {

void AddShopCommands(CommandTable&) {}

}  // namespace sandbox
