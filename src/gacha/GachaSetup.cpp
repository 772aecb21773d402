#include "gacha/GachaSetup.h"

namespace gacha {

void InstallGacha() {}

}  // namespace gacha
