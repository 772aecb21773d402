// The hero quiz's commands.
#include "WorldCommands.h"

#include <nlohmann/json.hpp>

namespace sandbox {

void AddQuizCommands(CommandTable& table) { (void)table; }

}  // namespace sandbox
