// The links the start-up scenes call but do not own: the loading scene's hand-over to the scene
// it loaded (the battle HUD's "FinishLoadingScene"). One instance for the process; the program
// fills it at start (src/app/ClientSetup.cpp), the test fixtures with recorders. An empty hook
// is no call.
#pragma once

#include <functional>

struct StartupHooks {
  // The loaded scene may run: called once the loading screen's minimum has passed.
  std::function<void()> finishLoadingScene;

  // The process's hooks.
  static StartupHooks& Current();
};
