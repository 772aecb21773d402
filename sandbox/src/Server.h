// tessar-sandbox's servers in one process, on 127.0.0.1 only: the file server (server list,
// patch and main lists, bundles packed from sandbox/data/), the login server (guest sign-in),
// the world server (commands as Base64 "params", dispatched by command path to a handler
// table) and the chat server. A test or the client starts it in-process:
//   sandbox::Server server;  int port = server.Start(0);  ...  server.Stop();
// It serves on its own threads; per-account state lives in memory, seeded from
// sandbox/data/accounts/.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "WorldCommands.h"

namespace sandbox {

// The source data folder and the packed output of the build (compiled-in defaults).
std::filesystem::path DefaultDataDir();
std::filesystem::path DefaultPackedDir();

struct ServerOptions {
  std::filesystem::path dataDir = DefaultDataDir();    // sources: accounts, coupons, canned answers
  std::filesystem::path wwwDir = DefaultPackedDir();   // packed: server list, lists, bundles
};

class Server {
 public:
  explicit Server(ServerOptions options = {});
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Adds or replaces the handler of a world command path ("shop.buy.php"); before Start or
  // while running.
  void AddCommand(const std::string& path, CommandHandler handler);

  // While on, world commands answer HTTP 503 (the maintenance path of the client).
  void SetMaintenance(bool on);

  // Binds 127.0.0.1 on the port (0: a free port the OS picks) and serves on a thread of its
  // own. Returns the port, or -1 with error() set. A server starts once.
  int Start(int port);
  void Stop();
  bool running() const;
  // "http://127.0.0.1:<port>"
  std::string BaseAddress() const;
  const std::string& error() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox
