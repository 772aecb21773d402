// The friends list, the friend search and the recommendations.
#include "State.h"
#include "WorldCommands.h"

namespace sandbox {

void AddFriendCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
