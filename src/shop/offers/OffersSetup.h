// Installs the goblin merchant, the hero choice and the purchase-bonus popup.
#pragma once

namespace shop {
void InstallOffers();
}
