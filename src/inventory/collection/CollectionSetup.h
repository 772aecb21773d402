// Installs the collection book: the lobby panel COLLECTION and its routes.
#pragma once

namespace inventory {
void InstallCollection();
}
