// The fixture of the end-to-end roads: the client as main() sets it up (every scene, the hooks,
// the login server pointed at a sandbox on a loopback port), on a data folder of the test's own,
// with every log line kept for the checks and tracing on. A road with a screen also gets a
// headless display and an input driver, so it can be played by taps.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Server.h"
#include "app/ClientSetup.h"
#include "app/PlayRunner.h"
#include "app/PlayScript.h"
#include "core/assets/ZLSettings.h"
#include "core/base/AutoAnswer.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Platform.h"
#include "engine/ui/Finder.h"
#include "support/GlobalState.h"

namespace e2e {

// The steps that pick a won battle's four reward tokens in turn, up to the victory; `settle`
// seconds pass after the last token before its NEXT is tapped (none at 0).
inline std::string PickTokensPlay(int settle = 0) {
  std::string steps = "wait text \"Open the tokens\" within 30\n";
  for (int token = 1; token <= 4; ++token) {
    if (token > 1) steps += "wait seconds 1\n";
    steps += "tap \"Tessar\" number " + std::to_string(token) + "\n";
  }
  if (settle > 0) steps += "wait seconds " + std::to_string(settle) + "\n";
  return steps + "tap \"NEXT\" within 30\nwait text \"VICTORY\" within 30\n";
}

class ClientRoadFixture : public ::testing::Test {
 protected:
  // `folder` names the test's data folder; `autoAnswer` whether the road answers its own
  // questions (nobody at the screen) or waits for taps.
  ClientRoadFixture(std::string folder, bool autoAnswer) : folder_(std::move(folder)), autoAnswer_(autoAnswer) {}

  void SetUp() override {
    // A parameterised case is named "Name/N": the folder takes "Name-N", one folder that goes whole.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = std::filesystem::temp_directory_path() / (folder_ + "-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "data");
    previousSink_ = engine::log::SetSink([this](engine::log::Level, std::string_view line) {
      log_ += std::string(line) + "\n";
    });
    engine::log::SetTraceEnabled(true);
    tavrik::AutoAnswer::enabled = autoAnswer_;
  }
  void TearDown() override {
    StopClient();
    if (server_) server_->Stop();
    testsupport::ResetGlobalState();
    engine::log::SetSink(previousSink_);
    // A failed road keeps its folder (data, shots) for a look.
    if (HasFailure()) std::printf("the road's folder is kept: %s\n", dir_.c_str());
    else std::filesystem::remove_all(dir_);
  }

  // Starts the sandbox; false (a test failure) when it cannot.
  bool StartServer(const sandbox::ServerOptions& options = {}) {
    server_ = std::make_unique<sandbox::Server>(options);
    const bool started = server_->Start(0) > 0;
    EXPECT_TRUE(started) << server_->error();
    return started;
  }
  // The client at the splash on the test's data folder; with a screen, a headless display and
  // an input driver too.
  // `seed` seeds the shared random source (a battle's draws).
  void StartClient(bool withScreen, std::uint64_t seed = 7) {
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.dataDir = (dir_ / "data").string(),
                                                                     .seed = seed});
    if (withScreen) {
      engine::render::DisplayOptions display;
      display.headless = true;
      platform_ = std::make_unique<engine::render::Platform>(*engine_, display);
      input_ = std::make_unique<engine::input::InputDriver>(platform_->input());
    }
    ZLSettings settings = ZLSettings::Instance();
    settings.loginServer = server_->BaseAddress();
    ZLSettings::Override(settings);
    app::InstallClient();
    app::RegisterScenes(engine_->scenes());
    engine_->scenes().LoadScene(app::kFirstScene);
  }
  void StopClient() {
    player_.reset();
    input_.reset();
    platform_.reset();
    engine_.reset();
  }

  // Frames of the virtual clock until the condition holds; false when `seconds` of game time
  // (frames times their length) pass first, however long the machine takes for them. A frame
  // with a request out waits for its answer, so the network needs no pause between frames.
  // The longest wait of a road, the first battle to the lobby, is about 66 game seconds.
  bool RunUntil(const std::function<bool()>& done, double seconds = 300) {
    for (double played = 0.0; played < seconds; played += engine_->frameLength()) {
      if (done()) return true;
      engine_->Frame();
    }
    return done();
  }
  // Plays the steps of a script (the language of `tessar --play`) through the input driver, on
  // the client started with a screen, within `seconds` of game time; its failing line, or empty
  // when every step was done.
  std::string Play(const std::string& steps, double seconds = 240) {
    auto script = app::ParsePlayScript(steps, "road.play");
    if (!script) return script.error();
    app::PlayInput input;
    input.tap = [this](engine::Vec2 p) { input_->Click(p); };
    input.press = [this](engine::Vec2 p) { input_->Press(p); };
    input.move = [this](engine::Vec2 p) { input_->Move(p); };
    input.release = [this](engine::Vec2 p) { input_->Release(p); };
    input.back = [this] { input_->BackKey(); };
    input.type = [this](const std::string& text) { input_->Type(text); };
    app::PlayOptions options;
    options.shotsDir = (dir_ / "shots").string();
    options.screenshot = [this](const std::string& path) { return platform_->display().SaveScreenshot(path); };
    std::filesystem::create_directories(options.shotsDir);
    player_.reset();  // the last player gives the log back before the next one takes it
    player_ = std::make_unique<app::PlayRunner>(*engine_, std::move(*script), std::move(input), std::move(options));
    RunUntil([this] { return player_->state() != app::PlayRunner::State::Playing; }, seconds);
    if (player_->state() == app::PlayRunner::State::Playing) player_->Stopped();
    return player_->state() == app::PlayRunner::State::Passed ? std::string() : player_->failure();
  }
  bool InScene(const std::string& name) const { return engine_->scenes().activeSceneName() == name; }
  bool Logged(const std::string& text) const { return log_.find(text) != std::string::npos; }
  static bool Shown(std::string_view what) { return engine::ui::FindOnScreen(what).has_value(); }
  // The texts on screen, for a failure's message.
  static std::string Screen() {
    std::string out;
    for (const std::string& t : engine::ui::VisibleTexts()) out += "[" + t + "] ";
    return out;
  }

  std::filesystem::path dir_;
  std::string log_;
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::render::Platform> platform_;
  std::unique_ptr<engine::input::InputDriver> input_;
  std::unique_ptr<app::PlayRunner> player_;

 private:
  std::string folder_;
  bool autoAnswer_;
  engine::log::Sink previousSink_;
};

}  // namespace e2e
