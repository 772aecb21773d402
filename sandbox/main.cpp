// tessar-sandbox: runs the login, world, chat and file servers on 127.0.0.1 and prints the
// base address on one line. --port 0 (the default) picks a free port.
// Usage: tessar-sandbox [--port N] [--data DIR] [--www DIR]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "Server.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  sandbox::ServerOptions options;
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      char* end = nullptr;
      const long p = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || p < 0 || p > 65535) {
        std::fprintf(stderr, "tessar-sandbox: bad port\n");
        return 2;
      }
      port = static_cast<int>(p);
    } else if (arg == "--data" && i + 1 < argc) {
      options.dataDir = argv[++i];
    } else if (arg == "--www" && i + 1 < argc) {
      options.wwwDir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: tessar-sandbox [--port N] [--data DIR] [--www DIR]\n");
      return 2;
    }
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  sandbox::Server server(options);
  if (server.Start(port) < 0) {
    std::fprintf(stderr, "tessar-sandbox: %s\n", server.error().c_str());
    return 1;
  }
  std::printf("%s\n", server.BaseAddress().c_str());
  std::fflush(stdout);
  while (!g_stop) ::usleep(100 * 1000);
  server.Stop();
  return 0;
}
