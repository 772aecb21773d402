// The coin shop and the mini shops (the VIP information is a page of the gem shop).
#pragma once

namespace shop {
void InstallSideShops();
}
