/*
 * Builds an engine, and optionally a platform with an input driver, between two resets of the
 * process state. Taps look up their place on the screen, go through the driver, then run frames.
 */
#include "support/HeadlessClient.h"

#include "core/base/CoreHooks.h"
#include "data/player/CUserData.h"
#include "support/Taps.h"

namespace testsupport {

HeadlessClient::HeadlessClient(ClientOptions options) {
  ResetGlobalState();
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{
      .frameLength = options.frameLength, .dataDir = options.dataDir, .seed = options.seed});
  if (options.platform) {
    engine::render::DisplayOptions display;
    display.headless = true;
    platform_ = std::make_unique<engine::render::Platform>(*engine_, display);
    driver_ = std::make_unique<engine::input::InputDriver>(platform_->input());
  }
  // The logged-out account reads the quest table, so it needs the engine.
  if (options.account == Account::LoggedOut) CUserData::Instance().InitData();
  // Has to follow the reset above, which replaces the hook struct; the reset in the destructor
  // drops it again.
  if (options.silentClips) CoreHooks::Current().loadClip = [](const std::string&, ASSETPATH) { return true; };
}

HeadlessClient::~HeadlessClient() {
  // Reverse of construction: the driver was built on the platform's input, and the platform on the
  // engine.
  driver_.reset();
  platform_.reset();
  engine_.reset();
  ResetGlobalState();
}

void HeadlessClient::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Frame();
}

void HeadlessClient::Steps(int n, double seconds) {
  for (int i = 0; i < n; ++i) engine_->Step(seconds);
}

bool HeadlessClient::FramesUntil(const std::function<bool()>& condition, int limit) {
  // The condition is checked before each frame, so a limit of 3 gives at most 3 frames and 4
  // checks.
  for (int i = 0; i < limit; ++i) {
    if (condition()) return true;
    engine_->Frame();
  }
  return condition();
}

bool HeadlessClient::Tap(std::string_view what, int frames) {
  if (!TapAt(*driver_, PlaceOfTap(what))) return false;
  Frames(frames);
  return true;
}

bool HeadlessClient::Tap(const engine::GameObject& object, int frames) {
  if (!TapAt(*driver_, PlaceOfTap(object))) return false;
  Frames(frames);
  return true;
}

bool HeadlessClient::TapCovered(std::string_view what, int frames) {
  // The qualifier is needed: inside the class, the member of the same name hides the free
  // function.
  if (!testsupport::TapCovered(*driver_, what)) return false;
  Frames(frames);
  return true;
}

bool HeadlessClient::TapCovered(const engine::GameObject& object, int frames) {
  if (!testsupport::TapCovered(*driver_, object)) return false;
  Frames(frames);
  return true;
}

}  // namespace testsupport
