// Mentoring: the mentor state, applications, the partnership's start and end, rewards and gifts.
#include "WorldCommands.h"

namespace sandbox {

void AddMentorCommands(CommandTable& /*table*/) {}

}  // namespace sandbox
