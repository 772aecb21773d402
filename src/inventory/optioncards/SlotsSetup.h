// The option-card slot popup and the recommendation popup behind the hero card's option slots.
#pragma once

namespace inventory {
void InstallOptionCardSlots();
}
