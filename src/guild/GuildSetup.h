// Installs the guild's lobby panel, its screens and routes.
#pragma once

namespace guild {
void InstallGuild();
}
