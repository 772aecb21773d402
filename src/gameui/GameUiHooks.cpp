/*
 * Creates the process's one set of hooks on first use.
 */
#include "gameui/GameUiHooks.h"

GameUiHooks& GameUiHooks::Current() {
  static GameUiHooks hooks;
  return hooks;
}
