// Scene loading: builders by name, kept objects, asynchronous activation and notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"

using namespace engine;

namespace {

// googletest makes a new fixture for each test, so every test starts with its own engine and only
// the two builders registered here.
struct SceneTest : ::testing::Test {
  void SetUp() override {
    engine.scenes().Register("SplashScene", [] { GameObject::Create("splash"); });
    engine.scenes().Register("LobbyScene", [] {
      GameObject::Create("lobby");
      GameObject::Create("UIManager");
    });
  }
  Engine engine;
};

TEST_F(SceneTest, LoadReplacesSceneObjectsButKeepsMarkedOnes) {
  engine.scenes().LoadScene("SplashScene");
  GameObject* manager = GameObject::Create("CGameManager");
  GameObject* child = GameObject::Create("child", manager);
  // The call is given the child, yet the mark lands on its root, CGameManager, so the whole tree
  // outlives the load.
  GameObject::DontDestroyOnLoad(child);  // marks the root
  Ref<GameObject> splash(GameObject::Find("splash"));
  ASSERT_TRUE(splash);

  // Outside a frame the load is complete when the call returns, so the checks below need no
  // Frame().
  engine.scenes().LoadScene("LobbyScene");
  EXPECT_FALSE(splash);
  EXPECT_EQ(GameObject::Find("CGameManager"), manager);
  EXPECT_EQ(GameObject::Find("child"), child);
  EXPECT_NE(GameObject::Find("lobby"), nullptr);
  EXPECT_EQ(engine.scenes().activeSceneName(), "LobbyScene");
  // CGameManager and child were kept, lobby and UIManager were built by the new scene: 2 + 2 = 4,
  // with splash gone.
  EXPECT_EQ(engine.ObjectCount(), 4u);
}

TEST_F(SceneTest, LoadInsideAFrameHappensAtTheEndOfThatFrame) {
  engine.scenes().LoadScene("SplashScene");
  struct Loader : Component {
    ENGINE_COMPONENT(Loader, Component)
   public:
    bool stillThere = false;

   protected:
    void Update() override {
      SceneManager::Current().LoadScene("LobbyScene");
      stillThere = GameObject::Find("splash") != nullptr;
    }
  };
  auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
  // The loader is destroyed with the scene it asked to replace, so after the frame only the Ref
  // may be tested; the raw pointer would dangle.
  Ref<Loader> ref(loader);
  engine.Frame();
  EXPECT_FALSE(ref);  // it belonged to the old scene
  EXPECT_EQ(GameObject::Find("splash"), nullptr);
  EXPECT_NE(GameObject::Find("lobby"), nullptr);
}

TEST_F(SceneTest, AsyncLoadActivatesOnALaterFrameAndNotifiesSubscribers) {
  engine.scenes().LoadScene("SplashScene");
  std::vector<std::string> loaded;
  auto id = engine.scenes().SubscribeLoaded([&](const std::string& n) { loaded.push_back(n); });
  auto op = engine.scenes().LoadSceneAsync("LobbyScene");
  EXPECT_FALSE(op->isDone());
  // One frame is enough to activate the scene, finish the operation and call the subscriber with
  // the scene's name.
  engine.Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(loaded, std::vector<std::string>{"LobbyScene"});

  engine.scenes().UnsubscribeLoaded(id);
  // This load comes after the unsubscribe, so the list stays at the one name from before.
  engine.scenes().LoadScene("SplashScene");
  EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndChangesNothing) {
  engine.scenes().LoadScene("SplashScene");
  std::vector<std::string> errors;
  // The sink holds a reference to the local errors, so the old sink goes back before the test
  // ends.
  auto old = log::SetSink([&](log::Level l, std::string_view t) {
    if (l == log::Level::Error) errors.emplace_back(t);
  });
  engine.scenes().LoadScene("NoScene");
  auto op = engine.scenes().LoadSceneAsync("NoScene");
  engine.Frame();
  log::SetSink(old);
  // One error comes from the direct load and one from the asynchronous one, whose operation stays
  // undone even after a frame.
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine.scenes().activeSceneName(), "SplashScene");
  EXPECT_NE(GameObject::Find("splash"), nullptr);
}

TEST_F(SceneTest, SceneChangeIsTraced) {
  std::vector<std::string> lines;
  auto old = log::SetSink([&](log::Level l, std::string_view t) {
    if (l == log::Level::Trace) lines.emplace_back(t);
  });
  // Tracing is on for this one load, and the list must match exactly, so a second trace line would
  // fail the test.
  log::SetTraceEnabled(true);
  engine.scenes().LoadScene("LobbyScene");
  log::SetTraceEnabled(false);
  log::SetSink(old);
  EXPECT_EQ(lines, std::vector<std::string>{"scene: LobbyScene"});
}

}  // namespace
