// The links the game-data library calls but does not own: the local-notification service that
// listens for the application's focus, and the shop screens a purchase or stamina check opens
// on a shortage. One instance for the process; the program fills it at start
// (src/app/ClientSetup.cpp), the test fixtures with recorders. An empty hook is no call.
#pragma once

#include <functional>
#include <memory>

class IStaminaShop;

struct DataHooks {
  // The application's focus changed (true when it comes back); also told false before quitting.
  std::function<void(bool hasFocus)> focusListener;
  // The stamina page of the item shop; null: a recording stand-in.
  std::shared_ptr<IStaminaShop> staminaShop;

  // The process's hooks.
  static DataHooks& Current();
};
