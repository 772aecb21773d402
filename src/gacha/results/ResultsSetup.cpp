#include "gacha/results/ResultsSetup.h"

namespace gacha {

void InstallResults() {}

}  // namespace gacha
