// What the story players wait for before they draw a line: the loading screen and the error
// popup. The waits run on real time, so a story opened in a paused battle still goes on.
#pragma once

#include "engine/routines/Routine.h"

namespace storywait {
// True while the loading screen or the error popup shows.
bool Blocked();
}  // namespace storywait
