/*
 * Holds the process's single LobbyHooks, built on first use.
 */
#include "lobby/LobbyHooks.h"

LobbyHooks& LobbyHooks::Current() {
  static LobbyHooks hooks;
  return hooks;
}
