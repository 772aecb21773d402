// Installs the events, missions and quests with their routes.
#pragma once

namespace events {
void InstallEvents();

// The quest popup with the daily missions and the mission list (src/events/quests/).
void InstallMissions();
// The sub-quest chains and their go-to router (src/events/quests/).
void InstallSubQuests();
}  // namespace events
