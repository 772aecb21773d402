#include "gacha/side/GachaSideSetup.h"

namespace gacha {

void InstallGachaSide() {}

}  // namespace gacha
