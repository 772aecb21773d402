/*
 * Runs the sandbox's HTTP server on the loopback address, answering file downloads, guest sign-in,
 * world commands and chat. Starting opens the world's store, registers the routes, binds a port
 * and then listens on a thread of its own, so handlers run beside the caller's thread. A world
 * request is recorded first, then answered by a script entry, by the maintenance refusal or by the
 * command table, in that order. Two mutexes split the shared data: one guards the world state and
 * the command table, the other the script entries and request records. A server runs once;
 * stopping ends the waits, joins the thread and releases the store.
 */
#include "Server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "ChatServer.h"
#include "GuardedHttpServer.h"
#include "State.h"
#include "Store.h"
#include "WorldCommands.h"
#include "engine/application/Log.h"
#include "engine/crypto/Crypto.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace sandbox {
namespace {

// 1 << 20 is 1,048,576 bytes. The guarded server's limit and httplib's own payload limit both take
// this value, so change them together.
constexpr std::size_t kMaxBody = 1 << 20;  // the largest request body, of any transfer encoding

void SendJson(httplib::Response& res, const json& body, int status = 200) {
  res.status = status;
  // Text that is not UTF-8 (a player can send any bytes) is written with replacement
  // characters instead of failing the answer.
  res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json; charset=utf-8");
}

// A path below the packed folder: every part from the safe set, no dot-only parts.
bool SafeRelative(const std::string& path) {
  if (path.empty() || path.size() > 300) return false;
  // The loop runs while start <= size, so a trailing slash gets one more pass: "a/" has size 2,
  // the second pass starts at 2, finds an empty part and is refused. A leading or doubled slash
  // fails on the same test.
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == ".." || part[0] == '.') return false;
    for (const char c : part) {
      // Backslash, colon, percent and bytes outside ASCII are not in the set, so a name cannot
      // bring in a drive, another separator or an escape.
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.';
      if (!ok) return false;
    }
    start = end + 1;
  }
  return true;
}

// False means the file could not be opened, and *out is then left as it was. An empty file gives
// true with empty text.
bool ReadFile(const fs::path& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  *out = s.str();
  return true;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that itself contains the
  // searched text is not replaced again. The searched text must not be empty, as an empty one is
  // found at every position.
  for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
  return text;
}

// The pointer looks into the request's own parameters and is good only as long as the request
// lives. Null means the parameter was not sent, which differs from an empty value.
const std::string* Field(const httplib::Request& req, const char* name) {
  auto it = req.params.find(name);
  return it == req.params.end() ? nullptr : &it->second;
}

}  // namespace

std::filesystem::path DefaultDataDir() { return TESSAR_SANDBOX_DATA_DIR; }
std::filesystem::path DefaultPackedDir() { return TESSAR_PACKED_DIR; }
// An empty folder stays an empty path; joining it would give the relative path "world.db" in the
// current directory.
std::filesystem::path StoreFileIn(const std::filesystem::path& storeDir) {
  return storeDir.empty() ? std::filesystem::path() : storeDir / "world.db";
}

// Handlers run on httplib's threads, so state and commands are used under state.mutex, and the
// script and records under scriptMutex. The code here never holds both at once; keep it so, or fix
// one order for taking them.
struct Server::Impl {
  ServerOptions options;
  GuardedHttpServer http{GuardedHttpServer::Limits{.bodyBytes = kMaxBody}};
  std::thread thread;
  State state;
  CommandTable commands = BuiltInCommands();
  int port = -1;
  std::string error;
  // These flags are atomic because handlers and waits read them without a lock while another
  // thread sets them.
  std::atomic<bool> running{false};
  std::atomic<bool> maintenance{false};
  std::atomic<bool> stopping{false};
  bool opened = false;  // Start was called (a server starts once)

  // The scripted answers (test equipment) and the record of world requests.
  mutable std::mutex scriptMutex;
  std::vector<std::pair<std::string, ScriptedReply>> script;
  std::map<std::string, int> fileRequests;  // file-server path -> requests received
  std::vector<WorldArrival> arrivals;
  int openWorld = 0;
  int maxOpenWorld = 0;

  // The decoded query of a world request, or empty text when it cannot be read.
  static std::string DecodedQuery(const std::string* params) {
    // Missing parameters and failed decoding both give empty text, so such a request is still
    // recorded, with its path alone.
    if (!params) return {};
    auto text = engine::crypto::Base64Decode(*params);
    return text ? std::move(text).value() : std::string();
  }

  // One line of the request log: the command and its own parameters, in the order sent. The
  // account's parameters are left out: they name the member and carry its secrets.
  void LogRequest(const std::string& path, const std::string& query) const {
    // For "memberno=7&code=9&&x=1" the line ends in "?code=9&x=1": account keys and empty pairs
    // are dropped. Names are compared as sent, without URL decoding, and a new parameter that
    // holds a secret must be added to this list.
    static constexpr std::string_view kAccountKeys[] = {"memberno", "login_token", "process_token", "ctoken",
                                                        "world_token"};
    std::string own;
    std::size_t start = 0;
    while (start <= query.size()) {
      std::size_t end = query.find('&', start);
      if (end == std::string::npos) end = query.size();
      const std::string_view pair(query.data() + start, end - start);
      const std::string_view key = pair.substr(0, pair.find('='));
      if (!pair.empty() && std::find(std::begin(kAccountKeys), std::end(kAccountKeys), key) == std::end(kAccountKeys)) {
        if (!own.empty()) own += '&';
        own += pair;
      }
      start = end + 1;
    }
    // World calls this with scriptMutex held, which keeps lines of parallel requests from mixing.
    // If the log cannot be opened, the line is dropped and the request goes on.
    std::ofstream out(options.requestLog, std::ios::app);
    if (out) out << path << '?' << own << '\n';
  }

  // Returns 0 when the query cannot be parsed or has no readable number. A script entry bound to a
  // member has a nonzero number, so it does not match such a request.
  static std::int64_t MembernoOf(const std::string& query) {
    auto q = Query::Parse(query);
    const std::string* m = q ? q->Find("memberno") : nullptr;
    if (!m) return 0;
    try {
      return std::stoll(*m);
    } catch (...) {
      return 0;
    }
  }

  // Takes the first script entry for this request, if any.
  // File paths (leading "/") match only their own entries, never "*".
  std::optional<ScriptedReply> TakeScripted(const std::string& path, const std::string& query) {
    std::lock_guard lock(scriptMutex);
    for (auto it = script.begin(); it != script.end(); ++it) {
      if (it->first != path && (it->first != "*" || path.starts_with("/"))) continue;
      if (it->second.memberno != 0 && it->second.memberno != MembernoOf(query)) continue;
      // The reply is copied before the entry can be erased, since erasing ends the iterator. With
      // times 2, the first answer leaves 1 and the second removes the entry; with times 0 or less
      // it stays until the script is cleared.
      ScriptedReply reply = it->second;
      if (it->second.times > 0 && --it->second.times == 0) script.erase(it);
      return reply;
    }
    return std::nullopt;
  }

  // Waits in short slices so a stopping server is not held up by a silent answer.
  void Wait(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stopping && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  // A file-server request: counted by path, answered by a script when one matches, else served.
  template <class Serve>
  void File(const httplib::Request& req, httplib::Response& res, Serve serve) {
    {
      // The lock has its own block because TakeScripted locks the same mutex, which is not
      // recursive; holding it across that call would deadlock.
      std::lock_guard lock(scriptMutex);
      ++fileRequests[req.path];
    }
    if (auto reply = TakeScripted(req.path, "")) {
      if (reply->delaySeconds > 0) Wait(reply->delaySeconds);
      res.status = reply->status;
      res.set_content(reply->body, "application/octet-stream");
      return;
    }
    serve();
  }

  void World(const httplib::Request& req, httplib::Response& res) {
    const std::string path = req.matches[1];
    const std::string* params = Field(req, "params");
    const std::string query = DecodedQuery(params);
    {
      std::lock_guard lock(scriptMutex);
      arrivals.push_back({path, query});
      if (!options.requestLog.empty()) LogRequest(path, query);
      // The request counts as open from here, delays included, so the maximum shows how many
      // requests overlapped and not how many commands ran at once.
      maxOpenWorld = std::max(maxOpenWorld, ++openWorld);
    }
    // The destructor lowers the count on every way out, exceptions included. It is declared before
    // the state lock below, so it runs after that lock is released.
    struct Close {
      Impl* impl;
      ~Close() {
        std::lock_guard lock(impl->scriptMutex);
        --impl->openWorld;
      }
    } close{this};
    // Both delays come before the state lock is taken, so a slow answer does not hold up other
    // requests. Scripts are tried before the maintenance test and so still answer during
    // maintenance.
    if (options.worldReplyDelaySeconds > 0) Wait(options.worldReplyDelaySeconds);
    if (auto reply = TakeScripted(path, query)) {
      if (reply->delaySeconds > 0) Wait(reply->delaySeconds);
      res.status = reply->status;
      res.set_content(reply->body, "application/json; charset=utf-8");
      return;
    }
    if (maintenance) {
      SendJson(res, Failure("SERVERERROR_MAINTENANCE"), 503);
      return;
    }
    // Commands run one at a time under this lock, which also covers writing the answer. The
    // command gets the parameters as sent, not the query decoded above.
    std::lock_guard lock(state.mutex);
    SendJson(res, RunWorldCommand(state, commands, path, params));
  }

  int StartOn(int wanted, bool keptPort);

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port); }

  void ServeFile(const std::string& folder, const httplib::Request& req, httplib::Response& res) {
    // The route's capture is the path below the folder. A refused name and a missing file get the
    // same 404.
    const std::string rel = req.matches[1];
    std::string bytes;
    if (!SafeRelative(rel) || !ReadFile(options.wwwDir / folder / rel, &bytes)) {
      SendJson(res, Failure("not found", req.path), 404);
      return;
    }
    res.set_content(bytes, "application/octet-stream");
  }

  void Routes() {
    http.set_payload_max_length(kMaxBody);
    http.set_read_timeout(5, 0);
    http.set_write_timeout(5, 0);
    http.set_tcp_nodelay(true);
    // Only this server may listen on its port: a kept port another program holds is not shared.
    http.set_socket_options([](socket_t sock) {
      // SO_REUSEADDR lets a restart take the port while old connections are still in TIME_WAIT,
      // but on Linux it does not let two sockets listen on one port, as SO_REUSEPORT could.
      int yes = 1;
      ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Idle keep-alive connections end soon, so Stop never waits long for them.
    http.set_keep_alive_timeout(1);
    http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
      SendJson(res, Failure("internal error"), 500);
    });
    // httplib calls this for error statuses, also those a handler set itself. An answer with a
    // body is kept; an empty one, such as a scripted 500 without text, gets the JSON failure. The
    // 413 is set before that test, so it applies either way.
    http.set_error_handler([](const httplib::Request& req, httplib::Response& res) {
      if (GuardedHttpServer::BodyLimitHit()) res.status = 413;
      if (!res.body.empty()) return;
      const std::string reason = res.status == 404 ? "not found"
                                                   : "bad request (HTTP " + std::to_string(res.status) + ")";
      SendJson(res, Failure(reason, req.path), res.status);
    });

    // File server.
    http.Get("/serverlist_v2.json", [this](const httplib::Request& req, httplib::Response& res) {
      File(req, res, [&] {
        std::string text;
        if (!ReadFile(options.wwwDir / "serverlist_v2.json", &text)) {
          SendJson(res, Failure("server list is missing; run the data packer"), 500);
          return;
        }
        // The address is filled in for each request, because the port is known only once the
        // server is bound.
        res.set_content(ReplaceAll(text, "{BASE}", Base()), "application/json; charset=utf-8");
      });
    });
    http.Get(R"(/patch/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      File(req, res, [&] { ServeFile("patch", req, res); });
    });
    http.Get(R"(/update/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      File(req, res, [&] { ServeFile("update", req, res); });
    });

    // Login server: guest sign-in. The same device id gets the same account again.
    http.Post("/login/guest.login.php", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string* device = Field(req, "device_id");
      // Held from the search to the commit, so two sign-ins with one new device id cannot both
      // create an account. Without a device id each sign-in makes a new account.
      std::lock_guard lock(state.mutex);
      Account* account = nullptr;
      if (device && !device->empty()) {
        for (auto& [no, a] : state.accounts) {
          if (a.deviceId == *device) account = &a;
        }
      }
      if (!account) {
        Account a;
        a.memberno = state.NewGuestMemberno();
        a.deviceId = device ? *device : "";
        a.loginToken = RandomToken();
        a.userData = state.guestTemplate;
        a.userData["USER_ID"] = a.memberno;
        json given = json::object();
        GiveFirstTeam(a.userData, given);
        // Its beginner period (the beginner draw's) starts now.
        a.userData["BEGINNER_STATUS"] = 1;
        a.userData[kBeginnerStart] = state.clock.Now();
        a.named = false;  // a new guest names itself in the naming scene (the join command)
        // The number is copied first because the account is moved into the map on the next line.
        const std::int64_t no = a.memberno;
        state.accounts[no] = std::move(a);
        state.pending.accounts.insert(no);
        if (!state.Commit()) {
          SendJson(res, Failure("SERVERERROR_DB", "the account could not be saved"));
          return;
        }
        account = &state.accounts.at(no);
      }
      SendJson(res, {{"result", 1}, {"memberno", account->memberno}, {"login_token", account->loginToken}});
    });

    // Login server: sign-out. Guests keep their accounts; a wrong token is refused.
    http.Post("/login/logout.php", [this](const httplib::Request& req, httplib::Response& res) {
      const std::string* member = Field(req, "memberno");
      const std::string* token = Field(req, "login_token");
      std::lock_guard lock(state.mutex);
      std::int64_t no = 0;
      try {
        // A missing or unreadable number becomes 0 and goes through the same lookup. Unknown
        // members and wrong tokens share one answer, and a sign-out changes nothing in the state.
        no = member ? std::stoll(*member) : 0;
      } catch (...) {
        no = 0;
      }
      const auto it = state.accounts.find(no);
      if (!token || it == state.accounts.end() || it->second.loginToken != *token) {
        SendJson(res, Failure("SERVERERROR_AUTH", "unknown member or wrong login token"));
        return;
      }
      SendJson(res, {{"result", 1}});
    });

    // World server.
    // A command path may sit in one folder ("Rts/rts.get.team.php"); a folder name has no dot.
    http.Post(R"(/world/((?:[A-Za-z0-9_]+/)?[A-Za-z0-9_.]+))",
              [this](const httplib::Request& req, httplib::Response& res) { World(req, res); });

    // Chat server.
    http.Post("/chat/get.chatting.php",
              [this](const httplib::Request& req, httplib::Response& res) { Chat(req, res, false); });
    http.Post("/chat/set.chatting.php",
              [this](const httplib::Request& req, httplib::Response& res) { Chat(req, res, true); });
  }

  // Unlike World, this takes no lock before handing the state over. The flag tells a posted
  // message from a plain read.
  void Chat(const httplib::Request& req, httplib::Response& res, bool post) {
    SendJson(res, AnswerChat(
                      state, [&req](const char* name) { return Field(req, name); }, post));
  }
};

Server::Server(ServerOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  impl_->state.clock.SetOffset(impl_->options.clockOffsetSeconds);
}

Server::~Server() { Stop(); }

// A handler added for an existing path replaces the built-in one.
void Server::AddCommand(const std::string& path, CommandHandler handler) {
  std::lock_guard lock(impl_->state.mutex);
  impl_->commands[path] = std::move(handler);
}

// Only world commands are refused during maintenance; files, sign-in and chat still answer.
void Server::SetMaintenance(bool on) { impl_->maintenance = on; }

int Server::Start(int port) { return impl_->StartOn(port, false); }
int Server::StartOnKeptPort() { return impl_->StartOn(0, true); }

int Server::Impl::StartOn(int wanted, bool keptPort) {
  if (running) return port;
  // A start that failed also sets opened, so a second try on the same server is refused too.
  if (port > 0 || opened) {
    error = "a stopped sandbox cannot start again; make a new one";
    return -1;
  }
  opened = true;
  std::vector<std::string> problems;
  state.Open(options.dataDir, StoreFileIn(options.storeDir), options.memoryWhenStoreUnusable, problems);
  if (!problems.empty()) {
    error = "sandbox data: " + problems.front();
    state.store.reset();
    return -1;
  }
  Routes();
  int bound = -1;
  // The kept port is in the store, so it can be read only after the store is open. If 4100 is kept
  // and free, it is bound; if it is taken, the wanted port 0 leads to a free port, which is then
  // kept instead.
  const int kept = keptPort ? state.store->KeptPort().value_or(0) : 0;  // 0: none
  if (kept > 0 && http.bind_to_port("127.0.0.1", kept)) {
    bound = kept;
  } else if (wanted == 0) {
    bound = http.bind_to_any_port("127.0.0.1");
  } else if (http.bind_to_port("127.0.0.1", wanted)) {
    bound = wanted;
  }
  if (bound <= 0) {
    error = "cannot listen on 127.0.0.1:" + std::to_string(wanted);
    state.store.reset();
    return -1;
  }
  http.WidenListenQueue();
  // Failing to keep the port is only a warning: this run works, but the next start may get another
  // port.
  if (keptPort && bound != kept && !state.store->KeepPort(bound))
    engine::log::Warning("sandbox", "the port could not be kept for the next start: " + state.store->lastError());
  port = bound;
  running = true;
  thread = std::thread([this] { http.listen_after_bind(); });
  // A stop before the listening loop has begun would not reach it: wait until it runs.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!http.is_running() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return bound;
}

void Server::Stop() {
  if (!impl_ || !impl_->running) return;
  // Set before the join: a handler in a 60-second scripted delay sees it within about 5 ms, and
  // otherwise the join would wait the delay out.
  impl_->stopping = true;
  impl_->http.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_->running = false;
  // The world is all written; closing the store lets another server open it.
  std::lock_guard lock(impl_->state.mutex);
  impl_->state.store.reset();
}

void Server::SetClockOffset(std::int64_t seconds) { impl_->state.clock.SetOffset(seconds); }
void Server::AdvanceClock(std::int64_t seconds) { impl_->state.clock.Advance(seconds); }
void Server::FollowClock(std::int64_t unixSeconds) { impl_->state.clock.Follow(unixSeconds); }
std::int64_t Server::Now() const { return impl_->state.clock.Now(); }

// Entries are tried in the order added, so an earlier one for the same path answers until it is
// used up.
void Server::ScriptReply(const std::string& path, ScriptedReply reply) {
  std::lock_guard lock(impl_->scriptMutex);
  impl_->script.emplace_back(path, std::move(reply));
}

// Takes the full path, such as "/patch/a.bin". Scripted answers and missing files count as well.
int Server::FileRequests(const std::string& path) const {
  std::lock_guard lock(impl_->scriptMutex);
  const auto it = impl_->fileRequests.find(path);
  return it == impl_->fileRequests.end() ? 0 : it->second;
}

// Drops the entries only; the arrivals, file counts and highest overlap stay.
void Server::ClearScript() {
  std::lock_guard lock(impl_->scriptMutex);
  impl_->script.clear();
}

// Returns a copy, so the caller can read it while requests still arrive.
std::vector<WorldArrival> Server::WorldArrivals() const {
  std::lock_guard lock(impl_->scriptMutex);
  return impl_->arrivals;
}

int Server::MaxWorldRequestsAtOnce() const {
  std::lock_guard lock(impl_->scriptMutex);
  return impl_->maxOpenWorld;
}

std::string Server::AccountData(std::int64_t memberno) const {
  std::lock_guard lock(impl_->state.mutex);
  const auto it = impl_->state.accounts.find(memberno);
  return it == impl_->state.accounts.end() ? std::string() : it->second.userData.dump();
}

bool Server::PatchAccountData(std::int64_t memberno, const std::string& jsonObject) {
  // Parsing is told not to throw; bad text gives a discarded value, which is no object and so
  // returns false.
  const json patch = json::parse(jsonObject, nullptr, false);
  if (!patch.is_object()) return false;
  std::lock_guard lock(impl_->state.mutex);
  const auto it = impl_->state.accounts.find(memberno);
  if (it == impl_->state.accounts.end()) return false;
  // Top-level keys are replaced whole, not merged: {"referral":{"rewardno":3}} also drops the
  // stored "entered" list. A null is stored as null and does not remove the key.
  for (const auto& [key, value] : patch.items()) it->second.userData[key] = value;
  impl_->state.pending.accounts.insert(memberno);
  return impl_->state.Commit();
}

bool Server::running() const { return impl_->running; }
std::string Server::BaseAddress() const { return impl_->Base(); }
const std::string& Server::error() const { return impl_->error; }

}  // namespace sandbox
