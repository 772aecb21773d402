// Installs the guild menu and its screens with their routes.
#pragma once

namespace guild {
void InstallGuild();

// Each area of the guild installs its own screens and routes (its own folder's setup file).
void InstallMembers();
void InstallForm();
void InstallServices();
void InstallQuests();
void InstallGuildWar();
void InstallRaid();
}  // namespace guild
