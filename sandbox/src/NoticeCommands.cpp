#include "WorldCommands.h"

#include <nlohmann/json.hpp>

#include "State.h"

namespace sandbox {

void AddNoticeCommands(CommandTable&) {}

}  // namespace sandbox
