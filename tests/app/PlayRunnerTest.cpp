// The scripted player on a small fixture screen: a START button that changes a label. A tap
// goes through the input system (headless through the driver, in a window through the window's
// own event queue), a wait that times out and a step on a missing widget fail with the file,
// the line and what the screen shows, and trace lines are watched without being printed.
#include "app/PlayRunner.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The fixture screen: a START button at the screen's lower half and a label above that reads
// "Waiting" until the button is clicked, then "Started", and "Done" from the third click.
struct FixtureScreen {
  engine::ui::Label* state = nullptr;
  int clicks = 0;

  FixtureScreen() {
    GameObject* root = GameObject::Create("Screen");
    root->AddComponent<engine::ui::UICamera>();
    GameObject* start = GameObject::Create("BtnStart", root);
    start->transform().SetLocalPosition(Vec3{120, -300, 0});
    start->AddComponent<engine::ui::Sprite>()->SetSize(240, 100);
    start->AddComponent<engine::ui::Button>()->AddOnClick([this] {
      ++clicks;
      state->SetText(clicks < 3 ? "Started" : "Done");
      engine::log::Trace("fixture", "started");
    });
    GameObject* text = GameObject::Create("Label", start);
    auto* label = text->AddComponent<engine::ui::Label>();
    label->SetSize(200, 60);
    label->SetText("START");
    GameObject* stateObject = GameObject::Create("State", root);
    stateObject->transform().SetLocalPosition(Vec3{0, 300, 0});
    state = stateObject->AddComponent<engine::ui::Label>();
    state->SetSize(400, 60);
    state->SetText("Waiting");
  }
};

// A strip of eight door buttons ("Door 1" to "Door 8", 160 units apart) in a scroll view whose
// window is 400 units wide at the screen's middle, dragged sideways: the first three show, the last one shows only
// once the strip has been dragged about 900 units to the left. `clicked` records the doors
// clicked, by number.
struct DoorStrip {
  std::vector<int> clicked;
  GameObject* strip = nullptr;

  explicit DoorStrip(GameObject& parent) {
    strip = GameObject::Create("Strip", &parent);
    auto* panel = strip->AddComponent<engine::ui::Panel>();
    panel->SetClipping(engine::ui::Clipping::SoftClip);
    panel->SetClipRegion(0, 0, 400, 200);
    strip->AddComponent<engine::ui::ScrollView>()->movement = engine::ui::Movement::Horizontal;
    for (int i = 1; i <= 8; ++i) {
      GameObject* door = GameObject::Create("Door", strip);
      door->transform().SetLocalPosition(Vec3{-280.0f + 160.0f * static_cast<float>(i), 0, 0});
      door->AddComponent<engine::ui::Sprite>()->SetSize(150, 150);
      door->AddComponent<engine::ui::Button>()->AddOnClick([this, i] { clicked.push_back(i); });
      auto* label = GameObject::Create("Label", door)->AddComponent<engine::ui::Label>();
      label->SetSize(120, 40);
      label->SetText("Door " + std::to_string(i));
    }
  }
};

class PlayRunnerTest : public testing::Test {
 protected:
  PlayRunnerTest() {
    engine::log::SetTraceEnabled(true);
    Fresh();
  }
  ~PlayRunnerTest() override {
    Clear();
    engine::log::SetTraceEnabled(false);
    std::filesystem::remove_all(shots_);
  }
  void Clear() {
    runner_.reset();  // gives the log back to the capture before the capture goes
    printed_.reset();
    screen_.reset();
    driver_.reset();
    platform_.reset();
    engine_.reset();
  }
  // A new engine with the fixture screen, and a new capture of what is printed.
  void Fresh() {
    Clear();
    printed_ = std::make_unique<testsupport::LogCapture>();
    engine_ = std::make_unique<engine::Engine>();
    platform_ = std::make_unique<engine::render::Platform>(*engine_, engine::render::DisplayOptions{});
    driver_ = std::make_unique<engine::input::InputDriver>(platform_->input());
    screen_ = std::make_unique<FixtureScreen>();
  }

  // Plays the script through the input driver until it ends or the frames run out.
  app::PlayRunner& Play(const std::string& text, int frames = 3000) {
    auto script = app::ParsePlayScript(text, "fixture.play");
    EXPECT_TRUE(script) << script.error();
    app::PlayInput input;
    input.tap = [this](engine::Vec2 p) { driver_->Click(p); };
    input.press = [this](engine::Vec2 p) { driver_->Press(p); };
    input.move = [this](engine::Vec2 p) { driver_->Move(p); };
    input.release = [this](engine::Vec2 p) { driver_->Release(p); };
    input.back = [this] { driver_->BackKey(); };
    input.type = [this](const std::string& t) { driver_->Type(t); };
    app::PlayOptions options;
    options.shotsDir = shots_.string();
    options.screenshot = [this](const std::string& path) { return platform_->display().SaveScreenshot(path); };
    runner_ = std::make_unique<app::PlayRunner>(*engine_, std::move(*script), std::move(input), options);
    for (int i = 0; i < frames && runner_->state() == app::PlayRunner::State::Playing; ++i) engine_->Frame();
    return *runner_;
  }

  std::unique_ptr<testsupport::LogCapture> printed_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::render::Platform> platform_;
  std::unique_ptr<engine::input::InputDriver> driver_;
  std::unique_ptr<FixtureScreen> screen_;
  std::unique_ptr<app::PlayRunner> runner_;
  std::filesystem::path shots_ = std::filesystem::temp_directory_path() / ("play-shots-" + std::to_string(::getpid()));
};

TEST_F(PlayRunnerTest, ATapReachesTheButtonAndTheLabelShowsIt) {
  app::PlayRunner& run = Play(
      "expect text \"Waiting\"\n"
      "tap \"START\"\n"
      "wait trace \"fixture: started\" within 1\n"
      "expect text \"Started\"\n"
      "shot after-start\n");
  EXPECT_EQ(run.state(), app::PlayRunner::State::Passed) << run.failure();
  EXPECT_EQ(run.exitCode(), 0);
  EXPECT_EQ(screen_->clicks, 1);
  EXPECT_TRUE(engine_->quitRequested());
  EXPECT_TRUE(std::filesystem::exists(shots_ / "after-start.png"));
  // The runner watched the trace line without printing it; the play's own end is printed.
  EXPECT_FALSE(printed_->Has("fixture: started")) << printed_->Text();
  EXPECT_TRUE(printed_->Has("play: fixture.play: played to its end (5 steps)")) << printed_->Text();
}

TEST_F(PlayRunnerTest, ATapUntilATextTapsAgainUntilTheTextShowsOrTheTimeRunsOut) {
  app::PlayRunner& run = Play("tap \"START\" until text \"Done\" within 5\nexpect text \"Done\"\n");
  EXPECT_EQ(run.state(), app::PlayRunner::State::Passed) << run.failure();
  EXPECT_EQ(screen_->clicks, 3);
  // Once the text shows no further tap is made; a text that never shows fails the step.
  Fresh();
  app::PlayRunner& never = Play("tap \"START\" until text \"Never\" within 2\n");
  EXPECT_EQ(never.state(), app::PlayRunner::State::Failed);
  EXPECT_NE(never.failure().find("fixture.play:1: tap \"START\" until text \"Never\" within 2: tapped \"START\" but no "
                                 "visible label showed \"Never\" within 2 s"),
            std::string::npos)
      << never.failure();
  EXPECT_GE(screen_->clicks, 3);  // a tap each half second of the two
  EXPECT_LE(screen_->clicks, 5);
  // Until a log line: the button's own trace ends the taps after the first.
  Fresh();
  app::PlayRunner& traced = Play("tap \"START\" until trace \"fixture: started\" within 5\n");
  EXPECT_EQ(traced.state(), app::PlayRunner::State::Passed) << traced.failure();
  EXPECT_EQ(screen_->clicks, 1);
}

TEST_F(PlayRunnerTest, AFailingStepEndsThePlayWithItsLineAndWhatTheScreenShows) {
  struct Case {
    const char* script;
    const char* failure;   // the start of the one line
    bool covered = false;  // an invisible blocker on a layer above covers the screen
  };
  const Case cases[] = {
      {"tap \"START\" within 1\n",
       "fixture.play:1: tap \"START\" within 1: \"START\" shows at (120, -300) but a touch there lands on Blocker, "
       "drawn over it within 1 s",
       true},
      {"tap \"START\"\nwait text \"VICTORY\" within 1\n",
       "fixture.play:2: wait text \"VICTORY\" within 1: no visible label shows \"VICTORY\" within 1 s"},
      {"back\ntap \"GAME START\" within 0.5\n",
       "fixture.play:2: tap \"GAME START\" within 0.5: nothing on the screen is named or shows \"GAME START\" within "
       "0.5 s"},
      {"\n\nexpect text \"VICTORY\"\n", "fixture.play:3: expect text \"VICTORY\": no visible label shows \"VICTORY\""},
      {"wait trace \"battle: clear\" within 2\n",
       "fixture.play:1: wait trace \"battle: clear\" within 2: no log line containing \"battle: clear\" within 2 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Fresh();
    if (c.covered) {
      GameObject* layer = GameObject::Create("Layer");
      layer->AddComponent<engine::ui::UICamera>()->SetDepth(1);
      GameObject* blocker = GameObject::Create("Blocker", layer);
      auto* sprite = blocker->AddComponent<engine::ui::Sprite>();
      sprite->SetSize(720, 1280);
      sprite->SetTouchable(true);
      sprite->SetAlpha(0.0f);
    }
    app::PlayRunner& run = Play(c.script);
    EXPECT_EQ(run.state(), app::PlayRunner::State::Failed);
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_EQ(run.failure().rfind(c.failure, 0), 0u) << run.failure();
    // What the screen shows, topmost first.
    EXPECT_NE(run.failure().find("; the screen shows: \""), std::string::npos) << run.failure();
    EXPECT_NE(run.failure().find("\"START\""), std::string::npos) << run.failure();
    EXPECT_TRUE(printed_->Has("play: " + run.failure())) << printed_->Text();
    EXPECT_TRUE(engine_->quitRequested());
    EXPECT_EQ(screen_->clicks, c.covered ? 0 : screen_->clicks);
  }
}

TEST_F(PlayRunnerTest, AlikeWidgetsAreTappedByTheirRowOrTheirPlaceInReadingOrder) {
  // Two rows of three tokens, each a button with a face inside named as the token is.
  std::vector<int> tapped;
  GameObject* board = GameObject::Create("Board", screen_->state->gameObject().parent());
  for (int i = 0; i < 6; ++i) {
    GameObject* token = GameObject::Create("Token", GameObject::Create(i < 3 ? "Top" : "Bottom", board));
    token->transform().SetLocalPosition(Vec3{-170.0f + 170.0f * static_cast<float>(i % 3), i < 3 ? 70.0f : -90.0f, 0});
    token->AddComponent<engine::ui::Sprite>()->SetSize(120, 120);
    token->AddComponent<engine::ui::Button>()->AddOnClick([&tapped, i] { tapped.push_back(i); });
    GameObject::Create("Token", token)->AddComponent<engine::ui::Sprite>()->SetSize(60, 60);
  }
  app::PlayRunner& run = Play(
      "tap \"Token\" number 2\n"
      "tap \"Token\" number 4\n"
      "tap \"Token\" in \"Bottom\" number 3\n"
      "tap \"START\" in \"BtnStart\"\n"
      "tap \"Token\" number 7 within 0.5\n");
  EXPECT_EQ(tapped, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(screen_->clicks, 1);
  EXPECT_EQ(run.failure().rfind("fixture.play:5: tap \"Token\" number 7 within 0.5: nothing on the screen is named "
                                "or shows \"Token\" (number 7) within 0.5 s",
                                0),
            0u)
      << run.failure();
}

// A drag presses on what shows its text, moves over frames and releases, so the strip's scroll
// view takes it and the door pressed is not clicked; with until it drags again until what it
// waits for can be touched, and one drag moves the strip by its distance.
TEST_F(PlayRunnerTest, ADragScrollsAStripUntilItsDoorCanBeTappedWithoutClickingWhatItPressed) {
  DoorStrip doors(*screen_->state->gameObject().parent());
  app::PlayRunner& run = Play(
      "drag \"Door 2\" -100 0\n"
      "drag \"Strip\" -300 0 until \"Door 8\" within 10\n"
      "tap \"Door 8\"\n");
  EXPECT_EQ(run.state(), app::PlayRunner::State::Passed) << run.failure();
  EXPECT_EQ(doors.clicked, (std::vector<int>{8}));
  EXPECT_LT(doors.strip->transform().localPosition().x, -600.0f);

  // One drag without until moves the strip by its distance and ends.
  Fresh();
  DoorStrip once(*screen_->state->gameObject().parent());
  EXPECT_EQ(Play("drag \"Door 2\" -120 0\n").state(), app::PlayRunner::State::Passed);
  // The view glides on a little after the finger leaves it.
  EXPECT_LT(once.strip->transform().localPosition().x, -110.0f);
  EXPECT_GT(once.strip->transform().localPosition().x, -200.0f);
  EXPECT_TRUE(once.clicked.empty());

  // What never shows fails the step once its time is out, as does a drag on nothing.
  struct Case {
    const char* script;
    const char* failure;
  };
  const Case cases[] = {
      {"drag \"Strip\" -300 0 until \"Door 9\" within 3\n",
       "fixture.play:1: drag \"Strip\" -300 0 until \"Door 9\" within 3: dragged \"Strip\" but nothing a touch reaches "
       "is named or shows \"Door 9\" within 3 s"},
      {"drag \"Strip\" 0 -50 until text \"Opened\" within 2\n",
       "fixture.play:1: drag \"Strip\" 0 -50 until text \"Opened\" within 2: dragged \"Strip\" but no visible label "
       "showed \"Opened\" within 2 s"},
      {"drag \"Ribbon\" -300 0 within 1\n",
       "fixture.play:1: drag \"Ribbon\" -300 0 within 1: nothing on the screen is named or shows \"Ribbon\" within 1 "
       "s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Fresh();
    DoorStrip strip(*screen_->state->gameObject().parent());
    app::PlayRunner& failed = Play(c.script);
    EXPECT_EQ(failed.state(), app::PlayRunner::State::Failed);
    EXPECT_EQ(failed.failure().rfind(c.failure, 0), 0u) << failed.failure();
    EXPECT_TRUE(strip.clicked.empty());
  }
}

TEST_F(PlayRunnerTest, TheTimeOutRunsOnTheClientsClockAndARunStoppedEarlyFails) {
  app::PlayRunner& run = Play("wait text \"VICTORY\" within 2\n", 60);
  EXPECT_EQ(run.state(), app::PlayRunner::State::Playing);  // one second of frames: still waiting
  run.Stopped();
  EXPECT_EQ(run.state(), app::PlayRunner::State::Failed);
  EXPECT_NE(run.failure().find("the run ended before this step was done"), std::string::npos) << run.failure();
}

TEST(PlayRunnerWindow, TapsDragsBackAndTextGoThroughTheWindowsOwnEvents) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Engine engine;
  engine::render::DisplayOptions o;
  o.headless = false;
  o.width = 360;  // half the design size: units and window pixels differ
  o.height = 640;
  engine::render::Platform platform(engine, o);
  ::unsetenv("SDL_VIDEODRIVER");
  ::unsetenv("SDL_AUDIODRIVER");
  engine::render::Display& display = platform.display();
  if (display.headless()) GTEST_SKIP() << "no offscreen video driver in this SDL";
  FixtureScreen screen;
  DoorStrip doors(*screen.state->gameObject().parent());
  engine.Frame();
  EXPECT_EQ(display.UnitsToWindow({120, -300}).x, 240.0f);
  EXPECT_EQ(display.UnitsToWindow({120, -300}).y, 470.0f);

  bool back = false;
  std::string typed;
  auto script = app::ParsePlayScript(
      "tap \"START\"\nexpect text \"Started\"\nback\ntype \"Mirela, the long-named heroine of the north\"\n"
      "drag \"Strip\" -300 0 until \"Door 8\" within 10\ntap \"Door 8\"\n",
      "window.play");
  ASSERT_TRUE(script) << script.error();
  app::PlayInput input;
  input.tap = [&display](engine::Vec2 p) { display.PostClick(p); };
  input.press = [&display](engine::Vec2 p) { display.PostPress(p); };
  input.move = [&display](engine::Vec2 p) { display.PostMove(p); };
  input.release = [&display](engine::Vec2 p) { display.PostRelease(p); };
  input.back = [&display] { display.PostBackKey(); };
  input.type = [&display](const std::string& t) { display.PostText(t); };
  app::PlayRunner run(engine, std::move(*script), std::move(input), {});
  for (int i = 0; i < 1000 && run.state() == app::PlayRunner::State::Playing; ++i) {
    engine.Frame();
    back = back || engine::input::Input::GetBackKeyDown();
    typed += engine::input::Input::typedText();
  }
  EXPECT_EQ(run.state(), app::PlayRunner::State::Passed) << run.failure();
  EXPECT_EQ(screen.clicks, 1);
  EXPECT_TRUE(back);
  EXPECT_EQ(typed, "Mirela, the long-named heroine of the north");
  EXPECT_EQ(doors.clicked, (std::vector<int>{8}));
}

}  // namespace
