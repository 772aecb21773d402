// Installs the training menu into the lobby shell: the builder of the TRAINING panel and the
// `--open` routes of its inner screens.
#pragma once

namespace training {

void InstallTraining();

}  // namespace training
