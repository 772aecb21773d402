// Installs the lobby's SHOP panel and the option-card event popup.
#pragma once

namespace shop {
void InstallShopMenu();
}
