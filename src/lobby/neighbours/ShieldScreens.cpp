/*
 * Holds one opener for each shield screen and forwards calls to it; registering again replaces the
 * opener, and registering an empty one brings back the log-only path.
 */
#include "lobby/neighbours/ShieldScreens.h"

#include <utility>

#include "engine/application/Log.h"

namespace lobby {

namespace {
// Built on first use, so registering during another file's static initialisation still finds it
// constructed.
ShieldScreens::ShopOpener& Shop() {
  static ShieldScreens::ShopOpener opener;
  return opener;
}
ShieldScreens::InfoOpener& Info() {
  static ShieldScreens::InfoOpener opener;
  return opener;
}
}  // namespace

void ShieldScreens::RegisterShop(ShopOpener opener) { Shop() = std::move(opener); }

void ShieldScreens::RegisterInfo(InfoOpener opener) { Info() = std::move(opener); }

void ShieldScreens::OpenShop(engine::GameObject* receiver, const std::string& okMethod) {
  if (const ShopOpener& open = Shop()) return open(receiver, okMethod);
  engine::log::Info("lobby", "no shield shop is installed to open");
}

void ShieldScreens::ShowInfo(bool isStartInfo, int shieldStatus, engine::GameObject* startReceiver,
                             const std::string& startMethod) {
  // An opener that is set ends the call here, so the log line is reached only without one.
  if (const InfoOpener& show = Info()) return show(isStartInfo, shieldStatus, startReceiver, startMethod);
  engine::log::Info("lobby", "no shield information panel is installed to show");
}

}  // namespace lobby
