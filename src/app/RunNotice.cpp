#include "app/RunNotice.h"

#include <array>

#include "engine/application/Log.h"

namespace app {

bool TellsItsSteps(const CommandLine& cl) { return cl.headless && !cl.seconds && !cl.trace && cl.play.empty(); }

// A window follows the real clock unless --virtual-clock asks for the headless one (the scripted
// plays' window runs: every step then takes the game time it takes headless).
bool RunsAtRealTime(const CommandLine& cl) {
  return !cl.virtualClock && (!cl.headless || (!cl.seconds && cl.play.empty()));
}

std::string HeadlessNotice() {
  return "tessar: no display, so the client runs headless and keeps running; press Ctrl+C to stop it, "
         "or run it with --seconds N --screenshot FILE.png to stop after N seconds and keep a picture of the "
         "screen (--trace prints every step)";
}

bool IsMainStep(std::string_view line) {
  static constexpr std::array<std::string_view, 7> kSteps = {
      "scene: ", "login: ", "lobby: arrived", "battle: start", "battle: clear", "battle: game over", "tutorial: step"};
  for (std::string_view step : kSteps)
    if (line.substr(0, step.size()) == step) return true;
  return false;
}

void ShowMainSteps() {
  engine::log::SetTraceEnabled(true);
  engine::log::Sink next = engine::log::SetSink(nullptr);
  engine::log::SetSink([next](engine::log::Level level, std::string_view text) {
    if (level == engine::log::Level::Trace && !IsMainStep(text)) return;
    if (next) next(level, text);
    else engine::log::Print(level, text);
  });
}

}  // namespace app
