/*
 * Keeps one shop opener and forwards each request to it, or logs when it is empty; it is held
 * apart from the one registered with ShieldScreens.
 */
#include "lobby/neighbours/ShieldShopDoor.h"

#include <utility>

#include "engine/application/Log.h"

namespace lobby {

namespace {
ShieldShopDoor::Opener& Installed() {
  static ShieldShopDoor::Opener opener;
  return opener;
}
}  // namespace

void ShieldShopDoor::Register(Opener opener) { Installed() = std::move(opener); }

void ShieldShopDoor::Open(engine::GameObject* receiver, const std::string& okMethod) {
  if (const Opener& open = Installed()) return open(receiver, okMethod);
  engine::log::Info("lobby", "no shield shop is installed to open");
}

}  // namespace lobby
