// The queue with the common layers themselves: the counted busy layer while in flight, the
// forced "ERROR_01" popup after the third failure, and its OK reaching "RetryByUser" by name.
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerFixture.h"
#include "core/ui/LoadingUI.h"
#include "data/player/CUserData.h"
#include "net/CWWWConnect.h"
#include "net/NetHooks.h"
#include "support/sandbox/SandboxWorld.h"

namespace {

// Runs the request queue against a sandbox server with the real busy layer and error popup in
// place, so their counts and texts can be read directly. A small component takes the success call
// and counts it, while the fixture starts the sandbox, signs in and steps frames until a condition
// holds. Both tests script three unreadable answers to bring the queue to its held state, then
// leave it by the popup's OK in one and by a log-out in the other.
class Screen : public engine::Component {
  ENGINE_COMPONENT(Screen, engine::Component)
 public:
  // The queue is given the method as the text "Ok", and this binding ties that text to the member
  // function.
  static void Bind(engine::ClassBinder<Screen>& b) { b.Method("Ok", &Screen::Ok); }
  int ok = 0;
  void Ok(const std::string&) { ++ok; }
};

class QueueLayersTest : public layertest::LayerTest {
 protected:
  QueueLayersTest() : LayerTest({.account = testsupport::Account::LoggedOut, .silentClips = true}) {}
  void SetUp() override {
    ASSERT_TRUE(world_.Start()) << server_.error();
    engine::ui::Localization::LoadCsv("en", "ERROR_01,Connection failed\n");
    world_.SignIn();
    NetHooks::Current().logOut.fadeToSplash = [] {};
  }
  bool RunUntil(const std::function<bool()>& done) { return world_.RunUntil(engine(), done); }
  testsupport::SandboxWorld world_;
  sandbox::Server& server_ = world_.server();
};

TEST_F(QueueLayersTest, BusyLayerCountedAndErrorPopupRetriesByName) {
  server_.ScriptReply("profile.get.time.php", {200, "not json", 0, 3, 0});
  Screen* screen = engine::GameObject::Create("Screen")->AddComponent<Screen>();
  CWWWConnect& q = CWWWConnect::Instance();
  q.Connect("profile.get.time.php?", &screen->gameObject(), "Ok", "");
  EXPECT_EQ(LoadingUI::Instance().count(), 1);
  ASSERT_TRUE(RunUntil([&] { return q.IsHeld(); }));
  EXPECT_EQ(LoadingUI::Instance().count(), 0);
  ASSERT_TRUE(ErrorPopupUI::HasInstance());
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), "Connection failed");
  EXPECT_TRUE(ErrorPopupUI::Instance().OneButtonRowShown());
  ErrorPopupUI::Instance().OnPressOk();
  ASSERT_TRUE(RunUntil([&] { return screen->ok == 1; }));
  EXPECT_FALSE(q.IsHeld());
  EXPECT_EQ(LoadingUI::Instance().count(), 0);
  // Three unreadable answers plus the one that came after OK make four requests.
  EXPECT_EQ(server_.WorldArrivals().size(), 4u);
}

TEST_F(QueueLayersTest, LogOutRemovesTheErrorPopupAndTheBusyLayerCount) {
  server_.ScriptReply("profile.get.time.php", {200, "not json", 0, 3, 0});
  CWWWConnect& q = CWWWConnect::Instance();
  q.Connect("profile.get.time.php?", nullptr, "", "");
  ASSERT_TRUE(RunUntil([&] { return q.IsHeld(); }));
  ASSERT_TRUE(ErrorPopupUI::HasInstance());
  // Queued behind the held command, so the log-out has a waiting entry to drop as well as the
  // popup.
  q.Connect("profile.get.time.php?", nullptr, "", "");
  q.LogOut();
  // A destroyed object lasts until its frame ends, so frames pass before the popup is looked for.
  Frames(2);
  EXPECT_FALSE(ErrorPopupUI::HasInstance());
  EXPECT_EQ(q.QueueSize(), 0u);
  EXPECT_EQ(LoadingUI::Instance().count(), 0);
}

}  // namespace
