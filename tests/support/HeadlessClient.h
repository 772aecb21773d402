// The headless client the tests drive: an engine on the virtual clock, optionally the
// platform services (a headless display, input and silent audio) with an input driver, and a
// fresh process state. The state is reset before the engine is made and again after it is
// torn down, so no test sees another's account, tables, hooks or popups.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/application/Engine.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Platform.h"
#include "support/GlobalState.h"

namespace testsupport {

// The account the player model holds once the client is made.
enum class Account {
  Blank,      // a default account record (no quests, no tutorial)
  LoggedOut,  // what the model holds after a logout (the first quest, the tutorial on)
};

struct ClientOptions {
  double frameLength = 0.0;           // 0: the engine's default (1/60 s)
  std::optional<std::uint64_t> seed;  // the shared random source's seed
  std::string dataDir;                // empty: settings and secrets in memory
  bool platform = true;               // a headless display, input and audio
  Account account = Account::Blank;   // the account after the reset
  // Every sound clip counts as loaded without a look in the asset bundles (screens that play
  // their sounds in tests with no bundles).
  bool silentClips = false;
};

class HeadlessClient {
 public:
  explicit HeadlessClient(ClientOptions options = {});
  ~HeadlessClient();
  HeadlessClient(const HeadlessClient&) = delete;
  HeadlessClient& operator=(const HeadlessClient&) = delete;

  engine::Engine& engine() { return *engine_; }
  // The platform parts; only with ClientOptions::platform.
  engine::input::InputDriver& driver() { return *driver_; }
  engine::render::Display& display() { return platform_->display(); }
  engine::audio::Audio& audio() { return platform_->audio(); }

  // n frames of the virtual clock's frame length.
  void Frames(int n);
  // n frames of the given length.
  void Steps(int n, double seconds);
  // Frames until the condition holds or the limit is reached; whether it held.
  bool FramesUntil(const std::function<bool()>& condition, int limit = 2000);
  // Taps what a player sees by its object's name or its label's text (engine::ui::FindOnScreen)
  // through the input driver, as a finger would: at the middle of its picture, once the touch
  // area under that point is found to be its own (support/Taps.h; a button covered, moved under
  // another or shifted off its picture is a test failure). Then runs `frames` frames so the
  // press, the release and what they start are handled; false, with nothing tapped, when it is
  // not on the screen or a player could not tap it there. Only with ClientOptions::platform.
  bool Tap(std::string_view what, int frames = 2);
  bool Tap(const engine::GameObject& object, int frames = 2);
  // Presses where a player sees `what` while something else takes touches there (a test that
  // shows a cover swallows the tap), then runs the frames; false when it is not on the screen
  // or the touch would reach it after all.
  bool TapCovered(std::string_view what, int frames = 2);
  bool TapCovered(const engine::GameObject& object, int frames = 2);

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::render::Platform> platform_;
  std::unique_ptr<engine::input::InputDriver> driver_;
};

}  // namespace testsupport
