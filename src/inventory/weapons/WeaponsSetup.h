// Installs the weapon equip and detail popups and the hero card's weapon icon.
#pragma once

namespace inventory {
void InstallWeapons();
}
