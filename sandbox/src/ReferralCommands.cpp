// The referral popup: the referral state, the owner's name of a code, entries and the ladder's rewards.
#include "WorldCommands.h"

namespace sandbox {

void AddReferralCommands(CommandTable& /*table*/) {}

}  // namespace sandbox
