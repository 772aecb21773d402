// The sandbox servers on a free loopback port with the request queue pointed at its world
// server and the seeded member 1001 signed in, for tests that talk to the servers. Frames run
// on the engine given, on its virtual clock (a frame with a request out waits for its answer).
#pragma once

#include <cstdint>
#include <functional>

#include "Server.h"

namespace engine {
class Engine;
}

namespace testsupport {

constexpr std::int64_t kMember = 1001;
constexpr const char* kToken = "sandbox-token-1001";

class SandboxWorld {
 public:
  explicit SandboxWorld(sandbox::ServerOptions options = {});
  ~SandboxWorld();
  SandboxWorld(const SandboxWorld&) = delete;
  SandboxWorld& operator=(const SandboxWorld&) = delete;

  // Starts the servers; false (with server().error()) when they could not.
  bool Start();
  // Points the request queue at the world server ("<base>/world/", key 1) and the chat at the
  // chat server ("<base>/chat/") with a new HTTP client and signs in the seeded member (user
  // id, login token and a process token).
  void SignIn();

  // Frames of the given length until the condition holds; false when `limitSeconds` of game
  // time (frames times their length) pass first, however long the wall clock takes.
  // It needs no server: a fixture without one runs its frames through it too.
  static bool RunUntil(engine::Engine& engine, const std::function<bool()>& done, double limitSeconds = 5.0,
                       double frameSeconds = 1.0 / 60.0);

  // Whether the client's request queue has nothing left to ask: no request waiting and none
  // in flight. While a request is under way its busy prompt takes every tap, so a test taps
  // after the answers it caused, not after their arrival at the server.
  static bool AllAnswered();

  sandbox::Server& server() { return server_; }

 private:
  sandbox::Server server_;
};

}  // namespace testsupport
