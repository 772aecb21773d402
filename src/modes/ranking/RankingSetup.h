// Installs the ranking lists and the hunt and level-ranking popups with their routes.
#pragma once

namespace modes {
void InstallRanking();
}
