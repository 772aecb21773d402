// The shield's screens as the wings open them: the item shop's shield page (the pillage panel's
// Shield button; installed by the shop) and the shield's information panel (the shield page's
// info button and the pillage start; installed by the lobby). Without an installed opener a
// call is logged and opens nothing.
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace lobby {

struct ShieldScreens {
  using ShopOpener = std::function<void(engine::GameObject* receiver, const std::string& okMethod)>;
  // The panel for a shield status (3 a shield plus); with the start information its Start calls
  // the receiver's method by name.
  using InfoOpener = std::function<void(bool isStartInfo, int shieldStatus, engine::GameObject* startReceiver,
                                        const std::string& startMethod)>;
  static void RegisterShop(ShopOpener opener);
  static void RegisterInfo(InfoOpener opener);
  static void OpenShop(engine::GameObject* receiver, const std::string& okMethod);
  static void ShowInfo(bool isStartInfo, int shieldStatus, engine::GameObject* startReceiver = nullptr,
                       const std::string& startMethod = "");
};

}  // namespace lobby
