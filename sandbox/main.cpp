// tessar-sandbox: runs the login, world, chat and file servers on 127.0.0.1 and prints the
// base address on one line. --port 0 (the default) picks a free port. The world is kept in
// DIR/world.db with --data-dir DIR (a temporary folder, removed at exit, when none is given);
// --clock-offset S moves the server's clock S seconds from the system time; --device-time T
// starts it at T (UTC seconds since 1970) and lets it run on, as `tessar --device-time T` does
// the client's clock, so a client given the same T against this server shows the same hours.
// Usage: tessar-sandbox [--port N] [--data-dir DIR] [--clock-offset S | --device-time T] [--data DIR]
//                       [--www DIR]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "Server.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

bool ParseLong(const char* text, long long low, long long high, long long* out) {
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || v < low || v > high) return false;
  *out = v;
  return true;
}

constexpr const char* kUsage =
    "usage: tessar-sandbox [--port N] [--data-dir DIR] [--clock-offset S | --device-time T] [--data DIR] [--www "
    "DIR]\n";
}  // namespace

int main(int argc, char** argv) {
  sandbox::ServerOptions options;
  int port = 0;
  bool clockSet = false;  // --clock-offset or --device-time given
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long long value = 0;
    if (arg == "--port" && i + 1 < argc) {
      if (!ParseLong(argv[++i], 0, 65535, &value)) {
        std::fprintf(stderr, "tessar-sandbox: bad port\n");
        return 2;
      }
      port = static_cast<int>(value);
    } else if ((arg == "--clock-offset" || arg == "--device-time") && i + 1 < argc) {
      if (clockSet) {
        std::fprintf(stderr, "tessar-sandbox: give one of --clock-offset and --device-time\n");
        return 2;
      }
      clockSet = true;
      if (arg == "--clock-offset") {
        // A century either way is more than any timer needs.
        if (!ParseLong(argv[++i], -3'155'760'000LL, 3'155'760'000LL, &value)) {
          std::fprintf(stderr, "tessar-sandbox: bad clock offset (whole seconds)\n");
          return 2;
        }
        options.clockOffsetSeconds = value;
      } else {
        // From 1970 to the year 2100.
        if (!ParseLong(argv[++i], 0, 4'102'444'800LL, &value)) {
          std::fprintf(stderr, "tessar-sandbox: bad device time (whole UTC seconds since 1970)\n");
          return 2;
        }
        options.clockOffsetSeconds = value - static_cast<long long>(std::time(nullptr));
      }
    } else if (arg == "--data-dir" && i + 1 < argc) {
      options.storeDir = argv[++i];
    } else if (arg == "--data" && i + 1 < argc) {
      options.dataDir = argv[++i];
    } else if (arg == "--www" && i + 1 < argc) {
      options.wwwDir = argv[++i];
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  // With no folder given the world lasts as long as the process, in a folder of its own.
  std::string temporary;
  if (options.storeDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessar-sandbox-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      std::fprintf(stderr, "tessar-sandbox: cannot make a temporary folder: %s\n", std::strerror(errno));
      return 1;
    }
    temporary = pattern;
    options.storeDir = temporary;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  int code = 0;
  {
    sandbox::Server server(options);
    if (server.Start(port) < 0) {
      std::fprintf(stderr, "tessar-sandbox: %s\n", server.error().c_str());
      code = 1;
    } else {
      std::printf("%s\n", server.BaseAddress().c_str());
      std::fflush(stdout);
      while (!g_stop) ::usleep(100 * 1000);
      server.Stop();
    }
  }
  if (!temporary.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(temporary, ec);
  }
  return code;
}
