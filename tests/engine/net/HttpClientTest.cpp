#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "LoopbackServer.h"
#include "engine/application/Engine.h"
#include "engine/http/FakeTransport.h"
#include "engine/http/HttpClient.h"

using namespace engine::http;
using testing_net::LoopbackServer;

namespace {

Response Fetch(HttpClient& client, Request request) {
  std::optional<Response> got;
  client.Send(std::move(request), [&](const Response& r) { got = r; });
  EXPECT_TRUE(client.RunUntilIdle(5.0));
  EXPECT_TRUE(got.has_value());
  return got.value_or(Response{});
}

Request GetOf(std::string url, double timeout = 2.0) {
  Request r;
  r.url = std::move(url);
  r.timeoutSeconds = timeout;
  return r;
}

TEST(CurlTransport, GetDeliversStatusAndBody) {
  LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
  HttpClient client;
  const Response r = Fetch(client, GetOf(server.url("/x.txt?pv=1")));
  EXPECT_EQ(r.error, ErrorKind::None) << r.errorText;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello");
}

TEST(CurlTransport, ServiceUnavailableIsReportedAsHttpStatus) {
  LoopbackServer server("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 4\r\nConnection: close\r\n\r\nbusy");
  HttpClient client;
  const Response r = Fetch(client, GetOf(server.url()));
  EXPECT_EQ(r.error, ErrorKind::HttpStatus);
  EXPECT_EQ(r.status, 503);
  EXPECT_EQ(r.body, "busy");
}

TEST(CurlTransport, ServerThatNeverAnswersTimesOut) {
  LoopbackServer server("");  // accepts, reads, never answers
  HttpClient client;
  const auto start = std::chrono::steady_clock::now();
  const Response r = Fetch(client, GetOf(server.url(), 0.3));
  EXPECT_EQ(r.error, ErrorKind::Timeout) << r.errorText;
  EXPECT_EQ(r.status, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST(CurlTransport, ClosedPortIsRefused) {
  HttpClient client;
  const Response r = Fetch(client, GetOf("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/"));
  EXPECT_EQ(r.error, ErrorKind::Refused) << r.errorText;
}

TEST(CurlTransport, ReportsDownloadProgress) {
  const std::string body(200000, 'b');
  LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 200000\r\nConnection: close\r\n\r\n" + body);
  HttpClient client;
  std::uint64_t lastReceived = 0;
  std::uint64_t lastTotal = 0;
  std::optional<Response> got;
  client.Get(
      server.url("/big.tsb"), [&](const Response& r) { got = r; }, 5.0,
      [&](std::uint64_t received, std::uint64_t total) {
        EXPECT_GE(received, lastReceived);
        lastReceived = received;
        lastTotal = total;
      });
  ASSERT_TRUE(client.RunUntilIdle(5.0));
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->body.size(), body.size());
  EXPECT_EQ(lastTotal, body.size());
  EXPECT_EQ(lastReceived, body.size());

  Request capped = GetOf(server.url("/big.tsb"));
  capped.maxBodyBytes = 1000;
  const Response r = Fetch(client, capped);
  EXPECT_EQ(r.error, ErrorKind::Other);
  EXPECT_TRUE(r.body.empty());
}

TEST(CurlTransport, TlsFailureIsItsOwnKind) {
  // A plain-text server behind an https address: the handshake fails.
  LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  HttpClient client;
  const Response r = Fetch(client, GetOf("https://127.0.0.1:" + std::to_string(server.port()) + "/"));
  EXPECT_EQ(r.error, ErrorKind::Tls) << r.errorText;
  EXPECT_TRUE(r.body.empty());
}

TEST(CurlTransport, OnlyWebAddressesAreOpened) {
  HttpClient client;
  const Response r = Fetch(client, GetOf("file:///etc/hostname"));
  EXPECT_EQ(r.error, ErrorKind::Other);
  EXPECT_TRUE(r.body.empty());
}

TEST(CurlTransport, PollNeverWaitsAndTheFrameLoopDeliversAnswers) {
  LoopbackServer server("");  // the request stays open while frames run
  LoopbackServer answering("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  engine::Engine engine;
  HttpClient client;
  client.AttachTo(engine);
  bool slowDone = false;
  std::optional<Response> fast;
  client.Get(
      server.url(), [&](const Response&) { slowDone = true; }, 10.0);
  client.Get(
      answering.url(), [&](const Response& r) { fast = r; }, 5.0);
  const auto start = std::chrono::steady_clock::now();
  int frames = 0;
  while (!fast && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    engine.Step(1.0 / 60.0);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(fast.has_value());
  EXPECT_EQ(fast->body, "ok");
  EXPECT_FALSE(slowDone);
  EXPECT_GT(frames, 0);
  EXPECT_EQ(client.RunningCount(), 1u);
  client.Detach();
}

TEST(CurlTransport, VirtualClockFramesWaitForTheAnswerInFlight) {
  // Frames of the virtual clock cost next to nothing; while a request waits for its answer,
  // each frame waits for the network (a fifth of a second at most), so game time does not run
  // on while the game waits on a slow server, attached to the frame loop or polled by hand.
  LoopbackServer silent("");
  engine::Engine engine;
  ASSERT_TRUE(engine.virtualClock());
  HttpClient attached;
  attached.AttachTo(engine);
  attached.Get(
      silent.url(), [](const Response&) {}, 10.0);
  HttpClient byHand;
  byHand.Get(
      silent.url(), [](const Response&) {}, 10.0);
  const auto start = std::chrono::steady_clock::now();
  int frames = 0;
  while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(900)) {
    byHand.PollFrame();
    engine.Step(1.0 / 60.0);
    ++frames;
  }
  EXPECT_GE(frames, 2);
  EXPECT_LE(frames, 4);  // each frame waited 0.2 s twice, not thousands of frames
  attached.Detach();

  // An answer ends the frame's wait at once.
  LoopbackServer answering("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  std::optional<Response> got;
  byHand.Get(
      answering.url(), [&](const Response& r) { got = r; }, 5.0);
  const auto asked = std::chrono::steady_clock::now();
  for (int i = 0; i < 5 && !got; ++i) byHand.PollFrame();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->body, "ok");
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(1000));
}

TEST(FakeTransport, AnswersFromItsTableAtThePollAndRecordsRequests) {
  auto t = std::make_unique<FakeTransport>();
  FakeTransport& fake = *t;
  HttpClient client(std::move(t));
  fake.AnswerOk(Method::PostForm, "http://w/profile.pocket.php", R"({"result":1})");
  std::optional<Response> posted;
  std::optional<Response> unknown;
  client.PostForm("http://w/profile.pocket.php", {{"params", "cGFyYW1z"}}, [&](const Response& r) { posted = r; });
  client.Get("http://w/none", [&](const Response& r) { unknown = r; });
  EXPECT_FALSE(posted.has_value());  // never from inside the call
  client.Poll();
  ASSERT_TRUE(posted && unknown);
  EXPECT_EQ(posted->body, R"({"result":1})");
  EXPECT_EQ(unknown->error, ErrorKind::Refused);
  ASSERT_EQ(fake.requests().size(), 2u);
  EXPECT_EQ(fake.requests()[0].form, (FormFields{{"params", "cGFyYW1z"}}));
  EXPECT_EQ(EncodeForm({{"a b", "x&y"}, {"c", "\xED\x95\x9C"}}), "a+b=x%26y&c=%ED%95%9C");
}

TEST(FakeTransport, HeldRequestCanBeCancelledWithoutACallback) {
  auto t = std::make_unique<FakeTransport>();
  FakeTransport& fake = *t;
  HttpClient client(std::move(t));
  fake.Hold(Method::Get, "http://w/slow");
  bool called = false;
  const RequestId id = client.Get("http://w/slow", [&](const Response&) { called = true; });
  client.Poll();
  EXPECT_TRUE(client.IsRunning(id));
  client.Cancel(id);
  client.Poll();
  EXPECT_FALSE(called);
  EXPECT_EQ(client.RunningCount(), 0u);
}

}  // namespace
