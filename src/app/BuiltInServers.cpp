#include "app/BuiltInServers.h"

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "engine/time/WallClock.h"

namespace app {

std::unique_ptr<sandbox::Server> StartBuiltInServers(engine::Engine& engine, const CommandLine& cl,
                                                     std::string& error) {
  sandbox::ServerOptions options;
  options.storeDir = std::filesystem::path(engine.dataDir()) / "sandbox";
  options.memoryWhenStoreUnusable = true;
  options.requestLog = cl.requestLog;
  auto servers = std::make_unique<sandbox::Server>(options);
  if (cl.deviceTime) {
    // Before the first request, and then at the start of every frame: the device clock moves
    // with the engine's real time, which only the frames advance.
    sandbox::Server* followed = servers.get();
    const auto follow = [followed] {
      followed->FollowClock(static_cast<std::int64_t>(std::floor(engine::WallClock::UtcNow())));
    };
    follow();
    engine.AddHook(engine::FramePhase::Input, follow);
  }
  if (servers->StartOnKeptPort() < 0) {
    error = servers->error();
    return nullptr;
  }
  return servers;
}

}  // namespace app
