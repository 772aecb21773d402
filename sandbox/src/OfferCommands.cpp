// The goblin merchant, the hero choice and the purchase-bonus gifts.
#include "WorldCommands.h"

namespace sandbox {

void AddOfferCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
