// Registers the common popup's menu panels that read the player model, the tables or the
// server link (reward token game, skill change, FAQ, name edit), together with the core's own
// (help, tips). Start-up calls it once, before the first scene; the pages' services are
// GameUiHooks, filled by the program.
#pragma once

void RegisterGamePopupMenus();
