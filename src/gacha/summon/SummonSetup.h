// Installs the summon screen: the lobby panel GACHA, the header's free-draw mark and the routes.
#pragma once

namespace gacha {
void InstallSummon();
}
