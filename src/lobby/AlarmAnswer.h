// The red-dot alarm answer as the lobby manager and the player header both read it: unread
// mail, cleared missions, the guild quest and the reward events go into the player model.
#pragma once

#include "net/commands/LobbyCommands.h"

class CLobbyUIManager;

// Puts the read answer into the player model; the reward-event list goes through the manager
// when one is given.
void ApplyAlarmAnswer(const net::lobby::AlarmAnswer& answer, CLobbyUIManager* manager);
