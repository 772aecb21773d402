// The mailbox: the list, claims by kind, take-all and sending.
#include "State.h"
#include "WorldCommands.h"

namespace sandbox {

void AddMailCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
