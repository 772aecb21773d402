#include "modes/ranking/RankingSetup.h"

namespace modes {

void InstallRanking() {}

}  // namespace modes
