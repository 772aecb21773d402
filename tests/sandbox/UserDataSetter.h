// A test-only command on a sandbox server that stores a JSON value under a key of the asking
// account's user data ("key=K&value=JSON"), for tests that need an account in a state no game
// command leads to (a count at its limit, a damaged record).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "Server.h"
#include "State.h"
#include "WorldCommands.h"

namespace sandbox_test {

inline void AddUserDataSetter(sandbox::Server& server, const std::string& command) {
  server.AddCommand(command, [](sandbox::CommandContext& c) -> nlohmann::json {
    c.account.userData[c.Require("key")] = nlohmann::json::parse(c.Require("value"));
    return {{"result", 1}};
  });
}

}  // namespace sandbox_test
