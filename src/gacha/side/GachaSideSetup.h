// Installs the world-notice ticker and the pickup event popup.
#pragma once

namespace gacha {
void InstallGachaSide();
}
