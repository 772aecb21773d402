// The gem shop's claims.
#include "WorldCommands.h"

namespace sandbox {

void AddGemShopCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
