// tessar --battle raid|maze|guildwar|awar: the lobby starts one battle of that mode against a
// sample opponent made of the account's own first heroes (its mode team filled the same way
// when the account has none; the raid's battle follows the day's free entry, which the server
// asks of a raid result); `--battle memory` plays the first memory stage with them.
#pragma once

#include <string>

#include "engine/routines/Routine.h"

namespace lobby {

bool IsCarriedModeName(const std::string& mode);
engine::Routine CO_StartCarriedMode(std::string mode);

}  // namespace lobby
