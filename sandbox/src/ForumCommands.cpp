// The hero and option-card forums: likes and reports, deleting and writing comments, grades.
#include "WorldCommands.h"

namespace sandbox {

void AddForumCommands(CommandTable& /*table*/) {}

}  // namespace sandbox
