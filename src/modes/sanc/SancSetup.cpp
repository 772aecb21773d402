#include "modes/sanc/SancSetup.h"

namespace modes {

void InstallSanc() {}

}  // namespace modes
