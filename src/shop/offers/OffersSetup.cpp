#include "shop/offers/OffersSetup.h"

namespace shop {

void InstallOffers() {}

}  // namespace shop
