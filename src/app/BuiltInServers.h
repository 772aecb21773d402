// The sandbox servers the client starts in-process when no server list is given (main()): they
// keep the player's world under the data folder and serve on the port of the last run when it
// is free, so the download cache (keyed by address) still holds the bundles.
#pragma once

#include <memory>
#include <string>

#include "Server.h"
#include "app/CommandLine.h"
#include "engine/application/Engine.h"

namespace app {

// Starts them for this run's engine and options; null, with an error, when they cannot start.
// The servers must outlive the engine.
std::unique_ptr<sandbox::Server> StartBuiltInServers(engine::Engine& engine, const CommandLine& cl, std::string& error);

}  // namespace app
