// Installs the gem shop popup over the VIP host: its pages, the newbie page and the first-purchase popup.
#pragma once

namespace shop {
void InstallGemShop();
}
