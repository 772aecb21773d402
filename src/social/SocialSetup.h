// Installs chat and the other social screens with their routes.
#pragma once

namespace social {
void InstallSocial();
}
