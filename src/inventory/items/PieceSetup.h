// The hero-piece changer behind the items tab's piece cell.
#pragma once

namespace inventory {
void InstallPieceChanger();
}
