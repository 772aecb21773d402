// tessar-sandbox's servers in one process, on 127.0.0.1 only: the file server (server list,
// patch and main lists, bundles packed from sandbox/data/), the login server (guest sign-in),
// the world server (commands as Base64 "params", dispatched by command path to a handler
// table) and the chat server. A test or the client starts it in-process:
//   sandbox::Server server;  int port = server.Start(0);  ...  server.Stop();
// It serves on its own threads. The world (accounts, tokens, values, coupons used, chat and
// notices) is kept in memory and written to an SQLite store in `storeDir`, one transaction per
// request that changes it, before the answer; seeded from sandbox/data/accounts/ at its first
// start. With no `storeDir` nothing is kept past the server.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "WorldCommands.h"

namespace sandbox {

// The source data folder and the packed output of the build (compiled-in defaults).
std::filesystem::path DefaultDataDir();
std::filesystem::path DefaultPackedDir();
// The store file in a store folder ("<dir>/world.db"); empty for an empty folder.
std::filesystem::path StoreFileIn(const std::filesystem::path& storeDir);

// Test equipment: a scripted answer that replaces the world server's own for a command, so
// every answer branch of the client's request queue can be driven from a test. The body is
// sent as it stands (a JSON answer with any "result", or bytes that are no JSON at all).
struct ScriptedReply {
  int status = 200;           // HTTP status of the answer
  std::string body;           // the answer's bytes
  double delaySeconds = 0;    // waits before answering (longer than the client's time-out: silence)
  int times = 1;              // how many requests it answers; 0 or less: every one until cleared
  std::int64_t memberno = 0;  // only this account's requests; 0: every account
};

// One world request as it arrived: the command path and the decoded query text.
struct WorldArrival {
  std::string path;
  std::string query;
};

struct ServerOptions {
  std::filesystem::path dataDir = DefaultDataDir();   // sources: accounts, coupons, canned answers
  std::filesystem::path wwwDir = DefaultPackedDir();  // packed: server list, lists, bundles
  std::filesystem::path storeDir;                     // where the world is kept; empty: memory only
  std::int64_t clockOffsetSeconds = 0;                // the server's "now" is the system time plus this
  // A store that cannot be opened (a folder that cannot be written, another sandbox using it)
  // is one log line and a world in memory, instead of a failed start.
  bool memoryWhenStoreUnusable = false;
  // When set, each world command received is appended here as one line, "path?query", without
  // the account's parameters (member, tokens): a record of what a road sends, for comparing.
  std::filesystem::path requestLog;
  // Every world answer, scripted or not, waits this long before it goes: a slow network, for
  // finding what a client or a test does when an answer comes frames later than usual.
  double worldReplyDelaySeconds = 0.0;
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

  // Scripted answers for a command path ("*": every command) or a file-server path with its
  // leading "/" ("/serverlist_v2.json"; never matched by "*"), used in the order given; a
  // request no script matches gets the normal answer.
  void ScriptReply(const std::string& path, ScriptedReply reply);
  void ClearScript();
  // File-server requests received for a path ("/update/Aos/1/figures.tsb"), query ignored.
  int FileRequests(const std::string& path) const;
  // World requests received so far, in order of arrival, and the most that were open at once.
  std::vector<WorldArrival> WorldArrivals() const;
  int MaxWorldRequestsAtOnce() const;
  // The player data the world keeps for an account, as JSON text; empty when there is none.
  std::string AccountData(std::int64_t memberno) const;
  // Sets top-level values of an account's player data from a JSON object text (each key
  // replaced whole) and keeps it, as a live server's operator would; after Start. False when
  // the account is missing or the text is no JSON object.
  bool PatchAccountData(std::int64_t memberno, const std::string& jsonObject);

  // Binds 127.0.0.1 on the port (0: a free port the OS picks) and serves on a thread of its
  // own. Returns the port, or -1 with error() set. A server starts once.
  int Start(int port);
  // As Start, on the port this store served on last time when it is free, else on a free one,
  // which is kept for the next start (so a returning player's download cache, keyed by
  // address, still holds).
  int StartOnKeptPort();
  // Stops serving and closes the store; everything answered is saved.
  void Stop();

  // The server's clock: "now" in Unix seconds (system time plus the offset), as every command
  // reads it. Tests move it to drive timers; any time, from any thread.
  void SetClockOffset(std::int64_t seconds);
  void AdvanceClock(std::int64_t seconds);
  // From the first call on, "now" is the last Unix time given here (plus the offset) instead
  // of the system time: the client running the servers in-process with a device clock of its
  // own (--device-time) gives that clock's time once a frame.
  void FollowClock(std::int64_t unixSeconds);
  std::int64_t Now() const;
  bool running() const;
  // "http://127.0.0.1:<port>"
  std::string BaseAddress() const;
  const std::string& error() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox
