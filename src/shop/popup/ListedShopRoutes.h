// The lobby routes of the server-listed pages: "shop:event" asks for event 63's list and opens
// the event page with it, "shop:mileage" opens the mileage page (which asks for its own list).
#pragma once

namespace shop {
void RegisterListedShopRoutes();
}
