// Installs the gem shop popup over the VIP host: its pages, the newbie page and the first-purchase popup.
#pragma once

namespace shop {
void InstallGemShop();
// The gem shop's lobby face alone (lobby::IGemShopUI), without the banners' and the start-up
// chain's kinds, the main screen's pages and the routes; InstallGemShop installs it too.
void InstallGemShopFace();
}  // namespace shop
