// Connects the player model's outside services (push tags, offer-wall user state,
// attribution events, local reminders) to the service wrappers. The start-up code calls it
// once; it leaves the player model's other hooks (notices, popups, alerts) alone.
#pragma once

struct UserDataServices;

void InstallServiceHooks(UserDataServices& services);
