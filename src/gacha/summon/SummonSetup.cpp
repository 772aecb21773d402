#include "gacha/summon/SummonSetup.h"

namespace gacha {

void InstallSummon() {}

}  // namespace gacha
