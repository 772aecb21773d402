// Installs the Sanc ladder's lobby screens, versus screen and routes.
#pragma once

namespace modes {
void InstallSanc();
}
