// The lobby stand-in: the arrival line, the player's name as typed, and the logout back to the
// splash scene.
#include "startup/LobbyPlaceholderUI.h"
#include "startup/SceneFixture.h"

namespace {

// Each test loads "LobbyScene" itself, after the player and world below are set, so the lobby
// finds them on arrival. The registered "SplashScene" only creates an object named "splash", which
// the logout tests look for to tell that the change happened.
class LobbySceneTest : public scenetest::SceneTest {
 protected:
  LobbySceneTest() {
    RegisterLobbyScene(engine().scenes());
    engine().scenes().Register("SplashScene", [] { engine::GameObject::Create("splash"); });
    UserInfo& user = CUserData::Instance().userInfoData;
    user.nUserId = 1001;
    // The typed name itself contains text shaped like a colour code, while strName wraps it in
    // real codes. The expected "Mira[ff0000]" therefore fails if strName is used or the brackets
    // are taken as markup.
    user.strRealName = "Mira[ff0000]";
    user.strName = "[00ff00]Mira[ff0000][-]";
    CWWWConnect::m_currentServer.nKey = 3;
  }
};

TEST_F(LobbySceneTest, ArrivalWritesOneTraceLineAndShowsTheNameAsTyped) {
  engine::log::SetTraceEnabled(true);
  scenetest::LogCapture log;
  engine().scenes().LoadScene("LobbyScene");
  Frames(2);
  engine::GameObject* manager = engine::GameObject::Find("UIManager");
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->CompareTag("GameUIManager"));  // the loading scene's message is for battles
  int arrivals = 0;
  // Adds 1 for each line holding the prefix, whatever name follows, so a second arrival under
  // another name would count too.
  for (const std::string& line : log.lines) arrivals += line.find("lobby: arrived as") != std::string::npos;
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(log.Has("lobby: arrived as Mira[ff0000] on world 3"));
  LobbyPlaceholderUI* ui = manager->GetComponent<LobbyPlaceholderUI>();
  EXPECT_EQ(ui->nameLabel()->shownText(), "Mira[ff0000]");
}

TEST_F(LobbySceneTest, LogoutFadesBackToTheSplashSceneAndClearsTheAccount) {
  engine().scenes().LoadScene("LobbyScene");
  Frames(1);
  LobbyPlaceholderUI* ui = engine::GameObject::FindObjectOfType<LobbyPlaceholderUI>();
  ASSERT_NE(ui, nullptr);
  const engine::Vec3 p = ui->logOutButton()->gameObject().transform().position();
  driver().Click({p.x, p.y});
  ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("splash") != nullptr; }, 600));
  EXPECT_EQ(engine().scenes().activeSceneName(), "SplashScene");
  // The fixture set 1001, so 0 here shows that logging out reset the account.
  EXPECT_EQ(CUserData::Instance().userInfoData.nUserId, 0);
}

TEST_F(LobbySceneTest, ASecondLogoutClickDuringTheFadeStartsNoSecondSceneChange) {
  engine().scenes().LoadScene("LobbyScene");
  Frames(1);
  LobbyPlaceholderUI* ui = engine::GameObject::FindObjectOfType<LobbyPlaceholderUI>();
  ASSERT_NE(ui, nullptr);
  int splashLoads = 0;
  const auto subscription = engine().scenes().SubscribeLoaded([&](const std::string& name) {
    splashLoads += name == "SplashScene";
  });
  const engine::Vec3 p = ui->logOutButton()->gameObject().transform().position();
  driver().Click({p.x, p.y});
  Frames(1);
  driver().Click({p.x, p.y});  // the cover is still rising
  ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("splash") != nullptr; }, 600));
  // At the fixture's default 0.02 s a frame this is 2.4 s more, time for a second change to reach
  // the counter.
  Frames(120);
  engine().scenes().UnsubscribeLoaded(subscription);
  EXPECT_EQ(splashLoads, 1);
}

}  // namespace
