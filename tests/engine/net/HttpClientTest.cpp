#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <thread>
#include <vector>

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

TEST(CurlTransport, ServerThatNeverAnswersTimesOutByTheRequestsOwnTimeOut) {
  // Two requests to a server that never answers: the one with the short time-out ends as timed
  // out while the one with the long time-out is still open, so each keeps its own.
  LoopbackServer server("");  // accepts, reads, never answers
  HttpClient client;
  std::optional<Response> shortOne;
  bool longDone = false;
  client.Send(GetOf(server.url("/long"), 60.0), [&](const Response&) { longDone = true; });
  client.Send(GetOf(server.url("/short"), 0.3), [&](const Response& r) { shortOne = r; });
  while (!shortOne && !longDone) {
    client.Poll();
    client.transport().Wait(50);
  }
  ASSERT_TRUE(shortOne.has_value());
  EXPECT_EQ(shortOne->error, ErrorKind::Timeout) << shortOne->errorText;
  EXPECT_EQ(shortOne->status, 0);
  EXPECT_FALSE(longDone);
  EXPECT_EQ(client.RunningCount(), 1u);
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

TEST(CurlTransport, TheFrameLoopDeliversAnswersWhileAnotherRequestStaysOpen) {
  LoopbackServer server("");  // the request stays open while frames run
  LoopbackServer answering("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
  engine::Engine engine;
  HttpClient client;
  client.AttachTo(engine);
  bool slowDone = false;
  std::optional<Response> fast;
  client.Get(
      server.url(), [&](const Response&) { slowDone = true; }, 60.0);
  client.Get(
      answering.url(), [&](const Response& r) { fast = r; }, 30.0);
  // A frame with requests out waits for the network; a few frames carry the answer.
  int frames = 0;
  while (!fast && frames < 600) {
    engine.Step(1.0 / 60.0);
    ++frames;
  }
  ASSERT_TRUE(fast.has_value());
  EXPECT_EQ(fast->body, "ok");
  EXPECT_FALSE(slowDone);
  EXPECT_EQ(client.RunningCount(), 1u);
  client.Detach();
}

// A transport whose requests stay open until a given number of waits for the network have
// passed. A wait returns after 20 ms at most, as a network with some activity does; each
// records how long it waited.
class SlowNetwork final : public Transport {
 public:
  explicit SlowNetwork(int answerAfterWaits) : answerAfterWaits_(answerAfterWaits) {}
  void Start(RequestId id, Request, DoneCallback done, ProgressCallback) override { open_[id] = std::move(done); }
  void Poll() override {
    if (answerAfterWaits_ < 0 || static_cast<int>(waits.size()) < answerAfterWaits_) return;
    auto open = std::move(open_);
    open_.clear();
    for (auto& [id, done] : open) {
      Response r;
      r.status = 200;
      r.body = "ok";
      done(r);
    }
  }
  void Cancel(RequestId id) override { open_.erase(id); }
  std::size_t ActiveCount() const override { return open_.size(); }
  void Wait(int milliseconds) override {
    const int ms = std::min(milliseconds, 20);
    waits.push_back(ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
  std::vector<int> waits;

 private:
  int answerAfterWaits_;  // -1: never
  std::map<RequestId, DoneCallback> open_;
};

TEST(HttpClientFrames, AVirtualClockFrameWaitsForTheAnswerInFlightAndAtMostAFifthOfASecond) {
  // On the virtual clock a frame with a request out waits for the network until the answer
  // comes, so game time does not run on while the game waits on a slow server; a server that
  // never answers holds a frame a fifth of a second at most. Frames of the real clock and a
  // frame with nothing in flight never wait.
  struct Case {
    const char* name;
    bool realClock;
    bool request;
    int answerAfterWaits;  // -1: never
    bool answered;         // within the one frame
    int waits;             // -1: some, together at most 200 ms
  };
  const Case cases[] = {
      {"answered after one wait", false, true, 1, true, 1},
      {"answered after three waits", false, true, 3, true, -1},
      {"never answered", false, true, -1, false, -1},
      {"nothing in flight", false, false, 1, false, 0},
      {"real clock", true, true, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine engine(engine::EngineOptions{.realClock = c.realClock});
    auto owned = std::make_unique<SlowNetwork>(c.answerAfterWaits);
    SlowNetwork& network = *owned;
    HttpClient client(std::move(owned));
    client.AttachTo(engine);
    std::optional<Response> got;
    if (c.request)
      client.Get(
          "http://slow/", [&](const Response& r) { got = r; }, 10.0);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(got.has_value(), c.answered);
    if (c.waits >= 0) {
      EXPECT_EQ(static_cast<int>(network.waits.size()), c.waits);
    } else {
      EXPECT_FALSE(network.waits.empty());
      int total = 0;
      for (const int ms : network.waits) total += ms;
      EXPECT_LE(total, 200);
    }
    client.Detach();
  }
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
