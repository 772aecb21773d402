// A new player's whole road played by taps only, headless, against the sandbox on a loopback
// port, with nobody answering for the player (AutoAnswer off): every press goes through the
// input driver at what the screen shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Server.h"
#include "app/ClientSetup.h"
#include "core/assets/ZLSettings.h"
#include "core/base/AutoAnswer.h"
#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Platform.h"
#include "engine/ui/Finder.h"
#include "support/GlobalState.h"

namespace fs = std::filesystem;

namespace {

class NewPlayerRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = fs::temp_directory_path() / ("tessar-newplayer-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    previousSink_ = engine::log::SetSink([this](engine::log::Level, std::string_view line) {
      log_ += std::string(line) + "\n";
    });
    engine::log::SetTraceEnabled(true);
    tavrik::AutoAnswer::enabled = false;
    server_ = std::make_unique<sandbox::Server>(sandbox::ServerOptions{});
    ASSERT_GT(server_->Start(0), 0) << server_->error();
  }
  void TearDown() override {
    StopClient();
    if (server_) server_->Stop();
    testsupport::ResetGlobalState();
    engine::log::SetSink(previousSink_);
    fs::remove_all(dir_);
  }

  // A client at the splash on the test's data dir, with a headless screen and an input driver.
  void StartClient() {
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.dataDir = (dir_ / "data").string(), .seed = 7});
    engine::render::DisplayOptions display;
    display.headless = true;
    platform_ = std::make_unique<engine::render::Platform>(*engine_, display);
    input_ = std::make_unique<engine::input::InputDriver>(platform_->input());
    ZLSettings settings = ZLSettings::Instance();
    settings.loginServer = server_->BaseAddress();
    ZLSettings::Override(settings);
    app::InstallClient();
    app::RegisterScenes(engine_->scenes());
    engine_->scenes().LoadScene(app::kFirstScene);
  }
  void StopClient() {
    input_.reset();
    platform_.reset();
    engine_.reset();
  }

  bool RunUntil(const std::function<bool()>& done, double seconds = 60) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      engine_->Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame();
  }
  bool Shown(std::string_view what) { return engine::ui::FindOnScreen(what).has_value(); }
  // Waits until `what` shows and stands still (a panel sliding in is not tapped), then taps it
  // through the input driver.
  bool Tap(std::string_view what, double seconds = 30) {
    std::optional<engine::Vec2> last;
    const bool still = RunUntil([&] {
      const auto seen = engine::ui::FindOnScreen(what);
      const std::optional<engine::Vec2> now = seen ? std::optional(seen->centre()) : std::nullopt;
      const bool same = now && last && now->x == last->x && now->y == last->y;
      last = now;
      return same;
    }, seconds);
    if (!still) return false;
    const bool tapped = engine::ui::TapOn(*input_, what);
    Frames(2);
    return tapped;
  }
  bool InScene(const std::string& name) const { return engine_->scenes().activeSceneName() == name; }
  // Runs until done, tapping the dialogue box of a tutorial step or a story scene whenever one
  // shows (a tap completes the typing, the next goes on).
  bool TalkUntil(const std::function<bool()>& done, double seconds = 120) {
    return RunUntil([&] {
      if (done()) return true;
      if (Shown("Text")) {
        engine::ui::TapOn(*input_, "Text");
        Frames(2);
      }
      return false;
    }, seconds);
  }
  std::string Screen() {
    std::string out;
    for (const std::string& t : engine::ui::VisibleTexts()) out += "[" + t + "] ";
    return out;
  }
  bool Logged(const std::string& text) const { return log_.find(text) != std::string::npos; }
  std::string Trail() const { return log_.size() > 4000 ? log_.substr(log_.size() - 4000) : log_; }

  fs::path dir_;
  std::string log_;
  engine::log::Sink previousSink_;
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::render::Platform> platform_;
  std::unique_ptr<engine::input::InputDriver> input_;
};

TEST_F(NewPlayerRoad, ANewPlayerTapsThroughTheTutorialToTheMapsFirstChapterAndComesBackOutOfTheTutorial) {
  StartClient();
  // The title: the data download, then the guest sign-in.
  ASSERT_TRUE(Tap("OK")) << Screen();
  ASSERT_TRUE(Tap("GAME START")) << Screen();
  // The first battle's tutorial steps and story lines, and the prologue, each tapped on.
  ASSERT_TRUE(TalkUntil([&] { return InScene("JoinScene") && Shown("Tap to enter a name"); })) << Screen();
  EXPECT_TRUE(Logged("battle: tutorial step 101")) << Trail();
  EXPECT_TRUE(Logged("battle: the first battle is won")) << Trail();
  // Naming: the field takes the typed name, OK sends it.
  ASSERT_TRUE(Tap("Tap to enter a name")) << Screen();
  input_->Type("Rowan");
  Frames(2);
  ASSERT_TRUE(Tap("OK")) << Screen();
  // The lobby's tutorial step sits on the quest button; a tap on its caption takes it.
  ASSERT_TRUE(RunUntil([&] { return Shown("Tap the quest button to see your mission."); })) << Screen();
  EXPECT_TRUE(CUserData::Instance().userInfoData.isTutorial);
  ASSERT_TRUE(Tap("Quest")) << Screen();
  // The first quest's reward; the next quest is accepted and ends the tutorial on the server.
  ASSERT_TRUE(Tap("Reward")) << Screen();
  ASSERT_TRUE(RunUntil([&] { return Logged("profile.success.tutorial.php -> result 1"); })) << Screen();
  EXPECT_FALSE(CUserData::Instance().userInfoData.isTutorial);
  ASSERT_TRUE(RunUntil([&] { return Shown("The first stage"); })) << Screen();
  ASSERT_TRUE(Tap("Close")) << Screen();
  // The map: chapter 1 is where the player stands, at 0 %, and the chapters after it are locked.
  ASSERT_TRUE(Tap("NORMAL")) << Screen();
  ASSERT_TRUE(RunUntil([&] { return Shown("Chapter 1") && Shown("0%") && !Shown("Chapter 2"); })) << Screen();
  ASSERT_TRUE(Tap("Chapter 1")) << Screen();
  // The chapter's story plays (tapped through) over its stage list.
  ASSERT_TRUE(TalkUntil([&] { return Shown("The Old Road") && !Shown("Text"); })) << Screen();
  EXPECT_FALSE(Logged("waits until the tutorial ends")) << Trail();

  // A second client on the same data dir signs in as the same player, out of the tutorial.
  StopClient();
  testsupport::ResetGlobalState();
  log_.clear();
  engine::log::SetTraceEnabled(true);
  tavrik::AutoAnswer::enabled = false;
  StartClient();
  ASSERT_TRUE(RunUntil([&] { return Shown("GAME START") || Shown("OK"); })) << Screen();
  if (!Shown("GAME START")) {
    ASSERT_TRUE(Tap("OK")) << Screen();
  }
  ASSERT_TRUE(Tap("GAME START")) << Screen();
  ASSERT_TRUE(RunUntil([&] { return InScene("LobbyScene") && Logged("lobby: arrived as Rowan"); })) << Trail();
  EXPECT_FALSE(CUserData::Instance().userInfoData.isTutorial);
  EXPECT_FALSE(Logged("tutorial: step 2101")) << Trail();
}

}  // namespace
