// What a headless run with no time limit tells the person who started it: one line on what it
// is doing and how to stop it or take a picture, then the road's main steps (scene changes,
// sign-in, arrival in the lobby, battles started and ended) as they happen. Other trace lines
// stay quiet unless --trace is given.
#pragma once

#include <string>
#include <string_view>

#include "app/CommandLine.h"

namespace app {

// Whether the run gets the notice and the main steps: headless, without --seconds, without
// --trace (which prints every step already) and without --play (a script ends the run itself).
bool TellsItsSteps(const CommandLine& cl);
// Whether the frames go at real time, sleeping between them: the window, and a headless run
// that keeps running (no --seconds, no --play), which would otherwise keep a core busy for as
// long as it runs. A timed headless run or a script goes on the virtual clock as fast as the
// machine goes.
bool RunsAtRealTime(const CommandLine& cl);
std::string HeadlessNotice();
// Whether a trace line ("<category>: <text>") is one of the road's main steps.
bool IsMainStep(std::string_view line);
// Turns tracing on and lets only the main steps of it through (other lines pass as before).
void ShowMainSteps();

}  // namespace app
