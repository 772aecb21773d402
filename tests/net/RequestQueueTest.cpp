// The request queue's answer branches, driven by scripted sandbox answers: every result code
// and reason, the attempt count, the held queue and its by-hand retry, maintenance, a
// time-out, a reader failure, a missing method and a receiver gone before its answer.
#include <nlohmann/json.hpp>

#include "NetFixture.h"
#include "engine/application/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/time/Time.h"
#include "net/commands/QuestCommands.h"
#include "net/commands/TrainingCommands.h"

using nlohmann::json;
using namespace nettest;

namespace {

constexpr const char* kCommand = "profile.get.time.php";

sandbox::ScriptedReply Reply(const json& body, int times = 1) { return {200, body.dump(), 0, times, 0}; }
sandbox::ScriptedReply Raw(int status, std::string body, int times = 1) {
  return {status, std::move(body), 0, times, 0};
}
sandbox::ScriptedReply Silent() { return {200, R"({"result":1})", 1.5, 1, 0}; }

struct AnswerCase {
  const char* name;
  std::vector<sandbox::ScriptedReply> script;  // then the sandbox's own answer
  std::vector<std::string> calls;              // what the receiver heard
  std::vector<std::string> prompts;            // busy layer, popups, toasts in order
  bool held;
  std::size_t attempts;  // requests the sandbox saw
  std::int64_t coins;    // player model afterwards (seeded: 0)
};

const AnswerCase kCases[] = {
    {"success applies user_data first",
     {Reply({{"result", 1}, {"user_data", {{"COINS", 777}}}})},
     {"Ok"},
     {"busy+", "busy-"},
     false,
     1,
     777},
    {"shortage toast then failure",
     {Reply({{"result", 2}, {"reason", "SERVERERROR_USERGEM"}, {"user_data", {{"COINS", 5}}}})},
     {"Fail"},
     {"busy+", "toast:Not enough gems", "busy-"},
     false,
     1,
     5},
    {"other result: failure method",
     {Reply({{"result", 3}, {"reason", "SERVERERROR_SOMETHING"}})},
     {"Fail"},
     {"busy+", "busy-"},
     false,
     1,
     0},
    {"quoted result", {Reply({{"result", "1"}})}, {"Ok"}, {"busy+", "busy-"}, false, 1, 0},
    {"-1 waits and resends", {Reply({{"result", -1}, {"rtime", 1}})}, {"Ok"}, {"busy+", "busy-"}, false, 2, 0},
    {"-1 is not limited by the attempts",
     {Reply({{"result", -1}, {"rtime", 0}}, 4)},
     {"Ok"},
     {"busy+", "busy-"},
     false,
     5,
     0},
    {"parameter error retried",
     {Reply({{"result", 0}, {"reason", "SERVERERROR_PARAMS"}})},
     {"Ok"},
     {"busy+", "busy-"},
     false,
     2,
     0},
    {"parameter error three times holds",
     {Reply({{"result", 0}, {"reason", "SERVERERROR_PARAMS"}}, 3)},
     {},
     {"busy+", "busy-", "error:Connection failed:RetryByUser"},
     true,
     3,
     0},
    {"other reason: popup that logs out",
     {Reply({{"result", 0}, {"reason", "SERVERERROR_BLOCKED"}, {"user_data", {{"COINS", 9}}}})},
     {},
     {"busy+", "busy-", "error:Blocked:LogOut"},
     true,
     1,
     0},
    {"ban shows its expiry",
     {Reply({{"result", 0},
             {"reason", "SERVERERROR_RETRICTION_USER_ID"},
             {"RETRICTION_TYPE", 2},
             {"RETRICTION_EXPIRE_TIME", "2027-01-02 03:04"}})},
     {},
     {"busy+", "busy-", "error:Banned until 2027-01-02 03:04:LogOut"},
     true,
     1,
     0},
    {"garbage twice then an answer", {Raw(200, "<html>oops", 2)}, {"Ok"}, {"busy+", "busy-"}, false, 3, 0},
    {"garbage three times holds",
     {Raw(200, "{\"result\":", 3)},
     {},
     {"busy+", "busy-", "error:Connection failed:RetryByUser"},
     true,
     3,
     0},
    {"no result key is unreadable", {Reply({{"ok", 1}})}, {"Ok"}, {"busy+", "busy-"}, false, 2, 0},
    {"HTTP 500 is a network failure", {Raw(500, "{}")}, {"Ok"}, {"busy+", "busy-"}, false, 2, 0},
    {"maintenance", {Raw(503, "{}")}, {}, {"busy+", "busy-", "error:Maintenance:LogOut"}, true, 1, 0},
    {"time-out retried", {Silent()}, {"Ok"}, {"busy+", "busy-"}, false, 2, 0},
    {"reader failure: no call, retried, model unchanged",
     {Reply({{"result", 1}, {"user_data", {{"COINS", 5}, {"invenList", "not a list"}}}}, 3)},
     {},
     {"busy+", "busy-", "error:Connection failed:RetryByUser"},
     true,
     3,
     0},
};

class AnswerTest : public QueueTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, Branch) {
  const AnswerCase& c = GetParam();
  for (const auto& r : c.script) server_.ScriptReply(kCommand, r);
  Receiver* r = MakeReceiver();
  queue().Connect(std::string(kCommand) + "?", &r->gameObject(), "Ok", "Fail");
  EXPECT_TRUE(queue().AwaitsAnswer(&r->gameObject(), "Ok"));
  ASSERT_TRUE(RunUntil([&] { return Settled(); }, 8.0));
  EXPECT_EQ(r->calls, c.calls);
  EXPECT_EQ(prompts_->log, c.prompts);
  EXPECT_EQ(prompts_->busy, 0);
  EXPECT_EQ(queue().IsHeld(), c.held);
  EXPECT_EQ(queue().m_isStatus, c.held);
  // An answer may still reach the receiver only while its request waits for the retry by hand.
  const bool retried = !c.prompts.empty() && c.prompts.back().ends_with(":RetryByUser");
  EXPECT_EQ(queue().AwaitsAnswer(&r->gameObject(), "Ok"), retried);
  EXPECT_EQ(server_.WorldArrivals().size(), c.attempts);
  EXPECT_EQ(CUserData::Instance().userInfoData.nCoins, c.coins);
  if (c.held) {
    EXPECT_EQ(prompts_->errorReceiver, &queue().gameObject());
  }
}

INSTANTIATE_TEST_SUITE_P(Results, AnswerTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// A busy answer asking for no wait, or a negative one, is sent again no sooner than one second
// of real time after it came, even when the frame that brought it was a long one.
TEST_F(QueueTest, BusyAnswerWithoutAWaitIsSentAgainOneSecondLater) {
  for (const double rtime : {0.0, -5.0}) {
    server_.ScriptReply(kCommand, Reply({{"result", -1}, {"rtime", rtime}}));
    const std::size_t before = server_.WorldArrivals().size();
    Receiver* r = MakeReceiver();
    queue().Connect(std::string(kCommand) + "?", &r->gameObject(), "Ok", "Fail");
    ASSERT_TRUE(queue().IsInFlight());
    // Quarter-second frames throughout, so the answer arrives inside a long frame (a frame with
    // the request out waits for its answer); ten seconds of the client's clock at most.
    const auto quarterFrame = [this] { Frames(1, 0.25); };
    for (int i = 0; i < 40 && queue().IsInFlight(); ++i) quarterFrame();
    ASSERT_FALSE(queue().IsInFlight()) << rtime;
    const float answered = engine::Time::realtimeSinceStartup();
    while (!queue().IsInFlight() && engine::Time::realtimeSinceStartup() - answered < 5.0f) quarterFrame();
    EXPECT_GE(engine::Time::realtimeSinceStartup() - answered, 1.0f) << rtime;
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(r->calls, std::vector<std::string>{"Ok"}) << rtime;
    EXPECT_EQ(server_.WorldArrivals().size() - before, 2u) << rtime;
  }
}

TEST_F(QueueTest, HeldQueueWaitsForRetryByUserWithFreshAttempts) {
  server_.ScriptReply(kCommand, Raw(200, "not json", 3));
  server_.ScriptReply(kCommand, Raw(200, "not json", 2));
  Receiver* r = MakeReceiver();
  queue().Connect("profile.get.time.php?&n=1", &r->gameObject(), "Ok", "Fail");
  queue().Connect("profile.get.time.php?&n=2", &r->gameObject(), "Ok", "Fail");
  ASSERT_TRUE(RunUntil([&] { return queue().IsHeld(); }));
  Frames(30);
  EXPECT_EQ(server_.WorldArrivals().size(), 3u) << "the second command waits behind the held one";
  // The popup's OK answers by name on the queue's object: three fresh attempts.
  queue().gameObject().SendMessage("RetryByUser");
  ASSERT_TRUE(RunUntil([&] { return r->calls.size() == 2; }));
  const auto arrivals = server_.WorldArrivals();
  ASSERT_EQ(arrivals.size(), 7u);  // 3 + 2 unreadable, the answer, then the second command
  EXPECT_EQ(arrivals[6].query.rfind("n=2&", 0), 0u);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"Ok", "Ok"}));
  EXPECT_EQ(prompts_->busy, 0);
}

TEST_F(QueueTest, LogOutResetsQueueBusyModelAndPopups) {
  server_.ScriptReply(kCommand, Silent());
  Receiver* r = MakeReceiver();
  queue().Connect(std::string(kCommand) + "?", &r->gameObject(), "Ok", "Fail");
  queue().Connect(std::string(kCommand) + "?", &r->gameObject(), "Ok", "Fail");
  queue().StartPing();
  ASSERT_TRUE(RunUntil([&] { return !server_.WorldArrivals().empty(); }));
  EXPECT_EQ(prompts_->busy, 1);
  queue().gameObject().SendMessage("LogOut");
  EXPECT_EQ(queue().QueueSize(), 0u);
  EXPECT_FALSE(queue().m_isStatus);
  EXPECT_FALSE(queue().IsPinging());
  EXPECT_EQ(prompts_->busy, 0);
  EXPECT_EQ(CUserData::Instance().userInfoData.nUserId, 0);
  EXPECT_TRUE(CUserData::Instance().userInfoData.strLoginToken.empty());
  EXPECT_EQ(prompts_->log.back(), "clear");
  EXPECT_EQ(fades_, 1);
  // The stopped request is dropped from the transfers, so its answer can never arrive; frames
  // later, nobody heard of it.
  EXPECT_EQ(queue().http().RunningCount(), 0u);
  Frames(130);
  EXPECT_TRUE(r->calls.empty());
}

TEST_F(QueueTest, TenCommandsFromThreeReceiversArriveInOrderOneAtATime) {
  Receiver* a = MakeReceiver("A");
  Receiver* b = MakeReceiver("B");
  Receiver* c = MakeReceiver("C");
  Receiver* who[] = {a, b, c};
  for (int i = 0; i < 10; ++i) {
    // Both forms of the first pair.
    const std::string cmd = std::string(kCommand) + (i % 2 ? "?&seq=" : "?seq=") + std::to_string(i);
    queue().Connect(cmd, &who[i % 3]->gameObject(), "Ok", "Fail");
  }
  EXPECT_TRUE(queue().m_isStatus);
  ASSERT_TRUE(RunUntil([&] { return a->calls.size() + b->calls.size() + c->calls.size() == 10; }));
  const auto arrivals = server_.WorldArrivals();
  ASSERT_EQ(arrivals.size(), 10u);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(arrivals[i].query.rfind("seq=" + std::to_string(i) + "&memberno=", 0), 0u) << arrivals[i].query;
  EXPECT_EQ(server_.MaxWorldRequestsAtOnce(), 1);
  EXPECT_EQ(a->calls.size(), 4u);
  EXPECT_EQ(b->calls.size(), 3u);
  EXPECT_EQ(c->calls.size(), 3u);
  EXPECT_FALSE(queue().m_isStatus);
}

TEST_F(QueueTest, AccountParametersAreAddedAtSendingTimeAndValuesStayOneParameter) {
  Receiver* r = MakeReceiver();
  const std::string name = "K&memberno=1&x=%?+,|#@_:";
  queue().Connect(std::string(kCommand) + "?name=" + CWWWConnect::Escape(name), &r->gameObject(), "Ok", "Fail");
  queue().Connect(std::string(kCommand) + "?", &r->gameObject(), "Ok", "Fail");
  // The process token changes while the second command waits in the queue.
  CUserData::Instance().userInfoData.strProcessToken = "process-2";
  ASSERT_TRUE(RunUntil([&] { return r->calls.size() == 2; }));
  const auto arrivals = server_.WorldArrivals();
  ASSERT_EQ(arrivals.size(), 2u);
  auto first = sandbox::Query::Parse(arrivals[0].query);
  ASSERT_TRUE(first);
  ASSERT_NE(first->Find("name"), nullptr);
  EXPECT_EQ(*first->Find("name"), name);
  EXPECT_EQ(*first->Find("memberno"), "1001");
  EXPECT_EQ(first->pairs().size(), 5u);
  auto second = sandbox::Query::Parse(arrivals[1].query);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second->Find("login_token"), kToken);
  EXPECT_EQ(*second->Find("process_token"), "process-2");
  EXPECT_EQ(*second->Find("ctoken"), engine::crypto::Md5Hex("process-2"));
}

TEST_F(QueueTest, MissingMethodAndNoReceiverAreIgnoredAndTheQueueGoesOn) {
  Receiver* r = MakeReceiver();
  queue().Connect(std::string(kCommand) + "?", &r->gameObject(), "NoSuchMethod", "Fail");
  queue().Connect(std::string(kCommand) + "?", nullptr, "Ok", "Fail");
  queue().Connect(std::string(kCommand) + "?", &r->gameObject(), "", "");
  queue().Connect(std::string(kCommand) + "?", &r->gameObject(), "Ok", "Fail");
  ASSERT_TRUE(RunUntil([&] { return r->calls.size() == 1; }));
  EXPECT_EQ(server_.WorldArrivals().size(), 4u);
  EXPECT_EQ(queue().QueueSize(), 0u);
}

// The sandbox refuses the finish of a room the account lacks by its rules; the training
// screen sends it with no failure method. The refusal ends that request: no popup, no log-out,
// and the command behind it is sent and answered.
TEST_F(QueueTest, ARefusedTrainingFinishWithoutAFailureMethodReleasesTheQueue) {
  Receiver* r = MakeReceiver();
  queue().Connect(net::training::FinishRoomText(77, 10, 0, 0), &r->gameObject(), "Ok", "");
  queue().Connect(std::string(kCommand) + "?", &r->gameObject(), "Ok", "Fail");
  ASSERT_TRUE(RunUntil([&] { return Settled(); }));
  EXPECT_FALSE(queue().IsHeld());
  EXPECT_EQ(queue().QueueSize(), 0u);
  EXPECT_EQ(r->calls, std::vector<std::string>{"Ok"});  // the second command's answer only
  EXPECT_EQ(prompts_->log, (std::vector<std::string>{"busy+", "busy-", "busy+", "busy-"}));
  EXPECT_EQ(fades_, 0);
  EXPECT_EQ(server_.WorldArrivals().size(), 2u);
}

// The sandbox refuses a quest save whose count passes its quest's goal by its rules (result 2
// with the reason). Sent as a save that tells its refusal, the reason is toasted in the player's
// words and the failure method called; as a plain command the caller's own road holds and
// nothing is toasted. Either way no popup, no log-out, and the command behind is answered.
TEST_F(QueueTest, ARefusedQuestSaveIsToldWhenItsCallerHasNoWordForIt) {
  Receiver* r = MakeReceiver();
  const std::string refused = net::quest::SaveText("", "M1_999");
  queue().ConnectToastingRefusal(refused, &r->gameObject(), "Ok", "Fail");
  queue().ConnectToastingRefusal(refused, &r->gameObject(), "Ok", "");
  queue().Connect(refused, &r->gameObject(), "Ok", "Fail");
  queue().Connect(std::string(kCommand) + "?", &r->gameObject(), "Ok", "Fail");
  ASSERT_TRUE(RunUntil([&] { return Settled() && queue().QueueSize() == 0; }));
  EXPECT_FALSE(queue().IsHeld());
  EXPECT_EQ(r->calls, (std::vector<std::string>{"Fail", "Fail", "Ok"}));
  EXPECT_EQ(prompts_->log,
            (std::vector<std::string>{"busy+", "toast:Quest progress not kept", "busy-", "busy+",
                                      "toast:Quest progress not kept", "busy-", "busy+", "busy-", "busy+", "busy-"}));
  EXPECT_EQ(fades_, 0);
  EXPECT_EQ(server_.WorldArrivals().size(), 4u);
}

TEST_F(QueueTest, ReceiverDestroyedBeforeItsAnswerGetsNoCallButTheModelIsUpdated) {
  server_.ScriptReply(kCommand, {200, json({{"result", 1}, {"user_data", {{"COINS", 999}}}}).dump(), 0.2, 1, 0});
  Receiver* r = MakeReceiver();
  engine::Ref<Receiver> watch(r);
  queue().Connect(std::string(kCommand) + "?", &r->gameObject(), "Ok", "Fail");
  Frames(1);
  engine::GameObject::Destroy(&r->gameObject());
  ASSERT_TRUE(RunUntil([&] { return Settled() && queue().QueueSize() == 0; }));
  EXPECT_FALSE(watch);
  EXPECT_EQ(CUserData::Instance().userInfoData.nCoins, 999);
}

TEST_F(QueueTest, NothingIsQueuedWithoutAWorldServer) {
  CWWWConnect::m_currentServer = {};
  queue().Connect(std::string(kCommand) + "?", nullptr, "", "");
  EXPECT_EQ(queue().QueueSize(), 0u);
  EXPECT_FALSE(queue().m_isStatus);
}

TEST_F(QueueTest, TraceShowsCommandAndResultButNoTokenOrParams) {
  std::vector<std::string> lines;
  engine::log::SetTraceEnabled(true);
  auto old = engine::log::SetSink([&](engine::log::Level, std::string_view text) { lines.emplace_back(text); });
  server_.ScriptReply(kCommand, Raw(200, "garbage"));
  queue().m_strWorldToken = "world-secret";
  queue().Connect(std::string(kCommand) + "?", nullptr, "", "");
  ASSERT_TRUE(RunUntil([&] { return Settled() && server_.WorldArrivals().size() == 2; }));
  engine::log::SetSink(old);
  engine::log::SetTraceEnabled(false);
  const std::string params = engine::crypto::Base64Encode(server_.WorldArrivals().back().query);
  bool sawResult = false;
  for (const auto& l : lines) {
    EXPECT_EQ(l.find(kToken), std::string::npos) << l;
    EXPECT_EQ(l.find("process-1"), std::string::npos) << l;
    EXPECT_EQ(l.find(params.substr(0, 12)), std::string::npos) << l;
    if (l.find("profile.get.time.php -> result 1") != std::string::npos) sawResult = true;
  }
  EXPECT_TRUE(sawResult);
}

TEST_F(QueueTest, PingRunsWhileLoggedInAndIdleWithoutTheBusyLayer) {
  queue().StartPing();
  Frames(59, 1.0);
  EXPECT_TRUE(server_.WorldArrivals().empty());
  Frames(2, 1.0);
  ASSERT_TRUE(RunUntil([&] { return server_.WorldArrivals().size() == 1 && Settled(); }));
  EXPECT_EQ(server_.WorldArrivals()[0].path, "profile.get.time.php");
  EXPECT_TRUE(prompts_->log.empty());
  queue().StopPing();
  Frames(70, 1.0);
  EXPECT_EQ(server_.WorldArrivals().size(), 1u);
}

}  // namespace
