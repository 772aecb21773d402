// Test equipment for talking to a sandbox over loopback from any thread: the world, login and
// chat requests as the client sends them (a blocking HTTP client per object), and raw sockets
// for requests no well-behaved client would send. Self-contained, so it can move to the shared
// test support as it stands.
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/crypto/Crypto.h"

namespace sandbox_test {

class LoopbackClient {
 public:
  // `base`: "http://127.0.0.1:<port>". Every wait is bounded by `seconds`.
  explicit LoopbackClient(const std::string& base, int seconds = 5) : http_(base) {
    http_.set_connection_timeout(seconds, 0);
    http_.set_read_timeout(seconds, 0);
    http_.set_write_timeout(seconds, 0);
  }

  // The answer as JSON; an object with "transport_error" when nothing readable came back.
  nlohmann::json Post(const std::string& path, const httplib::Params& form) {
    auto res = http_.Post(path, form);
    if (!res) return {{"transport_error", httplib::to_string(res.error())}};
    auto j = nlohmann::json::parse(res->body, nullptr, false);
    if (j.is_discarded()) return {{"transport_error", "HTTP " + std::to_string(res->status) + ": " + res->body}};
    return j;
  }
  int GetStatus(const std::string& path) {
    auto res = http_.Get(path);
    return res ? res->status : -1;
  }

  // A world command: the query text in Base64 as "params".
  nlohmann::json World(const std::string& command, const std::string& query) {
    return Post("/world/" + command, {{"params", engine::crypto::Base64Encode(query)}});
  }
  // Guest sign-in; memberno 0 when it failed.
  std::pair<std::int64_t, std::string> SignIn(const std::string& device) {
    const nlohmann::json j = Post("/login/guest.login.php", {{"device_id", device}});
    if (j.value("result", 0) != 1) return {0, ""};
    return {j["memberno"].get<std::int64_t>(), j["login_token"].get<std::string>()};
  }
  static std::string Account(std::int64_t no, const std::string& token) {
    return "&memberno=" + std::to_string(no) + "&login_token=" + engine::crypto::EscapeCommandValue(token);
  }

 private:
  httplib::Client http_;
};

// A TCP connection to 127.0.0.1:port with send and receive time-outs; -1 when it fails.
inline int ConnectLoopback(int port, int timeoutMs = 2000) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

inline bool SendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// What arrives until the peer closes or the receive time-out passes.
inline std::string ReceiveAll(int fd) {
  std::string out;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

}  // namespace sandbox_test
