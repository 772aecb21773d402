// Connects the common popup layers to the player model and the game manager: the tutorial
// flag and the back-key lock they respect, and the heroes' new marks that the important alert
// queue clears. Fills those hooks of CoreHooks; called once at start-up (and by tests that
// need it).
#pragma once

struct CoreHooks;

void InstallPopupRules(CoreHooks& hooks);
