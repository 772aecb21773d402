// World notices: the offer timing on the virtual clock (the newest notice 1 s after a check
// starts, the next check 20 s later, a refused offer kept), one poll for two Run calls, the
// stop at logout, the display text per kind, the post's escaping and the sandbox's poll.
#include <nlohmann/json.hpp>

#include "NetFixture.h"
#include "data/player/UserDataServices.h"
#include "net/CMessageManager.h"
#include "net/services/ServiceHooks.h"

using nlohmann::json;
using namespace nettest;

namespace {

constexpr const char* kPoll = "notice.get.message.php";
constexpr const char* kPost = "notice.set.message.php";
constexpr double kFrame = 1.0 / 60.0;

class MessageManagerTest : public QueueTest {
 protected:
  void SetUp() override {
    QueueTest::SetUp();
    engine::ui::Localization::LoadCsv("en",
                                      "ALARM_MESSAGE_1,{0} drew the {2}-star hero {1}!\n"
                                      "ALARM_MESSAGE_6,Welcome {0}!\n"
                                      "ALARM_MESSAGE_7,{0} broke the limit of {1} ({2} stars; skin {3})\n"
                                      "ALARM_MESSAGE_10,{0} opened the card {1}\n"
                                      "ALARM_MESSAGE_24,{0} found {1}\n"
                                      "HERO_NAME_101,Fenn\n"
                                      "HERO_NAME_400,Varn\n"
                                      "HERO_OPTION_TITLE_305,Attack card\n"
                                      "WEAPON_12_99,Storm Blade\n");
    CMessageManager& m = manager();
    m.Init();
    auto ticker = std::make_unique<RecordingNoticeTicker>();
    ticker_ = ticker.get();
    m.SetTicker(std::move(ticker));
  }
  void TearDown() override {
    manager().Stop();
    QueueTest::TearDown();
  }
  static CMessageManager& manager() { return CMessageManager::Instance(); }
  // No world server: the manager runs without polling, so only the test feeds it notices.
  void Offline() { CWWWConnect::m_currentServer = {}; }
  static std::string List(const std::vector<json>& notices) { return json{{"result", 1}, {"notices", notices}}.dump(); }
  std::vector<sandbox::WorldArrival> Arrivals(const char* path) const {
    std::vector<sandbox::WorldArrival> found;
    for (auto& a : server_.WorldArrivals())
      if (a.path == path) found.push_back(a);
    return found;
  }
  // Runs virtual seconds in frames of 1/60 s.
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5), kFrame); }

  RecordingNoticeTicker* ticker_ = nullptr;
};

TEST_F(MessageManagerTest, NewestNoticeOfferedOneSecondIntoEachCheckThenTwentySecondsApart) {
  Offline();
  manager().Run();
  // Fed by name, as the queue delivers the poll's answer.
  manager().gameObject().SendMessage("SuccessNoticeList",
                                     engine::Value(List({{{"index", 1}, {"type", 6}, {"text", "Ann"}},
                                                         {{"index", 2}, {"type", 6}, {"text", "Bo"}}})));
  ASSERT_EQ(manager().Queue().size(), 2u);
  Seconds(0.95);
  EXPECT_EQ(ticker_->log, (std::vector<std::string>{"init"}));
  Seconds(0.1);
  EXPECT_EQ(ticker_->log, (std::vector<std::string>{"init", "show:Welcome Bo!"}));
  // The next check starts 20 s after the offer and offers 1 s into it.
  Seconds(20.85);
  EXPECT_EQ(ticker_->log.size(), 2u);
  Seconds(0.2);
  EXPECT_EQ(ticker_->log.back(), "show:Welcome Ann!");
  EXPECT_TRUE(manager().Queue().empty());
}

TEST_F(MessageManagerTest, RefusedOfferStaysQueuedForTheNextCheck) {
  Offline();
  manager().Run();
  manager().SuccessNoticeList(List({{{"index", 1}, {"type", 6}, {"text", "Ann"}}}));
  ticker_->isAccepting = false;  // a notice is still sliding
  Seconds(1.05);
  EXPECT_EQ(ticker_->log.back(), "refused:Welcome Ann!");
  ASSERT_EQ(manager().Queue().size(), 1u);
  // A notice arriving between checks waits for the next one; the newest goes first.
  manager().SuccessNoticeList(List({{{"index", 2}, {"type", 6}, {"text", "Bo"}}}));
  ticker_->isAccepting = true;
  Seconds(20.8);
  EXPECT_EQ(ticker_->log.back(), "refused:Welcome Ann!");
  Seconds(0.2);
  EXPECT_EQ(ticker_->log.back(), "show:Welcome Bo!");
  ASSERT_EQ(manager().Queue().size(), 1u);
  EXPECT_EQ(manager().Queue().back().strText, "Welcome Ann!");
}

TEST_F(MessageManagerTest, BadPollAnswersAndNoticesAreSkipped) {
  Offline();
  manager().Run();
  for (const char* body : {"not json", "[1,2]", R"({"result":1})", R"({"result":1,"notices":{"type":6}})"})
    manager().SuccessNoticeList(body);
  EXPECT_TRUE(manager().Queue().empty());
  manager().SuccessNoticeList(List({{{"type", 6}},                        // no text
                                    {{"type", "x"}, {"text", "Ann"}},     // type not a number
                                    {{"type", 13}, {"text", "Ann"}},      // unknown kind
                                    {{"type", 1}, {"text", "Ann@@101"}},  // too few fields
                                    "a notice that is no object",
                                    {{"index", 4}, {"type", "6"}, {"text", "Cy"}}}));
  ASSERT_EQ(manager().Queue().size(), 1u);
  EXPECT_EQ(manager().Queue().back().strText, "Welcome Cy!");
  EXPECT_EQ(manager().LastIndex(), 4);
  // An index seen already is not queued twice.
  manager().SuccessNoticeList(List({{{"index", 4}, {"type", 6}, {"text", "Cy"}}}));
  EXPECT_EQ(manager().Queue().size(), 1u);
}

struct DisplayCase {
  int type;
  const char* message;
  const char* shown;  // nullptr: not shown at all
};

TEST_F(MessageManagerTest, DisplayTextPerKind) {
  const DisplayCase cases[] = {
      {1, "Kestrel@@400@@5", "Kestrel drew the 5-star hero Varn!"},
      {7, "Kestrel@@101@@6@@2", "Kestrel broke the limit of Fenn (6 stars; skin 2)"},
      {10, "Kestrel@@30512", "Kestrel opened the card Attack card"},
      {24, "Kestrel@@WEAPON_12_99", "Kestrel found Storm Blade"},
      {6, "A{1}b", "Welcome A{1}b!"},     // a name is text, never a format
      {6, "Ann@@extra", "Welcome Ann!"},  // fields beyond the kind's are ignored
      // A name keeps the colour round it; marks typed into it are made inert.
      {6, "[ff0000]A[00ff00]nn[-]", "Welcome [ff0000]A[\u200B00ff00]nn[-]!"},
      {6, "A[00ff00]nn", "Welcome A[\u200B00ff00]nn!"},
      {1, "Ann@@101", nullptr},
      {13, "Ann", nullptr},
      {0, "Ann", nullptr},
  };
  for (const auto& c : cases) {
    const auto shown = CMessageManager::DisplayText(c.type, c.message);
    if (c.shown) {
      ASSERT_TRUE(shown.has_value()) << c.message;
      EXPECT_EQ(*shown, c.shown);
    } else {
      EXPECT_FALSE(shown.has_value()) << c.type << " " << c.message;
    }
  }
}

TEST_F(MessageManagerTest, RunTwicePollsOnceWithoutTheBusyLayerAndGetsTheSamples) {
  manager().Run();
  manager().Run();
  ASSERT_TRUE(RunUntil([&] { return !manager().IsPolling(); }));
  EXPECT_EQ(Arrivals(kPoll).size(), 1u);
  EXPECT_EQ(std::count(ticker_->log.begin(), ticker_->log.end(), "init"), 1);
  EXPECT_TRUE(prompts_->log.empty()) << "background requests show no busy layer";
  // The sandbox's sample notices: the first offer after the answer shows the newest.
  for (int i = 0; i < 25 * 60 && ticker_->log.size() < 2; ++i) Frames(1, kFrame);
  ASSERT_EQ(ticker_->log.size(), 2u);
  EXPECT_EQ(ticker_->log[1], "show:Kestrel drew the 5-star hero Varn!");
  ASSERT_EQ(manager().Queue().size(), 1u);
  EXPECT_EQ(manager().Queue().front().strText, "Welcome Rowan!");
  EXPECT_EQ(manager().LastIndex(), 2);
}

TEST_F(MessageManagerTest, PostedNameStaysOneValueAndComesBackThroughThePoll) {
  const std::string name = "Bad&type=9&memberno=2=%+?";
  manager().Run();
  ASSERT_TRUE(RunUntil([&] { return !manager().IsPolling(); }));
  // A limit-break notice: a draw's notice is posted only for a hero the sandbox's draw gave.
  CMessageManager::SendMessageToServer(name + "@@101@@5@@1", ALARM_MESSAGE_TYPE::LIMIT_BREAK);
  ASSERT_TRUE(RunUntil([&] { return Settled(); }));
  EXPECT_TRUE(prompts_->log.empty());
  const auto posts = Arrivals(kPost);
  ASSERT_EQ(posts.size(), 1u);
  auto query = sandbox::Query::Parse(posts[0].query);
  ASSERT_TRUE(query);
  ASSERT_NE(query->Find("message"), nullptr);
  EXPECT_EQ(*query->Find("message"), name + "@@101@@5@@1");
  EXPECT_EQ(std::count_if(query->pairs().begin(), query->pairs().end(), [](auto& p) { return p.first == "type"; }), 1);
  EXPECT_EQ(*query->Find("type"), "7");
  EXPECT_EQ(*query->Find("memberno"), std::to_string(kMember));

  // The next poll, 20 s after the first, asks after the index it has and gets the post.
  const int before = manager().LastIndex();
  Seconds(20);
  ASSERT_TRUE(RunUntil([&] { return Arrivals(kPoll).size() == 2 && !manager().IsPolling(); }));
  auto poll = sandbox::Query::Parse(Arrivals(kPoll)[1].query);
  ASSERT_TRUE(poll);
  EXPECT_EQ(*poll->Find("index"), std::to_string(before));
  ASSERT_FALSE(manager().Queue().empty());
  EXPECT_EQ(manager().Queue().back().nType, 7);
  EXPECT_EQ(manager().Queue().back().strText, name + " broke the limit of Fenn (5 stars; skin 1)");
  EXPECT_GT(manager().LastIndex(), before);
}

TEST_F(MessageManagerTest, ThePlayerModelsWorldNoticeIsPosted) {
  // The reader posts the super-choice notice through its hook; the client's hooks carry it
  // to the world server as a post of its own type.
  UserDataServices hooks;
  InstallServiceHooks(hooks);
  ASSERT_TRUE(hooks.sendWorldMessage);
  hooks.sendWorldMessage("Kestrel@@101@@5", 15);
  ASSERT_TRUE(RunUntil([&] { return Settled(); }));
  const auto posts = Arrivals(kPost);
  ASSERT_EQ(posts.size(), 1u);
  auto query = sandbox::Query::Parse(posts[0].query);
  ASSERT_TRUE(query);
  EXPECT_EQ(*query->Find("message"), "Kestrel@@101@@5");
  EXPECT_EQ(*query->Find("type"), "15");
  EXPECT_TRUE(prompts_->log.empty());
}

TEST_F(MessageManagerTest, SandboxPollAnswersOnlyNoticesAfterTheIndex) {
  for (const char* n : {"One", "Two", "Three"}) CMessageManager::SendMessageToServer(n, ALARM_MESSAGE_TYPE::NEWBE);
  Receiver* r = MakeReceiver();
  queue().Connect(std::string(kPoll) + "?index=0", &r->gameObject(), "Ok", "Fail");
  ASSERT_TRUE(RunUntil([&] { return r->bodies.size() == 1; }));
  const json first = json::parse(r->bodies[0]);
  ASSERT_TRUE(first["notices"].is_array());
  // The samples (the world's first notices) and then the posts, oldest first.
  std::vector<std::string> texts;
  std::int64_t last = 0;
  for (const auto& n : first["notices"]) {
    texts.push_back(n["text"]);
    last = n["index"].get<std::int64_t>();
  }
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()), (std::vector<std::string>{"One", "Two", "Three"}));
  EXPECT_EQ(first["index"], last);
  EXPECT_EQ(first["notices"].back()["type"], 6);

  CMessageManager::SendMessageToServer("Four", ALARM_MESSAGE_TYPE::NEWBE);
  queue().Connect(std::string(kPoll) + "?index=" + std::to_string(last), &r->gameObject(), "Ok", "Fail");
  queue().Connect(std::string(kPoll) + "?index=x", &r->gameObject(), "Ok", "Fail");
  ASSERT_TRUE(RunUntil([&] { return r->bodies.size() == 2 && Settled(); }));
  const json second = json::parse(r->bodies[1]);
  ASSERT_EQ(second["notices"].size(), 1u);
  EXPECT_EQ(second["notices"][0]["text"], "Four");
  EXPECT_EQ(second["notices"][0]["index"], last + 1);
  // A bad index is a parameter error: retried, then the queue holds.
  EXPECT_TRUE(queue().IsHeld());
}

TEST_F(MessageManagerTest, LogOutStopsPollingAndHidesTheBar) {
  manager().Run();
  ASSERT_TRUE(RunUntil([&] { return !manager().IsPolling(); }));
  queue().LogOut();
  EXPECT_FALSE(manager().IsRunning());
  EXPECT_TRUE(manager().Queue().empty());
  EXPECT_EQ(ticker_->log.back(), "hide");
  // Logged in again: no poll and no offer while stopped.
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nUserId = kMember;
  u.strLoginToken = kToken;
  const auto shown = ticker_->log.size();
  Seconds(45);
  EXPECT_EQ(Arrivals(kPoll).size(), 1u);
  EXPECT_EQ(ticker_->log.size(), shown);
  // The next Run starts it again, with the bar's Init.
  manager().Run();
  EXPECT_EQ(ticker_->log.back(), "init");
  ASSERT_TRUE(RunUntil([&] { return Arrivals(kPoll).size() == 2 && !manager().IsPolling(); }));
}

}  // namespace
