#include "modes/arena/sanc/SancSetup.h"

namespace modes {

void InstallSanc() {}

}  // namespace modes
