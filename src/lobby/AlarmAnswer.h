// The red-dot alarm answer ("profile.check.alarm.php?") as the lobby manager and the player
// header both read it: unread mail, cleared missions, the guild quest and the reward events go
// into the player model.
#pragma once

#include <nlohmann/json_fwd.hpp>

class CLobbyUIManager;

// Reads the answer object into the player model; the reward-event list goes through the
// manager when one is given. A value of the wrong kind is read as absent.
void ApplyAlarmAnswer(const nlohmann::json& answer, CLobbyUIManager* manager);
