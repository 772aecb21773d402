// The coin shop, the mini shops and the VIP information.
#pragma once

namespace shop {
void InstallSideShops();
}
