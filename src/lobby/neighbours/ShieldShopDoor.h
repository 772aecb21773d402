// The item shop's shield page as the screens of other wings open it (the pillage panel's
// Shield button): the shop installs the opener at start-up; without one a call is logged and
// opens nothing.
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace lobby {

struct ShieldShopDoor {
  using Opener = std::function<void(engine::GameObject* receiver, const std::string& okMethod)>;
  static void Register(Opener opener);
  static void Open(engine::GameObject* receiver, const std::string& okMethod);
};

}  // namespace lobby
