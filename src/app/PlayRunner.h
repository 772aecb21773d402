// Plays a PlayScript inside the running client, one step a frame from an engine hook at the
// frame's end: taps or drags what shows a text or name, types, presses back, waits for a log line or a
// shown text, checks a text and writes screenshots. Its input goes where the player's would
// (the input driver headless, the window's own event queue in a window). main() makes one for
// --play and ends the run with its result; tests play fixture screens with it.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "app/PlayScript.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/objects/Math.h"

namespace app {

// Where the scripted player's fingers and keys go.
struct PlayInput {
  std::function<void(engine::Vec2)> tap;    // press and release at a point in screen units
  std::function<void(engine::Vec2)> press;  // a drag's finger: down, moved while held, up
  std::function<void(engine::Vec2)> move;
  std::function<void(engine::Vec2)> release;
  std::function<void()> back;                    // the back key
  std::function<void(const std::string&)> type;  // typed text
};

struct PlayOptions {
  std::string shotsDir = ".";                               // where shot NAME writes NAME.png
  bool printTrace = false;                                  // trace lines also go on to stderr
  std::function<bool(const std::string& path)> screenshot;  // writes the screen as a PNG file
};

class PlayRunner {
 public:
  enum class State { Playing, Passed, Failed };

  PlayRunner(engine::Engine& engine, PlayScript script, PlayInput input, PlayOptions options);
  ~PlayRunner();
  PlayRunner(const PlayRunner&) = delete;
  PlayRunner& operator=(const PlayRunner&) = delete;

  State state() const { return state_; }
  // The failing step's one line ("FILE:LINE: STEP: what went wrong; the screen shows: ..."),
  // empty unless it failed.
  const std::string& failure() const { return failure_; }
  // The run stopped (its time limit) before the script ended: the step in progress fails.
  void Stopped();
  // The process exit code the play asks for: 0 once every step was done, 1 otherwise.
  int exitCode() const { return state_ == State::Passed ? 0 : 1; }

 private:
  void OnFrame();
  void OnLine(engine::log::Level level, std::string_view text);
  bool SawLine(const std::string& part);
  bool UntilMet(const PlayStep& step);
  void Next();
  void Fail(const std::string& why);

  engine::Engine& engine_;
  PlayScript script_;
  PlayInput input_;
  PlayOptions options_;
  engine::Engine::HookId hook_ = 0;
  engine::log::Sink next_;  // the sink before ours, that lines are passed on to
  State state_ = State::Playing;
  std::string failure_;
  std::size_t index_ = 0;          // the step in progress
  bool stepStarted_ = false;       // whether the step in progress has begun (its clock runs)
  double stepStart_ = 0.0;         // the client's clock when it began
  double lastTap_ = -1.0;          // when a tap ... until step last tapped, or a drag was released
  int dragFrame_ = -1;             // the frame of the drag in progress from its press; -1: none
  engine::Vec2 dragFrom_;          // where the drag in progress pressed
  std::mutex linesMutex_;          // lines may come from the built-in servers' threads
  std::deque<std::string> lines_;  // log lines printed since the previous step was done
};

}  // namespace app
