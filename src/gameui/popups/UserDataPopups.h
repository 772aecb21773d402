// Binds the player-data reader's popup hooks to the common popup layers: the account
// restriction in the error popup's forced form (it replaces an open one) whose OK calls
// "LogOut" on the request layer's object, server notices queued behind any open error popup,
// and alert banners with their refresh calls. The program installs it at start
// (src/app/ClientSetup.cpp).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "data/player/UserDataServices.h"

namespace engine {
class GameObject;
}

// The notices waiting for the error popup; shown one at a time, each once the popup is closed.
class NoticeQueue {
 public:
  static void Push(const std::string& text);
  // Shows the next notice when the error popup is not shown; called once a frame.
  static void Pump();
  static std::size_t Pending();
  static void Clear();
};

// Fills the popup hooks of the services. logoutReceiver gives the object whose "LogOut"
// method the restriction popup's OK calls (the request layer's object). Also adds a
// per-frame pump for the notice queue to the current engine.
void InstallUserDataPopups(UserDataServices& services, std::function<engine::GameObject*()> logoutReceiver);
