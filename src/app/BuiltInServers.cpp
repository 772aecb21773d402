#include "app/BuiltInServers.h"

#include <filesystem>

namespace app {

std::unique_ptr<sandbox::Server> StartBuiltInServers(engine::Engine& engine, const CommandLine& cl,
                                                     std::string& error) {
  sandbox::ServerOptions options;
  options.storeDir = std::filesystem::path(engine.dataDir()) / "sandbox";
  options.memoryWhenStoreUnusable = true;
  options.requestLog = cl.requestLog;
  auto servers = std::make_unique<sandbox::Server>(options);
  if (servers->StartOnKeptPort() < 0) {
    error = servers->error();
    return nullptr;
  }
  return servers;
}

}  // namespace app
