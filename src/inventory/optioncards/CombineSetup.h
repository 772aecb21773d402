// The option-card combine and upgrade popups behind the option-card tab's combine and upgrade
// cells, with their `tessar --open` routes.
#pragma once

namespace inventory {
void InstallCardCombine();
}
