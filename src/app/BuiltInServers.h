// The sandbox servers the client starts in-process when no server list is given (main()): they
// keep the player's world under the data folder and serve on the port of the last run when it
// is free, so the download cache (keyed by address) still holds the bundles. With a device time
// given (--device-time) their clock is the client's device clock, so the hours and days the
// servers keep (the guild war's, the daily resets, the timers) match the ones the run shows.
#pragma once

#include <memory>
#include <string>

#include "Server.h"
#include "app/CommandLine.h"
#include "engine/application/Engine.h"

namespace app {

// Starts them for this run's engine and options; null, with an error, when they cannot start.
// The servers must outlive the engine: with a device time, a hook of every frame gives them the
// device clock's time.
std::unique_ptr<sandbox::Server> StartBuiltInServers(engine::Engine& engine, const CommandLine& cl, std::string& error);

}  // namespace app
