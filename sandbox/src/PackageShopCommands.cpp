// The gem shop's package lists.
#include "WorldCommands.h"

namespace sandbox {

void AddPackageShopCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
