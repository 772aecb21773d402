// Web addresses leave the game only as https, through an argument vector, and only with a
// window; the web view toasts anything else, shows the page's title and address, and calls its
// OK method once the page is closed.
#include "ServicesFixture.h"
#include "engine/application/Log.h"
#include "net/NetHooks.h"
#include "net/services/SystemOpener.h"

using namespace servicetest;

namespace {

class Closer : public engine::Component {
  ENGINE_COMPONENT(Closer, engine::Component)
 public:
  // The web view is given its receiver's method as text, so the method has to be registered under
  // exactly this name to be found.
  static void Bind(engine::ClassBinder<Closer>& b) { b.Method("OnClose", &Closer::OnClose); }
  void OnClose() { ++closes; }
  int closes = 0;
};

class OpenerTest : public ServicesTest {
 protected:
  // Replaces the three ways out of the game with recorders. They capture this fixture and can be
  // called only while it lives.
  OpenerTest() {
    NetHooks::Current().spawnProgram = [this](const std::vector<std::string>& argv) {
      // Recorded before the result is returned, so a start that fails still leaves an entry.
      spawned_.push_back(argv);
      return spawnWorks_;
    };
    NetHooks::Current().showToast = [this](const std::string& text) { toasts_.push_back(text); };
    NetHooks::Current().showWebPage = [this](const std::string& title, const std::string& address,
                                             std::function<void()> close) {
      pages_.push_back(title + " " + address);
      // The callback is kept instead of run, which lets a test look at the state while the page is
      // still open.
      close_ = std::move(close);
    };
  }
  void ClosePage() {
    // The member is emptied before the call, so each callback runs at most once. With no page open
    // this does nothing, and the web view test relies on that for refused addresses.
    if (close_) std::exchange(close_, nullptr)();
  }
  std::vector<std::vector<std::string>> spawned_;
  std::vector<std::string> toasts_;
  std::vector<std::string> pages_;
  std::function<void()> close_;
  bool spawnWorks_ = true;
};

// The scheme may be in either case, and port, query and fragment are allowed. The host must not be
// empty, a user part before it is refused, and so are spaces, line breaks, tabs, quotes and
// backticks. A leading space is not trimmed but refuses the address.
TEST(OpenableAddressTest, OnlyHttpsWithAHostAndNothingThatCouldBreakOut) {
  struct Case {
    const char* address;
    bool ok;
  } cases[] = {
      {"https://example.org", true},
      {"HTTPS://example.org/help?page=1#top", true},
      {"https://example.org:8443/a", true},
      {"http://example.org", false},
      {"https://", false},
      {"https:///path", false},
      {"https://user@evil.example/", false},
      {"https://a b", false},
      {"https://a\nb", false},
      {"https://a\tb", false},
      {"https://a\"b", false},
      {"https://a`id`", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"--help", false},
      {" https://example.org", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(services::IsOpenableAddress(c.address), c.ok) << c.address;
}

// Both sides of the @ must be filled and the domain needs a dot, so "localhost" fails. A comma
// would name a second receiver. In the query, spaces and quotes have to be percent-encoded:
// Hi%20there passes, "two words" does not.
TEST(OpenableAddressTest, MailLinksNameOnePlainAddress) {
  struct Case {
    const char* address;
    bool ok;
  } cases[] = {
      {"mailto:help@example.org", true},
      {"MAILTO:help.desk+kr@mail.example.org?subject=Hi%20there&body=a%0Ab", true},
      {"mailto:@example.org", false},
      {"mailto:help@", false},
      {"mailto:help@localhost", false},
      {"mailto:a@b.org,c@d.org", false},
      {"mailto:help@example.org?subject=two words", false},
      {"mailto:help@example.org?body=\"x\"", false},
      {"mailto:-oProxyCommand@x.org", true},  // one argument of the opener: never an option
      {"https://example.org", false},
  };
  for (const auto& c : cases) EXPECT_EQ(services::IsMailAddress(c.address), c.ok) << c.address;
}

TEST_F(OpenerTest, MailLinksOpenOnlyWhenAllowed) {
  // With a window present, a refusal can come only from the address and not from a headless run.
  NetHooks::Current().windowState = 1;
  EXPECT_EQ(services::OpenExternal("mailto:help@example.org?subject=x"), services::OpenResult::Refused);
  EXPECT_EQ(services::OpenExternal("mailto:help@example.org?subject=x", "mail", true), services::OpenResult::Opened);
  // One entry after two calls: the refused one started nothing.
  ASSERT_EQ(spawned_.size(), 1u);
  EXPECT_EQ(spawned_[0], (std::vector<std::string>{"xdg-open", "mailto:help@example.org?subject=x"}));
}

TEST_F(OpenerTest, TheOpenerGetsTheAddressAsOneArgument) {
  NetHooks::Current().windowState = 1;
  const std::string address = "https://example.org/notice?id=7&lang=en;rm -rf";  // the space refuses it
  EXPECT_EQ(services::OpenExternal(address), services::OpenResult::Refused);
  EXPECT_TRUE(spawned_.empty());
  // Characters that a shell would expand are accepted here. They do nothing, because the address
  // is one element of the argument list and must arrive unchanged, as the next check shows.
  EXPECT_EQ(services::OpenExternal("https://example.org/notice?id=7&x=$(id)"), services::OpenResult::Opened);
  ASSERT_EQ(spawned_.size(), 1u);
  EXPECT_EQ(spawned_[0], (std::vector<std::string>{"xdg-open", "https://example.org/notice?id=7&x=$(id)"}));
  spawnWorks_ = false;
  EXPECT_EQ(services::OpenExternal("https://example.org/"), services::OpenResult::Failed);
  // All three outcomes are recorded with the full address, the refused one included.
  EXPECT_EQ(Calls("opener"),
            (std::vector<std::string>{"Refused(" + address + ")", "Opened(https://example.org/notice?id=7&x=$(id))",
                                      "Failed(https://example.org/)"}));
}

TEST_F(OpenerTest, HeadlessRunsOnlyRecord) {
  NetHooks::Current().windowState = 0;
  EXPECT_EQ(services::OpenExternal("https://example.org/"), services::OpenResult::Recorded);
  EXPECT_TRUE(spawned_.empty());
}

TEST_F(OpenerTest, TheTraceLeavesOutTheQuery) {
  // The cut is made at the question mark, so the fragment behind the query goes as well.
  EXPECT_EQ(services::AddressForLog("https://example.org/a?token=secret#x"), "https://example.org/a");
  std::vector<std::string> lines;
  engine::log::SetTraceEnabled(true);
  auto previous = engine::log::SetSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
  NetHooks::Current().windowState = 0;
  services::OpenExternal("https://example.org/a?token=secret");
  // Restored before the first assertion: a failing ASSERT leaves the test at once, and the sink
  // would go on pointing at the local list.
  engine::log::SetSink(previous);
  engine::log::SetTraceEnabled(false);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].find("secret"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("https://example.org/a"), std::string::npos) << lines[0];
}

TEST_F(OpenerTest, TheWebViewOpensHttpsAndToastsEverythingElse) {
  NetHooks::Current().windowState = 1;
  auto* closer = engine::GameObject::Create("Options")->AddComponent<Closer>();
  struct Case {
    const char* address;
    bool opens;
  } cases[] = {{"https://example.org/help", true},
               {"http://example.org/help", false},  // plain http is refused as well
               {"", false},
               {"notice", false}};
  // Counts the pages opened so far, because the closer is shared by all rows and its count never
  // goes back.
  int opened = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    toasts_.clear();
    pages_.clear();
    CNativeManager::Instance().ShowWebView(c.address, &closer->gameObject(), "OnClose", "Help");
    // For the https row this holds the count at 0 while the page is open; closing it then raises
    // both numbers to 1.
    EXPECT_EQ(closer->closes, opened);  // not before the page is closed
    ClosePage();
    if (c.opens) ++opened;
    EXPECT_EQ(closer->closes, opened);
    EXPECT_EQ(pages_,
              c.opens ? std::vector<std::string>{std::string("Help ") + c.address} : std::vector<std::string>{});
    // Exactly one of the two happens per row: a page with title and address, or the toast.
    EXPECT_EQ(toasts_, c.opens ? std::vector<std::string>{} : std::vector<std::string>{"Not ready"});
  }
  // The web view also passes the address to the system opener. Of the four rows only the https one
  // gets that far.
  EXPECT_EQ(spawned_.size(), 1u);
  // Without a receiver the page still opens, which makes the second start. Closing it must run
  // without anything to call, so the closer's count stays at 1.
  CNativeManager::Instance().ShowWebView("https://example.org/", nullptr, "OnClose");  // no receiver
  EXPECT_EQ(spawned_.size(), 2u);
  ClosePage();
  EXPECT_EQ(closer->closes, opened);
}

}  // namespace
