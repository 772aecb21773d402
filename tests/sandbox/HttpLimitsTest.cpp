// The sandbox's HTTP limits against requests no client of ours sends: a chunked body larger
// than the body limit is refused once the limit is passed (never read whole), and requests
// held half-sent do not hold up anyone else's, nor last past their time bound.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "GuardedHttpServer.h"
#include "Server.h"
#include "sandbox/LoopbackClient.h"

using nlohmann::json;
using namespace sandbox_test;

namespace {

std::string Chunk(const std::string& bytes) {
  char size[32];
  std::snprintf(size, sizeof size, "%zx\r\n", bytes.size());
  return size + bytes + "\r\n";
}

const char* kChunkedWorld =
    "POST /world/profile.get.time.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n";

TEST(SandboxHttpLimits, AChunkedBodyOverTheLimitIsRefusedWithoutBeingReadWhole) {
  sandbox::Server server;
  const int port = server.Start(0);
  ASSERT_GT(port, 0) << server.error();

  // 200 MB offered in 64 KB chunks: the server answers 413 and closes long before.
  const int fd = ConnectLoopback(port);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(SendAll(fd, kChunkedWorld));
  const std::string chunk = Chunk(std::string(64 * 1024, 'a'));
  std::size_t sent = 0;
  while (sent < 200u * 1024 * 1024 && SendAll(fd, chunk)) sent += chunk.size();
  const std::string answer = ReceiveAll(fd);
  ::close(fd);
  EXPECT_EQ(answer.rfind("HTTP/1.1 413", 0), 0u) << answer.substr(0, 200);
  EXPECT_LT(sent, 32u * 1024 * 1024);  // what the socket buffers held besides the limit

  // A chunked command within the limit is answered as any other.
  const int ok = ConnectLoopback(port);
  ASSERT_GE(ok, 0);
  const std::string params = "params=" + engine::crypto::EscapeCommandValue(engine::crypto::Base64Encode(
                                             "memberno=1001&login_token=sandbox-token-1001"));
  ASSERT_TRUE(SendAll(ok, std::string(kChunkedWorld) + Chunk(params.substr(0, 10)) + Chunk(params.substr(10)) +
                              "0\r\n\r\n"));
  ::shutdown(ok, SHUT_WR);
  const std::string good = ReceiveAll(ok);
  ::close(ok);
  EXPECT_EQ(good.rfind("HTTP/1.1 200", 0), 0u) << good.substr(0, 200);
  EXPECT_NE(good.find("\"now\""), std::string::npos) << good;
}

// Connections that send nothing hold no worker: with every worker's worth of silent sockets
// (and more) open, and an idle time longer than the client waits, a normal request is still
// answered. Then the same against the sandbox itself with three hundred silent sockets.
TEST(SandboxHttpLimits, SilentConnectionsHoldNoWorker) {
  sandbox::GuardedHttpServer http{sandbox::GuardedHttpServer::Limits{.minWorkers = 2, .maxWorkers = 4}};
  http.set_keep_alive_timeout(30);
  http.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
  const int port = http.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  http.WidenListenQueue();
  std::thread listening([&] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));

  std::vector<int> silent;
  for (int i = 0; i < 40; ++i) {
    const int fd = ConnectLoopback(port);
    ASSERT_GE(fd, 0);
    silent.push_back(fd);
  }
  // Bounded by the client's wait, far below the silent sockets' idle time.
  for (int i = 0; i < 3; ++i) {
    LoopbackClient client("http://127.0.0.1:" + std::to_string(port), 3);
    EXPECT_EQ(client.GetStatus("/ping"), 200) << "request " << i;
  }
  for (const int fd : silent) ::close(fd);
  http.stop();
  listening.join();

  sandbox::Server server;
  const int sandboxPort = server.Start(0);
  ASSERT_GT(sandboxPort, 0) << server.error();
  std::vector<int> idle;
  for (int i = 0; i < 300; ++i) {
    const int fd = ConnectLoopback(sandboxPort);
    ASSERT_GE(fd, 0);
    idle.push_back(fd);
  }
  EXPECT_EQ(LoopbackClient(server.BaseAddress(), 3).GetStatus("/serverlist_v2.json"), 200);
  for (const int fd : idle) ::close(fd);
  server.Stop();
}

// Slow clients, each with part of a request sent (in its request line, its headers or its body,
// of either framing), hold no worker: with ten times the pool's workers of them open and a time
// bound far longer than the client waits, a normal request is answered; a slow request that
// ends is answered in full, and a client that waits for "100 Continue" is told to go on, once.
// Then the same against the sandbox itself with more slow clients than its pool has workers.
TEST(SandboxHttpLimits, SlowClientsHoldNoWorker) {
  sandbox::GuardedHttpServer http{
      sandbox::GuardedHttpServer::Limits{.requestSeconds = 60, .minWorkers = 2, .maxWorkers = 4}};
  http.set_keep_alive_timeout(60);
  http.set_read_timeout(60, 0);
  http.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
  http.Post("/echo",
            [](const httplib::Request& req, httplib::Response& res) { res.set_content(req.body, "text/plain"); });
  const int port = http.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  http.WidenListenQueue();
  std::thread listening([&] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));

  const std::string halves[] = {
      "GET /ping HT",
      "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le",
      "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\nhello",
      "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n",
  };
  std::vector<int> slow;
  for (int i = 0; i < 40; ++i) {
    const int fd = ConnectLoopback(port, 10000);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, halves[i % 4]));
    slow.push_back(fd);
  }
  // Bounded by the client's wait, far below the slow requests' time bound.
  for (int i = 0; i < 3; ++i) {
    LoopbackClient client("http://127.0.0.1:" + std::to_string(port), 5);
    EXPECT_EQ(client.GetStatus("/ping"), 200) << "request " << i;
  }
  // Slow requests that end are answered in full: a body of a known length, and a chunked one.
  // What arrives until `text` is in it (the connection stays open) or the receive time-out passes.
  const auto receiveUntil = [](int fd, const std::string& text) {
    std::string out;
    char buf[4096];
    while (out.find(text) == std::string::npos) {
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  };
  ASSERT_TRUE(SendAll(slow[2], "world"));
  std::string answer = receiveUntil(slow[2], "helloworld");
  EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
  EXPECT_NE(answer.find("helloworld"), std::string::npos) << answer;
  ASSERT_TRUE(SendAll(slow[3], "6\r\n world\r\n0\r\n\r\n"));
  answer = receiveUntil(slow[3], "hello world");
  EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
  EXPECT_NE(answer.find("hello world"), std::string::npos) << answer;
  for (const int fd : slow) ::close(fd);

  // A client that waits for leave to send its body gets it once, then its answer.
  const int asking = ConnectLoopback(port, 10000);
  ASSERT_GE(asking, 0);
  ASSERT_TRUE(SendAll(asking,
                      "POST /echo HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n"
                      "Content-Length: 4\r\nConnection: close\r\n\r\n"));
  std::string go(25, '\0');
  ASSERT_EQ(::recv(asking, go.data(), go.size(), MSG_WAITALL), 25);
  EXPECT_EQ(go, "HTTP/1.1 100 Continue\r\n\r\n");
  ASSERT_TRUE(SendAll(asking, "body"));
  answer = ReceiveAll(asking);
  ::close(asking);
  EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
  EXPECT_EQ(answer.find("100 Continue"), std::string::npos) << answer;
  EXPECT_NE(answer.find("body"), std::string::npos) << answer;
  http.stop();
  listening.join();

  sandbox::Server server;
  const int sandboxPort = server.Start(0);
  ASSERT_GT(sandboxPort, 0) << server.error();
  std::vector<int> held;
  for (int i = 0; i < 300; ++i) {
    const int fd = ConnectLoopback(sandboxPort);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, halves[i % 4]));
    held.push_back(fd);
  }
  // Its slow requests' time bound is 5 s; the client waits less.
  EXPECT_EQ(LoopbackClient(server.BaseAddress(), 3).GetStatus("/serverlist_v2.json"), 200);
  for (const int fd : held) ::close(fd);
  server.Stop();
}

TEST(SandboxHttpLimits, HalfSentRequestsHoldUpNobodyAndEndOnTime) {
  sandbox::Server server;
  const int port = server.Start(0);
  ASSERT_GT(port, 0) << server.error();

  // Sixty-four connections stop half-way: in the request line, in the headers, in the body.
  const std::string halves[] = {
      "GET /serverlist_v2.json HT",
      "POST /world/profile.get.time.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le",
      "POST /world/profile.get.time.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\nparams=",
      std::string(kChunkedWorld) + "20\r\nparams",
  };
  std::vector<int> held;
  for (int i = 0; i < 64; ++i) {
    const int fd = ConnectLoopback(port);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, halves[i % 4]));
    held.push_back(fd);
  }
  // Everyone else is answered meanwhile, each within a time-out shorter than the read time-out.
  for (int i = 0; i < 5; ++i) {
    LoopbackClient client(server.BaseAddress(), 2);
    EXPECT_EQ(client.GetStatus("/serverlist_v2.json"), 200) << "request " << i;
  }

  // A request trickled a byte at a time, each well within the read time-out, still ends at
  // the request's time bound: the server closes it. Bounded: twelve seconds of trickling.
  const int trickle = ConnectLoopback(port, 300);
  ASSERT_GE(trickle, 0);
  ASSERT_TRUE(SendAll(trickle, "GET /serverlist_v2.json HTTP/1.1\r\nX-Slow: "));
  bool closed = false;
  for (int i = 0; i < 48 && !closed; ++i) {
    char c = 0;
    const ssize_t n = ::recv(trickle, &c, 1, 0);  // waits 300 ms at most
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) closed = true;
    if (n > 0) {
      ReceiveAll(trickle);
      closed = true;
    }
    if (!closed && !SendAll(trickle, "a")) closed = true;
  }
  ::close(trickle);
  EXPECT_TRUE(closed);
  for (const int fd : held) ::close(fd);
  EXPECT_EQ(LoopbackClient(server.BaseAddress(), 2).GetStatus("/serverlist_v2.json"), 200);
  server.Stop();
}

}  // namespace
