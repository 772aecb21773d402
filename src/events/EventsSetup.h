// Installs the events, missions and quests with their routes.
#pragma once

namespace events {
void InstallEvents();

// The quest popup with the daily missions and the mission list (src/events/quests/).
void InstallMissions();
// The sub-quest chains and their go-to router (src/events/quests/).
void InstallSubQuests();
// The hero gift, the login calendars and the stamp boards (src/events/calendar/).
void InstallCalendar();
// The pickup, beginner, rental and gold box event popups (src/events/popups/).
void InstallEventPopups();
// The special challenge board (src/events/challenge/).
void InstallChallenge();
// The benefits board, the watch-ad board, the level-up rewards and the limited gem offer
// (src/events/board/).
void InstallBoard();
// The referral popup (src/events/referral/).
void InstallReferral();

// Opens the special challenge board over the lobby; the benefits board's banners call it.
void ShowSpecialChallenge();
}  // namespace events
