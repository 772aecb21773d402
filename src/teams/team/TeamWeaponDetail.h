// What the TEAM menu's weapon tab opens for a weapon row: the weapon detail popup of the
// inventory library, which installs it. `onClose` redraws the tab when the popup closes.
#pragma once

#include <functional>

#include "data/player/AccountRecords.h"

namespace teams {

struct TeamWeaponDetail {
  using Opener = std::function<void(const UniqueWeapon& weapon, std::function<void()> onClose)>;
  // Empty until installed: the opening is recorded and the tab redrawn at once.
  static Opener& Open() {
    static Opener opener;
    return opener;
  }
};

}  // namespace teams
