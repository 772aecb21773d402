// Installs the world-notice ticker and the pickup event popup.
#pragma once

namespace gacha {
void InstallGachaSide();
// Makes the lobby's ticker the world-notice manager's notice bar (called by InstallGachaSide).
void InstallTicker();
}  // namespace gacha
