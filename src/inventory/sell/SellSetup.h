// Installs the TEAM menu's multi-sell mode, its sell cells and the hero sale pages of the common popup.
#pragma once

namespace inventory {
void InstallSell();
}
