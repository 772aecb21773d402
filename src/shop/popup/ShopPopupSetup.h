// The item-shop popup, its product pages and the purchases they make.
#pragma once

namespace shop {
void InstallShopPopup();
}
