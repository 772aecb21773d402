// Connects the player model's outside services (push tags, offer-wall user state,
// attribution events, the world notices it posts, local reminders) to the service wrappers.
// The start-up code calls it once; it leaves the player model's other hooks (server notices,
// popups, alerts) alone.
#pragma once

struct UserDataServices;

void InstallServiceHooks(UserDataServices& services);
